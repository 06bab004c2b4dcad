/*
 * Runs the stroke-play and competition reports for the current choices and hands each outcome to
 * one shared delivery step, which tells the problems and then prints or shows what was produced.
 */
#include "tournament/ResultsRuns.h"
#include "tournament/screens/ResultsSelectionScreen.h"
#include "ui/Screen.h"

namespace tournament::screens {

void ResultsSelectionScreen::deliver(const ResultsRunOutcome& out) {
    for (const std::string& problem : out.problems) ctx_.prompts.tell(problem);
    if (!out.produced) return;
    if (selection_.print) output_.print(out.printed);
    else output_.displayGrid(out.grid);
}

void ResultsSelectionScreen::runStrokePlay(ResultsReport report) {
    ResultsRunOutcome out;
    {
        // The inner block destroys busy before deliver() can open a prompt or a results window.
        ui::BusyCursor busy;
        out = runStrokePlayResults(ctx_.data, selection_, report, ctx_.clock.today());
    }
    deliver(out);
}

void ResultsSelectionScreen::runCompetition(ResultsReport report) {
    ResultsRunOutcome out;
    {
        ui::BusyCursor busy;
        out = runCompetitionResults(ctx_.data, selection_, report, ctx_.clock.today());
    }
    deliver(out);
}

}  // namespace tournament::screens
