/*
 * Works out net scores from handicaps and hole rankings, checks a round before it is saved, and
 * handles hidden holes. strokesReceived feeds holeNet, which netRound applies to all 18 holes;
 * rescoreForHandicap repeats this for a saved round. saveScore takes the entered totals and net
 * values as given and adds the fractions from tieBreak, which wholeStrokes later removes. Holes
 * are numbered from 1, and 0 in a hole score means not played.
 */
#include "tournament/Strokes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace tournament {

namespace {

// There is no range check here: hole 0 would wrap to a huge index, so callers pass 1 to 18.
std::size_t at(int hole) { return static_cast<std::size_t>(hole - 1); }

bool validHole(int hole) { return hole >= 1 && hole <= HoleCount; }

// A draw of the random seam held to [0, 1), whatever the generator hands back.
double unitDraw(core::Random& random) {
    const double r = random.next();
    return (r >= 0 && r < 1) ? r : 0.0;
}

}  // namespace

// Each nine is judged alone and one ranking above 9 is enough: a front nine ranked 1, 3, 5 up to
// 17 gives 18.
int rankingScale(const HoleArray& rankings, int hole) {
    if (!validHole(hole)) return 9;
    const int first = hole <= 9 ? 1 : 10;
    for (int h = first; h < first + 9; ++h)
        if (rankings[at(h)] > 9) return 18;
    return 9;
}

int strokesReceived(int handicap, int ranking, int scale, PlusStrokes plus) {
    // An unranked hole would otherwise take a stroke from every handicap (h >= 0) and give one back
    // to every plus handicap: no stroke at all until the course setting is completed.
    if (ranking <= 0) return 0;
    // Handicap -2 on scale 18 gives a stroke back where the ranking is above 16, so on 17 and 18.
    // This must come before the next test, which also catches negative handicaps and would use
    // rankings 1 and 2.
    if (handicap < 0 && plus == PlusStrokes::OnEasiest) return ranking > scale + handicap ? -1 : 0;
    if (handicap <= scale) {
        if (handicap >= ranking) return 1;
        if (handicap < 0 && -handicap >= ranking) return -1;
        return 0;
    }
    // Handicap 20 on scale 18 gives one stroke everywhere and a second where the ranking is at
    // most 2.
    if (handicap <= 2 * scale) return 1 + (handicap - scale >= ranking ? 1 : 0);
    // Handicap 40 on scale 18 gives three strokes on rankings 1 to 4 and two elsewhere. Three is
    // the ceiling, however high the handicap.
    return 2 + (handicap - 2 * scale >= ranking ? 1 : 0);
}

HoleNet holeNet(int strokes, int handicap, const HoleArray& rankings, int hole, bool lady, PlusStrokes plus) {
    HoleNet out;
    // A hole without a score has no net value: a plus handicap would otherwise net 1 on it.
    if (strokes <= 0 || !validHole(hole)) return out;
    const int ranking = rankings[at(hole)];
    if (ranking <= 0) {
        out.unranked = true;
        if (lady) return out;
    }
    // Five strokes with handicap 20 on ranking 2 of scale 18 receive 2 and net 3.
    const int net = strokes - strokesReceived(handicap, ranking, rankingScale(rankings, hole), plus);
    // A stored 0 can thus be a played hole as well as an empty one; only the gross score tells
    // them apart.
    out.value = net > 0 ? net : 0;
    return out;
}

RoundNet netRound(const HoleArray& holeScores, int handicap, const HoleArray& rankings, bool lady, PlusStrokes plus) {
    RoundNet out;
    for (int h = 1; h <= HoleCount; ++h) {
        HoleNet n = holeNet(holeScores[at(h)], handicap, rankings, h, lady, plus);
        out.netHoles[at(h)] = static_cast<std::int16_t>(n.value);
        if (n.unranked) out.unrankedHoles.push_back(h);
    }
    // The total adds the stored values, so a hole held at 0 does not lower it.
    out.netTotal = sumHoles(out.netHoles);
    return out;
}

Rescored rescoreForHandicap(const HoleArray& holeScores, double grossScore, int handicap, const HoleArray& rankings,
                            bool lady, PlusStrokes plus) {
    Rescored out;
    int net = 0;
    // The tie-break fraction is dropped before the handicap is subtracted. The net hole values
    // stay 0, as there are no holes to work from.
    if (totalOnlyNet(holeScores, wholeStrokes(grossScore), handicap, net)) {
        out.NetScore = net;
        return out;
    }
    RoundNet r = netRound(holeScores, handicap, rankings, lady, plus);
    out.NetHoleScore = r.netHoles;
    out.NetScore = r.netTotal;
    out.unrankedHoles = std::move(r.unrankedHoles);
    return out;
}

int sumHoles(const HoleArray& holes) {
    int sum = 0;
    for (auto v : holes) sum += v;
    return sum;
}

int clampTotal(int total) { return std::clamp(total, 0, 200); }

int clampPutts(int putts) { return std::min(putts, 99); }

int roundTotal(const HoleArray& holeScores, int typedTotal) {
    const bool anyHole = std::any_of(holeScores.begin(), holeScores.end(), [](std::int16_t v) { return v > 0; });
    return anyHole ? sumHoles(holeScores) : clampTotal(typedTotal);
}

HoleAdvance advanceAfterTyping(int hole, int value) {
    if (value <= 1) return HoleAdvance::Stay;
    if (hole == HoleCount) return HoleAdvance::SaveButton;
    if (hole >= 1 && hole < HoleCount && value < 20) return HoleAdvance::NextHole;
    return HoleAdvance::Stay;
}

// Looking at two holes is enough for a saved round, because saveScore refuses a nine with gaps: if
// any hole was played, hole 1 or hole 10 has a score. The net may be negative when the handicap
// exceeds the total.
bool totalOnlyNet(const HoleArray& holeScores, int total, int handicap, int& net) {
    if (holeScores[at(1)] > 0 || holeScores[at(10)] > 0 || total <= 0) return false;
    net = total - handicap;
    return true;
}

bool clearAllowed(const HoleArray& holeScores) { return holeScores[at(1)] > 0 || holeScores[at(10)] > 0; }

TieBreak tieBreak(const HoleArray& holeScores, const HoleArray& netHoles, bool clgaRetrogression) {
    TieBreak out;
    if (clgaRetrogression) {
        double gross = 0, net = 0;
        double g1 = 0, g3 = 0, g6 = 0, g9 = 0, n1 = 0, n3 = 0, n6 = 0, n9 = 0;
        int taken = 0;
        for (int h = HoleCount; h >= 1 && taken < 9; --h) {
            // The gross score decides for both sums, so gross and net cover the same holes and a
            // net 0 still counts as a hole taken.
            if (holeScores[at(h)] <= 0) continue;
            gross += holeScores[at(h)];
            net += netHoles[at(h)];
            ++taken;
            if (taken == 1) g1 = gross, n1 = net;
            if (taken == 3) g3 = gross, n3 = net;
            if (taken == 6) g6 = gross, n6 = net;
            if (taken == 9) g9 = gross, n9 = net;
        }
        // Nine holes of 4 give sums of 36, 24, 12 and 4, and a fraction of 0.108 + 0.048 + 0.012 +
        // 0.004 = 0.172.
        out.gross = 0.003 * g9 + 0.002 * g6 + 0.001 * g3 + 0.001 * g1;
        out.net = 0.003 * n9 + 0.002 * n6 + 0.001 * n3 + 0.001 * n1;
        return out;
    }
    double weight = 0.02;
    for (int h = HoleCount; h >= 2; --h) {
        if (holeScores[at(h)] <= 0) continue;
        out.gross += weight * holeScores[at(h)];
        out.net += weight * netHoles[at(h)];
        // The weight halves only after a hole is taken, so a front-nine round starts at hole 9
        // with 0.02. A 4 on hole 18 and a 5 on 17 add 0.13, the reverse 0.14, so the better finish
        // sorts first.
        weight /= 2;
    }
    return out;
}

int wholeStrokes(double storedTotal) {
    // A damaged record may hold anything in its totals.
    if (!std::isfinite(storedTotal)) return 0;
    // Floor rather than truncation keeps negative totals right: -2 with a fraction of 0.3 is
    // stored as -1.7 and must give -2. The clamp comes before the cast, since converting a double
    // beyond the int range is undefined.
    return static_cast<int>(std::clamp(std::floor(storedTotal), -1.0e6, 1.0e6));
}

std::string missingHoleMessage(int hole) { return "Enter a Score for Hole " + std::to_string(hole) + "!"; }

ScoreSave saveScore(const EnteredScore& entry, bool clgaRetrogression) {
    ScoreSave out;
    if (entry.total <= 0) return out;
    // A nine with any score must be complete, so no hole of a played nine is lost unnoticed.
    for (int first : {1, 10}) {
        bool played = false;
        for (int h = first; h < first + 9; ++h) played = played || entry.holeScores[at(h)] > 0;
        // An untouched nine is allowed, so nine-hole rounds and rounds entered as a total only
        // pass.
        if (!played) continue;
        for (int h = first; h < first + 9; ++h) {
            if (entry.holeScores[at(h)] <= 0) {
                out.outcome = SaveOutcome::IncompleteNine;
                out.missingHole = h;
                return out;
            }
        }
    }
    out.outcome = SaveOutcome::Saved;
    out.HoleScore = entry.holeScores;
    out.NetHoleScore = entry.netHoles;
    out.TotalPutts = entry.putts;
    const TieBreak fraction = tieBreak(entry.holeScores, entry.netHoles, clgaRetrogression);
    // Hole scores below 20 keep the fraction under 1 with either method, which is what lets
    // wholeStrokes recover the entered total.
    out.GrossScore = static_cast<double>(entry.total) + fraction.gross;
    out.NetScore = static_cast<double>(entry.net) + fraction.net;
    return out;
}

HiddenHoleEntry hiddenHoleFromTyped(int typed, int box) {
    HiddenHoleEntry out;
    const int value = std::abs(typed);
    // An empty box is accepted before the range test, which would otherwise refuse 0.
    if (value == 0) return out;
    const int low = box < 3 ? 1 : 10;
    // Typing -12 into box 4 stores 12, while 12 in box 1 is refused because that box takes 1 to 9.
    if (box < 0 || box > 5 || value < low || value > low + 8) {
        out.accepted = false;
        return out;
    }
    out.value = value;
    return out;
}

std::array<int, 6> drawHiddenHoles(core::Random& random) {
    std::array<int, 6> out{};
    for (int nine = 0; nine < 2; ++nine) {
        std::vector<int> left;
        for (int h = 1; h <= 9; ++h) left.push_back(h + 9 * nine);
        for (int k = 0; k < 3; ++k) {
            const double r = unitDraw(random);
            // A draw of 0.5 with nine holes left picks index 4, which is hole 5 on the front nine
            // or 14 on the back. The upper limit keeps a product rounded up to the list size
            // inside the list.
            auto pick = std::min(static_cast<std::size_t>(r * static_cast<double>(left.size())), left.size() - 1);
            out[static_cast<std::size_t>(3 * nine + k)] = left[pick];
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        // Each three is sorted separately, so the front-nine holes stay in the first three places.
        std::sort(out.begin() + 3 * nine, out.begin() + 3 * nine + 3);
    }
    return out;
}

}  // namespace tournament
