/*
 * Gives the benchmark programs their data, their yardsticks and their verdict. Sample clubs are
 * written into temporary folders, one plain read of a file serves as the time to compare with, and
 * ReadCount takes the kernel's read totals before and after a loop. A step that needs untouched
 * memory runs in a new process: timeFreshStep starts this same program again, and runWithTargets,
 * the entry for both roles, hands such a run to runFreshStep, whose printed times come back
 * through a pipe. Otherwise runWithTargets runs the benchmarks, RecordingReporter keeps their
 * times by name, and the targets are looked up there.
 */
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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
    // mkdtemp replaces the six X's in place, so it needs a writable string, which afterwards holds
    // the real folder name.
    std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = tmpl;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failed removal instead of throwing, which a
    // destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

SampleFolder::SampleFolder(int members, std::uint64_t seed) : TempFolder("fairlow-bench") {
    // The base class has already made the folder; if this throws, its destructor still removes it.
    if (!club::writeSampleClub(path(), club::makeSampleClub(members, seed)))
        throw std::runtime_error("cannot write the sample club in " + path());
}

// The folder is declared before the data, so the files exist when the data opens and outlive it
// when the object goes.
OpenClub::OpenClub(int members) : folder(members), data(folder.path()) {
    if (!data.openDataFiles().ok() || data.members.count() != members)
        throw std::runtime_error("the start-up check did not load the sample club in " + folder.path());
}

OpenClub& openClub(int members) {
    static std::map<int, std::unique_ptr<OpenClub>> clubs;
    // A constructor that throws leaves an empty pointer here, so the next call for that size tries
    // again.
    auto& club = clubs[members];
    if (!club) club = std::make_unique<OpenClub>(members);
    return *club;
}

void readWholeFile(benchmark::State& state, const std::string& path) {
    std::vector<char> buffer;
    // This untimed read sizes the buffer and touches its memory; counting starts after it, so it
    // appears in neither the times nor the read counts.
    readFileOnce(path, buffer);
    const ReadCount reads;
    std::size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = readFileOnce(path, buffer));
    reads.report(state);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

bool writeBookings(const std::string& folder, int count, std::uint64_t seed) {
    const std::string path = folder + "/" + core::TeeTimesFileName;
    // Plain remainders of the generator's values, not the library's distributions, give the same
    // bookings for a seed with every standard library.
    std::mt19937_64 rng(seed);
    // Bookings for the 2026 season, April to October, ten-minute tee times from 7:00.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(count) * core::TeeTimeRecord::RecordSize);
    for (int n = 0; n < count; ++n) {
        core::TeeTimeRecord r;
        // Months run from 4 to 10, and days stop at 30 because April, June and September have no
        // 31st.
        const int month = 4 + static_cast<int>(rng() % 7), day = 1 + static_cast<int>(rng() % 30);
        // Month times 32 plus day stays below 420, so the numbers sort in calendar order: 1 April
        // gives 10920 + 128 + 1 = 11049.
        r.TeeDate = 26 * 420 + month * 32 + day;
        // Minutes since midnight: 420 is 7:00, and the largest step, 65, gives 1070, which is
        // 17:50.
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

// Gives 0 when the file cannot be opened, the same as for an empty file; a read that fails midway
// gives the bytes read until then.
std::size_t readFileOnce(const std::string& path, std::vector<char>& into) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st {};
    std::size_t done = 0;
    if (::fstat(fd, &st) == 0) {
        into.resize(static_cast<std::size_t>(st.st_size));
        // A read may return less than was asked for, so the rest is asked for again. The loop ends
        // at the size found by fstat, without an extra read to see the end of the file.
        while (done < into.size()) {
            ssize_t n = ::read(fd, into.data() + done, into.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        // Makes the compiler treat the bytes as used, so the reading cannot be dropped as work
        // without a result.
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
    // Stays at zero when the count cannot be read; the differences taken from it are then zero
    // too.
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
    // Each line is a name with its colon and a number, so "rchar: 4096" gives the key "rchar:" and
    // the value 4096.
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
        // Two readings in a row differ by what the first one added: its read call and the bytes of
        // its text.
        const IoCount a = ioNow(), b = ioNow();
        return IoCount{b.calls - a.calls, b.bytes - a.bytes};
    }();
    return cost;
}
}  // namespace

ReadCount::ReadCount() {
    // Worked out before the starting count is taken, so that its own three readings stay outside
    // the measured span.
    countingCost();
    const IoCount now = ioNow();
    calls_ = now.calls;
    bytes_ = now.bytes;
}

void ReadCount::report(benchmark::State& state) const {
    const IoCount now = ioNow();
    // The constructor's own reading falls inside the span and is taken off. Starting at 100 calls,
    // 50 iterations of one read end at 151, and 151 - 100 - 1 leaves 50, reported as 1 per
    // iteration.
    const double calls = static_cast<double>(now.calls - calls_ - countingCost().calls);
    const double bytes = static_cast<double>(now.bytes - bytes_ - countingCost().bytes);
    // The length of the kernel's text varies with its digits, so a small difference could fall
    // below zero; it is shown as 0.
    state.counters["reads"] = benchmark::Counter(calls < 0 ? 0 : calls, benchmark::Counter::kAvgIterations);
    state.counters["read_kB"] = benchmark::Counter(bytes < 0 ? 0 : bytes / 1024, benchmark::Counter::kAvgIterations);
}

namespace {

constexpr const char* FreshFlag = "--fairlow-fresh-step";

// Kept inside a function so that the map exists at the first registration, even one made while
// globals are being initialised.
std::map<std::string, FreshPrepare>& freshSteps() {
    static std::map<std::string, FreshPrepare> steps = {
        // The yardstick of fresh-process steps: one read of a file into memory never touched before.
        {ReadFileStep, [](const std::vector<std::string>& arguments) -> FreshStep {
             // An empty step counts as failed in runFreshStep.
             if (arguments.size() != 1) return nullptr;
             return [path = arguments[0]] {
                 std::vector<char> into;
                 return readFileOnce(path, into) > 0;
             };
         }}};
    return steps;
}

double clockSeconds(clockid_t clock) {
    timespec ts{};
    ::clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The fresh process's side: prepare, time the step, print "wall cpu ok" for the parent.
int runFreshStep(int argc, char** argv) {
    // The arguments are the flag, the step's name, then its own arguments from the fourth word on.
    // An unknown name exits with 2, a failed step with 1.
    const auto found = argc >= 3 ? freshSteps().find(argv[2]) : freshSteps().end();
    if (found == freshSteps().end()) return 2;
    const FreshStep step = found->second(std::vector<std::string>(argv + 3, argv + argc));
    // The wall clock is read first here and last below, so the wall time encloses the CPU time.
    const double wall = clockSeconds(CLOCK_MONOTONIC), cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const bool ok = step && step();
    const double cpuAfter = clockSeconds(CLOCK_PROCESS_CPUTIME_ID), wallAfter = clockSeconds(CLOCK_MONOTONIC);
    // Standard output is the parent's pipe here, so a step must print nothing itself: text before
    // these numbers would break their parsing.
    std::printf("%.9f %.9f %d\n", wallAfter - wall, cpuAfter - cpu, ok ? 1 : 0);
    return ok ? 0 : 1;
}

}  // namespace

// Must be called before runWithTargets, since the fresh process looks the name up there. A
// repeated name replaces the earlier step.
void registerFreshStep(const std::string& name, FreshPrepare prepare) { freshSteps()[name] = std::move(prepare); }

FreshTime timeFreshStep(const std::string& name, const std::vector<std::string>& arguments) {
    FreshTime out;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return out;
    std::vector<std::string> words{"fresh-step", FreshFlag, name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, which must not change until the process is
    // started.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close themselves in the new program; only this copy on standard output stays
    // open there.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    pid_t pid = 0;
    // The running program's own file is started, so the same steps are registered in the new
    // process.
    const int spawned = ::posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string text;
    char buffer[256];
    // Reads until the pipe ends, which needs the parent's own write end closed as above, or this
    // would wait forever. Reading comes before waiting, so a child with much output cannot block
    // on a full pipe.
    for (ssize_t n; spawned == 0 && (n = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return out;
    int ok = 0;
    // "0.012000000 0.010000000 1" gives 12 ms of wall time, 10 ms of CPU time and ok.
    if (std::sscanf(text.c_str(), "%lf %lf %d", &out.wall, &out.cpu, &ok) == 3) out.ok = ok == 1;
    return out;
}

void freshSamples(benchmark::State& state, const std::string& name, const std::vector<std::string>& arguments,
                  const std::function<void()>& between) {
    double cpu = 0;
    for (auto _ : state) {
        if (between) between();
        const FreshTime t = timeFreshStep(name, arguments);
        // A failed sample ends the whole benchmark; the reporter then keeps no time for it, and
        // targets naming it are passed over.
        if (!t.ok) {
            state.SkipWithError(("the fresh step " + name + " failed").c_str());
            break;
        }
        state.SetIterationTime(t.wall);
        cpu += t.cpu;
    }
    state.counters[FreshCpuCounter] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

namespace {
// Console output as usual, and the wall time per iteration of every benchmark kept by name (the
// name without its iteration, repetition and minimum-time parts, so targets name the measurement
// whatever the settings). With several repetitions a target is judged on their median: one sample
// that a moment of the machine's own work slowed does not decide it.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            // Each repetition, or only the median when just the aggregates are reported.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Leaves out the other aggregates, such as mean and deviation, which are not times to
            // judge.
            if (run.run_type != Run::RT_Iteration && !median) continue;
            // For example "read/members_txt/iterations:5/real_time" is kept as
            // "read/members_txt/real_time".
            benchmark::BenchmarkName name = run.run_name;
            name.min_time.clear();
            name.iterations.clear();
            name.repetitions.clear();
            auto& t = seconds[name.str()];
            // The reported time is in the benchmark's own unit; dividing by units per second turns
            // 12 ms into 0.012, so benchmarks in different units can be compared.
            const double s = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // A step timed in fresh processes brings their CPU time; the parent's own is only waiting.
            const auto fresh = run.counters.find(FreshCpuCounter);
            const double cpu = fresh != run.counters.end()
                                   ? fresh->second.value
                                   : run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median) t.aggregate = {s, cpu};
            else t.samples.push_back({s, cpu});
        }
    }
    struct Time {
        struct Sample {
            double wall = 0, cpu = 0;
        };
        std::vector<Sample> samples;
        Sample aggregate;
        // The median sample by wall time (the lower middle one of an even count), with its CPU time.
        Sample judged() const {
            // Single samples take precedence; the reported median serves only when no samples
            // came.
            if (samples.empty()) return aggregate;
            std::vector<Sample> sorted = samples;
            std::sort(sorted.begin(), sorted.end(), [](const Sample& a, const Sample& b) { return a.wall < b.wall; });
            // Three samples pick index 1, four also 1, and one picks 0.
            return sorted[(sorted.size() - 1) / 2];
        }
        double wall() const { return judged().wall; }
        double cpu() const { return judged().cpu; }
    };
    std::map<std::string, Time> seconds;
};
}  // namespace

int runWithTargets(int argc, char** argv, const std::vector<Target>& targets, const std::vector<Limit>& limits) {
    // Checked before the benchmark library starts, which would refuse the flag and the step's
    // arguments.
    if (argc >= 2 && std::string(argv[1]) == FreshFlag) return runFreshStep(argc, argv);
    // Short runs, each judged on the median of three: the whole of ./run bench stays a few minutes
    // and one disturbed run does not decide a target. Flags given on the command line come later
    // and win; a benchmark that sets its own repetitions keeps them.
    std::vector<char*> args{argv[0]};
    // Named strings, because the library takes pointers to writable text that must last through
    // the parsing.
    std::string minTime = "--benchmark_min_time=0.1", repetitions = "--benchmark_repetitions=3",
                aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {minTime.data(), repetitions.data(), aggregates.data()});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    argc = count;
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
        // The heading is printed when the baseline changes, so targets sharing one should stand
        // together in the list.
        if (t.baseline != lastBaseline) out << "\nTarget (time as a multiple of " << t.baseline << ")\n";
        lastBaseline = t.baseline;
        // 200 ms against a baseline of 25 ms gives 8.000, which meets a limit of 10; a ratio equal
        // to the limit is also met.
        const double ratio = name->second.wall() / base->second.wall();
        const bool met = ratio <= t.maxRatio;
        missed = missed || !met;
        out << std::fixed << std::setprecision(3) << "  " << std::left << std::setw(44) << t.name << std::right
            << std::setw(9) << ratio << "x  limit " << std::setprecision(3) << t.maxRatio << "x  "
            << (met ? "met" : "MISSED") << std::setprecision(3) << "  (" << name->second.wall() * 1e3 << " ms vs "
            << base->second.wall() * 1e3 << " ms; in CPU time " << name->second.cpu() / base->second.cpu()
            << "x)\n";
    }
    bool limitHeader = false;
    for (const auto& l : limits) {
        auto name = reporter.seconds.find(l.name);
        if (name == reporter.seconds.end()) continue;
        if (!limitHeader) out << "\nTarget (time on its own)\n";
        limitHeader = true;
        const double ms = name->second.wall() * 1e3;
        const bool met = ms <= l.maxMilliseconds;
        missed = missed || !met;
        // Limits under 0.1 ms get three decimals, since 0.05 would otherwise be shown as 0.1.
        out << std::fixed << std::setprecision(3) << "  " << std::left << std::setw(44) << l.name << std::right
            << std::setw(9) << ms << " ms  limit " << std::setprecision(l.maxMilliseconds < 0.1 ? 3 : 1) << l.maxMilliseconds << " ms  "
            << (met ? "met" : "MISSED") << std::setprecision(3) << "  (CPU time " << name->second.cpu() * 1e3
            << " ms)\n";
    }
    if (missed) out << "\nA target was missed.\n";
    out.flush();
    return missed ? 1 : 0;
}

}  // namespace bench
