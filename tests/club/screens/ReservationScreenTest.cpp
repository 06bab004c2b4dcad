// The Tee Time Reservations screen's wiring: the drawn day, row clicks and Enter, the notes and
// messages of refused bookings, the member box of operator mode, and leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "club/TeeTimeBook.h"
#include "club/screens/AccessScreen.h"
#include "club/screens/MaintenanceMenu.h"
#include "club/screens/ReservationScreen.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"
#include "ui/PointerNote.h"

using namespace club;
using namespace club::screens;
using core::PromptAnswer;
using namespace testing_support;

namespace {
// The weekday tables in the settings are read with this date in mind: index 1 of ClassRestriction
// and the second letter of RandomDay both stand for Monday.
const std::int32_t Monday = core::dateKey(core::Date{2026, 12, 14});

// Each test works on its own directory and fills the data before calling open(). Leaving the
// screen is observed through the two counters, since the navigator's callbacks only count and open
// nothing.
class ReservationScreenTest : public ::testing::Test, public ClubFixture {
protected:
    std::unique_ptr<ReservationScreen> screen;
    ui::PointerNote note;
    int accessShown = 0;
    int menuShown = 0;

    // The settings file is written before openDataFiles() so that the screen works from these
    // values. Members are added after it, because they go into the opened data.
    void SetUp() override {
        writeSettings(dir, [](core::SettingsRecord& s) {
            // Times are minutes after midnight: 360 is 06:00 and 1079 is 17:59.
            s.FirstTeeTime = 360;
            s.LastTeeTime = 1079;
            // A half minute makes the shown times round: the slots fall at 360, 367.5 and 375,
            // which the grid shows as 06:00, 06:08 and 06:15. Row numbers in the tests count these
            // slots.
            s.MinutesBetweenTeeOffs = 7.5f;
            // One letter for each weekday, Sunday first. No day is a draw day here; the draw tests
            // put an R in Monday's place.
            s.RandomDay = "IIIIIII";
            s.GuestEntryNumber = 999;
            s.AllowTwosomes = "Y";
            s.MaxOpenTwosomesAM = 2;
            s.MaxOpenTwosomesPM = 2;
            s.ClassRestriction[1][0] = 600;  // Monday, men 10:00 to 10:30
            s.ClassRestriction[1][1] = 630;
        });
        ASSERT_TRUE(data.openDataFiles().ok());
        addMember(data, memberRecord(10, "SMITH", "PAT"));
        addMember(data, memberRecord(20, "BROWN", "LEE"));
        // The number must equal GuestEntryNumber above, or picking 999 in operator mode would not
        // bring up the guest frame.
        addMember(data, memberRecord(999, "GUEST", ""));
        nav.showAccess = [this] { ++accessShown; };
        nav.showMaintenance = [this] { ++menuShown; };
    }
    // A test that fails before open() leaves no screen, hence the check. The note is a window of
    // its own and is hidden separately.
    void TearDown() override {
        if (screen) screen->hide();
        note.hide();
    }
    // The member number goes into the context before the screen is built from it; operator tests
    // pass 0 for nobody. A second call replaces the screen, so widget pointers taken from the
    // earlier one are dead afterwards and must be looked up again.
    ReservationScreen& open(ReservationMode mode, int member = 10) {
        ctx.currentMemberNumber = member;
        screen = std::make_unique<ReservationScreen>(ctx, nav, mode, Monday, &note);
        EXPECT_TRUE(showActive(screen.get()));
        return *screen;
    }
    // This member hides the support function of the same name inside the class, so the call has to
    // be qualified.
    template <typename W = QWidget>
    W* find(const char* name) { return testing_support::find<W>(screen.get(), name); }
    QTableWidget* grid() { return find<QTableWidget>("dayGrid"); }
    // A cell without an item reads as an empty string, so a test for a blank cell holds whether
    // the grid has an empty item there or none.
    QString cell(int row, int column) {
        auto* item = grid()->item(row, column);
        return item ? item->text() : QString();
    }
    // Gives the first row with that time. Two bookings at one time take two neighbouring rows, so
    // the second is reached as the result plus one. A time that is not on the sheet gives -1.
    int rowOf(int time) {
        const auto& rows = screen->sheet().rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].time == time) return static_cast<int>(i);
        return -1;
    }
    // The keyboard's way to a row: the arrows from the first row, then Enter.
    void chooseRow(int row) {
        // Starting from cell 0,0 makes the number of Down presses equal the row wanted. With -1
        // the loop does not run and Enter would choose row 0, so check a looked-up row first where
        // it may be absent.
        grid()->setFocus();
        grid()->setCurrentCell(0, 0);
        for (int i = 0; i < row; ++i) QTest::keyClick(grid(), Qt::Key_Down);
        QTest::keyClick(grid(), Qt::Key_Return);
    }
    // Writes a booking straight into the data, past the screen and its refusals, so a test can set
    // up other members' bookings. Call it before open(), as the sheet is drawn from what the data
    // holds then.
    void book(int number, int time, int players) {
        // The alias stands further down in the class; a member function's body may use it because
        // it is compiled with the whole class in view.
        TeeTimeRecord t;
        t.TeeDate = Monday;
        t.TeeTime = static_cast<std::int16_t>(time);
        t.Players = static_cast<std::int16_t>(players);
        t.BookerNumber = static_cast<std::int16_t>(number);
        t.Name1 = number == 10 ? "SMITH" : "BROWN";
        // A blank status is a live booking; cancelling turns it into "C".
        t.Status = " ";
        TeeTimeBook(data).append(t, false);
    }
    using TeeTimeRecord = core::TeeTimeRecord;
};
}  // namespace

// One long session on a single screen: book, be refused a second time, then cancel. The steps
// build on each other, since record 1 made by the first F2 is the booking that the later steps
// refuse against and cancel.
TEST_F(ReservationScreenTest, MemberModeShowsTheDayAndBooksFromTheKeyboard) {
    open(ReservationMode::Member);
    EXPECT_EQ(screen->objectName(), "rsv");
    EXPECT_EQ(screen->windowTitle(), "Tee Time Reservation For Monday, Dec 14, 2026");
    EXPECT_EQ(find<QLabel>("memberPanel")->text(), "PAT SMITH");
    EXPECT_EQ(screen->findChild<QLineEdit*>("memberBox"), nullptr);
    EXPECT_GE(grid()->rowCount(), ReservationScreen::MinimumRows);
    EXPECT_EQ(cell(0, 0), "06:00");
    EXPECT_EQ(cell(1, 0), "06:08");
    EXPECT_FALSE(find<QLineEdit>("cartsBox")->isVisible());
    EXPECT_FALSE(find<QGroupBox>("guestFrame")->isVisible());
    EXPECT_TRUE(grid()->hasFocus());

    // Row 2 is 360 + 2 x 7.5 = 375, shown as 06:15. Enter on the row fills the time box and moves
    // the cursor to the players box.
    chooseRow(2);
    EXPECT_EQ(find<QLineEdit>("teeTimeBox")->text(), "06:15");
    EXPECT_TRUE(find<QLineEdit>("playersBox")->hasFocus());
    QTest::keyClicks(find<QLineEdit>("playersBox"), "4");
    QTest::keyClick(find<QLineEdit>("playersBox"), Qt::Key_F2);
    ASSERT_EQ(data.teeTimes.count(), 1);
    EXPECT_EQ(data.teeTimes.read(1)->TeeTime, 375);
    EXPECT_EQ(cell(2, 2), "4");
    EXPECT_EQ(cell(2, 4), "SMITH PAT");
    // An empty time box after the save means that the next booking needs a row chosen again.
    EXPECT_EQ(find<QLineEdit>("teeTimeBox")->text(), "");

    // A second time the same day is refused with its note.
    chooseRow(6);
    // Row 6 is 06:45 and is free, so choosing it passes; the refusal comes only when F2 tries to
    // save, and the record count stays at 1.
    QTest::keyClicks(find<QLineEdit>("playersBox"), "4");
    QTest::keyClick(find<QLineEdit>("playersBox"), Qt::Key_F2);
    EXPECT_EQ(note.text(), "Sorry, one Tee-Time Per Day!");
    EXPECT_EQ(data.teeTimes.count(), 1);

    // The next action takes the note away.
    chooseRow(2);
    EXPECT_FALSE(note.isShown());

    // The own booking is cancelled from its row: Del where the row left the focus, then the
    // question, whose default keeps the booking.
    EXPECT_EQ(screen->selectedBooking(), 1);
    ASSERT_TRUE(find<QLineEdit>("playersBox")->hasFocus());
    // Only one answer is queued. The second Del below finds the queue empty and the fake prompts
    // then answer in the affirmative, which is why that one cancels the booking.
    prompts.answers = {PromptAnswer::No};
    QTest::keyClick(find<QLineEdit>("playersBox"), Qt::Key_Delete);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Delete This Tee-Time?");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(prompts.asked[0].defaultButton, core::PromptDefault::Second);
    EXPECT_EQ(data.teeTimes.read(1)->Status.str(), " ");
    EXPECT_EQ(find<QLineEdit>("playersBox")->text(), "4");  // Del erased nothing
    // Sent to the grid this time, so the key is shown to work from both places.
    QTest::keyClick(grid(), Qt::Key_Delete);
    // Cancelling keeps the record in the file and marks it; only the row on the sheet goes blank.
    EXPECT_EQ(data.teeTimes.read(1)->Status.str(), "C");
    EXPECT_EQ(cell(2, 4), "");
    // Saved and cancelled: leaving asks nothing more and returns to the access screen.
    QTest::keyClick(screen.get(), Qt::Key_F4);
    // The two are the two delete questions; F4 added none.
    EXPECT_EQ(prompts.asked.size(), 2u);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(accessShown, 1);
}

TEST_F(ReservationScreenTest, RestrictedRowsAndAnEmptyTeeTimeGiveTheirNotes) {
    open(ReservationMode::Member);
    // The row is looked up by time instead of counted. With no bookings it is (600 - 360) / 7.5 =
    // 32, the first slot of the restricted half hour.
    const int restricted = rowOf(600);
    ASSERT_GE(restricted, 0);
    EXPECT_EQ(cell(restricted, 1), "R");
    chooseRow(restricted);
    EXPECT_EQ(note.text(), "Restricted Time");
    EXPECT_EQ(prompts.beeps, 1);
    // A refused row leaves the time box empty, and that empty box is what makes the typing below
    // fail with its own note.
    EXPECT_EQ(find<QLineEdit>("teeTimeBox")->text(), "");
    find<QLineEdit>("playersBox")->setFocus();
    QTest::keyClicks(find<QLineEdit>("playersBox"), "4");
    EXPECT_EQ(note.text(), "Click on list for tee-time!");
    EXPECT_EQ(find<QLineEdit>("playersBox")->text(), "");
    // Typing into "Tee Time" itself is swallowed.
    find<QLineEdit>("teeTimeBox")->setFocus();
    QTest::keyClicks(find<QLineEdit>("teeTimeBox"), "8");
    EXPECT_EQ(find<QLineEdit>("teeTimeBox")->text(), "");
}

// Two twosomes share 375, so the time alone cannot tell which booking is meant; the selection has
// to follow the row. Records 1 and 2 are numbered in the order of the two book() calls.
TEST_F(ReservationScreenTest, EachRowSelectsTheBookingItShows) {
    book(10, 375, 2);
    book(20, 375, 2);
    open(ReservationMode::Member, 20);
    const int first = rowOf(375);
    // Makes sure the neighbour really is the second twosome before its row is used.
    ASSERT_EQ(screen->sheet().rows[static_cast<std::size_t>(first + 1)].time, 375);
    chooseRow(first + 1);
    EXPECT_EQ(screen->selectedBooking(), 2);
    chooseRow(first);
    EXPECT_EQ(screen->selectedBooking(), 1);
    // Joining the first twosome with a twosome.
    find<QLineEdit>("playersBox")->selectAll();
    // The box holds the 2 of the booking, and the new total is typed over it: 2 already booked
    // plus 2 joining makes 4.
    QTest::keyClicks(find<QLineEdit>("playersBox"), "4");
    QTest::keyClick(find<QLineEdit>("playersBox"), Qt::Key_F2);
    EXPECT_EQ(data.teeTimes.read(1)->Players, 4);
    // The first two names belong to the first twosome, so the member who joins goes into the
    // third.
    EXPECT_EQ(data.teeTimes.read(1)->Name3.trimmed(), "BROWN");
    // Joining changes record 1 only; the twosome booked under number 20 keeps its 2 players.
    EXPECT_EQ(data.teeTimes.read(2)->Players, 2);
}

TEST_F(ReservationScreenTest, LeavingWithAnUnsavedEntryAsksSaveEntries) {
    open(ReservationMode::Member);
    chooseRow(3);
    // A typed number of players is enough to count as an unsaved entry, though nothing has been
    // added.
    QTest::keyClicks(find<QLineEdit>("playersBox"), "3");
    prompts.answers = {PromptAnswer::Yes};
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
    EXPECT_TRUE(screen->isVisible());  // Yes: back to the screen to add it
    EXPECT_TRUE(find<QPushButton>("addButton")->hasFocus());
    // The entry is still unsaved after Yes, so closing asks again and needs a fresh answer. With
    // No it is dropped.
    prompts.answers = {PromptAnswer::No};
    screen->close();  // the title bar
    EXPECT_FALSE(screen->isVisible());
    // One return, not two: the attempt answered Yes did not reach the navigator.
    EXPECT_EQ(accessShown, 1);
}

// Runs in two halves on the same data: a guest booking becomes record 1, then a second screen is
// opened to select record 2, which is appended behind the first screen's back.
TEST_F(ReservationScreenTest, OperatorPicksTheGuestEntryAndBooksForAGuest) {
    open(ReservationMode::OperatorEdit, 0);
    auto* box = find<QLineEdit>("memberBox");
    EXPECT_TRUE(find<QListWidget>("memberList") != nullptr);
    // The operator sees every slot and may book a restricted one.
    EXPECT_EQ(cell(1, 0), "06:08");
    box->setFocus();
    QTest::keyClicks(box, "999");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(screen->currentNumber(), 999);
    EXPECT_TRUE(find<QGroupBox>("guestFrame")->isVisible());
    chooseRow(4);
    QTest::keyClicks(find<QLineEdit>("playersBox"), "2");
    QTest::keyClick(find<QLineEdit>("playersBox"), Qt::Key_F2);
    // The first F2 is refused for want of a name: it beeps and puts the cursor into the guest's
    // name box. The second F2, sent from there, saves.
    EXPECT_EQ(prompts.beeps, 1);  // no guest name
    EXPECT_TRUE(find<QLineEdit>("guestName1Box")->hasFocus());
    QTest::keyClicks(find<QLineEdit>("guestName1Box"), "visitor");
    QTest::keyClick(find<QLineEdit>("guestName1Box"), Qt::Key_F2);
    ASSERT_EQ(data.teeTimes.count(), 1);
    // Typed in small letters and stored in capitals.
    EXPECT_EQ(data.teeTimes.read(1)->Name1.trimmed(), "VISITOR");
    EXPECT_EQ(data.teeTimes.read(1)->BookerNumber, 999);
    // Clicking a member's booking puts the booker into the box.
    book(20, 420, 4);
    QTest::keyClick(screen.get(), Qt::Key_F4);  // saved: no question
    EXPECT_EQ(menuShown, 1);
    open(ReservationMode::OperatorEdit, 0);
    // open() has destroyed the first screen together with the box that this pointer named, so it
    // is fetched anew.
    box = find<QLineEdit>("memberBox");
    box->setFocus();
    QTest::keyClicks(box, "10");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(screen->currentNumber(), 10);
    // Number 10 was chosen just before, and the row at 07:00 belongs to number 20, so the change
    // of member below can only come from selecting the row.
    chooseRow(rowOf(420));
    EXPECT_EQ(find<QLineEdit>("memberBox")->text(), "20");
    EXPECT_EQ(screen->currentNumber(), 20);
    EXPECT_EQ(screen->selectedBooking(), 2);
    // The pick list shows the booker too, not the member chosen before.
    auto* list = find<QListWidget>("memberList");
    ASSERT_GE(list->currentRow(), 0);
    EXPECT_TRUE(list->currentItem()->text().startsWith("BROWN")) << list->currentItem()->text().toStdString();
    for (int i = 0; i < list->count(); ++i) EXPECT_FALSE(list->item(i)->text().startsWith("SMITH"));
    // Letters with a member chosen: Enter lists them and the list takes the keys.
    box->setFocus();
    // The box now holds 20; without selecting it the letters would be added to the number.
    box->selectAll();
    QTest::keyClicks(box, "SM");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(screen->currentNumber(), 10);
}

// The mouse's way to the same result as chooseRow() and Del: a click also selects the booking and
// puts the cursor into the players box, from where Del works.
TEST_F(ReservationScreenTest, AClickedBookingIsCancelledWithDel) {
    book(10, 375, 4);
    book(20, 420, 4);
    open(ReservationMode::Member);
    const int row = rowOf(375);
    // The rectangle is in the viewport's coordinates, so the click must be sent to the viewport
    // and not to the grid itself.
    const QRect cellRect = grid()->visualRect(grid()->model()->index(row, 4));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellRect.center());
    EXPECT_EQ(screen->selectedBooking(), 1);
    EXPECT_TRUE(find<QLineEdit>("playersBox")->hasFocus());
    prompts.answers = {PromptAnswer::Yes};
    QTest::keyClick(find<QLineEdit>("playersBox"), Qt::Key_Delete);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Delete This Tee-Time?"});
    EXPECT_EQ(data.teeTimes.read(1)->Status.str(), "C");
    EXPECT_EQ(cell(row, 2), "");
    EXPECT_EQ(cell(row, 4), "");
    // Another member's booking is refused before any question.
    chooseRow(rowOf(420));
    QTest::keyClick(find<QLineEdit>("playersBox"), Qt::Key_Delete);
    EXPECT_EQ(note.text(), "Cannot cancel other member's tee-time!");
    // Still the one question from the first cancellation: ownership is checked before asking.
    EXPECT_EQ(prompts.asked.size(), 1u);
}

TEST_F(ReservationScreenTest, ADrawDayTakesABookingAndHidesTheDrawnTimesFromMembers) {
    // The fixture's settings are changed in memory before open(), so the screen is built for a
    // draw day.
    core::SettingsRecord s = data.settings;
    s.RandomDay = "IRIIIII";  // Monday
    s.ShowRandomTimes = "Y";
    s.MinLeadDays = 0;  // today is the 13th: the 14th's times are not shown to members yet
    data.settings = s;
    open(ReservationMode::Member);
    // A draw day without bookings offers a single row instead of the whole day's slots.
    ASSERT_EQ(screen->sheet().rows.size(), 1u);
    EXPECT_EQ(cell(0, 0), "06:00");
    chooseRow(0);
    QTest::keyClicks(find<QLineEdit>("playersBox"), "4");
    // Queued before F2, because saving the booking is what takes the random number. The stored key
    // of 16384 is half of 32768, in line with 0.5.
    random.values = {0.5};
    QTest::keyClick(find<QLineEdit>("playersBox"), Qt::Key_F2);
    ASSERT_EQ(data.teeTimes.count(), 1);
    EXPECT_EQ(data.teeTimes.read(1)->DrawKey, 16384);
    // The booking takes the first row and one further open row follows it, so there is room for
    // the next entry.
    ASSERT_EQ(screen->sheet().rows.size(), 2u);
    EXPECT_EQ(cell(0, 0), "--:--");
    EXPECT_EQ(cell(0, 4), "SMITH PAT");
    EXPECT_EQ(cell(1, 0), "06:08");
    // The operator sees the drawn time.
    screen->hide();
    // Same data, other mode: the time was hidden only in what a member is shown.
    open(ReservationMode::OperatorEdit, 0);
    EXPECT_EQ(cell(0, 0), "06:00");
}

TEST_F(ReservationScreenTest, DateKeyGoesBackToTheCalendarInTheSameMode) {
    int calendars = 0;
    // The caller mark is copied inside the callback, so the test sees its value at the moment the
    // calendar is asked for.
    CallerMark caller{};
    nav.openReservations = [&] {
        ++calendars;
        caller = ctx.caller;
    };
    open(ReservationMode::OperatorEdit, 0);
    // Set to the wrong value after opening, so that the Maintenance mark expected below must have
    // been written by the F3 key.
    ctx.caller = CallerMark::AccessScreen;
    QTest::keyClick(grid(), Qt::Key_F3);
    EXPECT_EQ(calendars, 1);
    EXPECT_EQ(caller, CallerMark::Maintenance);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(menuShown, 0);  // the calendar, not the menu, comes next
}

// Uses the whole wired program instead of the fixture above. In this mode the day is drawn and
// printed without the reservation window coming up, and control returns to the maintenance menu.
TEST(ReservationStartSheet, DrawsTheDayWithoutShowingItAndPrintsTheStartSheet) {
    ClubProgramFixture f;
    // Written before start(), which opens the data.
    writeSettings(f.dir, [](core::SettingsRecord& s) { s.RandomDay = "IRIIIII"; });  // Monday: a draw day
    f.app.start();
    core::TeeTimeRecord t;
    t.TeeDate = Monday;
    // 11:40, well away from the first slot, so the move to 360 proves that the draw took place and
    // was stored.
    t.TeeTime = 700;
    t.Players = 4;
    t.Status = " ";
    club::TeeTimeBook(f.data).append(t, false);
    f.app.navigator().openReservationDay(ReservationMode::StartSheet, Monday);
    EXPECT_EQ(visibleWindow("rsv"), nullptr);
    EXPECT_TRUE(f.prompts.texts().empty());
    EXPECT_EQ(f.data.teeTimes.read(1)->TeeTime, 360);  // drawn onto the first slot
    ASSERT_EQ(f.reports.printed.size(), 1u);
    const std::string sheet = report::plainText(f.reports.printed[0]);
    EXPECT_NE(sheet.find("TEE TIME RESERVATIONS FOR"), std::string::npos) << sheet;
    EXPECT_NE(visibleWindow("mtn"), nullptr);
    // Both windows belong to the running program and are hidden so that they do not stay up for
    // the next test.
    f.app.maintenance().hide();
    f.app.access().hide();
}
