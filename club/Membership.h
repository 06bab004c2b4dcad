#pragma once
// Adding and editing member records: the entries of the membership screen taken into a record,
// the score history a new member can start with, the handicap figures set on saving, member
// codes drawn at random, and saving with members.txt and its indexes reloaded first, so that
// members added on another computer sharing the data folder are counted.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/ClubData.h"
#include "core/CourseRecord.h"
#include "core/Dates.h"
#include "core/MemberIndex.h"
#include "core/MemberRecord.h"
#include "core/Seams.h"
#include "handicap/Rules.h"

namespace club {

inline constexpr const char* EnterNameMessage = "Enter a Member Name!";
inline constexpr const char* EnterCodeMessage = "Enter a Member Code!";
inline constexpr const char* NumberInUseMessage = "Number in Use!";
// Every code of the chosen length belongs to a member: drawing again could never end.
inline constexpr const char* AllCodesInUseMessage = "All Member Codes In Use!";
// Saving in edit mode before a member was chosen has no record to write to.
inline constexpr const char* SelectMemberMessage = "Select Member From List!";
inline constexpr const char* MemberNotSavedMessage = "Member Not Saved!";

// Only the most recent 20 rounds of a kind count for a handicap, so a new member's automatic
// history needs no more.
inline constexpr int MaxStartingGames = 20;
inline constexpr int LeagueCellCount = 3;
using LeagueCells = std::array<char, LeagueCellCount>;  // ' ' for a blank cell

// A league cell stepped by its spinner: a blank cell gives "A" either way; up from "Z" and down
// from "A" give a blank; otherwise one letter up or down.
char stepLeague(char cell, bool up);
// The Leagues field: the cells' letters in order, blanks left out, left-aligned.
core::FixedText<3> leaguesField(const LeagueCells& cells);
// The cells showing a Leagues field, a blank for each space (or anything that is not a letter).
LeagueCells leagueCells(const core::FixedText<3>& leagues);

// A member number as typed: its value when a record can hold it (1 to 32767), else 0.
int memberNumberValue(std::string_view typed);
// What a number box shows: the digits without leading zeros or spaces; nothing for 0.
std::string memberNumberText(int number);
// A games count as typed; more than MaxStartingGames counts as MaxStartingGames.
int startingGames(std::string_view typed);
// Box texts of the figures; a value of 0 shows as nothing.
std::string indexText(float index);
std::string paymentText(float amount);
std::string countText(int count);

// Codes drawn by the program: 100-999 with three digits, 1000-9999 with four.
struct CodeRange {
    int low = 100;
    int high = 999;
};
CodeRange codeRange(int codeDigits);
// A code no member has, drawn uniformly: floor(900r + 100) or floor(9000r + 1000). Draws that hit
// a code in use are repeated a bounded number of times; after that the lowest free code is taken,
// so the draw always ends. nullopt when every code of the range is in use.
std::optional<int> drawMemberCode(int codeDigits, const core::MemberIndexes& indexes, core::Random& random);
inline constexpr int MaxCodeDraws = 1000;

// The entries of the membership screen, as record text.
struct MemberEntries {
    std::string lastName, firstName, street, city, postalCode, creditCard, phone1, phone2;
    std::string memberNumber;
    std::string feePaid, storage, otherPaid;
    std::string index, games;  // of the kind chosen
    int sex = 0;               // 0 man, 1 lady
    int classCode = 0;
    int puttEntry = 0;
    handicap::Kind kind = handicap::Kind::Eighteen;
    LeagueCells leagues{' ', ' ', ' '};
    std::string teeTimes;      // shown only
};

// What the boxes and lists show for a member, the index and games of the given kind.
MemberEntries entriesFor(const core::MemberRecord& m, handicap::Kind kind);
// The kind's index and game count as the boxes show them.
std::string kindIndexText(const core::MemberRecord& m, handicap::Kind kind);
std::string kindGamesText(const core::MemberRecord& m, handicap::Kind kind);

// Takes the entries (leading spaces removed) into a record. A new member takes the index and
// game count typed (the count capped at 20). An existing member keeps the indexes the handicap
// engine gave it, and a game count shown unchanged is kept even above 20 (it counts postings);
// only a count typed anew is capped.
void takeEntries(core::MemberRecord& m, const MemberEntries& entries, bool newMember);

// The history a new member with an index starts with: the kind's game count of rounds, each with
// the differential the index stands for and the score that differential makes on the home
// course's standard set for the member's sex, dated today.
void fillStartingHistory(core::MemberRecord& m, const core::CourseRecord& home, handicap::Kind kind, core::Date today);

// A new member's 18-hole index under the World Handicap System: the starting rounds get the
// differential that gives the typed index back under that system's table (the lowest counted
// averaged, plus the table's adjustment for few scores), and the member is recalculated, course
// handicaps included. With fewer than 3 rounds the typed index stands with its course handicaps.
void startUnderWhs(core::MemberRecord& m, const core::CourseRecord& home, core::Date today);

// The handicap figures saving sets for the kind: average score, and with five rounds or more the
// kind's course handicap and ESC value; with fewer, the starting ESC values of the rules. Under the
// World Handicap System: the averages and the course handicaps of the index the member holds.
void setHandicapFigures(core::MemberRecord& m, const core::CourseRecord& home, handicap::Kind kind,
                        handicap::Rules rules);

struct MemberSave {
    enum class Outcome { Saved, NameMissing, CodeMissing, NumberInUse, NoMember, WriteFailed };
    Outcome outcome = Outcome::Saved;
    std::string message;
    int recordNo = 0;
    bool saved() const { return outcome == Outcome::Saved; }
};

// Leaving the number box: the text it shows next and whether the number belongs to another member.
struct NumberCheck {
    std::string text;
    bool inUse = false;
    bool beep = false;  // a number too large to be a member code
};

// The membership screen without its window: add or edit mode, the member buffer, the record
// being edited and the number it had when it was chosen.
class MembershipEditor {
public:
    MembershipEditor(core::ClubData& data, bool editMode);

    bool editMode() const { return editMode_; }
    // CodeSelection "A": the program draws member codes.
    bool randomCodes() const;
    int codeDigits() const;

    const core::MemberRecord& member() const { return member_; }
    int currentRecord() const { return currentRecord_; }
    int firstNumber() const { return firstNumber_; }

    // Buffer back to new-member values, no member chosen.
    void clear();
    // Reads member recordNo into the buffer (edit mode); false, and nothing changed, when it cannot be read.
    bool open(int recordNo);
    // The member lookup (plain form) and the record a chosen pick-list line stands for.
    core::PickList pickList(std::string_view typed) const;
    std::optional<int> recordOfLine(std::string_view line) const;

    // Whether a member other than the one being edited has this number.
    bool numberInUse(int number) const;
    NumberCheck checkNumber(std::string_view typed) const;
    // What the index box shows once left: an edited member's stored index of the kind (it cannot
    // be changed here); nullopt leaves the box as typed (adding).
    std::optional<std::string> indexLeft(handicap::Kind kind) const;
    // What the games box shows once left: a count above 20 becomes 20, except an edited member's
    // stored count shown unchanged; 0 shows nothing.
    std::string gamesLeft(std::string_view typed, handicap::Kind kind) const;

    // The next code for a new member (random codes only); nullopt when every code is taken.
    std::optional<int> drawCode(core::Random& random) const;

    // Validates, reloads members.txt and its indexes, then appends (add) or writes back (edit),
    // keeps both indexes current and rewrites memix.txt and memnx.txt.
    MemberSave save(const MemberEntries& entries, core::Date today);

private:
    core::ClubData& data_;
    bool editMode_;
    core::MemberRecord member_;
    int currentRecord_ = 0;
    int firstNumber_ = 0;
};

}  // namespace club
