#pragma once
// The member scoresheet: what it shows of a member record (figures, tournament differentials,
// ringerboard, the newest 20 rounds and their sorted views, the comment after a posting) and how
// an edit made on it is put into the record.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/CourseRecord.h"
#include "core/Dates.h"
#include "core/MemberRecord.h"
#include "core/RecordFile.h"
#include "core/SettingsRecord.h"
#include "handicap/Rules.h"

namespace club {

// The grid has ten rows in two halves: rows 0-9 of the left half, then rows 0-9 of the right.
inline constexpr int ScoresheetRows = 10;
inline constexpr int ScoresheetCells = 2 * ScoresheetRows;
// Grid columns 0-6 belong to the left half (six cells and the gap), 7 and above to the right.
inline constexpr int LeftHalfLastColumn = 6;

// One figures row (18 holes or nine holes), as the panels show it; blank where nothing is shown.
struct FiguresRow {
    std::string esc;             // the ESC value when above 0
    std::string averages;        // score in 3, "/", putts in 2, when the average score is above 0
    std::string games;           // blank when 0
    std::string index;           // one decimal in 5, blank when 0
    std::string courseHandicap;  // whole number in 3, blank when 0
};

struct ScoresheetFigures {
    std::string memberName;  // first and last name without trailing spaces, one space between
    std::string sexLetter;   // "L" for a lady, "M" otherwise
    std::string classLetter;
    std::string leagues;
    FiguresRow eighteen;
    FiguresRow nine;
    // The 18-hole index shows the tournament index; its caption is then drawn in dark red.
    bool tournamentIndexShown = false;
    std::array<std::string, 6> tournamentBest;  // one decimal in 4, blank when 0
    int tournamentPanels = 6;                   // USGA rulings show only the first two
    std::array<std::string, 18> ringer;         // blank below 1
};

ScoresheetFigures scoresheetFigures(const core::MemberRecord& m, handicap::Rules rules);

// What the scoresheet adds under the World Handicap System.
struct WhsSheet {
    std::string index;     // "12.5", "+2.1"; blank without an index
    std::string lowIndex;  // the low index of the past year; blank without one
    std::string cap;       // "Soft Cap", "Hard Cap" or blank
    // Per grid cell (history slots 0-19): the differential is one of the lowest that make the
    // index (the 8 of 20, fewer while the record is young); the round was an exceptional score.
    std::array<bool, ScoresheetCells> counts{};
    std::array<bool, ScoresheetCells> exceptional{};
};
inline constexpr const char* SoftCapText = "Soft Cap";
inline constexpr const char* HardCapText = "Hard Cap";
WhsSheet whsSheet(const core::MemberRecord& m);

// The six cells of one round as the grid shows them (zero differential, score and putts blank).
struct GridCells {
    std::string date;
    std::string differential;
    std::string score;
    std::string putts;
    std::string flag;
    std::string courseId;
    bool operator==(const GridCells&) const = default;
};
// Cell n: row n of the left half for n below 10, row n - 10 of the right half otherwise.
using ScoreGrid = std::array<GridCells, ScoresheetCells>;

GridCells gridCells(const core::MemberRecord& m, int slot);
// History slots 0-19.
ScoreGrid historyGrid(const core::MemberRecord& m);
// The first 20 rounds of the kind with a differential other than 0, lowest differential first;
// nullopt when there is none (the screen beeps and keeps its grid).
std::optional<ScoreGrid> sortedGrid(const core::MemberRecord& m, handicap::Kind kind);

// The history slot a click on the grid selects: row 0-9, any column.
int slotOfCell(int row, int column);

// Comment 1-5 after a posting (0 for none), from the newest round against the index of its kind.
int commentNumber(const core::MemberRecord& m);
// Seven spaces, the chosen bulletin comment, ", " and the 12-character first name; empty when
// no comment applies or the comment is blank. Record text.
std::string commentLine(const core::MemberRecord& m, const core::SettingsRecord& settings);

// ---- edit mode --------------------------------------------------------------------------------

// The edit boxes of one round, as typed.
struct RoundBoxes {
    std::string date;
    std::string differential;
    std::string score;
    std::string putts;
    std::string flag;
    std::string courseId;
    bool operator==(const RoundBoxes&) const = default;
};
RoundBoxes roundBoxesFrom(const GridCells& cells);

// The flag box takes "A", "T", "N" or nothing.
bool flagAccepted(std::string_view flagBox);

struct ScoresheetEdit {
    int ringerHole = 0;  // 1-18 once a ringerboard panel was clicked
    std::string ringerValue;
    int slot = -1;  // the selected history slot 0-19, -1 when no grid row is selected
    // The selected round's cells as the grid showed them when it was chosen. Rounds posted on
    // another computer meanwhile move it down the history; the edit follows it there.
    std::optional<GridCells> selectedCells;
    RoundBoxes boxes;
    std::string rating;  // the "Rating / Index" boxes: an 18-hole course rating and slope
    std::string slope;
};

// The ratings a missing figure is filled in from: the boxes, or when either is 0 the home
// course's standard set for the member.
struct FillRatings {
    double rating = 0;
    double slope = 0;
};
FillRatings fillRatings(const ScoresheetEdit& edit, const core::MemberRecord& m, const core::CourseRecord& home);

// The round the edit boxes give, with the missing score or differential filled in.
struct EditedRound {
    std::string date;
    double differential = 0;
    int score = 0;
    int putts = 0;
    char flag = ' ';
    std::string courseId;
};
EditedRound editedRound(const RoundBoxes& boxes, const FillRatings& ratings);

// Applies a save to the member in memory: ringerboard hole, the selected round, the RCGA
// tournament list, deletion of a round left without a score, and the recalculation. Returns
// whether the record changed and so needs writing.
bool applyScoresheetEdit(core::MemberRecord& m, const ScoresheetEdit& edit, const core::CourseRecord& home,
                         handicap::Rules rules, core::Date today);

// The slot that holds the selected round in the member as it is now: the edit's slot when its
// cells are still the ones shown (or none were given), else the nearest slot holding those cells;
// -1 when the round is no longer in the history.
int slotOfSelectedRound(const core::MemberRecord& m, const ScoresheetEdit& edit);

// Under the data folder's lock, reads member recordNo, applies the edit to the round it was made
// for (see slotOfSelectedRound; a round gone meanwhile is not written, the ringerboard hole is)
// and writes the record once through the journal, flushed. False when nothing was written
// (nothing to save, or the record could not be read or written).
bool saveScoresheetEdit(const core::RecordFile<core::MemberRecord>& members, int recordNo, const ScoresheetEdit& edit,
                        const core::CourseRecord& home, handicap::Rules rules, core::Date today);

}  // namespace club
