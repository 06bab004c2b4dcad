#pragma once
// The choices every handicap calculation is made under.
#include "core/SettingsRecord.h"

namespace handicap {

// USGA rulings when the club's UsgaRules setting is "Y", RCGA rulings otherwise.
enum class Rules { Usga, Rcga };

// Nine-hole rounds are handicapped apart from 18-hole rounds, with their own index and ESC value.
enum class Kind { Eighteen, Nine };

// The club program runs the whole recalculation; the tournament program leaves out course
// handicaps, ESC values and averages, skips zero differentials and caps the index twice more.
enum class Variant { Club, Tournament };

inline Rules rulesOf(bool usga) { return usga ? Rules::Usga : Rules::Rcga; }
inline Rules rulesOf(const core::SettingsRecord& settings) { return rulesOf(settings.usga()); }

}  // namespace handicap
