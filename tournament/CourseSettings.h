#pragma once
// Course settings (tntcrs.txt): the working copy the screen edits, the totals it shows, the record
// Save builds from it, the list entries, and adding, changing and deleting settings.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tournament/TournamentData.h"

namespace tournament {

// The values of one side (men or ladies) of a setting while it is edited.
struct CourseSide {
    std::array<std::int16_t, 18> par{};
    std::array<std::int16_t, 18> hcpHole{};
    std::array<float, 3> rating{};         // front, back, total
    std::array<std::int16_t, 3> slope{};   // front, back, total
};

struct CourseWorkingCopy {
    CourseSide men;
    CourseSide ladies;
    static CourseWorkingCopy from(const CourseSettingRecord& rec);
    // Any of holes 1 to 10 has a men's or ladies' par.
    bool hasEntries() const;
};

// Front + back, as the total box shows it ("##.#").
double totalRating(double front, double back);
std::string ratingText(double rating);
// (front + back) / 2 + 0.01 rounded; when either is 0, front + back.
int totalSlope(int front, int back);
// Sum of the pars, 0 when none.
int parTotal(const std::array<std::int16_t, 18>& pars);

// Where the cursor goes after a value typed into a par or stroke-ranking box of hole 1..18.
enum class CursorMove { Stay, NextHole, NextRow };
CursorMove afterTyping(int value, int hole);

// The record Save writes: name kept unless a new non-blank one is given; slopes of 0 stored as
// 113; par totals summed.
CourseSettingRecord buildSetting(const CourseWorkingCopy& copy, const CourseSettingRecord& base,
                                 const std::string& newName);

// The 25-character SettingName, 20 spaces and the record number with one leading space.
std::string settingListEntry(const CourseSettingRecord& rec, int number);
// Every setting's entry in record order.
std::vector<std::string> settingEntries(const TournamentData& data);

enum class SettingSave { Saved, Full, NothingChosen, Failed };
// A new setting appended (refused beyond MaxSettings).
SettingSave addSetting(TournamentData& data, const CourseWorkingCopy& copy, const std::string& newName);
// The chosen setting rewritten from the working copy; nothing written when none is chosen.
SettingSave updateSetting(TournamentData& data, int number, const CourseWorkingCopy& copy);

struct SettingDelete {
    enum class Outcome { Deleted, NotFound, InUse, Failed };
    Outcome outcome = Outcome::NotFound;
    std::vector<std::string> users;    // InUse: the tournament files bound to that setting
    std::vector<std::string> failed;   // tournament files whose renumbering could not be written
    std::string message() const;       // what the screen says; empty when Deleted with no failure
};

// Deletes setting k: refused while a tournament file of the folder is bound to it; otherwise
// tntcrs.txt is rewritten without it (the old file kept as tntcrs.bak) and the tournament files
// bound to later settings are renumbered with them, so that no tournament changes its course.
SettingDelete deleteSetting(TournamentData& data, int number);

}  // namespace tournament
