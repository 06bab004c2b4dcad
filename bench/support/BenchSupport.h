#pragma once
// Shared by the benchmark programs. Batch work is judged against the plainest way to touch the
// same data, reading its file once, so every program names its yardsticks and targets.
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// A temporary folder holding a sample club (club/SampleData.h); removed when the object goes.
class SampleFolder {
public:
    explicit SampleFolder(int members, std::uint64_t seed = 1);
    ~SampleFolder();
    SampleFolder(const SampleFolder&) = delete;
    SampleFolder& operator=(const SampleFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The yardstick: open the file, read it whole into `into` in one read, close it; returns the bytes
// read. Keep `into` across iterations: the first touch of fresh memory is a cost of the machine
// (large on some sandboxed ones), not of reading the data.
std::size_t readFileOnce(const std::string& path, std::vector<char>& into);

// "name takes at most maxRatio times as long as baseline" (names as the benchmarks report them).
struct Target {
    std::string name;
    std::string baseline;
    double maxRatio;
};

// Runs the registered benchmarks with the usual command line, then prints each target's measured
// ratio and whether it is met. Misses are reported, never a failure: this is a measurement.
int runWithTargets(int argc, char** argv, const std::vector<Target>& targets);

}  // namespace bench
