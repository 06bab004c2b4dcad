// Each competition report on a full tournament of 500 players in 125 groups of four: the players
// read from the tournament file, the competition worked out, changed records written back, and
// both the display rows and the printed lines built. Beside them, one plain read of the file.
// Target: every competition within 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

#include "support/BenchSupport.h"
#include "tournament/Callaway.h"
#include "tournament/GroupResults.h"
#include "tournament/QuotaPoints.h"
#include "tournament/Skins.h"

namespace {

using namespace tournament;

constexpr int Players = 500;
constexpr const char* FileName = "BENCH.TNT";
constexpr double LimitMs = 50;

struct Field {
    Field() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fairlow-comp-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
        folder = tmpl;
        data = std::make_unique<TournamentData>(folder);
        data->openProgramFiles();
        data->settings.HandicapMultiplier = 2.5f;
        data->settings.HiddenHole = {2, 5, 8, 11, 14, 17};
        if (data->createTournament(FileName, 1) != 0) throw std::runtime_error("cannot create the tournament");
        for (std::size_t h = 0; h < 18; ++h) {
            course.MenPar[h] = static_cast<std::int16_t>(h % 4 == 0 ? 5 : h % 4 == 2 ? 3 : 4);
            course.LadyPar[h] = course.MenPar[h];
        }
        // A fixed stream of scores: par -1 .. par +3, a few rounds entered as a total only.
        std::uint32_t seed = 12345;
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int i = 0; i < Players; ++i) {
            PlayerRecord p;
            p.LastName = "Player" + std::to_string(i + 1);
            p.FirstName = "First";
            p.InCompetition = i % 23 == 0 ? "N" : "Y";
            p.Flight = static_cast<std::int16_t>(i % 3 + 1);
            p.Sex = static_cast<std::int16_t>(i % 5 == 0 ? 1 : 0);
            p.Handicap = static_cast<std::int16_t>(next() % 30);
            p.TeeOrder = static_cast<std::int16_t>(i + 1);
            p.GroupNumber = static_cast<std::int16_t>(i / 4 + 1);
            p.GroupPosition = static_cast<std::int16_t>(i % 4 + 1);
            int gross = 0;
            for (std::size_t h = 0; h < 18 && i % 97 != 0; ++h) {
                p.HoleScore[h] = static_cast<std::int16_t>(course.MenPar[h] - 1 + static_cast<int>(next() % 5));
                p.NetHoleScore[h] = static_cast<std::int16_t>(std::max(0, p.HoleScore[h] - (static_cast<int>(h) < p.Handicap % 18 ? 1 : 0)));
                gross += p.HoleScore[h];
            }
            if (i % 97 == 0) gross = 80 + i % 20;
            p.GrossScore = gross + (next() % 100) / 1000.0;
            p.NetScore = gross - p.Handicap + (next() % 100) / 1000.0;
            data->appendPlayer(p, false);
        }
        data->rebuildIndexes();
    }
    ~Field() {
        data.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::vector<PlayerRecord> readPlayers() const { return competitionPlayers(*data); }
    void writeBack(const std::vector<PlayerRecord>& players, const std::vector<int>& changed) {
        saveCompetitionFields(*data, players, changed);
    }
    CompetitionRun run(ScoreBasis basis) const { return {basis, 0, ProgramTitle, {2026, 12, 13}}; }

    std::string folder;
    std::unique_ptr<TournamentData> data;
    CourseSettingRecord course;
};

Field& field() {
    static Field f;
    return f;
}

void keep(const CompetitionReport& r) {
    benchmark::DoNotOptimize(r.printed.lines.data());
    benchmark::DoNotOptimize(r.display.rows.data());
}

void readTournamentFile(benchmark::State& state) {
    const std::string path = field().data->path(FileName);
    std::vector<char> buffer;
    bench::readFileOnce(path, buffer);
    for (auto _ : state) benchmark::DoNotOptimize(bench::readFileOnce(path, buffer));
}

void callawayGroups(benchmark::State& state) {
    Field& f = field();
    for (auto _ : state) {
        auto players = f.readPlayers();
        const CallawayResult r = computeCallaway(players, f.course);
        f.writeBack(players, storeCallaway(r, players));
        const auto groups = groupSummary(players, f.data->indexes().teeOrder, SummaryCompetition::Callaway,
                                         ScoreBasis::Net, 0);
        keep(groupSummaryReport(players, groups, SummaryCompetition::Callaway, f.run(ScoreBasis::Net)));
        benchmark::DoNotOptimize(totalOnlyLines(r, players).data());
    }
}

void hiddenHoleGroups(benchmark::State& state) {
    Field& f = field();
    for (auto _ : state) {
        auto players = f.readPlayers();
        const HiddenHoleResult r = computeHiddenHole(players, f.data->indexes().gross, f.data->settings, f.course);
        f.writeBack(players, storeHiddenHole(r, players));
        const auto groups = groupSummary(players, f.data->indexes().teeOrder, SummaryCompetition::HiddenHole,
                                         ScoreBasis::Net, 0);
        keep(groupSummaryReport(players, groups, SummaryCompetition::HiddenHole, f.run(ScoreBasis::Net)));
    }
}

void bestBall(benchmark::State& state) {
    Field& f = field();
    for (auto _ : state) {
        const auto players = f.readPlayers();
        const auto groups = groupTotals(players, f.data->indexes().teeOrder, GroupForm::BestBall, ScoreBasis::Net, 0);
        keep(groupTotalsReport(players, groups, GroupForm::BestBall, f.run(ScoreBasis::Net)));
    }
}

void quotaPoints(benchmark::State& state) {
    Field& f = field();
    for (auto _ : state) {
        auto players = f.readPlayers();
        const QuotaResult r = computeQuotaPoints(players, f.data->indexes().gross, f.data->settings, f.course,
                                                 ScoreBasis::Gross);
        f.writeBack(players, storeQuotaPoints(r, players));
        keep(quotaReport(players, r, f.run(ScoreBasis::Gross)));
        const auto groups = quotaGroups(players, f.data->indexes().teeOrder, r, 0);
        keep(quotaGroupReport(players, groups, r, f.run(ScoreBasis::Gross)));
    }
}

void skins(benchmark::State& state) {
    Field& f = field();
    for (auto _ : state) {
        const auto players = f.readPlayers();
        const auto won = computeSkins(players, f.data->indexes().net, ScoreBasis::Net, 0);
        keep(skinsReport(players, won, f.run(ScoreBasis::Net)));
    }
}

BENCHMARK(readTournamentFile)->Name("read/tnt_file")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(callawayGroups)->Name("competitions/callaway")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(hiddenHoleGroups)->Name("competitions/hidden_hole")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bestBall)->Name("competitions/best_ball")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(quotaPoints)->Name("competitions/quota_points")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(skins)->Name("competitions/skins")->Unit(benchmark::kMillisecond)->UseRealTime();

// Console output as usual, and each competition's mean wall time checked against the limit.
class LimitReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            ms[run.run_name.str()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        }
    }
    std::map<std::string, double> ms;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << "\nTarget (each competition at " << Players << " players within " << LimitMs << " ms)\n";
    for (const auto& [name, ms] : reporter.ms) {
        if (name.rfind("competitions/", 0) != 0) continue;
        std::cout << "  " << std::left << std::setw(40) << name << std::right << std::fixed << std::setprecision(2)
                  << std::setw(8) << ms << " ms  " << (ms <= LimitMs ? "met" : "MISSED") << "\n";
    }
    return 0;
}
