#pragma once
// Tournament score entry: the strokes a player receives on each hole, the net value of a hole,
// the checks a score passes before it is saved, and the tie-break fraction folded into the stored
// totals so that sorting them ascending breaks ties. Inputs are the plain values of the player
// record, the course setting and the tournament settings, so the rules stay apart from the files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Seams.h"

namespace tournament {

inline constexpr int HoleCount = 18;
// 18 values by hole, hole 1 first: hole scores, net hole scores, pars or stroke rankings.
using HoleArray = std::array<std::int16_t, HoleCount>;

inline constexpr const char* EnterCourseRankingsMessage = "Enter Course Hole Pars/Ratings First!";

// The ranking scale of the nine that holds hole (1..18): 18 when any ranking of that nine is above
// 9 (the course is ranked 1..18), otherwise 9 (each nine ranked 1..9).
int rankingScale(const HoleArray& rankings, int hole);

// Where a plus handicap gives its strokes back: the older rulings on the hardest holes (ranking 1
// up), the World Handicap System on the easiest (the scale's last ranking down).
enum class PlusStrokes { OnHardest, OnEasiest };

// Strokes received on a hole of stroke ranking `ranking` (1 = hardest) on a nine of scale `scale`,
// for the tournament handicap `handicap`: 0..3, or -1 where a plus handicap gives a stroke back.
// A hole without a ranking (0 or less) gives no stroke either way.
int strokesReceived(int handicap, int ranking, int scale, PlusStrokes plus = PlusStrokes::OnHardest);

struct HoleNet {
    int value = 0;          // the net strokes stored in NetHoleScore; 0 = none
    bool unranked = false;  // played on a hole without a stroke ranking: show EnterCourseRankingsMessage
};

// The net value of one hole (1..18) with `strokes` played (0 = no score): strokes less strokes
// received, 0 or less stored as 0. A hole without a score has no net value. On a hole without a
// ranking a lady's hole has no net value and a man's hole gets no stroke; both warn.
// `rankings` are LadyHcpHole for a lady (any Sex but 0, ladySex), MenHcpHole for a man.
HoleNet holeNet(int strokes, int handicap, const HoleArray& rankings, int hole, bool lady,
                PlusStrokes plus = PlusStrokes::OnHardest);

struct RoundNet {
    HoleArray netHoles{};           // NetHoleScore
    int netTotal = 0;               // the NET value: sum of the net hole values
    std::vector<int> unrankedHoles; // played holes without a ranking (warn once)
};

// The net values of a whole round from its hole scores; also what changing a player's handicap
// works out again (without the tie-break).
RoundNet netRound(const HoleArray& holeScores, int handicap, const HoleArray& rankings, bool lady,
                  PlusStrokes plus = PlusStrokes::OnHardest);

// A player's handicap changed after their score was saved: the net values and NetScore worked out
// again (no tie-break fraction). A total-only round (holes 1 and 10 empty) nets its whole gross
// strokes less the handicap, so its net score is not lost for want of hole scores.
struct Rescored {
    HoleArray NetHoleScore{};
    double NetScore = 0;
    std::vector<int> unrankedHoles;
};
Rescored rescoreForHandicap(const HoleArray& holeScores, double grossScore, int handicap, const HoleArray& rankings,
                            bool lady, PlusStrokes plus = PlusStrokes::OnHardest);

// Sum of 18 hole values (the TOT box from the hole boxes, NET from the net values).
int sumHoles(const HoleArray& holes);

// --- Entry limits of the score boxes ---------------------------------------------------------

// A hole box takes values below 20; 20 or more is emptied with a beep.
inline bool holeValueAccepted(int value) { return value < 20; }
// TOT is held to 0..200, Putts to at most 99.
int clampTotal(int total);
int clampPutts(int putts);
// TOT of a round: with any hole score it is the sum of the holes, whatever was typed into TOT and
// however high (a round of 216 is stored as 216, never cut to 200), so a stored gross always equals
// its holes and the net never ends above it; a round entered as a total only keeps its typed total,
// held to 0..200.
int roundTotal(const HoleArray& holeScores, int typedTotal);

enum class HoleAdvance { Stay, NextHole, SaveButton };
// Where the cursor goes after a value is typed into hole (1..18): a value above 1 and below 20
// moves on (from hole 18 to Save, with a beep); a 1 waits for Tab.
HoleAdvance advanceAfterTyping(int hole, int value);

// Total-only entry: with holes 1 and 10 both empty and a total above 0, NET = total - handicap.
// Returns false (and leaves net alone) when the round is not total-only.
bool totalOnlyNet(const HoleArray& holeScores, int total, int handicap, int& net);

// Clear is refused (beep) while holes 1 and 10 are both empty.
bool clearAllowed(const HoleArray& holeScores);

// --- Tie-break and Save ----------------------------------------------------------------------

struct TieBreak {
    double gross = 0;  // added to GrossScore
    double net = 0;    // added to NetScore
};

// The tie-break fraction from the last holes played (holes with a gross score above 0).
// clgaRetrogression (ClgaRetrogression "Y"): from hole 18 down to 1, running sums S1, S3, S6, S9
// after the 1st, 3rd, 6th and 9th hole taken; fraction 0.003 S9 + 0.002 S6 + 0.001 S3 + 0.001 S1.
// Otherwise hole by hole: from hole 18 down to 2, weights 0.02, 0.01, 0.005, ... on the holes taken.
// The fraction can reach 0.5 and more; totals are shown by wholeStrokes, never rounded.
TieBreak tieBreak(const HoleArray& holeScores, const HoleArray& netHoles, bool clgaRetrogression);

// The whole strokes of a stored total, as shown (the fraction never adds a stroke).
int wholeStrokes(double storedTotal);

// What the score-entry area holds when Save is pressed.
struct EnteredScore {
    HoleArray holeScores{};  // the hole boxes, 0 = empty
    HoleArray netHoles{};    // the net values worked out as the boxes were left
    int total = 0;           // TOT, 0 = empty
    int net = 0;             // the NET value
    int putts = 0;
};

enum class SaveOutcome {
    NothingToSave,   // TOT empty: nothing happens
    IncompleteNine,  // beep, cursor to missingHole, nothing written
    Saved,
};

struct ScoreSave {
    SaveOutcome outcome = SaveOutcome::NothingToSave;
    int missingHole = 0;  // IncompleteNine: the first empty box (1..18)
    // Saved: the fields to write into the player record.
    HoleArray HoleScore{};
    HoleArray NetHoleScore{};
    double GrossScore = 0;
    double NetScore = 0;
    int TotalPutts = 0;
};

// Save: a nine with any hole score must have all nine (the first empty box is reported); then
// GrossScore = TOT and NetScore = NET, each with its tie-break fraction, and the hole scores and
// net values as entered.
ScoreSave saveScore(const EnteredScore& entry, bool clgaRetrogression);

// What Save says, beside its beep, when it is blocked by the empty box of a played nine.
std::string missingHoleMessage(int hole);

// --- Hidden holes ----------------------------------------------------------------------------

// The value a hidden-hole box (0..2 front nine, 3..5 back nine) stores for what was typed: its
// absolute value when it lies in the box's nine (1..9 or 10..18), 0 for an empty box. A value
// outside the nine is refused: accepted false, nothing stored.
struct HiddenHoleEntry {
    int value = 0;
    bool accepted = true;
};
HiddenHoleEntry hiddenHoleFromTyped(int typed, int box);

// Three different front-nine holes and three different back-nine holes, each three ascending,
// drawn without replacement from the random seam (seeded once by its owner, never per draw).
std::array<int, 6> drawHiddenHoles(core::Random& random);

}  // namespace tournament
