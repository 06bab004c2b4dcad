/*
 * Keeps a member's World Handicap System state in reserved fields of the member record, and posts
 * rounds and recalculates on top of it. post fixes the day's index, works out a differential,
 * inserts the round and ends in recalculate, unless the nine is only held or the date is unusable.
 * recalculate derives the index from the history, caps it against the low index and stores it. The
 * state lives in the record between steps, so a changed MemberState has to be written back before
 * a function that reads it again is called.
 */
#include "handicap/WhsMember.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"
#include "handicap/Differential.h"
#include "handicap/Recalculation.h"
#include "handicap/RoundPosting.h"

namespace handicap::whs {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// These share byte 0 of reserved1155. Written tells a stored state from untouched bytes, and the
// cap takes bits 2 and 3 as 0, 1 or 2.
constexpr std::uint8_t Written = 0x80, HasIndex = 0x01, MorningHasIndex = 0x02, CapShift = 2, CapBits = 0x0C;
constexpr int MarkedSlots = core::HistorySlots;  // 40 bits in bytes 4-8 of the text span

// Bytes are combined lowest first whatever the machine's own order, matching putLe.
std::uint32_t getLe(const std::uint8_t* p, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
void putLe(std::uint8_t* p, int n, std::uint32_t v) {
    for (int i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

const std::uint8_t* textBytes(const core::MemberRecord& m) {
    return reinterpret_cast<const std::uint8_t*>(m.reserved1139.bytes.data());
}
std::uint8_t* textBytes(core::MemberRecord& m) { return reinterpret_cast<std::uint8_t*>(m.reserved1139.bytes.data()); }

std::int16_t clampedTenths(Tenths t) { return static_cast<std::int16_t>(std::clamp<Tenths>(t, -32768, 32767)); }

// Rounds carry no identifier, so they are matched by content. Differentials are compared in
// tenths, which keeps float noise from breaking a match.
bool sameRound(const core::MemberRecord& a, int i, const core::MemberRecord& b, int j) {
    return a.Score[at(i)] == b.Score[at(j)] && a.Putts[at(i)] == b.Putts[at(j)] &&
           tenthsOf(a.Differential[at(i)]) == tenthsOf(b.Differential[at(j)]) &&
           a.ScoreFlag[at(i)] == b.ScoreFlag[at(j)] && a.ScoreCourseId[at(i)] == b.ScoreCourseId[at(j)] &&
           roundDateKey(a, i) == roundDateKey(b, j);
}

// Relies on the history being newest first, which recalculate arranges before calling this.
std::int32_t newestScoreKey(const core::MemberRecord& m) {
    for (int i = 0; i < core::HistorySlots; ++i)
        if (m.Score[at(i)] != 0) return roundDateKey(m, i);
    return 0;
}

// Age is measured from the newest score, not from today: a low index 365 days older still holds,
// one of 366 days does not. A missing date on either side means it is not in force.
bool lowIndexInForce(const MemberState& s, std::int32_t newestKey) {
    if (s.lowDateKey <= 0 || newestKey <= 0) return false;
    const int days = dayOfKey(newestKey) - dayOfKey(s.lowDateKey);
    return days <= LowIndexDays;
}

int slopeOf(double slope) { return static_cast<int>(roundHalfUp(tenthsOf(slope), 10)); }

int parsOf(const core::CourseRecord& course, int sex, int first, int count) {
    const auto& pars = readsLadies(sex) ? course.LadyPar : course.MenPar;
    int sum = 0;
    for (int h = first; h < first + count && h < static_cast<int>(pars.size()); ++h) sum += pars[at(h)];
    return sum;
}

// A nine held under these rules keeps its rating in tenths; one held before the club changed its
// rule set kept a whole number (no nine is rated below 10.0).
Tenths heldNineRatingTenths(const core::MemberRecord& m) {
    // A stored 35 becomes 350, while 352 is already 35.2.
    return m.HeldNineRating < 100 ? 10 * m.HeldNineRating : m.HeldNineRating;
}

}  // namespace

MemberState memberState(const core::MemberRecord& m) {
    MemberState s;
    const std::uint8_t flags = m.reserved1155.bytes[0];
    // Without the mark the other bytes are not interpreted, and the member starts from the default
    // state.
    if ((flags & Written) == 0) return s;
    s.hasIndex = (flags & HasIndex) != 0;
    s.morningHasIndex = (flags & MorningHasIndex) != 0;
    switch ((flags & CapBits) >> CapShift) {
    case 1: s.cap = Cap::Soft; break;
    case 2: s.cap = Cap::Hard; break;
    default: s.cap = Cap::None; break;
    }
    // The cast through 16 bits brings the sign back: 65515 becomes -21, a plus index of 2.1.
    s.morningIndex = static_cast<std::int16_t>(getLe(&m.reserved1155.bytes[2], 2));
    s.lowIndex = m.reserved1149;
    s.lowDateKey = m.reserved1151;
    const std::uint8_t* t = textBytes(m);
    s.morningDateKey = static_cast<std::int32_t>(getLe(t, 4));
    std::uint64_t marks = 0;
    for (int b = 4; b >= 0; --b) marks = (marks << 8) | t[4 + b];
    s.exceptional = marks;
    return s;
}

void putMemberState(core::MemberRecord& m, const MemberState& s) {
    std::uint8_t flags = Written;
    if (s.hasIndex) flags |= HasIndex;
    if (s.morningHasIndex) flags |= MorningHasIndex;
    flags |= static_cast<std::uint8_t>((s.cap == Cap::Soft ? 1 : s.cap == Cap::Hard ? 2 : 0) << CapShift);
    m.reserved1155.bytes[0] = flags;
    m.reserved1155.bytes[1] = 0;
    putLe(&m.reserved1155.bytes[2], 2, static_cast<std::uint16_t>(clampedTenths(s.morningIndex)));
    m.reserved1149 = clampedTenths(s.lowIndex);
    m.reserved1151 = s.lowDateKey;
    std::uint8_t* t = textBytes(m);
    putLe(t, 4, static_cast<std::uint32_t>(s.morningDateKey));
    // One bit for each history slot; higher bits are dropped because only five bytes are kept.
    const std::uint64_t marks = s.exceptional & ((std::uint64_t{1} << MarkedSlots) - 1);
    for (int b = 0; b < 5; ++b) t[4 + b] = static_cast<std::uint8_t>(marks >> (8 * b));
    t[9] = ' ';
}

bool exceptionalSlot(const core::MemberRecord& m, int slot) {
    if (slot < 0 || slot >= MarkedSlots) return false;
    return (memberState(m).exceptional >> slot) & 1;
}

std::optional<Tenths> memberIndex(const core::MemberRecord& m) {
    const float index = std::isfinite(m.HandicapIndex18) ? m.HandicapIndex18 : 0.0f;
    const MemberState s = memberState(m);
    // Before the first recalculation under these rules an index of 0 means none, as it always did.
    if (s.hasIndex || index != 0) return tenthsOf(index);
    return std::nullopt;
}

// Starts from the stored state so that the cap, low index and morning values survive. The flag is
// what tells a real index of 0.0 from none, since both leave 0 in HandicapIndex18.
void setMemberIndex(core::MemberRecord& m, std::optional<Tenths> index) {
    MemberState s = memberState(m);
    s.hasIndex = index.has_value();
    m.HandicapIndex18 = index ? static_cast<float>(*index / 10.0) : 0.0f;
    m.HandicapIndex9 = index ? static_cast<float>(nineHoleIndex(*index) / 10.0) : 0.0f;
    m.TournamentIndex = 0;
    putMemberState(m, s);
}

TeeRating eighteenHoleTee(const core::CourseRecord& course, const RatingSet& set, int sex) {
    TeeRating t;
    // Without a back rating the front nine counts as played twice: rating and par double but the
    // slope, being a rate, does not. A front of 35.2, slope 118 and par 36 gives 70.4, 118 and 72.
    if (set.back.rating < 1) {
        t.courseRating = 2 * tenthsOf(set.front.rating);
        t.slope = slopeOf(set.front.slope);
        t.par = 2 * parsOf(course, sex, 0, 9);
    } else {
        t.courseRating = tenthsOf(set.front.rating) + tenthsOf(set.back.rating);
        t.slope = static_cast<int>(roundHalfUp(slopeOf(set.front.slope) + slopeOf(set.back.slope), 2));
        // Replaces the average when the back has no slope, as 120 and 0 would otherwise give 60.
        if (set.back.slope < 1) t.slope = slopeOf(set.front.slope);
        t.par = parsOf(course, sex, 0, 18);
    }
    return t;
}

TeeRating nineTee(const core::CourseRecord& course, const RatingSet& set, int sex, int nine) {
    const NineRating& r = nine == 0 ? set.front : nine == 1 ? set.back : set.other;
    return {tenthsOf(r.rating), slopeOf(r.slope), parsOf(course, sex, 9 * std::clamp(nine, 0, 2), 9)};
}

TeeRating homeTee(const core::CourseRecord& home, int sex) {
    return eighteenHoleTee(home, standardRatings(home, sex), sex);
}

// A key holds 420 units a year and 32 a month, so subtracting keys does not give days. A remainder
// of 111 is month 3, day 15.
int dayOfKey(std::int32_t key) {
    if (key <= 0) return 0;
    const int year = key / 420, month = (key % 420) / 32;
    return dayNumber(year, month, key % 420 - 32 * month);
}

std::vector<Tenths> recentDifferentials(const core::MemberRecord& m) {
    std::vector<Tenths> out;
    for (int i = 0; i < core::HistorySlots && static_cast<int>(out.size()) < ScoresConsidered; ++i)
        if (m.Score[at(i)] != 0) out.push_back(tenthsOf(m.Differential[at(i)]));
    return out;
}

int nineHoleMaximumAdjustment(std::span<const std::int16_t> scores, std::span<const std::int16_t> pars,
                              std::optional<int> nineCourseHandicap) {
    // netDoubleBogey adds 2 itself, so 3 here makes the limit par + 5 for a player without a
    // handicap.
    int most = NoIndexAllowance - 2;
    // The strokes of the hardest hole are applied to every hole. A nine-hole handicap of 11 gives
    // 2, so a 10 on a par 4 is over the limit of 8 by 2.
    if (nineCourseHandicap) most = strokesReceived(*nineCourseHandicap, 1, 9);
    int adjustment = 0;
    for (std::size_t h = 0; h < scores.size() && h < pars.size(); ++h) {
        if (scores[h] <= 0 || pars[h] <= 0) continue;
        const int limit = netDoubleBogey(pars[h], most);
        if (scores[h] > limit) adjustment += scores[h] - limit;
    }
    return adjustment;
}

// Follows marked rounds to their new slots. A slot already marked in the result is passed over, so
// two identical marked rounds keep two marks, and a round no longer in the history loses its mark.
std::uint64_t carriedMarks(const core::MemberRecord& before, std::uint64_t marks, const core::MemberRecord& after) {
    std::uint64_t out = 0;
    for (int i = 0; i < MarkedSlots; ++i) {
        if (((marks >> i) & 1) == 0 || before.Score[at(i)] == 0) continue;
        for (int j = 0; j < MarkedSlots; ++j) {
            if (((out >> j) & 1) == 0 && after.Score[at(j)] != 0 && sameRound(before, i, after, j)) {
                out |= std::uint64_t{1} << j;
                break;
            }
        }
    }
    return out;
}

void setClubCourseHandicaps(core::MemberRecord& m, const core::CourseRecord& home, std::optional<Tenths> index) {
    const TeeRating tee = homeTee(home, m.Sex);
    // A home course without a slope leaves the stored course handicaps as they were.
    if (tee.slope <= 0) return;
    m.CourseHandicap18 = index ? core::toInt16(courseHandicap(*index, tee)) : 0;
    const TeeRating front = nineTee(home, standardRatings(home, m.Sex), m.Sex, 0);
    m.CourseHandicap9 = index && front.slope > 0 ? core::toInt16(nineHoleCourseHandicap(*index, front)) : 0;
}

void recalculate(core::MemberRecord& m, const core::CourseRecord& home, core::Date today, Variant variant) {
    // Ordering moves rounds between slots, so the marks can only be carried over with a copy from
    // before it.
    const core::MemberRecord before = m;
    orderHistoryByDate(m);
    MemberState s = memberState(m);
    s.exceptional = carriedMarks(before, s.exceptional, m);

    const std::vector<Tenths> recent = recentDifferentials(m);
    std::optional<Tenths> index = calculatedIndex(recent);
    const std::int32_t newest = newestScoreKey(m);
    s.cap = Cap::None;
    // The caps wait for a full 20 scores and a low index still in force; an expired one is
    // replaced below without having limited anything.
    if (index && recent.size() >= ScoresConsidered && lowIndexInForce(s, newest)) {
        const CappedIndex c = capped(*index, s.lowIndex);
        index = c.index;
        s.cap = c.cap;
    }
    // Compared after capping. A new low is dated by the newest score, and by today only when that
    // score has no usable date.
    if (index && (!lowIndexInForce(s, newest) || *index < s.lowIndex)) {
        s.lowIndex = *index;
        s.lowDateKey = newest > 0 ? newest : core::dateKey(today);
    }
    putMemberState(m, s);
    setMemberIndex(m, index);

    if (variant == Variant::Club) {
        setClubCourseHandicaps(m, home, index);
        updateAverages(m, Kind::Eighteen);
        updateAverages(m, Kind::Nine);
    }
}

// The first call for a date freezes the current index, and later calls for that date return it, so
// a second round that day is judged against the same index as the first. Only one date is
// remembered; a call for another overwrites it.
std::optional<Tenths> indexInForceOn(core::MemberRecord& m, std::int32_t dateKey) {
    MemberState s = memberState(m);
    if (s.morningDateKey == dateKey && dateKey > 0)
        return s.morningHasIndex ? std::optional<Tenths>(s.morningIndex) : std::nullopt;
    const std::optional<Tenths> index = memberIndex(m);
    s.morningDateKey = dateKey;
    s.morningIndex = index.value_or(0);
    s.morningHasIndex = index.has_value();
    s.hasIndex = index.has_value();
    putMemberState(m, s);
    return index;
}

PostingResult post(core::MemberRecord& m, const Played& played, const core::CourseRecord& home, core::Date today,
                   Variant variant) {
    PostingResult out;
    const std::int32_t key = core::dateKey(core::trimSpaces(played.round.date));
    // Leaves before the record is touched, so an unreadable date changes nothing.
    if (key <= 0) return out;
    // Must be read before the round goes in, because recalculate replaces the stored index at the
    // end.
    const std::optional<Tenths> morning = indexInForceOn(m, key);
    PostedRound round = played.round;
    round.score = played.adjustedScore;

    std::optional<Tenths> d;
    if (played.eighteen) {
        d = differential(played.adjustedScore, played.tee, played.pcc);
        out.posted = Posted::Eighteen;
    } else if (morning && played.standAlone) {
        d = nineHoleDifferential(played.adjustedScore, played.tee, played.pcc, *morning);
        out.posted = Posted::Nine;
    } else if (m.HeldNineScore != 0) {
        // Par stays 0 because the paired differential uses only rating and slope.
        const TeeRating held{heldNineRatingTenths(m), m.HeldNineSlope, 0};
        d = pairedNinesDifferential(m.HeldNineScore, held, played.pcc, played.adjustedScore, played.tee, played.pcc);
        round.score = played.adjustedScore + m.HeldNineScore;
        round.putts = round.putts > 0 ? round.putts + m.HeldNinePutts : 0;
        clearHeldNine(m);
        out.posted = Posted::Eighteen;
    } else {
        // Written here rather than through holdNine, which would round the rating to a whole
        // number; heldNineRatingTenths expects tenths.
        m.HeldNineScore = core::toInt16(played.adjustedScore);
        m.HeldNineRating = clampedTenths(played.tee.courseRating);
        m.HeldNineSlope = core::toInt16(played.tee.slope);
        m.HeldNinePutts = core::toInt16(round.putts);
        out.posted = Posted::Held;
        return out;
    }
    out.differential = d.value_or(0);
    round.differential = out.differential / 10.0;

    const core::MemberRecord before = m;
    if (out.posted == Posted::Nine) {
        postNineHoleRound(m, round);
    } else {
        // The flag N belongs to nine-hole rounds, and a completed pair is posted as 18 holes.
        if (round.flag == 'N') round.flag = ' ';
        // Under Rules::Whs this call never adds to the tournament list, so its returned slot is of
        // no use here.
        postEighteenHoleRound(m, round, Rules::Whs, key);
    }
    MemberState s = memberState(m);
    s.exceptional = carriedMarks(before, s.exceptional, m);

    out.reduction = morning && d ? exceptionalReduction(*morning, *d) : 0;
    if (out.reduction > 0) {
        s.exceptional |= 1;  // the new round, in slot 0
        putMemberState(m, s);
        // The new round may leave slot 0 when the history is ordered, so the marks are carried a
        // second time. This has to precede the reduction, since sameRound compares differentials
        // and changed ones would no longer match.
        const core::MemberRecord unordered = m;
        orderHistoryByDate(m);
        s.exceptional = carriedMarks(unordered, s.exceptional, m);
        int counted = 0;
        for (int i = 0; i < core::HistorySlots && counted < ScoresConsidered; ++i) {
            if (m.Score[at(i)] == 0) continue;
            ++counted;
            // The reduction is written into the stored differentials of the newest 20 scores, so
            // later recalculations start from the lowered figures.
            m.Differential[at(i)] = static_cast<float>((tenthsOf(m.Differential[at(i)]) - out.reduction) / 10.0);
        }
    }
    // recalculate reads the marks from the record, so they are stored first.
    putMemberState(m, s);
    recalculate(m, home, today, variant);
    return out;
}

}  // namespace handicap::whs
