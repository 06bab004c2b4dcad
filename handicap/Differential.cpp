/*
 * Turns scores into differentials in tenths and merges two nines into one rating, with fallbacks
 * for a missing back nine or unusable numbers.
 */
#include "handicap/Differential.h"

#include <cmath>

#include "core/Rounding.h"

namespace handicap {

double differential(double score, double rating, double slope) {
    if (slope == 0 || !std::isfinite(slope)) return 0;
    // Score 90, rating 70.5 and slope 125 give 19.5 x 113 / 125 = 17.628, so 17.6.
    double d = core::roundTenths((score - rating) * 113 / slope);
    return std::isfinite(d) ? d : 0;
}

NineRating eighteenHoles(const NineRating& front, const NineRating& back) {
    NineRating out;
    out.rating = back.rating < 1 ? 2 * front.rating : front.rating + back.rating;
    // Halves go to the even number: 121 and 124 average 122.5 and give 122.
    out.slope = back.slope < 1 ? front.slope : core::roundHalfEven((front.slope + back.slope) / 2);
    return out;
}

double combinedDifferential(int heldScore, int heldRating, int heldSlope, double score, double rating, double slope) {
    double sum = differential(heldScore, heldRating, heldSlope) + differential(score, rating, slope);
    // Both parts are tenths already; rounding again only removes the binary noise of the sum.
    return core::roundTenths(sum);
}

float storedDifferential(double d) { return core::toFloat32(core::roundTenths(d)); }

}  // namespace handicap
