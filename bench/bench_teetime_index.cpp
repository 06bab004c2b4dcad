// Rebuilding the tee-time index from ttimes.txt as the start-up check does when index.txt is
// missing, at three numbers of bookings, beside one plain read of ttimes.txt.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

#include "core/ClubData.h"
#include "core/CourseIndex.h"
#include "core/RecordFile.h"
#include "support/BenchSupport.h"

namespace {

// A small club whose tee-time file holds `bookings` bookings.
struct Bookings {
    explicit Bookings(int bookings) : folder(10) {
        if (!bench::writeBookings(folder.path(), bookings)) throw std::runtime_error("cannot write the bookings");
        file.open(folder.file(core::TeeTimesFileName));
    }
    bench::SampleFolder folder;
    core::RecordFile<core::TeeTimeRecord> file;
};

Bookings& bookings(int count) {
    static std::map<int, std::unique_ptr<Bookings>> made;
    auto& b = made[count];
    if (!b) b = std::make_unique<Bookings>(count);
    return *b;
}

void readTeeTimesFile(benchmark::State& state) {
    bench::readWholeFile(state, bookings(static_cast<int>(state.range(0))).folder.file(core::TeeTimesFileName));
}

// The member file of a club of the same size: start-up's yardstick.
void readMembersFile(benchmark::State& state) {
    bench::readWholeFile(state, bench::openClub(static_cast<int>(state.range(0))).folder.file(core::MembersFileName));
}

void rebuildIndex(benchmark::State& state) {
    auto& b = bookings(static_cast<int>(state.range(0)));
    const bench::ReadCount reads;
    for (auto _ : state) {
        core::TeeTimeIndex index;
        index.rebuild(b.file);
        if (index.entries.size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the index does not hold every booking");
            break;
        }
        benchmark::DoNotOptimize(index.entries.data());
    }
    reads.report(state);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int n : bench::ClubSizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(readTeeTimesFile)->Name("read/ttimes_txt")->Apply(sizes);
BENCHMARK(readMembersFile)->Name("read/members_txt")->Apply(sizes);
BENCHMARK(rebuildIndex)->Name("teetime/index_rebuild")->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    // Start-up rebuilds a missing tee-time index beside the member indexes; the whole start-up,
    // the book full, has its own target (bench_startup). Here the rebuild alone is held to a share
    // of that start-up the user waits for: 5 ms with the book full, in proportion below (at least
    // half a millisecond). Against a read of members.txt or ttimes.txt the ratio says little: this
    // machine copies a few megabytes from the cache at memory speed, while the order of equal
    // dates, which the index file keeps, asks for the exchange sort.
    std::vector<bench::Limit> limits;
    for (int n : bench::ClubSizes) {
        const std::string size = "/" + std::to_string(n) + "/real_time";
        limits.push_back({"teetime/index_rebuild" + size, std::max(0.5, 5.0 * n / 32767.0)});
    }
    return bench::runWithTargets(argc, argv, {}, limits);
}
