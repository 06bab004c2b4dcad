/*
 * Turns hole scores into Callaway and Hidden Hole results in two stages. The compute functions
 * read the player records and return figures with a ranking, changing nothing; the store functions
 * then write those figures into the records and return the changed record numbers in ascending
 * order. Record numbers are 1-based throughout, so record n sits at index n - 1. Small fractions
 * added to the nets decide ties in the ranking, and the functions for shown nets keep them out of
 * sight.
 */
#include "tournament/Callaway.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Rounding.h"

namespace tournament {

namespace {

using namespace competition;

// The 18-hole table, A from 73 on.
double eighteenHoleDeduction(int a, const std::array<int, 6>& w) {
    // w holds the worst holes in descending order. With A = 93 and worst holes 8, 7, 7: band 3,
    // adj 0, two whole holes and half the third, so 8 + 7 + 3.5 = 18.5.
    if (a <= 72) return 0;
    // The 0.01 makes an exact half round up under half-even rounding: a worst hole of 9 gives
    // 4.51, so 5, where 4.5 alone would give 4.
    const double h = core::roundHalfEven(w[0] / 2.0 + 0.01);
    if (a == 73) return h - 2;
    if (a == 74) return h - 1;
    if (a == 75) return h;
    auto worst = [&](int n) {
        double s = 0;
        for (int i = 0; i < n; ++i) s += w[static_cast<std::size_t>(i)];
        return s;
    };
    if (a >= 136) return worst(6) + 1;
    const int band = (a - 76) / 5;      // 76-80 is band 0
    const int adj = (a - 76) % 5 - 2;   // -2 .. +2 across the band
    // Band 11 (A from 131 to 135) must leave here: the general rule would take six whole holes and
    // then half of w[6], which is past the end of the array.
    if (band == 11) return worst(6) + 1 + adj;
    const int whole = band / 2 + 1;
    double d = worst(whole) + adj;
    if (band % 2 == 1) d += w[static_cast<std::size_t>(whole)] / 2.0;
    return d;
}

// The 9-hole table, A from 37 on.
double nineHoleDeduction(int a, const std::array<int, 6>& w) {
    // For A = 50 with worst holes 8 and 7, k is 1 and offset 4, giving 8 + 0.5 x 7 + 1 = 12.5. A =
    // 37 is handled apart because its adjustment is -0.5, while the step table holds +0.5 at
    // offset 1.
    if (a <= 36) return 0;
    if (a >= 66) return w[0] + w[1] + w[2] + 1;
    if (a == 37) return w[0] / 4.0 - 0.5;
    // From 38 each worst hole takes ten values of A: a quarter, a half, three quarters, the whole.
    int k = 0, offset = a - 36;
    if (a >= 46) {
        // k counts the holes deducted whole: 1 for A from 46 to 55, 2 from 56 to 65. With 66 and
        // up already returned, w[k] is at most w[2].
        k = (a - 46) / 10 + 1;
        offset = (a - 46) % 10;
    }
    double base = 0;
    for (int i = 0; i < k; ++i) base += w[static_cast<std::size_t>(i)];
    const double x = w[static_cast<std::size_t>(k)];
    static constexpr std::array<double, 10> share{0.25, 0.25, 0.5, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    static constexpr std::array<double, 10> step{-0.5, 0.5, -1, 0, 1, -0.5, 0.5, -1, 0, 1};
    return base + share[static_cast<std::size_t>(offset)] * x + step[static_cast<std::size_t>(offset)];
}

}  // namespace

CallawayFigures callawayFor(const HoleArray& holeScores, const HoleArray& pars) {
    CallawayFigures f;
    std::array<int, HoleCount> values{};
    for (std::size_t h = 0; h < HoleCount; ++h) {
        const int score = holeScores[h];
        // An unscored hole stays 0: it adds nothing to the adjusted gross and sorts behind every
        // scored hole.
        if (score < 1) continue;
        const int par = pars[h];
        values[h] = score;
        // On a par 4 a 10 counts as 8 and adds 2 to the reduction. Without a par of at least 1 the
        // score is not limited.
        if (par >= 1 && score > 2 * par) {
            values[h] = 2 * par;
            f.DoubleParReduction += score - 2 * par;
        }
    }
    f.eighteenHoles = holeScores[8] > 0 && holeScores[17] > 0;
    // Hole 18 is never deducted, nor hole 17 of an 18-hole round.
    const std::size_t eligible = f.eighteenHoles ? 16 : 17;
    // The worst holes are picked from the limited values, not the raw scores. Only a copy is
    // sorted, and the holes left out of it still count in the adjusted gross.
    std::vector<int> worst(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(eligible));
    std::sort(worst.begin(), worst.end(), std::greater<>());
    std::array<int, 6> w{};
    for (std::size_t i = 0; i < w.size() && i < worst.size(); ++i) w[i] = worst[i];
    for (int v : values) f.adjustedGross += v;

    double d = f.eighteenHoles ? eighteenHoleDeduction(f.adjustedGross, w) : nineHoleDeduction(f.adjustedGross, w);
    // The limit comes before the rounding, so the stored deduction and the tie fraction both rest
    // on the limited value.
    d = std::min(d, f.eighteenHoles ? 50.0 : 25.0);
    f.deduction = d;
    f.CallawayDeduction = static_cast<int>(core::roundHalfEven(d + 0.01));
    // The fraction is at most 0.002 x 50 = 0.1, too small to overturn a whole-stroke difference. A
    // 90 less 18 gives 72.036 and an 85 less 13 gives 72.026, so the second ranks first.
    f.CallawayNet = f.adjustedGross - f.CallawayDeduction + 0.002 * d;
    return f;
}

CallawayResult computeCallaway(const std::vector<PlayerRecord>& players, const CourseSettingRecord& course) {
    CallawayResult out;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& p = players[i];
        if (!scored(p)) continue;
        const int record = static_cast<int>(i) + 1;
        CallawayFigures f = callawayFor(p.HoleScore, parsOf(course, p));
        // A gross total above 0 with no hole scores lands here. Ranked, it would have a net of 0
        // and lead the list.
        if (f.adjustedGross == 0) {
            out.totalOnly.push_back(record);
            continue;
        }
        f.record = record;
        out.order.push_back({record, f.CallawayNet});
        out.figures.push_back(f);
    }
    sortAscendingKeepingTies(out.order, [](const RankedPlayer& e) { return e.total; });
    return out;
}

std::vector<int> storeCallaway(const CallawayResult& result, std::vector<PlayerRecord>& players) {
    std::vector<int> changed;
    // Gives null for a record number outside the vector, and the callers skip it. The pointers
    // stay valid because players is never resized here.
    auto slot = [&](int record) -> PlayerRecord* {
        if (record < 1 || record > static_cast<int>(players.size())) return nullptr;
        return &players[static_cast<std::size_t>(record - 1)];
    };
    for (const CallawayFigures& f : result.figures) {
        PlayerRecord* p = slot(f.record);
        if (!p) continue;
        p->CallawayDeduction = core::toInt16(f.CallawayDeduction);
        p->DoubleParReduction = core::toInt16(f.DoubleParReduction);
        p->CallawayNet = f.CallawayNet;
        changed.push_back(f.record);
    }
    for (int record : result.totalOnly) {
        PlayerRecord* p = slot(record);
        if (!p) continue;
        p->CallawayDeduction = 0;
        p->DoubleParReduction = 0;
        p->CallawayNet = 0;
        changed.push_back(record);
    }
    // The numbers come from two lists, each in record order, so they are merged by sorting.
    std::sort(changed.begin(), changed.end());
    return changed;
}

int callawayNetShown(const PlayerRecord& p) {
    // The clamp keeps the value within a million either way, so the conversion to int cannot
    // overflow on a wild stored net.
    return static_cast<int>(core::roundHalfEven(std::clamp(sortKey(p.CallawayNet), -1.0e6, 1.0e6)));
}

std::vector<report::Line> totalOnlyLines(const CallawayResult& result, const std::vector<PlayerRecord>& players) {
    std::vector<report::Line> out;
    if (result.totalOnly.empty()) return out;
    // A blank line sets the note apart from the list above it.
    out.push_back({""});
    out.push_back({std::string("  ") + TotalOnlyNote, true});
    for (int record : result.totalOnly) {
        if (record < 1 || record > static_cast<int>(players.size())) continue;
        const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
        out.push_back({"     " + lastName(p) + " " + firstName(p)});
    }
    return out;
}

std::vector<CompetitionCells> totalOnlyRows(const CallawayResult& result, const std::vector<PlayerRecord>& players) {
    std::vector<CompetitionCells> out;
    if (result.totalOnly.empty()) return out;
    out.push_back({});
    CompetitionCells note{};
    note[2] = TotalOnlyRowNote;
    out.push_back(note);
    for (int record : result.totalOnly) {
        if (record < 1 || record > static_cast<int>(players.size())) continue;
        const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
        // Only the name, flag and gross columns are filled; the place, handicap and net cells stay
        // empty, as these players have none.
        CompetitionCells row{};
        row[2] = gridName(p);
        row[3] = competitionFlag(p);
        row[4] = number(wholeStrokes(p.GrossScore));
        out.push_back(row);
    }
    return out;
}

// --- Hidden Hole -------------------------------------------------------------------------------

int hiddenHoleStrokes(const HoleArray& holeScores, const HoleArray& pars, const std::array<std::int16_t, 6>& hiddenHoles) {
    int s = 0;
    // On a par 4 a 10 is 6 over but gives 4, and a 3 gives 0. A hole number listed twice counts
    // twice.
    for (std::int16_t hole : hiddenHoles) {
        if (hole < 1 || hole > HoleCount) continue;
        const auto h = static_cast<std::size_t>(hole - 1);
        const int par = pars[h];
        // A hole without a score gives nothing.
        int e = holeScores[h] > 0 ? holeScores[h] - par : 0;
        if (e < 0) e = 0;
        if (e > par) e = par;
        // The max matters for a negative par, where the limit above would otherwise leave e below
        // 0.
        s += std::max(e, 0);
    }
    return s;
}

int hiddenHoleHandicap(double multiplier, int strokes) {
    // A multiplier that is NaN or infinite gives a handicap of 0. Otherwise 1.5 x 9 = 13.5 becomes
    // 13.51 and rounds to 14.
    if (!std::isfinite(multiplier)) multiplier = 0;
    return core::toInt16(core::roundHalfEven(multiplier * strokes + 0.01));
}

HiddenHoleResult computeHiddenHole(const std::vector<PlayerRecord>& players, const std::vector<ScoreIndexEntry>& grossIndex,
                                   const TournamentSettingsRecord& settings, const CourseSettingRecord& course) {
    HiddenHoleResult out;
    // Equal nets keep the order of this index, so the order of grossIndex settles the ties that
    // remain.
    for (const ScoreIndexEntry& e : grossIndex) {
        if (!(e.score > 0) || e.record < 1 || e.record > static_cast<int>(players.size())) continue;
        const PlayerRecord& p = players[static_cast<std::size_t>(e.record - 1)];
        if (!inCompetition(p)) continue;
        HiddenHoleFigures f;
        f.record = e.record;
        f.strokes = hiddenHoleStrokes(p.HoleScore, parsOf(course, p), settings.HiddenHole);
        f.HiddenHoleHandicap = hiddenHoleHandicap(settings.HandicapMultiplier, f.strokes);
        f.HiddenHoleNet = sortKey(p.GrossScore) - f.HiddenHoleHandicap;
        // Among men with equal whole nets the lower handicap ranks first: 84 less 6 gives 78.084,
        // 90 less 12 gives 78.168. A lady on 78 gets no fraction and comes before both.
        if (!lady(p)) f.HiddenHoleNet += 0.014 * f.HiddenHoleHandicap;
        out.order.push_back({f.record, f.HiddenHoleNet});
        out.figures.push_back(f);
    }
    sortAscendingKeepingTies(out.order, [](const RankedPlayer& e) { return e.total; });
    return out;
}

std::vector<int> storeHiddenHole(const HiddenHoleResult& result, std::vector<PlayerRecord>& players) {
    std::vector<int> changed;
    // Marks the records given figures in this run, so that the second loop clears only the others.
    std::vector<bool> scoredNow(players.size(), false);
    for (const HiddenHoleFigures& f : result.figures) {
        if (f.record < 1 || f.record > static_cast<int>(players.size())) continue;
        PlayerRecord& p = players[static_cast<std::size_t>(f.record - 1)];
        p.HiddenHoleHandicap = core::toInt16(f.HiddenHoleHandicap);
        p.HiddenHoleNet = f.HiddenHoleNet;
        scoredNow[static_cast<std::size_t>(f.record - 1)] = true;
        changed.push_back(f.record);
    }
    // A player left out of this run (out of competition, or without a score now) keeps no figures
    // of an earlier one: the lists would show them and the seasonal totals would add them.
    for (std::size_t i = 0; i < players.size(); ++i) {
        PlayerRecord& p = players[i];
        // Records whose two fields are already 0 are skipped, so they are not reported as changed
        // and saved for nothing.
        if (scoredNow[i] || (p.HiddenHoleHandicap == 0 && p.HiddenHoleNet == 0)) continue;
        p.HiddenHoleHandicap = 0;
        p.HiddenHoleNet = 0;
        changed.push_back(static_cast<int>(i + 1));
    }
    std::sort(changed.begin(), changed.end());
    return changed;
}

int hiddenHoleNetShown(const PlayerRecord& p) { return wholeStrokes(p.GrossScore) - p.HiddenHoleHandicap; }

}  // namespace tournament
