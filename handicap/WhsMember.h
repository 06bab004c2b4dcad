#pragma once
// A member's figures under the World Handicap System: what the rules keep beyond the member
// record's fields, the recalculation of the index from the score history, and the steps of
// posting a round that both programs share.
//
// Beyond the record's own fields the rules keep the low index and the day it was issued, the
// index in force on the morning of the last day played, whether a cap applied, and which rounds
// were exceptional scores. These live in the record's reserved bytes (offsets 1139-1158), so
// they travel with the member through every purge and backup and are left alone by the
// year-end reset; a club under the older rule sets never writes them.
#include <cstdint>
#include <optional>
#include <span>

#include "core/CourseRecord.h"
#include "core/Dates.h"
#include "core/MemberRecord.h"
#include "handicap/History.h"
#include "handicap/Rules.h"
#include "handicap/StandardRatings.h"
#include "handicap/Whs.h"

namespace handicap::whs {

struct MemberState {
    bool hasIndex = false;            // HandicapIndex18 holds an index (0.0 included)
    Tenths lowIndex = 0;
    std::int32_t lowDateKey = 0;      // 0 = no low index yet
    Tenths morningIndex = 0;
    bool morningHasIndex = false;
    std::int32_t morningDateKey = 0;  // the day morningIndex was in force; 0 = none
    Cap cap = Cap::None;              // the cap the last recalculation applied
    std::uint64_t exceptional = 0;    // bit i: history slot i was an exceptional score
    bool operator==(const MemberState&) const = default;
};

// A record never written under these rules reads as the empty state.
MemberState memberState(const core::MemberRecord& m);
void putMemberState(core::MemberRecord& m, const MemberState& s);
bool exceptionalSlot(const core::MemberRecord& m, int slot);

// The member's index in force, nullopt for none.
std::optional<Tenths> memberIndex(const core::MemberRecord& m);
// Sets HandicapIndex18, HandicapIndex9 (half the index, to a tenth) and the state's mark.
void setMemberIndex(core::MemberRecord& m, std::optional<Tenths> index);

// The 18 holes of a rating set: the two nines' ratings added, their slopes averaged (halves up),
// the 18 pars of the sex added; a nine-hole course counts its nine twice.
TeeRating eighteenHoleTee(const core::CourseRecord& course, const RatingSet& set, int sex);
// One nine (0 front, 1 back, 2 other) of a rating set with its nine pars.
TeeRating nineTee(const core::CourseRecord& course, const RatingSet& set, int sex, int nine);
// The home course's standard set for the member's sex.
TeeRating homeTee(const core::CourseRecord& home, int sex);

// The day number (calendar days) of a date key.
int dayOfKey(std::int32_t key);

// The differentials (tenths) of the most recent scored rounds, newest first: 18-hole rounds and
// nine-hole rounds alike, since a nine-hole round holds an 18-hole differential under these rules.
std::vector<Tenths> recentDifferentials(const core::MemberRecord& m);

// The index from the history, capped against a low index of the past 365 days once 20 scores
// exist; the low index follows the new index. The club variant also sets the course handicaps
// at the home course and the averages; the ESC values are not used under these rules.
void recalculate(core::MemberRecord& m, const core::CourseRecord& home, core::Date today, Variant variant);

// The club's course handicaps of an index at the home course, course rating less par included:
// 18 holes from the standard set, nine holes on its front nine; 0 without an index. A home course
// without a slope leaves them as they are.
void setClubCourseHandicaps(core::MemberRecord& m, const core::CourseRecord& home, std::optional<Tenths> index);

// The index in force on the morning of the day dateKey: the index the member held before the
// first round of that day. Records the day in the member's state.
std::optional<Tenths> indexInForceOn(core::MemberRecord& m, std::int32_t dateKey);

// What was played, for a posting under these rules.
struct Played {
    bool eighteen = true;   // 18 holes in one entry; else one nine
    bool standAlone = true; // a nine posted as a nine-hole round (the nine-hole mark), not held
    TeeRating tee;          // of the 18 holes or of the nine
    int adjustedScore = 0;  // the score already limited hole by hole (a total as entered)
    int pcc = 0;
    PostedRound round;      // date, flag (' ', 'A' or 'T' for 18 holes), putts, course, score
};

enum class Posted { Held, Eighteen, Nine, NotPosted };
struct PostingResult {
    Posted posted = Posted::NotPosted;
    Tenths differential = 0;
    Tenths reduction = 0;   // exceptional-score reduction applied
};

// The one posting of a round under these rules, for both programs. A nine marked as a nine-hole
// round, of a member with an index, stands alone with its expected other nine; any other nine is
// paired with a held nine into an 18-hole round, or held for the next one (a member without an
// index has no expected score for the other nine). Then the exceptional-score
// reduction against the morning's index, and the recalculation.
PostingResult post(core::MemberRecord& m, const Played& played, const core::CourseRecord& home, core::Date today,
                   Variant variant);

// The strokes a nine's hole scores lose to the hole maximum at a course whose holes carry no
// stroke indexes (the club's course file keeps none): any hole may be one that receives the
// extra stroke, so each is limited at par + 2 + the most strokes a hole of the nine receives for
// the nine-hole course handicap (fewest strokes given back for a plus handicap); par + 5 without
// an index. A hole without a par or a score is not limited.
int nineHoleMaximumAdjustment(std::span<const std::int16_t> scores, std::span<const std::int16_t> pars,
                              std::optional<int> nineCourseHandicap);

// Exceptional-score marks follow their rounds when the history is reordered: `after` is
// `before` with its slots moved (and perhaps one added or dropped).
std::uint64_t carriedMarks(const core::MemberRecord& before, std::uint64_t marks, const core::MemberRecord& after);

}  // namespace handicap::whs
