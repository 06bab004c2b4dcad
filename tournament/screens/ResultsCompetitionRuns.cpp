#include "tournament/ResultsRuns.h"
#include "tournament/screens/ResultsSelectionScreen.h"
#include "ui/Screen.h"

namespace tournament::screens {

namespace {

// The problems first (a save that failed is never passed over), then the report to its place.
void deliver(const ResultsRunOutcome& out, const ResultsSelection& selection, core::Prompts& prompts,
             report::Output& output) {
    for (const std::string& problem : out.problems) prompts.tell(problem);
    if (!out.produced) return;
    if (selection.print) output.print(out.printed);
    else output.displayGrid(out.grid);
}

}  // namespace

void ResultsSelectionScreen::runStrokePlay(ResultsReport report) {
    ResultsRunOutcome out;
    {
        ui::BusyCursor busy;
        out = runStrokePlayResults(ctx_.data, selection_, report, ctx_.clock.today());
    }
    deliver(out, selection_, ctx_.prompts, output_);
}

void ResultsSelectionScreen::runCompetition(ResultsReport report) {
    ResultsRunOutcome out;
    {
        ui::BusyCursor busy;
        out = runCompetitionResults(ctx_.data, selection_, report, ctx_.clock.today());
    }
    deliver(out, selection_, ctx_.prompts, output_);
}

}  // namespace tournament::screens
