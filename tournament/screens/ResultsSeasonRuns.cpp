#include "tournament/ResultsRuns.h"
#include "tournament/SeasonReports.h"
#include "tournament/SeasonResults.h"
#include "tournament/screens/ResultsSelectionScreen.h"
#include "ui/Screen.h"

namespace tournament::screens {

void ResultsSelectionScreen::runSeason(ResultsReport which) {
    if (which == ResultsReport::HiddenHoleRoundTotals && ctx_.data.settings.LowestScores < 1) {
        // No rounds to count: nothing would be listed.
        ctx_.prompts.beep();
        return;
    }
    // Adding again would count this round twice, so Yes (leave) is the answer Enter gives.
    if (addsRoundRobinPoints(selection_, which) && roundRobinAlreadyAdded(competitionPlayers(ctx_.data)) &&
        ctx_.prompts.ask(TotalsAlreadyUpdated, core::PromptButtons::YesNo, core::PromptIcon::Question, "Attention",
                         core::PromptDefault::First) == core::PromptAnswer::Yes)
        return;
    ResultsRunOutcome out;
    {
        ui::BusyCursor busy;
        out = runSeasonResults(ctx_.data, selection_, which, ctx_.clock.today());
    }
    deliver(out);
}

}  // namespace tournament::screens
