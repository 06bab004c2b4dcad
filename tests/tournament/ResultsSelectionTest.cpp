// Select Tournament Sort: the spins with their refusals and wrap-around, "Add to Totals?" and the
// report each combination of choices runs.
#include <gtest/gtest.h>

#include "tournament/ResultsSelection.h"

using namespace tournament;

namespace {
// The arguments run competition, sorting, grouping. Competitions are 1 Standard, 2 Callaway, 3
// Skins, 4 Quota Points, 5 Hidden Hole, 6 Best Ball and 7 Round Robin; sortings are 1 Gross, 2 Net
// and 3 Gross/Net; groupings are 1 Individual, 2 Group Totals and 3 Multiple Rounds.
ResultsSelection with(int competition, int sorting, int grouping) {
    ResultsSelection s;
    s.competition = {competition, competition};
    s.sorting = {sorting, sorting};
    s.grouping = {grouping, grouping};
    return s;
}
}  // namespace

// A new selection starts at Standard, so one step back wraps to Round Robin, the last competition.
// Round Robin refuses Individual, so the grouping moves to Group Totals with it.
TEST(ResultsSpins, CompetitionWrapsAndSetsTheGroupingItNeeds) {
    ResultsSelection s;
    EXPECT_TRUE(stepCompetition(s, Step::Previous));
    EXPECT_EQ(s.competitionShown(), Competition::RoundRobin);
    EXPECT_EQ(s.groupingShown(), Grouping::GroupTotals);
    EXPECT_TRUE(stepCompetition(s, Step::Next));
    EXPECT_EQ(s.competitionShown(), Competition::Standard);
    EXPECT_EQ(s.groupingShown(), Grouping::GroupTotals);  // other competitions leave it

    // Callaway accepts Multiple Rounds, but Skins does not, so the second step puts the grouping
    // back to Individual.
    s = with(1, 1, 3);
    stepCompetition(s, Step::Next);  // Callaway
    stepCompetition(s, Step::Next);  // Skins
    EXPECT_EQ(s.groupingShown(), Grouping::Individual);
    // Best Ball follows Hidden Hole and refuses Individual, so Group Totals is set instead.
    s = with(5, 1, 1);
    stepCompetition(s, Step::Next);  // Best Ball
    EXPECT_EQ(s.groupingShown(), Grouping::GroupTotals);
}

// A refused step returns false and leaves the shown value, yet the spin's own position moves on.
// Without that, the next step would meet the same refused value again and the user could not get
// past it.
TEST(ResultsSpins, ARefusedValueBeepsKeepsTheShownValueAndTheNextStepGoesPastIt) {
    // Sorting for Skins: Gross, Net, refused, Gross.
    ResultsSelection s = with(3, 1, 1);
    EXPECT_TRUE(stepSorting(s, Step::Next));
    EXPECT_EQ(s.sortingShown(), Sorting::Net);
    EXPECT_FALSE(stepSorting(s, Step::Next));
    EXPECT_EQ(s.sortingShown(), Sorting::Net);
    // The position stands on the refused Gross/Net (3), so this step wraps to 1, Gross.
    EXPECT_TRUE(stepSorting(s, Step::Next));
    EXPECT_EQ(s.sortingShown(), Sorting::Gross);

    struct Case {
        int competition, sorting, from;
        Step step;
        bool accepted;
        int shownAfter;
    } cases[] = {
        {6, 1, 2, Step::Next, false, 2},      // Best Ball: Multiple Rounds refused
        {6, 1, 2, Step::Previous, false, 2},  // Best Ball: Individual refused
        {7, 1, 2, Step::Previous, false, 2},  // Round Robin: Individual refused
        {7, 1, 2, Step::Next, true, 3},       // Round Robin: Multiple Rounds
        {3, 1, 1, Step::Previous, false, 1},  // Skins: Multiple Rounds refused
        {1, 3, 1, Step::Next, false, 1},      // Gross/Net: Group Totals refused
        {1, 3, 1, Step::Previous, true, 3},
    };
    for (const Case& c : cases) {
        // Each case builds its own selection, so a position moved by a refusal does not carry into
        // the next one.
        ResultsSelection g = with(c.competition, c.sorting, c.from);
        EXPECT_EQ(stepGrouping(g, c.step), c.accepted) << c.competition << " " << c.from;
        EXPECT_EQ(g.grouping.shown, c.shownAfter) << c.competition << " " << c.from;
    }
}

// Changing the competition can make the present sorting invalid. Skins refuses Gross/Net, so the
// sorting falls back to Gross, and the selection still leads to a report.
TEST(ResultsSpins, ACompetitionThatRefusesGrossNetSetsTheSortingBackToGross) {
    ResultsSelection s = with(2, 3, 1);  // Callaway, Gross/Net
    stepCompetition(s, Step::Next);      // Skins
    EXPECT_EQ(s.sortingShown(), Sorting::Gross);
    EXPECT_NE(chooseReport(s), ResultsReport::Nothing);
}

// Flight 0 means All. The spin wraps upward only: 300 goes on to All, but stepping back from All
// stays there.
TEST(ResultsSpins, FlightRunsAllThroughThreeHundredAndBack) {
    ResultsSelection s;
    stepFlight(s, Step::Previous);
    EXPECT_EQ(s.flight, 0);
    stepFlight(s, Step::Next);
    EXPECT_EQ(flightText(s.flight), "1");
    s.flight = 300;
    stepFlight(s, Step::Next);
    EXPECT_EQ(flightText(s.flight), "All");
    s.flight = 1;
    stepFlight(s, Step::Previous);
    EXPECT_EQ(s.flight, 0);
}

// The request must be cleared when its box disappears; otherwise it would stay set out of the
// user's sight and still be there when Round Robin with Group Totals was chosen again.
TEST(ResultsSpins, AddToTotalsOnlyForRoundRobinWithGroupTotals) {
    ResultsSelection s = with(6, 1, 2);
    EXPECT_FALSE(addToTotalsVisible(s));
    stepCompetition(s, Step::Next);  // Round Robin
    EXPECT_TRUE(addToTotalsVisible(s));
    s.addToTotals = true;
    stepGrouping(s, Step::Next);  // Multiple Rounds
    EXPECT_FALSE(addToTotalsVisible(s));
    EXPECT_FALSE(s.addToTotals);
}

TEST(ResultsDispatch, EachCombinationRunsItsReport) {
    using R = ResultsReport;
    // The columns here are competition, grouping, sorting, which is not the order with() takes, so
    // the call below swaps the last two. The Nothing rows matter too: the spins accept Standard
    // with Gross/Net and Multiple Rounds, but no report belongs to it, and Callaway over several
    // rounds has one for Net but none for Gross.
    struct Case {
        int competition, grouping, sorting;
        R report;
    } cases[] = {
        {1, 1, 1, R::IndividualResults},     {1, 1, 2, R::IndividualResults},   {1, 1, 3, R::GrossNetSplitResults},
        {1, 2, 1, R::GroupTotalsResults},    {1, 3, 2, R::MultiRoundTotals},    {1, 3, 3, R::Nothing},
        {2, 1, 2, R::IndividualResults},     {2, 1, 3, R::GrossNetSplitResults}, {2, 2, 1, R::GroupSummaryResults},
        {2, 3, 2, R::MultiRoundTotals},      {2, 3, 1, R::Nothing},             {3, 1, 1, R::SkinsResults},
        {3, 2, 2, R::SkinsResults},          {4, 1, 1, R::QuotaResults},        {4, 2, 2, R::QuotaGroupResults},
        {4, 3, 1, R::MultiRoundTotals},      {5, 1, 1, R::IndividualResults},   {5, 1, 3, R::GrossNetSplitResults},
        {5, 2, 2, R::GroupSummaryResults},   {5, 3, 2, R::HiddenHoleRoundTotals}, {5, 3, 1, R::Nothing},
        {6, 2, 1, R::GroupTotalsResults},    {7, 2, 2, R::RoundRobinResults},   {7, 3, 1, R::RoundRobinResults},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseReport(with(c.competition, c.sorting, c.grouping)), c.report)
            << c.competition << "/" << c.grouping << "/" << c.sorting;
}
