// Quota points (individual and by group) and skins: the points and winners, their order, and
// the report lines.
#include <gtest/gtest.h>

#include "CompetitionBuilders.h"
#include "tournament/QuotaPoints.h"
#include "tournament/Skins.h"

using namespace tournament;
using namespace testing_support;

// Checks quota points and skins from hole scores through to finished report lines. Small fields of
// players are scored once by a compute function; the tests then look at the ranking or winners,
// and hand the same result to the report functions for display cells and printed text. For quota
// points, storeQuotaPoints also writes the run's points into the players, and the reports show
// these, while group totals come from the result itself. Storing therefore has to precede the
// quota reports, and points left from earlier runs must not leak into the totals.
TEST(QuotaPoints, PointsByScoreAgainstPar) {
    // With all six entries 0 the built-in scale applies, from 0 for a double bogey up to 5 for
    // three under par.
    const std::array<std::int16_t, 6> builtIn{};
    // The entries run from two over par to three under: index 0 is +2 and index 5 is -3. Scores
    // outside that range, +3 or -4, earn nothing even when points are set.
    const std::array<std::int16_t, 6> set{7, 8, 9, 10, 11, 12};
    const struct { int overPar, builtIn, set; } cases[] = {
        {3, 0, 0}, {2, 0, 7}, {1, 1, 8}, {0, 2, 9}, {-1, 3, 10}, {-2, 4, 11}, {-3, 5, 12}, {-4, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quotaPointsFor(c.overPar, builtIn), c.builtIn) << c.overPar;
        EXPECT_EQ(quotaPointsFor(c.overPar, set), c.set) << c.overPar;
    }
    // Par 4s: a par, a birdie, an unplayed hole, a triple bogey, an ace (a double eagle), netting 0.
    PlayerRecord p = scoredPlayer("Able", "Ann", holes({4, 3, 0, 7, 1}));
    // Two holes have net 0 for different reasons: the third was not played, the fifth is a gross
    // ace less a stroke. The gross score tells them apart, so on a par 3 only the fifth earns
    // points, 5 for three under.
    p.NetHoleScore = holes({3, 2, 0, 6, 0});
    EXPECT_EQ(quotaPointsOf(p, allHoles(4), ScoreBasis::Gross, builtIn), 2 + 3 + 0 + 0 + 5);
    EXPECT_EQ(quotaPointsOf(p, allHoles(4), ScoreBasis::Net, builtIn), 3 + 4 + 0 + 0 + 0) << "net 0 is -4: nothing";
    const HoleArray par3 = allHoles(3);
    EXPECT_EQ(quotaPointsOf(p, par3, ScoreBasis::Net, builtIn), 2 + 3 + 0 + 0 + 5) << "net 0 on a par 3 is played";
}

namespace {

// Able: all pars, 36 points. Baker: all bogeys, 18. Cole: 9 pars and 9 bogeys, 27, not in
// competition. Dale: 9 pars and 9 bogeys, 27. Eve: cleared, with 30 points from an earlier run.
std::vector<PlayerRecord> quotaField() {
    // Nine pars at 2 points and nine bogeys at 1 make 27 on the built-in scale.
    HoleArray mixed = allHoles(4);
    for (std::size_t h = 9; h < 18; ++h) mixed[h] = 5;
    PlayerRecord cole = grouped(scoredPlayer("Cole", "Cy", mixed), 2, 5);
    cole.InCompetition = "N";
    PlayerRecord eve = grouped(player("Eve", "Em"), 2, 7);
    eve.QuotaGross = 30;
    PlayerRecord dale = grouped(scoredPlayer("Dale", "Di", mixed), 2, 6);
    dale.Flight = 2;
    return {grouped(scoredPlayer("Able", "Ann", allHoles(4)), 1, 1), grouped(scoredPlayer("Baker", "Bob", allHoles(5)), 1, 2),
            cole, dale, eve};
}

}  // namespace

TEST(QuotaPoints, OrderAndStoredPoints) {
    auto players = quotaField();
    PlayerRecord twin = scoredPlayer("Twin", "Ty", allHoles(5));  // 18 points, taken before Baker
    players.push_back(twin);
    // The index gives one-based player numbers, and Twin, number 6, is placed ahead of Baker,
    // number 2. Sorting by points must be stable for this order to survive at 18 each.
    const auto index = indexOf(players, {1, 6, 2, 3, 4, 5});
    const QuotaResult r = computeQuotaPoints(players, index, TournamentSettingsRecord::blank(), setting("Course"),
                                             ScoreBasis::Gross);
    const std::vector<RankedPlayer> expected{{1, 36}, {4, 27}, {6, 18}, {2, 18}};
    EXPECT_EQ(r.order, expected) << "not in competition and no score are left out; ties keep the index order";
    // The numbers of the players written come back in ascending order, not in ranking order.
    EXPECT_EQ(storeQuotaPoints(r, players), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(players[0].QuotaGross, 36);
    EXPECT_EQ(players[0].QuotaNet, 0) << "a gross run leaves the net points";
    EXPECT_EQ(players[4].QuotaGross, 30) << "not scored this run: not written";
}

TEST(QuotaPoints, ListLines) {
    auto players = quotaField();
    // The display row of a gross list also carries the stored net points, so Baker's 11 must
    // appear there although this run never computed it. The printed line leaves it out.
    players[1].QuotaNet = 11;  // from an earlier net run
    const QuotaResult r = computeQuotaPoints(players, grossIndexOf(players), TournamentSettingsRecord::blank(),
                                             setting("Course"), ScoreBasis::Gross);
    storeQuotaPoints(r, players);
    // The result covers all flights; the run passed to the report decides which flight is listed,
    // so one computation serves several lists.
    const CompetitionReport all = quotaReport(players, r, competitionRun(ScoreBasis::Gross));
    EXPECT_EQ(all.display.caption, "Gross Quota Points   Flight All");
    const std::vector<std::string> expected{
        "  FAIRLOW QUILLET  QUOTA POINTS  FLIGHT ALL  12-13-2026",
        "   GR  NT NAME                              GRS    NET",
        "  --- --- ----                              ---    ---",
        pad(pad("    1", 10) + "Able Ann", 44) + " 36",
        pad(pad("    2", 10) + "Dale Di", 44) + " 27",
        pad(pad("    3", 10) + "Baker Bob", 44) + " 18",
    };
    EXPECT_EQ(all.printed.texts(), expected) << "no total line for all flights";
    ASSERT_EQ(all.display.rows.size(), 3u);
    EXPECT_EQ(all.display.rows[2], (CompetitionCells{"3", "", " Baker Bob", "Y", "18", "", "11"}));

    const CompetitionReport flight1 = quotaReport(players, r, competitionRun(ScoreBasis::Gross, 1));
    const auto texts = flight1.printed.texts();
    // Title, two heading lines, two players and the total, which is printed only for a single
    // flight.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "  FAIRLOW QUILLET  QUOTA POINTS  FLIGHT 1  12-13-2026");
    // Baker is third in the whole field but second in flight 1.
    EXPECT_EQ(texts[4], pad(pad("    2", 10) + "Baker Bob", 44) + " 18") << "ranks count the listed players";
    // The total is one character wider than a player's points and starts one column earlier, so 54
    // still lines up under 36 and 18.
    EXPECT_EQ(texts[5], pad(pad("", 10) + "TOTAL", 43) + "  54");
    EXPECT_EQ(flight1.display.rows.back(), (CompetitionCells{"", "", "Total", "", "54", "", ""}));

    const QuotaResult net = computeQuotaPoints(players, grossIndexOf(players), TournamentSettingsRecord::blank(),
                                               setting("Course"), ScoreBasis::Net);
    storeQuotaPoints(net, players);
    const CompetitionReport netList = quotaReport(players, net, competitionRun(ScoreBasis::Net, 2));
    ASSERT_EQ(netList.printed.texts().size(), 5u);
    // A net list moves the rank and the points into their own columns: the rank ends in column 9
    // instead of 5, the points in column 54 instead of 47.
    EXPECT_EQ(netList.printed.texts()[3], pad(pad("        1", 10) + "Dale Di", 51) + " 27");
    EXPECT_EQ(netList.printed.texts()[4], pad(pad("", 10) + "TOTAL", 50) + "  27");
    // The gross cell stays empty in a net list, although the earlier gross run stored 27 for Dale.
    EXPECT_EQ(netList.display.rows[0], (CompetitionCells{"", "1", " Dale Di", "Y", "", "", "27"}));
}

TEST(QuotaPoints, GroupsAddOnlyThisRunsPoints) {
    auto players = quotaField();
    const QuotaResult r = computeQuotaPoints(players, grossIndexOf(players), TournamentSettingsRecord::blank(),
                                             setting("Course"), ScoreBasis::Gross);
    storeQuotaPoints(r, players);
    // Groups are gathered by walking the tee order, then ranked by points. Flight 0 stands for all
    // flights.
    const auto groups = quotaGroups(players, teeOrderOf(players), r, 0);
    ASSERT_EQ(groups.size(), 2u);
    // Able's 36 and Baker's 18 make 54.
    EXPECT_EQ(groups[0], (QuotaGroupEntry{1, 54}));
    EXPECT_EQ(groups[1], (QuotaGroupEntry{2, 27})) << "Cole is not in competition; Eve's old 30 is not counted";

    const CompetitionReport rep = quotaGroupReport(players, groups, r, competitionRun(ScoreBasis::Gross));
    EXPECT_EQ(rep.display.caption, "Gross Sort - Quota Points   Flight All");
    const auto texts = rep.printed.texts();
    // Three heading lines, then each group's members followed by a summary line, a points line and
    // a blank one: 2 + 3 for group 1 and 3 + 3 for group 2.
    ASSERT_EQ(texts.size(), 3u + 5u + 6u);
    EXPECT_EQ(texts[0], "  FAIRLOW QUILLET  QUOTA POINTS   FLIGHT ALL  12-13-2026");
    EXPECT_EQ(texts[3], pad(pad("", 10) + "Able Ann", 44) + " 36");
    EXPECT_EQ(texts[5], "   1      SUMMARY");
    EXPECT_EQ(texts[6], pad("", 44) + " 54");
    EXPECT_TRUE(rep.printed.lines[5].bold);
    EXPECT_TRUE(rep.printed.lines[6].bold);
    EXPECT_EQ(texts[7], "");
    EXPECT_EQ(texts[10], pad(pad("", 10) + "Eve Em", 44) + "   ") << "a cleared member shows no points";
    // The display shows 0 for Eve where the printed line has blanks.
    EXPECT_EQ(rep.display.rows[6], (CompetitionCells{"", "", "Eve " + pad("Em", 12), "Y", "0", "", "0"}));
    // On the display the summary and its points share one row, so group 1 takes four rows with the
    // empty one, against five printed lines.
    EXPECT_EQ(rep.display.rows[2], (CompetitionCells{"", "", "SUMMARY GROUP  1", "", "54", "", ""}));
    EXPECT_EQ(rep.display.rows[3], CompetitionCells{});

    // Flight 2: only Dale's group, and the group 1 met first is stored with 0 points and not listed.
    const auto flight2 = quotaGroups(players, teeOrderOf(players), r, 2);
    ASSERT_EQ(flight2.size(), 2u);
    EXPECT_EQ(flight2[0], (QuotaGroupEntry{2, 27}));
    EXPECT_EQ(flight2[1], (QuotaGroupEntry{1, 0}));
    const auto net = quotaGroupReport(players, flight2, r, competitionRun(ScoreBasis::Net, 2));
    EXPECT_EQ(net.printed.texts()[6], " " + std::string("       2") + " SUMMARY");
    // All three members of group 2 are printed although only Dale is in flight 2; the flight
    // limits the points, not the names.
    EXPECT_EQ(net.printed.texts().size(), 3u + 3u + 3u);
}

namespace {

// Holes 5, 6 and 7 of four players taken in this order.
std::vector<PlayerRecord> skinsField() {
    return {
        scoredPlayer("Able", "Ann", holes({0, 0, 0, 0, 3, 4, 4})),
        scoredPlayer("Baker", "Bob", holes({0, 0, 0, 0, 4, 3, 4})),
        scoredPlayer("Cole", "Cy", holes({0, 0, 0, 0, 3, 4, 3})),
        scoredPlayer("Dale", "Di", holes({0, 0, 0, 0, 5, 0, 0, 5})),
    };
}

}  // namespace

TEST(Skins, WinnersByHole) {
    auto players = skinsField();
    const auto skins = computeSkins(players, indexOf(players, {1, 2, 3, 4}), ScoreBasis::Gross, 0);
    // Each skin holds the hole, the player number and the winning score, with holes and players
    // counted from 1.
    const std::vector<Skin> expected{
        {6, 2, 3},  // 4, 3, 4: Baker
        {7, 3, 3},  // 4, 4, 3: the earlier tie does not survive a lower score
        {8, 4, 5},  // only one contestant scored it
    };
    EXPECT_EQ(skins, expected) << "hole 5: 3, 4, 3, 5 is a tie";

    // Array index 5 is hole 6. Dale's 2 would beat Baker's 3 there if he were still competing.
    players[3].HoleScore[5] = 2;
    players[3].InCompetition = "N";
    EXPECT_EQ(computeSkins(players, indexOf(players, {1, 2, 3, 4}), ScoreBasis::Gross, 0)[0], (Skin{6, 2, 3}))
        << "a lower score by a player not in competition is ignored";
    players[1].Flight = 2;
    const std::vector<Skin> baker{{5, 2, 4}, {6, 2, 3}, {7, 2, 4}};
    EXPECT_EQ(computeSkins(players, indexOf(players, {1, 2, 3, 4}), ScoreBasis::Gross, 2), baker)
        << "flight 2 holds only Baker: every hole he scored is his";
}

TEST(Skins, NetAceAndHighScores) {
    // On hole 2 Able's 19 is the only score, yet it wins nothing. Baker's net 0 there goes with a
    // gross 0 and so counts as unplayed, unlike Able's net 0 after a gross ace.
    std::vector<PlayerRecord> players{scoredPlayer("Able", "Ann", holes({1, 19})), scoredPlayer("Baker", "Bob", holes({3, 0}))};
    players[0].NetHoleScore = holes({0, 19});
    players[1].NetHoleScore = holes({2, 0});
    const auto skins = computeSkins(players, indexOf(players, {2, 1}, true), ScoreBasis::Net, 0);
    EXPECT_EQ(skins, (std::vector<Skin>{{1, 1, 0}})) << "a net 0 on a played hole wins; a 19 never does";

    const auto r = skinsReport(players, skins, competitionRun(ScoreBasis::Net));
    EXPECT_EQ(r.display.caption, "Net Skins Competition   Flight All");
    EXPECT_EQ(r.display.titles[0], "Hol");
    EXPECT_EQ(r.display.titles[1], "Hol");
    // The winning 0 is a real score and must be shown as "0", not left blank. In a net list the
    // hole number moves to the second cell.
    EXPECT_EQ(r.display.rows, (std::vector<CompetitionCells>{{"", "1", " Able Ann", "Y", "", "", "0"}}));
    EXPECT_EQ(r.printed.texts().back(), pad(pad(" " + std::string("   1"), 8) + "Able Ann", 51) + "  0");
}

TEST(Skins, PrintedLines) {
    const auto players = skinsField();
    // Hole 5 is tied at 3, so it has no line; the printed list goes straight to hole 6.
    const auto skins = computeSkins(players, indexOf(players, {1, 2, 3, 4}), ScoreBasis::Gross, 0);
    const auto r = skinsReport(players, skins, competitionRun(ScoreBasis::Gross));
    const std::vector<std::string> expected{
        "  FAIRLOW QUILLET  SKINS  FLIGHT ALL  12-13-2026",
        "  HOLE  NAME                                 GRS    NET",
        "  ----  ----                                 ---    ---",
        pad(pad("    6", 8) + "Baker Bob", 44) + "  3",
        pad(pad("    7", 8) + "Cole Cy", 44) + "  3",
        pad(pad("    8", 8) + "Dale Di", 44) + "  5",
    };
    EXPECT_EQ(r.printed.texts(), expected);
    EXPECT_TRUE(r.printed.lines[0].bold);
    EXPECT_TRUE(r.printed.lines[1].bold);
    EXPECT_FALSE(r.printed.lines[3].bold);
    EXPECT_EQ(r.display.rows[0], (CompetitionCells{"6", "", " Baker Bob", "Y", "3", "", ""}));

    // An empty list of skins is valid input, and the report still carries its title and headings.
    const auto none = skinsReport(players, {}, competitionRun(ScoreBasis::Gross));
    EXPECT_EQ(none.printed.texts().size(), 3u) << "only the title and headings";
    EXPECT_TRUE(none.display.rows.empty());
}
