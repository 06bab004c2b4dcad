#pragma once
// The recalculation of a member's handicap figures after a posting: date order, handicap index,
// tournament index, caps and withdrawal, and in the club program the course handicaps, ESC values
// and averages.
#include <cstdint>
#include <optional>

#include "core/CourseRecord.h"
#include "core/Dates.h"
#include "core/MemberRecord.h"
#include "core/RecordFile.h"
#include "handicap/History.h"
#include "handicap/Rules.h"

namespace handicap {

// How many of the lowest differentials are averaged among n rounds of a kind (0 for n below 5).
int differentialsAveraged(int rounds);

struct BestAverage {
    int rounds = 0;               // differentials collected, at most 20
    int averaged = 0;             // the lowest m of them averaged
    float tenTimesAverage = 0;    // A = 10 x their average, held as a float; 0 without an average
};
// The differentials of the first 20 rounds of the kind, newest first. A round is there by its
// Score (not 0), in both programs: a differential of exactly 0 (a round played to the rating)
// counts like any other.
BestAverage bestDifferentialAverage(const core::MemberRecord& m, Kind kind);

// floor(A x 0.96) / 10: 96 percent of the average, truncated to one decimal.
float indexFromAverage(float tenTimesAverage);

// A man's 18-hole index above 36.4 becomes 36.4, a lady's above 40.4 becomes 40.4; nine-hole
// indexes 18.2 and 20.2. Only the index of the given kind is capped.
void capIndex(core::MemberRecord& m, Kind kind);

// Fewer than five rounds of a kind withdraws that kind's index (both kinds are checked).
void withdrawIndexes(core::MemberRecord& m, const RoundCounts& counts);

// k of the USGA tournament index for j tournament rounds (j of 2 or more).
double usgaTournamentAllowance(int tournamentRounds);
// r of the RCGA reduction table, in tenths, for a difference in tenths and g list entries;
// nullopt for an empty cell or a difference below 4.0.
std::optional<int> rcgaReductionTenths(int differenceTenths, int listEntries);

// The tournament index procedures; each works on the record as it stands (the uncapped index of
// the club program), takes "today" for the expiry of tournament marks and sets TournamentIndex.
void usgaTournamentIndex(core::MemberRecord& m, core::Date today);
void rcgaTournamentIndex(core::MemberRecord& m, core::Date today);

// Average score and putts over the most recent 20 scored rounds of the kind; unchanged without one.
void updateAverages(core::MemberRecord& m, Kind kind);

// The whole recalculation on a member in memory. The club variant needs the home course (course
// record 1) for the course handicaps; the tournament variant does not look at it.
void recalculate(core::MemberRecord& m, const core::CourseRecord& home, Kind kind, Rules rules, core::Date today,
                 Variant variant = Variant::Club);
inline void recalculateForTournament(core::MemberRecord& m, Kind kind, Rules rules, core::Date today) {
    recalculate(m, core::CourseRecord{}, kind, rules, today, Variant::Tournament);
}

// Recalculates member recordNumber as read again under the folder lock, written back once through
// the journal (core::changeMember). False when it cannot be read or written (the caller goes on).
bool recalculateMember(core::RecordFile<core::MemberRecord>& members, int recordNumber, const core::CourseRecord& home,
                       Kind kind, Rules rules, core::Date today, Variant variant = Variant::Club);
inline bool recalculateMemberForTournament(core::RecordFile<core::MemberRecord>& members, int recordNumber, Kind kind,
                                           Rules rules, core::Date today) {
    return recalculateMember(members, recordNumber, core::CourseRecord{}, kind, rules, today, Variant::Tournament);
}

}  // namespace handicap
