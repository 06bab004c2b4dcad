#include "tournament/SeasonReports.h"
#include "tournament/screens/ResultsSelectionScreen.h"
#include "ui/Screen.h"

namespace tournament::screens {

namespace {

SeasonCompetition seasonCompetition(Competition c) {
    if (c == Competition::Callaway) return SeasonCompetition::Callaway;
    if (c == Competition::QuotaPoints) return SeasonCompetition::QuotaPoints;
    return SeasonCompetition::Standard;
}

}  // namespace

void ResultsSelectionScreen::runSeason(ResultsReport which) {
    std::vector<PlayerRecord> players = competitionPlayers(ctx_.data);
    if (players.empty()) return;

    CompetitionRun run;
    run.basis = selection_.sortingShown() == Sorting::Net ? ScoreBasis::Net : ScoreBasis::Gross;
    run.flight = selection_.flight;
    run.today = ctx_.clock.today();
    const bool grouped = selection_.groupingShown() == Grouping::GroupTotals;

    if (which == ResultsReport::HiddenHoleRoundTotals && ctx_.data.settings.LowestScores < 1) {
        // No rounds to count: nothing would be listed.
        ctx_.prompts.beep();
        return;
    }
    const bool addToTotals = which == ResultsReport::RoundRobinResults && grouped && selection_.addToTotals;
    // Adding again would count this round twice, so Yes (leave) is the answer Enter gives.
    if (addToTotals && roundRobinAlreadyAdded(players) &&
        ctx_.prompts.ask(TotalsAlreadyUpdated, core::PromptButtons::YesNo, core::PromptIcon::Question, "Attention",
                         core::PromptDefault::First) == core::PromptAnswer::Yes)
        return;

    CompetitionReport report;
    bool saved = true;
    {
        ui::BusyCursor busy;
        if (selection_.print) {
            fillTitleCodes(ctx_.data.settings);
            run.productTitle = titleFromCodes(ctx_.data.settings);
        }
        std::vector<int> changed;
        switch (which) {
        case ResultsReport::RoundRobinResults:
            if (grouped) {
                const RoundRobinScored scored =
                    storeRoundRobin(players, ctx_.data.indexes().teeOrder, resultSort(run.basis), addToTotals);
                changed = scored.changed;
                report = roundRobinGroupedReport(players, scored.rows, run);
            } else {
                report = roundRobinTotalsReport(players, run);
            }
            break;
        case ResultsReport::HiddenHoleRoundTotals:
            changed = recountHiddenHoleSeasons(players, ctx_.data.settings.LowestScores);
            report = hiddenHoleSeasonReport(players, ctx_.data.settings.LowestScores, run);
            break;
        default: report = multiRoundReport(players, seasonCompetition(selection_.competitionShown()), run); break;
        }
        if (!changed.empty()) saved = saveCompetitionFields(ctx_.data, players, changed) && ctx_.data.flush();
    }
    if (!saved) {
        const std::string what = which == ResultsReport::RoundRobinResults ? "round-robin points" : "seasonal totals";
        ctx_.prompts.tell("The " + what + " could not all be saved in " + ctx_.data.tournamentName() +
                          ". The report shows them as computed.");
    }
    if (selection_.print) output_.print(report.printed);
    else output_.displayGrid(resultsWindowGrid(report.display));
}

}  // namespace tournament::screens
