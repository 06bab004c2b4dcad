/*
 * Moves a golf course between the entry boxes and its stored record. storeNine and accept check
 * the boxes before they write them into the CourseEntry working copy, so an entry that is turned
 * down leaves the copy as it was. load fills that copy from a record, and record forms a record
 * from it. CourseEditor holds the copy beside the record it was opened from: open sets both, and
 * save asks saveRefusal first, then appends or rewrites through the course functions and empties
 * both.
 */
#include "club/CourseEntry.h"

#include <cctype>
#include <charconv>

#include "core/Dates.h"
#include "core/Rounding.h"

namespace club {

double decimalValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // The sign is taken by hand because from_chars accepts no leading plus.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));) ++i;
    double value = 0;
    // Only the scanned characters are handed over, so "1e5" gives 1 and "-12.5x" gives -12.5. With
    // no digit at all from_chars reports an error and the value is 0.
    if (std::from_chars(text.data() + start, text.data() + i, value).ec != std::errc{}) return 0;
    return negative ? -value : value;
}

std::string ratingText(float value) {
    // Written as a negated test so that a NaN also leaves the box empty.
    if (!(value > 0)) return {};
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string{};
}

std::string parText(int value) { return value == 0 ? std::string{} : std::to_string(value); }

std::string courseIdFromName(std::string_view name) { return core::trimSpaces(name).substr(0, 3); }

ParTotals parTotals(const NineParBoxes& boxes) {
    long men = 0, ladies = 0;
    for (int v : boxes.men) men += v;
    for (int v : boxes.ladies) ladies += v;
    ParTotals t;
    if (men > 0) t.men = static_cast<int>(men);
    // The ladies' total stays 0 while their first box is empty, even if later boxes are filled,
    // and storeNine then refuses the nine.
    if (boxes.ladies[0] > 0 && ladies > 0) t.ladies = static_cast<int>(ladies);
    return t;
}

bool parBoxComplete(std::string_view text) {
    long v = core::leadingValue(text);
    // A lone 1 does not count as complete because it may be the start of 10 to 19, while a 2 does
    // at once.
    return v >= 2 && v <= 19;
}

NineStore CourseEntry::storeNine(Nine nine, const NineParBoxes& boxes) {
    const ParTotals totals = parTotals(boxes);
    if (totals.men == 0 || totals.ladies == 0)
        return {NineStore::Outcome::Refused, nine == Nine::Front ? FrontParsMessage : AllParsMessage};
    // The totals are above 0 by now, so an empty ninth box gets its own outcome, without a
    // message, naming whose box it is.
    if (boxes.men[8] == 0) return {NineStore::Outcome::MenNinthMissing, {}};
    if (boxes.ladies[8] == 0) return {NineStore::Outcome::LadiesNinthMissing, {}};
    // Front, Back and Other start at elements 0, 9 and 18, so the last hole of Back is element 17.
    const auto first = static_cast<std::size_t>(9 * static_cast<int>(nine));
    for (std::size_t h = 0; h < 9; ++h) {
        menPar[first + h] = core::toInt16(boxes.men[h]);
        ladyPar[first + h] = core::toInt16(boxes.ladies[h]);
    }
    lastNine = nine;
    // saveRefusal turns a save down while this flag is set, so it is dropped only after the pars
    // are in the working copy.
    parsTyped = false;
    return {};
}

NineParBoxes CourseEntry::ninePars(Nine nine) const {
    NineParBoxes out;
    const auto first = static_cast<std::size_t>(9 * static_cast<int>(nine));
    for (std::size_t h = 0; h < 9; ++h) {
        out.men[h] = menPar[first + h];
        out.ladies[h] = ladyPar[first + h];
    }
    return out;
}

namespace {

// A standard set as the record keeps it (0 is set 1) to the working value; anything else names no set.
int standardFromRecord(std::int16_t stored) {
    // 0 means set 1 in the record but NoStandard in the working copy, so the two forms must not be
    // copied across unconverted.
    if (stored == 0) return 1;
    if (stored == 6 || stored == 12 || stored == 18 || stored == 24) return stored;
    return CourseEntry::NoStandard;
}

// Each set takes six neighbouring elements: row 4 starts at 24 and ends at 29, the last of the 30.
std::size_t firstElement(int row) { return static_cast<std::size_t>(6 * row); }

}  // namespace

void CourseEntry::load(const core::CourseRecord& course) {
    // Clearing first also drops the selected row, the last nine and the typed-pars flag left from
    // the course before.
    clear();
    menPar = course.MenPar;
    ladyPar = course.LadyPar;
    menRating = course.MenRating;
    ladyRating = course.LadyRating;
    menStd = standardFromRecord(course.MenStdSet);
    ladyStd = standardFromRecord(course.LadyStdSet);
    for (std::size_t i = 0; i < setNames.size(); ++i) {
        std::string name = course.RatingName[i].trimmed();
        // A blank name becomes empty, which is how selectRow recognises a row that holds no set.
        setNames[i] = core::isBlank(name) ? std::string{} : name;
    }
}

core::CourseRecord CourseEntry::record(std::string_view name, std::string_view courseId) const {
    core::CourseRecord c;
    c.CourseName = name;
    c.CourseId = core::trimSpaces(courseId);
    c.MenPar = menPar;
    c.LadyPar = ladyPar;
    c.MenRating = menRating;
    c.LadyRating = ladyRating;
    for (std::size_t i = 0; i < setNames.size(); ++i) c.RatingName[i] = setNames[i];
    // NoStandard would come out as 0 as well and read back as set 1, so saveRefusal has to pass
    // before a record is formed for saving.
    c.MenStdSet = static_cast<std::int16_t>(menStd == 1 ? 0 : menStd);
    c.LadyStdSet = static_cast<std::int16_t>(ladyStd == 1 ? 0 : ladyStd);
    return c;
}

std::optional<RatingSetBoxes> CourseEntry::selectRow(int row) {
    if (row < 0 || row >= core::RatingSets) return std::nullopt;
    if (setNames[static_cast<std::size_t>(row)].empty()) return std::nullopt;
    // From here on accept overwrites this row instead of looking for a free one.
    selectedRow = row;
    RatingSetBoxes out;
    out.name = setNames[static_cast<std::size_t>(row)];
    for (std::size_t e = 0; e < 6; ++e) {
        out.men[e] = menRating[firstElement(row) + e];
        out.ladies[e] = ladyRating[firstElement(row) + e];
    }
    out.menStandard = menStd == standardOf(row);
    out.ladiesStandard = ladyStd == standardOf(row);
    return out;
}

AcceptResult CourseEntry::accept(const RatingSetBoxes& boxes, const std::function<bool()>& confirmNoName) {
    // Entered means above 0, as every reader of the ratings tests them.
    for (bool ladies : {false, true}) {
        const auto& v = ladies ? boxes.ladies : boxes.men;
        for (int nine = 0; nine < 3; ++nine) {
            const bool rating = v[static_cast<std::size_t>(2 * nine)] > 0;
            const bool slope = v[static_cast<std::size_t>(2 * nine + 1)] > 0;
            // The element returned points at the box still empty: a missing slope on the third
            // nine gives 2 * 2 + 1 = 5, OtherSlope.
            if (rating && !slope)
                return {AcceptResult::Outcome::IncompleteNine, -1, SlopeMissingMessage, ladies, 2 * nine + 1};
            if (slope && !rating)
                return {AcceptResult::Outcome::IncompleteNine, -1, RatingMissingMessage, ladies, 2 * nine};
        }
    }
    // Without a callback the answer counts as no, so a nameless set is kept in the boxes.
    if (core::trimSpaces(boxes.name).empty() && !(confirmNoName && confirmNoName()))
        return {AcceptResult::Outcome::Kept};

    // A selected row wins; otherwise the loop stops at the first row whose name is blank.
    int row = selectedRow;
    for (int r = 0; row < 0 && r < core::RatingSets; ++r)
        if (core::trimSpaces(setNames[static_cast<std::size_t>(r)]).empty()) row = r;
    if (row < 0) return {AcceptResult::Outcome::NoFreeRow};

    for (std::size_t e = 0; e < 6; ++e) {
        menRating[firstElement(row) + e] = core::toFloat32(boxes.men[e]);
        ladyRating[firstElement(row) + e] = core::toFloat32(boxes.ladies[e]);
    }
    // Set 1 is the home ratings: its box alone decides the standard. Sets 2-5 only ever take it.
    if (row == 0) {
        menStd = boxes.menStandard ? 1 : NoStandard;
        ladyStd = boxes.ladiesStandard ? 1 : NoStandard;
    } else {
        // Accepting row 2 with the box ticked makes the standard 12; unticked, it leaves whichever
        // set was chosen before.
        if (boxes.menStandard) menStd = standardOf(row);
        if (boxes.ladiesStandard) ladyStd = standardOf(row);
    }
    setNames[static_cast<std::size_t>(row)] = boxes.name;
    // Dropping the selection keeps the next accept from overwriting the row just stored.
    selectedRow = -1;
    AcceptResult out;
    out.row = row;
    return out;
}

std::optional<std::string> CourseEntry::saveRefusal() const {
    if (parsTyped) return std::string(ParsNotStoredMessage);
    if (menStd == NoStandard && ladyStd == NoStandard) return std::string(NoStandardsMessage);
    if (menStd == NoStandard) return std::string(NoMenStandardMessage);
    if (ladyStd == NoStandard) return std::string(NoLadiesStandardMessage);
    return std::nullopt;
}

CourseEditor::CourseEditor(core::RecordFile<core::CourseRecord>& courses, core::CourseIndex& index, bool editMode)
    : courses_(courses), index_(index), editMode_(editMode) {}

bool CourseEditor::open(int recordNo) {
    auto course = courses_.read(recordNo);
    // Nothing has been assigned yet, so the course opened before stays current.
    if (!course) return false;
    loaded_ = *course;
    currentRecord_ = recordNo;
    entry.load(*course);
    changed_ = false;
    return true;
}

void CourseEditor::clear() {
    entry.clear();
    loaded_ = core::CourseRecord{};
    currentRecord_ = 0;
}

CourseSave CourseEditor::save(std::string_view name, std::string_view courseId) {
    // Runs before the record is formed, since record cannot tell an unchosen standard from set 1.
    if (auto why = entry.saveRefusal())
        return {entry.parsTyped ? CourseSave::Outcome::ParsNotStored : CourseSave::Outcome::Refused, *why};
    if (editMode_ && currentRecord_ < 1) return {CourseSave::Outcome::NoCourse, NoCourseChosenMessage};

    const core::CourseRecord course = entry.record(name, courseId);
    int recordNo = currentRecord_;
    // A failed write in either mode returns before clear, so the entries remain for another try.
    // The rewrite passes the name read by open, against which a change of name is noticed.
    if (!editMode_) {
        recordNo = appendCourse(courses_, index_, course);
        if (recordNo == 0) return {CourseSave::Outcome::WriteFailed, CourseNotSavedMessage};
    } else if (!rewriteCourse(courses_, index_, recordNo, course, loaded_.CourseName)) {
        return {CourseSave::Outcome::WriteFailed, CourseNotSavedMessage};
    }
    // This also sets the current record to 0, so in edit mode a course must be opened again before
    // the next save.
    clear();
    changed_ = false;
    return {CourseSave::Outcome::Saved, {}, recordNo};
}

}  // namespace club
