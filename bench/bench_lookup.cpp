// Member lookups in the data layer at three club sizes, beside one plain read of members.txt: by
// number (one record read) and by the commonest last-name prefix of the sample clubs, "SMITH"
// (every matching record read, only the fields a pick-list line shows decoded).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/MemberIndex.h"
#include "support/BenchSupport.h"

namespace {

using bench::openClub;

void readMembersFile(benchmark::State& state) {
    bench::readWholeFile(state, openClub(static_cast<int>(state.range(0))).folder.file(core::MembersFileName));
}

// Every 97th member of the number index, so successive lookups land on records far apart.
void lookupByNumber(benchmark::State& state) {
    auto& club = openClub(static_cast<int>(state.range(0)));
    std::vector<std::string> typed;
    const auto& index = club.data.memberIndex.byNumber;
    for (std::size_t i = 0; i < index.size(); i += 97) typed.push_back(std::to_string(index[i].memberNumber));
    std::size_t next = 0;
    const bench::ReadCount reads;
    for (auto _ : state) {
        auto list = core::fillMemberPickList(typed[next], core::PickListMode::Plain, club.data.memberIndex, club.data.members);
        if (list.lines.size() != 1) {
            state.SkipWithError("a member was not found by number");
            break;
        }
        benchmark::DoNotOptimize(list);
        next = (next + 1) % typed.size();
    }
    reads.report(state);
}

void lookupByPrefix(benchmark::State& state, core::PickListMode mode) {
    auto& club = openClub(static_cast<int>(state.range(0)));
    std::size_t lines = 0;
    const bench::ReadCount reads;
    for (auto _ : state) {
        auto list = core::fillMemberPickList("SMITH", mode, club.data.memberIndex, club.data.members);
        lines = list.lines.size();
        benchmark::DoNotOptimize(list);
    }
    reads.report(state);
    state.counters["lines"] = static_cast<double>(lines);
}

void lookupByPrefixPlain(benchmark::State& state) { lookupByPrefix(state, core::PickListMode::Plain); }
void lookupByPrefixIndexes(benchmark::State& state) { lookupByPrefix(state, core::PickListMode::Indexes); }

void sizes(benchmark::internal::Benchmark* b) {
    for (int n : bench::ClubSizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(readMembersFile)->Name("read/members_txt")->Apply(sizes);
BENCHMARK(lookupByNumber)->Name("lookup/number")->Apply(sizes);
BENCHMARK(lookupByPrefixPlain)->Name("lookup/prefix_smith")->Apply(sizes);
BENCHMARK(lookupByPrefixIndexes)->Name("lookup/prefix_smith_indexes")->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Target> targets;
    std::vector<bench::Limit> limits;
    for (int n : bench::ClubSizes) {
        const std::string size = "/" + std::to_string(n) + "/real_time";
        const std::string read = "read/members_txt" + size;
        // One record whatever the club's size: the time the user waits, the same at every size. A
        // share of one read of members.txt would judge one read call against a copy this machine
        // makes at memory speed (0.05 ms at 1,000 members), which no read call can meet.
        limits.push_back({"lookup/number" + size, 0.01});
        // About one member in seven is a SMITH: reading just those records, one by one, stays
        // within one read of the whole file.
        targets.push_back({"lookup/prefix_smith" + size, read, 1.0});
        targets.push_back({"lookup/prefix_smith_indexes" + size, read, 1.0});
    }
    return bench::runWithTargets(argc, argv, targets, limits);
}
