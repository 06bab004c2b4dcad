/*
 * Turns arrow presses into changes of the four spin values and turns the resulting choices into
 * one report. A step starts from a spin's position, and an accepted value sets both position and
 * shown, while a refused one moves position alone. The refusal rules and chooseReport read only
 * the shown values, so a refused value cannot reach a report. The refusals do not cover every
 * combination, and chooseReport answers the rest with Nothing.
 */
#include "tournament/ResultsSelection.h"

namespace tournament {

namespace {
// Values run from 1 to last and close into a ring: with last 7, 8 becomes 1 and 0 becomes 7.
int wrap(int value, int last) {
    if (value > last) return 1;
    if (value < 1) return last;
    return value;
}
int stepped(const Spin& spin, Step step, int last) {
    return wrap(spin.position + (step == Step::Next ? 1 : -1), last);
}
bool refusesGrossNet(Competition c) {
    return c == Competition::Skins || c == Competition::QuotaPoints || c == Competition::BestBall ||
           c == Competition::RoundRobin;
}
void show(Spin& spin, int value) { spin.shown = spin.position = value; }
}  // namespace

bool stepCompetition(ResultsSelection& s, Step step) {
    // The new competition is shown first because the adjustments below depend on it. No
    // competition is refused, so the result is always true.
    show(s.competition, stepped(s.competition, step, 7));
    const Competition c = s.competitionShown();
    // Going through show moves the position as well, so a place left over from a refused grouping
    // is dropped and the next step starts from the forced value.
    if (c == Competition::Skins) show(s.grouping, static_cast<int>(Grouping::Individual));
    if (c == Competition::BestBall || c == Competition::RoundRobin)
        show(s.grouping, static_cast<int>(Grouping::GroupTotals));
    // A "Gross/Net" left over from the competition before would reach reports that only know
    // Gross or Net.
    if (refusesGrossNet(c) && s.sortingShown() == Sorting::GrossNet) show(s.sorting, static_cast<int>(Sorting::Gross));
    if (!addToTotalsVisible(s)) s.addToTotals = false;
    return true;
}

bool stepSorting(ResultsSelection& s, Step step) {
    const int to = stepped(s.sorting, step, 3);
    // The position moves before the refusal test. With Skins at Net (2), Next puts the position at
    // 3 and is refused while Net stays shown; another Next wraps from 3 to 1 and shows Gross.
    // Without this the arrow would stick at Net.
    s.sorting.position = to;
    if (to == static_cast<int>(Sorting::GrossNet) && refusesGrossNet(s.competitionShown())) return false;
    s.sorting.shown = to;
    return true;
}

bool stepGrouping(ResultsSelection& s, Step step) {
    const int to = stepped(s.grouping, step, 3);
    s.grouping.position = to;
    const Competition c = s.competitionShown();
    const auto g = static_cast<Grouping>(to);
    bool refused = false;
    if (g == Grouping::Individual) refused = c == Competition::BestBall || c == Competition::RoundRobin;
    // Tested against the sorting on show, since chooseReport has no group totals for "Gross/Net".
    if (g == Grouping::GroupTotals) refused = s.sortingShown() == Sorting::GrossNet;
    if (g == Grouping::MultipleRounds) refused = c == Competition::Skins || c == Competition::BestBall;
    if (refused) return false;
    s.grouping.shown = to;
    // Leaving Group Totals hides the option, so its flag must not stay set behind the user's back.
    if (!addToTotalsVisible(s)) s.addToTotals = false;
    return true;
}

void stepFlight(ResultsSelection& s, Step step) {
    int f = s.flight + (step == Step::Next ? 1 : -1);
    // Not a ring like the other spins: Next from 300 gives 0 (All), but Previous from All gives
    // -1, which is put back to 0, so it stays at All.
    if (f > MaxFlight || f <= 0) f = 0;
    s.flight = f;
}

bool addToTotalsVisible(const ResultsSelection& s) {
    return s.competitionShown() == Competition::RoundRobin && s.groupingShown() == Grouping::GroupTotals;
}

std::string competitionText(int competition) {
    static const char* const names[] = {"Standard", "Callaway", "Skins", "Quota Points", "Hidden Hole", "Best Ball",
                                        "Round Robin"};
    return competition >= 1 && competition <= 7 ? names[competition - 1] : "";
}
std::string sortingText(int sorting) {
    static const char* const names[] = {"Gross", "Net", "Gross/Net"};
    return sorting >= 1 && sorting <= 3 ? names[sorting - 1] : "";
}
std::string groupingText(int grouping) {
    static const char* const names[] = {"Individual", "Group Totals", "Multiple Rounds"};
    return grouping >= 1 && grouping <= 3 ? names[grouping - 1] : "";
}
std::string flightText(int flight) { return flight <= 0 ? "All" : std::to_string(flight); }

ResultsReport chooseReport(const ResultsSelection& s) {
    using R = ResultsReport;
    const Competition c = s.competitionShown();
    const Grouping g = s.groupingShown();
    const Sorting so = s.sortingShown();
    const bool split = so == Sorting::GrossNet;
    switch (c) {
    case Competition::Standard:
    case Competition::Callaway:
    case Competition::HiddenHole:
        if (g == Grouping::Individual) return split ? R::GrossNetSplitResults : R::IndividualResults;
        // stepSorting does not look at the grouping, so "Gross/Net" can be on show with a grouping
        // other than Individual; that pair ends here.
        if (split) return R::Nothing;
        if (g == Grouping::GroupTotals) return c == Competition::Standard ? R::GroupTotalsResults : R::GroupSummaryResults;
        if (c == Competition::Standard) return R::MultiRoundTotals;
        // The season lists of Callaway and Hidden Hole rank on net only, so Gross has no report.
        if (so == Sorting::Gross) return R::Nothing;
        return c == Competition::Callaway ? R::MultiRoundTotals : R::HiddenHoleRoundTotals;
    case Competition::Skins:
        return !split && g != Grouping::MultipleRounds ? R::SkinsResults : R::Nothing;
    case Competition::QuotaPoints:
        if (split) return R::Nothing;
        if (g == Grouping::Individual) return R::QuotaResults;
        return g == Grouping::GroupTotals ? R::QuotaGroupResults : R::MultiRoundTotals;
    case Competition::BestBall:
        return !split && g == Grouping::GroupTotals ? R::GroupTotalsResults : R::Nothing;
    case Competition::RoundRobin:
        return !split && g != Grouping::Individual ? R::RoundRobinResults : R::Nothing;
    }
    return R::Nothing;
}

}  // namespace tournament
