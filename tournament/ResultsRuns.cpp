/*
 * Carries a selected report from reading the players to a filled ResultsRunOutcome. A run works on
 * its own copy of the player records: the competition's figures are stored in that copy, the
 * changed records are saved through TournamentData, and the report is built from the same copy.
 * The order matters, since several reports read the figures just stored. A failed save adds a text
 * to problems and the report is still delivered; a failed pass through the group scratch file ends
 * the run without one.
 */
#include "tournament/ResultsRuns.h"

#include "tournament/Callaway.h"
#include "tournament/GroupResults.h"
#include "tournament/QuotaPoints.h"
#include "tournament/Results.h"
#include "tournament/SeasonReports.h"
#include "tournament/SeasonResults.h"
#include "tournament/Skins.h"

namespace tournament {

namespace {

// Gives a competition's own ranking the form of a score index, in the same order, so that it can
// take the place of the stored net index.
std::vector<ScoreIndexEntry> asIndex(const std::vector<RankedPlayer>& order) {
    std::vector<ScoreIndexEntry> out;
    out.reserve(order.size());
    for (const RankedPlayer& e : order) out.push_back({e.record, e.total});
    return out;
}

// Whatever is not Net counts as Gross, the gross/net sorting included.
ScoreBasis basisOf(const ResultsSelection& s) {
    return s.sortingShown() == Sorting::Net ? ScoreBasis::Net : ScoreBasis::Gross;
}

// Without an attached setting the run goes on with a blank course, whose pars, ratings and slopes
// are all 0.
CourseSettingRecord courseOf(const TournamentData& data) {
    return data.attachedSetting().value_or(CourseSettingRecord{});
}

// The product title is written into TitleCodes and read back, as every printed title does.
CompetitionRun runOf(TournamentData& data, const ResultsSelection& s, const core::Date& today) {
    // This must come before the title is read in the next statement. It changes the settings in
    // memory, and no write of the settings file follows here.
    fillTitleCodes(data.settings);
    return {basisOf(s), s.flight, titleFromCodes(data.settings), today};
}

void save(TournamentData& data, const std::vector<PlayerRecord>& players, const std::vector<int>& changed,
          ResultsRunOutcome& out) {
    // The failure is noted and not returned, so the caller goes on to its report with the computed
    // figures.
    if (!saveCompetitionFields(data, players, changed)) out.problems.push_back(resultsNotSavedText(data));
}

void deliver(const CompetitionReport& report, const ResultsSelection& s, ResultsRunOutcome& out) {
    // produced tells the caller that there is a report to show. The print choice decides which one
    // of printed and grid is filled.
    out.produced = true;
    if (s.print) out.printed = report.printed;
    else out.grid = resultsWindowGrid(report.display);
}

}  // namespace

std::string resultsNotSavedText(const TournamentData& data) {
    return "The results could not be saved in " + data.tournamentName() + ".";
}

std::string scratchFailedText() {
    return std::string("The group scores could not be written to ") + GroupScratchFileName + ".";
}

// Brings players up to date for the competition and returns the net order to rank on. The caller
// must build its lists after this call, because the net and handicap figures they show are stored
// here.
StrokePlayCompetition prepareStrokePlayCompetition(TournamentData& data, Competition competition,
                                                   std::vector<PlayerRecord>& players) {
    StrokePlayCompetition out;
    if (competition == Competition::Callaway) {
        const CallawayResult r = computeCallaway(players, courseOf(data));
        // The store step is an argument of the save, so it runs first: it puts the figures into
        // players and returns the records that need saving.
        out.saved = saveCompetitionFields(data, players, storeCallaway(r, players));
        out.netOrder = asIndex(r.order);
        out.noteLines = totalOnlyLines(r, players);
        out.noteRows = totalOnlyRows(r, players);
    } else if (competition == Competition::HiddenHole) {
        // Unlike Callaway, this computation also takes the gross index and the settings record.
        const HiddenHoleResult r = computeHiddenHole(players, data.indexes().gross, data.settings, courseOf(data));
        out.saved = saveCompetitionFields(data, players, storeHiddenHole(r, players));
        out.netOrder = asIndex(r.order);
    } else {
        // Other competitions rank on the stored net index; nothing is computed or saved for them,
        // and there are no notes.
        out.netOrder = data.indexes().net;
    }
    return out;
}

ResultsRunOutcome runStrokePlayResults(TournamentData& data, const ResultsSelection& selection, ResultsReport report,
                                       const core::Date& today) {
    ResultsRunOutcome out;
    std::vector<PlayerRecord> players = readPlayers(data);
    const Competition competition = selection.competitionShown();
    const StrokePlayCompetition prepared = prepareStrokePlayCompetition(data, competition, players);
    if (!prepared.saved) out.problems.push_back(resultsNotSavedText(data));

    // ResultsInput holds references, so players, the indexes and prepared must outlive it and keep
    // their contents until the report is built.
    const ResultsInput in{players, data.indexes().gross, prepared.netOrder, competition};
    // The split report takes gross and net in turn and therefore ignores the chosen sorting.
    const StrokePlayResult result = report == ResultsReport::GrossNetSplitResults
                                        ? grossNetSplitResults(in, selection.flight)
                                        : individualResults(in, selection.sortingShown(), selection.flight);
    out.produced = true;
    // The window path ends here, so looking at a list on screen leaves the stored hole averages
    // alone; a printed gross list replaces them.
    if (!selection.print) {
        out.grid = strokePlayGrid(result, in);
        for (const CompetitionCells& row : prepared.noteRows) out.grid.rows.emplace_back(row.begin(), row.end());
        return out;
    }
    HoleStatistics stats;
    // Both tests are needed: a split report is excluded by its kind, a net list by its sorting.
    const bool withStatistics = report == ResultsReport::IndividualResults && result.sorting == Sorting::Gross;
    if (withStatistics) {
        // The statistics follow the chosen flight, so printing flight 2 stores the averages of
        // flight 2 and not of the whole field.
        stats = computeHoleStatistics(in, courseOf(data), selection.flight);
        storeHoleStatistics(data.settings, stats);
    }
    fillTitleCodes(data.settings);
    out.printed = strokePlayReport(result, in, data.settings, today, withStatistics ? &stats : nullptr);
    // The notes are added last, below the hole statistics where those are printed.
    for (const report::Line& line : prepared.noteLines) out.printed.add(line);
    // One write covers the averages and the title codes, both already in the record. Without
    // statistics the test stops early, and the filled title codes stay in memory.
    if (withStatistics && !data.writeSettings())
        out.problems.push_back("The hole averages could not be saved in " + std::string(SettingsFileName) + ".");
    return out;
}

ResultsRunOutcome runCompetitionResults(TournamentData& data, const ResultsSelection& selection, ResultsReport report,
                                        const core::Date& today) {
    ResultsRunOutcome out;
    std::vector<PlayerRecord> players = competitionPlayers(data);
    const CompetitionRun run = runOf(data, selection, today);
    const Competition competition = selection.competitionShown();
    const auto& ix = data.indexes();

    switch (report) {
    case ResultsReport::GroupTotalsResults: {
        // A competition other than best ball is scored as a team total.
        const GroupForm form = competition == Competition::BestBall ? GroupForm::BestBall : GroupForm::TeamTotal;
        // The closed groups go through the scratch file, and the scores that come back are the
        // ones ranked and shown.
        const auto passed = passThroughGroupScratch(data.path(GroupScratchFileName),
                                                    closeGroups(players, ix.teeOrder, form, run.basis, run.flight));
        if (!passed) {
            // With no scores to rank there is nothing to deliver, so the run returns the problem
            // text alone.
            out.problems.push_back(scratchFailedText());
            return out;
        }
        std::vector<GroupScore> groups = *passed;
        rankGroups(groups);
        deliver(groupTotalsReport(players, groups, form, run), selection, out);
        break;
    }
    case ResultsReport::GroupSummaryResults: {
        const CourseSettingRecord course = courseOf(data);
        // Hidden Hole stands for whatever is not Callaway, matching the else branch below.
        SummaryCompetition which = SummaryCompetition::HiddenHole;
        if (competition == Competition::Callaway) {
            which = SummaryCompetition::Callaway;
            const CallawayResult r = computeCallaway(players, course);
            // This must precede groupSummary, which works from players and needs this run's
            // figures in them.
            save(data, players, storeCallaway(r, players), out);
        } else {
            const HiddenHoleResult r = computeHiddenHole(players, ix.gross, data.settings, course);
            save(data, players, storeHiddenHole(r, players), out);
        }
        const auto groups = groupSummary(players, ix.teeOrder, which, run.basis, run.flight);
        deliver(groupSummaryReport(players, groups, which, run), selection, out);
        break;
    }
    case ResultsReport::QuotaResults:
    case ResultsReport::QuotaGroupResults: {
        const QuotaResult r = computeQuotaPoints(players, ix.gross, data.settings, courseOf(data), run.basis);
        // Storing comes before the reports because the individual list reads the points from
        // players. The group list takes them from r, where a player not scored this run has 0.
        save(data, players, storeQuotaPoints(r, players), out);
        if (report == ResultsReport::QuotaResults) {
            deliver(quotaReport(players, r, run), selection, out);
        } else {
            const auto groups = quotaGroups(players, ix.teeOrder, r, run.flight);
            deliver(quotaGroupReport(players, groups, r, run), selection, out);
        }
        break;
    }
    case ResultsReport::SkinsResults: {
        // The order handed to the skins computation follows the same basis as the scores. Skins
        // store nothing in the player records.
        const auto& order = run.basis == ScoreBasis::Gross ? ix.gross : ix.net;
        deliver(skinsReport(players, computeSkins(players, order, run.basis, run.flight), run), selection, out);
        break;
    }
    // A report of another kind leaves the outcome as it began, with nothing delivered.
    default: break;
    }
    return out;
}

// Points are added to the totals only when all three hold: a round-robin report, grouping by group
// totals, and the option to add.
bool addsRoundRobinPoints(const ResultsSelection& selection, ResultsReport report) {
    return report == ResultsReport::RoundRobinResults && selection.groupingShown() == Grouping::GroupTotals &&
           selection.addToTotals;
}

ResultsRunOutcome runSeasonResults(TournamentData& data, const ResultsSelection& selection, ResultsReport report,
                                   const core::Date& today) {
    ResultsRunOutcome out;
    std::vector<PlayerRecord> players = competitionPlayers(data);
    const int counted = data.settings.LowestScores;
    // With no players, or with fewer than 1 lowest score to count for the hidden-hole season, the
    // run ends with an empty outcome. This comes before runOf, so the title codes are not touched.
    if (players.empty() || (report == ResultsReport::HiddenHoleRoundTotals && counted < 1)) return out;
    const CompetitionRun run = runOf(data, selection, today);

    std::vector<int> changed;
    CompetitionReport made;
    switch (report) {
    case ResultsReport::RoundRobinResults:
        if (selection.groupingShown() == Grouping::GroupTotals) {
            // The last argument decides whether the points also go into the running totals. The
            // report below uses the rows returned here, and the changed records are saved after
            // the switch.
            const RoundRobinScored scored = storeRoundRobin(players, data.indexes().teeOrder, resultSort(run.basis),
                                                            addsRoundRobinPoints(selection, report));
            changed = scored.changed;
            made = roundRobinGroupedReport(players, scored.rows, run);
        } else {
            made = roundRobinTotalsReport(players, run);
        }
        break;
    case ResultsReport::HiddenHoleRoundTotals:
        // The totals are recounted first, so the report shows them for the present number of
        // lowest scores.
        changed = recountHiddenHoleSeasons(players, counted);
        made = hiddenHoleSeasonReport(players, counted, run);
        break;
    default: {
        const Competition c = selection.competitionShown();
        // Callaway and quota points have their own season lists; other competitions get the
        // standard one.
        const SeasonCompetition season = c == Competition::Callaway      ? SeasonCompetition::Callaway
                                         : c == Competition::QuotaPoints ? SeasonCompetition::QuotaPoints
                                                                         : SeasonCompetition::Standard;
        made = multiRoundReport(players, season, run);
        break;
    }
    }
    // Nothing is written when no record changed. The flush is tried only after a successful save,
    // and a failure of either one is reported.
    if (!changed.empty() && !(saveCompetitionFields(data, players, changed) && data.flush())) {
        const std::string what = report == ResultsReport::RoundRobinResults ? "round-robin points" : "seasonal totals";
        out.problems.push_back("The " + what + " could not all be saved in " + data.tournamentName() +
                               ". The report shows them as computed.");
    }
    // Reached after a failed save as well, which is why the problem text says that the report
    // shows the figures as computed.
    deliver(made, selection, out);
    return out;
}

}  // namespace tournament
