// The member purge and the year-end reset at the largest club the files allow, beside one plain
// read and durable write of members.txt: both rewrite the whole file, so that is their yardstick.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "club/Purge.h"
#include "core/ClubData.h"
#include "support/BenchSupport.h"

namespace {

constexpr int Members = 32767;

const bench::SampleFolder& club() {
    static const bench::SampleFolder folder(Members);
    return folder;
}

// members.txt as the sample made it, put back before each run.
const std::vector<std::uint8_t>& pristine() {
    static const std::vector<std::uint8_t> bytes = core::readWholeFile(club().file(core::MembersFileName)).value();
    return bytes;
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pristine().size()));
}

// Read the file once and write it whole once more, flushed to disk as every rewrite here is.
void readWriteMembersFile(benchmark::State& state) {
    const std::string path = club().file(core::MembersFileName);
    const std::string copy = club().file("members.raw");
    std::vector<char> buffer;
    bench::readFileOnce(path, buffer);
    for (auto _ : state) {
        bench::readFileOnce(path, buffer);
        int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        std::size_t done = 0;
        while (fd >= 0 && done < buffer.size()) {
            ssize_t n = ::write(fd, buffer.data() + done, buffer.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (fd < 0 || done != buffer.size() || ::fsync(fd) != 0) state.SkipWithError("cannot write the copy");
        if (fd >= 0) ::close(fd);
    }
    core::removeFile(copy);
    setBytes(state);
}

// A club opened on the pristine members.txt; making it stays outside the timing.
std::unique_ptr<core::ClubData> freshClub() {
    core::writeWholeFile(club().file(core::MembersFileName), pristine());
    core::removeFile(club().file(core::MemberNumberIndexFileName));
    core::removeFile(club().file(core::MemberNameIndexFileName));
    auto data = std::make_unique<core::ClubData>(club().path());
    data->openDataFiles();
    return data;
}

void purgeMembers(benchmark::State& state) {
    // A purge of a season's leavers: every hundredth member.
    std::vector<int> chosen;
    for (int n = 1; n <= Members; n += 100) chosen.push_back(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto data = freshClub();
        state.ResumeTiming();

        const club::PurgeResult result = club::purgeMembers(*data, chosen);

        state.PauseTiming();
        if (!result.done || data->members.count() != Members - static_cast<int>(chosen.size())) {
            state.SkipWithError("the purge did not go through");
            break;
        }
        data.reset();
        state.ResumeTiming();
    }
    setBytes(state);
}

void yearEndReset(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto data = freshClub();
        state.ResumeTiming();

        const bool done = club::yearEndReset(*data);

        state.PauseTiming();
        if (!done || data->members.count() != Members) {
            state.SkipWithError("the reset did not go through");
            break;
        }
        data.reset();
        state.ResumeTiming();
    }
    setBytes(state);
}

BENCHMARK(readWriteMembersFile)->Name("readwrite/members_txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(purgeMembers)->Name("purge/members")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(yearEndReset)->Name("reset/year_end")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithTargets(argc, argv,
                                 {{"purge/members/real_time", "readwrite/members_txt/real_time", 10.0},
                                  {"reset/year_end/real_time", "readwrite/members_txt/real_time", 10.0}});
}
