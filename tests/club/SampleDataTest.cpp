// The sample club generator: the folder it writes is a sound club, and its records are believable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "club/SampleData.h"
#include "core/ClubData.h"
#include "core/Dates.h"
#include "handicap/Recalculation.h"
#include "support/Doubles.h"

using namespace core;
using club::makeSampleClub;
using club::writeSampleClub;
using testing_support::TempDir;

namespace {
// Each member becomes its whole encoded record, in club order, so comparing two results compares
// the records byte for byte. Courses and settings are left out.
std::vector<std::array<std::uint8_t, MemberRecord::RecordSize>> images(const club::SampleClub& c) {
    std::vector<std::array<std::uint8_t, MemberRecord::RecordSize>> out;
    for (const auto& m : c.members) out.push_back(m.encode());
    return out;
}
}  // namespace

// A full round trip: the sample is written to a folder, opened as a club and compared record by
// record with what was generated in memory.
TEST(SampleClub, FolderOpensCleanlyAndHoldsWhatWasGenerated) {
    TempDir dir;
    const std::string folder = dir.file("clubs/north");
    // Index files left from an older club of the same size would be taken as they stand.
    std::filesystem::create_directories(folder);
    // The leftovers have exactly the sizes checked at the end for a club of 300, 4 and 7 bytes a
    // member, so their length does not give them away. The member count here and the one generated
    // below must stay equal.
    writeWholeFile(folder + "/memix.txt", std::vector<std::uint8_t>(300 * 4, 0x7f));
    writeWholeFile(folder + "/memnx.txt", std::vector<std::uint8_t>(300 * 7, 0x7f));

    const auto sample = makeSampleClub(300, 11);
    ASSERT_EQ(sample.members.size(), 300u);
    ASSERT_TRUE(writeSampleClub(folder, sample));

    ClubData data(folder);
    auto report = data.openDataFiles();
    ASSERT_TRUE(report.ok()) << report.message();
    EXPECT_EQ(data.settings.encode(), sample.settings.encode());
    ASSERT_EQ(data.members.count(), 300);
    ASSERT_EQ(data.courses.count(), static_cast<int>(sample.courses.size()));
    EXPECT_EQ(data.teeTimes.count(), 0);
    EXPECT_EQ(data.restrictedTimes.count(), 0);
    // Record numbers start at 1 while the generated vector starts at 0, hence the n - 1 here and
    // in the member loop.
    for (int n = 1; n <= data.courses.count(); ++n)
        EXPECT_EQ(data.courses.read(n)->encode(), sample.courses[static_cast<std::size_t>(n - 1)].encode()) << n;

    std::set<int> numbers;
    for (int n = 1; n <= 300; ++n) {
        const auto& m = sample.members[static_cast<std::size_t>(n - 1)];
        auto read = data.members.read(n);
        ASSERT_TRUE(read) << n;
        EXPECT_EQ(read->encode(), m.encode()) << n;
        EXPECT_TRUE(numbers.insert(m.MemberNumber).second) << "number used twice: " << m.MemberNumber;
        EXPECT_GE(m.MemberNumber, 100);
        EXPECT_LE(m.MemberNumber, 999);
        // This lookup is what shows the number index was built anew: the 0x7f filling could not
        // lead each member number to its own record.
        EXPECT_EQ(data.memberIndex.findRecord(m.MemberNumber), n);
    }
    // The sizes alone prove little, since the leftover files had the same ones; they confirm one
    // entry per member and no more.
    EXPECT_EQ(std::filesystem::file_size(folder + "/memix.txt"), 300u * 4);
    EXPECT_EQ(std::filesystem::file_size(folder + "/memnx.txt"), 300u * 7);
}

// Equal seeds must repeat every member byte for byte, which lets a failing sample be made again.
// The second check guards against a generator that ignores its seed.
TEST(SampleClub, SameSeedSameClubOtherSeedAnother) {
    EXPECT_EQ(images(makeSampleClub(120, 5)), images(makeSampleClub(120, 5)));
    EXPECT_NE(images(makeSampleClub(120, 5)), images(makeSampleClub(120, 6)));
}

TEST(SampleClub, MemberCodesFitTheClubSize) {
    struct Case {
        int members, low, high;
    };
    // The cases sit on both sides of the limit: 100 to 999 holds exactly 900 codes, so 900 members
    // use up every three-digit code and the 901st forces the whole club to four digits. The empty
    // club never enters the member loop, so its bounds of 0 are not used.
    for (auto c : {Case{0, 0, 0}, Case{900, 100, 999}, Case{901, 1000, 9999}}) {
        const auto sample = makeSampleClub(c.members, 3);
        ASSERT_EQ(static_cast<int>(sample.members.size()), c.members);
        std::set<int> numbers;
        for (const auto& m : sample.members) {
            numbers.insert(m.MemberNumber);
            EXPECT_GE(m.MemberNumber, c.low);
            EXPECT_LE(m.MemberNumber, c.high);
        }
        EXPECT_EQ(static_cast<int>(numbers.size()), c.members) << "codes repeat in a club of " << c.members;
        EXPECT_EQ(sample.settings.codeDigits(), c.members > 900 ? 4 : 3);
    }
    // A negative size gives an empty club instead of being turned into a huge unsigned count.
    EXPECT_TRUE(makeSampleClub(-5).members.empty());
}

TEST(SampleClub, HistoriesAreWellFormed) {
    const auto sample = makeSampleClub(400, 21);
    std::set<std::string> courseIds;
    for (const auto& c : sample.courses) courseIds.insert(c.CourseId.str());
    std::set<char> kinds;
    int full = 0, empty = 0;
    for (const auto& m : sample.members) {
        SCOPED_TRACE(m.MemberNumber);
        int used = 0;
        while (used < HistorySlots && m.slotUsed(used)) ++used;
        // Counting stopped at the first free slot, so a used slot from here on means a hole in the
        // history.
        for (int i = used; i < HistorySlots; ++i) EXPECT_FALSE(m.slotUsed(i)) << "gap before slot " << i;
        full += used == HistorySlots;
        empty += used == 0;
        // Starts very high so that slot 0, the newest round, passes the order check; after that
        // keys may repeat but not rise.
        std::int32_t previousKey = 1 << 30;
        int eighteens = 0;
        for (int i = 0; i < used; ++i) {
            const auto s = static_cast<std::size_t>(i);
            const std::string date = m.ScoreDate[s].str();
            const std::int32_t key = dateKey(date);
            // Text to key and back must return the same text, which catches a date that is
            // malformed or written another way.
            EXPECT_EQ(dateText(key), date) << "slot " << i;
            EXPECT_LE(key, previousKey) << "slot " << i << " is newer than the one before";
            previousKey = key;
            const char kind = m.ScoreFlag[s].bytes[0];
            kinds.insert(kind);
            // An unknown flag ends the test here, because the score bounds below depend on telling
            // nine-hole rounds (N) from the rest.
            ASSERT_TRUE(kind == ' ' || kind == 'A' || kind == 'N' || kind == 'T') << "slot " << i;
            EXPECT_TRUE(courseIds.count(m.ScoreCourseId[s].str())) << "slot " << i;
            // Both bounds are exclusive: 26 to 79 for a nine-hole round, 56 to 149 for the other
            // kinds.
            EXPECT_GT(m.Score[s], kind == 'N' ? 25 : 55);
            EXPECT_LT(m.Score[s], kind == 'N' ? 80 : 150);
            // The differential is a float, so 15.2 is stored slightly off and ten times it is not
            // quite 152; the tolerance absorbs that but not a second decimal.
            const double tenths = static_cast<double>(m.Differential[s]) * 10;
            EXPECT_NEAR(tenths, std::round(tenths), 1e-3) << "slot " << i << " differential not in tenths";
            eighteens += kind != 'N';
        }
        // The games count may be higher than the 18-hole rounds found, as the history has a fixed
        // number of slots, but it may not be lower.
        EXPECT_GE(m.Games18, eighteens);
        // Below five 18-hole rounds there must be no index, so the field stays at zero; four
        // rounds give none.
        if (eighteens < 5) {
            EXPECT_EQ(m.HandicapIndex18, 0.0f);
        }
    }
    // Without these three checks the loop could pass on a sample that never shows some kind of
    // round, a full history or an empty one.
    EXPECT_EQ(kinds, (std::set<char>{' ', 'A', 'N', 'T'}));
    EXPECT_GT(full, 0);
    EXPECT_GT(empty, 0);
}

TEST(SampleClub, ManyMembersShareTheirFirstFiveLetters) {
    const auto sample = makeSampleClub(400, 2);
    std::map<std::string, std::set<std::string>> namesByKey;
    std::set<int> sexes;
    for (const auto& m : sample.members) {
        // The set holds different surnames, so two members with the same surname count once; only
        // distinct names with the same first five characters make a shared key.
        namesByKey[m.LastName.str().substr(0, 5)].insert(m.LastName.trimmed());
        sexes.insert(m.Sex);
        EXPECT_FALSE(isBlank(m.FirstName.trimmed()));
        EXPECT_FALSE(isBlank(m.Street.trimmed()));
        EXPECT_GE(m.ClassCode, 0);
        EXPECT_LE(m.ClassCode, 5);
    }
    const auto shared = std::count_if(namesByKey.begin(), namesByKey.end(), [](const auto& e) { return e.second.size() > 1; });
    EXPECT_GE(shared, 5) << "too few surname families for lookups by letters";
    EXPECT_EQ(sexes, (std::set<int>{0, 1}));
}

// The figures are the engine's own: recalculating any member again changes no byte, so the first
// posting in the program moves an index only by what the new round does.
TEST(SampleClub, HandicapFiguresAreWhatTheProgramsEngineComputes) {
    for (std::uint64_t seed : {1u, 7u}) {
        const auto sample = makeSampleClub(300, seed);
        const handicap::Rules rules = handicap::rulesOf(sample.settings);
        int withIndex = 0;
        for (const auto& m : sample.members) {
            SCOPED_TRACE(m.MemberNumber);
            MemberRecord again = m;
            // Both kinds run one after the other on the same copy, so neither may disturb what the
            // other left. The date has to be the sample's own, not the current day.
            handicap::recalculate(again, sample.courses[0], handicap::Kind::Eighteen, rules, club::SampleToday);
            handicap::recalculate(again, sample.courses[0], handicap::Kind::Nine, rules, club::SampleToday);
            const auto before = m.encode();
            const auto after = again.encode();
            // Stops at the first differing byte; reaching the end means the records are identical,
            // otherwise the offset points to the field that moved.
            std::size_t at = 0;
            while (at < before.size() && before[at] == after[at]) ++at;
            EXPECT_EQ(at, before.size()) << "first byte changed at offset " << at;
            withIndex += m.HandicapIndex18 > 0;
        }
        // Members without an index would pass the comparison with little to compare, so more than
        // half of the 300 must have one.
        EXPECT_GT(withIndex, 150) << "most sample members have an index";
    }
}
