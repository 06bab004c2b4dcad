#pragma once
// Shared by the benchmark programs. Batch work is judged against the plainest way to touch the
// same data, reading its file once, so every program names its yardsticks and targets.
#include <cstdint>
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
// waits; the CPU time beside it shows how much of a miss a busy machine caused. Returns 1 when one is missed, so a run of
// the benchmarks fails; targets whose benchmarks were not run (a filter) are left out.
int runWithTargets(int argc, char** argv, const std::vector<Target>& targets, const std::vector<Limit>& limits = {});

}  // namespace bench
