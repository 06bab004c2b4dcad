#pragma once
// Team results by playing group. Group totals: the group's score on a hole is the sum of its
// members' scores (team total) or the lowest of them (best ball). Group summary: the sum of the
// members' Callaway or Hidden Hole results. Groups rank ascending by score; equal scores keep the
// order in which the groups were met in the tee order. Only eligible members count: grouped
// (tee order above 0), in competition, of the selected flight, and with a score this round.
#include <vector>

#include "tournament/CompetitionOutput.h"
#include "tournament/Records.h"
#include "tournament/Strokes.h"
#include "tournament/TournamentData.h"

namespace tournament {

// --- Group totals (Standard and Best Ball) -----------------------------------------------------

enum class GroupForm { TeamTotal, BestBall };

// Best ball's value of a hole that no member scored: never added to the total, printed blank.
inline constexpr int NoBestBall = 20;

struct GroupScore {
    int group = 0;
    int total = 0;
    HoleArray holes{};  // the group's value on each hole
    bool operator==(const GroupScore&) const = default;
};

// The groups in ranking order. teeOrder is TeeOrderList; players[n - 1] is record n.
std::vector<GroupScore> groupTotals(const std::vector<PlayerRecord>& players, const std::vector<TeeOrderEntry>& teeOrder,
                                    GroupForm form, ScoreBasis basis, int flight);
// Each group's players (all of that group number, in record order), then its summary.
CompetitionReport groupTotalsReport(const std::vector<PlayerRecord>& players, const std::vector<GroupScore>& groups,
                                    GroupForm form, const CompetitionRun& run);

// --- Group summary (Callaway and Hidden Hole) --------------------------------------------------

enum class SummaryCompetition { Callaway, HiddenHole };

struct GroupSummaryEntry {
    int group = 0;
    int total = 0;
    int reduction = 0;  // Callaway: the counted members' double-par reductions
    bool operator==(const GroupSummaryEntry&) const = default;
};

// players hold this run's Callaway or Hidden Hole fields (Callaway.h, stored). A member whose
// round has no hole scores has no Callaway net and adds their whole gross strokes to a net sum.
std::vector<GroupSummaryEntry> groupSummary(const std::vector<PlayerRecord>& players,
                                            const std::vector<TeeOrderEntry>& teeOrder, SummaryCompetition competition,
                                            ScoreBasis basis, int flight);
CompetitionReport groupSummaryReport(const std::vector<PlayerRecord>& players,
                                     const std::vector<GroupSummaryEntry>& groups, SummaryCompetition competition,
                                     const CompetitionRun& run);

// A member's figures in the group summary: the HC and NET shown and what they add.
struct SummaryMember {
    int gross = 0;  // whole gross strokes, 0 without a score
    int handicap = 0;  // Callaway deduction or Hidden Hole handicap
    int net = 0;
    bool totalOnly = false;  // Callaway: a total without hole scores
};
SummaryMember summaryMember(const PlayerRecord& p, SummaryCompetition competition);

}  // namespace tournament
