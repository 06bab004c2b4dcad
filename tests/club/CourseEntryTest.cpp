// Entering a course: par nines, rating sets and standard sets, the record they form, and saving.
#include <gtest/gtest.h>

#include <cstring>

#include "club/CourseEntry.h"
#include "support/Doubles.h"

using namespace club;
using core::CourseRecord;
using testing_support::TempDir;

namespace {

// Builds nine holes where both par rows vary, so a shifted or swapped hole changes a value. With
// first = 4 the men get 4,5,6 three times (45) and the ladies 5,4,5,4,5,4,5,4,5 (41). A different
// first gives each nine its own numbers.
NineParBoxes fullNine(int first = 4) {
    NineParBoxes b;
    for (std::size_t h = 0; h < 9; ++h) {
        b.men[h] = first + static_cast<int>(h % 3);
        b.ladies[h] = first + 1 - static_cast<int>(h % 2);
    }
    return b;
}

// A set that passes the rating and slope pairing check: front and back hold both numbers, and the
// other nine is empty on both. The six values run rating, slope for front, back and other. Men and
// ladies differ so that a mix-up between them shows.
RatingSetBoxes ratedSet(const char* name, bool menStd = false, bool ladiesStd = false) {
    RatingSetBoxes b;
    b.name = name;
    b.men = {35.4, 121, 36.1, 125, 0, 0};
    b.ladies = {37.2, 128, 37.9, 131, 0, 0};
    b.menStandard = menStd;
    b.ladiesStandard = ladiesStd;
    return b;
}

const auto yes = [] { return true; };
// Declines the question about an empty name. Tests with named sets pass it because the question
// must not come up; if it did, the set would be kept back and their row and outcome checks would
// fail.
const auto no = [] { return false; };

// Copies the four bytes instead of casting the pointer, since an offset such as 151 is not aligned
// for a float. The bytes are taken in the host's order.
float f32At(const CourseRecord::Image& img, std::size_t off) {
    float f;
    std::memcpy(&f, &img[off], 4);
    return f;
}
// Puts the low byte first, whatever the host's byte order: bytes 12, 0 give 12.
std::int16_t i16At(const CourseRecord::Image& img, std::size_t off) {
    return static_cast<std::int16_t>(img[off] | (img[off + 1] << 8));
}

}  // namespace

TEST(BoxValues, NumbersAsTypedAndAsShown) {
    EXPECT_DOUBLE_EQ(decimalValue("35.4"), 35.4);
    EXPECT_DOUBLE_EQ(decimalValue(" 121"), 121);
    EXPECT_DOUBLE_EQ(decimalValue("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(decimalValue(".00"), 0);
    // Reading stops at the second point, so the part before it still counts. Text without any
    // digits gives 0 instead of an error.
    EXPECT_DOUBLE_EQ(decimalValue("72.1.3"), 72.1);
    EXPECT_DOUBLE_EQ(decimalValue(""), 0);
    EXPECT_DOUBLE_EQ(decimalValue("-"), 0);
    EXPECT_DOUBLE_EQ(decimalValue("abc"), 0);

    // 35.4f is really about 35.4000015, so the text has to be rounded to come out as typed.
    EXPECT_EQ(ratingText(35.4f), "35.4");
    EXPECT_EQ(ratingText(121.0f), "121");
    EXPECT_EQ(ratingText(0.0f), "");   // "0", ".00" and nothing all show as empty
    EXPECT_EQ(ratingText(-3.0f), "");
    EXPECT_EQ(parText(0), "");
    EXPECT_EQ(parText(5), "5");

    // The id is cut after the leading blanks are dropped, and a name shorter than three letters is
    // not padded.
    EXPECT_EQ(courseIdFromName("  FAIRLOW HILLS "), "FAI");
    EXPECT_EQ(courseIdFromName("AB"), "AB");
}

TEST(ParEntry, AParFromTwoToNineteenMovesTheFocusOn) {
    struct Case { const char* typed; bool moves; };
    // A lone "1" does not count as complete, because it may be the first digit of 10 to 19. "2"
    // cannot start a longer valid par, so it moves on at once.
    const Case cases[] = {{"4", true}, {"1", false}, {"2", true}, {"19", true}, {"10", true},
                          {"20", false}, {"0", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(parBoxComplete(c.typed), c.moves) << c.typed;
}

TEST(ParEntry, TotalsCountTheLadiesOnlyFromTheirFirstBox) {
    NineParBoxes b = fullNine();
    ParTotals t = parTotals(b);
    EXPECT_EQ(t.men, 45);   // 4+5+6 three times
    EXPECT_EQ(t.ladies, 41);  // 5,4,5,4,5,4,5,4,5
    // The other eight ladies' boxes still add up to 36, yet the total drops to 0: an empty first
    // box means no ladies' pars are counted.
    b.ladies[0] = 0;
    EXPECT_EQ(parTotals(b).ladies, 0);
    EXPECT_EQ(parTotals(NineParBoxes{}).men, 0);
}

TEST(NineButtons, RefusalsLeaveTheStoredParsAlone) {
    NineParBoxes menOnly = fullNine();
    menOnly.ladies = {};
    NineParBoxes ladiesOnly = fullNine();
    ladiesOnly.men = {};
    NineParBoxes noLadiesFirst = fullNine();
    noLadiesFirst.ladies[0] = 0;
    NineParBoxes noMenNinth = fullNine();
    noMenNinth.men[8] = 0;
    NineParBoxes noLadiesNinth = fullNine();
    noLadiesNinth.ladies[8] = 0;
    // With both ninth boxes empty the men's is reported, so that check comes before the ladies'.
    NineParBoxes neitherNinth = noMenNinth;
    neitherNinth.ladies[8] = 0;

    using O = NineStore::Outcome;
    struct Case { Nine nine; NineParBoxes boxes; O outcome; const char* message; };
    // A missing first box outranks a missing ninth: menOnly lacks both ladies' boxes and is
    // refused with a message, not reported as LadiesNinthMissing. The two ninth-box outcomes carry
    // no message. The front nine has its own wording for missing ladies' pars.
    const Case cases[] = {
        {Nine::Back, menOnly, O::Refused, "Enter all pars!"},
        {Nine::Other, ladiesOnly, O::Refused, "Enter all pars!"},
        {Nine::Front, menOnly, O::Refused, "Enter Men/Ladies pars!"},
        {Nine::Front, noLadiesFirst, O::Refused, "Enter Men/Ladies pars!"},
        {Nine::Front, noMenNinth, O::MenNinthMissing, ""},
        {Nine::Back, noLadiesNinth, O::LadiesNinthMissing, ""},
        {Nine::Back, neitherNinth, O::MenNinthMissing, ""},
    };
    for (const auto& c : cases) {
        // A fresh entry for each case starts with all 27 pars at zero and no last nine, so any
        // partial write before the refusal would show below.
        CourseEntry e;
        NineStore r = e.storeNine(c.nine, c.boxes);
        EXPECT_EQ(r.outcome, c.outcome) << c.message;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(e.menPar, (std::array<std::int16_t, 27>{}));
        EXPECT_EQ(e.ladyPar, (std::array<std::int16_t, 27>{}));
        EXPECT_FALSE(e.lastNine);
    }
}

TEST(NineButtons, EachNineLandsInItsElementsAndSteersTheFocus) {
    CourseEntry e;
    EXPECT_EQ(e.nextNineButton(), Nine::Front);
    // Starting at 3, 4 and 5 makes the first hole differ between the nines, so one stored in
    // another's place fails the loop below.
    const NineParBoxes front = fullNine(3), back = fullNine(4), other = fullNine(5);

    ASSERT_EQ(e.storeNine(Nine::Front, front).outcome, NineStore::Outcome::Stored);
    EXPECT_EQ(e.nextNineButton(), Nine::Back);  // after "&Front" the ladies' ninth box leads to "&Back"
    ASSERT_EQ(e.storeNine(Nine::Back, back).outcome, NineStore::Outcome::Stored);
    EXPECT_EQ(e.nextNineButton(), Nine::Front);
    ASSERT_EQ(e.storeNine(Nine::Other, other).outcome, NineStore::Outcome::Stored);
    EXPECT_EQ(e.lastNine, Nine::Other);
    EXPECT_EQ(e.nextNineButton(), Nine::Front);

    // The nines lie one after another in 27 elements: front from 0, back from 9, other from 18.
    // The first men's par of the other nine, 5, is therefore element 18.
    for (std::size_t h = 0; h < 9; ++h) {
        EXPECT_EQ(e.menPar[h], front.men[h]);
        EXPECT_EQ(e.menPar[9 + h], back.men[h]);
        EXPECT_EQ(e.menPar[18 + h], other.men[h]);
        EXPECT_EQ(e.ladyPar[9 + h], back.ladies[h]);
    }
    EXPECT_EQ(e.ninePars(Nine::Back).men, back.men);
    EXPECT_EQ(e.ninePars(Nine::Other).ladies, other.ladies);
}

// Each set takes six consecutive elements, starting at 6 times its row. "WHITE" lands in row 1, so
// its front rating is element 6 and its back slope element 9.
TEST(RatingSets, AcceptFillsTheFirstFreeRowAndClearsTheSelection) {
    CourseEntry e;
    AcceptResult r = e.accept(ratedSet("BLUE", true, true), no);
    ASSERT_EQ(r.outcome, AcceptResult::Outcome::Stored);
    EXPECT_EQ(r.row, 0);
    r = e.accept(ratedSet("WHITE"), no);
    EXPECT_EQ(r.row, 1);
    // Front rating, front slope, back rating, back slope, other rating, other slope.
    EXPECT_FLOAT_EQ(e.menRating[6], 35.4f);
    EXPECT_FLOAT_EQ(e.menRating[7], 121);
    EXPECT_FLOAT_EQ(e.menRating[8], 36.1f);
    EXPECT_FLOAT_EQ(e.menRating[9], 125);
    EXPECT_FLOAT_EQ(e.menRating[10], 0);
    EXPECT_FLOAT_EQ(e.ladyRating[6], 37.2f);
    EXPECT_FLOAT_EQ(e.ladyRating[9], 131);
    EXPECT_EQ(e.setNames[0], "BLUE");
    EXPECT_EQ(e.setNames[1], "WHITE");

    // A selected row takes the entries in place of the first free one.
    ASSERT_TRUE(e.selectRow(0));
    RatingSetBoxes changed = ratedSet("BLUE TEES", true, true);
    changed.men[0] = 34.9;
    r = e.accept(changed, no);
    EXPECT_EQ(r.row, 0);
    EXPECT_FLOAT_EQ(e.menRating[0], 34.9f);
    EXPECT_EQ(e.setNames[0], "BLUE TEES");
    // If the selection stayed, "RED" would overwrite row 0. With it cleared, the next set goes to
    // row 2, the first row still free.
    EXPECT_EQ(e.selectedRow, -1);
    EXPECT_EQ(e.accept(ratedSet("RED"), no).row, 2);
}

TEST(RatingSets, ASixthSetWithNoRowSelectedStoresNothing) {
    CourseEntry e;
    for (const char* n : {"BLUE", "WHITE", "RED", "GOLD", "BLACK"}) ASSERT_EQ(e.accept(ratedSet(n), no).outcome, AcceptResult::Outcome::Stored);
    // A full copy taken before the refused call, so names and both rating arrays can be compared
    // whole. The odd 33.3 below matches no stored rating and would stand out if it were written.
    const CourseEntry before = e;
    RatingSetBoxes sixth = ratedSet("GREEN");
    sixth.men[0] = 33.3;
    EXPECT_EQ(e.accept(sixth, no).outcome, AcceptResult::Outcome::NoFreeRow);
    EXPECT_EQ(e.setNames, before.setNames);
    EXPECT_EQ(e.menRating, before.menRating);
    EXPECT_EQ(e.ladyRating, before.ladyRating);
}

TEST(RatingSets, AnEmptyNameIsConfirmedFirst) {
    CourseEntry e;
    int asked = 0;
    // Blanks alone count as an empty name.
    RatingSetBoxes unnamed = ratedSet("   ");
    // Answering no ends in Kept with nothing written; the same boxes are then offered again and
    // stored on a yes.
    EXPECT_EQ(e.accept(unnamed, [&] { ++asked; return false; }).outcome, AcceptResult::Outcome::Kept);
    EXPECT_EQ(asked, 1);
    EXPECT_FLOAT_EQ(e.menRating[0], 0);

    EXPECT_EQ(e.accept(unnamed, [&] { ++asked; return true; }).outcome, AcceptResult::Outcome::Stored);
    EXPECT_EQ(asked, 2);
    EXPECT_FLOAT_EQ(e.menRating[0], 35.4f);

    e.accept(ratedSet("BLUE"), [&] { ++asked; return false; });
    EXPECT_EQ(asked, 2);  // a named set is not asked about
}

TEST(RatingSets, ARatingNeedsItsSlopeAndASlopeItsRating) {
    struct Case { bool ladies; int element; double value; const char* message; int focus; };
    // Each case breaks one half of a pair, and the focus goes to the half that is missing. A
    // negative number counts as missing too, which is why a slope of -121 asks for a slope.
    const Case cases[] = {
        {false, FrontSlope, 0, "Enter Slope Rating!", FrontSlope},
        {false, FrontRating, 0, "Enter Course Rating!", FrontRating},
        {false, BackSlope, -121, "Enter Slope Rating!", BackSlope},
        {true, BackRating, 0, "Enter Course Rating!", BackRating},
        {true, FrontSlope, 0, "Enter Slope Rating!", FrontSlope},
    };
    for (const auto& c : cases) {
        CourseEntry e;
        // Both standard boxes are ticked so that the check on menStd below proves the refusal came
        // before the standard was set.
        RatingSetBoxes b = ratedSet("BLUE", true, true);
        (c.ladies ? b.ladies : b.men)[static_cast<std::size_t>(c.element)] = c.value;
        int asked = 0;
        AcceptResult r = e.accept(b, [&] { ++asked; return true; });
        EXPECT_EQ(r.outcome, AcceptResult::Outcome::IncompleteNine) << c.message;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.ladies, c.ladies);
        EXPECT_EQ(r.element, c.focus);
        EXPECT_EQ(e.setNames[0], "");
        EXPECT_EQ(e.menStd, CourseEntry::NoStandard);
    }
    // An other nine left empty on both boxes is fine; so is one given both numbers.
    CourseEntry e;
    RatingSetBoxes b = ratedSet("BLUE");
    b.men[OtherRating] = 35.0;
    b.men[OtherSlope] = 118;
    EXPECT_EQ(e.accept(b, no).outcome, AcceptResult::Outcome::Stored);
}

// The standard is kept as the element where its set begins: set 2 is 6, set 3 is 12, set 4 is 18,
// set 5 is 24. Set 1 would begin at 0, but 0 has to mean that none is chosen, so set 1 is held as
// 1.
TEST(RatingSets, StandardSetRules) {
    CourseEntry e;
    e.accept(ratedSet("BLUE", true, true), no);
    EXPECT_EQ(e.menStd, 1);
    EXPECT_EQ(e.ladyStd, 1);
    e.accept(ratedSet("WHITE"), no);
    e.accept(ratedSet("RED", false, true), no);  // set 3 ticked for the ladies only
    EXPECT_EQ(e.menStd, 1);
    EXPECT_EQ(e.ladyStd, 12);

    // Sets 2-5 unticked leave the standard where it was.
    ASSERT_TRUE(e.selectRow(2));
    // Row 2 is set 3, the very set that holds the ladies' standard. Storing it unticked still does
    // not take the standard away.
    e.accept(ratedSet("RED"), no);
    EXPECT_EQ(e.ladyStd, 12);

    // Set 1 decides alone: unticked, the standard is gone even when another set held it.
    auto shown = e.selectRow(0);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->menStandard);
    EXPECT_FALSE(shown->ladiesStandard);
    e.accept(ratedSet("BLUE", false, false), no);
    EXPECT_EQ(e.menStd, CourseEntry::NoStandard);
    EXPECT_EQ(e.ladyStd, CourseEntry::NoStandard);
    EXPECT_EQ(e.saveRefusal(), std::string("Enter Men's and Ladies' Standard Ratings"));

    // Rows 0 to 2 are taken, so this goes to row 3 and the men's standard becomes 3 * 6 = 18. The
    // ladies' box is unticked, so theirs stays unset and only the ladies' message remains.
    e.accept(ratedSet("GOLD", true, false), no);  // set 4
    EXPECT_EQ(e.menStd, 18);
    EXPECT_EQ(e.saveRefusal(), std::string("Enter Ladies' Standard Rating"));
}

TEST(RatingSets, SelectingARowShowsItsEntries) {
    CourseEntry e;
    EXPECT_FALSE(e.selectRow(0));  // an empty row is not selected
    EXPECT_EQ(e.selectedRow, -1);
    e.accept(ratedSet("BLUE"), no);
    e.accept(ratedSet("WHITE", true, false), no);
    auto shown = e.selectRow(1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(e.selectedRow, 1);
    EXPECT_EQ(shown->name, "WHITE");
    // The stored value is a float widened to double, so it is compared with 35.4f; the double 35.4
    // differs by more than this check allows.
    EXPECT_DOUBLE_EQ(shown->men[FrontRating], 35.4f);
    EXPECT_DOUBLE_EQ(shown->ladies[BackSlope], 131);
    EXPECT_TRUE(shown->menStandard);
    EXPECT_FALSE(shown->ladiesStandard);
    // Only rows 0 to 4 exist; an index on either side is turned down like an empty row.
    EXPECT_FALSE(e.selectRow(5));
    EXPECT_FALSE(e.selectRow(-1));
}

TEST(SaveRules, BothStandardSetsMustBeChosen) {
    struct Case { int men; int ladies; const char* message; };
    // 6 stands for set 2 and 1 for set 1; 0 on either side blocks saving.
    const Case cases[] = {
        {0, 0, "Enter Men's and Ladies' Standard Ratings"},
        {0, 6, "Enter Men's Standard Rating"},
        {1, 0, "Enter Ladies' Standard Rating"},
    };
    for (const auto& c : cases) {
        CourseEntry e;
        e.menStd = c.men;
        e.ladyStd = c.ladies;
        EXPECT_EQ(e.saveRefusal(), std::string(c.message));
    }
    CourseEntry ok;
    ok.menStd = 24;
    ok.ladyStd = 1;
    EXPECT_FALSE(ok.saveRefusal());
}

TEST(CourseRecordFromEntries, MenStandardSetTwelveHoldsItsNumbersAtElementsTwelveAndThirteen) {
    CourseEntry e;
    // This first set leaves the ladies' standard at 1 and the men's unset. "RED" then lands in row
    // 2 and moves only the men's, to 12.
    e.accept(ratedSet("BLUE", false, true), no);
    e.accept(ratedSet("WHITE"), no);
    RatingSetBoxes red = ratedSet("RED", true, false);
    red.men = {35.4, 121, 0, 0, 0, 0};  // back nine left without a rating in this set
    e.accept(red, no);
    // The record trims the blanks around the id and fills an unused set name with 20 blanks.
    const CourseRecord c = e.record("FAIRLOW HILLS", " FAI ");

    EXPECT_EQ(c.MenStdSet, 12);
    EXPECT_FLOAT_EQ(c.MenRating[12], 35.4f);
    EXPECT_FLOAT_EQ(c.MenRating[13], 121);
    EXPECT_FLOAT_EQ(c.MenRating[14], 0);
    EXPECT_EQ(c.LadyStdSet, 0);  // set 1 is written as 0
    EXPECT_EQ(c.CourseId.str(), "FAI");
    EXPECT_EQ(c.RatingName[2].trimmed(), "RED");
    EXPECT_EQ(c.RatingName[3].str(), std::string(20, ' '));
    EXPECT_EQ(c.PurgeMark.str(), " ");

    const auto img = c.encode();
    // The men's ratings start at byte 103 with four bytes each, so element 12 sits at 103 + 48 =
    // 151 and element 13 at 155. The two standard sets are two-byte numbers at 476 and 478.
    EXPECT_FLOAT_EQ(f32At(img, 103 + 4 * 12), 35.4f);
    EXPECT_FLOAT_EQ(f32At(img, 103 + 4 * 13), 121);
    EXPECT_EQ(i16At(img, 476), 12);
    EXPECT_EQ(i16At(img, 478), 0);

    // Read back, set 1 is set 1 again and set 3 still the men's.
    CourseEntry back;
    back.load(CourseRecord::decode(img));
    EXPECT_EQ(back.menStd, 12);
    // The record holds 0 for set 1, and loading turns it back into 1. Without that step a reloaded
    // course would look as if it had no ladies' standard.
    EXPECT_EQ(back.ladyStd, 1);
    EXPECT_EQ(back.setNames[2], "RED");
}

TEST(CourseRecordFromEntries, LoadingShowsFreeSetsAsEmptyRows) {
    CourseRecord c;
    // The name begins with the digit zero, not the letter O. "-" also sorts below "1", so both
    // rows come back empty.
    c.RatingName[0] = "0LD TEES";  // below "1": a free set
    c.RatingName[1] = "-";
    c.RatingName[3] = "BLUE";
    // Valid values are 0 and the multiples of 6 up to 24. The ladies' 24 is kept although the
    // fifth set has no name here.
    c.MenStdSet = 7;  // names no set
    c.LadyStdSet = 24;
    CourseEntry e;
    e.load(c);
    EXPECT_EQ(e.setNames, (std::array<std::string, 5>{"", "", "", "BLUE", ""}));
    EXPECT_EQ(e.menStd, CourseEntry::NoStandard);
    EXPECT_EQ(e.ladyStd, 24);
    EXPECT_EQ(e.saveRefusal(), std::string("Enter Men's Standard Rating"));
    // A row emptied by loading is free again for the next accepted set, even though the record had
    // text there.
    EXPECT_EQ(e.accept(ratedSet("WHITE"), no).row, 0);
}

namespace {

// Members are destroyed in reverse order, so the directory object outlives the record file opened
// inside it. The editors refer to this same file and index, which lets a test check both after a
// save.
struct Editing {
    TempDir dir;
    core::RecordFile<CourseRecord> courses;
    core::CourseIndex index;

    Editing() { courses.open(dir.file("courses.txt")); }
    // Record numbers count from 1 in the order of appending. The index is rebuilt after each
    // append so that it knows the new course before an editor is created.
    void addCourse(const char* name) {
        CourseRecord c;
        c.CourseName = name;
        courses.append(c);
        index.rebuild(courses);
    }
    // Ticks set 1 for men and ladies, which is what saving demands, and stores a front nine whose
    // pars can be looked for in the saved record.
    static void rate(CourseEditor& ed) {
        ed.entry.accept(ratedSet("BLUE", true, true), no);
        ed.entry.storeNine(Nine::Front, fullNine());
    }
};

}  // namespace

TEST(CourseEditor, AddModeAppendsTheCourseAndIndexesIt) {
    Editing f;
    f.addCourse("MAPLE");
    // The last argument picks the mode: false adds new courses, true edits existing ones.
    CourseEditor ed(f.courses, f.index, false);
    EXPECT_FALSE(ed.noCourses());
    ed.markChanged();
    Editing::rate(ed);
    CourseSave s = ed.save("ASPEN RIDGE", "ASP");
    ASSERT_EQ(s.outcome, CourseSave::Outcome::Saved);
    EXPECT_EQ(s.recordNo, 2);
    EXPECT_FALSE(ed.changed());
    EXPECT_EQ(ed.entry.setNames[0], "");  // cleared for the next course

    auto saved = f.courses.read(2);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CourseName.trimmed(), "ASPEN RIDGE");
    EXPECT_EQ(saved->MenStdSet, 0);
    EXPECT_EQ(saved->MenPar[0], 4);
    ASSERT_EQ(f.index.entries.size(), 2u);
    // The index is ordered by name, not by record number: ASPEN RIDGE comes first although it was
    // appended second.
    EXPECT_EQ(f.index.entries[0].recordNo, 2);
    // The key is eight characters long but stops at the first blank and is padded, so it is not
    // "ASPEN RI".
    EXPECT_EQ(f.index.entries[0].keyText(), "ASPEN   ");
}

TEST(CourseEditor, RefusedSavesWriteNothing) {
    Editing f;
    CourseEditor add(f.courses, f.index, false);
    EXPECT_TRUE(add.noCourses());
    add.markChanged();
    CourseSave s = add.save("MAPLE", "MAP");
    EXPECT_EQ(s.outcome, CourseSave::Outcome::Refused);
    EXPECT_EQ(s.message, "Enter Men's and Ladies' Standard Ratings");
    // A refused save leaves the changed mark set, since the entries are still unsaved.
    EXPECT_TRUE(add.changed());

    // Edit mode with no course chosen has nothing to write back to.
    f.addCourse("MAPLE");
    CourseEditor edit(f.courses, f.index, true);
    // With both standards chosen that check is satisfied, so the missing course is the only reason
    // left to refuse.
    Editing::rate(edit);
    s = edit.save("ASPEN", "ASP");
    EXPECT_EQ(s.outcome, CourseSave::Outcome::NoCourse);
    EXPECT_EQ(s.message, "Select Course From List!");
    EXPECT_EQ(f.courses.count(), 1);
    EXPECT_EQ(f.courses.read(1)->CourseName.trimmed(), "MAPLE");
    EXPECT_EQ(edit.entry.setNames[0], "BLUE");  // entries kept
}

TEST(CourseEditor, EditModeWritesBackAndARenameMovesTheCourse) {
    Editing f;
    for (const char* n : {"MAPLE", "BIRCH BAY", "ZEPHYR GLEN"}) f.addCourse(n);
    CourseEditor ed(f.courses, f.index, true);
    // Three courses were added, so record 4 is past the end and cannot be opened.
    ASSERT_FALSE(ed.open(4));
    ASSERT_TRUE(ed.open(3));
    EXPECT_EQ(ed.currentRecord(), 3);
    EXPECT_EQ(ed.loaded().CourseName.trimmed(), "ZEPHYR GLEN");
    Editing::rate(ed);
    ASSERT_EQ(ed.save("ABBEY LINKS", "ABB").outcome, CourseSave::Outcome::Saved);
    // Saving in edit mode also lets go of the course, so it has to be opened again before the next
    // save.
    EXPECT_EQ(ed.currentRecord(), 0);
    EXPECT_EQ(f.courses.count(), 3);
    EXPECT_EQ(f.courses.read(3)->CourseName.trimmed(), "ABBEY LINKS");
    EXPECT_EQ(f.courses.read(3)->CourseId.str(), "ABB");
    // The rename rewrites record 3 in place; only its position in the index changes, from last to
    // first.
    EXPECT_EQ(f.index.entries[0].recordNo, 3);
    EXPECT_EQ(f.index.entries[0].keyText(), "ABBEY   ");

    // Unchanged standard sets survive an edit: set 1 stays 0 on disk.
    ASSERT_TRUE(ed.open(3));
    EXPECT_EQ(ed.entry.menStd, 1);
    EXPECT_EQ(ed.save("ABBEY LINKS", "ABB").outcome, CourseSave::Outcome::Saved);
    EXPECT_EQ(f.courses.read(3)->MenStdSet, 0);
    // The pars were not entered again after reopening. The ninth, 4 + 8 % 3 = 6, shows that they
    // were loaded and written back.
    EXPECT_EQ(f.courses.read(3)->MenPar[8], 6);
}
