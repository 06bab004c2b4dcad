#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <stdexcept>

#include "club/SampleData.h"

namespace bench {

SampleFolder::SampleFolder(int members, std::uint64_t seed) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fairlow-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = tmpl;
    if (!club::writeSampleClub(path_, club::makeSampleClub(members, seed)))
        throw std::runtime_error("cannot write the sample club in " + path_);
}

SampleFolder::~SampleFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::size_t readFileOnce(const std::string& path, std::vector<char>& into) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st {};
    std::size_t done = 0;
    if (::fstat(fd, &st) == 0) {
        into.resize(static_cast<std::size_t>(st.st_size));
        while (done < into.size()) {
            ssize_t n = ::read(fd, into.data() + done, into.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        benchmark::DoNotOptimize(into.data());
        benchmark::ClobberMemory();
    }
    ::close(fd);
    return done;
}

namespace {
// Console output as usual, and the mean wall time per iteration of every benchmark kept by name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            // Each repetition, or only the mean when just the aggregates are reported.
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type != Run::RT_Iteration && !mean) continue;
            auto& t = seconds[run.run_name.str()];
            const double s = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (mean) t.aggregateMean = s;
            else t.total += s, ++t.runs;
        }
    }
    struct Time {
        double total = 0;
        int runs = 0;
        double aggregateMean = 0;
        double mean() const { return runs > 0 ? total / runs : aggregateMean; }
    };
    std::map<std::string, Time> seconds;
};
}  // namespace

int runWithTargets(int argc, char** argv, const std::vector<Target>& targets) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto& out = std::cout;
    bool header = false;
    for (const auto& t : targets) {
        auto name = reporter.seconds.find(t.name), base = reporter.seconds.find(t.baseline);
        if (name == reporter.seconds.end() || base == reporter.seconds.end()) continue;
        if (!header) out << "\nTarget (time as a multiple of " << t.baseline << ")\n";
        header = true;
        const double ratio = name->second.mean() / base->second.mean();
        out << std::fixed << std::setprecision(2) << "  " << std::left << std::setw(36) << t.name << std::right
            << std::setw(8) << ratio << "x  limit " << std::setprecision(1) << t.maxRatio << "x  "
            << (ratio <= t.maxRatio ? "met" : "MISSED") << std::setprecision(2) << "  (" << name->second.mean() * 1e3
            << " ms vs " << base->second.mean() * 1e3 << " ms)\n";
    }
    out.flush();
    return 0;
}

}  // namespace bench
