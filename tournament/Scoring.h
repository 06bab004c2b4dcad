#pragma once
// The net hole values and the tie-break fraction of a round, and the net worked out again after a
// handicap change; the strokes per hole are those of tournament/Strokes.h.
#include <array>
#include <cstdint>

#include "tournament/Records.h"

namespace tournament {

// Net values of the played holes (0 where nothing was played or the result is 0 or less).
std::array<std::int16_t, 18> netHoles(const std::array<std::int16_t, 18>& holes, int handicap,
                                      const std::array<std::int16_t, 18>& rankings);

// The small fraction that breaks ties among equal totals: by the last 9, 6, 3 and 1 holes
// (retrogression) or hole by hole from the 18th back. Always below 0.5.
double tieBreakFraction(const std::array<std::int16_t, 18>& holes, bool retrogression);

// A player's net worked out again after the handicap changed: hole by hole with the tie-break
// fraction kept, or for a round entered as a total only, the gross less the new handicap.
void recomputeNet(PlayerRecord& player, const CourseSettingRecord& setting, bool retrogression);

}  // namespace tournament
