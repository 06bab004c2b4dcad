// Score entry without its window: the putt rule, the part buttons, the member taken up with the
// ESC starting values, the running ESC adjustment and saving through the posting.
#include <gtest/gtest.h>

#include "club/ScoreEntry.h"
#include "support/ClubBuilders.h"

using namespace club;
using core::MemberRecord;

namespace {

// Builds a course whose nines can be switched off: a rating of 0 for the back or other nine stands
// for a nine the course lacks. The first three letters of the name become the course id.
core::CourseRecord course(const char* name, float front = 35.1f, float back = 35.3f, float other = 0) {
    core::CourseRecord c;
    c.CourseName = name;
    c.CourseId = std::string(name).substr(0, 3);
    c.RatingName[0] = "BLUE";
    c.RatingName[1] = "WHITE";
    // The figures go in pairs for the front, back and other nine, the rating first. The back nine
    // keeps its 125 even when its rating is 0, so a refusal of that nine must come from the
    // rating.
    const float men[6] = {front, 121, back, 125, other, other > 0 ? 118.0f : 0.0f};
    for (std::size_t i = 0; i < 6; ++i) c.MenRating[i] = men[i];
    c.MenRating[6] = 33.0f;  // set 2: a front nine only
    c.MenRating[7] = 110;
    c.LadyRating[0] = 37.2f;
    c.LadyRating[1] = 128;
    for (std::size_t h = 0; h < 27; ++h) {
        // Men's pars run 3, 4, 5 over and over, so any nine adds up to 36; ladies' pars are all 5
        // and add up to 45. The totals show which set was loaded.
        c.MenPar[h] = static_cast<std::int16_t>(3 + h % 3);
        c.LadyPar[h] = 5;
    }
    return c;
}

}  // namespace

// One row of the table: the putt mode, the member's sex (1 for a lady) and own putt setting, and
// whether the box should show.
struct PuttCase {
    int mode;
    int sex;
    int puttEntry;
    bool shown;
};

TEST(ScoreEntryRules, ThePuttBoxFollowsThePuttMode) {
    const PuttCase cases[] = {
        {0, 0, 1, false}, {0, 1, 0, true},                                          // ladies only
        {1, 0, 0, true},  {1, 1, 0, true},                                          // everyone
        {2, 0, 0, false}, {2, 0, 1, true}, {2, 1, 0, true},                         // ladies and chosen men
        {3, 0, 0, false}, {3, 1, 0, false}, {3, 0, 1, true}, {3, 1, 1, true},       // chosen members
    };
    for (const auto& c : cases) {
        // A fresh record for each row, so that nothing but the sex and the putt setting can decide
        // the result.
        MemberRecord m;
        m.Sex = static_cast<std::int16_t>(c.sex);
        m.PuttEntry = static_cast<std::int16_t>(c.puttEntry);
        EXPECT_EQ(puttsShown(c.mode, m), c.shown) << "mode " << c.mode << " sex " << c.sex << " entry " << c.puttEntry;
    }
}

// A lone 1 is not taken as complete, since it may be the first digit of 10 to 19; from 2 up a
// single digit is enough.
TEST(ScoreEntryRules, AHoleBoxHandsOnFromTwoToNineteen) {
    for (int v : {0, 1, 20, 25}) EXPECT_FALSE(holeComplete(v)) << v;
    for (int v : {2, 9, 10, 19}) EXPECT_TRUE(holeComplete(v)) << v;
}

TEST(ScoreEntryRules, PartButtonsAreRefusedWithoutARatingForThatPart) {
    const core::CourseRecord c = course("NINE HOLES", 35.1f, 0, 0);
    const handicap::RatingSet shown = handicap::standardRatings(c, 0);
    EXPECT_FALSE(choosePart(CoursePart::Front, shown, c, 0).refused);
    EXPECT_EQ(choosePart(CoursePart::Back, shown, c, 0).note, NoBackNineNote);
    EXPECT_EQ(choosePart(CoursePart::Other, shown, c, 0).note, NoOtherNineNote);
    EXPECT_FALSE(choosePart(CoursePart::Eighteen, shown, c, 0).refused) << "a nine-hole course played twice";

    // An empty rating set is refused even though the course itself has a front nine: the decision
    // rests on the ratings handed in, not on the course record.
    const handicap::RatingSet none;
    EXPECT_EQ(choosePart(CoursePart::Front, none, c, 0).note, NoFrontNineNote);
    handicap::RatingSet belowOne;
    // The two buttons have different thresholds: a front rating of 0.5 is enough for the front
    // nine alone but not for eighteen holes, where it counts as no front nine.
    belowOne.front = {0.5, 113};
    EXPECT_FALSE(choosePart(CoursePart::Front, belowOne, c, 0).refused);
    EXPECT_EQ(choosePart(CoursePart::Eighteen, belowOne, c, 0).note, NoFrontNineNote);
}

TEST(ScoreEntryRules, ANineLoadsItsParsBySexAndEighteenHolesLoadNone) {
    const core::CourseRecord c = course("HOME", 35.1f, 35.3f, 34.0f);
    const handicap::RatingSet shown = handicap::standardRatings(c, 0);
    // The back nine starts at element 9, and 9 % 3 is 0, so it begins with a par 3 again and
    // totals 36.
    PartChoice back = choosePart(CoursePart::Back, shown, c, 0);
    const std::array<std::int16_t, 9> backPars{3, 4, 5, 3, 4, 5, 3, 4, 5};  // elements 9-17
    EXPECT_EQ(back.pars, backPars);
    EXPECT_EQ(back.parTotal, 36);
    // The rating set is the same as above; only the last argument changes to 1, and that picks the
    // ladies' pars: nine times 5 is 45.
    PartChoice lady = choosePart(CoursePart::Other, handicap::standardRatings(c, 0), c, 1);
    EXPECT_EQ(lady.parTotal, 45);
    PartChoice eighteen = choosePart(CoursePart::Eighteen, shown, c, 0);
    EXPECT_EQ(eighteen.parTotal, 0);
}

TEST(ScoreEntryRules, MemberPanelTexts) {
    MemberRecord m;
    m.FirstName = "ANN";
    m.LastName = "LEE";
    m.Sex = 1;
    EXPECT_EQ(memberName(m), "ANN LEE");
    EXPECT_EQ(sexLetter(m), "L");
    m.Sex = 0;
    EXPECT_EQ(sexLetter(m), "M");
}

// ---- a session on real files --------------------------------------------------------------------

struct ScoreEntrySession : ::testing::Test {
    testing_support::TempDir dir;
    core::ClubData data{dir.path()};
    testing_support::FakePrompts prompts;
    testing_support::FixedClock clock;
    testing_support::FixedRandom random;
    // Built from the four members above, which must stay declared before it because members are
    // initialised in the order of their declaration.
    ClubContext context{data, prompts, clock, random};

    void SetUp() override {
        ASSERT_TRUE(data.openDataFiles().ok());
        // HOME becomes record 1 and AWAY record 2, numbers the tests below rely on. The index is
        // rebuilt after both are appended so that it covers them.
        data.courses.append(course("HOME", 35.1f, 35.3f));
        data.courses.append(course("AWAY", 36.0f, 36.2f));
        data.courseIndex.rebuild(data.courses);
    }
    // Overwrites the number and surname of the record passed in, keeps its other fields and
    // returns the record number, which is not the member number.
    int addMember(int number, MemberRecord m = {}) {
        m.MemberNumber = static_cast<std::int16_t>(number);
        m.LastName = "PAR";
        return testing_support::addMember(data, m);
    }
};

TEST_F(ScoreEntrySession, TakingUpAMemberWritesTheEscStartingValuesOfTheEntryMode) {
    int rec = addMember(101);
    ScoreEntry entry(context);
    ASSERT_TRUE(entry.takeUpMember(rec, handicap::EntryMode::Member));
    // The limits are read back from the file, not from the entry, to show that taking a member up
    // already writes the record before any score is saved.
    EXPECT_EQ(data.members.read(rec)->EscLimit18, 4);  // RCGA
    EXPECT_EQ(data.members.read(rec)->EscLimit9, 4);
    EXPECT_EQ(context.currentMemberRecord, rec);
    EXPECT_EQ(context.currentMemberNumber, 101);

    // The rules change between two sessions, and a new member is used so that the starting limits
    // come from the USGA rules, 10 instead of 4, and not from values written earlier.
    data.settings.UsgaRules = "Y";
    int other = addMember(102);
    ScoreEntry usga(context);
    ASSERT_TRUE(usga.takeUpMemberNumber(102));
    EXPECT_EQ(usga.memberRecord(), other);
    EXPECT_EQ(data.members.read(other)->EscLimit18, 10);
    EXPECT_EQ(data.members.read(other)->EscLimit9, 10);
    // A number nobody has is refused, and the caller learns it from the return value.
    EXPECT_FALSE(usga.takeUpMemberNumber(999));
}

TEST_F(ScoreEntrySession, TheCourseListFollowsTheCourseIndex) {
    auto lines = courseLines(data);
    ASSERT_EQ(lines.size(), 2u);
    // Lines carry the record number because the list order differs from the file order: AWAY is
    // listed first but is record 2.
    EXPECT_EQ(lines[0].recordNo, 2);  // AWAY before HOME
    EXPECT_EQ(core::trimSpaces(lines[0].name), "AWAY");
    EXPECT_EQ(lines[1].recordNo, 1);
}

TEST_F(ScoreEntrySession, CoursesAndTeesSetTheFiguresOnShow) {
    ScoreEntry entry(context);
    ASSERT_TRUE(entry.chooseCourse(1));
    EXPECT_EQ(entry.ratings(), handicap::RatingSet{}) << "no member, no figures";
    // The course was chosen before there was a member, and taking one up fills in its figures
    // without choosing it again, so either order works.
    ASSERT_TRUE(entry.takeUpMember(addMember(101), handicap::EntryMode::Operator));
    EXPECT_DOUBLE_EQ(entry.ratings().front.rating, 35.1f);
    EXPECT_TRUE(entry.firstTeesSelected());
    // Tee sets count from 0, so this is the second one. It has a front rating of 33.0 and no back
    // rating, hence the refusal below.
    entry.chooseTees(1);
    EXPECT_DOUBLE_EQ(entry.ratings().front.rating, 33.0);
    EXPECT_EQ(entry.choosePart(CoursePart::Back).note, NoBackNineNote);

    ASSERT_FALSE(entry.choosePart(CoursePart::Front).refused);
    // Enters a hole so that the change of course has something to clear; pars and scores of the
    // old course must not carry over.
    entry.setHole(0, 5);
    ASSERT_TRUE(entry.chooseCourse(2));
    EXPECT_EQ(entry.part(), CoursePart::None) << "another course: the part is chosen again";
    EXPECT_EQ(entry.holes()[0], 0);
    EXPECT_DOUBLE_EQ(entry.ratings().front.rating, 36.0f);
    // Only two courses exist, so 9 is refused and the course already chosen stays in place.
    EXPECT_FALSE(entry.chooseCourse(9));
    EXPECT_EQ(entry.courseRecord(), 2);
}

TEST_F(ScoreEntrySession, TheRunningEscAdjustmentUsesTheLimitOfTheKindOfRound) {
    MemberRecord m;
    // The two limits differ on purpose, so that the result tells which one was used.
    m.EscLimit18 = 2;
    m.EscLimit9 = 1;
    m.CourseHandicap18 = 8;
    m.Score[5] = 80;  // six rounds: the starting values leave the limits alone
    ScoreEntry entry(context);
    ASSERT_TRUE(entry.takeUpMember(addMember(101, m), handicap::EntryMode::Member));
    ASSERT_TRUE(entry.chooseCourse(1));
    ASSERT_FALSE(entry.choosePart(CoursePart::Front).refused);  // pars 3 4 5 3 4 5 3 4 5
    // With no holes entered there is no total at all, which is different from a total of 0.
    EXPECT_EQ(entry.totalFromHoles(false), std::nullopt);
    const int holes[9] = {7, 4, 5, 3, 8, 5, 3, 4, 5};
    for (int h = 0; h < 9; ++h) entry.setHole(h, holes[h]);
    // RCGA: hole 1 is 4 over par 3 (2 over the limit 2), hole 5 is 4 over par 4 (2 over).
    EXPECT_EQ(entry.escAdjustment(false), 4);
    // The nine holes add up to 44, and the adjustment of 4 is taken off, leaving 40.
    EXPECT_EQ(entry.totalFromHoles(false), 44 - 4);
    // The same holes with the limit lowered to 1: holes 1 and 5 are each 4 over par, so each loses
    // 3.
    EXPECT_EQ(entry.escAdjustment(true), 6) << "EscLimit9 of 1 for a nine-hole round";
}

TEST_F(ScoreEntrySession, SavingFollowsTheWrittenRecordAndNeedsAMember) {
    ScoreEntry entry(context);
    ASSERT_TRUE(entry.chooseCourse(1));
    // Neither a member nor a part has been chosen yet, so a score of 42 still counts as nothing
    // entered.
    EXPECT_EQ(entry.save({42, 0, false, false, "12-13-26"}).posting.outcome, PostingOutcome::NothingEntered);

    int rec = addMember(101);
    ASSERT_TRUE(entry.takeUpMember(rec, handicap::EntryMode::Operator));
    ASSERT_FALSE(entry.choosePart(CoursePart::Front).refused);
    // A front nine alone is held and not posted as a round, yet the member's record is written, so
    // held and written are both true.
    SavedPosting held = entry.save({42, 0, false, false, "12-13-26"});
    EXPECT_EQ(held.posting.outcome, PostingOutcome::Held);
    EXPECT_TRUE(held.written);
    // The entry's own copy of the member must match the file after saving; a stale copy would lose
    // the held nine at the next write.
    EXPECT_EQ(entry.member().HeldNineScore, 42);
    EXPECT_EQ(data.members.read(rec)->HeldNineScore, 42);
}
