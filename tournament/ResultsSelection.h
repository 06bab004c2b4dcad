#pragma once
// The choices of Select Tournament Sort: the four spin selectors with their refusals and
// wrap-around, which report the choices run, and the texts their panels show.
#include <string>

namespace tournament {

enum class Competition { Standard = 1, Callaway, Skins, QuotaPoints, HiddenHole, BestBall, RoundRobin };
enum class Sorting { Gross = 1, Net, GrossNet };
enum class Grouping { Individual = 1, GroupTotals, MultipleRounds };

inline constexpr int MaxFlight = 300;

// A spin selector's value as shown, and the place the arrows stepped to. They differ after a
// refused value: the panel keeps the value it showed, and the next step in the same direction
// goes on from the refused one.
struct Spin {
    int shown = 1;
    int position = 1;
};

struct ResultsSelection {
    Spin competition{1, 1};
    Spin sorting{1, 1};
    Spin grouping{1, 1};
    int flight = 0;  // 0 = "All"
    bool print = false;
    bool addToTotals = false;

    Competition competitionShown() const { return static_cast<Competition>(competition.shown); }
    Sorting sortingShown() const { return static_cast<Sorting>(sorting.shown); }
    Grouping groupingShown() const { return static_cast<Grouping>(grouping.shown); }
};

enum class Step { Next, Previous };

// Each returns false when the value stepped to is refused (the screen beeps).
// Skins sets the grouping to Individual, Best Ball and Round Robin to Group Totals. A competition
// that refuses "Gross/Net" while it is shown sets the sorting back to Gross.
bool stepCompetition(ResultsSelection& s, Step step);
bool stepSorting(ResultsSelection& s, Step step);
bool stepGrouping(ResultsSelection& s, Step step);
// All, 1, 2, ... 300, All.
void stepFlight(ResultsSelection& s, Step step);

// "Add to Totals?" is there only for Round Robin with Group Totals.
bool addToTotalsVisible(const ResultsSelection& s);

std::string competitionText(int competition);  // "Standard", "Callaway", ...
std::string sortingText(int sorting);          // "Gross", "Net", "Gross/Net"
std::string groupingText(int grouping);        // "Individual", "Group Totals", "Multiple Rounds"
std::string flightText(int flight);            // "All" or the number

// The report procedure the choices run.
enum class ResultsReport {
    Nothing,
    IndividualResults,
    GrossNetSplitResults,
    GroupSummaryResults,
    GroupTotalsResults,
    MultiRoundTotals,
    HiddenHoleRoundTotals,
    QuotaResults,
    QuotaGroupResults,
    SkinsResults,
    RoundRobinResults,
};
ResultsReport chooseReport(const ResultsSelection& s);

}  // namespace tournament
