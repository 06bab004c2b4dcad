// Seed inputs for a fuzz target, made from sample clubs: fuzz_corpus <target> <folder>.
// fuzz_records gets member, course and settings record images; fuzz_startup gets whole club
// folders packed into one input each.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "club/SampleData.h"
#include "core/ClubData.h"
#include "support/DamageProbe.h"

namespace {
void writeSeed(const std::string& folder, int n, const testing_support::Bytes& bytes) {
    std::ofstream(folder + "/seed-" + std::to_string(n), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
template <typename Rec>
testing_support::Bytes imageOf(const Rec& r) {
    const auto i = r.encode();
    return {i.begin(), i.end()};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_corpus fuzz_records|fuzz_startup <folder>\n");
        return 2;
    }
    const std::string target = argv[1], out = argv[2];
    std::filesystem::create_directories(out);
    int n = 0;
    for (int members : {1, 5, 20}) {
        const club::SampleClub club = club::makeSampleClub(members, static_cast<std::uint64_t>(members));
        if (target == "fuzz_records") {
            for (const auto& m : club.members) {
                auto seed = imageOf(m);
                const auto course = imageOf(club.courses.front());
                seed.insert(seed.end(), course.begin(), course.end());
                writeSeed(out, n++, seed);
            }
            writeSeed(out, n++, imageOf(club.settings));
        } else {
            const std::string folder = out + "/.club";
            std::filesystem::create_directories(folder);
            club::writeSampleClub(folder, club);
            core::ClubData(folder).openDataFiles();  // with its index files
            writeSeed(out, n++, testing_support::packFolder(folder));
            std::filesystem::remove_all(folder);
        }
    }
    return 0;
}
