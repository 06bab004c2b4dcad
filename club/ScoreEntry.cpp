/*
 * Holds the state of one score entry: the member, the course, the ratings on show, the chosen part
 * with its pars, and nine hole scores. takeUpMember and chooseCourse load records from the club
 * data and clear the part and holes; choosePart then loads the pars that escAdjustment and
 * totalFromHoles measure the holes against. save gathers this state and the caller's Marks into
 * one EnteredRound and hands it to saveRound. A save leaves the entries in place, so the caller
 * clears them with resetEntries.
 */
#include "club/ScoreEntry.h"

#include "handicap/PccBook.h"
#include "handicap/WhsMember.h"

#include <numeric>

#include "core/Bytes.h"
#include "core/MemberWrite.h"
#include "core/Rounding.h"

namespace club {

namespace {

std::string withoutTrailingSpaces(const std::string& s) {
    // A name of spaces only has no such position and gives an empty string; leading spaces are
    // kept.
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace

bool puttsShown(int puttMode, const core::MemberRecord& member) {
    const bool man = member.Sex == 0;
    const bool chosen = member.PuttEntry != 0;
    switch (puttMode) {
    case 0: return !man;
    case 2: return !man || chosen;
    case 3: return chosen;
    // Mode 1 lands here, and so does a value outside 0 to 3: everyone enters putts.
    default: return true;
    }
}

std::string memberName(const core::MemberRecord& member) {
    return withoutTrailingSpaces(member.FirstName.str()) + " " + withoutTrailingSpaces(member.LastName.str());
}

std::string sexLetter(const core::MemberRecord& member) { return member.Sex != 0 ? "L" : "M"; }

std::array<std::int16_t, 9> ninePars(const core::CourseRecord& course, int sex, CoursePart part) {
    std::array<std::int16_t, 9> out{};
    std::size_t first;
    switch (part) {
    case CoursePart::Front: first = 0; break;
    case CoursePart::Back: first = 9; break;
    case CoursePart::Other: first = 18; break;
    // Eighteen and None have no single nine, so their pars stay 0.
    default: return out;
    }
    const auto& pars = handicap::readsLadies(sex) ? course.LadyPar : course.MenPar;
    for (std::size_t h = 0; h < 9; ++h) out[h] = pars[first + h];
    return out;
}

PartChoice choosePart(CoursePart part, const handicap::RatingSet& shown, const core::CourseRecord& course, int sex) {
    PartChoice out;
    // Refusing sets only the mark and the note, so a refused choice carries zero pars.
    auto refuse = [&out](const char* note) {
        out.refused = true;
        out.note = note;
        return out;
    };
    switch (part) {
    case CoursePart::Front:
        if (shown.front.rating <= 0) return refuse(NoFrontNineNote);
        break;
    case CoursePart::Back:
        if (shown.back.rating <= 0) return refuse(NoBackNineNote);
        break;
    case CoursePart::Other:
        if (shown.other.rating <= 0) return refuse(NoOtherNineNote);
        break;
    case CoursePart::Eighteen:
        // Stricter than the test for a nine: a front rating of 0.5 would pass as a front nine but
        // not for 18 holes.
        if (shown.front.rating < 1) return refuse(NoFrontNineNote);
        return out;
    case CoursePart::None:
        return out;
    }
    out.pars = ninePars(course, sex, part);
    out.parTotal = std::accumulate(out.pars.begin(), out.pars.end(), 0);
    return out;
}

std::vector<CourseLine> courseLines(const core::ClubData& data) {
    std::vector<CourseLine> out;
    for (const auto& e : data.courseIndex.entries) {
        // An index entry whose course cannot be read is left out, so the list can be shorter than
        // the index.
        if (auto c = data.courses.read(e.recordNo)) out.push_back({c->CourseName.str(), e.recordNo});
    }
    return out;
}

// The settings are copied here once, so a later change to them does not reach this object. The
// context is held by reference and must outlive it.
ScoreEntry::ScoreEntry(ClubContext& context)
    : ctx_(context),
      memberEntry_(context.data.settings.memberEntry()),
      totalOnly_(context.data.settings.totalOnly()),
      puttMode_(context.data.settings.PuttMode),
      rules_(handicap::rulesOf(context.data.settings)) {}

bool ScoreEntry::takeUpMember(int recordNo, handicap::EntryMode mode) {
    auto m = ctx_.data.members.read(recordNo);
    if (!m) return false;
    // Tried on a copy first, so the lock and the write are needed only when the starting values
    // would change the record.
    if (core::MemberRecord probe = *m; handicap::applyStartingEsc(probe, rules_, mode)) {
        // The starting values are put into the record as it is under the lock, so that a round
        // another computer posted meanwhile is kept.
        const core::MemberWrite write = core::changeMember(
            ctx_.data.members, recordNo, [&](core::MemberRecord& now) { return handicap::applyStartingEsc(now, rules_, mode); });
        // After another outcome the record as first read stays in use, without the starting
        // values.
        if (write.written() || write.outcome == core::MemberWriteOutcome::Refused) m = write.member;
    }
    // Set before the ratings are worked out, because showStandardRatings reads both member_ and
    // hasMember().
    member_ = *m;
    memberRecord_ = recordNo;
    ctx_.currentMemberRecord = recordNo;
    ctx_.currentMemberNumber = m->MemberNumber;
    // Pars and ESC depend on the member's sex and limits: a part chosen for someone else goes.
    if (courseRecord_ > 0) showStandardRatings();
    resetEntries();
    return true;
}

bool ScoreEntry::takeUpMemberNumber(int memberNumber) {
    auto recordNo = ctx_.data.findMember(memberNumber);
    return recordNo && takeUpMember(*recordNo, handicap::EntryMode::Operator);
}

// The club:: is needed: the plain name would find this method and not the free function.
bool ScoreEntry::puttsShown() const { return club::puttsShown(puttMode_, member_); }

bool ScoreEntry::chooseCourse(int recordNo) {
    auto c = ctx_.data.courses.read(recordNo);
    if (!c) return false;
    course_ = *c;
    courseRecord_ = recordNo;
    showStandardRatings();
    resetEntries();
    return true;
}

void ScoreEntry::showStandardRatings() {
    // A course chosen before a member shows an empty set until takeUpMember calls this again.
    ratings_ = hasMember() ? handicap::standardRatings(course_, member_) : handicap::RatingSet{};
}

void ScoreEntry::chooseTees(int set) {
    // Only the ratings change; the part, pars and hole scores stay.
    if (courseRecord_ > 0 && hasMember()) ratings_ = handicap::ratingSet(course_, member_.Sex, set);
}

bool ScoreEntry::firstTeesSelected() const {
    return hasMember() && member_.Sex == 0 && handicap::standardSetElement(course_, 0) == 0;
}

PartChoice ScoreEntry::choosePart(CoursePart part) {
    // The course is read again: another computer may have changed its pars.
    if (courseRecord_ > 0) {
        // If the read fails, the copy already held is used. The ratings are not worked out again,
        // so chosen tees stay on show.
        if (auto c = ctx_.data.courses.read(courseRecord_)) course_ = *c;
    }
    PartChoice choice = club::choosePart(part, ratings_, course_, member_.Sex);
    // Returns before anything is stored, so the earlier part and its pars remain after a refusal.
    if (choice.refused) return choice;
    part_ = part;
    pars_ = choice.pars;
    parTotal_ = choice.parTotal;
    return choice;
}

void ScoreEntry::setHole(int hole, int value) {
    // A hole outside 0 to 8 is ignored. Nothing is recomputed here: escAdjustment works from
    // holes_ each time it is called.
    if (hole < 0 || hole > 8) return;
    holes_[static_cast<std::size_t>(hole)] = core::toInt16(value);
}

int ScoreEntry::escAdjustment(bool nineHole) const {
    // Under these rules the maximum comes from the nine's own course handicap, and neither
    // nineHole nor the stored ESC limits are used.
    if (rules_ == handicap::Rules::Whs) {
        namespace whs = handicap::whs;
        std::optional<int> nineHandicap;
        const auto index = whs::memberIndex(member_);
        const int nine = part_ == CoursePart::Front ? 0 : part_ == CoursePart::Back ? 1 : 2;
        const whs::TeeRating tee = whs::nineTee(course_, ratings_, member_.Sex, nine);
        // Without an index or a positive slope the handicap stays empty and is passed on that way.
        if (index && tee.slope > 0) nineHandicap = whs::nineHoleCourseHandicap(*index, tee);
        return whs::nineHoleMaximumAdjustment(holes_, pars_, nineHandicap);
    }
    const int limit = nineHole ? member_.EscLimit9 : member_.EscLimit18;
    return handicap::nineEscAdjustment(rules_, holes_, pars_, limit, member_.CourseHandicap18);
}

std::optional<int> ScoreEntry::totalFromHoles(bool nineHole) const {
    const int sum = std::accumulate(holes_.begin(), holes_.end(), 0);
    if (sum <= 0) return std::nullopt;
    // Holes adding up to 45 with an adjustment of 3 give 42.
    return sum - escAdjustment(nineHole);
}

void ScoreEntry::clearHoles() { holes_.fill(0); }

SavedPosting ScoreEntry::save(const Marks& marks) {
    if (!hasMember()) return SavedPosting{Posting{PostingOutcome::NothingEntered, member_}, false};
    EnteredRound round;
    round.part = part_;
    round.ratings = ratings_;
    round.holes = holes_;
    // The total is the caller's figure; it is not checked against the hole scores.
    round.total = marks.total;
    round.putts = marks.putts;
    round.puttsShown = puttsShown();
    round.tournament = marks.tournament;
    round.nineHole = marks.nineHole;
    round.date = marks.date;
    round.courseRecord = courseRecord_;
    round.courseId = course_.CourseId;
    // Looked up only under these rules, by date and course; otherwise round.pcc keeps its default.
    if (rules_ == handicap::Rules::Whs)
        round.pcc = handicap::pccFor(ctx_.data.dataPath(""), core::dateKey(core::trimSpaces(marks.date)), course_.CourseId.str());
    const core::CourseRecord home = handicap::homeCourse(ctx_.data.courses);
    SavedPosting saved = saveRound(ctx_.data.members, memberRecord_, member_, round, home, rules_, ctx_.clock.today());
    // If nothing was written, the member on show stays as it was before the save.
    if (saved.written) member_ = saved.posting.member;
    return saved;
}

void ScoreEntry::resetEntries() {
    // The member, course and ratings are kept, so another round can follow on the same tees.
    part_ = CoursePart::None;
    pars_.fill(0);
    parTotal_ = 0;
    clearHoles();
}

}  // namespace club
