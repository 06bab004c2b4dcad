// The round-robin and seasonal-totals reports on a league of 500 players, every one in the round
// robin and with all 26 seasonal rounds played (the most a season holds): the players read from
// the tournament file, points or recounted totals written back, both the display rows and the
// printed lines built. Beside them, one plain read of the file.
// Target: every report within 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "support/BenchSupport.h"
#include "tournament/SeasonReports.h"

namespace {

using namespace tournament;

// Times the season reports against one league that is built on first use and shared by all the
// benchmarks. Each iteration reads the players from the tournament file and builds a report; the
// grouped round robin and the hidden-hole season also write their changed totals back before
// reporting. Those writes stay in the file, so later iterations and later benchmarks start from
// them. main() gives each report an absolute limit, while the plain file read has none and serves
// only for comparison.
constexpr int Players = 500;
constexpr const char* FileName = "SEASON.TNT";
constexpr double LimitMs = 50;

struct League {
    // The program files are opened before the tournament is created, and the indexes are rebuilt
    // only once all the players are in. A failure throws, so no benchmark runs on a partly built
    // league.
    League() {
        data = std::make_unique<TournamentData>(folder.path());
        data->openProgramFiles();
        // hiddenHoleSeason() reads this setting back as the number of rounds to count, 10 of the
        // 26 filled in below.
        data->settings.LowestScores = 10;
        if (data->createTournament(FileName, 1) != 0) throw std::runtime_error("cannot create the tournament");
        std::uint32_t seed = 4711;
        // The fixed seed makes the same league on every run. Each call yields 0 to 65535, the
        // upper half of the 32-bit state.
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int i = 0; i < Players; ++i) {
            PlayerRecord p;
            p.LastName = "Player" + std::to_string(i + 1);
            p.FirstName = "First";
            p.InCompetition = "Y";
            p.Flight = static_cast<std::int16_t>(i % 3 + 1);
            p.Handicap = static_cast<std::int16_t>(next() % 30);
            // Round-robin pairs at tee orders 1, 2, 5, 6, ...
            p.TeeOrder = static_cast<std::int16_t>((i / 2) * 4 + i % 2 + 1);
            // Two players make a group: i = 4 and i = 5 are both in group 3, at positions 1 and 2.
            // The last group is number 250.
            p.GroupNumber = static_cast<std::int16_t>(i / 2 + 1);
            p.GroupPosition = static_cast<std::int16_t>(i % 2 + 1);
            p.RoundsTotal = Players;
            p.RoundNumber = 1;
            for (std::size_t h = 0; h < 18; ++h) {
                p.HoleScore[h] = static_cast<std::int16_t>(3 + next() % 4);
                // One stroke comes off each of the first nine holes whatever the handicap, so the
                // net holes always add up to nine less than the gross holes.
                p.NetHoleScore[h] = static_cast<std::int16_t>(p.HoleScore[h] - (h < 9 ? 1 : 0));
            }
            // This score is drawn separately and is not the sum of the hole scores above. It runs
            // from 70 to 99 with a fraction of at most 0.099.
            p.GrossScore = 70 + next() % 30 + (next() % 100) / 1000.0;
            p.NetScore = p.GrossScore - p.Handicap;
            // Every slot is filled and added to its running total, so the stored totals agree with
            // the rounds at the start. The 16-bit totals have ample room: the highest callaway or
            // hidden-hole sum is 26 times 84, or 2184.
            for (std::size_t r = 0; r < RoundSlots; ++r) {
                p.GrossRound[r] = 70 + next() % 30 + (next() % 100) / 1000.0;
                p.NetRound[r] = p.GrossRound[r] - p.Handicap;
                p.QuotaGrossRound[r] = static_cast<std::int16_t>(20 + next() % 20);
                p.QuotaNetRound[r] = static_cast<std::int16_t>(p.QuotaGrossRound[r] + 10);
                p.CallawayRound[r] = static_cast<std::int16_t>(65 + next() % 20);
                p.HiddenHoleRound[r] = static_cast<std::int16_t>(60 + next() % 25);
                p.GrossRoundTotal += p.GrossRound[r];
                p.NetRoundTotal += p.NetRound[r];
                p.QuotaGrossTotal = static_cast<std::int16_t>(p.QuotaGrossTotal + p.QuotaGrossRound[r]);
                p.QuotaNetTotal = static_cast<std::int16_t>(p.QuotaNetTotal + p.QuotaNetRound[r]);
                p.CallawayTotal = static_cast<std::int16_t>(p.CallawayTotal + p.CallawayRound[r]);
                p.HiddenHoleTotal = static_cast<std::int16_t>(p.HiddenHoleTotal + p.HiddenHoleRound[r]);
            }
            p.RoundsAdded = RoundSlots;
            data->appendPlayer(p, false);
        }
        data->rebuildIndexes();
    }
    ~League() { data.reset(); }  // closes the files before the folder goes

    std::vector<PlayerRecord> readPlayers() const { return competitionPlayers(*data); }
    // Flushing is part of the step, so the timed write covers handing the data on as well. If
    // saving fails, flush is not tried; either failure throws rather than leave a time for a write
    // that did not happen.
    void writeBack(const std::vector<PlayerRecord>& players, const std::vector<int>& changed) {
        if (!saveCompetitionFields(*data, players, changed) || !data->flush())
            throw std::runtime_error("cannot write the tournament file");
    }
    // The fixed date keeps the report's input the same on every run.
    CompetitionRun run(ScoreBasis basis) const { return {basis, 0, ProgramTitle, {2026, 12, 13}}; }

    // The folder is declared before the data because members are built in this order: its path
    // must exist when the constructor body opens the data on it.
    bench::TempFolder folder{"fairlow-season"};
    std::unique_ptr<TournamentData> data;
};

League& league() {
    // Every benchmark asks for the league before its timed loop, so building the 500 players never
    // counts in a result.
    static League l;
    return l;
}

// A report holds printed lines and display rows; marking both as used stops the compiler from
// dropping the work that builds either.
void keep(const CompetitionReport& r) {
    benchmark::DoNotOptimize(r.printed.lines.data());
    benchmark::DoNotOptimize(r.display.rows.data());
}

void readTournamentFile(benchmark::State& state) {
    const std::string path = league().data->path(FileName);
    std::vector<char> buffer;
    // One untimed read first takes the one-off costs, such as a cold file cache, out of the loop.
    bench::readFileOnce(path, buffer);
    for (auto _ : state) benchmark::DoNotOptimize(bench::readFileOnce(path, buffer));
}

// The round scored, its points added to every player's total and written, then listed.
void roundRobinGrouped(benchmark::State& state) {
    League& l = league();
    for (auto _ : state) {
        auto players = l.readPlayers();
        // Scoring changes the players in memory and returns which of them changed along with the
        // rows to list. It must come before the write and the report, which both use the updated
        // players.
        const RoundRobinScored scored =
            storeRoundRobin(players, l.data->indexes().teeOrder, ResultSort::Net, true);
        l.writeBack(players, scored.changed);
        keep(roundRobinGroupedReport(players, scored.rows, l.run(ScoreBasis::Net)));
    }
}

void roundRobinTotals(benchmark::State& state) {
    League& l = league();
    for (auto _ : state) keep(roundRobinTotalsReport(l.readPlayers(), l.run(ScoreBasis::Gross)));
}

// One body serves three competitions. It only reads the file, so repeated iterations see the same
// players.
void multiRound(benchmark::State& state, SeasonCompetition competition, ScoreBasis basis) {
    League& l = league();
    for (auto _ : state) keep(multiRoundReport(l.readPlayers(), competition, l.run(basis)));
}

void hiddenHoleSeason(benchmark::State& state) {
    League& l = league();
    const int counted = l.data->settings.LowestScores;
    for (auto _ : state) {
        auto players = l.readPlayers();
        // The recount is an argument and so finishes before writeBack() starts; writeBack() holds
        // a reference to the same players and therefore saves the new totals, which the report
        // then shows.
        l.writeBack(players, recountHiddenHoleSeasons(players, counted));
        keep(hiddenHoleSeasonReport(players, counted, l.run(ScoreBasis::Net)));
    }
}

BENCHMARK(readTournamentFile)->Name("read/tnt_file")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(roundRobinGrouped)->Name("season/round_robin_grouped")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(roundRobinTotals)->Name("season/round_robin_totals")->Unit(benchmark::kMillisecond)->UseRealTime();
// The name set here replaces the one made from the function and the capture label, and it is the
// one main() looks for.
BENCHMARK_CAPTURE(multiRound, standard, SeasonCompetition::Standard, ScoreBasis::Gross)
    ->Name("season/standard_total")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(multiRound, callaway, SeasonCompetition::Callaway, ScoreBasis::Net)
    ->Name("season/callaway_total")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(multiRound, quota, SeasonCompetition::QuotaPoints, ScoreBasis::Net)
    ->Name("season/quota_total")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(hiddenHoleSeason)->Name("season/hidden_hole_total")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Limit> limits;
    // The suffix matches what UseRealTime() adds to a reported name. The limits are in
    // milliseconds, the unit the benchmarks are registered with.
    for (const char* name : {"season/round_robin_grouped", "season/round_robin_totals", "season/standard_total",
                             "season/callaway_total", "season/quota_total", "season/hidden_hole_total"})
        limits.push_back({std::string(name) + "/real_time", LimitMs});
    return bench::runWithTargets(argc, argv, {}, limits);
}
