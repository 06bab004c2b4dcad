#pragma once
// Handicaps worked out from the round itself: Callaway (the worst holes of the round deducted by
// the Callaway table) and Hidden Hole (strokes over par on six chosen holes, times a multiplier).
// Each run gives the results fields of the player records and its ranking order; the caller
// writes the changed records and passes the order to the lists.
#include <array>
#include <vector>

#include "tournament/CompetitionOutput.h"
#include "tournament/Records.h"
#include "tournament/Strokes.h"
#include "tournament/TournamentData.h"

namespace tournament {

// --- Callaway ----------------------------------------------------------------------------------

struct CallawayFigures {
    int record = 0;
    int adjustedGross = 0;     // A: the hole scores, each limited to double par
    bool eighteenHoles = false;  // holes 9 and 18 both scored
    double deduction = 0;      // D from the table, limited to 50 (18 holes) or 25 (9 holes)
    // The fields stored in the player record.
    int CallawayDeduction = 0;   // D + 0.01, rounded
    int DoubleParReduction = 0;  // strokes above double par taken off
    double CallawayNet = 0;      // A - deduction + 0.002 x D, so the lower deduction wins a tie
};

// One round's Callaway figures from its hole scores and the player's pars (record left 0).
CallawayFigures callawayFor(const HoleArray& holeScores, const HoleArray& pars);

struct CallawayResult {
    // Every scored player with hole scores, in record order.
    std::vector<CallawayFigures> figures;
    // Ascending by Callaway net; equal nets keep record order.
    std::vector<RankedPlayer> order;
    // Scored players whose round was entered as a total only: with no hole to deduct they have no
    // Callaway result (their Callaway fields become 0) and stay out of the order.
    std::vector<int> totalOnly;
};

// players[n - 1] is player record n. Every record with a gross total above 0 is scored.
CallawayResult computeCallaway(const std::vector<PlayerRecord>& players, const CourseSettingRecord& course);
// The figures written into the records (and the total-only players' Callaway fields cleared);
// returns the record numbers changed, each to be saved.
std::vector<int> storeCallaway(const CallawayResult& result, std::vector<PlayerRecord>& players);

// The Callaway net as shown: the stored total rounded (its fraction is at most 0.1).
int callawayNetShown(const PlayerRecord& p);

// A note naming the total-only players, for the end of a Callaway list: lines for paper and
// rows for the display window (nothing when there are none).
inline constexpr const char* TotalOnlyNote = "NO CALLAWAY SCORE - TOTAL ONLY, NO HOLE SCORES:";
// The same note in the display window, short enough for the name column.
inline constexpr const char* TotalOnlyRowNote = "TOTAL ONLY - NO CALLAWAY:";
std::vector<report::Line> totalOnlyLines(const CallawayResult& result, const std::vector<PlayerRecord>& players);
std::vector<CompetitionCells> totalOnlyRows(const CallawayResult& result, const std::vector<PlayerRecord>& players);

// --- Hidden Hole -------------------------------------------------------------------------------

struct HiddenHoleFigures {
    int record = 0;
    int strokes = 0;  // S: strokes over par on the hidden holes, each at most the hole's par
    int HiddenHoleHandicap = 0;
    double HiddenHoleNet = 0;  // gross total - handicap (+ 0.014 x handicap for men): ranks ties
};

// S for one round; hidden hole numbers outside 1..18 are skipped.
int hiddenHoleStrokes(const HoleArray& holeScores, const HoleArray& pars, const std::array<std::int16_t, 6>& hiddenHoles);
// Multiplier x S + 0.01, rounded.
int hiddenHoleHandicap(double multiplier, int strokes);

struct HiddenHoleResult {
    std::vector<HiddenHoleFigures> figures;  // in GrossScoreIndex order
    std::vector<RankedPlayer> order;         // ascending by Hidden Hole net; ties keep that order
};

// Walks GrossScoreIndex; scored players in competition only.
HiddenHoleResult computeHiddenHole(const std::vector<PlayerRecord>& players, const std::vector<ScoreIndexEntry>& grossIndex,
                                   const TournamentSettingsRecord& settings, const CourseSettingRecord& course);
std::vector<int> storeHiddenHole(const HiddenHoleResult& result, std::vector<PlayerRecord>& players);

// The Hidden Hole net as shown: whole gross strokes less the handicap. The men's 0.014 x handicap
// only ranks; shown, it would add a stroke from handicap 36 on.
int hiddenHoleNetShown(const PlayerRecord& p);

}  // namespace tournament
