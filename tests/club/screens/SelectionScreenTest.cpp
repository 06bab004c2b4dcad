// The Selection screen's wiring: which controls each report kind shows, the league spin, the
// member lookup, and where "&Continue" sends the report.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "club/Courses.h"
#include "club/screens/MaintenanceMenu.h"
#include "club/screens/SelectionScreen.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"
#include "support/ReportDoubles.h"

using namespace club;
using namespace club::screens;
using namespace testing_support;

namespace {

// Each test calls open() with a report kind, drives the screen by keys and clicks, then reads the
// outcome from three places: the reports that the double recorded, ctx.modeCode, and the count of
// times the maintenance menu was asked for. SetUp leaves one course and two members on file.
class SelectionScreenTest : public ::testing::Test, public ClubFixture {
protected:
    RecordedReports reports;
    int menuShown = 0;
    // A QPointer turns null when its widget is destroyed, so isNull() tells a test that the screen
    // has closed and been freed.
    QPointer<SelectionScreen> screen;

    void SetUp() override {
        ASSERT_TRUE(data.openDataFiles().ok());
        // The real menu is replaced by a counter, so a test can tell whether the screen handed
        // control back.
        nav.showMaintenance = [this] { ++menuShown; };
        core::CourseRecord home;
        home.CourseName = "HOME LINKS";
        home.RatingName[0] = "WHITE";
        home.MenRating[1] = 126;
        ASSERT_GT(appendCourse(data.courses, data.courseIndex, home), 0);
        core::MemberRecord m = memberRecord(101, "SMITH", "JOHN", 12.4f);
        m.Leagues = "B";
        addMember(data, m);
        addMember(data, memberRecord(102, "SMALL", "ANN", 20.1f));
    }
    // If the screen already freed itself on closing, the pointer is null and the delete does
    // nothing; otherwise this frees a screen the test left open.
    void TearDown() override { delete screen.data(); }

    // The kind goes into the context before construction because the constructor takes no other
    // argument that carries it. A test that opens a second screen must first delete or close the
    // earlier one, as assigning to the QPointer does not free it.
    SelectionScreen* open(const char* mode) {
        ctx.modeCode = mode;
        screen = new SelectionScreen(ctx, nav, reports);
        // Without this attribute a closed screen would only be hidden, and the waits on
        // screen.isNull() would time out.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_TRUE(showActive(screen));
        return screen;
    }
    template <typename W = QWidget>
    W* get(const char* name) {
        return find<W>(screen, name);
    }
    bool shown(const char* name) { return get(name)->isVisible(); }
    // "&Print" or "&Display" by its access key; the option takes the key after a short press.
    void pick(Qt::Key key) {
        QTest::keyClick(screen, key, Qt::AltModifier);
        auto* option = get<QRadioButton>(key == Qt::Key_P ? "printOption" : "displayOption");
        // Checking earlier would read the old choice. A failed ASSERT here returns from pick()
        // only, so the calling test carries on and has to check the option itself where it
        // matters.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !option->isDown(); }));
    }
};

TEST_F(SelectionScreenTest, EachKindShowsItsControls) {
    open("M");
    EXPECT_EQ(screen->objectName(), "sel");
    EXPECT_EQ(screen->windowTitle(), "Selection");
    EXPECT_EQ(get<QLabel>("statusPanel")->text(), " Use monospaced 12 point fonts");
    EXPECT_TRUE(shown("scopeList"));
    EXPECT_TRUE(shown("classList"));
    EXPECT_FALSE(shown("memberBox"));
    EXPECT_TRUE(shown("holesList"));
    EXPECT_TRUE(shown("courseList"));
    EXPECT_EQ(get<QListWidget>("courseList")->count(), 1);
    EXPECT_TRUE(get("courseList")->hasFocus());
    EXPECT_FALSE(shown("labelSizeList"));
    EXPECT_TRUE(get<QRadioButton>("displayOption")->isChecked());
    // Row 6 is the whole-membership row that the Continue test selects to get "ALL" in its
    // caption.
    EXPECT_EQ(get<QListWidget>("classList")->item(6)->text(), "Total");
    // Deleting directly sends no close event, so the way out of the screen plays no part in this
    // test.
    delete screen.data();

    open("G");
    EXPECT_FALSE(shown("scopeList"));
    EXPECT_FALSE(shown("classList"));
    EXPECT_FALSE(shown("courseList"));
    EXPECT_FALSE(shown("holesList"));
    delete screen.data();

    open("L");
    EXPECT_FALSE(shown("courseList"));
    EXPECT_FALSE(shown("labelSizeList"));
    pick(Qt::Key_P);
    EXPECT_TRUE(shown("labelSizeList"));
    EXPECT_EQ(get<QListWidget>("labelSizeList")->currentItem()->text(), "4\"x1\"x2 Page");
    pick(Qt::Key_D);
    EXPECT_FALSE(shown("labelSizeList"));
    // A single member's label goes to paper: choosing Single selects Print, and Display goes back.
    get<QListWidget>("scopeList")->setCurrentRow(2);
    EXPECT_TRUE(get<QRadioButton>("printOption")->isChecked());
    EXPECT_TRUE(shown("memberBox"));
    EXPECT_FALSE(shown("classList"));
    // The key does press Display, so the wait inside pick() has to finish before the jump back to
    // Print can be seen.
    pick(Qt::Key_D);
    EXPECT_TRUE(get<QRadioButton>("printOption")->isChecked());
    EXPECT_TRUE(shown("labelSizeList"));
}

TEST_F(SelectionScreenTest, LeagueSpinStepsThroughTheLettersAndBlank) {
    open("C");
    get<QListWidget>("scopeList")->setCurrentRow(1);
    EXPECT_TRUE(shown("leaguePanel"));
    EXPECT_FALSE(shown("classList"));
    auto* up = get<QToolButton>("leagueUp");
    auto* down = get<QToolButton>("leagueDown");
    auto* panel = get<QLabel>("leaguePanel");
    // Blank sits just below "A": the two downs give "A" then blank, and the two ups go back
    // through "A" to "B".
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(panel->text(), "A");
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(panel->text(), " ");
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(panel->text(), "B");
    // request() gives the current choices without Continue having been pressed.
    EXPECT_EQ(screen->request().league, 'B');
    EXPECT_EQ(screen->request().scope, ReportScope::ByLeague);
}

TEST_F(SelectionScreenTest, MemberLookupFillsThePickListAndChoosingTakesTheNumber) {
    open("M");
    get<QListWidget>("scopeList")->setCurrentRow(2);
    auto* box = get<QLineEdit>("memberBox");
    // The lookup runs when the box loses focus, so the box must have it first.
    box->setFocus();
    QTest::keyClicks(box, "sm");
    EXPECT_EQ(box->text(), "SM");
    QTest::keyClick(box, Qt::Key_Return);  // Enter moves on, and leaving the box looks the letters up
    auto* list = get<QListWidget>("memberList");
    // SMITH and SMALL both begin with the typed letters, so both members are listed.
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);
    // Selecting a row is not yet choosing it; the emitted signal stands in for the user's double
    // click or Enter.
    emit list->itemActivated(list->currentItem());
    // The number is read from the row itself, so the test holds whichever of the two names is
    // listed second.
    const int chosen = core::memberNumberFromLine(list->currentItem()->text().toStdString());
    EXPECT_EQ(box->text(), QString::number(chosen));
    EXPECT_EQ(ctx.currentMemberNumber, chosen);
    EXPECT_EQ(screen->request().memberNumber, chosen);
}

TEST_F(SelectionScreenTest, ContinueClosesTheScreenAndShowsTheReport) {
    open("M");
    get<QListWidget>("holesList")->setCurrentRow(1);
    get<QListWidget>("classList")->setCurrentRow(6);
    QTest::keyClick(screen, Qt::Key_C, Qt::AltModifier);
    // Deletion after a close is deferred to the event loop, which qWaitFor keeps running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }));
    ASSERT_EQ(reports.shown.size(), 1u);
    EXPECT_EQ(reports.shown[0].caption, "9 HOLE Handicap Summary ALL");
    EXPECT_EQ(reports.shown[0].lines.size(), 2u + 2 * 3);
    EXPECT_EQ(menuShown, 0);  // the display window brings the menu back when it closes
    // Continue keeps the menu choice, whereas Exit and a cancelled print empty it.
    EXPECT_EQ(ctx.modeCode, "M");
}

// The member read before the report (a lady just displayed, say) never changes the men's figures.
TEST_F(SelectionScreenTest, TheMensSummaryIsTheSameWhoeverWasReadBefore) {
    core::CourseRecord home = *data.courses.read(1);
    home.LadyRating[1] = 140;  // the ladies' front slope; the men's is 126
    ASSERT_TRUE(data.courses.write(1, home));
    core::MemberRecord lady = memberRecord(103, "LADY", "LU", 30.0f);
    lady.Sex = 1;
    lady.ClassCode = 1;
    const int ladyRecord = addMember(data, lady);
    // The same report is run twice, first with the lady as the current member and then with record
    // 1; only that starting point differs.
    for (int before : {ladyRecord, 1}) {
        ctx.currentMemberRecord = before;
        open("M");
        // No course is picked by the test, so the screen must have selected one itself before
        // Continue.
        ASSERT_NE(get<QListWidget>("courseList")->currentItem(), nullptr);
        QTest::keyClick(screen, Qt::Key_C, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }));
    }
    ASSERT_EQ(reports.shown.size(), 2u);
    EXPECT_EQ(reports.shown[0].texts(), reports.shown[1].texts());
    // SMITH 12.4 on the men's slopes 126 / 113 / 120: 13.8, 12.4, 13.2.
    const auto& lines = reports.shown[0].lines;
    ASSERT_EQ(lines.size(), 2u + 2 * 3);
    EXPECT_EQ(lines[5].text.substr(0, 6), " SMITH");
    // Each figure is the handicap times slope over 113, rounded: 12.4 x 126 / 113 = 13.83 gives
    // 14. With the ladies' slope of 140 the first figure would be 15.
    EXPECT_EQ(lines[6].text.substr(lines[6].text.size() - 8), "14/12/13");
}

TEST_F(SelectionScreenTest, PrintGoesToPaperAndACancelledDialogClearsTheMenuChoice) {
    open("R");
    pick(Qt::Key_P);
    // Stops the test here if Print did not take, since the report would then go to the display.
    ASSERT_TRUE(get<QRadioButton>("printOption")->isChecked());
    reports.printAnswer = report::PrintOutcome::Cancelled;
    QTest::mouseClick(get<QPushButton>("continueButton"), Qt::LeftButton);
    EXPECT_TRUE(reports.shown.empty());
    // The double records the report even when it answers Cancelled, so its text can still be
    // checked.
    ASSERT_EQ(reports.printed.size(), 1u);
    EXPECT_EQ(reports.printed[0].lines[0].text.substr(0, 24), "     RINGERBOARD SCORES:");
    EXPECT_EQ(ctx.modeCode, "");
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SelectionScreenTest, EscAndExitCloseAndClearTheMenuChoice) {
    open("S");
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }));
    EXPECT_EQ(ctx.modeCode, "");
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(reports.shown.empty());

    open("C");
    screen->close();  // the title bar's close acts as Exit
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }));
    EXPECT_EQ(ctx.modeCode, "");
    // The counter is not reset between the two screens, so this second exit brings it to 2.
    EXPECT_EQ(menuShown, 2);
}

TEST(SelectionFromTheMenu, EveryReportItemOpensTheSelectionWithItsKind) {
    ClubSeams seams;
    core::ClubData data{seams.dir.path()};
    ASSERT_TRUE(data.openDataFiles().ok());
    club::ClubContext ctx{data, seams.prompts, seams.clock, seams.random};
    RecorderTournament tournament;
    RecorderHelp help;
    FolderPlaces places;
    RecordedReports reports;
    // Declared last so that it is destroyed first, while the context and doubles it was given
    // still exist.
    ClubApp app{ctx, {tournament, help, places, &reports}};
    auto& menu = app.maintenance();
    for (auto [item, mode] : {std::pair{"membershipListingItem", "C"}, std::pair{"handicapSummaryItem", "M"},
                              std::pair{"scoresSummaryItem", "S"}, std::pair{"mailingLabelsItem", "L"},
                              std::pair{"ringerboardItem", "R"}, std::pair{"courseListingItem", "G"}}) {
        auto* action = menu.findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        menu.refreshItems();
        // Triggering a disabled action does nothing in Qt, so this check separates a disabled item
        // from one that opens the wrong screen.
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        QWidget* sel = visibleWindow("sel");
        ASSERT_NE(sel, nullptr) << item;
        // The cast relies on the object name: "sel" is the name SelectionScreen carries.
        EXPECT_EQ(static_cast<SelectionScreen*>(sel)->request().kind, mode[0]);
        QTest::keyClick(sel, Qt::Key_Escape);
        // Lets pending events run, so the closed screen is dealt with before the next pass looks
        // for a window called "sel".
        QTest::qWait(0);
    }

    // The tee-time summary goes straight to the display or the printer.
    for (const char* item : {"totalBookingsDisplayItem", "totalBookingsPrintItem"}) {
        auto* action = menu.findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        menu.refreshItems();
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }
    // The six selection screens were left by Escape and produced no report, so the counts here
    // come from the two tee-time items alone.
    ASSERT_EQ(reports.shown.size(), 1u);
    ASSERT_EQ(reports.printed.size(), 1u);
    EXPECT_EQ(reports.shown[0].caption.substr(0, 17), "Tee-Time Summary ");
    EXPECT_EQ(reports.shown[0].lines[0].text.substr(0, 7), "    MTH");
    EXPECT_EQ(reports.printed[0].lines[0].text.substr(0, 22), "    TEE-TIME SUMMARY: ");

    // The start sheet of the day the calendar chose goes to the printer.
    ASSERT_TRUE(app.navigator().printStartSheet);
    app.navigator().printStartSheet(core::dateKey(core::Date{2026, 12, 13}));
    // The second printed report; the first is the tee-time summary from the loop above.
    ASSERT_EQ(reports.printed.size(), 2u);
    EXPECT_EQ(reports.printed[1].lines[0].text.substr(25),
              "        TEE TIME RESERVATIONS FOR Sunday, Dec 13, 2026");
    menu.hide();
}

}  // namespace
