#pragma once
// Posting an entered round to a member: the ringerboard, holding a first nine and pairing it with
// the next, 18-hole and nine-hole rounds, the tournament list and the game counters, then the
// handicap recalculation. The new record is worked out whole in memory and written once, so a
// failed write leaves the member as before the round and never half posted.
#include <array>
#include <cstdint>
#include <string>

#include "core/CourseRecord.h"
#include "core/Dates.h"
#include "core/MemberRecord.h"
#include "core/RecordFile.h"
#include "handicap/Rules.h"
#include "handicap/StandardRatings.h"

namespace club {

inline constexpr const char* NothingEnteredNote = "Nothing Entered!";
inline constexpr const char* RecheckScoreMessage = " Recheck your Score!";
// A round without a readable date would be dropped from the history by the date ordering of
// the recalculation, so it is not posted.
inline constexpr const char* DateMissingNote = "Enter A Valid Date!";
inline constexpr const char* ScoreNotSavedMessage = "Score Not Saved!";

// The part of the course a score is entered for.
enum class CoursePart { None, Front, Back, Other, Eighteen };

// The home course is course record 1: only its rounds keep the ringerboard and the blank flag.
inline constexpr int HomeCourseRecord = 1;

// What the score entry screen holds when Save is pressed.
struct EnteredRound {
    CoursePart part = CoursePart::None;
    handicap::RatingSet ratings;          // the six figures on show
    std::array<std::int16_t, 9> holes{};  // the nine's hole scores, 0 = not entered
    int total = 0;                        // adjusted total of the nine or of 18 holes
    int putts = 0;
    bool puttsShown = false;
    bool tournament = false;
    bool nineHole = false;
    std::string date;                     // "mm-dd-yy" as typed
    int courseRecord = 0;                 // the selected course
    core::FixedText<3> courseId;
    int pcc = 0;                          // World Handicap System: the day's PCC at this course
};

enum class PostingOutcome {
    NothingEntered,  // total 0: nothing changes
    NoPart,          // a total without a part of the course: nothing changes
    Recheck,         // an 18-hole total implausibly low for the member: nothing changes
    NoDate,          // a round would be posted without a readable date: nothing changes
    Held,            // a first nine kept for pairing; no round posted
    Posted,          // a round went into the history and the handicap was recalculated
};

struct Posting {
    PostingOutcome outcome = PostingOutcome::NothingEntered;
    core::MemberRecord member;  // Held / Posted: the whole record to write; otherwise the record as given
    handicap::Kind kind = handicap::Kind::Eighteen;  // Posted: the kind of round
    double differential = 0;    // Posted: the round's differential
    int tournamentSlot = -1;    // the tournament-list slot that took the round, -1 for none

    bool changed() const { return outcome == PostingOutcome::Held || outcome == PostingOutcome::Posted; }
};

// An 18-hole total more than three strokes below the 18-hole rating, for a member who is not an
// established low handicapper (course handicap below 11 with five rounds in the history).
bool implausibleEighteen(const core::MemberRecord& member, int total, const handicap::RatingSet& ratings);

// The nine's holes on the home course lower the ringerboard where they beat it (or fill an empty
// hole); a hole without a score never takes part. Only front and back nines with the ninth hole
// entered count.
void updateRingerboard(core::MemberRecord& member, CoursePart part, const std::array<std::int16_t, 9>& holes,
                       int courseRecord);

// The whole posting in memory: the record as it is to be written, recalculation included.
Posting postRound(const core::MemberRecord& member, const EnteredRound& round, const core::CourseRecord& home,
                  handicap::Rules rules, core::Date today);

struct SavedPosting {
    Posting posting;
    bool written = false;  // the changed record reached members.txt
};

// The posting as it reaches members.txt: under the data folder's lock the member is read again
// (another computer may have posted for them since they were chosen), postRound works on that
// record, and a changed record is written once through the journal and flushed. shown is the
// member as the screen took them up; it only decides the outcome when the record cannot be read
// again (nothing is written then).
SavedPosting saveRound(const core::RecordFile<core::MemberRecord>& members, int recordNo,
                       const core::MemberRecord& shown, const EnteredRound& round, const core::CourseRecord& home,
                       handicap::Rules rules, core::Date today);

}  // namespace club
