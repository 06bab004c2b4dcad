// Member Scoresheet: what it shows, its keys and buttons, editing through the real widgets, and
// where it returns to.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "club/screens/AccessScreen.h"
#include "club/screens/ClubApp.h"
#include "club/screens/MaintenanceMenu.h"
#include "club/screens/ScoresheetScreen.h"
#include "core/Dates.h"
#include "handicap/Builders.h"
#include "support/ClubFixture.h"

// Readable failures for texts of the screen.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace club;
using namespace club::screens;
using core::MemberRecord;
using testing_support::FakePrompts;

namespace {

using handicap_tests::Round;

// The rounds are laid out by memberWith(), and this adds the number and the two names. The other
// figures, such as Games18 or the averages, are left as memberWith() gives them, so a test that
// depends on one sets it on the returned copy before addMember() stores it.
MemberRecord member(int number, const char* first, const char* last, const std::vector<Round>& rounds) {
    MemberRecord m = handicap_tests::memberWith(rounds);
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.FirstName = first;
    m.LastName = last;
    return m;
}

// Five 18-hole rounds, newest first.
std::vector<Round> fiveRounds() {
    // The values in a round are differential, date, flag, score and putts. The differentials are
    // deliberately out of order (10.0, 12.5, 8.0, 14.0, 11.0), so a sorted view differs from the
    // stored one, and the second round has 0 putts, which the grid has to show as an empty cell.
    return {{10.0, "12-12-26", ' ', 85, 31}, {12.5, "12-10-26", 'T', 88, 0}, {8.0, "12-08-26", 'A', 82, 30},
            {14.0, "12-05-26", ' ', 90, 33}, {11.0, "12-01-26", ' ', 86, 32}};
}

// Runs one scoresheet without the rest of the program: the navigation callbacks are replaced by
// counters, so a test sees where the screen wanted to go without another window opening. A test
// prepares settings and members first, then calls open(), then drives the widgets by object name.
struct ScoresheetScreenTest : ::testing::Test, testing_support::ClubFixture {
    int accessShown = 0;
    int menuRestored = 0;
    int scoreEntryOpened = 0;
    std::unique_ptr<ScoresheetScreen> screen;

    void SetUp() override {
        // The data files have to be open before the course below, and later the members, can be
        // appended.
        ASSERT_TRUE(data.openDataFiles().ok());
        nav.showAccess = [this] { ++accessShown; };
        nav.showMaintenance = [this] { ++menuRestored; };
        nav.openScoreEntry = [this] { ++scoreEntryOpened; };
        // The two nines add up to a rating of 71.5 (35.5 + 36.0), and the slopes average 122.5,
        // used as 123. The test that saves a round with only a differential counts on these
        // figures.
        core::CourseRecord home = handicap_tests::courseWith(35.5f, 120, 36.0f, 125);
        home.CourseName = "HOME";
        data.courses.append(home);
    }
    // Returns the record number, which counts from 1 in the order of adding. The index is rebuilt
    // after the append because it is held apart from the file, and the edit mode tests look
    // members up by code and by letters.
    int addMember(const MemberRecord& m) {
        const int record = data.members.append(m);
        data.memberIndex.rebuild(data.members);
        return record;
    }
    // Sets the record and the number together, so that the context never names two different
    // members. The record must already exist, because the result of read() is dereferenced
    // unchecked.
    void setCurrent(int record) {
        ctx.currentMemberRecord = record;
        ctx.currentMemberNumber = data.members.read(record)->MemberNumber;
    }
    // Replaces the screen of an earlier call, so widget pointers taken from that one must not be
    // used afterwards. The display uses need setCurrent() first, while Edit starts without a
    // member. A failed ASSERT here leaves this helper but not the calling test.
    void open(ScoresheetUse use) {
        screen = std::make_unique<ScoresheetScreen>(ctx, nav, use);
        ASSERT_TRUE(testing_support::showActive(screen.get()));
    }

    // Looks in the screen that is open now, so after another open() the same name gives the new
    // screen's widget.
    template <typename W = QWidget>
    W* get(const QString& name) { return testing_support::find<W>(screen.get(), name); }
    QLineEdit* box(const QString& name) { return get<QLineEdit>(name); }
    QString shown(const QString& name) { return get<QLabel>(name)->text(); }
    QTableWidget* grid() { return get<QTableWidget>("scoreGrid"); }
    QString cell(int row, int column) { return grid()->item(row, column)->text(); }
    // The six cells of a row's half.
    QStringList half(int row, bool right) {
        // The right half starts at column 7, since column 6 is the gap between the halves. The
        // order is date, differential, score, putts, flag, course: half(1, true) reads columns 7
        // to 12 of row 1.
        QStringList out;
        for (int k = 0; k < 6; ++k) out << cell(row, (right ? 7 : 0) + k);
        return out;
    }
    // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates too, so the click has to go there and not to the table itself. The cell must
    // hold an item.
    void clickCell(int row, int column) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualItemRect(grid()->item(row, column)).center());
    }
    void click(const QString& name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Returns a copy read from the member file, so it shows what was really saved and not what the
    // screen still holds in its boxes. A copy taken earlier does not follow later saves.
    MemberRecord stored(int record) { return *data.members.read(record); }

    // Edit mode: the member chosen by typing the code and pressing Enter twice.
    void chooseByCode(const char* code) {
        // The first Enter looks the code up and moves the cursor to the pick list, and the second
        // takes the row that is current there. The focus check in between stops the helper if the
        // lookup did not get that far.
        QTest::keyClicks(box("memberBox"), code);
        QTest::keyClick(box("memberBox"), Qt::Key_Return);
        ASSERT_EQ(focused(), get<QListWidget>("memberPickList"));
        QTest::keyClick(get<QListWidget>("memberPickList"), Qt::Key_Return);
    }
    // Selecting the old text first makes the typed keys replace it. An empty string needs the
    // Delete key, because keyClicks() with nothing to type would leave the old value in the box.
    void type(const QString& name, const char* typed) {
        auto* b = box(name);
        b->setFocus();
        b->selectAll();
        if (*typed) QTest::keyClicks(b, typed);
        else QTest::keyClick(b, Qt::Key_Delete);
    }
};

}  // namespace

// ---- display uses ------------------------------------------------------------------------------

// A member who never entered putts averages 0 putts: the panel shows the score and blanks, not
// "90/ 0"; a member with putts shows them.
TEST_F(ScoresheetScreenTest, ZeroAveragePuttsShowAsBlanks) {
    MemberRecord m = member(101, "JOHN", "SMITH", fiveRounds());
    m.AvgScore18 = 90;
    m.AvgPutts18 = 0;
    m.AvgScore9 = 45;
    m.AvgPutts9 = 7;
    setCurrent(addMember(m));
    open(ScoresheetUse::Display);
    // The score takes three places and the putts two, so missing putts leave two blanks after the
    // slash and the panel keeps its width.
    EXPECT_EQ(shown("averages18Panel"), " 90/  ");
    EXPECT_EQ(shown("averages9Panel"), " 45/ 7");
}

TEST_F(ScoresheetScreenTest, DisplayShowsTheMemberFiguresGridAndRingerboard) {
    MemberRecord m = member(101, "JOHN", "SMITH", fiveRounds());
    m.ClassCode = 3;
    m.Leagues = "AB";
    m.EscLimit18 = 3;
    m.AvgScore18 = 86;
    m.AvgPutts18 = 32;
    m.Games18 = 5;
    m.HandicapIndex18 = 7.6f;
    m.CourseHandicap18 = 8;
    m.Ringer[0] = 3;
    m.Ringer[17] = 2;
    // The panels count from 0 like the array: tournament1Panel shows the second value, 5.5, and
    // tournament3Panel shows a 0 as four blanks.
    m.TournamentBest = {4.0f, 5.5f, 6.0f, 0, 0, 0};
    m.Differential[11] = 9.9f;  // slot 11 appears in row 1 of the right half
    m.ScoreDate[11] = "10-01-26";
    m.ScoreFlag[11] = "N";
    m.Score[11] = 44;
    m.ScoreCourseId[11] = "HOM";
    // ANN is stored first and made current, then JOHN takes her place. A screen that showed the
    // first record instead of the current one would fail on the name below.
    setCurrent(addMember(member(100, "ANN", "JONES", {})));
    setCurrent(addMember(m));
    open(ScoresheetUse::Display);

    EXPECT_EQ(screen->objectName(), "dsp");
    EXPECT_EQ(shown("memberNamePanel"), "JOHN SMITH");
    EXPECT_EQ(shown("sexPanel"), "M");
    EXPECT_EQ(shown("classPanel"), "S");
    // Two leagues are padded to the three places of the panel.
    EXPECT_EQ(shown("leaguesPanel"), "AB ");
    EXPECT_EQ(shown("esc18Panel"), "3");
    EXPECT_EQ(shown("averages18Panel"), " 86/32");
    EXPECT_EQ(shown("games18Panel"), "  5");
    EXPECT_EQ(shown("index18Panel"), "  7.6");
    EXPECT_EQ(shown("handicap18Panel"), "  8");
    // No nine-hole figures were set. The index is then blanked at its full width of five, while
    // the averages panel is left quite empty.
    EXPECT_EQ(shown("index9Panel"), "     ");
    EXPECT_EQ(shown("averages9Panel"), "");
    // With no tournament index set the caption stays black; the next test has the other colour.
    EXPECT_EQ(get<QLabel>("index18Caption")->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(shown("tournament1Panel"), " 5.5");
    EXPECT_EQ(shown("tournament3Panel"), "    ");
    EXPECT_TRUE(get<QLabel>("tournament5Panel")->isVisible());  // RCGA: all six
    // The ringer panels count from 1 and the array from 0, so Ringer[0] is panel 1 and Ringer[17]
    // is panel 18. A hole without a score is empty, not "0".
    EXPECT_EQ(get<QPushButton>("ringerPanel1")->text(), "3");
    EXPECT_EQ(get<QPushButton>("ringerPanel2")->text(), "");
    EXPECT_EQ(get<QPushButton>("ringerPanel18")->text(), "2");

    EXPECT_EQ(half(0, false), (QStringList{"12-12-26", "10.0", "85", "31", "", "HOM"}));
    EXPECT_EQ(half(1, false), (QStringList{"12-10-26", "12.5", "88", "", "T", "HOM"}));
    EXPECT_EQ(half(0, true), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(half(1, true), (QStringList{"10-01-26", "9.9", "44", "", "N", "HOM"}));
    EXPECT_EQ(grid()->horizontalHeaderItem(5)->text(), "At ");

    // Display only: nothing to edit, the sort buttons instead of clear and save.
    EXPECT_FALSE(get("editMemberPanel")->isVisible());
    EXPECT_FALSE(get("editBoxesPanel")->isVisible());
    EXPECT_FALSE(box("ringerHoleBox")->isVisible());
    EXPECT_FALSE(get("clearButton")->isVisible());
    EXPECT_FALSE(get("saveButton")->isVisible());
    EXPECT_EQ(get<QPushButton>("sortNineButton")->text(), "[S]ort9");
    EXPECT_EQ(get<QPushButton>("sortEighteenButton")->text(), "S[o]rt18");
    EXPECT_FALSE(get("commentLine")->isVisible());
    // A click on a filled row must select nothing here: -1 is the value for no row.
    clickCell(0, 0);
    EXPECT_EQ(screen->selectedSlot(), -1);
}

TEST_F(ScoresheetScreenTest, TournamentIndexIsShownWithADarkRedCaptionAndUsgaShowsTwoPanels) {
    data.settings.UsgaRules = "Y";
    MemberRecord m = member(101, "JOHN", "SMITH", fiveRounds());
    // The tournament index of 7.2 is lower than the ordinary 12.0 and is shown in its place. The
    // dark red caption tells the two apart, because the panel itself looks the same.
    m.HandicapIndex18 = 12.0f;
    m.TournamentIndex = 7.2f;
    m.TournamentBest = {4.0f, 5.5f, 6.0f, 0, 0, 0};
    setCurrent(addMember(m));
    open(ScoresheetUse::Display);
    EXPECT_EQ(shown("index18Panel"), "  7.2");
    EXPECT_EQ(get<QLabel>("index18Caption")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // Under these rules the panels for array entries 0 and 1 are used, so panel 2 stays hidden
    // although TournamentBest has a value for it.
    EXPECT_TRUE(get<QLabel>("tournament1Panel")->isVisible());
    EXPECT_FALSE(get<QLabel>("tournament2Panel")->isVisible());
    EXPECT_FALSE(get<QLabel>("tournament5Panel")->isVisible());
}

TEST_F(ScoresheetScreenTest, SortKeysAndButtonsShowTheSortedViews) {
    setCurrent(addMember(member(101, "JOHN", "SMITH", fiveRounds())));
    open(ScoresheetUse::Display);
    const QStringList before = half(0, false);

    // No nine-hole rounds: a beep and the grid as it was.
    QTest::keyClick(screen.get(), Qt::Key_S);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(half(0, false), before);
    click("sortNineButton");
    EXPECT_EQ(prompts.beeps, 2);

    // Rounds flagged T and A are sorted in with the unflagged ones: five rounds go in and five
    // come out, lowest differential first.
    QTest::keyClick(screen.get(), 'o');
    QStringList diffs;
    for (int r = 0; r < 5; ++r) diffs << cell(r, 1);
    EXPECT_EQ(diffs, (QStringList{"8.0", "10.0", "11.0", "12.5", "14.0"}));
    // The whole round moves with its differential. 8.0 was in the third row, and its date, score,
    // putts and flag come to the top with it.
    EXPECT_EQ(half(0, false), (QStringList{"12-08-26", "8.0", "82", "30", "A", "HOM"}));
    EXPECT_EQ(half(5, false), (QStringList{"", "", "", "", "", ""}));
    // The record is not changed by a view.
    EXPECT_EQ(stored(1).Differential[0], 10.0f);
}

TEST_F(ScoresheetScreenTest, SortedNineHoleViewOrdersTheNineHoleRounds) {
    // The five 18-hole rounds stay in the history so that the test also proves they are left out
    // of this view: the third row has to be empty.
    std::vector<Round> rounds = fiveRounds();
    rounds.push_back({4.5, "11-30-26", 'N', 44});
    rounds.push_back({3.0, "11-29-26", 'N', 42});
    rounds.push_back({0.0, "11-28-26", 'N', 45});  // a zero differential is not taken
    setCurrent(addMember(member(101, "JOHN", "SMITH", rounds)));
    open(ScoresheetUse::Display);
    // The key goes to a button and comes with Shift, so S has to work wherever the cursor is and
    // in either case.
    QTest::keyClick(get("exitButton"), Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(prompts.beeps, 0);
    EXPECT_EQ(half(0, false), (QStringList{"11-29-26", "3.0", "42", "", "N", "HOM"}));
    EXPECT_EQ(half(1, false), (QStringList{"11-30-26", "4.5", "44", "", "N", "HOM"}));
    EXPECT_EQ(half(2, false), (QStringList{"", "", "", "", "", ""}));
}

TEST_F(ScoresheetScreenTest, LeavingReturnsWhereEachUseCameFrom) {
    setCurrent(addMember(member(101, "JOHN", "SMITH", fiveRounds())));
    struct Case {
        ScoresheetUse use;
        Qt::Key key;
        int access, menu, scoreEntry;
    };
    // The three numbers are the expected calls of showAccess, showMaintenance and openScoreEntry.
    // The zeros matter as much as the ones, since a screen must not return to two places.
    for (const Case c : {Case{ScoresheetUse::Display, Qt::Key_Escape, 1, 0, 0}, Case{ScoresheetUse::Display, Qt::Key_F4, 1, 0, 0},
                         Case{ScoresheetUse::AfterPosting, Qt::Key_Escape, 0, 0, 1},
                         Case{ScoresheetUse::AfterPosting, Qt::Key_F4, 0, 0, 1}, Case{ScoresheetUse::Edit, Qt::Key_Escape, 0, 1, 0},
                         Case{ScoresheetUse::Edit, Qt::Key_F4, 0, 1, 0}}) {
        // The counters belong to the fixture and outlive the screen, so without this reset the
        // second case would see the calls of the first.
        accessShown = menuRestored = scoreEntryOpened = 0;
        open(c.use);
        QTest::keyClick(focused(), c.key);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(accessShown, c.access);
        EXPECT_EQ(menuRestored, c.menu);
        EXPECT_EQ(scoreEntryOpened, c.scoreEntry);
    }
    accessShown = 0;
    open(ScoresheetUse::Display);
    click("exitButton");
    EXPECT_EQ(accessShown, 1);
}

TEST_F(ScoresheetScreenTest, CommentAfterAPostingDisappearsAfterFourAndAHalfSeconds) {
    // The two leading blanks test the trimming. "Well played, JOHN" has 17 characters and is
    // centred in 32, which gives seven blanks before it and eight after.
    data.settings.Comment[0] = "  Well played";
    MemberRecord m = member(101, "JOHN", "SMITH", fiveRounds());
    m.HandicapIndex18 = 12.0f;  // newest round 10.0: 2.0 below
    setCurrent(addMember(m));
    QElapsedTimer clockOn;
    // Started before the screen opens, so it can never show less time than the screen's own timer
    // has run. A reading below 4200 ms therefore proves that the comment is still due.
    clockOn.start();
    open(ScoresheetUse::AfterPosting);
    auto* line = get<QLabel>("commentLine");
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), "       Well played, JOHN        ");
    QTest::qWait(4000);
    // A coarse timer may fire up to 5% early (4275 ms).
    if (clockOn.elapsed() < 4200) {
        EXPECT_TRUE(line->isVisible());
    }
    // Gone soon after 4.5 seconds; a loaded machine may deliver the timer a little late.
    QElapsedTimer grace;
    // Polling ends as soon as the line is hidden, so the normal run loses little time, and the
    // limit of 5 seconds makes a comment that never goes away fail instead of hang.
    grace.start();
    while (line->isVisible() && grace.elapsed() < 5000) QTest::qWait(50);
    EXPECT_FALSE(line->isVisible());
}

TEST_F(ScoresheetScreenTest, CommentOnlyAfterAPostingAndOnlyWhenOneApplies) {
    data.settings.Comment[0] = "Well played";
    MemberRecord m = member(101, "JOHN", "SMITH", fiveRounds());
    m.HandicapIndex18 = 12.0f;
    const int record = addMember(m);
    setCurrent(record);
    // The figures would earn a comment (12.0 against a newest round of 10.0), so its absence here
    // comes from the use alone.
    open(ScoresheetUse::Display);
    EXPECT_FALSE(get("commentLine")->isVisible());

    m.HandicapIndex18 = 13.1f;  // 3.1 below: no comment
    // m is the test's own copy, so the changed index must be written to the record before the next
    // screen opens.
    data.members.write(record, m);
    open(ScoresheetUse::AfterPosting);
    EXPECT_FALSE(get("commentLine")->isVisible());
}

// ---- edit mode ---------------------------------------------------------------------------------

TEST_F(ScoresheetScreenTest, EditModePicksTheMemberByCodeOrLetters) {
    addMember(member(100, "ANN", "SMALL", {}));
    // ANN takes record 1 and JOHN record 2, so the record number checked below cannot be right
    // just because it is the first one.
    const int john = addMember(member(101, "JOHN", "SMITH", fiveRounds()));
    open(ScoresheetUse::Edit);
    EXPECT_TRUE(get("editMemberPanel")->isVisible());
    EXPECT_FALSE(get("sortNineButton")->isVisible());
    EXPECT_EQ(get<QPushButton>("clearButton")->text(), "[C]lear");
    EXPECT_EQ(get<QPushButton>("saveButton")->text(), "Save [F2]");
    EXPECT_EQ(focused(), box("memberBox"));
    EXPECT_EQ(shown("memberNamePanel"), "");

    chooseByCode("101");
    EXPECT_EQ(shown("memberNamePanel"), "JOHN SMITH");
    EXPECT_EQ(cell(0, 0), "12-12-26");
    // Choosing a member also makes that member current in the shared context, which was not set
    // before this screen was opened.
    EXPECT_EQ(ctx.currentMemberRecord, john);
    EXPECT_EQ(ctx.currentMemberNumber, 101);
    EXPECT_EQ(focused(), grid());

    auto* memberBox = box("memberBox");
    memberBox->setFocus();
    memberBox->clear();
    QTest::keyClicks(memberBox, "sm");  // upper-cased by the box
    EXPECT_EQ(memberBox->text(), "SM");
    QTest::keyClick(memberBox, Qt::Key_Return);
    auto* list = get<QListWidget>("memberPickList");
    // "SM" finds SMALL and SMITH, listed by last name first.
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().startsWith("SMALL ANN"));
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(shown("memberNamePanel"), "ANN SMALL");
    // ANN has no rounds, so JOHN's must have been cleared from the grid and not just left where
    // nothing overwrote them.
    EXPECT_EQ(cell(0, 0), "");

    // A code nobody has: a beep and an empty list.
    memberBox->setFocus();
    memberBox->clear();
    QTest::keyClicks(memberBox, "555");
    QTest::keyClick(memberBox, Qt::Key_Return);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(list->count(), 0);
}

TEST_F(ScoresheetScreenTest, ClickingEitherHalfOfARowLoadsThatRound) {
    MemberRecord m = member(101, "JOHN", "SMITH", fiveRounds());
    // Slot 12 is row 2 of the right half: the left half holds slots 0 to 9 and the right half 10
    // and up, so a right-hand row is the slot less 10.
    m.Differential[12] = 9.9f;
    m.ScoreDate[12] = "10-01-26";
    m.ScoreFlag[12] = "N";
    m.Score[12] = 44;
    m.Putts[12] = 15;
    m.ScoreCourseId[12] = "OAK";
    addMember(m);
    open(ScoresheetUse::Edit);
    chooseByCode("101");

    clickCell(1, 3);
    EXPECT_EQ(screen->selectedSlot(), 1);
    EXPECT_EQ(box("dateBox")->text(), "12-10-26");
    EXPECT_EQ(box("differentialBox")->text(), "12.5");
    EXPECT_EQ(box("scoreBox")->text(), "88");
    EXPECT_EQ(box("puttsBox")->text(), "");
    EXPECT_EQ(box("flagBox")->text(), "T");
    EXPECT_EQ(box("courseIdBox")->text(), "HOM");
    EXPECT_EQ(focused(), box("dateBox"));

    clickCell(2, 6);  // the gap still belongs to the left half
    EXPECT_EQ(screen->selectedSlot(), 2);

    clickCell(2, 8);
    EXPECT_EQ(screen->selectedSlot(), 12);
    EXPECT_EQ(box("dateBox")->text(), "10-01-26");
    EXPECT_EQ(box("differentialBox")->text(), "9.9");
    EXPECT_EQ(box("puttsBox")->text(), "15");
    EXPECT_EQ(box("flagBox")->text(), "N");
    EXPECT_EQ(box("courseIdBox")->text(), "OAK");

    // The keyboard does the same: arrows and Enter in the grid.
    grid()->setFocus();
    // The current cell is set to row 0 so that one Down key ends on row 1, whatever the clicks
    // before left behind. The selection was slot 12, so the 1 below must come from Enter.
    grid()->setCurrentCell(0, 0);
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(screen->selectedSlot(), 1);
    EXPECT_EQ(box("scoreBox")->text(), "88");
}

TEST_F(ScoresheetScreenTest, NewRoundWithADifferentialOnlyIsSavedWithItsScoreAndRecalculated) {
    MemberRecord m = member(101, "JOHN", "SMITH", {{10.0, "12-12-26"}, {11.0, "12-10-26"}, {12.0, "12-08-26"}, {13.0, "12-05-26"}});
    m.Games18 = 4;
    const int record = addMember(m);
    open(ScoresheetUse::Edit);
    chooseByCode("101");

    clickCell(4, 0);  // the first empty row
    // Month and day are enough: on leaving the box with Enter the year is filled in and the cursor
    // moves on.
    QTest::keyClicks(box("dateBox"), "1201");
    QTest::keyClick(box("dateBox"), Qt::Key_Return);
    EXPECT_EQ(box("dateBox")->text(), "12-01-26");
    EXPECT_EQ(focused(), box("differentialBox"));
    QTest::keyClicks(box("differentialBox"), "12.0");
    // F2 saves straight from a box, without leaving it first, so the differential just typed has
    // to be taken as it stands.
    QTest::keyClick(box("differentialBox"), Qt::Key_F2);

    const MemberRecord after = stored(record);
    EXPECT_EQ(after.Score[4], 85);  // round(12.0 x 123 / 113 + 71.5)
    EXPECT_EQ(after.ScoreDate[4].str(), "12-01-26");
    // The differentials are now 10.0, 11.0, 12.0, 13.0 and 12.0, and 9.6 equals 0.96 times the
    // lowest of them.
    EXPECT_FLOAT_EQ(after.HandicapIndex18, 9.6f);  // five rounds now
    // The course stays empty because no code was typed; the save does not fill in HOM by itself.
    EXPECT_EQ(half(4, false), (QStringList{"12-01-26", "12.0", "85", "", "", ""}));
    EXPECT_EQ(shown("index18Panel"), "  9.6");
    EXPECT_EQ(box("dateBox")->text(), "");
    EXPECT_EQ(box("differentialBox")->text(), "");
    EXPECT_EQ(screen->selectedSlot(), -1);

    // A second save has no row selected and changes nothing.
    const auto image = stored(record).encode();
    // The encoded records are compared whole, so a change in any stored field would show, not only
    // in the scores.
    click("saveButton");
    EXPECT_EQ(stored(record).encode(), image);
}

TEST_F(ScoresheetScreenTest, RatingBoxesDecideTheFilledInFigure) {
    const int record = addMember(member(101, "JOHN", "SMITH", fiveRounds()));
    open(ScoresheetUse::Edit);
    chooseByCode("101");
    // With these ratings 81 gives (81 - 70.0) x 113 / 113 = 11.0. The home course figures would
    // give (81 - 71.5) x 113 / 123, about 8.7, so the result shows which ratings were used.
    QTest::keyClicks(box("ratingBox"), "70.0");
    QTest::keyClicks(box("slopeBox"), "113");
    clickCell(0, 0);
    // The differential is emptied so that it is the missing figure, to be worked out from the
    // score.
    type("differentialBox", "");
    type("scoreBox", "81");
    click("saveButton");
    EXPECT_EQ(stored(record).Score[0], 81);
    EXPECT_FLOAT_EQ(stored(record).Differential[0], 11.0f);
    EXPECT_EQ(box("ratingBox")->text(), "70.0");  // kept for the next round
}

TEST_F(ScoresheetScreenTest, ClearRemovesTheSelectedRoundByButtonOrKey) {
    MemberRecord m = member(101, "JOHN", "SMITH", fiveRounds());
    m.Games18 = 5;
    const int record = addMember(m);
    open(ScoresheetUse::Edit);
    chooseByCode("101");

    clickCell(1, 0);
    click("clearButton");
    MemberRecord after = stored(record);
    EXPECT_EQ(after.Games18, 4);
    EXPECT_EQ(after.ScoreDate[1].str(), "12-08-26");  // later rounds moved up
    // After the move up the last slot must be emptied, or the oldest round would be there twice.
    EXPECT_EQ(after.Score[4], 0);
    EXPECT_EQ(cell(1, 0), "12-08-26");
    EXPECT_EQ(cell(4, 0), "");
    EXPECT_EQ(shown("games18Panel"), "  4");

    clickCell(0, 0);
    // Selecting a row leaves the cursor in the date box, where C would be a letter, so the grid
    // gets the focus back before the key.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_C);
    after = stored(record);
    EXPECT_EQ(after.Games18, 3);
    EXPECT_EQ(after.ScoreDate[0].str(), "12-08-26");

    // A "c" typed into a box is only a letter.
    clickCell(0, 0);
    type("courseIdBox", "c");
    EXPECT_EQ(box("courseIdBox")->text(), "C");
    EXPECT_EQ(stored(record).Games18, 3);
}

TEST_F(ScoresheetScreenTest, ClearIsReachedByKeysFromTheEditBoxes) {
    MemberRecord m = member(101, "JOHN", "SMITH", fiveRounds());
    m.Games18 = 5;
    const int record = addMember(m);
    open(ScoresheetUse::Edit);
    chooseByCode("101");

    // A row chosen by the arrow keys and Enter puts the cursor in the date box.
    QTest::keyClick(grid(), Qt::Key_Down);
    // The member was just chosen, so the cursor is in the grid on its first row and one Down key
    // reaches the round of 12-10-26.
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_EQ(focused(), box("dateBox"));
    EXPECT_EQ(box("dateBox")->text(), "12-10-26");
    // Alt+C presses "[C]lear" while a box has the cursor; C alone stays a letter there.
    QTest::keyClick(box("dateBox"), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(stored(record).Games18, 4);
    EXPECT_EQ(stored(record).ScoreDate[1].str(), "12-08-26");

    // The button is in the Tab chain after the edit boxes, and Enter presses it.
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_EQ(focused(), box("dateBox"));
    QWidget* at = focused();
    // Twelve steps are the limit, so a button missing from the chain ends in the failed check
    // below and not in an endless loop.
    for (int i = 0; i < 12 && at != get<QPushButton>("clearButton"); ++i) {
        QTest::keyClick(at, Qt::Key_Tab);
        at = focused();
    }
    ASSERT_EQ(at, get<QPushButton>("clearButton"));
    QTest::keyClick(at, Qt::Key_Return);
    EXPECT_EQ(stored(record).Games18, 3);
}

TEST_F(ScoresheetScreenTest, FlagBoxRefusesAnythingButATNOrNothing) {
    addMember(member(101, "JOHN", "SMITH", fiveRounds()));
    open(ScoresheetUse::Edit);
    chooseByCode("101");
    clickCell(0, 0);
    auto* flag = box("flagBox");
    type("flagBox", "x");
    QTest::keyClick(flag, Qt::Key_Tab);
    // The event loop has to run before the focus is checked, so that a return to the box that is
    // still pending has taken place.
    QTest::qWait(20);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(flag->text(), "");
    EXPECT_EQ(focused(), flag);

    // The refused letter was removed and the cursor is back, so "n" can be typed at once. It is
    // accepted in capitals, and the beep count staying at 1 shows there was no second refusal.
    QTest::keyClicks(flag, "n");
    QTest::keyClick(flag, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(flag->text(), "N");
    EXPECT_EQ(focused(), box("courseIdBox"));
}

TEST_F(ScoresheetScreenTest, DateAndNumberBoxesFollowTheInputRules) {
    addMember(member(101, "JOHN", "SMITH", fiveRounds()));
    open(ScoresheetUse::Edit);
    chooseByCode("101");
    clickCell(0, 0);
    struct Case {
        const char* typed;
        const char* result;
        int beeps;
    };
    // Short forms are completed from 12-13-26, the date that "d" gives: "5" takes its month and
    // year, "0704" only its year, and "070499" nothing. "1332" has a month 13, so the box is
    // emptied with a beep.
    for (const Case c : {Case{"d", "12-13-26", 0}, Case{"5", "12-05-26", 0}, Case{"0704", "07-04-26", 0},
                         Case{"070499", "07-04-99", 0}, Case{"1332", "", 1}}) {
        prompts.beeps = 0;
        type("dateBox", c.typed);
        QTest::keyClick(box("dateBox"), Qt::Key_Tab);
        EXPECT_EQ(box("dateBox")->text().trimmed(), c.result) << c.typed;
        EXPECT_EQ(prompts.beeps, c.beeps) << c.typed;
    }
    prompts.beeps = 0;
    type("differentialBox", "-1.5x");
    EXPECT_EQ(box("differentialBox")->text(), "-1.5");
    type("scoreBox", "8a5");
    EXPECT_EQ(box("scoreBox")->text(), "85");
    type("ratingBox", "71.5b");
    EXPECT_EQ(box("ratingBox")->text(), "71.5");
    type("slopeBox", "1.2");
    EXPECT_EQ(box("slopeBox")->text(), "12");
    // One refused key in each of the four boxes: the x, the a, the b and the decimal point, which
    // the slope box does not take. The minus sign of the differential is allowed.
    EXPECT_EQ(prompts.beeps, 4);
}

TEST_F(ScoresheetScreenTest, RingerboardHoleIsEditedFromItsPanel) {
    MemberRecord m = member(101, "JOHN", "SMITH", fiveRounds());
    m.Ringer[4] = 4;
    const int record = addMember(m);
    open(ScoresheetUse::Edit);
    chooseByCode("101");

    // Panel 5 stands for Ringer[4]. Clicking it brings the hole's value into the one box that
    // serves the ringerboard.
    QTest::mouseClick(get<QPushButton>("ringerPanel5"), Qt::LeftButton);
    auto* hole = box("ringerHoleBox");
    EXPECT_EQ(hole->text(), "4");
    EXPECT_EQ(focused(), hole);
    QTest::keyClicks(hole, "2");  // the old value is selected and replaced
    QTest::keyClick(hole, Qt::Key_Return);
    EXPECT_EQ(focused(), get("saveButton"));
    QTest::keyClick(focused(), Qt::Key_F2);
    EXPECT_EQ(stored(record).Ringer[4], 2);
    EXPECT_EQ(get<QPushButton>("ringerPanel5")->text(), "2");
    EXPECT_EQ(hole->text(), "");
    // The history is untouched by a ringerboard save.
    EXPECT_EQ(stored(record).Games18, 0);
    EXPECT_EQ(stored(record).ScoreDate[0].str(), "12-12-26");

    // Saved once: another save does not write the empty box over the hole.
    click("saveButton");
    EXPECT_EQ(stored(record).Ringer[4], 2);
}

TEST_F(ScoresheetScreenTest, HintsFollowTheUse) {
    data.settings.StatusHints = "Y";
    addMember(member(101, "JOHN", "SMITH", fiveRounds()));
    setCurrent(1);
    auto hintOver = [this](QWidget* control) {
        // The enter event is sent directly, so the test does not depend on where the real mouse
        // pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(control, &enter);
        // The hint appears after a delay, so the panel is read only once a little over a second
        // has passed.
        QTest::qWait(1150);
        return get<QLabel>("hintPanel")->text();
    };
    open(ScoresheetUse::Display);
    EXPECT_EQ(hintOver(grid()), " Game statistics");
    EXPECT_EQ(hintOver(get("sortEighteenButton")), " Sorts 18-hole differentials ");
    open(ScoresheetUse::Edit);
    EXPECT_EQ(hintOver(grid()), "Click on left or right side of row to select for editing");
    EXPECT_EQ(hintOver(box("differentialBox")),
              "Enter Differential. If score deleted, it is calculated on above or STANDARD ratings");
}

// ---- wiring in the club program ----------------------------------------------------------------

namespace {

// topLevelWidgets() also lists hidden windows, so a size of 1 means that no second scoresheet is
// left over, not just that none can be seen.
std::vector<ScoresheetScreen*> openScoresheets() {
    std::vector<ScoresheetScreen*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<ScoresheetScreen*>(w)) out.push_back(sheet);
    return out;
}

// Here the program's own navigation is at work instead of the counters, so these tests check that
// the right windows really open and come back.
struct ScoresheetInTheClubProgram : ::testing::Test, testing_support::ClubProgramFixture {};

}  // namespace

TEST_F(ScoresheetInTheClubProgram, DisplayScoresOpensTheListedMemberAndEscReturnsToTheAccessScreen) {
    {
        // The inner scope ends this file object before the program starts and works with the same
        // file.
        core::RecordFile<MemberRecord> members;
        ASSERT_EQ(members.open(dir.file("members.txt")), 0);
        members.append(member(100, "ANN", "JONES", {}));
        members.append(member(101, "JOHN", "SMITH", fiveRounds()));
    }
    app.start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.access()));

    // D starts the display of scores, the code is typed into the box that then has the cursor, and
    // two Enters look it up and take the listed member.
    QTest::keyClick(&app.access(), Qt::Key_D);
    QTest::keyClicks(QApplication::focusWidget(), "101");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    auto sheets = openScoresheets();
    ASSERT_EQ(sheets.size(), 1u);
    ScoresheetScreen* sheet = sheets[0];
    EXPECT_EQ(sheet->use(), ScoresheetUse::Display);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(app.access().isVisible());
    EXPECT_EQ(sheet->findChild<QLabel*>("memberNamePanel")->text(), "JOHN SMITH");
    EXPECT_EQ(sheet->findChild<QTableWidget*>("scoreGrid")->item(0, 0)->text(), "12-12-26");

    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(app.access().isVisible());
    // The way back also has to restore the caller mark, not only the window.
    EXPECT_EQ(ctx.caller, CallerMark::AccessScreen);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(ScoresheetInTheClubProgram, EditMemberScoresOpensEditModeFromTheMenuAndReturnsToIt) {
    app.start();
    QTest::keyClick(&app.access(), Qt::Key_M);
    ASSERT_TRUE(app.maintenance().isVisible());
    // The menu's items are brought up to date first, because trigger() does nothing on a disabled
    // action.
    app.maintenance().refreshItems();
    auto* item = app.maintenance().findChild<QAction*>("editScoresItem");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());

    // A scoresheet left open from the listing is put away first.
    app.navigator().openScoresheet(ScoresheetUse::Display);
    item->trigger();
    auto sheets = openScoresheets();
    // Two scoresheets were asked for and one is left, so the display one is really gone and
    // sheets[0] is the edit one.
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(sheets[0]->editMode());
    EXPECT_EQ(ctx.modeCode, "ES");
    // The menu is minimized and not hidden while the scoresheet is open, so coming back means
    // restoring it.
    EXPECT_TRUE(app.maintenance().isMinimized());

    sheets[0]->close();
    // Lets the events that follow the closing run before the menu's state is read. The pointer in
    // sheets is not used after this.
    QApplication::processEvents();
    EXPECT_FALSE(app.maintenance().isMinimized());
    EXPECT_TRUE(app.maintenance().isVisible());
    EXPECT_FALSE(app.access().isVisible());
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(ScoresheetInTheClubProgram, AfterAPostingEscGoesBackToScoreEntry) {
    {
        core::RecordFile<MemberRecord> members;
        ASSERT_EQ(members.open(dir.file("members.txt")), 0);
        members.append(member(101, "JOHN", "SMITH", fiveRounds()));
    }
    app.start();
    data.settings.EntryMode = "M";
    // Number and record are set by hand, as a posting would leave them: the file holds one member,
    // so the record is 1.
    ctx.currentMemberNumber = 101;
    ctx.currentMemberRecord = 1;
    app.access().hide();

    app.navigator().openScoresheet(ScoresheetUse::AfterPosting);
    auto sheets = openScoresheets();
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheets[0]));
    // The first test of this group leaves with Esc, this one with F4, which has to take the same
    // way out.
    QTest::keyClick(sheets[0], Qt::Key_F4);
    EXPECT_FALSE(sheets[0]->isVisible());
    QWidget* scoreEntry = testing_support::visibleWindow("scr");
    ASSERT_NE(scoreEntry, nullptr);
    EXPECT_FALSE(app.access().isVisible());
    // Closed here because the test opened it through the program and it would otherwise stay on
    // the screen at the end.
    scoreEntry->close();
}
