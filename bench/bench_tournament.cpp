// A tournament of 500 players built from the largest club the files allow: the players screen's
// member indexes over members.txt, then whole leagues added until the player limit stops them,
// beside one plain read of members.txt.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/ClubData.h"
#include "support/BenchSupport.h"
#include "tournament/Players.h"

namespace {

constexpr int Members = 32767;

const bench::SampleFolder& club() {
    static const bench::SampleFolder folder(Members);
    return folder;
}

void readMembersFile(benchmark::State& state) {
    const std::string path = club().file(core::MembersFileName);
    std::vector<char> buffer;
    bench::readFileOnce(path, buffer);
    for (auto _ : state) benchmark::DoNotOptimize(bench::readFileOnce(path, buffer));
}

void buildTournament(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(club().file("BENCH.TNT"));
        auto data = std::make_unique<tournament::TournamentData>(club().path());
        data->openProgramFiles();
        data->createTournament("BENCH.TNT", 1);
        state.ResumeTiming();

        core::RecordFile<core::MemberRecord> members;
        tournament::openMembers(*data, members);
        const core::MemberIndexes indexes = tournament::tournamentMemberIndexes(members);
        benchmark::DoNotOptimize(indexes.byName.data());
        for (char league : {'A', 'B', 'C', 'D', 'L'}) {
            if (tournament::addLeague(*data, members, league, tournament::HoleSelector::Eighteen).full) break;
        }

        state.PauseTiming();
        if (data->playerCount() != tournament::MaxPlayersLimit) {
            state.SkipWithError("the tournament did not fill up");
            break;
        }
        data.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(readMembersFile)->Name("read/members_txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(buildTournament)->Name("tournament/500_players")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Interactive means well under a second; reading members.txt once takes some tens of milliseconds.
    return bench::runWithTargets(argc, argv, {{"tournament/500_players/real_time", "read/members_txt/real_time", 10.0}});
}
