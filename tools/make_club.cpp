// make_club <folder> <members> [seed]: writes a sample club data folder (settings, members,
// courses; empty tee-time files; no index files, so the first start builds them). Every member's
// handicap figures come from the program's own handicap engine.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "club/SampleData.h"

namespace {
bool parse(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    long long members = 0, seed = 1;
    if (argc < 3 || argc > 4 || !parse(argv[2], 0, club::MaxSampleMembers, members) ||
        (argc == 4 && !parse(argv[3], 0, 0x7fffffffffffffffLL, seed))) {
        std::fprintf(stderr, "usage: %s <folder> <members 0-%d> [seed]\n", argv[0], club::MaxSampleMembers);
        return 2;
    }
    const auto sample = club::makeSampleClub(static_cast<int>(members), static_cast<std::uint64_t>(seed));
    if (!club::writeSampleClub(argv[1], sample)) {
        std::fprintf(stderr, "%s: could not write the club files in %s\n", argv[0], argv[1]);
        return 1;
    }
    std::printf("%s: %lld members, %zu courses (seed %lld)\n", argv[1], members, sample.courses.size(), seed);
    return 0;
}
