/*
 * Turns an entered round into an updated copy of a member's record, with an outcome saying what
 * happened. postRound first turns away entries it cannot post, then lowers the ringer scores, and
 * then either hands the round to the World Handicap System engine or computes a differential, adds
 * the round to the history and recalculates. A nine may instead be held until a second nine
 * completes it. saveRound runs the same steps inside changeMember, on the record passed to it
 * there, so the posting builds on that record and not on the one on screen.
 */
#include "club/Posting.h"

#include "core/MemberWrite.h"
#include "core/Rounding.h"
#include "handicap/Differential.h"
#include "handicap/History.h"
#include "handicap/Recalculation.h"
#include "handicap/RoundPosting.h"
#include "handicap/WhsMember.h"

namespace club {

namespace {

using handicap::NineRating;

// Ratings are one-decimal figures; comparing in tenths keeps binary noise out of the limit.
// Clamped, so that a damaged course record's NaN or huge rating never reaches the conversion.
long tenthsOf(double v) { return core::toInt16(core::roundHalfEven(v * 10)); }

NineRating playedNine(const handicap::RatingSet& r, CoursePart part) {
    switch (part) {
    case CoursePart::Front: return r.front;
    case CoursePart::Back: return r.back;
    case CoursePart::Other: return r.other;
    default: return {};
    }
}

// How a nine is posted, given what is held and the nine-hole mark.
enum class NineAction { Hold, Combine, NineHoleRound };

// The nine-hole mark wins over a held nine: a marked nine is posted alone and the held one keeps
// waiting. A HeldNineScore of 0 means that none is held.
NineAction nineAction(const core::MemberRecord& m, bool nineHole) {
    if (nineHole) return NineAction::NineHoleRound;
    return m.HeldNineScore != 0 ? NineAction::Combine : NineAction::Hold;
}

// The World Handicap System's posting through the engine both programs share: the total is the
// score already limited hole by hole, the ratings those of what was played.
void postUnderWhs(Posting& out, const EnteredRound& round, const core::CourseRecord& home, core::Date today) {
    namespace whs = handicap::whs;
    const bool eighteen = round.part == CoursePart::Eighteen;
    whs::Played played;
    played.eighteen = eighteen;
    played.standAlone = round.nineHole;
    // Index of the nine for nineTee: 0 front, 1 back, 2 other. An 18-hole round also gets 2 here,
    // but its tee comes from eighteenHoleTee, which takes no index.
    const int nine = round.part == CoursePart::Front ? 0 : round.part == CoursePart::Back ? 1 : 2;
    played.tee = eighteen ? whs::eighteenHoleTee(core::CourseRecord{}, round.ratings, out.member.Sex)
                          : whs::nineTee(core::CourseRecord{}, round.ratings, out.member.Sex, nine);
    played.adjustedScore = round.total;
    played.pcc = round.pcc;
    played.round.date = round.date;
    played.round.courseId = round.courseId.str();
    played.round.putts = round.puttsShown && round.putts > 0 ? round.putts : 0;
    // The tournament mark comes first, so a tournament away from home is flagged 'T' and not 'A'.
    played.round.flag = round.tournament ? 'T' : round.courseRecord == HomeCourseRecord ? ' ' : 'A';
    const whs::PostingResult r = whs::post(out.member, played, home, today, handicap::Variant::Club);
    switch (r.posted) {
    case whs::Posted::Held: out.outcome = PostingOutcome::Held; break;
    case whs::Posted::NotPosted: out.outcome = PostingOutcome::NoDate; break;
    case whs::Posted::Eighteen:
    case whs::Posted::Nine:
        out.outcome = PostingOutcome::Posted;
        out.kind = r.posted == whs::Posted::Nine ? handicap::Kind::Nine : handicap::Kind::Eighteen;
        // The engine's differential is in tenths: 123 becomes 12.3.
        out.differential = r.differential / 10.0;
        break;
    }
}

}  // namespace

// True when the total is more than 3 strokes below the course rating. With nines rated 36.1 and
// 35.9 the rating is 720 tenths: a 68 gives 720 - 680 = 40 and is questioned, a 69 gives exactly
// 30 and passes. Members with a course handicap below 11 and a fifth score on record are exempt.
bool implausibleEighteen(const core::MemberRecord& member, int total, const handicap::RatingSet& ratings) {
    const bool establishedLow = member.CourseHandicap18 < 11 && member.Score[4] != 0;
    if (establishedLow) return false;
    const long r18 = tenthsOf(ratings.front.rating + ratings.back.rating);
    return r18 - 10L * total > 30;
}

void updateRingerboard(core::MemberRecord& member, CoursePart part, const std::array<std::int16_t, 9>& holes,
                       int courseRecord) {
    // A last hole of 0 is taken as hole scores not filled in. Rounds on other courses don't count
    // either.
    if (courseRecord != HomeCourseRecord || holes[8] <= 0) return;
    std::size_t first;
    if (part == CoursePart::Front) first = 0;
    else if (part == CoursePart::Back) first = 9;
    else return;
    // The front nine goes to ringer slots 0 to 8, the back nine to 9 to 17.
    for (std::size_t h = 0; h < 9; ++h) handicap::lowerRinger(member, first + h, holes[h]);
}

// The given member is never altered. The early returns for an entry turned away come before the
// first change to the copy, so out.member then still equals the member passed in.
Posting postRound(const core::MemberRecord& member, const EnteredRound& round, const core::CourseRecord& home,
                  handicap::Rules rules, core::Date today) {
    Posting out;
    out.member = member;
    if (round.total <= 0) {
        out.outcome = PostingOutcome::NothingEntered;
        return out;
    }
    if (round.part == CoursePart::None) {
        out.outcome = PostingOutcome::NoPart;
        return out;
    }
    const bool eighteen = round.part == CoursePart::Eighteen;
    const bool nineHole = round.nineHole && !eighteen;  // 18 holes clear the nine-hole mark
    if (eighteen && implausibleEighteen(member, round.total, round.ratings)) {
        out.outcome = PostingOutcome::Recheck;
        return out;
    }
    const NineAction action = nineAction(member, nineHole);
    // Outside the World Handicap System a nine that is only held needs no valid date, since it
    // enters no history yet.
    const bool posts = eighteen || action != NineAction::Hold;
    const std::int32_t dateKey = core::dateKey(core::trimSpaces(round.date));
    // The World Handicap System judges every round, a held nine too, by the index of its day.
    if ((posts || rules == handicap::Rules::Whs) && dateKey <= 0) {
        out.outcome = PostingOutcome::NoDate;
        return out;
    }

    core::MemberRecord& m = out.member;
    // Done before the rules branch, so a nine that is merely held lowers ringer scores too.
    updateRingerboard(m, round.part, round.holes, round.courseRecord);
    if (rules == handicap::Rules::Whs) {
        postUnderWhs(out, round, home, today);
        return out;
    }

    const int putts = round.puttsShown && round.putts > 0 ? round.putts : 0;
    handicap::PostedRound posted;
    posted.date = round.date;
    posted.courseId = round.courseId.str();
    posted.score = round.total;
    posted.putts = putts;

    if (eighteen) {
        const NineRating r18 = handicap::eighteenHoles(round.ratings.front, round.ratings.back);
        posted.differential = handicap::differential(round.total, r18);
    } else {
        const NineRating nine = playedNine(round.ratings, round.part);
        if (action == NineAction::Hold) {
            handicap::holdNine(m, round.total, nine.rating, nine.slope, round.puttsShown ? round.putts : 0);
            out.outcome = PostingOutcome::Held;
            return out;
        }
        if (action == NineAction::Combine) {
            // The held nine supplies part of the score, putts and differential, while the date and
            // course stay those of the nine just entered.
            const handicap::PostedRound combined = handicap::combinedWithHeldNine(m, round.total, putts, nine);
            posted.differential = combined.differential;
            posted.score = combined.score;
            posted.putts = combined.putts;
        } else {
            posted.differential = handicap::differential(round.total, nine);
        }
    }

    if (action == NineAction::NineHoleRound && !eighteen) {
        handicap::postNineHoleRound(m, posted);
        out.kind = handicap::Kind::Nine;
    } else {
        posted.flag = round.courseRecord == HomeCourseRecord || round.tournament ? ' ' : 'A';
        if (round.tournament) posted.flag = 'T';
        out.tournamentSlot = handicap::postEighteenHoleRound(m, posted, rules, dateKey);
        // Cleared only after the combined round is posted. A full 18-hole round leaves a held nine
        // waiting.
        if (!eighteen) handicap::clearHeldNine(m);
        out.kind = handicap::Kind::Eighteen;
    }
    out.differential = posted.differential;
    // Must follow the posting, so that the new round is in the history the figures are worked out
    // from.
    handicap::recalculate(m, home, out.kind, rules, today);
    out.outcome = PostingOutcome::Posted;
    return out;
}

SavedPosting saveRound(const core::RecordFile<core::MemberRecord>& members, int recordNo,
                       const core::MemberRecord& shown, const EnteredRound& round, const core::CourseRecord& home,
                       handicap::Rules rules, core::Date today) {
    SavedPosting out;
    // Without an open members file the posting is still worked out from the record shown, for
    // display, and nothing is written.
    if (!members.isOpen()) {
        out.posting = postRound(shown, round, home, rules, today);
        return out;
    }
    bool reread = false;
    const core::MemberWrite write = core::changeMember(members, recordNo, [&](core::MemberRecord& m) {
        reread = true;
        out.posting = postRound(m, round, home, rules, today);
        // A posting that changed nothing leaves the record as it was read and reports that to
        // changeMember by returning false.
        if (!out.posting.changed()) return false;
        m = out.posting.member;
        return true;
    });
    // If changeMember never reached the callback, the outcome is worked out from the record shown,
    // so the caller still gets a posting. Whether it was stored is told by written alone.
    if (!reread) out.posting = postRound(shown, round, home, rules, today);
    out.written = write.written();
    return out;
}

}  // namespace club
