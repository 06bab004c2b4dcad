/*
 * Edits a member record in memory: a nine is parked in the HeldNine fields, merged with a later
 * nine into one round, and each posted round goes through insertRound before its game counter
 * rises. combinedWithHeldNine only reads the held nine, so clearHeldNine has to come after the
 * merge, not before it.
 */
#include "handicap/RoundPosting.h"

#include "core/Rounding.h"
#include "handicap/Differential.h"

namespace handicap {

namespace {
std::int16_t plusOne(std::int16_t counter) { return core::toInt16(counter + 1.0); }
}  // namespace

void holdNine(core::MemberRecord& m, int score, double rating, double slope, int putts) {
    m.HeldNineScore = core::toInt16(score);
    m.HeldNineRating = core::toInt16(core::roundHalfEven(rating));
    m.HeldNineSlope = core::toInt16(core::roundHalfEven(slope));
    m.HeldNinePutts = core::toInt16(putts);
}

void clearHeldNine(core::MemberRecord& m) {
    m.HeldNineScore = 0;
    m.HeldNineRating = 0;
    m.HeldNineSlope = 0;
    m.HeldNinePutts = 0;
}

PostedRound combinedWithHeldNine(const core::MemberRecord& m, int score, int putts, const NineRating& played) {
    PostedRound round;
    round.differential = combinedDifferential(m.HeldNineScore, m.HeldNineRating, m.HeldNineSlope, score, played);
    round.score = score + m.HeldNineScore;
    // A total of 0 stands for putts not recorded, so the held nine's 16 putts alone do not pass
    // for 18 holes of putting.
    round.putts = putts > 0 ? putts + m.HeldNinePutts : 0;
    return round;
}

int postEighteenHoleRound(core::MemberRecord& m, const PostedRound& round, Rules rules, std::int32_t tournamentDateKey) {
    int slot = -1;
    if (round.flag == 'T' && rules == Rules::Rcga) slot = addToTournamentList(m, round.differential, tournamentDateKey);
    insertRound(m, round);
    m.Games18 = plusOne(m.Games18);
    return slot;
}

void postNineHoleRound(core::MemberRecord& m, PostedRound round) {
    round.flag = 'N';
    insertRound(m, round);
    m.Games9 = plusOne(m.Games9);
}

void lowerRinger(core::MemberRecord& m, std::size_t hole, int score) {
    // hole is unsigned, so a negative number converted by a caller also fails the size test.
    if (hole >= m.Ringer.size() || score <= 0) return;
    std::int16_t& best = m.Ringer[hole];
    if (best == 0 || score < best) best = core::toInt16(score);
}

}  // namespace handicap
