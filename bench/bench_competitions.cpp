// Each results format on a full tournament of 500 players in 125 groups of four, run as Continue
// runs it, for the display window and for paper: the players read from the tournament file, the
// competition worked out, changed records written back, the group totals through their scratch
// file, and the grid or the printed lines built. Beside them, one plain read of the file.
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
#include "tournament/ResultsRuns.h"

namespace {

using namespace tournament;

constexpr int Players = 500;
constexpr const char* FileName = "BENCH.TNT";
constexpr double LimitMs = 50;

// One instance holds the tournament for every benchmark here. Nothing resets it between runs, so
// each format starts from the records as the runs before it left them.
struct Field {
    Field() {
        data = std::make_unique<TournamentData>(folder.path());
        data->openProgramFiles();
        data->settings.HandicapMultiplier = 2.5f;
        data->settings.HiddenHole = {2, 5, 8, 11, 14, 17};
        for (std::size_t h = 0; h < 18; ++h) {
            // Holes at index 0, 4, 8, 12 and 16 are par 5, those at 2, 6, 10 and 14 par 3, and the
            // nine odd ones par 4, which makes par 73.
            course.MenPar[h] = static_cast<std::int16_t>(h % 4 == 0 ? 5 : h % 4 == 2 ? 3 : 4);
            course.LadyPar[h] = course.MenPar[h];
        }
        course.SettingName = "BENCH";
        if (data->courseSettings.append(course) != 1) throw std::runtime_error("cannot write the course setting");
        if (data->createTournament(FileName, 1) != 0) throw std::runtime_error("cannot create the tournament");
        // A fixed stream of scores: par -1 .. par +3, a few rounds entered as a total only.
        std::uint32_t seed = 12345;
        // The unsigned product wraps at 32 bits by design, and the shift leaves the upper half, 0
        // to 65535. Each player's values depend on the order of the draws, so one draw more or
        // less changes every score after it and makes timings hard to compare with earlier ones.
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int i = 0; i < Players; ++i) {
            PlayerRecord p;
            p.LastName = "Player" + std::to_string(i + 1);
            p.FirstName = "First";
            // Every 23rd player, starting with the first, stays out of the competition: 22 of the
            // 500, leaving 478.
            p.InCompetition = i % 23 == 0 ? "N" : "Y";
            p.Flight = static_cast<std::int16_t>(i % 3 + 1);
            p.Sex = static_cast<std::int16_t>(i % 5 == 0 ? 1 : 0);
            p.Handicap = static_cast<std::int16_t>(next() % 30);
            p.TeeOrder = static_cast<std::int16_t>(i + 1);
            p.GroupNumber = static_cast<std::int16_t>(i / 4 + 1);
            p.GroupPosition = static_cast<std::int16_t>(i % 4 + 1);
            int gross = 0;
            // The second condition leaves the holes unfilled for players 0, 97, 194, 291, 388 and
            // 485, who also draw nothing from the stream here.
            for (std::size_t h = 0; h < 18 && i % 97 != 0; ++h) {
                p.HoleScore[h] = static_cast<std::int16_t>(course.MenPar[h] - 1 + static_cast<int>(next() % 5));
                // One stroke comes off each of the first Handicap % 18 holes: a handicap of 7
                // lowers indexes 0 to 6, and one of 20 lowers indexes 0 and 1.
                p.NetHoleScore[h] = static_cast<std::int16_t>(std::max(0, p.HoleScore[h] - (static_cast<int>(h) < p.Handicap % 18 ? 1 : 0)));
                gross += p.HoleScore[h];
            }
            // These rounds have no holes to add up, so the total comes from the index: player 97
            // gets 80 + 17 = 97 and player 194 gets 80 + 14 = 94.
            if (i % 97 == 0) gross = 80 + i % 20;
            // The added fraction runs from 0.000 to 0.099, enough to separate most equal scores
            // without reaching the next whole stroke. Gross and net each draw their own.
            p.GrossScore = gross + (next() % 100) / 1000.0;
            p.NetScore = gross - p.Handicap + (next() % 100) / 1000.0;
            data->appendPlayer(p, false);
        }
        // Done once, after all the players are in the file.
        data->rebuildIndexes();
    }
    ~Field() { data.reset(); }  // closes the files before the folder goes

    core::Date today{2026, 12, 13};

    // Declared before data, so it is destroyed after it. That also holds when the constructor
    // throws, since the destructor body does not run then.
    bench::TempFolder folder{"fairlow-comp"};
    std::unique_ptr<TournamentData> data;
    CourseSettingRecord course;
};

Field& field() {
    // Built on the first call. The benchmarks call this before their timing loops, so the set-up
    // is never timed.
    static Field f;
    return f;
}

void readTournamentFile(benchmark::State& state) {
    const std::string path = field().data->path(FileName);
    std::vector<char> buffer;
    // An untimed first read, so the loop measures repeated reads into a buffer that has already
    // been used.
    bench::readFileOnce(path, buffer);
    for (auto _ : state) benchmark::DoNotOptimize(bench::readFileOnce(path, buffer));
}

// The name lacks the "competitions/" prefix, so this time is printed for comparison but not held
// to the limit.
BENCHMARK(readTournamentFile)->Name("read/tnt_file")->Unit(benchmark::kMillisecond)->UseRealTime();

// One results run as Continue makes it: the competition worked out, the changed records saved,
// the group totals through their scratch file, and the grid or the printed report built.
struct Format {
    const char* name;
    Competition competition;
    Sorting sorting;
    Grouping grouping;
};
const Format Formats[] = {
    {"stroke_play/standard_net", Competition::Standard, Sorting::Net, Grouping::Individual},
    {"stroke_play/callaway_gross", Competition::Callaway, Sorting::Gross, Grouping::Individual},
    {"stroke_play/callaway_net", Competition::Callaway, Sorting::Net, Grouping::Individual},
    {"stroke_play/callaway_gross_net", Competition::Callaway, Sorting::GrossNet, Grouping::Individual},
    {"stroke_play/hidden_hole_gross", Competition::HiddenHole, Sorting::Gross, Grouping::Individual},
    {"stroke_play/hidden_hole_net", Competition::HiddenHole, Sorting::Net, Grouping::Individual},
    {"stroke_play/hidden_hole_gross_net", Competition::HiddenHole, Sorting::GrossNet, Grouping::Individual},
    {"group_totals/team_total", Competition::Standard, Sorting::Gross, Grouping::GroupTotals},
    {"group_totals/best_ball", Competition::BestBall, Sorting::Net, Grouping::GroupTotals},
    {"group_summary/callaway", Competition::Callaway, Sorting::Net, Grouping::GroupTotals},
    {"group_summary/hidden_hole", Competition::HiddenHole, Sorting::Net, Grouping::GroupTotals},
    {"quota_points/individual", Competition::QuotaPoints, Sorting::Gross, Grouping::Individual},
    {"quota_points/groups", Competition::QuotaPoints, Sorting::Net, Grouping::GroupTotals},
    {"skins/gross", Competition::Skins, Sorting::Gross, Grouping::Individual},
    {"skins/net", Competition::Skins, Sorting::Net, Grouping::Individual},
};

void resultsRun(benchmark::State& state, const Format& format, bool print) {
    Field& f = field();
    ResultsSelection s;
    s.competition = {static_cast<int>(format.competition), static_cast<int>(format.competition)};
    s.sorting = {static_cast<int>(format.sorting), static_cast<int>(format.sorting)};
    s.grouping = {static_cast<int>(format.grouping), static_cast<int>(format.grouping)};
    s.print = print;
    // The report depends only on the selection, so it is chosen once, outside the timing.
    const ResultsReport report = chooseReport(s);
    const bool strokePlay = report == ResultsReport::IndividualResults || report == ResultsReport::GrossNetSplitResults;
    for (auto _ : state) {
        const ResultsRunOutcome out = strokePlay ? runStrokePlayResults(*f.data, s, report, f.today)
                                                 : runCompetitionResults(*f.data, s, report, f.today);
        // A run that gives no report, or gives one with problems, ends the benchmark, so its time
        // is never taken for a good result.
        if (!out.produced || !out.problems.empty()) {
            state.SkipWithError("the run did not produce its report");
            break;
        }
        benchmark::DoNotOptimize(out.grid.rows.data());
        benchmark::DoNotOptimize(out.printed.lines.data());
    }
}

// Console output as usual, and each competition's mean wall time checked against the limit.
class LimitReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // With repetitions the library also reports aggregates such as the mean and median;
            // only measured runs are kept.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // The adjusted time is per iteration in the run's own unit. Dividing by the multiplier
            // gives seconds, then 1e3 gives milliseconds: 12.5 ms becomes 0.0125 s, then 12.5. A
            // repeated benchmark keeps its last repetition, as the name is the key.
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
    for (const Format& format : Formats) {
        for (const bool print : {false, true}) {
            const std::string name = std::string("competitions/") + format.name + (print ? "/print" : "/display");
            // The format can be captured by reference because Formats lasts for the whole program;
            // print is a loop variable and must be copied. The 15 formats make 30 benchmarks.
            benchmark::RegisterBenchmark(name.c_str(), [&format, print](benchmark::State& st) { resultsRun(st, format, print); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << "\nTarget (each competition at " << Players << " players within " << LimitMs << " ms)\n";
    bool missed = false;
    for (const auto& [name, ms] : reporter.ms) {
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test.
        if (name.rfind("competitions/", 0) != 0) continue;
        // The limit itself still passes. The comparison uses the unrounded time, so 50.004 prints
        // as 50.00 but counts as missed. The loop goes on after a miss so that every line is
        // shown.
        missed = missed || ms > LimitMs;
        std::cout << "  " << std::left << std::setw(66) << name << std::right << std::fixed << std::setprecision(2)
                  << std::setw(8) << ms << " ms  " << (ms <= LimitMs ? "met" : "MISSED") << "\n";
    }
    // The exit status lets a script notice a missed target.
    return missed ? 1 : 0;
}
