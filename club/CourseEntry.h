#pragma once
// The rules of entering a golf course: pars nine by nine, the five rating sets and their standard
// sets, and forming the course record that is appended or written back.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "club/Courses.h"
#include "core/CourseIndex.h"
#include "core/CourseRecord.h"
#include "core/RecordFile.h"

namespace club {

inline constexpr const char* FirstCourseMessage = "Make Home Course Ratings The First Entry";
inline constexpr const char* FrontParsMessage = "Enter Men/Ladies pars!";
inline constexpr const char* AllParsMessage = "Enter all pars!";
inline constexpr const char* NoSetNameQuestion = "No Name Entered. Ok?";
inline constexpr const char* NoStandardsMessage = "Enter Men's and Ladies' Standard Ratings";
inline constexpr const char* NoMenStandardMessage = "Enter Men's Standard Rating";
inline constexpr const char* NoLadiesStandardMessage = "Enter Ladies' Standard Rating";
inline constexpr const char* SaveEntriesQuestion = "Save Entries?";
// A nine is rated by its course rating and its slope together; either one alone would later give
// differentials divided by a zero slope, so the set is not accepted that way.
inline constexpr const char* SlopeMissingMessage = "Enter Slope Rating!";
inline constexpr const char* RatingMissingMessage = "Enter Course Rating!";
// Saving in edit mode before a course was chosen has no record to write to.
inline constexpr const char* NoCourseChosenMessage = "Select Course From List!";
inline constexpr const char* CourseNotSavedMessage = "Course Not Saved!";
// Pars typed into the boxes go into the course only through a nine button; a save before that
// would lose them without a word.
inline constexpr const char* ParsNotStoredMessage = "Pars Not Stored! Press Front, Back or Other first.";
// The status line after a save.
inline constexpr const char* CourseSavedStatus = " Course saved";

enum class Nine { Front = 0, Back = 1, Other = 2 };

// Value of a number box as typed: sign, digits, one decimal point; anything after is ignored.
double decimalValue(std::string_view text);
// A rating or slope as a box shows it: empty unless above 0, otherwise the shortest exact text.
std::string ratingText(float value);
// A par as a box shows it: empty where 0.
std::string parText(int value);

// The course identification a name gives: the first three characters of the trimmed name.
std::string courseIdFromName(std::string_view name);

// The eighteen par boxes of the nine on show, as their values (0 for an empty box).
struct NineParBoxes {
    std::array<int, 9> men{};
    std::array<int, 9> ladies{};
};

// 0 leaves a total box empty.
struct ParTotals {
    int men = 0;
    int ladies = 0;
};
ParTotals parTotals(const NineParBoxes& boxes);

// A par box hands the focus on once it holds a par from 2 to 19.
bool parBoxComplete(std::string_view text);

struct NineStore {
    enum class Outcome { Stored, Refused, MenNinthMissing, LadiesNinthMissing };
    Outcome outcome = Outcome::Stored;
    std::string message;  // Refused
};

// Elements of a rating set in the order the record keeps them.
enum RatingElement { FrontRating = 0, FrontSlope, BackRating, BackSlope, OtherRating, OtherSlope };

// The rating page's entries for one set.
struct RatingSetBoxes {
    std::string name;
    std::array<double, 6> men{};
    std::array<double, 6> ladies{};
    bool menStandard = false;
    bool ladiesStandard = false;
};

struct AcceptResult {
    enum class Outcome {
        Stored,          // the set took the entries; the boxes are cleared
        NoFreeRow,       // five names and no row chosen: nothing stored, the entries stay
        IncompleteNine,  // a nine has a rating without slope or a slope without rating
        Kept,            // no name, and the operator chose to keep editing
    };
    Outcome outcome = Outcome::Stored;
    int row = -1;          // Stored: the row (0-4) that holds the set
    std::string message;   // IncompleteNine
    bool ladies = false;   // IncompleteNine: the box to fill
    int element = 0;
};

// The working copy of a course while it is entered: pars, ratings, standard sets, set names.
class CourseEntry {
public:
    static constexpr int NoStandard = 0;

    std::array<std::int16_t, 27> menPar{};
    std::array<std::int16_t, 27> ladyPar{};
    std::array<float, 30> menRating{};
    std::array<float, 30> ladyRating{};
    int menStd = NoStandard;   // 1 for set 1, else the set's first element: 6, 12, 18, 24
    int ladyStd = NoStandard;
    std::array<std::string, core::RatingSets> setNames;  // the grid rows, as record text
    int selectedRow = -1;
    std::optional<Nine> lastNine;  // the nine button whose store went through last
    bool parsTyped = false;        // par boxes typed into since a nine was stored or shown

    void clear() { *this = CourseEntry{}; }
    // A stored course: the standard set 0 means set 1; a value that names no set counts as not chosen.
    void load(const core::CourseRecord& course);
    // The record the entries form, from a zeroed buffer; set 1 as standard is written as 0.
    core::CourseRecord record(std::string_view name, std::string_view courseId) const;

    // The standard-set value of grid row 0-4.
    static int standardOf(int row) { return row == 0 ? 1 : 6 * row; }

    // Par entry: the button the focus goes to after the ladies' ninth box.
    Nine nextNineButton() const { return lastNine == Nine::Front ? Nine::Back : Nine::Front; }
    // A nine button while editing: checks the boxes and stores them into that nine.
    NineStore storeNine(Nine nine, const NineParBoxes& boxes);
    // A nine button while displaying: the pars stored for that nine.
    NineParBoxes ninePars(Nine nine) const;

    // Clicking grid row 0-4: a row holding a name becomes the selection and gives its entries.
    std::optional<RatingSetBoxes> selectRow(int row);
    // "&Accept". confirmNoName is asked only when the name is empty; false keeps the entries.
    AcceptResult accept(const RatingSetBoxes& boxes, const std::function<bool()>& confirmNoName);

    // Why a save is refused, or nullopt when no typed pars wait and both standard sets are chosen.
    std::optional<std::string> saveRefusal() const;
};

struct CourseSave {
    enum class Outcome { Saved, Refused, ParsNotStored, NoCourse, WriteFailed };
    Outcome outcome = Outcome::Saved;
    std::string message;
    int recordNo = 0;
};

// Course maintenance without its window: add or edit mode, the current course, the working copy,
// and saving with the course index kept current.
class CourseEditor {
public:
    CourseEditor(core::RecordFile<core::CourseRecord>& courses, core::CourseIndex& index, bool editMode);

    bool editMode() const { return editMode_; }
    bool noCourses() const { return courses_.count() == 0; }
    int currentRecord() const { return currentRecord_; }
    // The course as last read by open(): what the screen shows of it.
    const core::CourseRecord& loaded() const { return loaded_; }

    CourseEntry entry;

    // Reads course recordNo into the working copy; false (nothing changed) when it cannot be read.
    bool open(int recordNo);
    // Working copy and current course back to nothing.
    void clear();
    std::optional<CoursePickList> pickList(std::string_view typed) const { return fillCoursePickList(typed, courses_); }

    // Add mode appends, edit mode writes the current course back; the index follows either way.
    CourseSave save(std::string_view name, std::string_view courseId);

    // Any box edited since the last load or save: "Save Entries?" is asked on exit.
    void markChanged() { changed_ = true; }
    bool changed() const { return changed_; }

private:
    core::RecordFile<core::CourseRecord>& courses_;
    core::CourseIndex& index_;
    bool editMode_;
    int currentRecord_ = 0;
    core::CourseRecord loaded_;
    bool changed_ = false;
};

}  // namespace club
