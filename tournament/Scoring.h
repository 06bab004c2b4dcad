#pragma once
// A saved player's net worked out again after a handicap change, on the player record; the
// strokes, net values and tie-break are those of tournament/Strokes.h.
#include "tournament/Records.h"

namespace tournament {

// Hole by hole with the tie-break fraction kept, or for a round entered as a total only, the
// gross less the new handicap. Nothing changes for a player without a round.
void recomputeNet(PlayerRecord& player, const CourseSettingRecord& setting, bool retrogression);

}  // namespace tournament
