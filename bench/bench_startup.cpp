// The start-up check at the largest club the files allow, with the member index files missing
// (rebuilt from members.txt) and present (only they are read, checked against the member count),
// beside one plain read of members.txt; each sample in a fresh process, as the user starts it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/ClubData.h"
#include "support/BenchSupport.h"

namespace {

constexpr int Members = 32767;

const bench::SampleFolder& club() {
    static const bench::SampleFolder folder(Members);
    return folder;
}

// The same club with its tee-time book full (as many bookings as the file takes).
const bench::SampleFolder& bookedClub() {
    static const std::unique_ptr<bench::SampleFolder> folder = [] {
        auto f = std::make_unique<bench::SampleFolder>(Members);
        if (!bench::writeBookings(f->path(), Members)) throw std::runtime_error("cannot write the bookings");
        return f;
    }();
    return *folder;
}

// The start-up check as the program runs it on opening: a fresh ClubData on the folder of the first
// argument, which must come up with the member count of the second. Each sample runs in a process of
// its own, so every allocation is first touched here, as when the user starts the program.
[[maybe_unused]] const bool registered = [] {
    bench::registerFreshStep("startup", [](const std::vector<std::string>& arguments) -> bench::FreshStep {
        if (arguments.size() != 2) return nullptr;
        auto data = std::make_shared<core::ClubData>(arguments[0]);
        const auto members = static_cast<std::size_t>(std::stoi(arguments[1]));
        return [data, members] {
            const auto report = data->openDataFiles();
            return report.ok() && static_cast<std::size_t>(data->members.count()) == members &&
                   data->memberIndex.byNumber.size() == members;
        };
    });
    return true;
}();

// Each benchmark here is a number of fresh-process samples; the median decides.
void samples(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9);
}

// The yardstick measured the same way: one read of members.txt into fresh memory.
void readMembersFile(benchmark::State& state) {
    bench::freshSamples(state, bench::ReadFileStep, {club().file(core::MembersFileName)});
}

void startup(benchmark::State& state, bool removeIndexes, const bench::SampleFolder& club = ::club()) {
    if (!removeIndexes) core::ClubData(club.path()).openDataFiles();  // leaves the index files written
    bench::freshSamples(state, "startup", {club.path(), std::to_string(Members)}, [&] {
        if (!removeIndexes) return;
        core::removeFile(club.file(core::MemberNumberIndexFileName));
        core::removeFile(club.file(core::MemberNameIndexFileName));
        core::removeFile(club.file(core::TeeIndexFileName));
    });
}

void startupIndexesMissing(benchmark::State& state) { startup(state, true); }
void startupIndexesPresent(benchmark::State& state) { startup(state, false); }
void startupIndexesMissingBooked(benchmark::State& state) { startup(state, true, bookedClub()); }

BENCHMARK(readMembersFile)->Name("read/members_txt")->Apply(samples);
BENCHMARK(startupIndexesMissing)->Name("startup/indexes_missing")->Apply(samples);
BENCHMARK(startupIndexesPresent)->Name("startup/indexes_present")->Apply(samples);
BENCHMARK(startupIndexesMissingBooked)->Name("startup/indexes_missing_teetimes_full")->Apply(samples);

}  // namespace

int main(int argc, char** argv) {
    // With the index files missing both indexes are built from members.txt: within three reads of
    // it, also when the tee-time book is full and its index is rebuilt too. With them present
    // start-up reads only them (367 KB at the largest club), so it takes a tenth of one read of
    // members.txt at most. Both sides are measured as the user meets them: a fresh process each.
    return bench::runWithTargets(argc, argv,
                                 {{"startup/indexes_missing/manual_time", "read/members_txt/manual_time", 3.0},
                                  {"startup/indexes_missing_teetimes_full/manual_time", "read/members_txt/manual_time", 3.0},
                                  {"startup/indexes_present/manual_time", "read/members_txt/manual_time", 0.1}});
}
