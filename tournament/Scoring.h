#pragma once
// A saved player's net worked out again after a handicap change, on the player record; the
// strokes, net values and tie-break are those of tournament/Strokes.h.
#include "tournament/Records.h"
#include "tournament/Strokes.h"
#include "tournament/TournamentData.h"

namespace tournament {

// Hole by hole with the tie-break fraction kept, or for a round entered as a total only, the
// gross less the new handicap. Nothing changes for a player without a round.
void recomputeNet(PlayerRecord& player, const CourseSettingRecord& setting, bool retrogression,
                  PlusStrokes plus = PlusStrokes::OnHardest);

// Where the open tournament's rule set has plus handicaps give strokes back.
PlusStrokes plusStrokesOf(const TournamentSettingsRecord& settings);

// What the score-entry area's boxes hold when Save is pressed for this player: the net values
// follow the hole boxes as they stand (the player's handicap, the setting's stroke rankings of
// the player's sex), NET is the total less the handicap for a round entered as a total only and
// the sum of the net values otherwise; TOT is the sum of the hole boxes when any holds a score
// (roundTotal), and Putts is held to its limit.
EnteredScore enteredScore(const HoleArray& holeBoxes, int total, int putts, const PlayerRecord& player,
                          const CourseSettingRecord& setting, PlusStrokes plus = PlusStrokes::OnHardest);

// Save on the open tournament: saveScore, then, when it saved, the player's record read again
// with the round's fields put in, written at its number (the score indexes follow) and every file
// flushed.
struct StoredScore {
    ScoreSave save;
    bool written = false;  // Saved, and the record and the flush went through
    PlayerRecord player;   // Saved: the record as written
};
StoredScore storeScore(TournamentData& data, int record, const PlayerRecord& shown, const EnteredScore& entry);

}  // namespace tournament
