#pragma once
// The World Handicap System's figures, worked in whole tenths (and whole strokes) so that no
// binary fraction ever decides a tenth: every rounding of these rules takes exact halves up,
// towards plus infinity (12.45 -> 12.5, -1.55 -> -1.5, -2.5 -> -2).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace handicap::whs {

// Tenths of a stroke or of an index point: 71.1 is 711.
using Tenths = std::int32_t;

// num / den rounded to a whole number with halves up; den must be above 0.
std::int64_t roundHalfUp(std::int64_t num, std::int64_t den);

// A figure kept as a float in a record (a rating of 71.1f) as the tenths it stands for.
Tenths tenthsOf(double value);

inline constexpr Tenths MaximumIndex = 540;  // 54.0
inline constexpr int DefaultAllowance = 95;  // individual stroke play

// The ratings of what was played: 18 holes, or one nine with the nine's own figures.
struct TeeRating {
    Tenths courseRating = 0;  // 711 for 71.1
    int slope = 0;            // 55-155
    int par = 0;
};

// Course handicap, 18 holes: index x slope / 113 + (rating - par), unrounded, as a fraction
// over CourseHandicapDenominator. Keep it whole for the playing handicap.
inline constexpr std::int64_t CourseHandicapDenominator = 1130;
std::int64_t courseHandicapNumerator(Tenths index, const TeeRating& tee);
// ... rounded to a whole number; negative for a plus handicap.
int courseHandicap(Tenths index, const TeeRating& tee);
// Half the index rounded to a tenth.
Tenths nineHoleIndex(Tenths index);
// Nine holes: the nine-hole index with the nine's slope, rating and par.
int nineHoleCourseHandicap(Tenths index, const TeeRating& nine);
// Course handicap (unrounded) x allowance percent, rounded.
int playingHandicap(Tenths index, const TeeRating& tee, int allowancePercent);

// Strokes received on a hole ranked `rank` (1 = hardest) among `holes` holes (18, or 9 for a
// nine with its holes ranked by their 18-hole stroke indexes ascending). A plus handicap gives
// strokes back from the easiest hole upwards: the result is then negative.
int strokesReceived(int courseHandicap, int rank, int holes = 18);
// The rank of each hole of a nine among the nine, from the holes' 18-hole stroke indexes.
std::vector<int> nineRanks(std::span<const int> strokeIndexes);

// The highest score a hole counts with: net double bogey (par + 2 + strokes received), or par + 5
// for a player without an index.
int netDoubleBogey(int par, int strokes);
inline constexpr int NoIndexAllowance = 5;

struct HoleResult {
    int par = 0;
    int strokes = 0;   // strokes received on the hole
    int score = 0;     // 0 = not played
};
// Adjusted gross score: each played hole limited to its maximum, each hole not played counted as
// net par. hasIndex false limits every hole at par + 5 and counts net par as par. nullopt when
// too few holes were played (fewer than 14 of 18, fewer than 7 of 9).
std::optional<int> adjustedGrossScore(std::span<const HoleResult> holes, bool hasIndex);

// The 18-hole score differential in tenths: 113 / slope x (adjusted gross - rating - PCC),
// rounded to a tenth. nullopt when the slope is not above 0.
std::optional<Tenths> differential(int adjustedGross, const TeeRating& tee, int pcc);

// The expected score differential of the nine holes not played, in thousandths of a stroke, for
// a player of the given index. The governing bodies publish no formula; this is the one in
// public use (0.52 x index + 1.2). Every nine-hole differential goes through here, so a
// published formula replaces this one function.
std::int64_t expectedNineHoleDifferentialThousandths(Tenths index);

// A nine-hole round of a player with an index: the nine's own differential (113 / slope x
// (score - rating - PCC / 2), unrounded) plus the expected differential, rounded to a tenth.
std::optional<Tenths> nineHoleDifferential(int adjustedNine, const TeeRating& nine, int pcc, Tenths index);
// Two nines of a player without an index, combined the older way: the two unrounded nine
// differentials added, then rounded.
std::optional<Tenths> pairedNinesDifferential(int firstScore, const TeeRating& firstNine, int firstPcc,
                                              int secondScore, const TeeRating& secondNine, int secondPcc);

// How many of the lowest differentials count among n recent scores, and the adjustment (tenths).
struct IndexRule {
    int lowestUsed = 0;
    Tenths adjustment = 0;
};
// n of 0-2: lowestUsed 0 (no index yet). n above 20 is taken as 20.
IndexRule indexRule(int scores);
// The most recent scores counted for an index.
inline constexpr int ScoresConsidered = 20;
// The index from the most recent differentials, newest first (only the first 20 are looked at):
// the average of the lowest used, plus the adjustment, rounded to a tenth, never above 54.0.
// nullopt with fewer than 3.
std::optional<Tenths> calculatedIndex(std::span<const Tenths> newestFirst);

enum class Cap { None, Soft, Hard };
struct CappedIndex {
    Tenths index = 0;
    Cap cap = Cap::None;
};
// Soft cap: of the part more than 3.0 above the low index only half counts; hard cap: never more
// than 5.0 above it.
CappedIndex capped(Tenths calculated, Tenths lowIndex);
inline constexpr Tenths SoftCapAbove = 30;
inline constexpr Tenths HardCapAbove = 50;

// Exceptional score: the reduction (tenths, 0, 10 or 20) of the most recent 20 differentials for
// a differential `newDifferential` against the index in force before the round.
Tenths exceptionalReduction(Tenths indexBefore, Tenths newDifferential);

// The days between two dates as a count of days of the calendar (not date-key units).
int dayNumber(int year, int month, int day);
inline constexpr int LowIndexDays = 365;

// What a person is shown: a plus handicap or index with "+" and no minus ("+2.1", "+2"), others
// as they are ("12.5", "0.0", "13").
std::string indexText(Tenths index);
std::string handicapText(int courseHandicap);
// The same right-aligned in `width` characters; a text longer than the column is never cut (the
// column grows by its excess), so "+12.5" in a four-character column prints as 5 characters.
std::string indexText(Tenths index, int width);
std::string handicapText(int courseHandicap, int width);

// PCC is -1 ... +3; anything else is taken as 0.
int validPcc(int pcc);

}  // namespace handicap::whs
