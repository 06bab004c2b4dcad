#pragma once
// The choices every handicap calculation is made under.
#include "core/SettingsRecord.h"

namespace handicap {

// USGA rulings when the club's UsgaRules setting is "Y", the World Handicap System when it is
// "W", RCGA rulings otherwise. A club that never chooses the World Handicap System keeps the
// "Y"/"N" it always stored, so its settings file does not change by a byte.
enum class Rules { Usga, Rcga, Whs };

// Nine-hole rounds are handicapped apart from 18-hole rounds, with their own index and ESC value.
enum class Kind { Eighteen, Nine };

// The club program runs the whole recalculation; the tournament program leaves out course
// handicaps, ESC values and averages, skips zero differentials and caps the index twice more.
enum class Variant { Club, Tournament };

inline constexpr char WhsSwitch = 'W';

inline Rules rulesOf(bool usga) { return usga ? Rules::Usga : Rules::Rcga; }
// The rule-set switch as stored in either program's settings record.
inline Rules rulesOfSwitch(char stored) {
    if (stored == WhsSwitch) return Rules::Whs;
    return stored == 'Y' ? Rules::Usga : Rules::Rcga;
}
inline Rules rulesOf(const core::SettingsRecord& settings) { return rulesOfSwitch(settings.UsgaRules.bytes[0]); }
// What the switch stores for a rule set.
inline char switchOf(Rules rules) { return rules == Rules::Whs ? WhsSwitch : rules == Rules::Usga ? 'Y' : 'N'; }

}  // namespace handicap
