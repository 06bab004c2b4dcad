#pragma once
// Shared by the benchmark programs. Batch work is judged against the plainest way to touch the
// same data, reading its file once, so every program names its yardsticks and targets.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ClubData.h"

namespace benchmark {
class State;
}

namespace bench {

// The club sizes every user action is measured at: a small club, a large one, and the most
// members the files can hold.
inline constexpr int ClubSizes[] = {1000, 8000, 32767};

// A fresh folder under the system's temporary folder (named from `stem`), removed with all it
// holds when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& stem);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A temporary folder holding a sample club (club/SampleData.h); removed when the object goes.
class SampleFolder : public TempFolder {
public:
    explicit SampleFolder(int members, std::uint64_t seed = 1);
};

// A sample club of each size, made once per program and opened by the start-up check (which
// writes the index files); the data stays open for the benchmarks to use.
class OpenClub {
public:
    explicit OpenClub(int members);
    SampleFolder folder;
    core::ClubData data;
};
OpenClub& openClub(int members);

// The yardstick as a benchmark: one read of the whole file.
void readWholeFile(benchmark::State& state, const std::string& path);

// Writes `count` tee-time bookings into ttimes.txt of `folder` (replacing what it holds): dates
// spread over a season in no particular order, as bookings arrive. False when it cannot be written.
bool writeBookings(const std::string& folder, int count, std::uint64_t seed = 1);

// The yardstick: open the file, read it whole into `into` in one read, close it; returns the bytes
// read. Keep `into` across iterations: the first touch of fresh memory is a cost of the machine
// (large on some sandboxed ones), not of reading the data.
std::size_t readFileOnce(const std::string& path, std::vector<char>& into);

// A step timed in a process of its own, started afresh for each sample, so that every allocation
// it makes is memory never touched before, as when the user starts the program. The bench program
// runs itself with the name and arguments; that run calls prepare(arguments) untimed, then times
// the step prepare returned (false: it failed).
using FreshStep = std::function<bool()>;
using FreshPrepare = std::function<FreshStep(const std::vector<std::string>& arguments)>;
void registerFreshStep(const std::string& name, FreshPrepare prepare);

// One sample of a registered step in a fresh process: its wall and CPU time in seconds; ok false
// when the step failed or the process could not be run.
struct FreshTime {
    double wall = 0, cpu = 0;
    bool ok = false;
};
FreshTime timeFreshStep(const std::string& name, const std::vector<std::string>& arguments);

// Registered in every program: one read of the file named by the single argument, into fresh memory.
inline constexpr const char* ReadFileStep = "read_file";

// Times the registered step `name` in a fresh process per iteration (UseManualTime), reporting the
// CPU time of those processes; `between` runs untimed in this process before each sample.
void freshSamples(benchmark::State& state, const std::string& name, const std::vector<std::string>& arguments,
                  const std::function<void()>& between = nullptr);

// For a benchmark registered with UseManualTime(): each sample is SetIterationTime'd by the caller;
// this adds the CPU time of the fresh processes, which the reports print beside the wall time (the
// benchmark's own CPU column is the waiting parent's).
inline constexpr const char* FreshCpuCounter = "fresh_cpu_s";

// The read calls and bytes this process has made so far (the kernel's own count), so a benchmark
// reports how much it read, not only how long it took.
class ReadCount {
public:
    ReadCount();  // starts counting now
    // Adds "reads" (read calls) and "read_kB" per iteration to the state's counters.
    void report(benchmark::State& state) const;

private:
    std::int64_t calls_ = 0;
    std::int64_t bytes_ = 0;
};

// "name takes at most maxRatio times as long as baseline" (names as the benchmarks report them).
struct Target {
    std::string name;
    std::string baseline;
    double maxRatio;
};

// "name takes at most maxMilliseconds" (goals the user sees directly, such as filling a list).
struct Limit {
    std::string name;
    double maxMilliseconds;
};

// Runs the registered benchmarks with the usual command line, then prints each target's measured
// ratio (and each limit's time) and whether it is met. Targets are judged on wall time, as the user
// waits; the CPU time beside it shows how much of a miss a busy machine caused. Returns 1 when one
// is missed, so a run of the benchmarks fails; targets whose benchmarks were not run (a filter) are
// left out. Started as a fresh-step process (timeFreshStep), it runs that step instead.
int runWithTargets(int argc, char** argv, const std::vector<Target>& targets, const std::vector<Limit>& limits = {});

}  // namespace bench
