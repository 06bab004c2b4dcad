/*
 * Works out a member's indexes, tournament index, course handicaps, ESC limits and averages from
 * the score history, changing the record in place. recalculate drives it: damaged floats are
 * cleared and the history is put newest first, and only then do the scans run, because they take
 * the first rounds they meet as the latest. The index of one kind of round comes first, then the
 * tournament index, which is measured against it, then the caps and the values derived from both.
 * WHS rules leave this path at once for whs::recalculate. recalculateMember wraps the same work in
 * a record file update.
 */
#include "handicap/Recalculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/MemberWrite.h"
#include "core/Rounding.h"
#include "handicap/CourseHandicap.h"
#include "handicap/Esc.h"
#include "handicap/StandardRatings.h"
#include "handicap/WhsMember.h"

namespace handicap {

namespace {

constexpr int MaxRoundsAveraged = 20;
constexpr std::int32_t OneYear = 420;  // date-key units

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A one-decimal value as a whole number of tenths. Indexes and differentials are compared this
// way so that a limit such as "index - 3 is at least the differential" does not depend on how
// the two floats happen to round in binary. Kept well inside the integer range for damaged values.
long long tenths(double v) {
    // A non-finite value becomes 0 and a huge one is clamped, since casting a double outside the
    // integer's range is undefined.
    double t = core::roundHalfEven(v * 10);
    if (!std::isfinite(t)) return 0;
    return static_cast<long long>(std::clamp(t, -1e15, 1e15));
}

double finiteOrZero(float v) { return std::isfinite(v) ? static_cast<double>(v) : 0.0; }

// A damaged record may hold anything in its floats; what is not a number is taken as 0 so that
// every comparison and sort below stays well defined, and no NaN is written back.
void clearNonNumbers(core::MemberRecord& m) {
    auto fix = [](float& f) {
        if (!std::isfinite(f)) f = 0;
    };
    fix(m.HandicapIndex18);
    fix(m.HandicapIndex9);
    fix(m.TournamentIndex);
    for (auto& f : m.Differential) fix(f);
    for (auto& f : m.TournamentBest) fix(f);
    for (auto& f : m.TournDiff) fix(f);
}

// Returns a reference, so callers assign the index of either kind through it.
float& indexOf(core::MemberRecord& m, Kind kind) { return kind == Kind::Eighteen ? m.HandicapIndex18 : m.HandicapIndex9; }

// Every flag other than "N" counts as eighteen holes, and so does an empty slot; callers therefore
// test Score as well.
bool ofKind(const core::MemberRecord& m, int i, Kind kind) { return isNineHoleRound(m, i) == (kind == Kind::Nine); }

void setFlag(core::MemberRecord& m, int i, char c) { m.ScoreFlag[at(i)].bytes[0] = c; }

}  // namespace

int differentialsAveraged(int rounds) {
    if (rounds < 5) return 0;
    if (rounds <= 16) return (rounds - 3) / 2;  // 5-6: 1, 7-8: 2, ..., 15-16: 6
    return std::min(rounds, MaxRoundsAveraged) - 10;  // 17: 7, ..., 20: 10
}

// Relies on the history being newest first: the scan stops after 20 rounds of the kind, so those
// are the latest ones. With 7 rounds the best 2 are averaged; differentials of 8.0 and 9.0 give
// 85. Below 5 rounds nothing is averaged and tenTimesAverage keeps its initial value.
BestAverage bestDifferentialAverage(const core::MemberRecord& m, Kind kind) {
    std::vector<double> d;
    for (int i = 0; i < core::HistorySlots && static_cast<int>(d.size()) < MaxRoundsAveraged; ++i) {
        if (m.Score[at(i)] == 0 || !ofKind(m, i, kind)) continue;
        d.push_back(finiteOrZero(m.Differential[at(i)]));
    }
    std::sort(d.begin(), d.end());
    BestAverage out;
    out.rounds = static_cast<int>(d.size());
    out.averaged = differentialsAveraged(out.rounds);
    if (out.averaged > 0) {
        double sum = 0;
        for (int i = 0; i < out.averaged; ++i) sum += d[at(i)];
        out.tenTimesAverage = core::toFloat32(10 * (sum / out.averaged));
    }
    return out;
}

// Takes 96% of the average and drops what lies beyond the tenth instead of rounding: 85 x 0.96 =
// 81.6, floored to 81, gives 8.1. A negative average moves away from zero, so -15 gives -1.5.
float indexFromAverage(float tenTimesAverage) {
    return core::toFloat32(std::floor(static_cast<double>(tenTimesAverage) * 0.96) / 10);
}

void capIndex(core::MemberRecord& m, Kind kind) {
    const bool lady = readsLadies(m.Sex);
    const double cap = kind == Kind::Eighteen ? (lady ? 40.4 : 36.4) : (lady ? 20.2 : 18.2);
    float& index = indexOf(m, kind);
    if (static_cast<double>(index) > cap) index = core::toFloat32(cap);
}

// Handles both kinds whichever one is being recalculated, so an index that has lost its fifth
// round goes even when the other kind was posted.
void withdrawIndexes(core::MemberRecord& m, const RoundCounts& counts) {
    if (counts.eighteen < 5) m.HandicapIndex18 = 0;
    if (counts.nine < 5) m.HandicapIndex9 = 0;
}

// j counts the rounds still marked "T"; the more there are, the more is added to the mean of the
// best two.
double usgaTournamentAllowance(int j) {
    if (j >= 40) return 6.5;
    if (j >= 30) return 6.0;
    if (j >= 20) return 5.5;
    if (j >= 10) return 5.0;
    if (j >= 6) return 4.5;
    if (j == 5) return 4.3;
    if (j == 4) return 4.0;
    if (j == 3) return 3.5;
    return 3.0;
}

std::optional<int> rcgaReductionTenths(int differenceTenths, int listEntries) {
    // Rows 4.0-4.4, 4.5-4.9, ..., 14.0-14.4; columns g = 2, 3, 4, 5-9, 10-19, 20-29, 30-39, 40+.
    // 0 marks an empty cell.
    static constexpr std::array<std::array<int, 8>, 21> table{{
        {10, 0, 0, 0, 0, 0, 0, 0},
        {18, 10, 0, 0, 0, 0, 0, 0},
        {26, 19, 10, 0, 0, 0, 0, 0},
        {34, 27, 19, 10, 0, 0, 0, 0},
        {41, 35, 28, 19, 10, 0, 0, 0},
        {48, 43, 37, 29, 20, 10, 0, 0},
        {55, 50, 45, 38, 30, 21, 10, 0},
        {62, 57, 53, 47, 39, 31, 22, 10},
        {68, 64, 60, 55, 48, 41, 32, 22},
        {74, 71, 67, 62, 57, 50, 42, 33},
        {81, 78, 74, 70, 65, 59, 52, 44},
        {87, 84, 81, 77, 73, 67, 61, 54},
        {92, 90, 88, 84, 80, 76, 70, 64},
        {98, 95, 94, 91, 87, 83, 78, 72},
        {104, 102, 100, 97, 94, 91, 86, 81},
        {110, 108, 106, 104, 101, 98, 94, 89},
        {115, 114, 112, 110, 107, 105, 101, 97},
        {121, 119, 118, 116, 114, 111, 108, 105},
        {126, 125, 124, 122, 120, 118, 115, 112},
        {132, 131, 129, 128, 126, 124, 122, 119},
        {137, 136, 135, 134, 132, 130, 128, 126},
    }};
    // Also guards the lookup below: a smaller count or difference would give a negative column or
    // row.
    if (listEntries < 2 || differenceTenths < 40) return std::nullopt;
    // Beyond the table every count takes the same reduction.
    if (differenceTenths > 144) return 126;
    int column = listEntries <= 4 ? listEntries - 2
                 : listEntries <= 9 ? 3
                 : listEntries >= 40 ? 7
                                     : 4 + (listEntries - 10) / 10;
    // Each row spans five tenths. A difference of 62 with 12 entries reads row 4, column 4, and
    // gives 10, a reduction of 1.0.
    int cell = table[at((differenceTenths - 40) / 5)][at(column)];
    if (cell == 0) return std::nullopt;
    return cell;
}

void usgaTournamentIndex(core::MemberRecord& m, core::Date today) {
    for (int e = 0; e < 4; ++e) m.TournamentBest[at(e)] = 0;
    const std::int32_t todayKey = core::dateKey(today);
    // A tournament mark lasts a year, except on the 19 most recent 18-hole rounds.
    int counted = 0;
    for (int i = 0; i < core::HistorySlots; ++i) {
        if (isEighteenHoleRound(m, i)) ++counted;
        // counted already includes this round, so the twentieth 18-hole round is the first that
        // can lose its mark. The marks must be settled before the next loop counts them.
        if (scoreFlag(m, i) == 'T' && roundDateKey(m, i) < todayKey - OneYear && counted >= 20) setFlag(m, i, ' ');
    }
    int j = 0;
    double best0 = 0, best1 = 0;  // 0 = empty
    for (int i = 0; i < core::HistorySlots; ++i) {
        if (scoreFlag(m, i) != 'T') continue;
        ++j;
        double d = finiteOrZero(m.Differential[at(i)]);
        // A differential of 0 still raises j but cannot be one of the best two, because 0 stands
        // for an empty place there.
        if (d == 0) continue;
        if (best0 == 0 || d < best0) {
            best1 = best0;
            best0 = d;
        } else if (best1 == 0 || d < best1) {
            best1 = d;
        }
    }
    m.TournamentBest[0] = core::toFloat32(best0);
    m.TournamentBest[1] = core::toFloat32(best1);
    const long long index = tenths(m.HandicapIndex18);
    long long candidate = 0;
    // Example: index 15.0, best two 10.0 and 11.0, two marked rounds. 150 - 30 reaches 110, so the
    // candidate is 10.5 + 3.0 = 13.5, or 135. As 150 - 10 is at least 135, the tournament index
    // becomes 13.5. If either test fails it becomes 0, which courseHandicap18 reads as none.
    if (best1 != 0 && index - 30 >= tenths(best1)) candidate = tenths((best0 + best1) / 2 + usgaTournamentAllowance(j));
    m.TournamentIndex = index - 10 >= candidate ? core::toFloat32(static_cast<double>(candidate) / 10) : 0.0f;
}

void rcgaTournamentIndex(core::MemberRecord& m, core::Date today) {
    const std::int32_t todayKey = core::dateKey(today);
    const std::int32_t yearAgo = todayKey - OneYear;
    auto& keys = m.TournDateKey;
    auto& diffs = m.TournDiff;

    int counted = 0, eligible = 0, lost = 0;
    float lostDiff = 0;
    std::int32_t lostKey = 0;
    // Drops the mark of a round that is both over a year old and past the 20 latest 18-hole
    // rounds. The first one dropped is remembered so that its entry in the separate tournament
    // list can be found.
    for (int i = 0; i < core::HistorySlots; ++i) {
        if (isEighteenHoleRound(m, i)) ++counted;
        if (scoreFlag(m, i) != 'T') continue;
        std::int32_t key = roundDateKey(m, i);
        if (key >= yearAgo || counted <= 20) {
            ++eligible;
        } else {
            setFlag(m, i, ' ');
            if (lost == 0) {
                lostDiff = m.Differential[at(i)];
                lostKey = key;
            }
            ++lost;
        }
    }

    // One lost mark frees just its own list entry, matched on date key and exact float; the break
    // leaves an identical second entry alone. With none or several lost, the whole list is sorted
    // and trimmed instead.
    if (lost == 1) {
        for (int s = 0; s < core::TournamentListSlots; ++s) {
            if (keys[at(s)] == lostKey && diffs[at(s)] == lostDiff) {
                // A key of 0 is enough to free the slot: the code below reads only entries with a
                // positive key, so the differential left behind is ignored.
                keys[at(s)] = 0;
                break;
            }
        }
    } else {
        struct Entry {
            std::int32_t key;
            float diff;
        };
        std::vector<Entry> used;
        for (int s = 0; s < core::TournamentListSlots; ++s) {
            if (keys[at(s)] > 0) used.push_back({keys[at(s)], diffs[at(s)]});
        }
        if (!used.empty()) {
            // Newest first, with equal dates keeping their order. Closing the gaps matters because
            // the trimming below goes by slot position.
            std::stable_sort(used.begin(), used.end(), [](const Entry& a, const Entry& b) { return a.key > b.key; });
            for (int s = 0; s < core::TournamentListSlots; ++s) {
                bool filled = s < static_cast<int>(used.size());
                keys[at(s)] = filled ? used[at(s)].key : 0;
                diffs[at(s)] = filled ? used[at(s)].diff : 0.0f;
            }
            // The first eligible slots are kept whatever their age, one for each round still
            // marked; beyond them, entries over a year old are removed.
            if (counted > 20) {
                for (int s = eligible; s < core::TournamentListSlots; ++s) {
                    if (keys[at(s)] < yearAgo) {
                        keys[at(s)] = 0;
                        diffs[at(s)] = 0;
                    }
                }
            }
        }
    }

    std::vector<double> listed;
    for (int s = 0; s < core::TournamentListSlots; ++s)
        if (keys[at(s)] > 0) listed.push_back(finiteOrZero(diffs[at(s)]));
    std::sort(listed.begin(), listed.end());
    const int g = static_cast<int>(listed.size());
    for (auto& b : m.TournamentBest) b = 0;
    for (int e = 0; e < std::min(g, 5); ++e) m.TournamentBest[at(e)] = core::toFloat32(listed[at(e)]);

    // Cleared before the early return, so a member who no longer qualifies does not keep an old
    // tournament index.
    m.TournamentIndex = 0;
    const double best0 = m.TournamentBest[0], best1 = m.TournamentBest[1];
    const long long index = tenths(m.HandicapIndex18);
    if (best1 == 0 || g == 1 || index - 30 < tenths(best1)) return;
    // The mean is cut to tenths, and 0.005 keeps one lying just under a tenth in binary from
    // falling to the tenth below. Bests of 8.1 and 8.4 give 82; with index 15.0 the difference is
    // 68, which for 12 entries reduces by 20, leaving 13.0.
    double a = std::floor(((best0 + best1) / 2 + 0.005) * 10);
    long long average = static_cast<long long>(std::clamp(a, -1e15, 1e15));
    long long difference = index - average;
    // Clamped before narrowing to int; without a reduction the tournament index stays 0.
    auto r = rcgaReductionTenths(static_cast<int>(std::clamp<long long>(difference, -1000000, 1000000)), g);
    if (r) m.TournamentIndex = core::toFloat32(static_cast<double>(index - *r) / 10);
}

// Averages up to 20 latest rounds of the kind. Rounds without putts count for the score but not
// for the putts average, and where there is nothing to average the stored value stays.
void updateAverages(core::MemberRecord& m, Kind kind) {
    int scores = 0, puttRounds = 0;
    double scoreSum = 0, puttSum = 0;
    for (int i = 0; i < core::HistorySlots && scores < MaxRoundsAveraged; ++i) {
        if (m.Score[at(i)] < 1 || !ofKind(m, i, kind)) continue;
        ++scores;
        scoreSum += m.Score[at(i)];
        if (m.Putts[at(i)] >= 1) {
            ++puttRounds;
            puttSum += m.Putts[at(i)];
        }
    }
    if (scores == 0) return;
    const bool nine = kind == Kind::Nine;
    (nine ? m.AvgScore9 : m.AvgScore18) = core::toInt16(core::roundHalfEven(scoreSum / scores));
    if (puttSum > 0 && puttRounds > 0)
        (nine ? m.AvgPutts9 : m.AvgPutts18) = core::toInt16(core::roundHalfEven(puttSum / puttRounds));
}

void recalculate(core::MemberRecord& m, const core::CourseRecord& home, Kind kind, Rules rules, core::Date today,
                 Variant variant) {
    if (rules == Rules::Whs) {
        whs::recalculate(m, home, today, variant);
        return;
    }
    const bool tournamentProgram = variant == Variant::Tournament;
    clearNonNumbers(m);
    orderHistoryByDate(m);

    // Both programs collect a round by its Score: a round played exactly to the rating (0.0)
    // counts, so a member's index does not depend on which program recalculated last.
    BestAverage average = bestDifferentialAverage(m, kind);
    indexOf(m, kind) = indexFromAverage(average.tenTimesAverage);
    if (tournamentProgram) capIndex(m, kind);

    // These counts serve the withdrawal and the ESC lookup too; clearing a "T" mark does not alter
    // them, since the round remains an 18-hole one.
    const RoundCounts counts = countRounds(m);
    if (kind == Kind::Eighteen && counts.tournamentSeen) {
        if (rules == Rules::Usga) usgaTournamentIndex(m, today);
        else rcgaTournamentIndex(m, today);
    }
    capIndex(m, kind);
    // Comes after the tournament step, which needs the computed index, and before the course
    // handicaps, which must see a withdrawn index as 0.
    withdrawIndexes(m, counts);
    if (tournamentProgram) {
        capIndex(m, kind);
        // The tournament variant ends here, leaving course handicaps, ESC limits and averages as
        // stored.
        return;
    }

    if (kind == Kind::Eighteen) m.CourseHandicap18 = courseHandicap18(m, home);
    else m.CourseHandicap9 = courseHandicap9(m, home);
    // Applied for nine-hole recalculations as well, where the 18-hole value is the stored one and
    // has not just been floored.
    m.CourseHandicap18 = std::max<std::int16_t>(m.CourseHandicap18, LowestCourseHandicap18);

    if (kind == Kind::Eighteen) {
        // An empty result means the tables set no new value, so the stored limit stays.
        if (auto v = escValue(rules, kind, m.CourseHandicap18, counts.eighteen)) m.EscLimit18 = *v;
    } else {
        if (auto v = escValue(rules, kind, m.CourseHandicap9, counts.nine)) m.EscLimit9 = *v;
    }
    updateAverages(m, kind);
}

bool recalculateMember(core::RecordFile<core::MemberRecord>& members, int recordNumber, const core::CourseRecord& home,
                       Kind kind, Rules rules, core::Date today, Variant variant) {
    // The recalculation runs on the record that changeMember passes in, so a copy held by the
    // caller is not updated.
    return core::changeMember(members, recordNumber, [&](core::MemberRecord& member) {
               recalculate(member, home, kind, rules, today, variant);
               return true;
           })
        .written();
}

}  // namespace handicap
