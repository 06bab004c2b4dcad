#pragma once
// Changing a club's rule set to or from the World Handicap System: every member's index is worked
// out again from the history they have. Between USGA and RCGA nothing is recomputed, as before.
//
// What a member's history allows: the 18-hole rounds keep their stored differentials (the
// adjusted score and the ratings they were posted with are the same in both formulas; the hole
// scores are not kept, so net double bogey cannot be applied to old rounds, nor the PCC of their
// day). A nine-hole round's nine-hole differential becomes an 18-hole one by adding the expected
// differential of the other nine for the member's index from the 18-hole rounds (else the index
// held before, else twice the nine-hole index), or is doubled for a member with no index at all;
// switching back takes the same expected differential off again. The history of indexes issued
// before the switch does not exist, so no cap and no exceptional-score reduction applies to it:
// the first index under the new rules is the low index.
#include <string>

#include "core/ClubData.h"
#include "core/CourseRecord.h"
#include "core/Dates.h"
#include "core/MemberRecord.h"
#include "handicap/Rules.h"

namespace club {

inline constexpr const char* SwitchRulesQuestion =
    "Changing The Handicap Rules Recalculates Every Member's Index. Continue?";

inline constexpr const char* RulesNotSwitchedMessage = "Members Not Recalculated! The Rules Were Not Changed";

// True when going from one rule set to the other recomputes the members.
bool switchRecomputes(handicap::Rules from, handicap::Rules to);

// One member under the new rules. A member already converted (a switch stopped part way and run
// again) is only recalculated.
core::MemberRecord convertedMember(const core::MemberRecord& member, handicap::Rules to, const core::CourseRecord& home,
                                   core::Date today);

struct RuleSwitchResult {
    bool done = false;  // members.txt holds every member under the new rules
    int members = 0;
};

// Under the data folder's lock, every member converted in memory and members.txt replaced whole
// the safe way (at every moment the whole old file or the whole new one), then reopened. The
// caller saves the settings with the new rule set afterwards; a stop in between leaves members
// converted under the old setting, and choosing the new rules again finishes the change.
RuleSwitchResult switchMembersTo(core::ClubData& data, handicap::Rules to, core::Date today);

}  // namespace club
