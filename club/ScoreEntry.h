#pragma once
// Score entry without its window: the member taken up (with the ESC starting values), the course
// and tees with the ratings on show, the part of the course, the hole scores with their running
// ESC adjustment, the putt rule, and saving through the posting.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/ClubContext.h"
#include "club/Posting.h"
#include "core/CourseRecord.h"
#include "core/MemberRecord.h"
#include "handicap/Esc.h"
#include "handicap/Rules.h"
#include "handicap/StandardRatings.h"

namespace club {

inline constexpr const char* NoFrontNineNote = "No Entry For 1st 9";
inline constexpr const char* NoBackNineNote = "No Entry For 2nd 9";
inline constexpr const char* NoOtherNineNote = "No Entry For Other";
inline constexpr const char* SelectNineFirstNote = "Select A 9 First!";
inline constexpr const char* SelectNineOrEighteenFirstNote = "Select A 9/18 First!";

// Whether a member enters putts, by the club's PuttMode: 0 ladies only, 1 everyone, 2 ladies and
// the men chosen one by one (PuttEntry), 3 only the members chosen one by one.
bool puttsShown(int puttMode, const core::MemberRecord& member);

// A hole box hands the cursor on at once for 2 to 19; a 1 waits for a second digit or Enter.
inline bool holeComplete(int value) { return value > 1 && value < 20; }

// "First Last" with the trailing spaces of both names removed.
std::string memberName(const core::MemberRecord& member);
// "M" for a man, "L" for a lady.
std::string sexLetter(const core::MemberRecord& member);

// The hole pars of a nine for a sex (elements 0-8, 9-17 or 18-26); none for 18 holes.
std::array<std::int16_t, 9> ninePars(const core::CourseRecord& course, int sex, CoursePart part);

struct PartChoice {
    bool refused = false;
    std::string note;  // refused: the pointer note
    std::array<std::int16_t, 9> pars{};
    int parTotal = 0;
};

// A nine is refused when the figures on show give it no rating; 18 holes need a front rating of 1
// or more. 18 holes load no pars.
PartChoice choosePart(CoursePart part, const handicap::RatingSet& shown, const core::CourseRecord& course, int sex);

// One course of the course list: its name as stored and its record number.
struct CourseLine {
    std::string name;
    int recordNo = 0;
};
// Every course in the order of the course index (alphabetical by name).
std::vector<CourseLine> courseLines(const core::ClubData& data);

class ScoreEntry {
public:
    explicit ScoreEntry(ClubContext& context);

    // Member entry mode: the member chosen on the access screen posts their own scores.
    bool memberEntry() const { return memberEntry_; }
    bool totalOnly() const { return totalOnly_; }
    handicap::Rules rules() const { return rules_; }

    // ---- member ----
    // Reads the member, applies the ESC starting values of the entry mode and writes them when
    // they changed; the member becomes the program's current member. False when unreadable.
    bool takeUpMember(int recordNo, handicap::EntryMode mode);
    // The member of a pick-list line, taken up in operator mode.
    bool takeUpMemberNumber(int memberNumber);
    bool hasMember() const { return memberRecord_ > 0; }
    int memberRecord() const { return memberRecord_; }
    const core::MemberRecord& member() const { return member_; }
    bool puttsShown() const;

    // ---- course and tees ----
    // Reads the course; false (nothing changed) when it cannot be read. The figures on show become
    // the member's standard set, and the part, pars and hole scores are cleared: the pars of
    // another course would give a wrong ESC adjustment.
    bool chooseCourse(int recordNo);
    int courseRecord() const { return courseRecord_; }
    const core::CourseRecord& course() const { return course_; }
    // The standard figures of the member's sex for the selected course, shown again.
    void showStandardRatings();
    // Rating set k (0-4) of the selected course for the member's sex.
    void chooseTees(int set);
    const handicap::RatingSet& ratings() const { return ratings_; }
    // A man whose standard set is set 1 sees the first tees entry selected.
    bool firstTeesSelected() const;

    // ---- part and holes ----
    PartChoice choosePart(CoursePart part);
    CoursePart part() const { return part_; }
    const std::array<std::int16_t, 9>& pars() const { return pars_; }
    int parTotal() const { return parTotal_; }

    // Stores hole h (0-8) and recomputes the nine's ESC adjustment.
    void setHole(int hole, int value);
    const std::array<std::int16_t, 9>& holes() const { return holes_; }
    // The nine's ESC adjustment, against EscLimit9 for a nine-hole round and EscLimit18 otherwise.
    int escAdjustment(bool nineHole) const;
    // The hole scores' sum less the adjustment, when they add up to more than 0.
    std::optional<int> totalFromHoles(bool nineHole) const;
    void clearHoles();

    // ---- saving ----
    struct Marks {
        int total = 0;
        int putts = 0;
        bool tournament = false;
        bool nineHole = false;
        std::string date;
    };
    // Posts the entries and writes the member once; the member on show follows the written record.
    SavedPosting save(const Marks& marks);
    // After a save: no part, pars or hole scores.
    void resetEntries();

private:
    ClubContext& ctx_;
    bool memberEntry_;
    bool totalOnly_;
    int puttMode_;
    handicap::Rules rules_;
    core::MemberRecord member_;
    int memberRecord_ = 0;
    core::CourseRecord course_;
    int courseRecord_ = 0;
    handicap::RatingSet ratings_;
    CoursePart part_ = CoursePart::None;
    std::array<std::int16_t, 9> pars_{};
    int parTotal_ = 0;
    std::array<std::int16_t, 9> holes_{};
};

}  // namespace club
