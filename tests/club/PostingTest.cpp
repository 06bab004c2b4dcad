// Posting a round: plausibility, holding and pairing nines, the kinds of round, the full history,
// the tournament list, the ringerboard, and the one whole write of the record.
#include <gtest/gtest.h>

#include <algorithm>

#include "club/Posting.h"
#include "core/Dates.h"
#include "handicap/Differential.h"
#include "handicap/History.h"
#include "handicap/Builders.h"
#include "support/Doubles.h"

using namespace club;
using core::MemberRecord;
using handicap::Rules;
using handicap_tests::Round;
using handicap_tests::Today;
using handicap_tests::unitsBefore;

namespace {

// Entries carry this text while postRound is given Today, so the two have to name the same day.
// The tournament test depends on it when it looks for the new list entry under dateKey(Today).
constexpr const char* TodayText = "12-13-26";

// Front 35.1/121, back 35.3/125, other 34.0/118 for men; set 1 is standard.
core::CourseRecord course(const char* id = "HOM") {
    // The six ratings alternate rating and slope in the order front, back, other, and the expected
    // differentials below are worked out from them: 35.1 + 35.3 = 70.4 for eighteen holes.
    // Changing one of these figures means recalculating those values.
    core::CourseRecord c;
    c.CourseName = "HOME COURSE";
    c.CourseId = id;
    const float men[6] = {35.1f, 121, 35.3f, 125, 34.0f, 118};
    for (std::size_t i = 0; i < 6; ++i) c.MenRating[i] = men[i];
    for (std::size_t h = 0; h < 27; ++h) c.MenPar[h] = 4;
    return c;
}

// The set index counts from 0, so 0 picks set 1, the only one that course() fills.
handicap::RatingSet ratings() { return handicap::standardRatings(course(), 0); }

// The default is a complete round on the home course dated today, so a test changes only the field
// it is about. Any other course record number gets the id "OTH", which lets a test see that the id
// came from the entry and not from the home course.
EnteredRound entry(CoursePart part, int total, int courseRecord = HomeCourseRecord) {
    EnteredRound r;
    r.part = part;
    r.ratings = ratings();
    r.total = total;
    r.date = TodayText;
    r.courseRecord = courseRecord;
    r.courseId = courseRecord == HomeCourseRecord ? "HOM" : "OTH";
    return r;
}

// Course and day are fixed here and the rules default to RCGA. The result comes back in
// Posting::member and m stays as it was, so a test can compare the two or post several entries
// against the same starting record.
Posting post(const MemberRecord& m, const EnteredRound& r, Rules rules = Rules::Rcga) {
    return postRound(m, r, course(), rules, Today);
}

// Goes through every history slot and adds the yes or no answer as 1 or 0. The two kinds are
// counted separately because a full history is thinned out by kind.
int count(const MemberRecord& m, bool nine) {
    int n = 0;
    for (int i = 0; i < core::HistorySlots; ++i)
        n += nine ? handicap::isNineHoleRound(m, i) : handicap::isEighteenHoleRound(m, i);
    return n;
}

// Asks slotUsed first, so a date in an unused slot does not count as a round. The stored date is
// trimmed because record text may be padded with blanks.
bool hasDate(const MemberRecord& m, const std::string& date) {
    for (int i = 0; i < core::HistorySlots; ++i)
        if (m.slotUsed(i) && m.ScoreDate[static_cast<std::size_t>(i)].trimmed() == date) return true;
    return false;
}

}  // namespace

// ---- plausibility -------------------------------------------------------------------------------

struct PlausibilityCase {
    // Becomes part of the test name that gtest prints, so it has to be unique within the list and
    // made of letters, digits or underscores.
    const char* name;
    int courseHandicap;
    int rounds;  // 18-hole rounds already in the history
    int total;
    bool recheck;
};

class Plausibility : public ::testing::TestWithParam<PlausibilityCase> {};

TEST_P(Plausibility, LowEighteenHoleTotalsAreRefusedUnlessTheMemberIsAnEstablishedLowHandicapper) {
    const auto& c = GetParam();
    MemberRecord m = handicap_tests::memberWith(handicap_tests::sameRounds(c.rounds, 10.0));
    // Set by hand so that the handicap and the number of rounds can vary independently of each
    // other; the history alone could not give handicap 15 in one case and 10 in another.
    m.CourseHandicap18 = static_cast<std::int16_t>(c.courseHandicap);
    Posting p = post(m, entry(CoursePart::Eighteen, c.total));
    if (c.recheck) {
        EXPECT_EQ(p.outcome, PostingOutcome::Recheck);
        // Comparing the encoded records covers every stored field at once, so a counter or held
        // nine changed by a refused entry would show up here too.
        EXPECT_EQ(p.member.encode(), m.encode()) << "nothing is saved";
    } else {
        EXPECT_EQ(p.outcome, PostingOutcome::Posted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Plausibility,
    ::testing::Values(
        // 66 against 35.1 + 35.3 = 70.4 is 4.4 below: the example of the rules.
        PlausibilityCase{"Handicap15ThreeRounds66", 15, 3, 66, true},
        PlausibilityCase{"ThreePointFourBelow", 15, 3, 67, true},
        PlausibilityCase{"TwoPointFourBelowPasses", 15, 3, 68, false},
        PlausibilityCase{"EstablishedLowHandicapper", 10, 5, 66, false},
        PlausibilityCase{"LowHandicapWithFourRoundsOnly", 10, 4, 66, true},
        PlausibilityCase{"ElevenIsNotLow", 11, 8, 66, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Posting, NinesAndNineHoleRoundsAreNotCheckedForPlausibility) {
    // The two nines make 30 + 30 = 60 against 35 + 35.3 = 70.3, which is 10.3 below. An
    // eighteen-hole entry is refused at 3.4 below for this handicap, yet the paired round is
    // posted.
    MemberRecord m;
    m.CourseHandicap18 = 15;
    m.HeldNineScore = 30;
    m.HeldNineRating = 35;
    m.HeldNineSlope = 121;
    EXPECT_EQ(post(m, entry(CoursePart::Back, 30)).outcome, PostingOutcome::Posted);
}

// ---- refusals that change nothing ---------------------------------------------------------------

TEST(Posting, NothingEnteredNoPartOrNoDateChangeNothing) {
    MemberRecord m = handicap_tests::memberWith(handicap_tests::sameRounds(3, 10.0));
    // A total of 0 means that nothing was entered, whatever the part.
    EXPECT_EQ(post(m, entry(CoursePart::Front, 0)).outcome, PostingOutcome::NothingEntered);
    EXPECT_EQ(post(m, entry(CoursePart::None, 42)).outcome, PostingOutcome::NoPart);

    // A date field of eight blanks and an empty string both count as no date. The total of 86 is
    // well above the rating, so the plausibility check cannot be what refuses the entry.
    for (const char* date : {"        ", ""}) {
        EnteredRound r = entry(CoursePart::Eighteen, 86);
        r.date = date;
        Posting p = post(m, r);
        EXPECT_EQ(p.outcome, PostingOutcome::NoDate) << '"' << date << '"';
        EXPECT_EQ(p.member.encode(), m.encode());
    }
}

TEST(Posting, ANineIsHeldWhateverTheDateBecauseNoRoundIsPosted) {
    // This holds for the older rule sets, RCGA being the default of post(). Under the World
    // Handicap System the same undated nine is refused, as the last test of the file shows.
    EnteredRound r = entry(CoursePart::Front, 42);
    r.date = "";
    EXPECT_EQ(post(MemberRecord{}, r).outcome, PostingOutcome::Held);
}

// ---- holding and pairing nines ------------------------------------------------------------------

TEST(Posting, AFirstNineIsHeldWithItsRoundedRatingAndNothingIsPosted) {
    MemberRecord m;
    EnteredRound r = entry(CoursePart::Front, 42);
    r.putts = 16;
    r.puttsShown = true;
    Posting p = post(m, r);
    ASSERT_EQ(p.outcome, PostingOutcome::Held);
    EXPECT_EQ(p.member.HeldNineScore, 42);
    // The older rule sets keep only the whole number, and the later pairing works from it. With 35
    // the nine gives 7 x 113 / 121 = 6.54 -> 6.5, where 35.1 would give 6.44 -> 6.4, so this
    // rounding shows in the paired differential.
    EXPECT_EQ(p.member.HeldNineRating, 35);  // round(35.1)
    EXPECT_EQ(p.member.HeldNineSlope, 121);
    EXPECT_EQ(p.member.HeldNinePutts, 16);
    // The history and both counters wait until a round is complete; until then the held fields are
    // the only trace of the score.
    EXPECT_FALSE(p.member.slotUsed(0));
    EXPECT_EQ(p.member.Games18, 0);
    EXPECT_EQ(p.member.Games9, 0);
}

TEST(Posting, HeldPuttsAreZeroWhenTheMemberEntersNoPutts) {
    // puttsShown decides, not the number: the 16 is deliberately left in the entry to show that it
    // is ignored.
    EnteredRound r = entry(CoursePart::Front, 42);
    r.putts = 16;
    r.puttsShown = false;
    EXPECT_EQ(post(MemberRecord{}, r).member.HeldNinePutts, 0);
}

TEST(Posting, FrontFortyTwoHeldAndBackFortyFourMakeOneEighteenHoleRoundOfEightySix) {
    MemberRecord m = handicap_tests::memberWith(handicap_tests::sameRounds(6, 12.0));
    // memberWith fills the history but not this counter, so a test that checks the number of games
    // sets it first.
    m.Games18 = 6;
    EnteredRound front = entry(CoursePart::Front, 42);
    front.putts = 16;
    front.puttsShown = true;
    Posting held = post(m, front);
    ASSERT_EQ(held.outcome, PostingOutcome::Held);

    EnteredRound back = entry(CoursePart::Back, 44);
    back.putts = 15;
    back.puttsShown = true;
    // The first nine lives only in the member record, so the second call has to be given
    // held.member. Given m instead, it would find no nine to pair with and would hold the 44.
    Posting p = post(held.member, back);
    ASSERT_EQ(p.outcome, PostingOutcome::Posted);
    EXPECT_EQ(p.kind, handicap::Kind::Eighteen);
    // (42 - 35) x 113 / 121 = 6.54 -> 6.5 and (44 - 35.3) x 113 / 125 = 7.86 -> 7.9.
    EXPECT_FLOAT_EQ(p.member.Differential[0], 14.4f);
    // Both totals are sums of the two nines: 42 + 44 = 86 strokes and 16 + 15 = 31 putts.
    EXPECT_EQ(p.member.Score[0], 86);
    EXPECT_EQ(p.member.Putts[0], 31);
    EXPECT_EQ(p.member.ScoreFlag[0].str(), " ");
    EXPECT_EQ(p.member.ScoreDate[0].trimmed(), TodayText);
    EXPECT_EQ(p.member.ScoreCourseId[0].trimmed(), "HOM");
    EXPECT_EQ(p.member.Games18, 7);
    // Pairing uses the held nine up. If these fields kept their values, the next nine entered
    // would be paired with the same 42 again.
    EXPECT_EQ(p.member.HeldNineScore, 0);
    EXPECT_EQ(p.member.HeldNineRating, 0);
    EXPECT_EQ(p.member.HeldNineSlope, 0);
    EXPECT_EQ(p.member.HeldNinePutts, 0);
}

TEST(Posting, PairedPuttsCountOnlyWhenTheSecondNineHasPutts) {
    MemberRecord m;
    m.HeldNineScore = 42;
    m.HeldNineRating = 35;
    m.HeldNineSlope = 121;
    m.HeldNinePutts = 16;
    EnteredRound back = entry(CoursePart::Back, 44);
    back.puttsShown = true;
    back.putts = 0;
    // The result is 0 and not the 16 of the held nine, because a figure covering nine holes would
    // pass for the putts of all eighteen.
    EXPECT_EQ(post(m, back).member.Putts[0], 0);
}

TEST(Posting, EighteenHolesInOneEntryLeaveAHeldNineHeld) {
    // Only a nine can complete a held nine. The held 42 must neither be added to the 86 nor
    // cleared, as the member may still play its other half.
    MemberRecord m;
    m.HeldNineScore = 42;
    m.HeldNineRating = 35;
    m.HeldNineSlope = 121;
    Posting p = post(m, entry(CoursePart::Eighteen, 86));
    ASSERT_EQ(p.outcome, PostingOutcome::Posted);
    EXPECT_EQ(p.member.Score[0], 86);
    // 70.4 and round((121 + 125) / 2) = 123: (86 - 70.4) x 113 / 123 = 14.33 -> 14.3.
    EXPECT_FLOAT_EQ(p.member.Differential[0], 14.3f);
    EXPECT_EQ(p.member.HeldNineScore, 42);
}

TEST(Posting, EighteenHolesOnACourseWithoutBackNineUseTwiceTheFrontNine) {
    EnteredRound r = entry(CoursePart::Eighteen, 80);
    // Emptying the back rating stands for a course that has no such nine. Without the doubling, 80
    // strokes would be measured against 35.1 alone.
    r.ratings.back = {};
    // 2 x 35.1 = 70.2 at slope 121: 9.8 x 113 / 121 = 9.15 -> 9.2.
    EXPECT_FLOAT_EQ(post(MemberRecord{}, r).member.Differential[0], 9.2f);
}

// ---- nine-hole rounds ---------------------------------------------------------------------------

TEST(Posting, AFrontNineWithTheNineHoleMarkIsANineHoleRoundAndRecalculatesTheNineHoleIndex) {
    // Four earlier nine-hole rounds at 5.0 and the new one at 6.4 make five, and the lowest is
    // still an old one. The expected index therefore depends on the history and not just on the
    // round being posted.
    MemberRecord m = handicap_tests::memberWith(handicap_tests::sameRounds(4, 5.0, 'N', 1));
    m.Games9 = 4;
    m.HeldNineScore = 40;  // a held nine stays held: the mark posts this nine on its own
    m.HeldNineRating = 35;
    m.HeldNineSlope = 121;
    EnteredRound r = entry(CoursePart::Front, 42);
    r.nineHole = true;
    r.tournament = true;  // never both: the nine-hole round wins
    Posting p = post(m, r);
    ASSERT_EQ(p.outcome, PostingOutcome::Posted);
    EXPECT_EQ(p.kind, handicap::Kind::Nine);
    EXPECT_EQ(p.member.ScoreFlag[0].str(), "N");
    EXPECT_EQ(p.member.Score[0], 42);
    // A nine posted on its own is measured against the full 35.1. The rounded 35 that a held nine
    // carries would have given 6.5.
    EXPECT_FLOAT_EQ(p.member.Differential[0], 6.4f);  // 6.9 x 113 / 121 = 6.44
    EXPECT_EQ(p.member.Games9, 5);
    EXPECT_EQ(p.member.Games18, 0);
    EXPECT_EQ(p.member.HeldNineScore, 40);
    // -1 says that no tournament list slot was written, here because the nine-hole mark overrides
    // the tournament mark.
    EXPECT_EQ(p.tournamentSlot, -1);
    // Five nine-hole rounds now: the lowest, 5.0, gives floor(50 x 0.96) / 10.
    EXPECT_FLOAT_EQ(p.member.HandicapIndex9, 4.8f);
}

TEST(Posting, EighteenHolesClearTheNineHoleMark) {
    // The mark has a meaning only for a single nine. If it were kept with eighteen holes, the
    // round would be flagged "N" and counted in Games9.
    EnteredRound r = entry(CoursePart::Eighteen, 86);
    r.nineHole = true;
    Posting p = post(MemberRecord{}, r);
    EXPECT_EQ(p.kind, handicap::Kind::Eighteen);
    EXPECT_EQ(p.member.ScoreFlag[0].str(), " ");
    EXPECT_EQ(p.member.Games18, 1);
}

// ---- a full history -----------------------------------------------------------------------------

TEST(Posting, AFullHistoryOfThirtyEighteenAndTenNineHoleRoundsDropsTheOldestEighteenHoleRound) {
    // Slots 3, 7, 11 and so on up to 39 are nine-hole rounds, which gives ten of them and thirty
    // of the other kind. The very oldest round is thus a nine-hole one, so choosing by age alone
    // would drop the wrong round. Each slot has its own date, which is how hasDate can tell which
    // round went.
    std::vector<Round> rounds;
    for (int i = 0; i < core::HistorySlots; ++i)
        rounds.push_back({10.0, unitsBefore(i + 1), i % 4 == 3 ? 'N' : ' ', i % 4 == 3 ? 40 : 80});
    MemberRecord m = handicap_tests::memberWith(rounds);
    // Checks the starting history itself, since the counts after posting prove nothing unless it
    // was full with exactly this mix.
    ASSERT_EQ(count(m, true), 10);
    ASSERT_EQ(count(m, false), 30);
    const std::string oldestEighteen = unitsBefore(39);  // slot 38; slot 39 is a nine-hole round
    ASSERT_TRUE(hasDate(m, oldestEighteen));

    Posting p = post(m, entry(CoursePart::Eighteen, 86));
    ASSERT_EQ(p.outcome, PostingOutcome::Posted);
    EXPECT_EQ(count(p.member, true), 10);
    EXPECT_EQ(count(p.member, false), 30);
    EXPECT_FALSE(hasDate(p.member, oldestEighteen));
    EXPECT_TRUE(hasDate(p.member, unitsBefore(40))) << "the oldest nine-hole round stays";
    EXPECT_EQ(p.member.ScoreDate[0].trimmed(), TodayText);
    EXPECT_EQ(p.member.Score[0], 86);
}

// ---- tournament rounds --------------------------------------------------------------------------

TEST(Posting, AnRcgaTournamentRoundWithEveryListSlotInUseOverwritesSlotForty) {
    MemberRecord m = handicap_tests::memberWith(handicap_tests::sameRounds(8, 12.0));
    for (std::size_t i = 0; i < core::TournamentListSlots; ++i) {
        m.TournDiff[i] = 9.0f;
        // Each entry gets a differential and a date key, so no slot looks free. The keys run from
        // ten below today's downwards.
        m.TournDateKey[i] = core::dateKey(Today) - 10 - static_cast<std::int32_t>(i);
    }
    // Slots count from 0, as in Posting::tournamentSlot. The value 7.7 occurs nowhere else in the
    // list, so its disappearance proves that this very entry was replaced.
    m.TournDiff[40] = 7.7f;
    EnteredRound r = entry(CoursePart::Eighteen, 74);
    r.tournament = true;
    Posting p = post(m, r);
    ASSERT_EQ(p.outcome, PostingOutcome::Posted);
    EXPECT_EQ(p.tournamentSlot, 40);
    EXPECT_EQ(p.member.ScoreFlag[0].str(), "T");
    // Converts to the form the record keeps, so the float comparison below can be exact. (74 -
    // 70.4) x 113 / 123 = 3.31 -> 3.3, which cannot be confused with the 9.0 of the other entries.
    const float d = handicap::storedDifferential(p.differential);
    auto diffs = p.member.TournDiff;
    auto keys = p.member.TournDateKey;
    EXPECT_EQ(std::count(diffs.begin(), diffs.end(), 7.7f), 0) << "slot 40 was overwritten";
    bool found = false;
    // Searches the whole list for the differential and date together, so the check does not depend
    // on where the entry stands once the record has been recalculated.
    for (std::size_t i = 0; i < diffs.size(); ++i) found |= diffs[i] == d && keys[i] == core::dateKey(Today);
    EXPECT_TRUE(found);
}

TEST(Posting, AnRcgaTournamentRoundTakesTheFirstFreeListSlot) {
    MemberRecord m;
    // Slot 0 is taken and the rest are blank, so the expected slot is 1.
    m.TournDateKey[0] = core::dateKey(Today) - 5;
    m.TournDiff[0] = 8.0f;
    EnteredRound r = entry(CoursePart::Eighteen, 80);
    r.tournament = true;
    EXPECT_EQ(post(m, r).tournamentSlot, 1);
}

TEST(Posting, UsgaTournamentRoundsLeaveTheListAlone) {
    EnteredRound r = entry(CoursePart::Eighteen, 80);
    r.tournament = true;
    Posting p = post(MemberRecord{}, r, Rules::Usga);
    // The flag in the history is set under both older rule sets; only the separate tournament list
    // is left out under USGA.
    EXPECT_EQ(p.member.ScoreFlag[0].str(), "T");
    EXPECT_EQ(p.tournamentSlot, -1);
    for (auto key : p.member.TournDateKey) EXPECT_EQ(key, 0);
}

// ---- flags and the ringerboard ------------------------------------------------------------------

TEST(Posting, ARoundOnCourseThreeIsFlaggedAwayAndLeavesTheRingerboardAlone) {
    MemberRecord m;
    m.HeldNineScore = 42;
    m.HeldNineRating = 35;
    m.HeldNineSlope = 121;
    // Eight of the nine scores entered below are lower than 5, so the back half of the board would
    // change if the course were not taken into account.
    m.Ringer.fill(5);
    EnteredRound back = entry(CoursePart::Back, 36, 3);
    back.holes = {3, 4, 4, 4, 4, 4, 4, 4, 5};
    Posting p = post(m, back);
    ASSERT_EQ(p.outcome, PostingOutcome::Posted);
    EXPECT_EQ(p.member.ScoreFlag[0].str(), "A");
    EXPECT_EQ(p.member.ScoreCourseId[0].trimmed(), "OTH");
    EXPECT_EQ(p.member.Ringer, m.Ringer);

    EXPECT_EQ(post(MemberRecord{}, entry(CoursePart::Eighteen, 86, 3)).member.ScoreFlag[0].str(), "A");
    // A round has a single flag character, so the marks need an order of precedence: "T" wins over
    // "A" here, just as "N" wins over "T" for a nine-hole round.
    EnteredRound tournament = entry(CoursePart::Eighteen, 86, 3);
    tournament.tournament = true;
    EXPECT_EQ(post(MemberRecord{}, tournament).member.ScoreFlag[0].str(), "T");
}

TEST(Posting, TheRingerboardKeepsTheLowestScoreOfEachHoleOnlyFromHolesWithAScore) {
    MemberRecord m;
    // A 0 on the board means no score yet and must not count as the lowest: hole 4 goes from 0 to
    // 6. A 0 among the entered holes means the opposite, that there is nothing to compare.
    m.Ringer = {4, 4, 4, 0, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    const std::array<std::int16_t, 9> holes{3, 5, 0, 6, 4, 2, 4, 4, 7};
    EnteredRound front = entry(CoursePart::Front, 35);
    front.holes = holes;
    Posting p = post(m, front);
    // The board is updated as soon as the nine is entered, even though the nine is only held and
    // no round is posted.
    ASSERT_EQ(p.outcome, PostingOutcome::Held);
    const std::array<std::int16_t, 18> expected{3, 4, 4, 6, 4, 2, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    EXPECT_EQ(p.member.Ringer, expected) << "hole 3 without a score keeps its 4";

    // Starts again from m, so the front scores above are not included. The same nine figures now
    // go to places 9 to 17, counted from 0, and the front half stays as it was.
    EnteredRound back = entry(CoursePart::Back, 35);
    back.holes = holes;
    back.nineHole = true;
    const std::array<std::int16_t, 18> backExpected{4, 4, 4, 0, 4, 4, 4, 4, 4, 3, 5, 6, 6, 4, 2, 4, 4, 6};
    EXPECT_EQ(post(m, back).member.Ringer, backExpected);
}

TEST(Posting, TheRingerboardWaitsForTheNinthHoleAndIgnoresTheOtherNine) {
    MemberRecord m;
    EnteredRound front = entry(CoursePart::Front, 30);
    // A gap in the middle of a nine skips only that hole, but an empty ninth hole keeps the whole
    // nine off the board, including the eight scores already entered.
    front.holes = {3, 3, 3, 3, 3, 3, 3, 3, 0};
    EXPECT_EQ(post(m, front).member.Ringer, m.Ringer);
    // The board has eighteen places, for front and back, so the third nine has nowhere to go even
    // when all its holes are filled in.
    EnteredRound other = entry(CoursePart::Other, 27);
    other.holes = {3, 3, 3, 3, 3, 3, 3, 3, 3};
    EXPECT_EQ(post(m, other).member.Ringer, m.Ringer);
}

// ---- writing the record -------------------------------------------------------------------------

TEST(SaveRound, WritesTheRecalculatedRecordOnce) {
    testing_support::TempDir dir;
    core::RecordFile<MemberRecord> members;
    ASSERT_EQ(members.open(dir.file("members.txt")), 0);
    MemberRecord m = handicap_tests::memberWith(handicap_tests::sameRounds(4, 10.0, ' ', 1));
    m.MemberNumber = 123;
    // append returns the record number, which counts from 1 and is what saveRound and read take.
    ASSERT_EQ(members.append(m), 1);

    SavedPosting saved = saveRound(members, 1, m, entry(CoursePart::Eighteen, 86), course(), Rules::Rcga, Today);
    ASSERT_TRUE(saved.written);
    auto onDisk = members.read(1);
    ASSERT_TRUE(onDisk);
    // The caller gets back exactly what is on disk, so a screen can show saved.posting.member
    // without reading the record again. The new index and course handicap are part of that same
    // image.
    EXPECT_EQ(onDisk->encode(), saved.posting.member.encode());
    EXPECT_EQ(onDisk->Score[0], 86);
    // Five rounds: 10.0, 10.0, 10.0, 10.0 and 14.3; the lowest gives floor(96) / 10.
    EXPECT_FLOAT_EQ(onDisk->HandicapIndex18, 9.6f);
    EXPECT_EQ(onDisk->CourseHandicap18, 10);  // round(9.6 x 123 / 113) = round(10.45)
}

// Two computers post for one member, each having taken the member up before the other posted:
// every posting works on the record as it is when written, so neither round is lost.
TEST(SaveRound, RoundsPostedElsewhereSinceTheMemberWasChosenAreKept) {
    testing_support::TempDir dir;
    // Two handles on the same file stand for the two computers.
    core::RecordFile<MemberRecord> here, there;
    ASSERT_EQ(here.open(dir.file("members.txt")), 0);
    ASSERT_EQ(there.open(dir.file("members.txt")), 0);
    MemberRecord m = handicap_tests::memberWith(handicap_tests::sameRounds(4, 10.0, ' ', 1));
    m.Games18 = 4;
    ASSERT_EQ(here.append(m), 1);
    // Both copies are read before either posts, so chosenHere knows nothing of the 90. Writing a
    // record built from it would erase that round.
    const MemberRecord chosenHere = *here.read(1);
    const MemberRecord chosenThere = *there.read(1);

    ASSERT_TRUE(saveRound(there, 1, chosenThere, entry(CoursePart::Eighteen, 90), course(), Rules::Rcga, Today).written);
    SavedPosting saved = saveRound(here, 1, chosenHere, entry(CoursePart::Eighteen, 86), course(), Rules::Rcga, Today);
    ASSERT_TRUE(saved.written);
    const MemberRecord onDisk = *here.read(1);
    EXPECT_EQ(onDisk.encode(), saved.posting.member.encode());
    // 4 + 1 + 1: the counter too continues from the record on disk and not from the copy passed
    // in, which would have ended at 5.
    EXPECT_EQ(onDisk.Games18, 6);
    EXPECT_EQ(std::count_if(onDisk.Score.begin(), onDisk.Score.end(), [](std::int16_t s) { return s != 0; }), 6);
    EXPECT_EQ(std::count(onDisk.Score.begin(), onDisk.Score.end(), 86), 1);
    EXPECT_EQ(std::count(onDisk.Score.begin(), onDisk.Score.end(), 90), 1);
    // No journal may be left beside the data file once the write is complete.
    EXPECT_FALSE(core::fileExists(dir.file("members.txt.jnl")));
}

// A held nine is paired with the nine held in the record now, not the one on screen.
TEST(SaveRound, TheNineHeldNowIsTheOnePaired) {
    testing_support::TempDir dir;
    core::RecordFile<MemberRecord> members;
    ASSERT_EQ(members.open(dir.file("members.txt")), 0);
    // Stays blank throughout and is passed to both calls, so only the record on disk knows of the
    // held 42. If saveRound paired from its argument, the 44 would be held instead of posted.
    const MemberRecord chosen;
    ASSERT_EQ(members.append(chosen), 1);
    ASSERT_TRUE(saveRound(members, 1, chosen, entry(CoursePart::Front, 42), course(), Rules::Rcga, Today).written);
    SavedPosting paired = saveRound(members, 1, chosen, entry(CoursePart::Back, 44), course(), Rules::Rcga, Today);
    EXPECT_EQ(paired.posting.outcome, PostingOutcome::Posted);
    EXPECT_EQ(members.read(1)->Score[0], 86);
    EXPECT_EQ(members.read(1)->HeldNineScore, 0);
}

TEST(SaveRound, AFailedWriteLeavesTheMemberAsBeforeTheRound) {
    // Never opened, so the record cannot be written. The outcome is still Posted, because it
    // reports only what the rules say about the entry; a caller has to check written as well
    // before treating the round as saved.
    core::RecordFile<MemberRecord> closed;
    MemberRecord m;
    SavedPosting saved = saveRound(closed, 1, m, entry(CoursePart::Eighteen, 86), course(), Rules::Rcga, Today);
    EXPECT_EQ(saved.posting.outcome, PostingOutcome::Posted);
    EXPECT_FALSE(saved.written);
}

TEST(SaveRound, RefusedEntriesWriteNothing) {
    testing_support::TempDir dir;
    core::RecordFile<MemberRecord> members;
    ASSERT_EQ(members.open(dir.file("members.txt")), 0);
    MemberRecord m;
    m.CourseHandicap18 = 15;
    ASSERT_EQ(members.append(m), 1);
    // 60 is 10.4 below 70.4, and at handicap 15 no exemption applies, so the posting ends in
    // Recheck and the file must keep its bytes.
    SavedPosting saved = saveRound(members, 1, m, entry(CoursePart::Eighteen, 60), course(), Rules::Rcga, Today);
    EXPECT_EQ(saved.posting.outcome, PostingOutcome::Recheck);
    EXPECT_FALSE(saved.written);
    EXPECT_EQ(members.read(1)->encode(), m.encode());
}

// ---- World Handicap System ----------------------------------------------------------------------

namespace {

// Gives a round figure to work with, 36.5 + 36.5 = 73.0 at slope 125. Only the total and the PCC
// vary between the cases.
EnteredRound whsEighteen(int total, int pcc) {
    EnteredRound r;
    r.part = CoursePart::Eighteen;
    r.ratings.front = {36.5, 125};
    r.ratings.back = {36.5, 125};
    r.total = total;
    r.date = TodayText;
    r.courseRecord = HomeCourseRecord;
    r.courseId = "HOM";
    r.pcc = pcc;
    return r;
}

}  // namespace

TEST(PostRoundWhs, EighteenHolesTakeTheDaysPccAndTheSharedEngine) {
    // 94 at 73.0 / 125: 19.0 with PCC 0; 113 / 125 x 19.0 = 17.176 -> 17.2 with PCC +2.
    struct Case {
        int pcc;
        float differential;
    };
    // The PCC is taken off before scaling by the slope: (94 - 73.0 - 2) x 113 / 125. The
    // differentials already in the history, 20.0 and 21.0, are above both results, so the new
    // round is the lowest of three each time and the index becomes 17.0 or 15.2.
    for (const Case c : {Case{0, 19.0f}, Case{2, 17.2f}}) {
        const MemberRecord m = handicap_tests::memberWith({{20.0, unitsBefore(3)}, {21.0, unitsBefore(4)}});
        const Posting p = postRound(m, whsEighteen(94, c.pcc), handicap_tests::homeCourse(), Rules::Whs, Today);
        ASSERT_EQ(p.outcome, PostingOutcome::Posted);
        EXPECT_FLOAT_EQ(p.member.Differential[0], c.differential);
        EXPECT_EQ(p.member.ScoreFlag[0].str(), " ");
        // Ends at 1 despite the two earlier rounds, because memberWith leaves the counter at 0.
        EXPECT_EQ(p.member.Games18, 1);
        // Three scores: the lowest less 2.0.
        EXPECT_FLOAT_EQ(p.member.HandicapIndex18, c.differential - 2.0f);
        // No ESC value under these rules.
        EXPECT_EQ(p.member.EscLimit18, m.EscLimit18);
    }
}

TEST(PostRoundWhs, ANineWithoutTheMarkIsHeldWithItsRatingInTenths) {
    EnteredRound r = whsEighteen(45, 0);
    r.part = CoursePart::Front;
    r.ratings.front = {35.3, 121};
    const Posting held = postRound(MemberRecord{}, r, handicap_tests::homeCourse(), Rules::Whs, Today);
    ASSERT_EQ(held.outcome, PostingOutcome::Held);
    EXPECT_EQ(held.member.HeldNineScore, 45);
    // 35.3 is kept as 353, so no tenth is lost. The older rule sets write 35 into the same field,
    // so code that reads it has to know which of the two units it holds.
    EXPECT_EQ(held.member.HeldNineRating, 353);
    // A round without a readable date is refused before anything changes.
    r.date = "";
    // Differs from the older rule sets, which hold a nine without asking for its date.
    EXPECT_EQ(postRound(MemberRecord{}, r, handicap_tests::homeCourse(), Rules::Whs, Today).outcome,
              PostingOutcome::NoDate);
}
