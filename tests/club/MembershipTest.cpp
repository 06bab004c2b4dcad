// Adding and editing members: entries, the starting history, handicap figures, member codes,
// the indexes and their files, and two programs sharing one data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "club/Access.h"
#include "club/Membership.h"
#include "club/Posting.h"
#include "core/ClubData.h"
#include "core/RecordFile.h"
#include "handicap/Recalculation.h"
#include "handicap/Builders.h"
#include "handicap/StandardRatings.h"
#include "handicap/WhsMember.h"
#include "support/Doubles.h"

using namespace club;
using core::MemberRecord;
using handicap::Kind;
using handicap::Rules;
using testing_support::FixedRandom;
using testing_support::TempDir;

namespace {

// The starting rounds store this day as the text "12-13-26", so tests that look at dates compare
// with that text and never depend on the computer's clock.
constexpr core::Date Today{2026, 12, 13};

// The home course of the examples: men 35.5/121 front and 36.0/125 back; the ladies' standard set
// is set 2 (elements 6-9), so a lady reading the men's or set 1's figures shows.
core::CourseRecord homeCourse(float backRating = 36.0f, float backSlope = 125) {
    // Ratings and slopes alternate in LadyRating. Set 2 adds up to 37.0 + 37.4 = 74.4 at a mean
    // slope of (127 + 129) / 2 = 128, while elements 0 and 1 hold clearly different figures as
    // decoys. A new set must keep its figures apart from the others, or reading the wrong one
    // would go unnoticed.
    core::CourseRecord c = handicap_tests::homeCourse(backRating, backSlope);
    c.RatingName[1] = "RED";
    c.LadyRating[0] = 30.0f;
    c.LadyRating[1] = 100;
    c.LadyRating[6] = 37.0f;
    c.LadyRating[7] = 127;
    c.LadyRating[8] = 37.4f;
    c.LadyRating[9] = 129;
    // Equals the first element of the standard set's four figures, so it has to change together
    // with the elements filled above.
    c.LadyStdSet = 6;
    return c;
}

// Holds the boxes as text, just as they would be typed, so a test can pass "0500" or "25" and see
// how the editor reads it. Boxes not set here keep their defaults; sex 0 is a man, 1 a lady.
MemberEntries entries(const char* last, const char* number, const char* index = "", const char* games = "",
                      Kind kind = Kind::Eighteen, int sex = 0) {
    MemberEntries e;
    e.lastName = last;
    e.firstName = "PAT";
    e.memberNumber = number;
    e.index = index;
    e.games = games;
    e.kind = kind;
    e.sex = sex;
    return e;
}

// The order of the two members matters: data is opened by its initializer from dir's path, so dir
// must be constructed first. On the way out data is destroyed before the folder it has files in.
struct DataFolder {
    TempDir dir;
    std::unique_ptr<core::ClubData> data = open();

    // Also called by tests for a second ClubData on the same folder, which stands for another
    // computer. The check is an EXPECT because an ASSERT cannot be used in a function that returns
    // a value.
    std::unique_ptr<core::ClubData> open() {
        auto d = std::make_unique<core::ClubData>(dir.path());
        EXPECT_TRUE(d->openDataFiles().ok());
        return d;
    }
    // A file that cannot be read comes back as no bytes, so a comparison with a non-empty image
    // fails instead of the test stopping here.
    std::vector<std::uint8_t> file(const char* name) const {
        return core::readWholeFile(dir.file(name)).value_or(std::vector<std::uint8_t>{});
    }
};

// Index files on disk hold exactly the indexes in memory.
void expectIndexFilesMatch(const DataFolder& f, const core::ClubData& data) {
    // Whole images are compared byte for byte, so a stale entry, a wrong order or a missing
    // rewrite after a save shows up in either file.
    EXPECT_EQ(f.file(core::MemberNumberIndexFileName), data.memberIndex.numberFileImage());
    EXPECT_EQ(f.file(core::MemberNameIndexFileName), data.memberIndex.nameFileImage());
}

// The folder is open before SetUp runs, because DataFolder is a base class. The home course has to
// become record 1, from which saving takes the ratings for starting scores and course handicaps.
struct Membership : ::testing::Test, DataFolder {
    void SetUp() override { ASSERT_EQ(data->courses.append(homeCourse()), 1); }

    // A new editor in add mode for every call, so nothing carries over from one added member to
    // the next except what is in data.
    MemberSave add(const MemberEntries& e) {
        MembershipEditor editor(*data, false);
        return editor.save(e, Today);
    }
    // Record numbers count from 1. A record that cannot be read gives a blank member, so the
    // caller's expectations fail rather than the read.
    MemberRecord member(int recordNo) { return data->members.read(recordNo).value_or(MemberRecord{}); }
    // Joins the sort key and the record number. The key is five characters wide, so BROWNING in
    // record 4 reads "BROWN4" and ZORN in record 2 reads "ZORN 2" with its padding.
    std::vector<std::string> nameOrder() const {
        std::vector<std::string> out;
        for (const auto& e : data->memberIndex.byName) out.push_back(e.keyText() + std::to_string(e.recordNo));
        return out;
    }
};

// Gives the listed values first and 0.5 for every draw after them, and counts the draws, so a test
// can tell a code found by drawing from one found without.
class CountingRandom : public core::Random {
public:
    explicit CountingRandom(std::deque<double> v) : values(std::move(v)) {}
    double next() override {
        ++calls;
        if (values.empty()) return 0.5;
        double v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<double> values;
    int calls = 0;
};

// Records are numbered in the order given, then the entries are put in number order: {5500, 1000,
// 42} becomes 42 (record 3), 1000 (record 2), 5500 (record 1). Without the sort the index would
// not be in the order its name promises to lookups.
core::MemberIndexes numbers(std::initializer_list<int> taken) {
    core::MemberIndexes idx;
    int rec = 1;
    for (int n : taken) idx.byNumber.push_back({static_cast<std::int16_t>(rec++), static_cast<std::int16_t>(n)});
    idx.sortByNumber();
    return idx;
}

}  // namespace

// ---- entries -------------------------------------------------------------------------------------

TEST(LeagueCells, SpinnerSteps) {
    struct Case {
        char cell;
        bool up;
        char expected;
    };
    // The steps are not a plain ring. Z goes up to a blank and A goes down to a blank, but a blank
    // leads to A in both directions, never to Z.
    for (const Case& c : {Case{' ', true, 'A'}, Case{' ', false, 'A'}, Case{'Z', true, ' '}, Case{'A', false, ' '},
                          Case{'M', true, 'N'}, Case{'M', false, 'L'}, Case{'A', true, 'B'}, Case{'Z', false, 'Y'}})
        EXPECT_EQ(stepLeague(c.cell, c.up), c.expected) << "'" << c.cell << "' " << (c.up ? "up" : "down");
}

// The two directions differ. Writing the field closes up the blanks to the left, while reading
// takes the letters where they stand, so "B C" keeps its gap in the cells and an empty field gives
// three blanks.
TEST(LeagueCells, FieldLeavesBlanksOutAndReadsBack) {
    EXPECT_EQ(leaguesField({' ', 'B', ' '}).str(), "B  ");
    EXPECT_EQ(leaguesField({'C', ' ', 'A'}).str(), "CA ");
    EXPECT_EQ(leaguesField({' ', ' ', ' '}).str(), "   ");
    EXPECT_EQ(leagueCells(core::FixedText<3>("B C")), (LeagueCells{'B', ' ', 'C'}));
    EXPECT_EQ(leagueCells(core::FixedText<3>("")), (LeagueCells{' ', ' ', ' '}));
}

TEST(BoxTexts, NumbersAsTypedAndShown) {
    EXPECT_EQ(memberNumberValue("00123"), 123);
    EXPECT_EQ(memberNumberValue(" 42"), 42);
    // The largest number a signed 16-bit field holds. Anything above it is read as 0, which stands
    // for no number at all.
    EXPECT_EQ(memberNumberValue("32767"), 32767);
    EXPECT_EQ(memberNumberValue("40000"), 0);  // would wrap to a negative, invalid member
    EXPECT_EQ(memberNumberValue("0"), 0);
    EXPECT_EQ(memberNumberValue(""), 0);
    EXPECT_EQ(memberNumberText(123), "123");
    EXPECT_EQ(memberNumberText(0), "");

    // Counts are capped at 20, the most starting rounds a new member can be given; an empty box
    // counts as 0.
    EXPECT_EQ(startingGames("25"), 20);
    EXPECT_EQ(startingGames("20"), 20);
    EXPECT_EQ(startingGames("7"), 7);
    EXPECT_EQ(startingGames(""), 0);

    // Zero is shown as an empty box here and in the other texts below, and an index under one
    // loses its leading zero.
    EXPECT_EQ(indexText(10.4f), "10.4");
    EXPECT_EQ(indexText(0.5f), ".5");
    EXPECT_EQ(indexText(0.0f), "");
    EXPECT_EQ(paymentText(125.5f), "125.50");
    EXPECT_EQ(paymentText(0.0f), "");
    EXPECT_EQ(countText(0), "");
}

TEST(BoxTexts, MemberShownAndTakenBack) {
    MemberRecord m;
    m.LastName = "O'NEIL";
    m.MemberNumber = 321;
    m.FeePaid = 150.0f;
    m.HandicapIndex18 = 12.3f;
    m.HandicapIndex9 = 6.1f;
    // Deliberately above the cap of 20, to tell a count that is merely shown again from one that
    // is typed.
    m.Games18 = 35;
    m.Games9 = 4;
    m.Sex = 1;
    m.ClassCode = 3;
    m.PuttEntry = 1;
    m.Leagues = "CE ";
    m.TeeTimeCount = 7;
    // Bytes without a box on the screen. The leading spaces would reveal any trimming or clearing
    // on the way through takeEntries.
    m.reserved59 = "  KEPT AS IT IS";

    MemberEntries e = entriesFor(m, Kind::Eighteen);
    EXPECT_EQ(e.lastName, "O'NEIL");
    EXPECT_EQ(e.memberNumber, "321");
    EXPECT_EQ(e.feePaid, "150.00");
    EXPECT_EQ(e.storage, "");
    EXPECT_EQ(e.index, "12.3");
    EXPECT_EQ(e.games, "35");
    EXPECT_EQ(e.teeTimes, "7");
    EXPECT_EQ(e.leagues, (LeagueCells{'C', 'E', ' '}));
    EXPECT_EQ(entriesFor(m, Kind::Nine).index, "6.1");
    EXPECT_EQ(entriesFor(m, Kind::Nine).games, "4");

    // Shown unchanged and taken back, an edited member is the same record.
    MemberRecord back = m;
    // The last argument is false for an existing member. The count of 35 survives because its text
    // still matches the record, and the comparison of the encoded records covers every stored
    // field at once.
    takeEntries(back, e, false);
    EXPECT_EQ(back.encode(), m.encode());

    // Leading spaces go; the indexes of an existing member cannot be typed over; a count typed anew is capped.
    e.street = "   12 MAIN ST";
    e.index = "3.0";
    // 25 differs from the 35 on record, so it counts as typed anew and is stored as 20. Had the
    // box still said "35", 35 would have stayed.
    e.games = "25";
    e.leagues = {' ', 'Q', 'B'};
    takeEntries(back, e, false);
    EXPECT_EQ(back.Street.trimmed(), "12 MAIN ST");
    // Looks at the stored byte itself, so a leading space left in the field is noticed whatever
    // trimmed() removes.
    EXPECT_EQ(back.Street.bytes[0], '1');
    EXPECT_FLOAT_EQ(back.HandicapIndex18, 12.3f);
    EXPECT_EQ(back.Games18, 20);
    EXPECT_EQ(back.Leagues.str(), "QB ");
    EXPECT_EQ(back.reserved59, m.reserved59);
}

// ---- member codes --------------------------------------------------------------------------------

TEST(MemberCodes, DrawnUniformlyInTheChosenRange) {
    struct Case {
        int digits;
        double r;
        int code;
    };
    // The code is the lowest one of the range plus the draw times the size of the range, cut to a
    // whole number. Three digits give 100 + 0.5 x 900 = 550, four give 1000 + 0.5 x 9000 = 5500. A
    // setting of 0 digits is treated as three: 100 + 0.25 x 900 = 325.
    for (const Case& c : {Case{3, 0.0, 100}, Case{3, 0.5, 550}, Case{3, 0.999999, 999}, Case{4, 0.0, 1000},
                          Case{4, 0.5, 5500}, Case{4, 0.99999, 9999}, Case{0, 0.25, 325}}) {
        FixedRandom random;
        random.values = {c.r};
        EXPECT_EQ(drawMemberCode(c.digits, core::MemberIndexes{}, random), c.code) << c.digits << " " << c.r;
    }
}

TEST(MemberCodes, NeverRepeatAnExistingNumber) {
    FixedRandom random;
    // The first two draws give 5500 and the third 1000, all refused; the fourth gives 1000 + 0.1 x
    // 9000 = 1900, which is free.
    random.values = {0.5, 0.5, 0.0, 0.1};  // 5500 and 1000 are taken
    EXPECT_EQ(drawMemberCode(4, numbers({5500, 1000, 42}), random), 1900);
}

TEST(MemberCodes, FullRangeGivesNothingInsteadOfDrawingForever) {
    core::MemberIndexes idx;
    // Takes all 900 three-digit codes, so the search has nothing to find and must notice that
    // before it draws.
    for (int n = 100; n <= 999; ++n) idx.byNumber.push_back({static_cast<std::int16_t>(n), static_cast<std::int16_t>(n)});
    CountingRandom random({});
    EXPECT_EQ(drawMemberCode(3, idx, random), std::nullopt);
    // No draw was made at all: the full range is recognised beforehand, not by running out of
    // attempts.
    EXPECT_EQ(random.calls, 0);

    // Four-digit codes are still free.
    EXPECT_EQ(drawMemberCode(4, idx, random), 5500);
}

TEST(MemberCodes, DrawsThatKeepMissingEndWithTheFreeCode) {
    core::MemberIndexes idx;
    for (int n = 100; n <= 999; ++n)
        if (n != 777) idx.byNumber.push_back({static_cast<std::int16_t>(n), static_cast<std::int16_t>(n)});
    CountingRandom random({});  // 0.5 every time: 550, always taken
    EXPECT_EQ(drawMemberCode(3, idx, random), 777);
    // The attempts are bounded. After MaxCodeDraws misses the lowest free code is taken, here the
    // single one left, so drawing ends even with an unlucky source of numbers.
    EXPECT_EQ(random.calls, MaxCodeDraws);
}

// ---- adding --------------------------------------------------------------------------------------

TEST_F(Membership, NewManWithIndexGetsTenRoundsAndCourseHandicap) {
    struct Case {
        bool usga;
        std::int16_t esc18, esc9;
    };
    for (const Case& c : {Case{false, 2, 4}, Case{true, 7, 10}}) {
        SCOPED_TRACE(c.usga ? "USGA" : "RCGA");
        data->settings.UsgaRules = c.usga ? "Y" : "N";
        // The two rounds of the loop share one folder, so each needs a member number of its own or
        // the second save would be refused.
        const MemberSave saved = add(entries("SMITH", c.usga ? "124" : "123", "10.0", "10"));
        ASSERT_TRUE(saved.saved()) << saved.message;
        const MemberRecord m = member(saved.recordNo);
        EXPECT_FLOAT_EQ(m.HandicapIndex18, 10.0f);
        EXPECT_EQ(m.Games18, 10);
        for (int i = 0; i < 10; ++i) {
            const auto s = static_cast<std::size_t>(i);
            // The differential is 10.0 / 0.96 = 10.42, rounded to 10.4. The course rates 35.5 +
            // 36.0 = 71.5 at slope (121 + 125) / 2 = 123, so the score is 71.5 + 10.4 x 123 / 113
            // = 82.82, stored as 83.
            EXPECT_EQ(m.Score[s], 83) << i;
            EXPECT_EQ(m.Differential[s], 10.4f) << i;
            EXPECT_EQ(m.ScoreDate[s].str(), "12-13-26") << i;
            EXPECT_EQ(m.ScoreFlag[s].str(), " ") << i;
            EXPECT_EQ(m.ScoreCourseId[s].str(), "HOM") << i;
        }
        EXPECT_EQ(m.Score[10], 0);
        // 10.0 x 123 / 113 = 10.88, rounded to 11. It comes from the typed index, not from the
        // filled-in differentials.
        EXPECT_EQ(m.CourseHandicap18, 11);
        EXPECT_EQ(m.AvgScore18, 83);
        EXPECT_EQ(m.EscLimit18, c.esc18);
        // These rounds are eighteen holes, so the nine-hole limit remains the one a member without
        // rounds starts with: 4 under RCGA, 10 under USGA.
        EXPECT_EQ(m.EscLimit9, c.esc9);
    }
}

TEST_F(Membership, StartingHistoryCases) {
    struct Case {
        const char* what;
        MemberEntries entries;
        core::CourseRecord home;
        int rounds;
        std::int16_t score;
        float differential;
        // "N" marks a nine-hole round, a blank one of eighteen holes.
        const char* flag;
    };
    const Case cases[] = {
        // R = round to tenths of 71.5 / 2 = 35.8; D = 5.2; 35.8 + 5.2 x 123 / 113 = 41.46.
        {"nine holes", entries("NINE", "1", "5.0", "6", Kind::Nine), homeCourse(), 6, 41, 5.2f, "N"},
        // The ladies' standard set 2: R = 74.4, SL = 128; 74.4 + 10.4 x 128 / 113 = 86.18.
        {"lady", entries("LADY", "2", "10.0", "5", Kind::Eighteen, 1), homeCourse(), 5, 86, 10.4f, " "},
        // A nine-hole home course is played twice: R = 71.0, SL = 121; 71 + 10.4 x 121 / 113 = 82.14.
        {"nine-hole course", entries("SHORT", "3", "10.0", "5"), homeCourse(0, 0), 5, 82, 10.4f, " "},
        {"games 25", entries("MANY", "4", "10.0", "25"), homeCourse(), 20, 83, 10.4f, " "},
        // A plus handicap: D = round to tenths of -2.083 = -2.1; 71.5 - 2.1 x 123 / 113 = 69.21.
        {"plus index", entries("PLUS", "5", "-2.0", "5"), homeCourse(), 5, 69, -2.1f, " "},
        // 6.0 / 0.96 is 6.25 exactly, which would go to 6.2; divided by the single-precision 0.96
        // it lies just above and gives 6.3. 71.5 + 6.3 x 123 / 113 = 78.36.
        {"single-precision 0.96", entries("SIX", "7", "6.0", "5"), homeCourse(), 5, 78, 6.3f, " "},
        {"no games", entries("NONE", "6", "10.0", ""), homeCourse(), 0, 0, 0, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemberRecord m;
        // The last argument is true for a new member, which lets the typed index into the record.
        // This has to come first, because fillStartingHistory takes the index and the number of
        // games from the record.
        takeEntries(m, c.entries, true);
        fillStartingHistory(m, c.home, c.entries.kind, Today);
        // Goes on past the rounds asked for, so a slot filled by mistake is caught. An unused slot
        // has score 0 and a date of eight blanks.
        for (int i = 0; i < core::HistorySlots; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (i < c.rounds) {
                EXPECT_EQ(m.Score[s], c.score) << i;
                // Compared exactly, not approximately: the stored value must be the
                // single-precision number nearest to the tenth, or later sums over differentials
                // could come out differently.
                EXPECT_EQ(m.Differential[s], c.differential) << i;
                EXPECT_EQ(m.ScoreFlag[s].str(), c.flag) << i;
            } else {
                ASSERT_EQ(m.Score[s], 0) << i;
                ASSERT_EQ(m.ScoreDate[s].str(), "        ") << i;
            }
        }
    }
}

// Under the World Handicap System a new member holds the index typed, whatever the number of
// starting rounds, with that system's course handicaps (course rating less par included).
TEST_F(Membership, UnderTheWorldHandicapSystemANewMemberHoldsTheTypedIndex) {
    core::CourseRecord home = homeCourse();
    home.MenPar.fill(4);  // par 36 a nine; the 18 holes rate 71.5 at slope 123, the front 35.5 at 121
    // The save is given no course and reads it from the course file, so the pars must be on disk
    // before the first member is added.
    ASSERT_TRUE(data->courses.write(1, home));
    data->settings.UsgaRules.bytes[0] = static_cast<std::uint8_t>(handicap::switchOf(Rules::Whs));
    // The differentials are chosen so that this system's own calculation returns the typed 20.0;
    // no 0.96 is involved. With three rounds 22.0 is needed, which makes the score 71.5 + 22.0 x
    // 123 / 113 = 95.45, stored as 95.
    const struct {
        const char* games;
        int rounds;
        float differential;
        std::int16_t score;
    } cases[] = {
        {"", 0, 0, 0},
        {"2", 2, 20.0f, 93},    // too few for an index of their own: 71.5 + 20.0 x 123 / 113 = 93.3
        {"3", 3, 22.0f, 95},    // the lowest of 3 less 2.0 gives 20.0 back
        {"6", 6, 21.0f, 94},    // the lowest 2 of 6 averaged less 1.0
        {"20", 20, 20.0f, 93},  // the lowest 8 of 20, no adjustment
    };
    int number = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.games);
        const MemberSave saved = add(entries("WHS", std::to_string(++number).c_str(), "20.0", c.games));
        ASSERT_TRUE(saved.saved()) << saved.message;
        const MemberRecord m = member(saved.recordNo);
        EXPECT_FLOAT_EQ(m.HandicapIndex18, 20.0f);
        // Works the index out from the record in whole tenths, so 200 means 20.0. Comparing with
        // an optional makes a missing index fail as well.
        EXPECT_EQ(handicap::whs::memberIndex(m), std::optional<handicap::whs::Tenths>(200));
        // 20.0 x 123 / 113 + (71.5 - 72) = 21.27 -> 21 (the older formula gives 22); the front nine:
        // 10.0 x 121 / 113 + (35.5 - 36) = 10.21 -> 10.
        EXPECT_EQ(m.CourseHandicap18, 21);
        EXPECT_EQ(m.CourseHandicap9, 10);
        for (int i = 0; i < core::HistorySlots; ++i) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(m.Score[at], i < c.rounds ? c.score : 0) << i;
            if (i < c.rounds) {
                EXPECT_FLOAT_EQ(m.Differential[at], c.differential) << i;
            }
        }
    }
}

TEST_F(Membership, GamesAboveTwentyStoredAsTwenty) {
    const MemberSave saved = add(entries("MANY", "77", "10.0", "25"));
    ASSERT_TRUE(saved.saved());
    const MemberRecord m = member(saved.recordNo);
    EXPECT_EQ(m.Games18, 20);
    EXPECT_EQ(m.Score[19], 83);
    // Slots 0 to 19 are filled and slot 20 stays empty, so the cap applies to the rounds as well
    // as to the stored count.
    EXPECT_EQ(m.Score[20], 0);
}

TEST_F(Membership, NoGamesNoHistoryAndStartingEsc) {
    for (bool usga : {false, true}) {
        data->settings.UsgaRules = usga ? "Y" : "N";
        const MemberSave saved = add(entries(usga ? "USGA" : "RCGA", usga ? "2" : "1", "10.0", "0"));
        ASSERT_TRUE(saved.saved());
        const MemberRecord m = member(saved.recordNo);
        EXPECT_EQ(m.Score[0], 0);
        // Without rounds there is no course handicap, although 10.0 would give 11. The typed index
        // is still stored, and the stroke limits are the starting ones of the rules in force.
        EXPECT_EQ(m.CourseHandicap18, 0);
        EXPECT_EQ(m.EscLimit18, usga ? 10 : 4);
        EXPECT_EQ(m.EscLimit9, usga ? 10 : 4);
        EXPECT_FLOAT_EQ(m.HandicapIndex18, 10.0f);
    }
}

TEST_F(Membership, AddedMemberIsFoundAndCanPost) {
    const MemberSave saved = add(entries("SMITHERS", "123", "10.0", "10"));
    ASSERT_EQ(saved.recordNo, 1);
    expectIndexFilesMatch(*this, *data);

    // Searches by number, by the start of the name, and by a text longer than the name. SMITHERSON
    // still finds SMITHERS because the name key holds five characters, SMITH.
    for (const char* typed : {"123", "SMI", "SMITHERSON"}) {
        const core::PickList list = core::fillMemberPickList(typed, core::PickListMode::Plain, data->memberIndex, data->members);
        ASSERT_EQ(list.lines.size(), 1u) << typed;
        EXPECT_EQ(core::memberNumberFromLine(list.lines[0]), 123) << typed;
    }
    EXPECT_EQ(data->memberIndex.findRecord(123), 1);
    // The access screen's number panel knows the member too.
    const auto identified = identifyMember("123", data->memberIndex, data->members);
    ASSERT_TRUE(identified);
    EXPECT_EQ(identified->recordNo, 1);

    // The index engine takes the starting history as it takes posted rounds: the best 3 of 10
    // differentials of 10.4 give 9.9, and 11 strokes at the home course.
    ASSERT_TRUE(handicap::recalculateMember(data->members, 1, homeCourse(), Kind::Eighteen, Rules::Rcga, Today));
    const MemberRecord m = member(1);
    // 10.4 x 0.96 = 9.984 is cut to 9.9, not rounded to 10.0. The course handicap stays 11, since
    // 9.9 x 123 / 113 = 10.78.
    EXPECT_FLOAT_EQ(m.HandicapIndex18, 9.9f);
    EXPECT_EQ(m.CourseHandicap18, 11);
    EXPECT_EQ(m.Score[9], 83);
}

TEST_F(Membership, RefusedSavesWriteNothing) {
    // Gives the last case below a number to collide with, and leaves the counts at 1 so that any
    // record written by a refused save shows.
    ASSERT_TRUE(add(entries("FIRST", "500")).saved());
    struct Case {
        MemberEntries entries;
        MemberSave::Outcome outcome;
        const char* message;
    };
    // A name of blanks counts as missing. 99999 does not fit a member number and is read as 0, so
    // it is refused as missing rather than as too large. "0500" is compared by value and meets
    // member 500.
    for (const Case& c : {Case{entries("   ", "501"), MemberSave::Outcome::NameMissing, "Enter a Member Name!"},
                          Case{entries("SECOND", ""), MemberSave::Outcome::CodeMissing, "Enter a Member Code!"},
                          Case{entries("SECOND", "0"), MemberSave::Outcome::CodeMissing, "Enter a Member Code!"},
                          Case{entries("SECOND", "99999"), MemberSave::Outcome::CodeMissing, "Enter a Member Code!"},
                          Case{entries("SECOND", "0500"), MemberSave::Outcome::NumberInUse, "Number in Use!"}}) {
        const MemberSave result = add(c.entries);
        EXPECT_EQ(result.outcome, c.outcome) << c.message;
        EXPECT_EQ(result.message, c.message);
    }
    EXPECT_EQ(data->members.count(), 1);
    EXPECT_EQ(data->memberIndex.byNumber.size(), 1u);

    // An editor in edit mode without an opened member must refuse to save; it must not fall back
    // to adding one.
    MembershipEditor editor(*data, true);
    EXPECT_EQ(editor.save(entries("NOBODY", "502"), Today).outcome, MemberSave::Outcome::NoMember);
    EXPECT_EQ(data->members.count(), 1);
}

// ---- handicap figures ----------------------------------------------------------------------------

TEST(HandicapFigures, TableCases) {
    struct Case {
        const char* what;
        Rules rules;
        Kind kind;
        float index;
        float tournamentIndex;
        int rounds;
        std::int16_t ch18, ch9, esc18, esc9;
    };
    // The course handicap is the index times slope over 113: 25.0 x 123 / 113 = 27.21 gives 27,
    // and 9.0 x 121 / 113 = 9.64 gives 10 on the front nine. A result under -3 is raised to -3. A
    // tournament index, when there is one, takes the place of the index, so 5.0 gives 5 where 20.0
    // would give 22. Four rounds are too few for a course handicap.
    const Case cases[] = {
        {"RCGA 18", Rules::Rcga, Kind::Eighteen, 10.0f, 0, 10, 11, 0, 2, 4},
        {"USGA 18", Rules::Usga, Kind::Eighteen, 25.0f, 0, 10, 27, 0, 8, 10},
        // RCGA course handicap 0 after ten rounds: 4 here, where a posting would give 1.
        {"RCGA zero", Rules::Rcga, Kind::Eighteen, 0.2f, 0, 10, 0, 0, 4, 4},
        {"USGA zero", Rules::Usga, Kind::Eighteen, 0.2f, 0, 10, 0, 0, 10, 10},
        {"floor -3", Rules::Rcga, Kind::Eighteen, -5.0f, 0, 10, -3, 0, 0, 4},
        {"tournament index", Rules::Rcga, Kind::Eighteen, 20.0f, 5.0f, 10, 5, 0, 2, 4},
        {"USGA 50 unchanged", Rules::Usga, Kind::Eighteen, 50.0f, 0, 10, 54, 0, 0, 10},
        {"RCGA nine", Rules::Rcga, Kind::Nine, 9.0f, 0, 6, 0, 10, 4, 3},
        {"USGA nine", Rules::Usga, Kind::Nine, 9.0f, 0, 6, 0, 10, 10, 8},
        {"four rounds", Rules::Usga, Kind::Eighteen, 10.0f, 0, 4, 0, 0, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemberRecord m;
        (c.kind == Kind::Nine ? m.HandicapIndex9 : m.HandicapIndex18) = c.index;
        (c.kind == Kind::Nine ? m.Games9 : m.Games18) = static_cast<std::int16_t>(c.rounds);
        m.TournamentIndex = c.tournamentIndex;
        // Must run before the figures are set, since these depend on the rounds in the history:
        // the row with four rounds gets no course handicap.
        fillStartingHistory(m, homeCourse(), c.kind, Today);
        setHandicapFigures(m, homeCourse(), c.kind, c.rules);
        EXPECT_EQ(m.CourseHandicap18, c.ch18);
        EXPECT_EQ(m.CourseHandicap9, c.ch9);
        EXPECT_EQ(m.EscLimit18, c.esc18);
        EXPECT_EQ(m.EscLimit9, c.esc9);
    }
}

TEST(HandicapFigures, EditedMemberKeepsTheTrueAverage) {
    MemberRecord m;
    const std::int16_t scores[] = {90, 80, 85, 81, 79, 86};
    for (std::size_t i = 0; i < std::size(scores); ++i) {
        m.Score[i] = scores[i];
        m.Differential[i] = 8.0f;
        m.ScoreDate[i] = "12-01-26";
    }
    // 7.7 x 123 / 113 = 8.38 gives the 8 expected below. The index is set by hand and is not
    // worked out from the differentials above.
    m.HandicapIndex18 = 7.7f;
    setHandicapFigures(m, homeCourse(), Kind::Eighteen, Rules::Rcga);
    EXPECT_EQ(m.AvgScore18, 84);  // 501 / 6 = 83.5, to the even neighbour; not slot 0's 90
    EXPECT_EQ(m.CourseHandicap18, 8);
}

// ---- editing -------------------------------------------------------------------------------------

struct Editing : Membership {
    // The course must be there before the members are added. They become records 1 to 4 in this
    // order, and BROWN and BROWNING share the key "BROWN", so tests can see that a change to one
    // leaves the other's entry alone.
    void SetUp() override {
        Membership::SetUp();
        for (auto [name, number] : {std::pair{"ADAMS", "101"}, std::pair{"BROWN", "102"}, std::pair{"CLARK", "103"},
                                    std::pair{"BROWNING", "104"}})
            ASSERT_TRUE(add(entries(name, number, "12.0", "6")).saved());
    }
    // Does what the screen does: opens the member, then fills the boxes from the record the editor
    // holds. Tests change single boxes of the result, and the rest count as untouched.
    MemberEntries shown(MembershipEditor& editor, int recordNo) {
        EXPECT_TRUE(editor.open(recordNo));
        return entriesFor(editor.member(), Kind::Eighteen);
    }
};

TEST_F(Editing, LastNameMovesOnlyThatMembersNameEntry) {
    ASSERT_EQ(nameOrder(), (std::vector<std::string>{"ADAMS1", "BROWN2", "BROWN4", "CLARK3"}));
    // A copy, not a reference, so it can be compared with the index after the save.
    const auto numbersBefore = data->memberIndex.byNumber;
    const MemberRecord before = member(2);

    MembershipEditor editor(*data, true);
    MemberEntries e = shown(editor, 2);
    e.lastName = "ZORN";
    e.index = "1.0";  // cannot change an index here
    ASSERT_TRUE(editor.save(e, Today).saved());

    EXPECT_EQ(nameOrder(), (std::vector<std::string>{"ADAMS1", "BROWN4", "CLARK3", "ZORN 2"}));
    EXPECT_EQ(data->memberIndex.byNumber, numbersBefore);
    expectIndexFilesMatch(*this, *data);

    const MemberRecord after = member(2);
    EXPECT_EQ(after.LastName.trimmed(), "ZORN");
    // The boxes do not include the rounds, so scores, differentials and dates must come through
    // the save unchanged.
    EXPECT_EQ(after.Score, before.Score);
    EXPECT_EQ(after.Differential, before.Differential);
    EXPECT_EQ(after.ScoreDate, before.ScoreDate);
    EXPECT_FLOAT_EQ(after.HandicapIndex18, 12.0f);
    // Record 4 has the same five-letter key as the renamed member, so a change aimed at the key
    // alone would have hit it too.
    EXPECT_EQ(member(4).LastName.trimmed(), "BROWNING");
}

TEST_F(Editing, NumberChangeMovesTheNumberEntry) {
    MembershipEditor editor(*data, true);
    MemberEntries e = shown(editor, 3);
    e.memberNumber = "050";
    ASSERT_TRUE(editor.save(e, Today).saved());
    // The editor's own number follows the save. Otherwise a further edit would still take 103 for
    // the member's own and report 50 as in use.
    EXPECT_EQ(editor.firstNumber(), 50);
    EXPECT_EQ(data->memberIndex.findRecord(50), 3);
    EXPECT_EQ(data->memberIndex.findRecord(103), std::nullopt);
    // The entry moves to its sorted place: 50 comes before 101, although its record is still
    // number 3.
    EXPECT_EQ(data->memberIndex.byNumber.front().memberNumber, 50);
    expectIndexFilesMatch(*this, *data);
    EXPECT_EQ(member(3).MemberNumber, 50);
}

TEST_F(Editing, NumberInUseIsRefusedAndTheOldNumberRestored) {
    MembershipEditor editor(*data, true);
    MemberEntries e = shown(editor, 2);

    // When a member is being edited, a number in use is answered with that member's own number,
    // which goes back into the box.
    const NumberCheck check = editor.checkNumber("101");
    EXPECT_TRUE(check.inUse);
    EXPECT_EQ(check.text, "102");
    EXPECT_FALSE(editor.checkNumber("102").inUse);  // its own number
    EXPECT_EQ(editor.checkNumber("0200").text, "200");

    e.memberNumber = "101";
    // The raw bytes are kept, so the comparison after the refused save covers the whole member
    // file and not just this record.
    const auto fileBefore = file(core::MembersFileName);
    const MemberSave result = editor.save(e, Today);
    EXPECT_EQ(result.outcome, MemberSave::Outcome::NumberInUse);
    EXPECT_EQ(result.message, "Number in Use!");
    EXPECT_EQ(file(core::MembersFileName), fileBefore);
}

TEST_F(Editing, GameCountAboveTwentyIsKeptUnlessTypedAnew) {
    MemberRecord m = member(1);
    // Written straight to the file, because a count typed on the screen would be capped at 20 and
    // could never reach 35.
    m.Games18 = 35;
    ASSERT_TRUE(data->members.write(1, m));
    MembershipEditor editor(*data, true);
    MemberEntries e = shown(editor, 1);
    EXPECT_EQ(e.games, "35");
    ASSERT_TRUE(editor.save(e, Today).saved());
    EXPECT_EQ(member(1).Games18, 35);
    // Just one more than the stored count, yet no longer the same text, so it counts as typed and
    // the cap applies.
    e.games = "36";
    ASSERT_TRUE(editor.save(e, Today).saved());
    EXPECT_EQ(member(1).Games18, 20);
}

// Another computer posts for the member while this one has them on screen: saving the edit keeps
// that round and its game count, and still takes a game count typed anew.
TEST_F(Editing, RoundsPostedElsewhereWhileEditingAreKept) {
    auto other = open();
    MembershipEditor editor(*data, true);
    // The boxes are filled before the other computer posts, so they go on showing 6 games when the
    // file already has 7.
    MemberEntries e = shown(editor, 2);
    e.street = "12 ELM ST";

    EnteredRound round;
    round.part = CoursePart::Eighteen;
    round.ratings = handicap::standardRatings(homeCourse(), 0);
    // Differs from the starting rounds, so it can be counted below: 12.0 / 0.96 = 12.5 gives 71.5
    // + 12.5 x 123 / 113 = 85.11, a score of 85.
    round.total = 88;
    round.date = "12-13-26";
    round.courseRecord = HomeCourseRecord;
    const MemberRecord before = *other->members.read(2);
    ASSERT_TRUE(saveRound(other->members, 2, before, round, homeCourse(), Rules::Rcga, Today).written);

    ASSERT_TRUE(editor.save(e, Today).saved());
    const MemberRecord after = member(2);
    EXPECT_EQ(after.Street.trimmed(), "12 ELM ST");
    EXPECT_EQ(std::count(after.Score.begin(), after.Score.end(), 88), 1);
    // The games box still says 6, which is what was shown, so it is not taken as typed and the 7
    // in the file stands. Writing back the whole record as first opened would lose both the round
    // and this count.
    EXPECT_EQ(after.Games18, before.Games18 + 1);

    // The boxes are filled again from the saved member, so that "3" is compared with the current
    // count.
    e = shown(editor, 2);
    e.games = "3";
    ASSERT_TRUE(editor.save(e, Today).saved());
    EXPECT_EQ(member(2).Games18, 3);
    // No journal may be left beside the member file once the saves are finished.
    EXPECT_FALSE(core::fileExists(dir.file("members.txt.jnl")));
}

TEST(AddMode, NumberChecks) {
    DataFolder f;
    MembershipEditor editor(*f.data, false);
    ASSERT_TRUE(editor.save(entries("TAKEN", "321"), Today).saved());
    const NumberCheck inUse = editor.checkNumber("00321");
    EXPECT_TRUE(inUse.inUse);
    // A new member has no earlier number to go back to, so the box is emptied, unlike when
    // editing.
    EXPECT_EQ(inUse.text, "");
    const NumberCheck free = editor.checkNumber(" 0042");
    EXPECT_FALSE(free.inUse);
    EXPECT_EQ(free.text, "42");
    const NumberCheck tooLarge = editor.checkNumber("40000");
    // A number above 32767 is answered with a beep and an empty box, since it cannot be stored.
    EXPECT_TRUE(tooLarge.beep);
    EXPECT_EQ(tooLarge.text, "");
}

// ---- a shared data folder ------------------------------------------------------------------------

TEST(SharedFolder, MembersAddedElsewhereAreCountedAndNeverOverwritten) {
    DataFolder f;
    // Opened before any member exists, so both indexes start empty and neither can know of the
    // other's members without looking at the files again.
    auto other = f.open();  // a second club computer on the same folder
    MembershipEditor here(*f.data, false);
    MembershipEditor there(*other, false);

    ASSERT_EQ(here.save(entries("ALPHA", "111"), Today).recordNo, 1);
    // Record 2, not 1: the save counts the records in the shared file, not those this computer
    // knew when it opened the folder. Going by its own count it would overwrite ALPHA.
    ASSERT_EQ(there.save(entries("BRAVO", "222"), Today).recordNo, 2);
    // The number the other computer gave away is in use here, though this index never had it.
    EXPECT_EQ(here.save(entries("DUPE", "222"), Today).outcome, MemberSave::Outcome::NumberInUse);
    ASSERT_EQ(here.save(entries("CHARLIE", "333"), Today).recordNo, 3);

    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(f.data->members.read(n)->LastName.trimmed(), (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE"}[n - 1]));
    EXPECT_EQ(f.data->memberIndex.byNumber.size(), 3u);
    EXPECT_EQ(f.data->memberIndex.findRecord(222), 2);
    // The files must hold all three members, so the computer that saves last may not write an
    // index of its own additions alone.
    expectIndexFilesMatch(f, *f.data);

    // The other computer counts all three at its next save.
    ASSERT_EQ(there.save(entries("DELTA", "444"), Today).recordNo, 4);
    EXPECT_EQ(other->memberIndex.byName.size(), 4u);
    EXPECT_EQ(other->memberIndex.findRecord(333), 3);
    expectIndexFilesMatch(f, *other);
}

TEST_F(Editing, BoxesLeftShowWhatWillBeKept) {
    MemberRecord m = member(2);
    m.Games18 = 35;
    m.HandicapIndex9 = 4.4f;
    ASSERT_TRUE(data->members.write(2, m));
    MembershipEditor editor(*data, true);
    ASSERT_TRUE(editor.open(2));
    // Leaving the index box of an existing member puts back the stored index, as a typed one would
    // not be saved anyway.
    EXPECT_EQ(editor.indexLeft(Kind::Eighteen), "12.0");
    EXPECT_EQ(editor.indexLeft(Kind::Nine), "4.4");
    // "35" is the stored count and stays, while "25" counts as typed and becomes 20, the same
    // outcome as saving gives.
    EXPECT_EQ(editor.gamesLeft("35", Kind::Eighteen), "35");
    EXPECT_EQ(editor.gamesLeft("25", Kind::Eighteen), "20");
    EXPECT_EQ(editor.gamesLeft("3", Kind::Nine), "3");

    MembershipEditor adding(*data, false);
    // Nothing is put back for a new member, whose typed index is the one that will be stored. With
    // no stored count to match, "35" becomes 20, and a zero is shown as an empty box.
    EXPECT_EQ(adding.indexLeft(Kind::Eighteen), std::nullopt);
    EXPECT_EQ(adding.gamesLeft("35", Kind::Eighteen), "20");
    EXPECT_EQ(adding.gamesLeft("0", Kind::Eighteen), "");
}
