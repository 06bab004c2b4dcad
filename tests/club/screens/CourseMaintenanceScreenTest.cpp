// Golf Course Data: the wiring of keys, focus, messages and saving to courses.txt.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "club/screens/CourseMaintenanceScreen.h"
#include "support/ClubFixture.h"
#include "ui/HintPanel.h"

using namespace club;
using namespace club::screens;
using core::CourseRecord;
using testing_support::FakePrompts;

namespace {

// Types and clicks through the golf course screen in add and edit mode, then reads back the boxes,
// the recorded prompts, the stored records and the index order. The screen has a course page,
// where pars are entered nine holes at a time, and a rating page with up to five named sets; both
// feed one course that reaches the file only on a save. CourseScreen opens the data files in
// SetUp, and its helpers find widgets by object name. Tests add their courses before open(),
// because the opening message depends on whether the file is empty.
CourseRecord course(const char* name, float menFront = 35.4f) {
    CourseRecord c;
    c.CourseName = name;
    c.CourseId = std::string(name).substr(0, 3);
    c.RatingName[0] = "BLUE";
    // Within a set the entries go in pairs: element 0 is the front rating and element 1 its slope.
    // Only the first set is filled, and only its front pair.
    c.MenRating[0] = menFront;
    c.MenRating[1] = 121;
    c.LadyRating[0] = 37.2f;
    c.LadyRating[1] = 128;
    // The men's pars run 3, 4, 5 over and over, so every nine looks the same and totals 36. The
    // ladies' alternate 4 and 5, so the front nine starts with 4 and the back nine with 5 (4 + 9 %
    // 2). The ladies' first hole is therefore what tells those two apart.
    for (std::size_t h = 0; h < 27; ++h) {
        c.MenPar[h] = static_cast<std::int16_t>(3 + h % 3);
        c.LadyPar[h] = static_cast<std::int16_t>(4 + h % 2);
    }
    return c;
}

struct CourseScreen : ::testing::Test, testing_support::ClubFixture {
    int menuRestored = 0;
    std::unique_ptr<CourseMaintenanceScreen> screen;

    void SetUp() override {
        ASSERT_TRUE(data.openDataFiles().ok());
        nav.showMaintenance = [this] { ++menuRestored; };
    }
    // Rebuilding after the appends brings the index into line with the records, so tests can start
    // from a known alphabetical order.
    void addCourses(std::initializer_list<CourseRecord> courses) {
        for (const auto& c : courses) data.courses.append(c);
        data.courseIndex.rebuild(data.courses);
    }
    // The mode has to be in the context before the screen is built: "A" adds, "E" edits. Calling
    // this again replaces the screen, with the new one built before the old one is destroyed.
    void open(const char* mode) {
        ctx.modeCode = mode;
        screen = std::make_unique<CourseMaintenanceScreen>(ctx, nav);
        ASSERT_TRUE(testing_support::showActive(screen.get()));
    }

    // The QWidget default is enough for checks on visibility or focus, where the exact widget type
    // does not matter.
    template <typename W = QWidget>
    W* get(const QString& name) { return testing_support::find<W>(screen.get(), name); }
    QLineEdit* box(const QString& name) { return get<QLineEdit>(name); }
    // The hole is a box position from 1 to 9 in the nine on screen, not a hole of the course. Hole
    // 10 appears in box 1 once the back nine is displayed.
    QLineEdit* par(bool ladies, int hole) { return box(QString(ladies ? "ladiesPar%1" : "menPar%1").arg(hole)); }
    void click(const QString& name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    // Null when no widget of the application has the focus.
    QWidget* focused() const { return QApplication::focusWidget(); }

    // An access key: the button clicks itself after its pressed look, so wait for that.
    void alt(Qt::Key key) {
        QTest::keyClick(screen.get(), key, Qt::AltModifier);
        QTest::qWait(250);
    }
    // Empties all eighteen boxes, so a nine that was displayed can make way for typed pars.
    void clearPars() {
        for (bool ladies : {false, true})
            for (int h = 1; h <= 9; ++h) par(ladies, h)->clear();
    }
    // One character goes into each box, so only single-digit pars can be given this way, and at
    // most nine of them. Each box is addressed directly, whatever the automatic focus moves do
    // meanwhile.
    void typePars(bool ladies, const char* pars) {
        for (int h = 1; *pars; ++h, ++pars) QTest::keyClicks(par(ladies, h), QString(QChar(*pars)));
    }
    // Values fill the entries in the order of the names below, and a short list leaves the rest
    // blank: {"37.2", "128"} sets just the front rating and slope. More than six values would read
    // past the array.
    void typeRatings(bool ladies, std::initializer_list<const char*> values) {
        const char* names[6] = {"FrontRating", "FrontSlope", "BackRating", "BackSlope", "OtherRating", "OtherSlope"};
        int e = 0;
        for (const char* v : values) QTest::keyClicks(box(QString(ladies ? "ladies" : "men") + names[e++] + "Box"), v);
    }
    void clickRow(int row) {
        auto* grid = get<QTableWidget>("ratingGrid");
        // The click goes to the viewport because a table receives its mouse events there, and
        // visualItemRect() gives viewport coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
    }
    QString row(int r) { return get<QTableWidget>("ratingGrid")->item(r, 0)->text(); }
    // Record numbers in index order, counted from 1. MAPLE, BIRCH BAY and ZEPHYR GLEN added in
    // that order give 2, 1, 3.
    std::vector<int> indexOrder() const {
        std::vector<int> out;
        for (const auto& e : data.courseIndex.entries) out.push_back(e.recordNo);
        return out;
    }
    // A set of ratings on the rating page, accepted.
    void acceptSet(const char* name, bool menStd, bool ladiesStd) {
        // Nothing is cleared first, so the boxes must be empty, as they are after an accepted set.
        // The men get front and back values and the ladies only the front; the blank pairs are
        // allowed.
        QTest::keyClicks(box("setNameBox"), name);
        typeRatings(false, {"35.4", "121", "36.1", "125"});
        typeRatings(true, {"37.2", "128"});
        // click() toggles, so this ticks the box only because it starts out unticked.
        if (menStd) get<QCheckBox>("menStandardBox")->click();
        if (ladiesStd) get<QCheckBox>("ladiesStandardBox")->click();
        click("acceptButton");
    }
    // Chooses a course in edit mode by typing letters and pressing Enter in the list.
    void choose(const char* letters, int line = 0) {
        auto* letterBox = box("lettersBox");
        letterBox->setFocus();
        letterBox->clear();
        QTest::keyClicks(letterBox, letters);
        QTest::keyClick(letterBox, Qt::Key_Return);  // Enter moves on, and leaving fills the list
        auto* list = get<QListWidget>("coursePickList");
        ASSERT_EQ(focused(), list);
        // The double X, in either case, lists every course and preselects the first line. Ordinary
        // letters leave the list without a selection.
        if (QString(letters).toUpper() == "XX") {
            EXPECT_EQ(list->currentRow(), 0);
            EXPECT_EQ(list->selectedItems().size(), 1);
        }
        list->setCurrentRow(line);
        QTest::keyClick(list, Qt::Key_Return);
    }
};

}  // namespace

TEST_F(CourseScreen, AddModeOnAnEmptyFileAsksForTheHomeCourseFirst) {
    open("A");
    EXPECT_EQ(screen->objectName(), "gcr");
    EXPECT_FALSE(screen->editMode());
    // Checked with ASSERT because the lines below index into the list.
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Make Home Course Ratings The First Entry");
    EXPECT_EQ(prompts.asked[0].title, "Attention");
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Exclamation);
    EXPECT_FALSE(get("displayBox")->isVisible());
    EXPECT_FALSE(get("lettersBox")->isVisible());
    EXPECT_FALSE(get("coursePickList")->isVisible());
    EXPECT_FALSE(screen->ratingPageShowing());
    EXPECT_EQ(get<QPushButton>("pageButton")->text(), "&Next");
    EXPECT_EQ(focused(), box("courseNameBox"));
}

TEST_F(CourseScreen, EditModeOpensWithDisplayTickedAndNoMessage) {
    addCourses({course("MAPLE")});
    open("E");
    EXPECT_TRUE(screen->editMode());
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_TRUE(get<QCheckBox>("displayBox")->isChecked());
    EXPECT_TRUE(get("coursePickList")->isVisible());
    EXPECT_EQ(focused(), box("lettersBox"));
}

TEST_F(CourseScreen, AddModeWithCoursesSaysNothing) {
    addCourses({course("MAPLE")});
    open("A");
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(CourseScreen, ParsFromTwoToNineteenMoveTheFocusThroughBothRowsToANineButton) {
    open("A");
    par(false, 1)->setFocus();
    QTest::keyClicks(par(false, 1), "1");
    EXPECT_EQ(focused(), par(false, 1));  // 1 may still become 10-19
    QTest::keyClick(par(false, 1), Qt::Key_Backspace);
    QTest::keyClicks(focused(), "4");
    EXPECT_EQ(focused(), par(false, 2));
    // Each par goes to whichever box has the focus now, so a single missed move would leave the
    // focus on the wrong box at the end. Seven pars fill boxes 2 to 8.
    for (const char* p : {"4", "3", "5", "4", "4", "3", "5"}) QTest::keyClicks(focused(), p);
    EXPECT_EQ(focused(), par(false, 9));
    QTest::keyClicks(focused(), "5");
    EXPECT_EQ(focused(), par(true, 1));  // men's ninth goes on to the ladies' first
    // 4+4+3+5+4+4+3+5+5 = 37. The ladies' total stays blank, since nothing has been typed in that
    // row yet.
    EXPECT_EQ(box("menTotalBox")->text(), "37");
    EXPECT_EQ(box("ladiesTotalBox")->text(), "");
    for (const char* p : {"5", "4", "5", "5", "5", "4", "5", "5"}) QTest::keyClicks(focused(), p);
    EXPECT_EQ(focused(), par(true, 9));
    QTest::keyClicks(focused(), "5");
    EXPECT_EQ(focused(), get("frontButton"));
    // 5+4+5+5+5+4+5+5+5 = 43.
    EXPECT_EQ(box("ladiesTotalBox")->text(), "43");

    QTest::keyClick(focused(), Qt::Key_Space);  // "&Front" stores the nine and starts over
    EXPECT_EQ(prompts.asked.size(), 1u);        // only the opening message
    EXPECT_EQ(par(false, 1)->text(), "");
    EXPECT_EQ(box("menTotalBox")->text(), "");
    EXPECT_EQ(focused(), par(false, 1));
    typePars(false, "444444444");
    typePars(true, "555555555");
    EXPECT_EQ(focused(), get("backButton"));  // after "&Front" the next nine is "&Back"
}

TEST_F(CourseScreen, NineButtonsRefuseIncompletePars) {
    // With a course on file there is no opening message, so the prompt list compared below holds
    // only what the nine buttons say.
    addCourses({course("MAPLE")});
    open("A");
    typePars(false, "444444444");
    click("backButton");
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Enter all pars!"});
    EXPECT_EQ(prompts.asked.back().title, "Attention");
    click("frontButton");
    // The same gap, an empty ladies' row, is worded differently by the front button than by the
    // back button.
    EXPECT_EQ(prompts.asked.back().text, "Enter Men/Ladies pars!");
    EXPECT_EQ(par(false, 1)->text(), "4");  // nothing cleared

    // A full ladies' row but the men's ninth missing: beep, back to the men's first box.
    par(false, 9)->clear();
    typePars(true, "555555555");
    click("otherButton");
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(focused(), par(false, 1));
    typePars(false, "444444444");
    par(true, 9)->clear();
    click("otherButton");
    EXPECT_EQ(prompts.beeps, 2);
    EXPECT_EQ(focused(), par(true, 1));
    // Still the two earlier messages: a row with only its ninth par missing gets a beep and a
    // focus move, not a prompt.
    EXPECT_EQ(prompts.asked.size(), 2u);
}

TEST_F(CourseScreen, LowerCaseDoubleXListsEveryCourseAndChoosingShowsIt) {
    addCourses({course("XANADU LINKS"), course("MAPLE", 36.5f), course("ASPEN")});
    open("E");
    choose("xx", 1);
    auto* list = get<QListWidget>("coursePickList");
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(box("courseNameBox")->text(), "MAPLE");
    EXPECT_EQ(box("courseIdBox")->text(), "MAP");
    EXPECT_EQ(focused(), box("courseNameBox"));
    EXPECT_EQ(par(false, 1)->text(), "3");  // the front nine
    // Hole 2 is element 1, so 4 + 1 % 2 = 5.
    EXPECT_EQ(par(true, 2)->text(), "5");
    // Three rounds of 3 + 4 + 5 make 36.
    EXPECT_EQ(box("menTotalBox")->text(), "36");
    EXPECT_EQ(row(0), "BLUE");
    EXPECT_EQ(row(1), "");

    // One X is letters, not every course.
    box("lettersBox")->setFocus();
    box("lettersBox")->clear();
    QTest::keyClicks(box("lettersBox"), "x");
    // Leaving the box with Tab fills the list just as Enter does.
    QTest::keyClick(box("lettersBox"), Qt::Key_Tab);
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().startsWith("XANADU LINKS"));
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST_F(CourseScreen, DisplayShowsStoredNinesAndUntickedStoresThem) {
    addCourses({course("MAPLE")});
    open("E");
    choose("XX");
    // With the display box ticked, a nine button shows the stored pars and stores nothing.
    click("backButton");
    EXPECT_EQ(par(false, 1)->text(), "3");  // hole 10 is element 9: 3 + 9 % 3
    EXPECT_EQ(par(true, 1)->text(), "5");   // 4 + 9 % 2
    EXPECT_TRUE(prompts.asked.empty());

    // Unticked, the same button stores what is in the boxes and then empties them. Ticking the box
    // again and pressing it reads those pars back, with no save to the file in between.
    get<QCheckBox>("displayBox")->click();
    clearPars();
    typePars(false, "555555555");
    typePars(true, "666666666");
    click("backButton");
    EXPECT_EQ(par(false, 1)->text(), "");
    get<QCheckBox>("displayBox")->click();
    click("backButton");
    EXPECT_EQ(par(false, 1)->text(), "5");
    EXPECT_EQ(par(true, 9)->text(), "6");
}

TEST_F(CourseScreen, RatingRowsSelectAcceptAndRefuse) {
    open("A");
    click("pageButton");
    ASSERT_TRUE(screen->ratingPageShowing());
    EXPECT_EQ(get<QPushButton>("pageButton")->text(), "&Previous");
    EXPECT_EQ(focused(), box("setNameBox"));

    acceptSet("BLUE", true, true);
    EXPECT_EQ(row(0), "BLUE");
    EXPECT_EQ(box("setNameBox")->text(), "");
    EXPECT_EQ(box("menFrontRatingBox")->text(), "");
    EXPECT_FALSE(get<QCheckBox>("menStandardBox")->isChecked());
    EXPECT_EQ(focused(), box("setNameBox"));

    // A rating without its slope is refused, with the slope box to fill.
    QTest::keyClicks(box("setNameBox"), "WHITE");
    // Only the front rating is given, so the slope that belongs with it is missing.
    typeRatings(false, {"34.8"});
    click("acceptButton");
    EXPECT_EQ(prompts.texts().back(), "Enter Slope Rating!");
    EXPECT_EQ(focused(), box("menFrontSlopeBox"));
    EXPECT_EQ(row(1), "");
    QTest::keyClicks(box("menFrontSlopeBox"), "118");
    click("acceptButton");
    EXPECT_EQ(row(1), "WHITE");

    // Clicking a row brings its entries back.
    clickRow(0);
    EXPECT_EQ(box("setNameBox")->text(), "BLUE");
    EXPECT_EQ(box("menFrontRatingBox")->text(), "35.4");
    EXPECT_EQ(box("menBackSlopeBox")->text(), "125");
    // An entry that was never typed comes back blank, not as a zero.
    EXPECT_EQ(box("menOtherRatingBox")->text(), "");
    EXPECT_EQ(box("ladiesFrontSlopeBox")->text(), "128");
    EXPECT_TRUE(get<QCheckBox>("menStandardBox")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("ladiesStandardBox")->isChecked());
    clickRow(3);  // empty: not a selection, the entries stay
    EXPECT_EQ(box("setNameBox")->text(), "BLUE");

    // No name: asked; No keeps the entry.
    box("setNameBox")->clear();
    // Queued before the click, since the question comes up while the accept is being handled.
    prompts.answers = {core::PromptAnswer::No};
    click("acceptButton");
    EXPECT_EQ(prompts.asked.back().text, "No Name Entered. Ok?");
    EXPECT_EQ(prompts.asked.back().buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(prompts.asked.back().icon, core::PromptIcon::Question);
    EXPECT_EQ(box("menFrontRatingBox")->text(), "35.4");
    EXPECT_EQ(row(0), "BLUE");

    // Without a mouse: Enter on a grid row selects it.
    auto* grid = get<QTableWidget>("ratingGrid");
    grid->setFocus();
    // Making the cell current is not yet a selection; it is the Enter below that loads the row
    // into the boxes.
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(box("setNameBox")->text(), "WHITE");
    EXPECT_EQ(box("menFrontRatingBox")->text(), "34.8");
    // BLUE had both boxes ticked, so loading WHITE must also take its ticks away.
    EXPECT_FALSE(get<QCheckBox>("menStandardBox")->isChecked());
}

TEST_F(CourseScreen, ASixthSetIsNotStoredAndStaysInTheBoxes) {
    open("A");
    click("pageButton");
    // Five sets fill rows 0 to 4, which is all the room there is.
    for (const char* n : {"BLUE", "WHITE", "RED", "GOLD", "BLACK"}) acceptSet(n, false, false);
    EXPECT_EQ(row(4), "BLACK");
    acceptSet("GREEN", false, false);
    // A refused set keeps its entries on screen, so nothing typed is lost.
    EXPECT_EQ(box("setNameBox")->text(), "GREEN");
    EXPECT_EQ(box("menFrontRatingBox")->text(), "35.4");
    for (int r = 0; r < 5; ++r) EXPECT_NE(row(r), "GREEN");
}

TEST_F(CourseScreen, SavingANewCourseNeedsBothStandardSets) {
    addCourses({course("MAPLE")});
    open("A");
    QTest::keyClicks(box("courseNameBox"), "aspen ridge");
    click("pageButton");
    // Marked standard for the men only, so the save names the ladies' set as the one missing.
    acceptSet("BLUE", true, false);
    click("saveButton");
    EXPECT_EQ(prompts.texts().back(), "Enter Ladies' Standard Rating");
    EXPECT_EQ(data.courses.count(), 1);

    // Set 1 accepted again with the men's box unticked: the men's standard is gone.
    clickRow(0);
    // Loading the row restored its ticks, men's on and ladies' off, so these two clicks turn the
    // first off and the second on.
    get<QCheckBox>("menStandardBox")->click();
    get<QCheckBox>("ladiesStandardBox")->click();
    click("acceptButton");
    click("saveButton");
    EXPECT_EQ(prompts.texts().back(), "Enter Men's Standard Rating");
    EXPECT_EQ(data.courses.count(), 1);

    clickRow(0);
    get<QCheckBox>("menStandardBox")->click();
    click("acceptButton");
    // The count is noted so the next save can be shown to add no message. No pars were typed in
    // this test, and the save still succeeds: the standard sets are what it insists on.
    const auto asked = prompts.asked.size();
    click("saveButton");
    EXPECT_EQ(prompts.asked.size(), asked);
    EXPECT_EQ(data.courses.count(), 2);
}

TEST_F(CourseScreen, AddSaveAppendsIndexesClearsAndTurnsToTheRatingPage) {
    addCourses({course("MAPLE"), course("ZEPHYR GLEN")});
    open("A");
    QTest::keyClicks(box("courseNameBox"), "birch bay");
    // Enter leaves the name box, and that is when the identification is taken from the first three
    // letters, in capitals, and shown on the rating page too.
    QTest::keyClick(box("courseNameBox"), Qt::Key_Return);
    EXPECT_EQ(box("courseIdBox")->text(), "BIR");
    EXPECT_EQ(get<QLabel>("ratingIdPanel")->text(), "BIR");
    typePars(false, "434545344");
    typePars(true, "535545455");
    alt(Qt::Key_F);
    EXPECT_EQ(par(false, 1)->text(), "");
    alt(Qt::Key_N);
    ASSERT_TRUE(screen->ratingPageShowing());
    acceptSet("BLUE", true, true);
    // Back to the course page, because where the screen goes after saving is checked from here.
    alt(Qt::Key_P);
    ASSERT_FALSE(screen->ratingPageShowing());

    alt(Qt::Key_V);
    EXPECT_EQ(prompts.asked.size(), 0u);
    ASSERT_EQ(data.courses.count(), 3);
    const CourseRecord saved = *data.courses.read(3);
    EXPECT_EQ(saved.CourseName.trimmed(), "BIRCH BAY");
    EXPECT_EQ(saved.CourseId.str(), "BIR");
    // Third par of "434545344", at element 2.
    EXPECT_EQ(saved.MenPar[2], 4);
    EXPECT_EQ(saved.LadyPar[8], 5);
    // Element 9 is hole 10. Only the front nine was stored, so the back nine stays 0.
    EXPECT_EQ(saved.MenPar[9], 0);
    EXPECT_EQ(saved.RatingName[0].trimmed(), "BLUE");
    EXPECT_FLOAT_EQ(saved.MenRating[0], 35.4f);
    EXPECT_FLOAT_EQ(saved.LadyRating[1], 128);
    // The standard set is kept as a row number counted from 0, so this means the first row, BLUE.
    EXPECT_EQ(saved.MenStdSet, 0);
    EXPECT_EQ(saved.LadyStdSet, 0);
    // BIRCH BAY is record 3 but sorts ahead of MAPLE (1) and ZEPHYR GLEN (2). The index changes
    // while the records keep their places.
    EXPECT_EQ(indexOrder(), (std::vector<int>{3, 1, 2}));

    EXPECT_TRUE(screen->ratingPageShowing());  // saved from the course page: on to the ratings
    EXPECT_EQ(row(0), "");
    EXPECT_EQ(box("courseNameBox")->text(), "");
    EXPECT_EQ(get<QLabel>("ratingIdPanel")->text(), "");

    // Nothing changed since the save: Exit asks nothing.
    click("exitButton");
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(menuRestored, 1);
}

TEST_F(CourseScreen, EditSaveRenamesInTheIndexAtOnceAndClearsTheList) {
    addCourses({course("MAPLE"), course("BIRCH BAY"), course("ZEPHYR GLEN")});
    ASSERT_EQ(indexOrder(), (std::vector<int>{2, 1, 3}));
    open("E");
    choose("ZEP");
    EXPECT_EQ(box("courseNameBox")->text(), "ZEPHYR GLEN");
    auto* name = box("courseNameBox");
    name->selectAll();
    QTest::keyClicks(name, "abbey links");
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(box("courseIdBox")->text(), "ABB");
    click("saveButton");
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(data.courses.count(), 3);
    EXPECT_EQ(data.courses.read(3)->CourseName.trimmed(), "ABBEY LINKS");
    EXPECT_FLOAT_EQ(data.courses.read(3)->MenRating[0], 35.4f);  // the rest of the course kept
    // Untouched by the rename: element 20 is still 3 + 20 % 3 = 5.
    EXPECT_EQ(data.courses.read(3)->MenPar[20], 5);
    // ABBEY LINKS keeps record number 3 and moves to the front, ahead of BIRCH BAY (2) and MAPLE
    // (1).
    EXPECT_EQ(indexOrder(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(get<QListWidget>("coursePickList")->count(), 0);
    EXPECT_EQ(box("lettersBox")->text(), "");
    EXPECT_EQ(box("courseNameBox")->text(), "");
    // Unlike a save in add mode, a save in edit mode stays on the course page.
    EXPECT_FALSE(screen->ratingPageShowing());

    // With the screen cleared there is no course to write back to.
    QTest::keyClicks(box("courseNameBox"), "X");
    click("saveButton");
    // The cleared screen has no rating sets left either, so the save is refused for both.
    EXPECT_EQ(prompts.texts().back(), "Enter Men's and Ladies' Standard Ratings");
}

TEST_F(CourseScreen, ExitAsksSaveEntriesWhenSomethingChanged) {
    addCourses({course("MAPLE")});
    open("E");
    choose("MAP");
    box("courseNameBox")->selectAll();
    QTest::keyClicks(box("courseNameBox"), "OAK");

    prompts.answers = {core::PromptAnswer::No};
    click("exitButton");
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Save Entries?");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Question);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(menuRestored, 1);
    // The new name lived only in the boxes, so record 1 keeps its old one.
    EXPECT_EQ(data.courses.read(1)->CourseName.trimmed(), "MAPLE");  // No wrote nothing
}

TEST_F(CourseScreen, ExitWithYesSavesOrStaysWhenTheSaveIsRefused) {
    addCourses({course("MAPLE")});
    open("E");
    choose("MAP");
    box("courseNameBox")->selectAll();
    QTest::keyClicks(box("courseNameBox"), "mpl ridge");
    click("exitButton");  // Yes by default
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Save Entries?"});
    EXPECT_EQ(data.courses.read(1)->CourseName.trimmed(), "MPL RIDGE");
    // The identification follows the new name even though the box was never left before Exit was
    // clicked.
    EXPECT_EQ(data.courses.read(1)->CourseId.str(), "MPL");
    EXPECT_FALSE(screen->isVisible());

    // A new course without standard sets: Yes, refused, and the screen stays.
    prompts.asked.clear();
    open("A");
    QTest::keyClicks(box("courseNameBox"), "ASPEN");
    click("exitButton");
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Save Entries?", "Enter Men's and Ladies' Standard Ratings"}));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(data.courses.count(), 1);
}

TEST_F(CourseScreen, EscapeClosesAtOnceWithoutQuestions) {
    open("A");
    // Drops the message that add mode shows on an empty file, leaving the list to prove that
    // Escape asks nothing.
    prompts.asked.clear();
    QTest::keyClicks(box("courseNameBox"), "ASPEN");
    QTest::keyClick(box("courseNameBox"), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(menuRestored, 1);
    EXPECT_EQ(data.courses.count(), 0);
}

TEST_F(CourseScreen, HintsFollowThePointerAndThePage) {
    // Hints are switched on in the settings before the screen is opened.
    data.settings.StatusHints = "Y";
    open("E");
    auto* panel = screen->findChild<ui::HintPanel*>("hintPanel");
    ASSERT_NE(panel, nullptr);
    auto hintOf = [&](const char* name) {
        // An Enter event sent by hand stands for the pointer moving onto the widget, so the test
        // does not depend on the real mouse. The wait gives the hint time to appear in the panel.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(get(name), &enter);
        QTest::qWait(1100);
        return panel->text().toStdString();
    };
    EXPECT_EQ(hintOf("lettersBox"), " Enter up to 4 letters of course name. Click list to select");
    EXPECT_EQ(hintOf("pageButton"), " Save hole par changes to appropriate 9");
    click("pageButton");
    // The same button has a different hint on each page, so the text must follow the page and not
    // just the widget.
    EXPECT_EQ(hintOf("pageButton"), " Save course tee placement and slope rating changes to appropriate name");
}

// ---- what a new secretary trips over ------------------------------------------------------------

TEST_F(CourseScreen, ParsTypedButNotStoredWithANineButtonAreNeverDroppedAtSave) {
    open("A");
    prompts.asked.clear();
    QTest::keyClicks(box("courseNameBox"), "ASPEN");
    // Typed pars sit only in their boxes until a nine button takes them into the course, and
    // turning the page does not do that.
    typePars(false, "454344354");
    typePars(true, "554455455");
    click("pageButton");
    acceptSet("BLUE", true, true);

    // Save with the pars still in their boxes: refused, said, and the focus on the nine button.
    click("saveButton");
    EXPECT_EQ(prompts.texts().back(), ParsNotStoredMessage);
    EXPECT_EQ(data.courses.count(), 0);
    // The save was started from the rating page, so the screen has to turn back to show the boxes
    // and the button that is needed.
    EXPECT_FALSE(screen->ratingPageShowing());
    EXPECT_EQ(focused(), get<QPushButton>("frontButton"));

    // Enter presses the focused button: the nine is stored, and the save goes through with its pars.
    QTest::keyClick(focused(), Qt::Key_Return);
    click("saveButton");
    ASSERT_EQ(data.courses.count(), 1);
    const CourseRecord saved = *data.courses.read(1);
    EXPECT_EQ(saved.MenPar[0], 4);
    EXPECT_EQ(saved.MenPar[8], 4);
    EXPECT_EQ(saved.LadyPar[1], 5);
    EXPECT_EQ(screen->findChild<ui::HintPanel*>("hintPanel")->text(), CourseSavedStatus);
}

TEST_F(CourseScreen, EnterAfterTheNameGoesToTheParsAndTheIdentificationIsOnlyShown) {
    open("A");
    QTest::keyClicks(box("courseNameBox"), "birch hill");
    QTest::keyClick(box("courseNameBox"), Qt::Key_Return);
    EXPECT_EQ(focused(), par(false, 1));
    EXPECT_EQ(box("courseIdBox")->text(), "BIR");
    EXPECT_EQ(box("courseIdBox")->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(box("courseIdBox")->isReadOnly());
    // Keys typed after Enter go into the first par box, so they cannot alter the identification,
    // which takes no focus.
    QTest::keyClicks(focused(), "4");
    EXPECT_EQ(box("courseIdBox")->text(), "BIR");
    EXPECT_EQ(par(false, 1)->text(), "4");
}

TEST_F(CourseScreen, ClosingTheWindowActsAsExit) {
    struct Case {
        bool altF4;
        core::PromptAnswer answer;
        bool staysOpen;
    } cases[] = {
        {false, core::PromptAnswer::No, false},   // the title bar, No: closes without saving
        {true, core::PromptAnswer::No, false},    // Alt+F4 the same
        {true, core::PromptAnswer::Yes, true},    // Yes, but the save is refused: the window stays
    };
    for (const auto& c : cases) {
        // Each pass starts with a fresh screen on an empty file, so the opening message is cleared
        // before the typing begins.
        open("A");
        menuRestored = 0;
        prompts.asked.clear();
        prompts.answers = {c.answer};
        QTest::keyClicks(box("courseNameBox"), "ASPEN");
        if (c.altF4) QTest::keyClick(box("courseNameBox"), Qt::Key_F4, Qt::AltModifier);
        else screen->close();
        ASSERT_FALSE(prompts.asked.empty());
        EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
        EXPECT_EQ(screen->isVisible(), c.staysOpen) << c.altF4;
        // The menu may come back only when the window has really closed; a refused save must leave
        // the count at 0.
        EXPECT_EQ(menuRestored, c.staysOpen ? 0 : 1);
        EXPECT_EQ(data.courses.count(), 0);
    }
}
