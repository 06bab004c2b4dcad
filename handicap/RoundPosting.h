#pragma once
// The steps of posting a round into a member record that the club program's score entry and the
// tournament program's member update share: holding a nine and pairing it with the next one, the
// 18-hole and nine-hole insertions with their game counters and the RCGA tournament list, and the
// ringerboard. Each works on the record in memory; the callers write it once.
#include <cstdint>

#include "core/MemberRecord.h"
#include "handicap/History.h"
#include "handicap/Rules.h"
#include "handicap/StandardRatings.h"

namespace handicap {

// A nine kept for pairing: its score, its rating as a whole number, its slope and putts.
void holdNine(core::MemberRecord& m, int score, double rating, double slope, int putts);
void clearHeldNine(core::MemberRecord& m);

// A nine paired with the held nine into one 18-hole round: the scores added, the putts added
// when this nine has putts (else 0), the two differentials worked out apart and added. The
// flag, date and course are the caller's.
PostedRound combinedWithHeldNine(const core::MemberRecord& m, int score, int putts, const NineRating& played);

// An 18-hole round into the history (regrouped first when full) and Games18 + 1. A round flagged
// "T" under RCGA rulings also goes into the tournament list with tournamentDateKey; returns the
// list slot it took, or -1.
int postEighteenHoleRound(core::MemberRecord& m, const PostedRound& round, Rules rules, std::int32_t tournamentDateKey);
// A nine-hole round (flag "N") into the history (regrouped first when full) and Games9 + 1.
void postNineHoleRound(core::MemberRecord& m, PostedRound round);

// Ringerboard hole (0-17): a score above 0 takes the place of an empty or higher best.
void lowerRinger(core::MemberRecord& m, std::size_t hole, int score);

}  // namespace handicap
