// Every results list of a full tournament (500 players, the most a tournament file takes), from
// the tournament file to the grid rows or printed lines: each must take under 50 ms, the time a
// click may take before it feels slow. A 50 ms pause is the yardstick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/Bytes.h"
#include "core/RecordFile.h"
#include "support/BenchSupport.h"
#include "tournament/Listings.h"
#include "tournament/Results.h"
#include "tournament/TournamentData.h"

namespace {

// Times each way of producing a results list on one generated tournament and compares it with a
// plain sleep. sample() writes the folder on first use and keeps it until the process ends.
// results() opens it untimed, then times a fresh read of the players plus a callback that builds
// one list and returns its number of rows or lines. The opened indexes, settings and course
// setting serve every iteration of a run. main() finds the benchmarks by their registered names,
// so both sets of names must agree.
constexpr int Players = tournament::MaxPlayersLimit;

// A tournament folder with one course setting and a file of 500 scored, grouped players.
class SampleTournament {
public:
    SampleTournament() {
        // The process id keeps two runs at the same time out of each other's folder. The closing
        // slash is needed because file names are appended to this string directly.
        folder_ = (std::filesystem::temp_directory_path() / ("fairlow-bench-results-" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::create_directories(folder_);
        tournament::CourseSettingRecord course;
        course.SettingName = "BENCH";
        // Pars run 3, 4, 5 and repeat, six of each over 18 holes, so the course is a par 72 for
        // men and ladies alike.
        for (std::size_t h = 0; h < 18; ++h) course.MenPar[h] = course.LadyPar[h] = static_cast<std::int16_t>(3 + h % 3);
        write(folder_ + tournament::CourseSettingsFileName, course.encode());
        std::vector<std::uint8_t> bytes;
        unsigned seed = 12345;
        // A fixed seed and unsigned wraparound give the same numbers on every run, so timings
        // compare like with like. Each call yields 0 to 32767.
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
        for (int i = 0; i < Players; ++i) {
            tournament::PlayerRecord p;
            // Only 1000 different names are possible, so players can share one and the
            // alphabetical listing has ties to order.
            p.LastName = ("NAME" + std::to_string(next() % 1000)).c_str();
            p.FirstName = "PLAYER";
            p.Street = "1 MAIN ST";
            p.InCompetition = "Y";
            // The 500 players fall into flights 1 to 4 with 125 in each, and further down into
            // groups of four: i = 499 gives flight 4 and group 125.
            p.Flight = static_cast<std::int16_t>(1 + i % 4);
            p.Handicap = static_cast<std::int16_t>(next() % 30);
            p.Sex = static_cast<std::int16_t>(i % 3 == 0);
            p.TeeOrder = static_cast<std::int16_t>(i + 1);
            p.GroupNumber = static_cast<std::int16_t>(i / 4 + 1);
            int gross = 0;
            // The assignment runs first and its value is then added, so gross stays the exact sum
            // of the stored holes. Each hole is 3 to 6, which puts gross between 54 and 108.
            for (std::size_t h = 0; h < 18; ++h) gross += p.HoleScore[h] = static_cast<std::int16_t>(3 + next() % 4);
            // The added fraction is at most 0.099, so it separates equal scores without reaching
            // the next stroke. With 80 strokes and a draw of 42 the score is 80.042, and a
            // handicap of 12 makes the net score 68.042.
            p.GrossScore = gross + (next() % 100) / 1000.0;
            p.NetScore = p.GrossScore - p.Handicap;
            p.CourseSettingNo = 1;
            // The encoded record needs a name because begin and end must come from the same
            // object. The records lie end to end in player order and are written in one go after
            // the loop.
            const auto image = p.encode();
            bytes.insert(bytes.end(), image.begin(), image.end());
        }
        core::writeWholeFile(folder_ + "BENCH.TNT", bytes);
    }
    ~SampleTournament() { std::filesystem::remove_all(folder_); }
    const std::string& folder() const { return folder_; }

private:
    template <typename Image>
    static void write(const std::string& path, const Image& image) {
        core::writeWholeFile(path, std::vector<std::uint8_t>(image.begin(), image.end()));
    }
    std::string folder_;
};

// The fixture is built once, by the first benchmark that asks, and shared by the rest. Its folder
// is removed when statics are destroyed at normal exit, after every TournamentData local to
// results() has closed.
const SampleTournament& sample() {
    static const SampleTournament t;
    return t;
}

// The sleep lasts at least 50 ms and may run slightly over, so the yardstick is never shorter than
// the budget.
void fiftyMilliseconds(benchmark::State& state) {
    for (auto _ : state) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

const core::Date Today{2026, 12, 13};

// From Continue to the finished rows or lines: the players read from the file, the result, the output.
template <typename Produce>
void results(benchmark::State& state, Produce produce) {
    tournament::TournamentData data(sample().folder());
    data.openProgramFiles();
    // A short or failed load would give flattering times for too few players, so the benchmark is
    // reported as an error instead.
    if (data.openTournament("BENCH.TNT", 1) != 0 || data.playerCount() != Players) {
        state.SkipWithError("the sample tournament did not load");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        // Reading again in every iteration puts the cost of fetching the players into the time, as
        // the budget covers the whole path from the file.
        const auto players = tournament::readPlayers(data);
        rows = produce(data, players);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

tournament::ResultsInput inputOf(const tournament::TournamentData& d, const std::vector<tournament::PlayerRecord>& ps) {
    return tournament::ResultsInput{ps, d.indexes().gross, d.indexes().net, tournament::Competition::Standard};
}

void grossDisplay(benchmark::State& state) {
    results(state, [](const auto& d, const auto& ps) {
        const auto in = inputOf(d, ps);
        return tournament::strokePlayGrid(tournament::individualResults(in, tournament::Sorting::Gross, 0), in).rows.size();
    });
}
void grossPrintedWithStatistics(benchmark::State& state) {
    results(state, [](const auto& d, const auto& ps) {
        const auto in = inputOf(d, ps);
        // The statistics are computed inside the timed work and need a course setting attached to
        // the tournament, which is why the fixture writes one. They are a local that outlives the
        // report call taking their address.
        const auto stats = tournament::computeHoleStatistics(in, *d.attachedSetting(), 0);
        const auto result = tournament::individualResults(in, tournament::Sorting::Gross, 0);
        return tournament::strokePlayReport(result, in, d.settings, Today, &stats).lines.size();
    });
}
void netPrinted(benchmark::State& state) {
    results(state, [](const auto& d, const auto& ps) {
        const auto in = inputOf(d, ps);
        const auto result = tournament::individualResults(in, tournament::Sorting::Net, 2);
        return tournament::strokePlayReport(result, in, d.settings, Today).lines.size();
    });
}
void splitDisplay(benchmark::State& state) {
    results(state, [](const auto& d, const auto& ps) {
        const auto in = inputOf(d, ps);
        return tournament::strokePlayGrid(tournament::grossNetSplitResults(in, 0), in).rows.size();
    });
}
void splitPrinted(benchmark::State& state) {
    results(state, [](const auto& d, const auto& ps) {
        const auto in = inputOf(d, ps);
        return tournament::strokePlayReport(tournament::grossNetSplitResults(in, 0), in, d.settings, Today).lines.size();
    });
}
// Both outputs start from the same ordered items; print only picks whether they become report
// lines or grid rows, so the two kinds of timing share the selection and sorting cost.
void listing(benchmark::State& state, tournament::ListingOrder order, bool print) {
    results(state, [order, print](const auto& d, const auto& ps) {
        tournament::ListingRequest r;
        r.range = tournament::ListingRange::All;
        r.order = order;
        const auto items = tournament::playerListing(r, ps, d.indexes());
        return print ? tournament::listingReport(items, ps, d.settings, false, Today).lines.size()
                     : tournament::listingGrid(items, ps, d.settings).rows.size();
    });
}
void listingByNamePrinted(benchmark::State& s) { listing(s, tournament::ListingOrder::Alphabetical, true); }
void listingByGroupingDisplay(benchmark::State& s) { listing(s, tournament::ListingOrder::ByGrouping, false); }
void labels(benchmark::State& state) {
    results(state, [](const auto& d, const auto& ps) {
        tournament::ListingRequest r;
        r.range = tournament::ListingRange::All;
        r.order = tournament::ListingOrder::MailingLabels;
        r.guestsOnly = false;
        return tournament::labelReport(r, tournament::labelPlayers(r, ps, d.indexes()), ps).lines.size();
    });
}

// Wall-clock time is essential here, since a sleeping thread uses almost no processor time. It
// also adds "/real_time" to the reported name, which main() relies on.
BENCHMARK(fiftyMilliseconds)->Name("budget/50ms")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(grossDisplay)->Name("results/gross_display")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(grossPrintedWithStatistics)->Name("results/gross_printed_statistics")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(netPrinted)->Name("results/net_printed_flight")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(splitDisplay)->Name("results/split_display")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(splitPrinted)->Name("results/split_printed")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(listingByNamePrinted)->Name("results/listing_by_name_printed")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(listingByGroupingDisplay)->Name("results/listing_by_grouping_display")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(labels)->Name("results/mailing_labels")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Target> targets;
    // A factor of 1.0 allows each list at most the measured time of the sleep. A benchmark
    // registered above but left out here would run without a target.
    for (const char* name : {"gross_display", "gross_printed_statistics", "net_printed_flight", "split_display",
                             "split_printed", "listing_by_name_printed", "listing_by_grouping_display",
                             "mailing_labels"})
        targets.push_back({std::string("results/") + name + "/real_time", "budget/50ms/real_time", 1.0});
    return bench::runWithTargets(argc, argv, targets);
}
