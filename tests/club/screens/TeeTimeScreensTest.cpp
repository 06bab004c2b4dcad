// The tee-time calendar, default settings and restricted times screens: keys, what they show,
// their messages and what they store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "club/TeeTimeBook.h"
#include "club/screens/CalendarScreen.h"
#include "club/screens/RestrictedTimesScreen.h"
#include "club/screens/TeeTimeDefaultsScreen.h"
#include "core/RecordFile.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"

using namespace club;
using namespace club::screens;
using core::PromptAnswer;
using namespace testing_support;

namespace {
// Decodes the file itself and not data.settings, so a check on the result proves that the save
// reached the disk.
core::SettingsRecord settingsOnDisk(const TempDir& dir) {
    auto bytes = core::readWholeFile(dir.file("settings.txt")).value();
    return core::SettingsRecord::decode(bytes.data());
}

// Shared base for the three screens' tests. A derived fixture calls openData() in SetUp with the
// settings it needs and supplies an open() that fills `screen`; the tests then type, press access
// keys and compare the boxes, the recorded prompts and the stored data.
template <typename Screen>
class ScreenTest : public ::testing::Test, public ClubFixture {
public:
    // The fixture owns the screen, and tests go on reading it after it closes, so closing must
    // only hide it. Calling open() again builds the new screen before the old one is destroyed.
    std::unique_ptr<Screen> screen;
    int menuRestored = 0;
    int accessShown = 0;

    void TearDown() override {
        // Hiding sends no close event, so a test that ends with unsaved entries does not raise the
        // save question here.
        if (screen) screen->hide();
    }
    // The member hides the free function of the same name, so the call inside has to be qualified.
    template <typename W = QWidget>
    W* find(const char* name) { return testing_support::find<W>(screen.get(), name); }
    void alt(Qt::Key key) { pressAccessKey(screen.get(), key); }
    // Keys are inserted into whatever the box already holds. To replace a value the caller first
    // clears the box or selects its text.
    void type(const char* name, const char* text) {
        auto* box = find<QLineEdit>(name);
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // The changed settings are written before the data files are opened, so the screens start from
    // them. The two counters show where a screen returned to when it closed.
    void openData(const std::function<void(core::SettingsRecord&)>& change) {
        writeSettings(dir, change);
        ASSERT_TRUE(data.openDataFiles().ok());
        nav.showMaintenance = [this] { ++menuRestored; };
        nav.showAccess = [this] { ++accessShown; };
    }
};
}  // namespace

// ---- calendar ----

namespace {
class CalendarTest : public ScreenTest<CalendarScreen> {
protected:
    // Each day handed over, with the mode the calendar was opened in; it stays empty when a choice
    // is refused.
    std::vector<std::pair<ReservationMode, std::int32_t>> chosen;
    void SetUp() override {
        // With the test clock at 13 December 2026, lead times of 0 to 7 days allow the 13th to the
        // 20th, both included.
        openData([](core::SettingsRecord& s) {
            s.MinLeadDays = 0;
            s.MaxLeadDays = 7;
        });
        nav.openReservationDay = [this](ReservationMode m, std::int32_t k) { chosen.emplace_back(m, k); };
    }
    CalendarScreen& open(ReservationMode mode = ReservationMode::Member) {
        screen = std::make_unique<CalendarScreen>(ctx, nav, mode);
        EXPECT_TRUE(showActive(screen.get()));
        return *screen;
    }
    // Sent to the widget with focus, as a real key press would be, so these helpers also depend on
    // the calendar keeping its focus in the right place.
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    void typeDigits(const char* digits) { QTest::keyClicks(QApplication::focusWidget(), digits); }
    // The number is the button's place in the month grid, not the day. In December 2026 the 1st is
    // on button 2, so day d is on button d + 1 and the 13th on button 14.
    QPushButton* day(int b) { return find<QPushButton>(("dayButton" + std::to_string(b)).c_str()); }
    static std::int32_t dec(int d) { return core::dateKey(core::Date{2026, 12, d}); }
};
}  // namespace

TEST_F(CalendarTest, PaintsTodaysMonthOnTheButtonsUnderTheWeekdays) {
    open();
    EXPECT_EQ(screen->objectName(), "skd");
    EXPECT_EQ(screen->windowTitle(), " Tee-Time Calendar          Sunday, Dec 13, 2026");
    EXPECT_EQ(find<QLabel>("monthArea")->text(),
              "\n            DECEMBER, 2026\n   SUN  MON  TUE  WED  THU  FRI  SAT   ");
    EXPECT_TRUE(find<QLabel>("monthArea")->hasFocus());
    // 1 December 2026 is a Tuesday: buttons 2 to 32.
    for (int b = 0; b < 37; ++b) {
        const bool used = b >= 2 && b <= 32;
        EXPECT_EQ(day(b)->isEnabled(), used) << b;
        EXPECT_EQ(day(b)->text(), used ? QString::number(b - 1) : QString()) << b;
    }
    EXPECT_DOUBLE_EQ(day(2)->font().pointSizeF(), 9.75);
    // Buttons of one weekday stand in one column.
    EXPECT_EQ(day(2)->x(), day(9)->x());
    EXPECT_LT(day(2)->x(), day(3)->x());
    EXPECT_EQ(find<QLabel>("monthKeysLabel")->text(), "[F5]   [F6]");
    EXPECT_EQ(find<QLabel>("yearKeysLabel")->text(), "[F7]   [F8]");
}

TEST_F(CalendarTest, FunctionKeysMoveByMonthAndYear) {
    open();
    // From December this also has to carry into the next year.
    key(Qt::Key_F5);
    EXPECT_EQ(screen->shown(), (ShownMonth{2027, 1}));
    // Columns count from Sunday as 0, which puts a Friday on button 5.
    EXPECT_EQ(day(5)->text(), "1");  // 1 January 2027 is a Friday
    // The first press crosses back from January 2027 to December 2026, the second reaches
    // November.
    key(Qt::Key_F6);
    key(Qt::Key_F6);
    EXPECT_EQ(screen->shown(), (ShownMonth{2026, 11}));
    key(Qt::Key_F7);
    EXPECT_EQ(screen->shown(), (ShownMonth{2027, 11}));
    key(Qt::Key_F8);
    EXPECT_EQ(screen->shown(), (ShownMonth{2026, 11}));
    EXPECT_TRUE(find<QLabel>("monthArea")->hasFocus());
    find<QPushButton>("nextMonthButton")->click();
    EXPECT_EQ(screen->shown(), (ShownMonth{2026, 12}));
}

TEST_F(CalendarTest, TypedDayAndEnterChooseItInsideTheWindow) {
    open();
    typeDigits("45");
    key(Qt::Key_Return);  // no such day: the digits are dropped
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(prompts.asked.empty());
    // Had the refused "45" been kept, these digits would be added to it and the 15th would not be
    // chosen.
    typeDigits("15");
    key(Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], std::make_pair(ReservationMode::Member, dec(15)));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(accessShown, 0);  // handed over to the sheet, not back to the access screen
}

TEST_F(CalendarTest, DaysOutsideTheWindowAreRefusedWithTheirMessages) {
    open(ReservationMode::OperatorEdit);
    day(13)->click();  // the 12th: yesterday
    day(12)->click();  // the 11th
    day(22)->click();  // the 21st: beyond seven days
    // The two past days are refused for different reasons: yesterday falls under the lead-time
    // message, while the day before it is reported as having no records.
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Exceeds Allowed Lead Times", "No Records Available",
                                                         "Exceeds Allowed Lead Times"}));
    EXPECT_EQ(prompts.asked[0].title, "Attention");
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Exclamation);
    EXPECT_EQ(prompts.beeps, 3);
    EXPECT_TRUE(chosen.empty());
    // The upper limit is inclusive: 13 + 7 = 20 is accepted, while the 21st was refused above.
    day(21)->click();  // the 20th: the last day of the window
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], std::make_pair(ReservationMode::OperatorEdit, dec(20)));
    EXPECT_EQ(menuRestored, 0);
}

// A member goes back to the access screen, the other two modes to the maintenance menu. Each pass
// also uses a different way out: Escape, F4 and the title bar.
TEST_F(CalendarTest, ExitReturnsToWhoeverOpenedIt) {
    open(ReservationMode::Member);
    key(Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(accessShown, 1);
    open(ReservationMode::StartSheet);
    key(Qt::Key_F4);
    EXPECT_EQ(menuRestored, 1);
    open(ReservationMode::OperatorEdit);
    screen->close();  // the title bar
    EXPECT_EQ(menuRestored, 2);
}

TEST_F(CalendarTest, WithoutTheSheetTheUserIsToldAndTheCalendarStays) {
    // Emptying the handler leaves the calendar with nowhere to send the chosen day.
    nav.openReservationDay = nullptr;
    open();
    typeDigits("14");
    // The keypad's Enter; the earlier test uses the main Return key, and both must accept the day.
    key(Qt::Key_Enter);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_NE(prompts.asked[0].text.find("Monday, Dec 14, 2026"), std::string::npos);
    EXPECT_TRUE(screen->isVisible());
}

// ---- tee-time default settings ----

namespace {
// Twosomes start ticked with a count, so unticking them can be tested both for hiding the boxes
// and for keeping the stored count. RandomDay holds one letter for each weekday, and the operator
// code is there to show that a save leaves it alone.
class TeeTimeDefaultsTest : public ScreenTest<TeeTimeDefaultsScreen> {
protected:
    void SetUp() override {
        openData([](core::SettingsRecord& s) {
            s.MaxLeadDays = 7;
            s.AllowTwosomes = "Y";
            s.MaxOpenTwosomesAM = 2;
            s.RandomDay = "IIIIIII";
            s.OperatorCode = "1357";
        });
    }
    TeeTimeDefaultsScreen& open() {
        screen = std::make_unique<TeeTimeDefaultsScreen>(ctx, nav);
        EXPECT_TRUE(showActive(screen.get()));
        return *screen;
    }
};
}  // namespace

TEST_F(TeeTimeDefaultsTest, ShowsTheStoredRulesAndHidesBoxesOfUntickedOptions) {
    open();
    EXPECT_EQ(screen->objectName(), "tup");
    EXPECT_EQ(screen->windowTitle(), "Tee -Time Reservation Default Settings ");
    EXPECT_EQ(find<QLineEdit>("minLeadDaysBox")->text(), "");
    EXPECT_EQ(find<QLineEdit>("maxLeadDaysBox")->text(), "7");
    EXPECT_EQ(find<QLineEdit>("minutesBox")->text(), "7.5");
    EXPECT_TRUE(find<QCheckBox>("allowTwosomesCheck")->isChecked());
    EXPECT_TRUE(find<QLineEdit>("twosomesAMBox")->isVisible());
    EXPECT_EQ(find<QLineEdit>("twosomesAMBox")->text(), "2");
    EXPECT_FALSE(find<QLineEdit>("cartsAvailableBox")->isVisible());
    // Visibility follows the tick at once, without a save.
    find<QCheckBox>("allowCartsCheck")->click();
    EXPECT_TRUE(find<QLineEdit>("cartsAvailableBox")->isVisible());
    find<QCheckBox>("allowTwosomesCheck")->click();
    EXPECT_FALSE(find<QLineEdit>("twosomesAMBox")->isVisible());
    EXPECT_FALSE(find<QLineEdit>("twosomesPMBox")->isVisible());
}

TEST_F(TeeTimeDefaultsTest, SaveStoresTheScreensFieldsOnly) {
    open();
    // An emptied box must not store zero: the checks below find 7.5 both on disk and back in the
    // box.
    find<QLineEdit>("minutesBox")->clear();
    type("guestEntryBox", "9a99");  // digits only
    find<QCheckBox>("allowTwosomesCheck")->click();
    find<QCheckBox>("randomSaturdayCheck")->click();
    alt(Qt::Key_V);
    const auto s = settingsOnDisk(dir);
    EXPECT_EQ(s.MinutesBetweenTeeOffs, 7.5f);
    EXPECT_EQ(s.GuestEntryNumber, 999);
    EXPECT_EQ(s.AllowTwosomes.str(), "N");
    // Unticking the option stores "N" but keeps the count that belongs to it.
    EXPECT_EQ(s.MaxOpenTwosomesAM, 2);
    // The week starts on Sunday, so Saturday is the seventh letter and the only one that changes.
    EXPECT_EQ(s.RandomDay.str(), "IIIIIIR");
    EXPECT_EQ(s.FirstTeeTime, 360);
    EXPECT_EQ(s.LastTeeTime, 1079);
    // Only the first four characters are compared, so whatever may follow the code in the field
    // does not matter.
    EXPECT_EQ(s.OperatorCode.str().substr(0, 4), "1357");
    EXPECT_EQ(find<QLineEdit>("minutesBox")->text(), "7.5");
    // Saved: leaving asks nothing.
    alt(Qt::Key_X);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(menuRestored, 1);
}

TEST_F(TeeTimeDefaultsTest, LeavingWithChangesAsksSaveEntriesEveryWay) {
    // One row for each way of leaving: the answer given to the question, the action that leaves,
    // and the maximum lead days expected on disk afterwards.
    struct Way {
        const char* name;
        PromptAnswer answer;
        std::function<void(TeeTimeDefaultsTest&)> leave;
        int storedMax;
    } ways[] = {
        {"exit yes", PromptAnswer::Yes, [](TeeTimeDefaultsTest& t) { t.alt(Qt::Key_X); }, 9},
        {"escape no", PromptAnswer::No, [](TeeTimeDefaultsTest& t) { QTest::keyClick(t.screen.get(), Qt::Key_Escape); }, 7},
        {"title bar yes", PromptAnswer::Yes, [](TeeTimeDefaultsTest& t) { t.screen->close(); }, 9},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // A pass answered Yes stores 9, so 7 is put back first; otherwise typing 9 in the next
        // pass would change nothing and no question would be due.
        data.settings.MaxLeadDays = 7;
        data.saveSettings();
        // The list of prompts is emptied for each pass so that exactly one question can be
        // expected.
        prompts.asked.clear();
        prompts.answers = {w.answer};
        open();
        auto* box = find<QLineEdit>("maxLeadDaysBox");
        // With the old text selected, the typed 9 replaces the 7 instead of joining it.
        box->selectAll();
        type("maxLeadDaysBox", "9");
        w.leave(*this);
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
        EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::YesNo);
        EXPECT_FALSE(screen->isVisible());
        // No leaves the 7 on disk, Yes writes the 9.
        EXPECT_EQ(settingsOnDisk(dir).MaxLeadDays, w.storedMax);
    }
}

// ---- restricted times ----

namespace {
class RestrictedTimesTest : public ScreenTest<RestrictedTimesScreen> {
protected:
    void SetUp() override {
        // Times are held as minutes from midnight: 7 x 60 + 30 = 450, shown as 07:30 AM in
        // Sunday's first time column.
        openData([](core::SettingsRecord& s) { s.ClassRestriction[0][0] = 450; });
    }
    RestrictedTimesScreen& open() {
        screen = std::make_unique<RestrictedTimesScreen>(ctx, nav);
        EXPECT_TRUE(showActive(screen.get()));
        return *screen;
    }
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // Runs the event loop for a moment, so that work set off by leaving a box is finished before
    // its text or the focus is checked.
    void settle() { QTest::qWait(20); }
    // A cell that has no item reads as empty text, the same as one whose item is blank.
    QString cell(const char* grid, int row, int column) {
        auto* item = find<QTableWidget>(grid)->item(row, column);
        return item ? item->text() : QString();
    }
    void clickCell(const char* grid, int row, int column) {
        auto* g = find<QTableWidget>(grid);
        const QRect r = g->visualRect(g->model()->index(row, column));
        // visualRect() is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the table.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
};
}  // namespace

TEST_F(RestrictedTimesTest, TournamentsForADateAreEnteredAcceptedAndSaved) {
    open();
    EXPECT_EQ(screen->objectName(), "rtm");
    EXPECT_TRUE(screen->onTournamentsPage());
    EXPECT_TRUE(find<QLineEdit>("dateBox")->hasFocus());
    QTest::keyClicks(find<QLineEdit>("dateBox"), "122026");
    QTest::keyClick(find<QLineEdit>("dateBox"), Qt::Key_Return);  // Enter moves on like Tab
    settle();
    EXPECT_EQ(find<QLineEdit>("dateBox")->text(), "12-20-26");
    EXPECT_TRUE(find<QLineEdit>("startBox")->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "1130");
    tab();
    // 07:30 is earlier than the 11:30 start, so this end time must be refused.
    QTest::keyClicks(QApplication::focusWidget(), "730");
    tab();
    settle();
    // The end before the start is cleared and takes the focus back.
    EXPECT_EQ(find<QLineEdit>("startBox")->text(), "11:30 AM");
    EXPECT_EQ(find<QLineEdit>("endBox")->text(), "");
    EXPECT_TRUE(find<QLineEdit>("endBox")->hasFocus());
    // Going back to correct the start: its text is selected so that the new time replaces 11:30.
    find<QLineEdit>("startBox")->setFocus();
    find<QLineEdit>("startBox")->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "730");
    tab();
    settle();
    QTest::keyClicks(QApplication::focusWidget(), "1130");
    tab();
    settle();
    EXPECT_EQ(find<QLineEdit>("startBox")->text(), "07:30 AM");
    EXPECT_EQ(find<QLineEdit>("endBox")->text(), "11:30 AM");
    // Focus has moved on to the name box. The next two tabs lead to the players and then to the
    // figure shown in grid column 4.
    QTest::keyClicks(QApplication::focusWidget(), "men's cup");
    tab();
    QTest::keyClicks(QApplication::focusWidget(), "40");
    tab();
    QTest::keyClicks(QApplication::focusWidget(), "10");
    // Accept moves the boxes into the first grid row and empties the name box for another entry.
    alt(Qt::Key_A);
    EXPECT_EQ(cell("tournamentGrid", 0, 0), "07:30 AM");
    EXPECT_EQ(cell("tournamentGrid", 0, 2), "MEN'S CUP");
    EXPECT_EQ(cell("tournamentGrid", 0, 4), "10");
    EXPECT_EQ(find<QLineEdit>("nameBox")->text(), "");
    alt(Qt::Key_V);
    // An ASSERT, because the next line dereferences the record read.
    ASSERT_EQ(data.restrictedTimes.count(), 1);
    const auto r = *data.restrictedTimes.read(1);
    EXPECT_EQ(r.TournDate, core::dateKey(core::Date{2026, 12, 20}));
    EXPECT_EQ(r.TournStart[0], 450);
    // 11 x 60 + 30 = 690.
    EXPECT_EQ(r.TournEnd[0], 690);
    EXPECT_EQ(r.TournPlayers[0], 40);
    EXPECT_EQ(find<QLineEdit>("dateBox")->text(), "");
    EXPECT_EQ(cell("tournamentGrid", 0, 2), "MEN'S CUP");  // the grid keeps its rows

    // The date again: its record is shown, a row clicked fills the boxes.
    find<QLineEdit>("dateBox")->setFocus();
    // The save left the date box empty, so the digits can be typed without clearing it.
    QTest::keyClicks(find<QLineEdit>("dateBox"), "122026");
    tab();
    settle();
    // One click anywhere in the row is meant to load all of it: the name and the end time both
    // come back from a single cell.
    clickCell("tournamentGrid", 0, 1);
    EXPECT_EQ(find<QLineEdit>("nameBox")->text(), "MEN'S CUP");
    EXPECT_EQ(find<QLineEdit>("endBox")->text(), "11:30 AM");
}

TEST_F(RestrictedTimesTest, SaveWithoutADateAsksForOne) {
    open();
    // Without a date the save is refused: the prompt appears, the focus goes to the date box and
    // no record is added.
    alt(Qt::Key_V);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Enter Date!");
    EXPECT_EQ(prompts.asked[0].title, "Attention!");
    EXPECT_TRUE(find<QLineEdit>("dateBox")->hasFocus());
    EXPECT_EQ(data.restrictedTimes.count(), 0);
}

TEST_F(RestrictedTimesTest, ClassRestrictionsAreSetByCellAndSaved) {
    open();
    alt(Qt::Key_C);  // nothing changed: no question
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_FALSE(screen->onTournamentsPage());
    EXPECT_EQ(cell("standardGrid", 0, 0), "Sun");
    EXPECT_EQ(cell("standardGrid", 0, 1), "07:30 AM");
    EXPECT_TRUE(find<QLineEdit>("standardStartBox")->hasFocus());
    // A lone hour is completed to "01:00". It is stored further down as 780, which is 13 x 60, so
    // it counts as one in the afternoon; the 3 likewise becomes 900.
    QTest::keyClicks(QApplication::focusWidget(), "1");
    tab();
    QTest::keyClicks(QApplication::focusWidget(), "3");
    tab();
    settle();
    EXPECT_EQ(find<QLineEdit>("standardStartBox")->text(), "01:00");
    EXPECT_EQ(find<QLineEdit>("standardEndBox")->text(), "03:00");
    // Clicking either column of a pair fills both, so the start lands in column 3 although column
    // 4 was clicked.
    clickCell("standardGrid", 1, 4);  // Monday, the end column of Ladies
    EXPECT_EQ(cell("standardGrid", 1, 3), "01:00");
    EXPECT_EQ(cell("standardGrid", 1, 4), "03:00");
    // The boxes are emptied once used, which is why the next click blanks its cells.
    EXPECT_EQ(find<QLineEdit>("standardStartBox")->text(), "");
    clickCell("standardGrid", 0, 1);  // empty boxes blank Sunday's Men cells
    EXPECT_EQ(cell("standardGrid", 0, 1), "");
    // Leaving for the other page with changes asks; Yes saves.
    alt(Qt::Key_T);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
    EXPECT_TRUE(screen->onTournamentsPage());
    const auto s = settingsOnDisk(dir);
    // Column 0 of the grid holds the weekday, so grid columns 3 and 4 are stored at indexes 2 and
    // 3.
    EXPECT_EQ(s.ClassRestriction[1][2], 780);
    EXPECT_EQ(s.ClassRestriction[1][3], 900);
    EXPECT_EQ(s.ClassRestriction[0][0], 450);  // a cleared cell keeps the stored restriction
}

TEST_F(RestrictedTimesTest, EscapeLeavesWithoutQuestionsAndExitAsks) {
    open();
    // A half-typed date is dropped by Escape without a question.
    QTest::keyClicks(find<QLineEdit>("dateBox"), "1220");
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(menuRestored, 1);
    open();
    find<QLineEdit>("nameBox")->setFocus();
    QTest::keyClicks(find<QLineEdit>("nameBox"), "X");
    // The answer has to be queued before Alt+X, since the question is raised while that key is
    // handled.
    prompts.answers = {PromptAnswer::No};
    alt(Qt::Key_X);
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_FALSE(screen->isVisible());
    // The second return to the menu, counted on top of the one after Escape.
    EXPECT_EQ(menuRestored, 2);
}
