#pragma once
// Equitable stroke control: the ESC values kept in the member record and the strokes they remove.
#include <cstdint>
#include <optional>
#include <span>

#include "core/MemberRecord.h"
#include "handicap/Rules.h"

namespace handicap {

// The ESC value for a course handicap of the given kind, or nullopt where the tables leave the
// value unchanged. roundsOfKind is the count of rounds of that kind (see countRounds); under RCGA
// rulings a course handicap of 0 gives 1 only with more than four of them.
std::optional<std::int16_t> escValue(Rules rules, Kind kind, int courseHandicap, int roundsOfKind);

// A fresh member starts with 10 (USGA) or 4 (RCGA).
std::int16_t startingEscValue(Rules rules);

enum class EntryMode { Member, Operator };

// The starting values that score entry applies when it takes up a member. Returns whether the
// record changed (and so needs writing).
bool applyStartingEsc(core::MemberRecord& member, Rules rules, EntryMode mode);

// Strokes on one hole beyond what ESC allows (0 or less when none). USGA with a course handicap
// above 9 counts against the limit itself; otherwise strokes over par are counted against it.
// A hole without a par (0) has nothing to count against and gives 0 in that form.
int holeEscExcess(Rules rules, int score, int par, int limit, int courseHandicap18);

// The ESC adjustment of a nine: the excess strokes of every hole with a score, when the limit is
// above 0 (a limit of 0 adjusts nothing). pars[i] belongs to scores[i]; a missing par counts as 0.
int nineEscAdjustment(Rules rules, std::span<const std::int16_t> scores, std::span<const std::int16_t> pars,
                      int limit, int courseHandicap18);

}  // namespace handicap
