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
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>

#include "club/SampleData.h"
#include "core/ClubData.h"
#include "core/RecordFile.h"
#include "core/TeeTimeRecord.h"

namespace bench {

TempFolder::TempFolder(const std::string& stem) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = tmpl;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

SampleFolder::SampleFolder(int members, std::uint64_t seed) : TempFolder("fairlow-bench") {
    if (!club::writeSampleClub(path(), club::makeSampleClub(members, seed)))
        throw std::runtime_error("cannot write the sample club in " + path());
}

OpenClub::OpenClub(int members) : folder(members), data(folder.path()) {
    if (!data.openDataFiles().ok() || data.members.count() != members)
        throw std::runtime_error("the start-up check did not load the sample club in " + folder.path());
}

OpenClub& openClub(int members) {
    static std::map<int, std::unique_ptr<OpenClub>> clubs;
    auto& club = clubs[members];
    if (!club) club = std::make_unique<OpenClub>(members);
    return *club;
}

void readWholeFile(benchmark::State& state, const std::string& path) {
    std::vector<char> buffer;
    readFileOnce(path, buffer);
    const ReadCount reads;
    std::size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = readFileOnce(path, buffer));
    reads.report(state);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

bool writeBookings(const std::string& folder, int count, std::uint64_t seed) {
    const std::string path = folder + "/" + core::TeeTimesFileName;
    std::mt19937_64 rng(seed);
    // Bookings for the 2026 season, April to October, ten-minute tee times from 7:00.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(count) * core::TeeTimeRecord::RecordSize);
    for (int n = 0; n < count; ++n) {
        core::TeeTimeRecord r;
        const int month = 4 + static_cast<int>(rng() % 7), day = 1 + static_cast<int>(rng() % 30);
        r.TeeDate = 26 * 420 + month * 32 + day;
        r.TeeTime = static_cast<std::int16_t>(420 + 10 * static_cast<int>(rng() % 66));
        r.BookerNumber = static_cast<std::int16_t>(1 + rng() % 32767);
        r.Players = static_cast<std::int16_t>(1 + rng() % 4);
        r.Name1 = "BOOKER";
        r.Status = "M";
        const auto image = r.encode();
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    core::removeFile(folder + "/" + core::TeeIndexFileName);  // built again from the bookings
    return core::writeWholeFile(path, bytes);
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
struct IoCount {
    std::int64_t calls = 0, bytes = 0;
};

// One read of the kernel's count; that read itself shows in the next one.
IoCount ioNow() {
    IoCount out;
    char text[1024];
    int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return out;
    text[n] = '\0';
    std::istringstream in(text);
    std::string key;
    std::int64_t value = 0;
    while (in >> key >> value) {
        if (key == "rchar:") out.bytes = value;
        if (key == "syscr:") out.calls = value;
    }
    return out;
}

// What taking the count costs, taken off every measurement.
const IoCount& countingCost() {
    static const IoCount cost = [] {
        ioNow();
        const IoCount a = ioNow(), b = ioNow();
        return IoCount{b.calls - a.calls, b.bytes - a.bytes};
    }();
    return cost;
}
}  // namespace

ReadCount::ReadCount() {
    countingCost();
    const IoCount now = ioNow();
    calls_ = now.calls;
    bytes_ = now.bytes;
}

void ReadCount::report(benchmark::State& state) const {
    const IoCount now = ioNow();
    const double calls = static_cast<double>(now.calls - calls_ - countingCost().calls);
    const double bytes = static_cast<double>(now.bytes - bytes_ - countingCost().bytes);
    state.counters["reads"] = benchmark::Counter(calls < 0 ? 0 : calls, benchmark::Counter::kAvgIterations);
    state.counters["read_kB"] = benchmark::Counter(bytes < 0 ? 0 : bytes / 1024, benchmark::Counter::kAvgIterations);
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
            const double cpu = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (mean) t.aggregateMean = s, t.aggregateCpu = cpu;
            else t.total += s, t.cpuTotal += cpu, ++t.runs;
        }
    }
    struct Time {
        double total = 0;
        int runs = 0;
        double aggregateMean = 0;
        double cpuTotal = 0;
        double aggregateCpu = 0;
        double mean() const { return runs > 0 ? total / runs : aggregateMean; }
        double cpuMean() const { return runs > 0 ? cpuTotal / runs : aggregateCpu; }
    };
    std::map<std::string, Time> seconds;
};
}  // namespace

int runWithTargets(int argc, char** argv, const std::vector<Target>& targets, const std::vector<Limit>& limits) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto& out = std::cout;
    bool missed = false;
    std::string lastBaseline;
    for (const auto& t : targets) {
        auto name = reporter.seconds.find(t.name), base = reporter.seconds.find(t.baseline);
        if (name == reporter.seconds.end() || base == reporter.seconds.end()) continue;
        if (t.baseline != lastBaseline) out << "\nTarget (time as a multiple of " << t.baseline << ")\n";
        lastBaseline = t.baseline;
        const double ratio = name->second.mean() / base->second.mean();
        const bool met = ratio <= t.maxRatio;
        missed = missed || !met;
        out << std::fixed << std::setprecision(3) << "  " << std::left << std::setw(44) << t.name << std::right
            << std::setw(9) << ratio << "x  limit " << std::setprecision(3) << t.maxRatio << "x  "
            << (met ? "met" : "MISSED") << std::setprecision(3) << "  (" << name->second.mean() * 1e3 << " ms vs "
            << base->second.mean() * 1e3 << " ms; in CPU time " << name->second.cpuMean() / base->second.cpuMean()
            << "x)\n";
    }
    bool limitHeader = false;
    for (const auto& l : limits) {
        auto name = reporter.seconds.find(l.name);
        if (name == reporter.seconds.end()) continue;
        if (!limitHeader) out << "\nTarget (time on its own)\n";
        limitHeader = true;
        const double ms = name->second.mean() * 1e3;
        const bool met = ms <= l.maxMilliseconds;
        missed = missed || !met;
        out << std::fixed << std::setprecision(3) << "  " << std::left << std::setw(44) << l.name << std::right
            << std::setw(9) << ms << " ms  limit " << std::setprecision(1) << l.maxMilliseconds << " ms  "
            << (met ? "met" : "MISSED") << std::setprecision(3) << "  (CPU time " << name->second.cpuMean() * 1e3
            << " ms)\n";
    }
    if (missed) out << "\nA target was missed.\n";
    out.flush();
    return missed ? 1 : 0;
}

}  // namespace bench
