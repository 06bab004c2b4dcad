#pragma once
// Team results by playing group. Group totals: the group's score on a hole is the sum of its
// members' scores (team total) or the lowest of them (best ball). Group summary: the sum of the
// members' Callaway or Hidden Hole results. Groups rank ascending by score; equal scores keep the
// order in which the groups were met in the tee order. Only eligible members count: grouped
// (tee order above 0), in competition, of the selected flight, and with a score this round.
#include <optional>
#include <string>
#include <vector>

#include "core/Bytes.h"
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

// The groups as they are closed walking the tee order (not yet ranked). teeOrder is TeeOrderList;
// players[n - 1] is record n. A group is closed only when it has an eligible member.
std::vector<GroupScore> closeGroups(const std::vector<PlayerRecord>& players, const std::vector<TeeOrderEntry>& teeOrder,
                                    GroupForm form, ScoreBasis basis, int flight);
// Ascending by total; equal totals keep the order given.
void rankGroups(std::vector<GroupScore>& groups);
// closeGroups, ranked.
std::vector<GroupScore> groupTotals(const std::vector<PlayerRecord>& players, const std::vector<TeeOrderEntry>& teeOrder,
                                    GroupForm form, ScoreBasis basis, int flight);
// Each group's players (all of that group number, in record order), then its summary.
CompetitionReport groupTotalsReport(const std::vector<PlayerRecord>& players, const std::vector<GroupScore>& groups,
                                    GroupForm form, const CompetitionRun& run);

// --- The scratch file the group totals pass through -------------------------------------------

inline constexpr const char* GroupScratchFileName = "jqjqjq.txt";

// One group of the scratch file: 40 bytes, little-endian signed 16-bit fields.
struct GroupScoreRecord : core::RecordCodec<GroupScoreRecord, 40> {
    std::int16_t GroupNumber = 0;
    std::int16_t GroupTotal = 0;
    HoleArray HoleValue{};

    template <typename IO, typename R>
    static void fields(IO& io, R& r) {
        io(r.GroupNumber); io(r.GroupTotal); io(r.HoleValue);
    }
};

// Empties the file at path (creating it when missing) and writes one record per group, in the
// order given. False when the file could not be made or a record not written.
bool writeGroupScratch(const std::string& path, const std::vector<GroupScore>& groups);
// The whole records of the file in file order; a partial last record is not read.
std::vector<GroupScore> readGroupScratch(const std::string& path);
// The groups written to the scratch file and read back from it; the file is deleted before this
// returns, also when writing or reading failed (nothing is then returned).
std::optional<std::vector<GroupScore>> passThroughGroupScratch(const std::string& path,
                                                               const std::vector<GroupScore>& groups);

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
