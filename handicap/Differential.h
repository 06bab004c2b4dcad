#pragma once
// Score differentials and the 18-hole rating formed from two nines.
#include "handicap/StandardRatings.h"

namespace handicap {

// D = round to tenths of ((score - rating) x 113 / slope). A slope of 0 cannot divide and gives 0,
// and so does any result that is not a finite number (a damaged course record).
double differential(double score, double rating, double slope);
inline double differential(double score, const NineRating& played) {
    return differential(score, played.rating, played.slope);
}

// Eighteen holes in one entry: the two ratings added and the slopes averaged and rounded. A back
// nine rated below 1 means a nine-hole course played twice (twice the front rating); a back slope
// below 1 leaves the front slope.
NineRating eighteenHoles(const NineRating& front, const NineRating& back);

// A held nine posted together with the next nine: each nine's differential on its own ratings,
// added. The held nine's rating is the whole number kept in HeldNineRating.
double combinedDifferential(int heldScore, int heldRating, int heldSlope, double score, double rating, double slope);
inline double combinedDifferential(int heldScore, int heldRating, int heldSlope, double score, const NineRating& played) {
    return combinedDifferential(heldScore, heldRating, heldSlope, score, played.rating, played.slope);
}

// What the Differential field holds: the value rounded to tenths, as a float.
float storedDifferential(double d);

}  // namespace handicap
