// Groupings: tee orders by group size, the automatic methods with their group counts, round-robin
// pairings, placing and removing by hand, Clear All, the recount on leaving, tee-off times and the
// score-entry order; sorting the players of an open tournament file.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/Doubles.h"
#include "tournament/Groupings.h"

using namespace tournament;

namespace {

// Men come first, then ladies, so sex follows from the record number: playersOf(5, 3) makes
// records 1-5 men and 6-8 ladies. Records count from 1 while the list counts from 0, which is why
// the tests look up record r at index r - 1. Men keep the default Sex, which the alternation test
// relies on being 0.
PlayerGroupList playersOf(int men, int ladies = 0) {
    PlayerGroupList list(static_cast<std::size_t>(men + ladies));
    for (int i = men; i < men + ladies; ++i) list[static_cast<std::size_t>(i)].Sex = 1;
    return list;
}

// Serves as a handicap order that equals record order, and as the expected full set of records
// when a shuffled order is checked.
std::vector<int> recordsUpTo(int n) {
    std::vector<int> r;
    for (int i = 1; i <= n; ++i) r.push_back(i);
    return r;
}

template <typename F>
std::vector<int> field(const PlayerGroupList& players, F f) {
    std::vector<int> out;
    for (const auto& p : players) out.push_back(f(p));
    return out;
}

std::vector<int> teeOrders(const PlayerGroupList& p) { return field(p, [](const auto& x) { return x.TeeOrder; }); }
std::vector<int> groups(const PlayerGroupList& p) { return field(p, [](const auto& x) { return x.GroupNumber; }); }

// Counts the numbers it hands out.
class CountingRandom : public core::Random {
public:
    // Lets a test tell one draw per place apart from drawing again after a collision, which the
    // resulting order alone would not show.
    int draws = 0;
    double next() override {
        ++draws;
        // A constant value makes the draws after the first collide, so the handling of taken
        // records is exercised hard.
        return 0.5;
    }
};

}  // namespace

TEST(TeeOrders, RunByGroupSize) {
    struct Case {
        // Each group owns four tee orders whatever its size, so smaller groups leave gaps. The
        // k-th player gets ((k - 1) / size) * 4 + (k - 1) % size + 1 in whole numbers: in threes,
        // player 4 gets 1 * 4 + 0 + 1 = 5, and tee order 4 stays unused.
        int size;
        std::vector<int> orders;
    } cases[] = {
        {4, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {3, {1, 2, 3, 5, 6, 7, 9, 10, 11}},
        {2, {1, 2, 5, 6, 9, 10, 13, 14, 17}},
    };
    for (const auto& c : cases) {
        std::vector<int> got;
        for (int k = 1; k <= 9; ++k) got.push_back(teeOrderOf(k, c.size));
        EXPECT_EQ(got, c.orders) << "size " << c.size;
    }
    // Tee order 0 means not grouped and gives group 0. Above that, four tee orders share a group,
    // so the step comes between 4 and 5.
    EXPECT_EQ(groupOfTeeOrder(0), 0);
    EXPECT_EQ(groupOfTeeOrder(4), 1);
    EXPECT_EQ(groupOfTeeOrder(5), 2);
}

TEST(TeeOrders, LargestGroupAndSizeSpin) {
    struct Case {
        // The values follow round((players + 1) / 2) with halves going to the even number, and
        // never below 1: 4 players give 2.5 and so 2, 6 players give 3.5 and so 4, and 0 players
        // give 0.5, held at 1. Rounding halves up would break the row for 4 players.
        int players, largest;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {6, 4}, {7, 4}, {10, 6}};
    for (const auto& c : cases) EXPECT_EQ(largestGroupShown(c.players), c.largest) << c.players;

    // The size runs in a ring of 2, 3 and 4, wrapping at both ends, unlike the group spin, which
    // stops at its limits.
    EXPECT_EQ(nextGroupSize(2, true), 3);
    EXPECT_EQ(nextGroupSize(3, true), 4);
    EXPECT_EQ(nextGroupSize(4, true), 2);
    EXPECT_EQ(nextGroupSize(4, false), 3);
    EXPECT_EQ(nextGroupSize(3, false), 2);
    EXPECT_EQ(nextGroupSize(2, false), 4);
}

TEST(TeeOrders, GroupSpinAndOpening) {
    // The third argument is the player count, from which the upper limit is worked out; the lower
    // limit is group 1.
    EXPECT_EQ(stepGroup(1, true, 10), 2);
    EXPECT_EQ(stepGroup(6, true, 10), 6);  // round(11 / 2) = 6 at most
    EXPECT_EQ(stepGroup(1, false, 10), 1);
    EXPECT_EQ(stepGroup(4, false, 10), 3);

    PlayerGroupList none = playersOf(5);
    // With nobody grouped there is nothing to read a size from, so opening falls back to
    // foursomes, and a requested group of 0 is raised to 1.
    GroupingsOpening o = openGroupings(none, 0);
    EXPECT_EQ(o.group, 1);
    EXPECT_EQ(o.groupSize, 4);
    EXPECT_FALSE(o.roundRobin);

    PlayerGroupList players = playersOf(7);
    testing_support::FixedRandom random;
    // Seven players in threes take tee orders 1, 2, 3, 5, 6, 7 and 9. Opening is not told the
    // size, so it has to recover 3 from that pattern.
    sortGroups(players, {GroupMethod::ByHandicap, GroupMix::Standard, 3}, recordsUpTo(7), random);
    o = openGroupings(players, 3);
    EXPECT_EQ(o.groupSize, 3);
    EXPECT_EQ(o.group, 3);
    EXPECT_FALSE(o.roundRobin);
    EXPECT_EQ(openGroupings(players, 9).group, 4);  // not above round(8 / 2)

    // The last two options are the round-robin total and the round. Opening recognises the round
    // robin from what this sort left in the player records, since nothing else is passed to it.
    sortGroups(players, {GroupMethod::RoundRobin, GroupMix::Standard, 2, 6, 1}, {}, random);
    o = openGroupings(players, 4);
    EXPECT_EQ(o.groupSize, 2);
    EXPECT_TRUE(o.roundRobin);
}

TEST(AutomaticGrouping, ByHandicapGroupCounts) {
    struct Case {
        int players, size;
        std::vector<int> groupNumbers;  // in handicap order
        // groupCount matches players / size + 1 in whole numbers, so it is one past the last used
        // group whenever that group is full: 6 in threes gives 3 although only two groups have
        // players. shown is that count held to the limit for the number of players.
        int groupCount, shown;
    } cases[] = {
        {10, 4, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3}, 3, 3},
        {8, 4, {1, 1, 1, 1, 2, 2, 2, 2}, 3, 3},  // two full groups, counter one past
        {6, 3, {1, 1, 1, 2, 2, 2}, 3, 3},
        {5, 2, {1, 1, 2, 2, 3}, 3, 3},
        {2, 4, {1, 1}, 1, 1},
        {4, 2, {1, 1, 2, 2}, 3, 2},  // shown no further than round(5 / 2) = 2
    };
    for (const auto& c : cases) {
        PlayerGroupList players = playersOf(c.players);
        // Handicap order is the reverse of record order: the grouping follows the index.
        std::vector<int> order = recordsUpTo(c.players);
        // Reversing separates the two orders. With an ascending list, a sort that ignored the
        // handicap order and walked the records would pass as well.
        std::reverse(order.begin(), order.end());
        testing_support::FixedRandom random;
        SortResult r = sortGroups(players, {GroupMethod::ByHandicap, GroupMix::Standard, c.size}, order, random);
        ASSERT_FALSE(r.refused);
        EXPECT_EQ(r.placed, order);
        EXPECT_EQ(r.GroupCount, c.groupCount) << c.players << " in " << c.size;
        EXPECT_EQ(r.shownGroup, c.shown) << c.players << " in " << c.size;
        for (std::size_t k = 0; k < order.size(); ++k) {
            // k is the place in handicap order and order[k] the record standing there, so the
            // expected values are computed from k but read from that record.
            const auto& p = players[static_cast<std::size_t>(order[k] - 1)];
            EXPECT_EQ(p.TeeOrder, teeOrderOf(static_cast<int>(k) + 1, c.size));
            EXPECT_EQ(p.GroupNumber, c.groupNumbers[k]);
            // The position restarts in each group: in threes, k = 4 is the fifth player and gets 4
            // % 3 + 1 = 2.
            EXPECT_EQ(p.GroupPosition, static_cast<int>(k) % c.size + 1);
        }
    }
}

TEST(AutomaticGrouping, TenInFoursByRecordOrder) {
    PlayerGroupList players = playersOf(10);
    testing_support::FixedRandom random;
    sortGroups(players, {GroupMethod::ByHandicap, GroupMix::Standard, 4}, recordsUpTo(10), random);
    EXPECT_EQ(teeOrders(players), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(groups(players), (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3}));
}

TEST(AutomaticGrouping, SizeIsFoundAgainFromTheTeeOrders) {
    // The size has to be recoverable from the gaps between tee orders. Nine players fill more than
    // one group at each size, so the gap after the first group shows up in the list.
    for (int size : {2, 3, 4}) {
        PlayerGroupList players = playersOf(9);
        testing_support::FixedRandom random;
        sortGroups(players, {GroupMethod::ByHandicap, GroupMix::Standard, size}, recordsUpTo(9), random);
        auto list = teeOrderList(players);
        if (size == 2) {
            // In pairs the third player opens group 2 at tee order 5, where threes and fours would
            // have 3. This is the mark that sets pairs apart.
            EXPECT_EQ(list[2].TeeOrder, 5);
        }
        EXPECT_EQ(detectGroupSize(list), size);
    }
    // Tee orders 1 and 2 alone fit each of the three sizes, so a list that short gives 4, as an
    // empty one does. The entries are pairs of tee order and record.
    EXPECT_EQ(detectGroupSize({}), 4);
    EXPECT_EQ(detectGroupSize({{1, 3}, {2, 1}}), 4);
}

TEST(AutomaticGrouping, ManLadyAlternatesWhileBothSexesHavePlayers) {
    struct Case {
        int men, ladies, size;
        GroupMethod method;
        // grouped is twice the smaller of the two sexes: 5 men and 3 ladies make three couples, so
        // 6 are placed. With no ladies it is 0, yet the sort still counts as done and is not
        // refused.
        int grouped, usedSize;
    } cases[] = {
        {5, 3, 4, GroupMethod::ByHandicap, 6, 4},
        {5, 3, 3, GroupMethod::ByHandicap, 6, 4},  // threesomes cannot alternate: size 4
        {3, 5, 4, GroupMethod::ByHandicap, 6, 4},
        {5, 3, 2, GroupMethod::RandomSort, 6, 2},
        {4, 0, 4, GroupMethod::ByHandicap, 0, 4},
    };
    for (const auto& c : cases) {
        PlayerGroupList players = playersOf(c.men, c.ladies);
        testing_support::FixedRandom random;
        SortResult r = sortGroups(players, {c.method, GroupMix::ManLady, c.size}, recordsUpTo(c.men + c.ladies), random);
        ASSERT_FALSE(r.refused);
        EXPECT_EQ(static_cast<int>(r.placed.size()), c.grouped);
        EXPECT_EQ(r.groupSize, c.usedSize);
        // placed holds record numbers in playing order. Places at even k must be men (Sex 0) and
        // those at odd k ladies (Sex 1), so a man leads whichever sex is larger.
        for (std::size_t k = 0; k < r.placed.size(); ++k)
            EXPECT_EQ(players[static_cast<std::size_t>(r.placed[k] - 1)].Sex, static_cast<int>(k % 2));
        // Players left without a partner must end with tee order 0 and not be added to the last
        // group.
        const int ungrouped = static_cast<int>(std::count_if(players.begin(), players.end(),
                                                             [](const auto& p) { return p.TeeOrder == 0; }));
        EXPECT_EQ(ungrouped, c.men + c.ladies - c.grouped);
    }
    // 5 men (records 1-5) and 3 ladies (6-8): men 4 and 5 stay in the list.
    PlayerGroupList players = playersOf(5, 3);
    testing_support::FixedRandom random;
    // The random method needs no handicap order, so an empty list is passed. With no values set in
    // the generator, each sex comes out in ascending record order, which makes the pairing
    // predictable.
    SortResult r = sortGroups(players, {GroupMethod::RandomSort, GroupMix::ManLady, 4}, {}, random);
    EXPECT_EQ(r.placed, (std::vector<int>{1, 6, 2, 7, 3, 8}));
    // Six placed in foursomes give 6 / 4 + 1 = 2; the two men left over do not count towards it.
    EXPECT_EQ(r.GroupCount, 2);
}

TEST(AutomaticGrouping, ManLadyTakesEachSexInHandicapOrder) {
    PlayerGroupList players = playersOf(2, 2);  // men 1, 2; ladies 3, 4
    testing_support::FixedRandom random;
    // The handicap order is split by sex and then interleaved. From 4, 2, 3, 1 the men are 2, 1
    // and the ladies 4, 3, which gives 2, 4, 1, 3. Lady 4 has the first place in the list but
    // still plays behind a man.
    SortResult r = sortGroups(players, {GroupMethod::ByHandicap, GroupMix::ManLady, 4}, {4, 2, 3, 1}, random);
    EXPECT_EQ(r.placed, (std::vector<int>{2, 4, 1, 3}));
}

TEST(AutomaticGrouping, RegroupingResetsEveryPlayerFirst) {
    PlayerGroupList players = playersOf(5, 1);
    testing_support::FixedRandom random;
    sortGroups(players, {GroupMethod::ByHandicap, GroupMix::Standard, 4}, recordsUpTo(6), random);
    // The first sort gives all six a tee order, while this one can place only the couple of
    // records 1 and 6. Without a reset, records 2-5 would keep their old places and record 2 would
    // share tee order 2 with record 6.
    sortGroups(players, {GroupMethod::ByHandicap, GroupMix::ManLady, 4}, recordsUpTo(6), random);
    EXPECT_EQ(teeOrders(players), (std::vector<int>{1, 0, 0, 0, 0, 2}));
    EXPECT_EQ(groups(players), (std::vector<int>{1, 0, 0, 0, 0, 1}));
}

TEST(AutomaticGrouping, FewerThanTwoPlayersIsRefused) {
    for (GroupMethod m : {GroupMethod::ByHandicap, GroupMethod::RandomSort, GroupMethod::RoundRobin}) {
        PlayerGroupList players = playersOf(1);
        // A mark left from before shows that the refusal comes ahead of the reset, so a refused
        // sort leaves the existing grouping as it was.
        players[0].TeeOrder = 3;
        testing_support::FixedRandom random;
        SortResult r = sortGroups(players, {m, GroupMix::Standard, 4, 2, 1}, {1}, random);
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(players[0].TeeOrder, 3);
    }
}

TEST(RandomSort, DrawsWithoutReplacementFromTheSeam) {
    struct Case {
        // A taken record is stepped over, not drawn again. In the first row 0.3 gives int(2.2) =
        // 2; records 2, 3 and 4 are gone, so 5 is taken. In the second row 0.99 gives 4 each time:
        // 4, then 5, then round to 1, 2 and 3. As the factor is n - 1, with more than one player
        // the last record is reached only by stepping.
        int n;
        std::vector<double> draws;
        std::vector<int> order;
    } cases[] = {
        // candidate int(4r + 1), stepping up past drawn records, from 5 back to 1
        {5, {0.0, 0.0, 0.99, 0.5, 0.3}, {1, 2, 4, 3, 5}},
        {5, {0.99, 0.99, 0.99, 0.99, 0.99}, {4, 5, 1, 2, 3}},
        {1, {0.7}, {1}},
        {3, {1.5, -1, 0.2}, {1, 2, 3}},  // values outside [0, 1) count as 0
    };
    for (const auto& c : cases) {
        testing_support::FixedRandom random;
        random.values.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(randomRecordOrder(c.n, random), c.order) << c.n;
    }
}

TEST(RandomSort, OneDrawPerPlayerEvenFromAStuckGenerator) {
    // A generator that repeats one value (as one reseeded every draw within a clock tick) still
    // gives every record once, with exactly one draw per place.
    CountingRandom random;
    // With 0.5 the candidate is int(143 * 0.5 + 1) = 72 each time, so the order runs 72 to 144 and
    // then 1 to 71. Drawing again on a collision would never end with this generator.
    std::vector<int> order = randomRecordOrder(144, random);
    EXPECT_EQ(random.draws, 144);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, recordsUpTo(144));

    PlayerGroupList players = playersOf(6);
    testing_support::FixedRandom fixed;
    // With six players the candidate is int(5r + 1), giving 1, 1, 5, 3, 2 and 5. Stepping past
    // taken records turns these into 1, 2, 5, 3, 4 and 6, so record 5 stands third.
    fixed.values = {0.0, 0.0, 0.99, 0.5, 0.3, 0.9};
    SortResult r = sortGroups(players, {GroupMethod::RandomSort, GroupMix::Standard, 4}, {}, fixed);
    EXPECT_EQ(r.placed, (std::vector<int>{1, 2, 5, 3, 4, 6}));
    EXPECT_EQ(players[4].TeeOrder, 3);
    EXPECT_EQ(r.GroupCount, 2);
}

TEST(RoundRobin, PairingsForFour) {
    struct Case {
        int round;
        std::vector<std::array<int, 2>> pairs;
        // Each pair opens its own group, with the higher record at the first tee order. In round 1
        // the pair 1-4 puts record 4 at 1 and record 1 at 2, then 2-3 puts record 3 at 5 and
        // record 2 at 6, which reads 2, 6, 5, 1 by record.
        std::vector<int> teeOrders;  // records 1..4
    } cases[] = {
        {1, {{1, 4}, {2, 3}}, {2, 6, 5, 1}},
        {2, {{1, 2}, {3, 4}}, {2, 1, 6, 5}},
        {3, {{1, 3}, {2, 4}}, {2, 6, 1, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundRobinPairs(4, c.round), c.pairs) << "round " << c.round;
        PlayerGroupList players = playersOf(4);
        testing_support::FixedRandom random;
        // Size 4 and the man-lady mix are passed on purpose: a round robin plays in pairs and
        // pairs by record number, so neither may have an effect. All four players are men, and
        // they are still placed.
        SortResult r = sortGroups(players, {GroupMethod::RoundRobin, GroupMix::ManLady, 4, 4, c.round}, {}, random);
        ASSERT_FALSE(r.refused);
        EXPECT_EQ(r.groupSize, 2);
        EXPECT_EQ(teeOrders(players), c.teeOrders) << "round " << c.round;
        EXPECT_EQ(r.GroupCount, 3);
        for (const auto& p : players) {
            EXPECT_EQ(p.RoundsTotal, 4);
            EXPECT_EQ(p.RoundNumber, c.round);
            EXPECT_EQ(p.GroupNumber, groupOfTeeOrder(p.TeeOrder));
            EXPECT_EQ(p.GroupPosition, (p.TeeOrder - 1) % 4 + 1);  // the higher record first
        }
    }
}

TEST(RoundRobin, EveryPairMeetsOnceOverTheRounds) {
    for (int total : {2, 4, 6, 8, 12}) {
        std::set<std::pair<int, int>> met;
        // With an even total, each player has total - 1 opponents and meets one per round, so that
        // many rounds complete the schedule.
        for (int round = 1; round <= total - 1; ++round) {
            auto pairs = roundRobinPairs(total, round);
            ASSERT_EQ(static_cast<int>(pairs.size()), total / 2) << total << " round " << round;
            std::set<int> playing;
            for (const auto& p : pairs) {
                // Keeping the lower record first gives a pairing just one form. The set of met
                // pairs depends on this, as 1-4 and 4-1 would otherwise pass as different pairs.
                EXPECT_LT(p[0], p[1]);
                playing.insert(p[0]);
                playing.insert(p[1]);
                EXPECT_TRUE(met.insert({p[0], p[1]}).second) << p[0] << "-" << p[1] << " again";
            }
            // A set of full size proves that nobody sits out or plays twice in the round.
            EXPECT_EQ(static_cast<int>(playing.size()), total);
        }
        // Twelve players must give 12 * 11 / 2 = 66 distinct pairs, so none is missing as well as
        // none repeated.
        EXPECT_EQ(static_cast<int>(met.size()), total * (total - 1) / 2);
    }
    // A total of 0 or an odd total cannot be split into pairs and gives an empty list.
    EXPECT_TRUE(roundRobinPairs(0, 1).empty());
    EXPECT_TRUE(roundRobinPairs(5, 1).empty());
}

TEST(RoundRobin, SevenPlayersPlaySixAndNewPairingClearsPointsAdded) {
    // A stored total of 0 is replaced by the player count brought down to an even number.
    EXPECT_EQ(roundRobinTotalShown(0, 7), 6);
    EXPECT_EQ(cutRoundRobinTotal(7, 7), 6);
    for (int round = 1; round <= 5; ++round) {
        PlayerGroupList players = playersOf(4, 3);
        // Set on all seven so that the test can see the flag cleared on the player left out as
        // well as on those paired.
        for (auto& p : players) p.RoundRobinAdded = 'Y';
        testing_support::FixedRandom random;
        SortResult r = sortGroups(players, {GroupMethod::RoundRobin, GroupMix::Standard, 4, 7, round}, {}, random);
        ASSERT_FALSE(r.refused);
        EXPECT_EQ(r.placed.size(), 6u);
        // The total of 7 is cut to 6 and pairing goes by record number, so record 7 is the one
        // without a place in each round. It still receives the total and the round, as the loop
        // below checks.
        EXPECT_EQ(players[6].TeeOrder, 0) << "round " << round;
        EXPECT_EQ(players[6].GroupNumber, 0);
        for (const auto& p : players) {
            EXPECT_EQ(p.RoundsTotal, 6);
            EXPECT_EQ(p.RoundNumber, round);
            EXPECT_EQ(p.RoundRobinAdded, ' ');
        }
        // Six players in pairs give 6 / 2 + 1 = 4, one past the last group. The limit for seven
        // players is round(8 / 2) = 4, so the shown group is not cut.
        EXPECT_EQ(r.GroupCount, 4);
        EXPECT_EQ(r.shownGroup, 4);
    }
}

TEST(RoundRobin, Boxes) {
    EXPECT_EQ(roundRobinTotalShown(0, 3), 0);  // refused: too few players
    // A stored total other than 0 is shown as it is, even above the player count. Cutting it to
    // fit is the job of cutRoundRobinTotal.
    EXPECT_EQ(roundRobinTotalShown(6, 3), 6);
    EXPECT_EQ(roundRobinTotalShown(0, 10), 10);
    EXPECT_EQ(roundRobinRoundShown(0), 1);
    EXPECT_EQ(roundRobinRoundShown(3), 3);
    // The total is first held to the player count and then made even: 12 becomes 9 and then 8,
    // while 5 becomes 4.
    EXPECT_EQ(cutRoundRobinTotal(12, 9), 8);
    EXPECT_EQ(cutRoundRobinTotal(5, 9), 4);
    // The round is held between 1 and total - 1, so a total of 6 allows 1 to 5.
    EXPECT_EQ(cutRoundRobinRound(9, 6), 5);
    EXPECT_EQ(cutRoundRobinRound(0, 6), 1);
    EXPECT_EQ(cutRoundRobinRound(3, 6), 3);

    // A "Round" beyond the total is held to the last round when sorting.
    PlayerGroupList players = playersOf(4);
    testing_support::FixedRandom random;
    sortGroups(players, {GroupMethod::RoundRobin, GroupMix::Standard, 2, 4, 9}, {}, random);
    EXPECT_EQ(players[0].RoundNumber, 3);
    // These are the tee orders of round 3 for four players, so the held round drives the pairing
    // too and not only the stored number.
    EXPECT_EQ(teeOrders(players), (std::vector<int>{2, 6, 1, 5}));
}

TEST(ByHand, PlacingFillsTheFirstEmptyPlace) {
    PlayerGroupList players = playersOf(6);
    // The return value is the place within the group, not the tee order: in group 2, places 1 to 4
    // are tee orders 5 to 8.
    for (int record = 1; record <= 4; ++record) EXPECT_EQ(placeByHand(players, record, 2), record);
    EXPECT_EQ(teeOrders(players), (std::vector<int>{5, 6, 7, 8, 0, 0}));
    EXPECT_EQ(groupMembers(players, 2), (std::array<int, 4>{1, 2, 3, 4}));

    EXPECT_EQ(placeByHand(players, 5, 2), 0);  // a fifth player: nothing happens
    EXPECT_EQ(players[4].TeeOrder, 0);
    EXPECT_EQ(players[4].GroupNumber, 0);

    EXPECT_TRUE(removeFromGroup(players, 2));
    EXPECT_EQ(players[1].TeeOrder, 0);
    EXPECT_EQ(players[1].GroupNumber, 0);
    EXPECT_EQ(players[1].GroupPosition, 0);
    // Removing a player leaves a hole, and the others keep their tee orders. The next player
    // placed takes that hole, here place 2 with tee order 6.
    EXPECT_EQ(groupMembers(players, 2), (std::array<int, 4>{1, 0, 3, 4}));
    EXPECT_EQ(placeByHand(players, 5, 2), 2);
    EXPECT_EQ(players[4].TeeOrder, 6);
    EXPECT_EQ(players[4].GroupNumber, 2);

    EXPECT_EQ(placeByHand(players, 7, 1), 0);  // no such record
    // Records count from 1, so 0 names nobody and nothing is removed.
    EXPECT_FALSE(removeFromGroup(players, 0));
}

TEST(ByHand, TeeOrdersPastThePlayerCountAreFound) {
    PlayerGroupList players = playersOf(3);
    // Only tee orders are set here, so the members must be found from them and not from
    // GroupNumber. Tee order 14 is place 2 of group 4, 13 is place 1, and 40 is place 4 of group
    // 10, far beyond what three players would fill.
    players[0].TeeOrder = 14;
    players[2].TeeOrder = 13;
    players[1].TeeOrder = 40;
    EXPECT_EQ(groupMembers(players, 4), (std::array<int, 4>{3, 1, 0, 0}));
    EXPECT_EQ(groupMembers(players, 10), (std::array<int, 4>{0, 0, 0, 2}));
    // Group 0 stands for the ungrouped and has no members to list.
    EXPECT_EQ(groupMembers(players, 0), (std::array<int, 4>{}));
    EXPECT_EQ(teeOrderList(players), (std::vector<TeeOrderEntry>{{13, 3}, {14, 1}, {40, 2}}));
}

TEST(ClearAll, ResetsGroupsAndRoundRobin) {
    PlayerGroupList players = playersOf(4);
    testing_support::FixedRandom random;
    sortGroups(players, {GroupMethod::RoundRobin, GroupMix::Standard, 2, 4, 2}, {}, random);
    clearAllGroups(players);
    for (const auto& p : players) {
        EXPECT_EQ(p.TeeOrder, 0);
        EXPECT_EQ(p.GroupNumber, 0);
        EXPECT_EQ(p.RoundsTotal, 0);
        EXPECT_EQ(p.RoundNumber, 2);  // kept, as is GroupPosition
    }
    EXPECT_TRUE(teeOrderList(players).empty());
    // With players present but nobody grouped the count is 1; it is 0 only when there are no
    // players, as the next test shows.
    EXPECT_EQ(tallyGroups(players).GroupCount, 1);
}

TEST(Exit, RecountFromTheRecords) {
    EXPECT_EQ(tallyGroups({}).GroupCount, 0);
    PlayerGroupList players = playersOf(3, 2);
    players[4].Sex = 7;  // any value but 0 counts as a lady
    GroupTally none = tallyGroups(players);
    EXPECT_EQ(none.MenCount, 3);
    EXPECT_EQ(none.LadiesCount, 2);
    EXPECT_EQ(none.GroupCount, 1);
    EXPECT_TRUE(none.TeeOrderList.empty());

    // Group 3 starts at tee order 9, so record 4 gets 9 and record 5 gets 10, while record 2 gets
    // 1 in group 1. Group 2 stays empty.
    placeByHand(players, 4, 3);
    placeByHand(players, 2, 1);
    placeByHand(players, 5, 3);
    players[0].TeeOrder = 9;  // same tee order as record 4: record order kept
    players[0].GroupNumber = 3;
    GroupTally t = tallyGroups(players);
    // The count is the highest group in use, not the number of groups with players, which would be
    // 2 here.
    EXPECT_EQ(t.GroupCount, 3);
    EXPECT_EQ(t.TeeOrderList, (std::vector<TeeOrderEntry>{{1, 2}, {9, 1}, {9, 4}, {10, 5}}));
}

TEST(TeeOffTimes, FromStartAndInterval) {
    struct Case {
        // Times are minutes since midnight. The first group goes off at the start and each later
        // one an interval after it: group 3 from 480 at 7.5 gives 480 + 2 * 7.5 = 495. A start or
        // interval of 0 is replaced by its default before the sum.
        int group, start;
        double interval;
        int minutes;
        // The text is eight characters wide in each row, so the noon form ends in a space that
        // belongs to the expected value.
        const char* text;
    } cases[] = {
        {3, 480, 7.5, 495, "08:15 AM"},
        {1, 480, 7.5, 480, "08:00 AM"},
        {2, 480, 7.5, 488, "08:08 AM"},
        {4, 480, 7.5, 503, "08:23 AM"},  // 502.5 goes up by the 0.01
        {1, 0, 0, 360, "06:00 AM"},      // not set: 6:00 AM and 7.5 minutes
        {3, 0, 0, 375, "06:15 AM"},
        {2, 715, 5, 720, "12:00 N "},
        {5, 780, 10, 820, "01:40 PM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(teeOffTime(c.group, c.start, c.interval), c.minutes) << c.group << " " << c.start;
        EXPECT_EQ(teeOffText(c.group, c.start, c.interval), c.text);
    }
    EXPECT_EQ(effectiveStartTime(0), 360);
    EXPECT_EQ(effectiveTeeInterval(0), 7.5);
}

TEST(TeeOffTimes, StartTimeShownAsStored) {
    struct Case {
        // One digit is read as an hour; with three or four digits the last two are minutes. No AM
        // or PM is typed: hours 1 and 3 become afternoon, so "130" is 13 * 60 + 30 = 810, while 8
        // and 11 stay in the morning.
        const char* typed;
        // Empty input and "0" both store 0, which the tee-off calculation reads as not set, and
        // the shown text stays empty instead of reading as midnight.
        int stored;
        const char* shown;
    } cases[] = {
        {"8", 480, "08:00 AM"},  {"130", 810, "01:30 PM"}, {"345", 945, "03:45 PM"},
        {"1100", 660, "11:00 AM"}, {"", 0, ""},            {"0", 0, ""},
    };
    for (const auto& c : cases) {
        StartTimeEntry e = startTimeFromTyped(c.typed);
        EXPECT_EQ(e.StartTime, c.stored) << c.typed;
        EXPECT_EQ(e.shown, c.shown) << c.typed;
    }
}

TEST(ScoreEntryOrder, TeeOrderUnlessNobodyIsGrouped) {
    const std::vector<int> names = {3, 1, 2};
    const std::vector<TeeOrderEntry> tee = {{1, 2}, {2, 3}, {5, 1}};
    const std::vector<TeeOrderEntry> lastIsRecordOne = {{1, 3}, {2, 2}, {3, 1}};
    struct Case {
        const char* name;
        // Only 1 asks for tee order; 0 and 3 are read as 2, alphabetical. Even with 1, an empty
        // tee order list falls back to the names order, so score entry still reaches the players
        // before anyone is grouped.
        int entryOrder;
        std::vector<TeeOrderEntry> list;
        std::vector<int> order;
    } cases[] = {
        {"by foursome", 1, tee, {2, 3, 1}},
        {"last tee order held by record 1", 1, lastIsRecordOne, {3, 2, 1}},
        {"nobody grouped", 1, {}, names},
        {"alphabetical", 2, tee, names},
        {"0 reads as alphabetical", 0, tee, names},
        {"3 reads as alphabetical", 3, tee, names},
    };
    for (const auto& c : cases) EXPECT_EQ(scoreEntryOrder(c.entryOrder, c.list, names), c.order) << c.name;
    EXPECT_EQ(normalEntryOrder(0), 2);
    EXPECT_EQ(normalEntryOrder(3), 2);
    EXPECT_EQ(normalEntryOrder(1), 1);
    EXPECT_EQ(normalEntryOrder(2), 2);
}

// Sort on the open tournament: the group fields written into the records (nothing else in them
// changes), the tee order taken from them and GroupCount stored; a refused sort writes nothing.
TEST(GroupingsOnFile, SortAndStoreWritesTheGroupFieldsTheTeeOrderAndTheGroupCount) {
    testing_support::TempDir dir;
    TournamentData data{dir.path()};
    data.openProgramFiles();
    ASSERT_EQ(data.createTournament("G.TNT", 1), 0);
    // Handicap order differs from record order here: records 1, 2 and 3 hold 18, 4 and 11, so the
    // sort must place them 2, 3, 1.
    const int handicaps[] = {18, 4, 11};
    for (int h : handicaps) {
        PlayerRecord p;
        p.LastName = "P";
        p.Handicap = static_cast<std::int16_t>(h);
        // A field outside grouping, different for each player. Record 1 gets 70 + 18 = 88, which
        // is read back after the sort to show that the rest of the record survived.
        p.GrossScore = 70 + h;
        ASSERT_EQ(data.appendPlayer(p), TournamentData::AppendResult::Added);
    }
    testing_support::FixedRandom random;
    PlayerGroupList players = readGroupFields(data);
    ASSERT_EQ(players.size(), 3u);
    SortOptions options;
    options.groupSize = 2;
    // No handicap order is passed in, unlike with sortGroups; it has to come from the open
    // tournament.
    const StoredSort sorted = sortAndStore(data, players, options, random);
    ASSERT_FALSE(sorted.result.refused);
    EXPECT_TRUE(sorted.written);
    // By handicap, in pairs: 4 (record 2), 11 (record 3), then 18 (record 1) opens group 2.
    EXPECT_EQ(data.readPlayer(2)->TeeOrder, 1);
    EXPECT_EQ(data.readPlayer(3)->TeeOrder, 2);
    EXPECT_EQ(data.readPlayer(1)->TeeOrder, 5);
    EXPECT_EQ(data.readPlayer(1)->GroupNumber, 2);
    EXPECT_EQ(data.readPlayer(1)->GrossScore, 88);
    EXPECT_EQ(data.settings.GroupCount, 2);
    std::vector<int> teeOrder;
    // The index must already follow the new tee orders, with no rebuild called in between.
    for (const auto& e : data.indexes().teeOrder) teeOrder.push_back(e.record);
    EXPECT_EQ(teeOrder, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(readGroupFields(data)[0].TeeOrder, 5);

    // A single player cannot be grouped: nothing is written.
    ASSERT_TRUE(data.deletePlayer(3));
    // Record 1 is left alone with tee order 5 and the stored count of 2 from the first sort. A
    // refused sort that still wrote its fields would change these values.
    ASSERT_TRUE(data.deletePlayer(2));
    data.rebuildIndexes();
    PlayerGroupList one = readGroupFields(data);
    const StoredSort refused = sortAndStore(data, one, options, random);
    EXPECT_TRUE(refused.result.refused);
    EXPECT_EQ(data.readPlayer(1)->TeeOrder, 5);
    EXPECT_EQ(data.settings.GroupCount, 2);
}
