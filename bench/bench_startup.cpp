// The start-up check at the largest club the files allow, with the member index files missing
// (rebuilt from members.txt) and present (only they are read, checked against the member count),
// beside one plain read of members.txt.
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

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(club().file(core::MembersFileName))));
}

void readMembersFile(benchmark::State& state) {
    const std::string path = club().file(core::MembersFileName);
    std::vector<char> buffer;
    bench::readFileOnce(path, buffer);
    const bench::ReadCount reads;
    for (auto _ : state) benchmark::DoNotOptimize(bench::readFileOnce(path, buffer));
    reads.report(state);
    setBytes(state);
}

// One start-up check on a fresh ClubData; making and dropping it stay outside the timing.
void startup(benchmark::State& state, bool removeIndexes, const bench::SampleFolder& club = ::club()) {
    if (!removeIndexes) core::ClubData(club.path()).openDataFiles();  // leaves both index files written
    const bench::ReadCount reads;  // the untimed steps read nothing
    for (auto _ : state) {
        state.PauseTiming();
        if (removeIndexes) {
            core::removeFile(club.file(core::MemberNumberIndexFileName));
            core::removeFile(club.file(core::MemberNameIndexFileName));
            core::removeFile(club.file(core::TeeIndexFileName));
        }
        auto data = std::make_unique<core::ClubData>(club.path());
        state.ResumeTiming();

        auto report = data->openDataFiles();

        state.PauseTiming();
        if (!report.ok() || data->members.count() != Members ||
            data->memberIndex.byNumber.size() != static_cast<std::size_t>(Members)) {
            state.SkipWithError("the start-up check did not load the club");
            break;
        }
        data.reset();
        state.ResumeTiming();
    }
    reads.report(state);
    setBytes(state);
}

void startupIndexesMissing(benchmark::State& state) { startup(state, true); }
void startupIndexesPresent(benchmark::State& state) { startup(state, false); }
void startupIndexesMissingBooked(benchmark::State& state) { startup(state, true, bookedClub()); }

BENCHMARK(readMembersFile)->Name("read/members_txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(startupIndexesMissing)->Name("startup/indexes_missing")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(startupIndexesPresent)->Name("startup/indexes_present")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(startupIndexesMissingBooked)
    ->Name("startup/indexes_missing_teetimes_full")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // With the index files missing both indexes are built from members.txt: within three reads of
    // it, also when the tee-time book is full and its index is rebuilt too. With them present start-up reads only them (367 KB at the largest club), so it takes a
    // tenth of one read of members.txt at most.
    return bench::runWithTargets(argc, argv,
                                 {{"startup/indexes_missing/real_time", "read/members_txt/real_time", 3.0},
                                  {"startup/indexes_missing_teetimes_full/real_time", "read/members_txt/real_time", 3.0},
                                  {"startup/indexes_present/real_time", "read/members_txt/real_time", 0.1}});
}
