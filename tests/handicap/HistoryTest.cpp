/*
 * Checks how a member's score history and tournament list stay in order as rounds are added,
 * sorted and dropped. A round is spread over parallel arrays sharing one slot number, with the
 * newest in slot 0, so an operation must move the arrays together. Sorting also removes undated
 * rounds and blanks the slots they free. Inserting into a full history first has to choose which
 * kind of round, nine-hole or 18-hole, loses its oldest entry; the tournament list simply fills a
 * free slot or replaces its last.
 */
#include <gtest/gtest.h>

#include "core/Dates.h"
#include "handicap/History.h"
#include "Builders.h"

using namespace handicap;
using namespace handicap_tests;

namespace {

TEST(OrderHistoryByDate, PutsDatedRoundsNewestFirstAndRewritesTheirDates) {
    core::MemberRecord m = memberWith({
        {10.0, " 3- 5-26", ' ', 81},
        {11.0, "12-01-26", 'T', 82},
        {12.0, "07-04-99", 'N', 41},
        {13.0, "06-30-26", 'A', 83},
    });
    // Slot 1 holds the newest date, so its putts must arrive in slot 0 with the rest of the round.
    m.Putts[1] = 31;
    EXPECT_EQ(orderHistoryByDate(m), 4);
    // The order goes by the date's value, not its text: 07-04-99 counts as 1999 and comes last.
    // Blank-padded dates come back with leading zeros.
    const char* dates[] = {"12-01-26", "06-30-26", "03-05-26", "07-04-99"};
    const int scores[] = {82, 83, 81, 41};
    const char flags[] = {'T', 'A', ' ', 'N'};
    for (int i = 0; i < 4; ++i) {
        auto s = historySlot(m, i);
        EXPECT_EQ(s.date.str(), dates[i]) << i;
        EXPECT_EQ(s.score, scores[i]) << i;
        EXPECT_EQ(s.flag.bytes[0], flags[i]) << i;
    }
    // The six arrays move together.
    EXPECT_EQ(m.Putts[0], 31);
    EXPECT_FLOAT_EQ(m.Differential[0], 11.0f);
}

TEST(OrderHistoryByDate, EqualDatesKeepTheirOrder) {
    core::MemberRecord m = memberWith({
        {1.0, "05-05-26"}, {2.0, "06-06-26"}, {3.0, "05-05-26"}, {4.0, "06-06-26"}, {5.0, "05-05-26"}});
    orderHistoryByDate(m);
    // The sort is stable: the two June rounds keep the order 2, 4 and the three May rounds keep 1,
    // 3, 5.
    const float want[] = {2.0f, 4.0f, 1.0f, 3.0f, 5.0f};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.Differential[static_cast<std::size_t>(i)], want[i]) << i;
}

TEST(OrderHistoryByDate, RoundsWithoutADateGoAndNoStaleCopyStaysBehind) {
    core::MemberRecord m = memberWith({
        {1.0, "12-10-26", ' ', 80},
        {2.0, "        ", ' ', 90},  // no date
        {3.0, "12-08-26", 'N', 40},
        {4.0, "00-00-00", ' ', 91},  // key 0
        {5.0, "12-06-26", ' ', 82},
    });
    // The return value is the number of rounds kept, so the slots from there on must be blank. The
    // 82 moves from slot 4 to slot 2; if slot 4 were not cleared, the round would count twice.
    EXPECT_EQ(orderHistoryByDate(m), 3);
    EXPECT_EQ(m.Score[0], 80);
    EXPECT_EQ(m.Score[1], 40);
    EXPECT_EQ(m.Score[2], 82);
    for (int i = 3; i < core::HistorySlots; ++i) {
        auto s = historySlot(m, i);
        EXPECT_EQ(s.score, 0) << i;
        EXPECT_EQ(s.differential, 0.0f) << i;
        EXPECT_EQ(s.date.str(), "        ") << i;
        EXPECT_EQ(s.flag.str(), " ") << i;
        EXPECT_EQ(s.courseId.str(), "   ") << i;
        EXPECT_EQ(s.putts, 0) << i;
    }
}

TEST(CountRounds, LooksAtTheFirstThirtyNineSlotsOnly) {
    std::vector<Round> rounds = sameRounds(30, 10.0, 'N');
    auto more = sameRounds(10, 12.0, ' ', 30);
    rounds.insert(rounds.end(), more.begin(), more.end());
    core::MemberRecord m = memberWith(rounds);
    m.ScoreFlag[39] = "T";
    RoundCounts c = countRounds(m);
    EXPECT_EQ(c.nine, 30);
    // Ten 18-hole rounds fill slots 30 to 39, but slot 39 is not looked at, which leaves nine. The
    // "T" placed there goes unseen for the same reason.
    EXPECT_EQ(c.eighteen, 9);
    EXPECT_FALSE(c.tournamentSeen);
    m.ScoreFlag[38] = "T";
    EXPECT_TRUE(countRounds(m).tournamentSeen);
    // A "T" on an empty slot is no round.
    m.ScoreFlag[38] = " ";
    // A score of 0 makes the slot empty whatever its flag says, so the 18-hole count falls from 9
    // to 8.
    m.Score[37] = 0;
    m.ScoreFlag[37] = "T";
    EXPECT_FALSE(countRounds(m).tournamentSeen);
    EXPECT_EQ(countRounds(m).eighteen, 8);
}

// A full history, newest first, with scores 100 to 139 by slot (so older rounds score higher) and
// `nineHoleRounds` of them flagged "N", spread evenly from slot 0.
core::MemberRecord fullHistory(int nineHoleRounds) {
    std::vector<Round> rounds;
    for (int i = 0; i < core::HistorySlots; ++i) rounds.push_back({double(i), unitsBefore(i), ' ', 100 + i});
    core::MemberRecord m = memberWith(rounds);
    // Guards the division below when no nine-hole rounds are wanted.
    if (nineHoleRounds > 0) {
        // Whole-number division: 10 rounds go into every fourth slot up to 36, and 20 into every
        // second slot up to 38. For 30 the step is 1, so they fill slots 0 to 29.
        const int step = core::HistorySlots / nineHoleRounds;
        for (int k = 0; k < nineHoleRounds; ++k) m.ScoreFlag[static_cast<std::size_t>(k * step)] = "N";
    }
    return m;
}

struct InsertCase {
    int nineHoleRounds;
    char postedFlag;
    bool droppedIsNine;
};

TEST(InsertRound, AFullHistoryDropsTheOldestRoundOfTheMoreNumerousKind) {
    // The kinds are compared before the new round is added, so the posted flag does not change the
    // choice. At 20 against 20 a nine-hole round goes, although the 18-hole round in slot 39 is
    // older.
    for (auto c : {InsertCase{10, ' ', false}, InsertCase{10, 'N', false}, InsertCase{30, ' ', true},
                   InsertCase{20, ' ', true}, InsertCase{20, 'N', true}}) {
        core::MemberRecord m = fullHistory(c.nineHoleRounds);
        // The oldest round of each kind, by its score.
        int oldestNine = 0, oldestEighteen = 0;
        // Later slots overwrite earlier ones, so each variable ends with the score of the oldest
        // round of its kind. With 30 nine-hole rounds these are 129 and 139.
        for (int i = 0; i < core::HistorySlots; ++i)
            (isNineHoleRound(m, i) ? oldestNine : oldestEighteen) = m.Score[static_cast<std::size_t>(i)];
        insertRound(m, {8.96, " 12-13-26 ", c.postedFlag, 30, "HOM", 85});
        int nine = 0, eighteen = 0;
        bool oldNineThere = false, oldEighteenThere = false;
        for (int i = 0; i < core::HistorySlots; ++i) {
            (isNineHoleRound(m, i) ? nine : eighteen)++;
            // Scores 100 to 139 occur once each and the new round has 85, so a score is enough to
            // identify a round.
            oldNineThere |= m.Score[static_cast<std::size_t>(i)] == oldestNine;
            oldEighteenThere |= m.Score[static_cast<std::size_t>(i)] == oldestEighteen;
        }
        const int addedNine = c.postedFlag == 'N' ? 1 : 0;
        EXPECT_EQ(nine, c.nineHoleRounds + addedNine - (c.droppedIsNine ? 1 : 0)) << c.nineHoleRounds;
        EXPECT_EQ(eighteen, 40 - c.nineHoleRounds + (1 - addedNine) - (c.droppedIsNine ? 0 : 1));
        EXPECT_EQ(oldNineThere, !c.droppedIsNine);
        EXPECT_EQ(oldEighteenThere, c.droppedIsNine);
        // The new round is in slot 0 as posted.
        auto s = historySlot(m, 0);
        // Posting rounds 8.96 to tenths and strips the spaces around the date.
        EXPECT_EQ(s.differential, 9.0f);
        EXPECT_EQ(s.date.str(), "12-13-26");
        EXPECT_EQ(s.flag.bytes[0], c.postedFlag);
        EXPECT_EQ(s.putts, 30);
        EXPECT_EQ(s.courseId.str(), "HOM");
        EXPECT_EQ(s.score, 85);
    }
}

TEST(InsertRound, EachKindKeepsItsOrderWhenRegrouped) {
    core::MemberRecord m = fullHistory(10);
    // Putting the more numerous kind last leaves its oldest round in slot 39, the one that is lost
    // when rounds move down.
    regroupFullHistory(m);
    // The ten nine-hole rounds first, then the more numerous 18-hole rounds, each still newest first.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(isNineHoleRound(m, i)) << i;
    for (int i = 10; i < 40; ++i) EXPECT_FALSE(isNineHoleRound(m, i)) << i;
    for (int i = 1; i < 40; ++i) {
        // Slot 10 starts the second group: its 101 follows the 136 of the last nine-hole round, so
        // the order does not run across this boundary.
        if (i == 10) continue;
        EXPECT_LT(m.Score[static_cast<std::size_t>(i - 1)], m.Score[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(InsertRound, WithRoomOrOneKindOnlyRoundsJustMoveDown) {
    core::MemberRecord m = memberWith(sameRounds(3, 10.0));
    m.ScoreFlag[1] = "N";
    insertRound(m, {5.0, "12-13-26", ' ', 0, "AWY", 88});
    EXPECT_EQ(m.Score[0], 88);
    // The flag moves from slot 1 to slot 2, so a history with room is not regrouped by kind.
    EXPECT_EQ(m.ScoreFlag[2].str(), "N");
    EXPECT_EQ(m.Score[3], 80);
    EXPECT_EQ(m.Score[4], 0);

    core::MemberRecord full = fullHistory(0);
    int oldest = full.Score[39];
    insertRound(full, {5.0, "12-13-26", ' ', 0, "HOM", 88});
    // With one kind present, the 139 drops out of slot 39 and the 138 from slot 38 takes its
    // place.
    EXPECT_EQ(full.Score[39], oldest - 1);
}

TEST(TournamentList, TakesTheFirstFreeSlotOrOverwritesTheLast) {
    core::MemberRecord m;
    m.TournDateKey[0] = 850000;
    m.TournDateKey[1] = -5;  // below 1: free
    EXPECT_EQ(addToTournamentList(m, 3.04, 850100), 1);
    EXPECT_EQ(m.TournDiff[1], 3.0f);
    EXPECT_EQ(m.TournDateKey[1], 850100);
    // With no free slot left, the last one, 40, is overwritten without regard to dates, and slot
    // 39 keeps its entry.
    for (auto& k : m.TournDateKey) k = 850000;
    EXPECT_EQ(addToTournamentList(m, 2.5, 850200), 40);
    EXPECT_EQ(m.TournDiff[40], 2.5f);
    EXPECT_EQ(m.TournDateKey[40], 850200);
    EXPECT_EQ(m.TournDateKey[39], 850000);
}

}  // namespace
