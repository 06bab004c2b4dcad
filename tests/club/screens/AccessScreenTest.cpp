// The access screen through its wiring: keys, focus, panels, messages and the screens it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "club/Access.h"
#include "club/screens/AccessScreen.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/TextCodec.h"

using namespace club;
using namespace club::screens;
using testing_support::memberRecord;

namespace {

// A club folder, the context over it, and a navigator that records what the screen opened.
class AccessScreenTest : public ::testing::Test, public testing_support::ClubFixture {
protected:
    // Built by open() from the fixture's ctx and nav. As a member of the derived class it is
    // destroyed before the ClubFixture base that holds them.
    std::unique_ptr<AccessScreen> screen;

    // One counter per navigator slot, raised by the lambdas of connectSlots(). Without that call
    // they stay at zero whatever the screen does.
    int scoreEntry = 0, reservations = 0, maintenance = 0, quits = 0;
    // Keeps the use passed with each opening, so a test can check both how many scoresheets were
    // opened and for what purpose.
    std::vector<ScoresheetUse> scoresheets;

    // Stands in for the other screens: nothing is shown, the call is just recorded. Tests that
    // check what an unconnected navigator does leave this out.
    void connectSlots() {
        nav.openScoreEntry = [this] { ++scoreEntry; };
        nav.openReservations = [this] { ++reservations; };
        nav.openMaintenance = [this] { ++maintenance; };
        nav.openScoresheet = [this](ScoresheetUse use) { scoresheets.push_back(use); };
        nav.quit = [this] { ++quits; };
    }

    // Hides the free function of the same name and supplies the club folder. The screen picks the
    // settings up when it opens, so tests call this before open(), and run data.closeAll() first
    // if they open a second time.
    void writeSettings(const std::function<void(core::SettingsRecord&)>& change) {
        testing_support::writeSettings(dir, change);
    }
    // An empty code or bulletin leaves its field as the record came, so memberMode() and
    // memberMode("") give the same settings.
    void memberMode(const char* code = "", const char* bulletin = "") {
        writeSettings([&](core::SettingsRecord& s) {
            s.EntryMode = "M";
            if (*code) s.OperatorCode = code;
            if (*bulletin) s.Bulletin = bulletin;
        });
    }
    // members.txt as written by another program; the start-up check builds the indexes.
    void writeMembers(const std::vector<core::MemberRecord>& members) { testing_support::writeMembers(dir, members); }
    // Record numbers follow the position in this list, starting at 1: 101 is record 1, 205 is 2,
    // 120 is 3 and 412 is 4. The order is neither by name nor by number on purpose of the checks:
    // by name the records run 3, 4, 1, 2.
    void club() {
        writeMembers({memberRecord(101, "SMITH", "JOHN", 12.4f, 6.1f), memberRecord(205, "SMITHERS", "MARY", 22.0f, 11.3f),
                      memberRecord(120, "BROWN", "PAT", 8.3f), memberRecord(412, "SMALL", "SUSAN", 18.7f, 9.0f)});
    }

    // May be called again in one test; the new screen is constructed before the previous one is
    // destroyed. The wait matters because press() and type() follow the keyboard focus, which Qt
    // reports only for an active window.
    void open() {
        screen = std::make_unique<AccessScreen>(ctx, nav);
        screen->open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Back from another screen, which had the keyboard meanwhile.
    void comeBack() {
        // Takes the activation away first, so that activate() has to win it back as it would after
        // a real change of screens. The widget lives until this function returns.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        screen->activate();
        // Activation arrives through the event loop, so poll for it: at most 100 waits of 10 ms,
        // about one second, before the assertion below decides.
        for (int i = 0; i < 100 && QApplication::activeWindow() != screen.get(); ++i) QTest::qWait(10);
        ASSERT_EQ(QApplication::activeWindow(), screen.get());
    }

    template <typename T>
    T* find(const char* name) { return testing_support::find<T>(screen.get(), name); }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Keys go where the keyboard focus is, as they would from the keyboard.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // focusWidget() is null when nothing in the program has the focus; the key then goes to
        // the screen itself.
        QWidget* target = focused() ? focused() : screen.get();
        QTest::keyClick(target, key, mods);
    }
    void type(const char* text) {
        QWidget* target = focused() ? focused() : screen.get();
        QTest::keyClicks(target, text);
    }
    // Qt counts a widget as visible only while its parents are too, so a panel on a hidden screen
    // reads as not shown.
    bool shown(const char* name) { return find<QWidget>(name)->isVisible(); }
    QString prompt() { return find<QLabel>("promptLabel")->text(); }
    QStringList listLines() {
        QStringList out;
        auto* list = find<QListWidget>("memberList");
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    // What the list should show for a member: the index form of the pick-list line, its member
    // number at the end of the widest line.
    QString indexLine(int recordNo) {
        // Reads the member through the fixture's open data files and dereferences the result, so
        // it needs an opened club and an existing record number. Cutting or padding to the line
        // width happens before the conversion to QString.
        return ui::fromRecord(club::listingLineShown(
            core::pickListLine(*data.members.read(recordNo), core::PickListMode::Indexes),
            static_cast<std::size_t>(ui::IndexedMemberLineChars)));
    }
};

}  // namespace

// The files are created with zero bytes, while the settings in memory already hold usable values
// such as the title.
TEST_F(AccessScreenTest, EmptyFolderStartCreatesTheFilesQuietly) {
    open();
    for (const char* name : {"settings.txt", "members.txt", "courses.txt", "ttimes.txt", "rtimes.txt", "index.txt",
                             "memix.txt", "memnx.txt"}) {
        ASSERT_TRUE(std::filesystem::exists(dir.file(name))) << name;
        EXPECT_EQ(std::filesystem::file_size(dir.file(name)), 0u) << name;
    }
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(prompts.beeps, 0);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_EQ(screen->objectName(), "ads");
    EXPECT_EQ(find<QLabel>("titlePanel")->text(), "FAIRLOW GOLF HANDICAPPING   ");
    // The title has 25 characters without its trailing blanks: 7 + 1 + 4 + 1 + 12. The codes
    // therefore run from index 0 to 24, and index 25 holds zero. The label above keeps three
    // blanks after the text.
    EXPECT_EQ(data.settings.TitleCodes[0], 'F');
    EXPECT_EQ(data.settings.TitleCodes[24], 'G');
    EXPECT_EQ(data.settings.TitleCodes[25], 0);
    for (auto [name, caption] : {std::pair{"enterScoresButton", "Enter Scores"}, {"reserveTimesButton", "Reserve Times"},
                                 {"displayScoresButton", "Display Scores"}, {"maintenanceButton", "Maintenance"}}) {
        EXPECT_TRUE(shown(name)) << name;
        EXPECT_EQ(find<QPushButton>(name)->text(), caption);
    }
    EXPECT_FALSE(shown("numberPanel"));
    EXPECT_FALSE(shown("listingPanel"));
    EXPECT_FALSE(shown("bulletinPanel"));
    EXPECT_TRUE(shown("hintPanel"));
}

// The host folder named here is inside the club folder but does not exist. The problem is reported
// through one prompt and does not stop the screen from opening.
TEST_F(AccessScreenTest, MissingHostFolderSaysWrongPathOnceAndOpensAnyway) {
    connectSlots();
    writeSettings([&](core::SettingsRecord& s) { s.HostDir = dir.path() + "/nowhere/"; });
    open();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Wrong Path! Enter New Path in Default Settings");
    EXPECT_EQ(prompts.asked[0].title, "Attention");
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Exclamation);
    EXPECT_TRUE(screen->isVisible());
    // Coming back to the screen does not say it again, and the operator can reach the settings.
    screen->hide();
    comeBack();
    EXPECT_EQ(prompts.asked.size(), 1u);
    // No operator code was written, so M leads straight to maintenance without asking for one.
    press(Qt::Key_M);
    EXPECT_EQ(maintenance, 1);
}

TEST_F(AccessScreenTest, MemberModeAsksForTheNumberBeforeScores) {
    connectSlots();
    memberMode();
    club();
    open();
    press(Qt::Key_E);
    EXPECT_TRUE(shown("numberPanel"));
    EXPECT_EQ(prompt(), "Please Enter Your Membership Number");
    EXPECT_EQ(focused(), find<QLineEdit>("numberBox"));
    type("205");
    // text() itself returns the stars, not just the display, so the digits must be kept outside
    // the box. The member number checked below shows that they were.
    EXPECT_EQ(find<QLineEdit>("numberBox")->text(), "***");
    EXPECT_EQ(scoreEntry, 0);
    press(Qt::Key_Return);
    EXPECT_EQ(scoreEntry, 1);
    EXPECT_EQ(reservations, 0);
    // The screen hands the member over through the context: number 205, its record 2 as the second
    // member written by club(), and a mark telling the next screen who called.
    EXPECT_EQ(ctx.currentMemberNumber, 205);
    EXPECT_EQ(ctx.currentMemberRecord, 2);
    EXPECT_EQ(ctx.caller, CallerMark::AccessScreen);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(find<QLineEdit>("numberBox")->text().isEmpty());
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(AccessScreenTest, UnknownNumbersAreRefusedAndTheBoxStartsAgain) {
    connectSlots();
    memberMode();
    club();
    open();
    // Zero in two spellings, a number that no member has, and nothing typed take the same refusal.
    // The screen stays open with the focus in the box, ready for the next try.
    for (const char* typed : {"0", "00", "999", ""}) {
        press(Qt::Key_R);
        type(typed);
        press(Qt::Key_Return);
        EXPECT_EQ(prompt(), "Membership Number Not Found! Please Try Again") << typed;
        EXPECT_TRUE(find<QLineEdit>("numberBox")->text().isEmpty()) << typed;
        EXPECT_EQ(focused(), find<QLineEdit>("numberBox")) << typed;
        EXPECT_TRUE(screen->isVisible());
        // The code starts again: "99" followed by "101" would be no member.
        type("101");
        // F1 confirms the number just as Enter does.
        press(Qt::Key_F1);
        EXPECT_EQ(ctx.currentMemberNumber, 101) << typed;
        comeBack();
        // Without this reset the 101 of one pass would satisfy the check of the next, even if
        // nothing had been looked up.
        ctx.currentMemberNumber = 0;
    }
    // One opening for each of the four refused entries, from the 101 typed after it.
    EXPECT_EQ(reservations, 4);
    EXPECT_EQ(scoreEntry, 0);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(AccessScreenTest, OtherKeysOnTheNumberPanelBeepAndTypeNothing) {
    connectSlots();
    memberMode();
    club();
    open();
    press(Qt::Key_R);
    type("1a0");
    press(Qt::Key_Backspace);
    type("x1 ");
    // Four refused keys: "a", Backspace, "x" and the space. The accepted digits are 1, 0 and 1.
    // Backspace removes nothing, so the box still shows three stars and the number is 101.
    EXPECT_EQ(prompts.beeps, 4);
    EXPECT_EQ(find<QLineEdit>("numberBox")->text(), "***");
    QTest::mouseClick(find<QPushButton>("enterButton"), Qt::LeftButton);
    EXPECT_EQ(reservations, 1);
    EXPECT_EQ(ctx.currentMemberNumber, 101);
}

TEST_F(AccessScreenTest, F4LeavesTheNumberPanelAndForgetsTheCode) {
    connectSlots();
    memberMode("", "Course closed Monday");
    club();
    open();
    EXPECT_TRUE(shown("bulletinPanel"));
    press(Qt::Key_R);
    // The bulletin gives way to the number panel and returns when the panel closes.
    EXPECT_FALSE(shown("bulletinPanel"));
    type("10");
    press(Qt::Key_F4);
    EXPECT_FALSE(shown("numberPanel"));
    EXPECT_TRUE(shown("bulletinPanel"));
    // The focus has to return to the screen itself, or the next letter would go to the closed
    // panel's box instead of acting as a command.
    EXPECT_EQ(focused(), screen.get());
    // A remembered "10" would make 101 of this "1".
    press(Qt::Key_R);
    type("1");
    press(Qt::Key_Return);
    EXPECT_EQ(prompt(), "Membership Number Not Found! Please Try Again");
    // The exit button does the same as F4, here after a refused number.
    QTest::mouseClick(find<QPushButton>("exitCodeButton"), Qt::LeftButton);
    EXPECT_FALSE(shown("numberPanel"));
    EXPECT_EQ(reservations, 0);
}

// Mode "C" skips the number for scores, but a reservation needs to know the member, so R still
// asks.
TEST_F(AccessScreenTest, OperatorModeGoesStraightToScoresButStillAsksForReservations) {
    connectSlots();
    writeSettings([](core::SettingsRecord& s) { s.EntryMode = "C"; });
    club();
    open();
    press(Qt::Key_E);
    EXPECT_EQ(scoreEntry, 1);
    EXPECT_FALSE(shown("numberPanel"));
    EXPECT_FALSE(screen->isVisible());
    comeBack();
    press(Qt::Key_Return);  // Enter is the key of "Enter Scores" too
    EXPECT_EQ(scoreEntry, 2);
    comeBack();
    press(Qt::Key_R);
    EXPECT_TRUE(shown("numberPanel"));
    type("412");
    // Qt gives the keypad's Enter a key code of its own, different from Key_Return, so it is tried
    // separately.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(reservations, 1);
    EXPECT_EQ(ctx.currentMemberNumber, 412);
}

TEST_F(AccessScreenTest, LowerCaseKeysActLikeCapitals) {
    connectSlots();
    writeSettings([](core::SettingsRecord& s) { s.EntryMode = "C"; });
    open();
    type("e");
    EXPECT_EQ(scoreEntry, 1);
    comeBack();
    type("r");
    EXPECT_TRUE(shown("numberPanel"));
    // Closes the number panel first; while it is open a letter is refused with a beep and "m"
    // would not reach maintenance.
    press(Qt::Key_F4);
    type("m");
    EXPECT_EQ(maintenance, 1);
    comeBack();
    type("d");
    EXPECT_TRUE(shown("listingPanel"));
}

TEST_F(AccessScreenTest, MaintenanceCode) {
    connectSlots();
    memberMode("4711");
    open();
    press(Qt::Key_M);
    EXPECT_TRUE(shown("numberPanel"));
    EXPECT_EQ(prompt(), "Please Enter The Maintenance Code");
    // A code with one digit wrong, an empty one, and the right code with a digit added. The last
    // shows that the whole entry is compared: "47110" begins with 4711 and is still refused.
    for (const char* wrong : {"4712", "", "47110"}) {
        type(wrong);
        press(Qt::Key_Return);
        EXPECT_EQ(prompt(), "Maintenance Code Not Found! Please Try Again") << wrong;
        EXPECT_TRUE(find<QLineEdit>("numberBox")->text().isEmpty());
        EXPECT_EQ(focused(), find<QLineEdit>("numberBox"));
    }
    EXPECT_EQ(maintenance, 0);
    // Accepted only because the digits of the refused tries were dropped; joined to "47110" the
    // entry would be "471104711".
    type("4711");
    press(Qt::Key_F1);
    EXPECT_EQ(maintenance, 1);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(shown("numberPanel"));
    EXPECT_TRUE(prompts.asked.empty());
}

// Member mode alone does not bring up the code panel. With no operator code set there is nothing
// to compare, so the menu opens at once.
TEST_F(AccessScreenTest, NoMaintenanceCodeOpensTheMenuEvenForMembers) {
    connectSlots();
    memberMode("");
    open();
    QTest::mouseClick(find<QPushButton>("maintenanceButton"), Qt::LeftButton);
    EXPECT_EQ(maintenance, 1);
    EXPECT_FALSE(shown("numberPanel"));
}

TEST_F(AccessScreenTest, BulletinOnlyForMembersWithText) {
    struct Case {
        const char* mode;
        const char* bulletin;
        bool shownThen;
    } cases[] = {{"M", "Line one\r\nLine two", true}, {"C", "Line one", false}, {"M", "", false}, {"M", "   ", false}};
    for (const auto& c : cases) {
        writeSettings([&](core::SettingsRecord& s) {
            s.EntryMode = c.mode;
            if (*c.bulletin) s.Bulletin = c.bulletin;
        });
        // Closes the data left open by the previous case, so that the next open() reads the
        // settings just written.
        data.closeAll();
        open();
        EXPECT_EQ(shown("bulletinPanel"), c.shownThen) << c.mode << c.bulletin;
        if (c.shownThen) {
            EXPECT_EQ(find<QGroupBox>("bulletinPanel")->title(), "Bulletin Board");
            EXPECT_EQ(find<QLabel>("bulletinText")->text(), "Line one\nLine two");
        }
    }
}

TEST_F(AccessScreenTest, ListingByLettersNumberAndEveryone) {
    connectSlots();
    memberMode();
    club();
    open();
    // The listing opens without a membership number, even in member mode.
    press(Qt::Key_D);
    EXPECT_TRUE(shown("listingPanel"));
    EXPECT_FALSE(shown("numberPanel"));
    EXPECT_EQ(focused(), find<QLineEdit>("listingBox"));
    EXPECT_EQ(find<QLabel>("lastNameCaption")->text(), "Last Name (nnn)");
    EXPECT_EQ(find<QLabel>("indexCaption")->text(), "Index 18-9");
    EXPECT_EQ(find<QLabel>("nameCaption")->text(), "Member's Name");

    // Letters typed in lower case reach the lookup in capitals; Enter moves to the list.
    type("sm");
    EXPECT_EQ(find<QLineEdit>("listingBox")->text(), "SM");
    EXPECT_FALSE(shown("numberPanel"));  // "e", "r", "d", "m" typed in a box are letters, not keys
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), find<QListWidget>("memberList"));
    // The lines are sorted by name, not by record: SMALL is record 4, SMITH 1 and SMITHERS 2.
    // BROWN does not begin with "SM" and is left out.
    EXPECT_EQ(listLines(), (QStringList{indexLine(4), indexLine(1), indexLine(2)}));
    EXPECT_TRUE(listLines()[1].startsWith("12.4  6.1  SMITH JOHN"));
    // The member numbers stand in one column, right-aligned, whatever the length of the names.
    for (const QString& line : listLines()) {
        EXPECT_EQ(line.size(), ui::IndexedMemberLineChars) << line.toStdString();
        EXPECT_TRUE(line.back().isDigit()) << line.toStdString();
    }
    // The list has the focus but no highlighted line yet.
    EXPECT_TRUE(find<QListWidget>("memberList")->selectedItems().isEmpty());

    struct Case {
        const char* typed;
        QStringList lines;
        int beeps;
    } cases[] = {
        {"205", {indexLine(2)}, 0},
        {"XX", {indexLine(3), indexLine(4), indexLine(1), indexLine(2)}, 0},
        {"999", {}, 1},
        {"BR", {indexLine(3)}, 0},
    };
    for (const auto& c : cases) {
        // The count goes back to zero for each case, since the check below is for the beeps of
        // that lookup alone.
        prompts.beeps = 0;
        find<QLineEdit>("listingBox")->setFocus();
        find<QLineEdit>("listingBox")->clear();
        type(c.typed);
        // Leaving the box with Tab runs the lookup as Enter does.
        press(Qt::Key_Tab);
        EXPECT_EQ(listLines(), c.lines) << c.typed;
        EXPECT_EQ(prompts.beeps, c.beeps) << c.typed;
    }
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(AccessScreenTest, XAloneIsNoLookup) {
    memberMode();
    writeMembers({memberRecord(500, "XAVIER", "LUC"), memberRecord(101, "SMITH", "JOHN")});
    open();
    press(Qt::Key_D);
    type("x");
    press(Qt::Key_Return);
    EXPECT_TRUE(listLines().isEmpty());  // XAVIER would be found by the letter
    EXPECT_EQ(prompts.beeps, 0);
    // Any other text is a lookup again.
    find<QLineEdit>("listingBox")->setFocus();
    // The box still holds "X", so this makes "XA" and finds XAVIER, record 1.
    type("A");
    press(Qt::Key_Return);
    EXPECT_EQ(listLines(), QStringList{indexLine(1)});
    find<QLineEdit>("listingBox")->setFocus();
    // Back to "X", then a second one makes "XX", the request for everyone: both members are
    // listed, SMITH included.
    press(Qt::Key_Backspace);
    type("X");
    press(Qt::Key_Return);
    EXPECT_EQ(listLines().size(), 2);
}

TEST_F(AccessScreenTest, EnterOnAListingLineOpensTheScoresheet) {
    connectSlots();
    memberMode();
    club();
    open();
    press(Qt::Key_D);
    type("SMITH");
    press(Qt::Key_Return);
    ASSERT_EQ(listLines().size(), 2);
    // One step down lands on the second line, SMITHERS with number 205. The first line was
    // therefore already current, although it was not highlighted.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(scoresheets.size(), 1u);
    EXPECT_EQ(scoresheets[0], ScoresheetUse::Display);
    EXPECT_EQ(ctx.currentMemberNumber, 205);
    EXPECT_EQ(ctx.currentMemberRecord, 2);
    // A different mark from the one set for scores, so the scoresheet can tell that it was called
    // to display.
    EXPECT_EQ(ctx.caller, CallerMark::ScoresheetDisplay);
    // Box and list are emptied as the scoresheet opens, leaving no trace of this lookup for the
    // next person.
    EXPECT_TRUE(find<QLineEdit>("listingBox")->text().isEmpty());
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(AccessScreenTest, F4ClosesTheListing) {
    memberMode("", "News");
    club();
    open();
    press(Qt::Key_D);
    EXPECT_FALSE(shown("bulletinPanel"));
    type("S");
    // Closing moves the focus out of the box, and leaving the box is also what starts a lookup.
    // The close has to keep that from happening, since "S" would match three members.
    press(Qt::Key_F4);
    EXPECT_FALSE(shown("listingPanel"));
    EXPECT_TRUE(shown("bulletinPanel"));
    // Closing did not fill the list from the box it left.
    EXPECT_TRUE(listLines().isEmpty());
    press(Qt::Key_D);
    QTest::mouseClick(find<QPushButton>("exitListButton"), Qt::LeftButton);
    EXPECT_FALSE(shown("listingPanel"));
}

// connectSlots() is left out, so the navigator has no screen to open and answers with its message
// instead.
TEST_F(AccessScreenTest, MissingScreensSayTheyAreNotAvailableYet) {
    writeSettings([](core::SettingsRecord& s) { s.EntryMode = "C"; });
    club();
    open();
    const std::string notYet = Navigator::NotAvailableMessage;
    // Four requests, four messages: scores and maintenance open without a number here, the
    // reservation comes after member 101, and the scoresheet after the listing's second Enter. D
    // must work as a command after the reservation's message, or the fourth message would be
    // missing.
    press(Qt::Key_E);
    press(Qt::Key_M);
    press(Qt::Key_R);
    type("101");
    press(Qt::Key_Return);
    press(Qt::Key_D);
    type("SMITH");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{notYet, notYet, notYet, notYet}));
    for (const auto& a : prompts.asked) EXPECT_EQ(a.title, "Attention");
    // The screen stays: no placeholder window, nothing hidden.
    EXPECT_TRUE(screen->isVisible());
    const auto windows = QApplication::topLevelWidgets();
    // Counts visible top-level windows of the whole program; the one left is the access screen.
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }), 1);
}

TEST_F(AccessScreenTest, ActivationReloadsMembersAndCourses) {
    connectSlots();
    memberMode();
    club();
    open();
    screen->hide();
    // Another computer sharing the folder adds a member and a course meanwhile.
    {
        // A second set of data over the same folder plays the other computer. Its own scope ends
        // it before the screen is used again.
        core::ClubData other(dir.path());
        ASSERT_TRUE(other.openDataFiles().ok());
        testing_support::addMember(other, memberRecord(330, "GREEN"));
        // The member is found through the indexes, so they must be written out as well as the
        // record.
        other.rewriteMemberIndexFiles();
        core::CourseRecord c;
        c.CourseName = "PINE VALLEY";
        other.courses.append(c);
    }
    // activate() has not run since the change, so the lookup still works with what was loaded at
    // opening and refuses 330.
    press(Qt::Key_R);
    type("330");
    press(Qt::Key_Return);
    EXPECT_EQ(prompt(), "Membership Number Not Found! Please Try Again");
    press(Qt::Key_F4);
    screen->hide();
    comeBack();
    EXPECT_EQ(data.courseIndex.entries.size(), 1u);
    press(Qt::Key_R);
    type("330");
    press(Qt::Key_Return);
    EXPECT_EQ(reservations, 1);
    // The new member was appended after the four of club(), which makes it record 5.
    EXPECT_EQ(ctx.currentMemberRecord, 5);
}

TEST_F(AccessScreenTest, HiddenDesktopIsAFullScreenKioskUntilExit) {
    connectSlots();
    writeSettings([](core::SettingsRecord& s) {
        s.EntryMode = "M";
        s.HideDesktop = "Y";
    });
    open();
    EXPECT_TRUE(screen->isFullScreen());
    screen->hide();
    // Changed in memory only, not in the file: activate() has to go by the current settings each
    // time it runs, switching full screen off here and on again below.
    data.settings.HideDesktop = "N";  // switched off on the settings screen meanwhile
    screen->activate();
    EXPECT_FALSE(screen->isFullScreen());
    data.settings.HideDesktop = "Y";
    screen->activate();
    EXPECT_TRUE(screen->isFullScreen());
    // With the maintenance menu there, closing the window does not end the program.
    screen->close();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(quits, 0);
    // Ending the program brings the desktop back.
    screen->leaveKiosk();
    EXPECT_FALSE(screen->isFullScreen());
    // Without a menu, closing the window ends the program with a normal window again.
    nav.openMaintenance = nullptr;
    screen->activate();
    EXPECT_TRUE(screen->isFullScreen());
    screen->close();
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_EQ(quits, 1);
}

TEST_F(AccessScreenTest, HintsRunOnlyWhenSwitchedOn) {
    writeSettings([](core::SettingsRecord& s) { s.StatusHints = "Y"; });
    open();
    auto* panel = find<ui::HintPanel>("hintPanel");
    EXPECT_TRUE(panel->hintsEnabled());
    // The enter event is made by hand with local, scene and global positions and sent straight to
    // the button, so the test does not depend on where the real mouse pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(find<QPushButton>("reserveTimesButton"), &enter);
    // The hint does not have to appear at once; the wait lets the panel's timing run before its
    // text is read. The text starts with a blank.
    QTest::qWait(1200);
    EXPECT_EQ(panel->text(), " Click or press [R] to reserve or display tee-times");

    writeSettings([](core::SettingsRecord& s) { s.StatusHints = "N"; });
    data.closeAll();
    open();
    EXPECT_FALSE(find<ui::HintPanel>("hintPanel")->hintsEnabled());
}

// ---- what a new club secretary trips over -------------------------------------------------------

TEST_F(AccessScreenTest, EveryReturnFindsTheScreenAsItOpened) {
    club();
    memberMode("4321");
    connectSlots();
    open();
    // A scoresheet opened from the listing: the listing is gone when the screen comes back, so
    // digits and Enter typed by the next person cannot open another member.
    press(Qt::Key_D);
    type("SMI");
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(scoresheets.size(), 1u);
    comeBack();
    EXPECT_FALSE(shown("listingPanel"));
    EXPECT_FALSE(shown("numberPanel"));
    // With the listing closed these digits have no box to go to, and the Enter after them acts as
    // the screen's own key.
    type("205");
    press(Qt::Key_Return);
    EXPECT_EQ(scoresheets.size(), 1u) << "nothing opened";
    EXPECT_TRUE(shown("numberPanel")) << "Enter is Enter Scores, which asks for a number";

    // A number panel left half typed is forgotten the same way.
    type("12");
    comeBack();
    EXPECT_FALSE(shown("numberPanel"));
    press(Qt::Key_M);
    // Had the "12" been kept, the code would arrive as "124321" and be refused.
    type("4321");
    press(Qt::Key_Return);
    EXPECT_EQ(maintenance, 1) << "the code typed before the return was not kept";
}

TEST_F(AccessScreenTest, PanelsAppearWithoutMovingOrResizingTheWindow) {
    club();
    memberMode("4321", "WELCOME");
    connectSlots();
    open();
    const QRect before = screen->geometry();
    // Opens the number panel for scores, the same panel for the maintenance code, and the listing,
    // closing each with F4. The geometry is compared after opening and after closing, with the
    // bulletin going and coming in between.
    for (Qt::Key key : {Qt::Key_E, Qt::Key_F4, Qt::Key_M, Qt::Key_F4, Qt::Key_D, Qt::Key_F4}) {
        press(key);
        // Layout changes are carried out by the event loop, so they must be processed before the
        // geometry says anything.
        QCoreApplication::processEvents();
        EXPECT_EQ(screen->geometry(), before) << QKeySequence(key).toString().toStdString();
    }
}
