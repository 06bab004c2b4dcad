// Damaged files and folders, made by a bounded random-mutation loop from sample clubs (run under
// the sanitizer build, these find any read past an array and any undefined conversion):
// - every record reader takes any bytes, and what reads the decoded records never crashes;
// - a start of a damaged folder never crashes, never changes a record file, leaves every index
//   usable, and every lookup by number lands on a record holding that number.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <random>

#include "club/SampleData.h"
#include "core/ClubData.h"
#include "support/DamageProbe.h"
#include "support/Doubles.h"

using namespace club;
using core::ClubData;
using testing_support::TempDir;

namespace {

using testing_support::Bytes;
using testing_support::readEveryWay;

// Float bit patterns a damaged record may hold.
const float kWildFloats[] = {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             1e18f, -1e18f, 3.4e38f, -3.4e38f, 1e-42f, 2147483648.0f, -2147483904.0f, 65536.0f};

struct Mutator {
    std::mt19937_64 rng;
    int below(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n > 0 ? n : 1)); }

    // Some bytes changed: random ones, wild floats at four-byte steps, or a run of one value.
    void scramble(Bytes& b) {
        if (b.empty()) return;
        const int edits = 1 + below(12);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = static_cast<std::size_t>(below(static_cast<int>(b.size())));
            switch (below(4)) {
            case 0: b[at] = static_cast<std::uint8_t>(rng()); break;
            case 1:
                if (at + 4 <= b.size()) {
                    const float f = kWildFloats[below(static_cast<int>(std::size(kWildFloats)))];
                    std::memcpy(&b[at], &f, 4);
                }
                break;
            case 2: {
                const std::size_t n = std::min<std::size_t>(b.size() - at, 1 + static_cast<std::size_t>(below(64)));
                std::memset(&b[at], below(2) ? 0xff : 0x00, n);
                break;
            }
            default: b[at] ^= static_cast<std::uint8_t>(1u << below(8)); break;
            }
        }
    }
};

template <typename Rec>
Rec decodeBytes(const Bytes& b) {
    return testing_support::decodeAny<Rec>(b.data(), b.size());
}

// Every record reader takes any bytes and carries them through a write unchanged.
template <typename Rec>
void roundTrips(Mutator& mut, const Bytes& seed) {
    Bytes b = seed;
    b.resize(Rec::RecordSize, ' ');
    mut.scramble(b);
    EXPECT_TRUE(testing_support::carriesBytesThrough<Rec>(b.data(), b.size()));
}

Bytes imageOf(const auto& rec) {
    const auto i = rec.encode();
    return Bytes(i.begin(), i.end());
}

Bytes bytesOf(const std::string& path) { return testing_support::fileBytes(path); }

// A sample club of a few members with bookings, its index files written.
void sampleFolder(const std::string& folder, int members, std::uint64_t seed) {
    ASSERT_TRUE(writeSampleClub(folder, makeSampleClub(members, seed)));
    core::RecordFile<core::TeeTimeRecord> tee;
    ASSERT_EQ(tee.open(folder + "/ttimes.txt"), 0);
    for (int i = 0; i < 5; ++i) {
        core::TeeTimeRecord t;
        t.TeeDate = 851000 + (i * 7) % 5;
        tee.append(t);
    }
    core::RecordFile<core::RestrictedTimeRecord> rt;
    ASSERT_EQ(rt.open(folder + "/rtimes.txt"), 0);
    rt.append(core::RestrictedTimeRecord{});
    ClubData data(folder);
    ASSERT_TRUE(data.openDataFiles().ok());
}

// One damage to one file of the folder.
void damage(Mutator& mut, const std::string& folder) {
    const char* const all[] = {"settings.txt", "members.txt", "courses.txt", "ttimes.txt",
                               "rtimes.txt",   "index.txt",   "memix.txt",   "memnx.txt"};
    const std::string path = folder + "/" + all[mut.below(8)];
    Bytes b = bytesOf(path);
    switch (mut.below(10)) {
    case 0: b.resize(static_cast<std::size_t>(mut.below(static_cast<int>(b.size()) + 1))); break;  // cut short
    case 1: for (int i = mut.below(3000); i > 0; --i) b.push_back(static_cast<std::uint8_t>(mut.rng())); break;
    case 2: core::removeFile(path); return;
    case 3: b.clear(); break;
    case 4: {  // two entries trade record numbers: same size, each record once, wrong keys
        const std::size_t entry = path.ends_with("memnx.txt") ? 7 : path.ends_with("index.txt") ? 6 : path.ends_with("memix.txt") ? 4 : 0;
        if (entry == 0 || b.size() < 2 * entry) {
            mut.scramble(b);
            break;
        }
        const std::size_t other = entry * static_cast<std::size_t>(1 + mut.below(static_cast<int>(b.size() / entry) - 1));
        std::swap(b[0], b[other]);
        std::swap(b[1], b[other + 1]);
        break;
    }
    case 5:
        if (mut.below(4) == 0) {  // not a regular file at all
            core::removeFile(path);
            ::mkfifo(path.c_str(), 0666);
            return;
        }
        [[fallthrough]];
    default: mut.scramble(b); break;
    }
    core::writeWholeFile(path, b);
}

void startAndCheck(const std::string& folder, const std::string& when) {
    EXPECT_EQ(testing_support::startAndProbe(folder), "") << when;
}

}  // namespace

TEST(DamagedRecords, EveryReaderTakesAnyBytes) {
    Mutator mut{std::mt19937_64{20261213}};
    const SampleClub club = makeSampleClub(40, 5);
    const core::CourseRecord home = club.courses.at(0);
    const core::SettingsRecord settings = club.settings;
    for (int i = 0; i < 1500; ++i) {
        const auto& seedMember = club.members[static_cast<std::size_t>(i) % club.members.size()];
        roundTrips<core::MemberRecord>(mut, imageOf(seedMember));
        roundTrips<core::CourseRecord>(mut, imageOf(club.courses[static_cast<std::size_t>(i) % club.courses.size()]));
        roundTrips<core::SettingsRecord>(mut, imageOf(settings));
        roundTrips<core::TeeTimeRecord>(mut, imageOf(core::TeeTimeRecord{}));
        roundTrips<core::RestrictedTimeRecord>(mut, imageOf(core::RestrictedTimeRecord{}));

        Bytes mb = imageOf(seedMember);
        mut.scramble(mb);
        Bytes cb = imageOf(home);
        if (i % 3 == 0) mut.scramble(cb);
        readEveryWay(decodeBytes<core::MemberRecord>(mb), decodeBytes<core::CourseRecord>(cb), settings);

        // Index file images of any length.
        Bytes ix(static_cast<std::size_t>(mut.below(60)));
        for (auto& x : ix) x = static_cast<std::uint8_t>(mut.rng());
        const int count = mut.below(12);
        (void)core::MemberIndexes::usableNumberEntries(core::MemberIndexes::numberEntriesFrom(ix), count);
        (void)core::MemberIndexes::usableNameEntries(core::MemberIndexes::nameEntriesFrom(ix), count);
        (void)core::TeeTimeIndex::usable(core::TeeTimeIndex::entriesFrom(ix), count);
    }
}

// Several hundred damaged folders, each started once: the bounded sweep that guards the start-up
// check. The seed is fixed, so a failure names an iteration that fails again.
TEST(DamagedFolders, StartNeverCrashesNorChangesARecordFile) {
    Mutator mut{std::mt19937_64{573}};
    TempDir base;
    for (int s = 0; s < 3; ++s) {
        std::filesystem::create_directory(base.file("club" + std::to_string(s)));
        sampleFolder(base.file("club" + std::to_string(s)), 8 + 9 * s, static_cast<std::uint64_t>(s + 1));
    }
    for (int i = 0; i < 300; ++i) {
        TempDir dir;
        std::filesystem::copy(base.file("club" + std::to_string(i % 3)), dir.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        for (int d = 1 + mut.below(3); d > 0; --d) damage(mut, dir.path());
        startAndCheck(dir.path(), "folder " + std::to_string(i));
        if (HasFatalFailure()) return;
    }
}

// Odd host-directory settings: a NUL inside, control characters, a very long path, a file where a
// folder should be. Each start either works or says "Wrong Path!"; none opens files elsewhere.
TEST(DamagedFolders, OddHostDirectories) {
    TempDir dir;
    core::writeWholeFile(dir.file("plain-file"), {1, 2, 3});
    const std::string cases[] = {dir.file("host") + std::string(1, '\0') + "tail",
                                 std::string(1, '\0') + "abc",
                                 dir.file("plain-file") + "\\",
                                 std::string(40, '\x01'),
                                 std::string(40, '\xff')};
    for (const auto& host : cases) {
        core::SettingsRecord s = core::SettingsRecord::blank();
        s.HostDir = host;
        core::writeWholeFile(dir.file("settings.txt"), imageOf(s));
        ClubData data(dir.path());
        const core::StartupReport r = data.openDataFiles();
        EXPECT_TRUE(r.ok() || r.outcome == core::StartupReport::Outcome::WrongPath) << r.message();
        EXPECT_FALSE(std::filesystem::exists(dir.file("host"))) << "a file named by the text before a NUL";
        EXPECT_EQ(bytesOf(dir.file("plain-file")), (Bytes{1, 2, 3}));
        data.closeAll();
    }
}

// The fuzz targets take whole folders packed into one input; a sample folder packs and unpacks
// to the same files.
TEST(DamagedFolders, PackedFolderUnpacksToTheSameFiles) {
    TempDir from, to;
    sampleFolder(from.path(), 12, 3);
    const Bytes packed = testing_support::packFolder(from.path());
    testing_support::unpackFolder(packed.data(), packed.size(), to.path());
    for (const char* name : testing_support::kClubFiles)
        EXPECT_EQ(bytesOf(to.file(name)), bytesOf(from.file(name))) << name;
}
