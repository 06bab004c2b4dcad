#pragma once
// One results run, from the choices of Select Tournament Sort to what is shown or printed: the
// competition worked out from the open tournament, its results fields saved in the player records,
// the group totals passed through their scratch file, and the grid or the printed report built.
// The screen tells the problems, then hands the grid or the report to the output.
#include <string>
#include <vector>

#include "core/Dates.h"
#include "report/Grid.h"
#include "report/Report.h"
#include "tournament/CompetitionOutput.h"
#include "tournament/ResultsSelection.h"
#include "tournament/TournamentData.h"

namespace tournament {

struct ResultsRunOutcome {
    bool produced = false;  // false: nothing to show or print
    report::Grid grid;      // for the display window (choices "Display")
    report::Report printed;  // for paper (choices "Print")
    // Each told to the user before the report goes out (a save that failed, a scratch file that
    // could not be used).
    std::vector<std::string> problems;
};

// What a stroke-play list needs of a Callaway or Hidden Hole computation: the net order the list
// ranks on, and for Callaway the note naming the rounds entered as a total only.
struct StrokePlayCompetition {
    std::vector<ScoreIndexEntry> netOrder;
    std::vector<report::Line> noteLines;
    std::vector<CompetitionCells> noteRows;
    bool saved = true;  // every changed player record written
};

// Runs the competition's computation over players (record n at [n - 1]), stores its fields in
// them and saves the changed records. Standard computes nothing and ranks on NetScoreIndex.
StrokePlayCompetition prepareStrokePlayCompetition(TournamentData& data, Competition competition,
                                                   std::vector<PlayerRecord>& players);

// `IndividualResults` and `GrossNetSplitResults` for Standard, Callaway and Hidden Hole; a printed
// gross individual list also stores the hole averages in tntset.txt.
ResultsRunOutcome runStrokePlayResults(TournamentData& data, const ResultsSelection& selection, ResultsReport report,
                                       const core::Date& today);

// `GroupTotalsResults`, `GroupSummaryResults`, `QuotaResults`, `QuotaGroupResults`, `SkinsResults`.
ResultsRunOutcome runCompetitionResults(TournamentData& data, const ResultsSelection& selection, ResultsReport report,
                                        const core::Date& today);

// `RoundRobinResults`, `MultiRoundTotals` and `HiddenHoleRoundTotals`; round-robin points are added
// to the seasonal totals when the choices ask for it (the caller asks first when they were added
// already: `roundRobinAlreadyAdded`). Hidden Hole with no rounds to count produces nothing.
ResultsRunOutcome runSeasonResults(TournamentData& data, const ResultsSelection& selection, ResultsReport report,
                                   const core::Date& today);
// Whether this run adds round-robin points to the seasonal totals.
bool addsRoundRobinPoints(const ResultsSelection& selection, ResultsReport report);

// The text told when changed player records could not be written.
std::string resultsNotSavedText(const TournamentData& data);
// The text told when the group totals' scratch file could not be used.
std::string scratchFailedText();

}  // namespace tournament
