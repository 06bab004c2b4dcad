/*
 * Works out handicap figures in integer arithmetic on tenths: a formula is kept as a numerator
 * over a positive denominator and roundHalfUp divides once, at the end. Differentials feed
 * calculatedIndex, whose result can pass through capped and then into courseHandicap or
 * playingHandicap; strokesReceived spreads a course handicap over the holes. The functions keep no
 * state.
 */
#include "handicap/Whs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace handicap::whs {

namespace {

// Integer division truncates towards zero, so a negative quotient with a remainder is lowered by
// one: -31 / 20 gives -1 and becomes -2. This is right for a positive b only, which roundHalfUp
// ensures.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// Ratings, scores and indexes of a damaged record are held to sensible ranges so that no
// product below can overflow.
std::int64_t held(std::int64_t v, std::int64_t limit) { return std::clamp<std::int64_t>(v, -limit, limit); }

}  // namespace

// Half a unit is added before flooring, with both sides doubled to stay whole: -25 over 10 becomes
// -40 / 20 = -2, and 25 over 10 becomes 60 / 20 = 3.
std::int64_t roundHalfUp(std::int64_t num, std::int64_t den) {
    if (den <= 0) return 0;
    return floorDiv(2 * num + den, 2 * den);
}

Tenths tenthsOf(double value) {
    if (!std::isfinite(value)) return 0;
    double t = std::floor(value * 10 + 0.5);
    // Clamped before the cast, because converting a double outside the integer's range is
    // undefined.
    return static_cast<Tenths>(std::clamp(t, -1.0e6, 1.0e6));
}

std::int64_t courseHandicapNumerator(Tenths index, const TeeRating& tee) {
    const std::int64_t i = held(index, 100000), slope = held(tee.slope, 100000);
    // A course whose pars were never entered has no par to set its rating against: taking the
    // whole rating as the difference would add some 70 strokes, so the term is left out.
    const std::int64_t ratingLessPar =
        tee.par > 0 ? held(tee.courseRating, 100000) - 10 * held(tee.par, 10000) : 0;
    // Both terms are scaled by 1130. Index 12.5, slope 125, rating 71.1 and par 72 give 125 * 125
    // + 113 * (711 - 720) = 14608, which is 12.93 strokes and rounds to 13.
    return i * slope + 113 * ratingLessPar;
}

int courseHandicap(Tenths index, const TeeRating& tee) {
    return static_cast<int>(roundHalfUp(courseHandicapNumerator(index, tee), CourseHandicapDenominator));
}

Tenths nineHoleIndex(Tenths index) { return static_cast<Tenths>(roundHalfUp(index, 2)); }

int nineHoleCourseHandicap(Tenths index, const TeeRating& nine) { return courseHandicap(nineHoleIndex(index), nine); }

// The allowance multiplies the unrounded numerator, since rounding twice can move the result: a
// course handicap of 20.5 at 95 percent is 19.475, so 19, while 21 at 95 percent would give 20.
int playingHandicap(Tenths index, const TeeRating& tee, int allowancePercent) {
    return static_cast<int>(
        roundHalfUp(courseHandicapNumerator(index, tee) * held(allowancePercent, 1000), CourseHandicapDenominator * 100));
}

int strokesReceived(int courseHandicap, int rank, int holes) {
    if (holes <= 0) return 0;
    // Every hole gets the whole share and the remainder goes to ranks 1 upwards: 20 over 18 holes
    // is 2 strokes on ranks 1 and 2, and 1 elsewhere.
    if (courseHandicap >= 0) return courseHandicap / holes + (rank >= 1 && rank <= courseHandicap % holes ? 1 : 0);
    const int plus = -courseHandicap;
    // Strokes are given back from the highest rank down: -2 over 18 holes is -1 where the rank
    // exceeds 16, and 0 elsewhere.
    return -(plus / holes + (rank > holes - plus % holes && rank <= holes ? 1 : 0));
}

// A rank is one more than the number of holes that come before it. Equal stroke indexes are
// separated by position, so ranks stay distinct: 7, 3, 7 gives 2, 1, 3.
std::vector<int> nineRanks(std::span<const int> strokeIndexes) {
    std::vector<int> ranks(strokeIndexes.size(), 1);
    for (std::size_t i = 0; i < strokeIndexes.size(); ++i)
        for (std::size_t j = 0; j < strokeIndexes.size(); ++j)
            if (strokeIndexes[j] < strokeIndexes[i] || (strokeIndexes[j] == strokeIndexes[i] && j < i)) ++ranks[i];
    return ranks;
}

int netDoubleBogey(int par, int strokes) { return par + 2 + strokes; }

std::optional<int> adjustedGrossScore(std::span<const HoleResult> holes, bool hasIndex) {
    // Any other number of holes must be played in full.
    const int needed = holes.size() == 18 ? 14 : holes.size() == 9 ? 7 : static_cast<int>(holes.size());
    int played = 0, total = 0;
    for (const HoleResult& h : holes) {
        if (h.score > 0) {
            ++played;
            const int limit = hasIndex ? netDoubleBogey(h.par, h.strokes) : h.par + NoIndexAllowance;
            total += std::min(h.score, limit);
        } else {
            total += h.par + (hasIndex ? h.strokes : 0);
        }
    }
    if (played < needed) return std::nullopt;
    return total;
}

std::optional<Tenths> differential(int adjustedGross, const TeeRating& tee, int pcc) {
    if (tee.slope <= 0) return std::nullopt;
    // Score 85, rating 71.1, slope 125 and no PCC: 113 * (850 - 711) / 125 = 125.66, so 126, or
    // 12.6.
    const std::int64_t above = 10 * held(adjustedGross, 10000) - held(tee.courseRating, 100000) - 10 * validPcc(pcc);
    return static_cast<Tenths>(roundHalfUp(113 * above, held(tee.slope, 100000)));
}

std::int64_t expectedNineHoleDifferentialThousandths(Tenths index) { return 52 * held(index, 100000) + 1200; }

namespace {
// 113 x (score - rating - PCC / 2), in tenths, of one nine: divide by the slope for its differential.
std::int64_t nineAbove(int score, const TeeRating& nine, int pcc) {
    return 113 * (10 * held(score, 10000) - held(nine.courseRating, 100000) - 5 * validPcc(pcc));
}
}  // namespace

std::optional<Tenths> nineHoleDifferential(int adjustedNine, const TeeRating& nine, int pcc, Tenths index) {
    if (nine.slope <= 0) return std::nullopt;
    const std::int64_t slope = held(nine.slope, 100000);
    // The expected part is in thousandths, so the nine's tenths are multiplied by 100 to match.
    // Score 42, rating 35.5, slope 120 and index 12.5: (734500 + 7700 * 120) / 12000 = 138.2, or
    // 13.8.
    return static_cast<Tenths>(
        roundHalfUp(nineAbove(adjustedNine, nine, pcc) * 100 + expectedNineHoleDifferentialThousandths(index) * slope,
                    100 * slope));
}

std::optional<Tenths> pairedNinesDifferential(int firstScore, const TeeRating& firstNine, int firstPcc,
                                              int secondScore, const TeeRating& secondNine, int secondPcc) {
    if (firstNine.slope <= 0 || secondNine.slope <= 0) return std::nullopt;
    const std::int64_t s1 = held(firstNine.slope, 100000), s2 = held(secondNine.slope, 100000);
    // Each nine is multiplied by the other's slope to bring both over s1 * s2, so the sum is
    // rounded only once.
    return static_cast<Tenths>(roundHalfUp(
        nineAbove(firstScore, firstNine, firstPcc) * s2 + nineAbove(secondScore, secondNine, secondPcc) * s1, s1 * s2));
}

IndexRule indexRule(int scores) {
    struct Row {
        int from;
        IndexRule rule;
    };
    static constexpr Row rows[] = {
        {20, {8, 0}}, {19, {7, 0}}, {17, {6, 0}}, {15, {5, 0}}, {12, {4, 0}}, {9, {3, 0}},
        {7, {2, 0}},  {6, {2, -10}}, {5, {1, 0}}, {4, {1, -10}}, {3, {1, -20}},
    };
    // The first row reached wins, so the rows must stay in descending order: 18 scores stop at the
    // row for 17 and use the lowest 6.
    for (const Row& r : rows)
        if (scores >= r.from) return r.rule;
    return {};
}

std::optional<Tenths> calculatedIndex(std::span<const Tenths> newestFirst) {
    const std::size_t n = std::min<std::size_t>(newestFirst.size(), ScoresConsidered);
    const IndexRule rule = indexRule(static_cast<int>(n));
    if (rule.lowestUsed == 0) return std::nullopt;
    std::vector<Tenths> recent(newestFirst.begin(), newestFirst.begin() + static_cast<std::ptrdiff_t>(n));
    std::sort(recent.begin(), recent.end());
    std::int64_t sum = 0;
    for (int i = 0; i < rule.lowestUsed; ++i) sum += held(recent[static_cast<std::size_t>(i)], 100000);
    // The adjustment is multiplied by the count because the division applies to it too: lowest 100
    // and 105 of six scores give (205 - 20) / 2 = 92.5, so 9.3.
    const std::int64_t index = roundHalfUp(sum + static_cast<std::int64_t>(rule.adjustment) * rule.lowestUsed,
                                           rule.lowestUsed);
    return static_cast<Tenths>(std::min<std::int64_t>(index, MaximumIndex));
}

CappedIndex capped(Tenths calculated, Tenths lowIndex) {
    if (calculated - lowIndex <= SoftCapAbove) return {calculated, Cap::None};
    // This is the midpoint of the soft cap line and the calculated index. With a low index of
    // 10.0, 15.0 becomes 14.0, and 18.0 would become 15.5 and is held at 15.0.
    const Tenths soft = static_cast<Tenths>(roundHalfUp(std::int64_t{lowIndex} + SoftCapAbove + calculated, 2));
    if (soft > lowIndex + HardCapAbove) return {lowIndex + HardCapAbove, Cap::Hard};
    return {soft, Cap::Soft};
}

Tenths exceptionalReduction(Tenths indexBefore, Tenths newDifferential) {
    const std::int64_t below = std::int64_t{indexBefore} - newDifferential;
    if (below >= 100) return 20;
    if (below >= 70) return 10;
    return 0;
}

int dayNumber(int year, int month, int day) {
    // Days since 1 March of year 0 of the proleptic Gregorian calendar.
    const int y = year - (month <= 2 ? 1 : 0);
    // Eras are 400-year blocks of 146097 days; the shift by 399 floors negative years.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;
    // Years start in March here, so the leap day falls last and month lengths follow one formula:
    // April is mp 1, and 155 / 5 = 31 days precede it.
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

namespace {
std::string padded(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}
}  // namespace

std::string indexText(Tenths index) {
    const std::int64_t magnitude = index < 0 ? -std::int64_t{index} : index;
    std::string text = std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    return index < 0 ? "+" + text : text;
}

std::string handicapText(int courseHandicap) {
    return courseHandicap < 0 ? "+" + std::to_string(-static_cast<std::int64_t>(courseHandicap))
                              : std::to_string(courseHandicap);
}

std::string indexText(Tenths index, int width) { return padded(indexText(index), width); }
std::string handicapText(int courseHandicap, int width) { return padded(handicapText(courseHandicap), width); }

int validPcc(int pcc) { return pcc >= -1 && pcc <= 3 ? pcc : 0; }

}  // namespace handicap::whs
