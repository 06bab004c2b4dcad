#pragma once
// The round-robin and the multi-round (seasonal) reports: the round's matches or the seasonal
// round-robin standings, and the seasonal totals of the standard, Callaway, quota-points and
// Hidden Hole competitions, each produced for the results window and for paper.
#include <string>
#include <vector>

#include "tournament/CompetitionOutput.h"
#include "tournament/SeasonResults.h"

namespace tournament {

inline ResultSort resultSort(ScoreBasis basis) {
    return basis == ScoreBasis::Gross ? ResultSort::Gross : ResultSort::Net;
}

// The question asked before points already added would be added again; Yes ends the report.
inline constexpr const char* TotalsAlreadyUpdated = "Totals Already Updated. Exit?";

// --- Round robin -------------------------------------------------------------------------------

// "Grouped": the round's matches in tee order (rows from storeRoundRobin, players holding the
// stored points and totals), an empty row or line after each pair.
CompetitionReport roundRobinGroupedReport(const std::vector<PlayerRecord>& players,
                                          const std::vector<RoundRobinRow>& rows, const CompetitionRun& run);

// "Totals": the round-robin players (records 1 to n, n from record 1) by seasonal total, highest
// first.
CompetitionReport roundRobinTotalsReport(const std::vector<PlayerRecord>& players, const CompetitionRun& run);

// --- Seasonal totals ---------------------------------------------------------------------------

// " Standard Total ", " Callaway Total " or " Quota Points Total".
std::string seasonLabel(SeasonCompetition competition);

// The seasonal totals of the standard (gross or net), Callaway (always net) or quota-points
// competition with each player's round values; the flight of the run only.
CompetitionReport multiRoundReport(const std::vector<PlayerRecord>& players, SeasonCompetition competition,
                                   const CompetitionRun& run);

// The Hidden Hole recount of every player with seasonal rounds (lowest `counted` rounds); returns
// the records changed. Nothing changes when counted is below 1.
std::vector<int> recountHiddenHoleSeasons(std::vector<PlayerRecord>& players, int counted);

// The recounted Hidden Hole seasonal totals, lowest first, with the counted rounds; with a flight,
// a total line.
CompetitionReport hiddenHoleSeasonReport(const std::vector<PlayerRecord>& players, int counted,
                                         const CompetitionRun& run);

}  // namespace tournament
