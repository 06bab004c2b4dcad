// Ratings, Pars & Handicap Holes: typing moves the cursor, totals, saving, deleting, leaving.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "TournamentFixture.h"
#include "tournament/screens/CourseSettingsScreen.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {
// Each test gets its own program files with two settings, WHITE and BLUE, and a shown screen that
// it drives by keys, clicks and focus changes. The screen is built on the fixture's context and
// navigation, so it has to go before them.
class CourseSettingsTest : public ::testing::Test {
protected:
    TournamentFixture f;
    // The screen deletes itself when closed. A QPointer turns null when that happens, so a test
    // can ask whether the screen still exists, and TearDown then deletes a null pointer, which
    // does nothing.
    QPointer<CourseSettingsScreen> screen;
    int mainShown = 0;

    // The files are seeded before they are opened, and showMain is set before the screen gets the
    // navigation. The window must be active at the end, because Qt reports no focus widget without
    // an active window and the cursor tests would have nothing to look at.
    void SetUp() override {
        f.seedSettings({"WHITE", "BLUE"});
        f.data.openProgramFiles();
        f.nav.showMain = [this] { ++mainShown; };
        screen = new CourseSettingsScreen(f.ctx, f.nav);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override { delete screen.data(); }
    QLineEdit* box(const QString& name) { return find<QLineEdit>(screen, name); }
    // Gives an empty name when nothing has the focus, so a comparison fails with a readable
    // message instead of using a null pointer.
    QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // All keys go to the named box, even if the cursor moves on partway through the text. To
    // follow the cursor, tests send keys to QApplication::focusWidget() instead.
    void typeInto(const QString& name, const char* text) {
        box(name)->setFocus();
        QTest::keyClicks(box(name), text);
    }
    // Moves the focus to the Exit button without pressing it. The box that had the focus loses it,
    // and that is when the screen works out its totals and asks about a new name.
    void leave() { find<QPushButton>(screen, "exitButton")->setFocus(); }
    QComboBox* list() { return find<QComboBox>(screen, "editSettingList"); }
    QTabWidget* tabs() { return find<QTabWidget>(screen, "sideTabs"); }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
};
}  // namespace

// A value moves the cursor on once no further digit could belong to it. A ranking of 1 may become
// 10 to 18, so it waits; in 12 the second digit settles it. The end of one row leads to the start
// of the next.
TEST_F(CourseSettingsTest, TypingParsAndRankingsMovesTheCursorOn) {
    box("menPar1")->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "4");
    EXPECT_EQ(focused(), "menPar2");
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(focused(), "menPar3");
    typeInto("menPar18", "4");
    EXPECT_EQ(focused(), "menHcp1") << "hole 18 moves on to the next row";
    QTest::keyClicks(QApplication::focusWidget(), "1");
    EXPECT_EQ(focused(), "menHcp1") << "a ranking of 1 needs Tab";
    typeInto("menHcp2", "12");
    EXPECT_EQ(focused(), "menHcp3") << "12 moves on after its second digit";
    typeInto("menHcp18", "7");
    EXPECT_EQ(focused(), "menRatingFront");
    EXPECT_TRUE(screen->changed());
}

// Tab runs along the row the tips describe: pars to the next par, rankings to the next ranking.
TEST_F(CourseSettingsTest, TabRunsAlongEachRow) {
    for (const char* side : {"men", "lady"}) {
        // The names lack their side, so the same steps run for menPar1 and ladyPar1. They cover a
        // move within a row, the change from one row to the next, and the ratings and slopes.
        const struct { const char* from; const char* to; } steps[] = {
            {"Par1", "Par2"}, {"Par17", "Par18"}, {"Par18", "Hcp1"}, {"Hcp1", "Hcp2"}, {"Hcp9", "Hcp10"},
            {"Hcp18", "RatingFront"}, {"RatingFront", "SlopeFront"}, {"SlopeFront", "RatingBack"}};
        // The ladies' boxes are on the second tab, and a box on a hidden page can't take the
        // focus.
        if (QString(side) == "lady") tabs()->setCurrentIndex(1);
        for (const auto& step : steps) {
            box(QString(side) + step.from)->setFocus();
            key(Qt::Key_Tab);
            EXPECT_EQ(focused(), QString(side) + step.to) << side << " " << step.from;
        }
    }
}

// An organiser's first course: 18 pars typed, then 18 rankings with Tab where the cursor waits
// ("Enter 1{TAB}"), all by keyboard: the pars stay as typed and the rankings land in their row.
TEST_F(CourseSettingsTest, ParsThenRankingsTypedWithTabLeaveTheParsAsTyped) {
    const int pars[18] = {4, 5, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};
    const int ranks[18] = {7, 1, 13, 17, 3, 11, 9, 15, 5, 8, 2, 14, 18, 4, 12, 10, 16, 6};
    box("menPar1")->setFocus();
    // Remembers the box before typing and presses Tab only if the cursor is still there. A Tab
    // after every value would skip a box each time the cursor had already moved by itself.
    auto typeValue = [this](int value) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClicks(at, QString::number(value));
        if (QApplication::focusWidget() == at) key(Qt::Key_Tab);  // only a 1 waits for Tab
    };
    for (int par : pars) typeValue(par);
    EXPECT_EQ(focused(), "menHcp1");
    for (int rank : ranks) typeValue(rank);
    EXPECT_EQ(focused(), "menRatingFront");
    int total = 0;
    for (int h = 1; h <= 18; ++h) {
        // Both the box and the working copy are checked, so a value that is shown but not stored,
        // or stored for another hole, is caught.
        EXPECT_EQ(box(QString("menPar%1").arg(h))->text(), QString::number(pars[h - 1])) << "par " << h;
        EXPECT_EQ(box(QString("menHcp%1").arg(h))->text(), QString::number(ranks[h - 1])) << "ranking " << h;
        EXPECT_EQ(screen->workingCopy().men.par[static_cast<std::size_t>(h - 1)], pars[h - 1]);
        EXPECT_EQ(screen->workingCopy().men.hcpHole[static_cast<std::size_t>(h - 1)], ranks[h - 1]);
        total += pars[h - 1];
    }
    EXPECT_EQ(box("menParTotal")->text(), QString::number(total));
    EXPECT_EQ(total, 72);
}

// A new name typed first, the men's page filled, the focus in the total rating, then the ladies'
// page clicked: no question (it belongs to starting a new setting), and nothing typed is lost.
TEST_F(CourseSettingsTest, ChangingTabsAsksNothing) {
    typeInto("newSettingBox", "GOLD TEES");
    typeInto("menPar1", "4");
    // focusWidget() is read anew on each pass, so each 4 lands in the box the cursor has just
    // reached, beginning with menPar2.
    for (int h = 2; h <= 18; ++h) QTest::keyClicks(QApplication::focusWidget(), "4");
    typeInto("menRatingTotal", "7");
    QTabBar* bar = tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs()->currentIndex(), 1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    typeInto("ladyPar1", "5");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    // The streamed text is evaluated only if the check fails. There is then at least one prompt,
    // so front() is never called on an empty list.
    EXPECT_TRUE(f.prompts.asked.empty()) << f.prompts.texts().front();
    EXPECT_EQ(box("newSettingBox")->text(), "GOLD TEES");
    EXPECT_EQ(box("menPar18")->text(), "4");
    EXPECT_EQ(screen->workingCopy().men.par[17], 4);

    // A name changed over the entries is a new setting again: the question comes back once.
    f.prompts.answers = {core::PromptAnswer::No};
    typeInto("newSettingBox", "X");
    leave();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Adding New Setting. Clear Entries?"});
    EXPECT_EQ(box("menPar18")->text(), "4") << "No keeps the entries";
    // The question has been answered for this name, so changing tabs must not bring it up again.
    tabs()->setCurrentIndex(1);
    tabs()->setCurrentIndex(0);
    EXPECT_EQ(f.prompts.asked.size(), 1u);
}

// The pars add up to 5 + 17 * 4 = 73. The ratings of the two nines are added too, but the slopes
// are averaged, with a half rounded up.
TEST_F(CourseSettingsTest, ParTotalRatingAndSlopeTotals) {
    for (int h = 1; h <= 18; ++h) box(QString("menPar%1").arg(h))->setText(h == 1 ? "5" : "4");
    // setText sends no key presses and moves no focus, so the test enters a box and leaves it to
    // have the total worked out.
    box("menPar5")->setFocus();
    leave();
    EXPECT_EQ(box("menParTotal")->text(), "73");

    // An empty back nine is left out of the average, so 125 alone stays 125 and is not halved.
    // With both, (125 + 130) / 2 = 127.5 gives 128.
    const struct { const char* front; const char* back; const char* total; } slopes[] = {
        {"125", "", "125"}, {"125", "130", "128"}};
    for (const auto& s : slopes) {
        box("menSlopeFront")->setText(s.front);
        box("menSlopeBack")->setText(s.back);
        box("menSlopeBack")->setFocus();
        leave();
        EXPECT_EQ(box("menSlopeTotal")->text(), s.total) << s.front << "/" << s.back;
    }
    typeInto("menRatingFront", "35.2");
    typeInto("menRatingBack", "36.1");
    leave();
    EXPECT_EQ(box("menRatingTotal")->text(), "71.3");
    // Index 2 holds the value for the whole round, after the front and back nines. 35.2 + 36.1 is
    // not exact in float, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(screen->workingCopy().men.rating[2], 71.3f);
    EXPECT_EQ(screen->workingCopy().men.slope[2], 128);
}

// The new setting is added as a third record with its name in capitals. The slope boxes were never
// filled, and 113 is stored for the front, the back and the total of both sides.
TEST_F(CourseSettingsTest, NewSettingIsSavedWithTotalsAndSlope113) {
    typeInto("newSettingBox", "gold tees");
    for (int h = 1; h <= 18; ++h) box(QString("ladyPar%1").arg(h))->setText("5");
    box("ladyPar1")->setFocus();
    leave();
    find<QPushButton>(screen, "saveButton")->click();
    const auto saved = readRecords<CourseSettingRecord>(f.dir.file(CourseSettingsFileName));
    // Stops the test here if the record was not added, since saved[2] would otherwise be read past
    // the end.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].SettingName.trimmed(), "GOLD TEES");
    EXPECT_EQ(saved[2].LadyParTotal, 90);
    EXPECT_EQ(saved[2].MenSlope, (std::array<std::int16_t, 3>{113, 113, 113}));
    EXPECT_EQ(saved[2].LadySlope, (std::array<std::int16_t, 3>{113, 113, 113}));
    EXPECT_EQ(box("newSettingBox")->text(), "");
    EXPECT_EQ(box("ladyPar1")->text(), "");
    EXPECT_EQ(list()->count(), 3);
}

TEST_F(CourseSettingsTest, EditingAChosenSettingWritesItBack) {
    list()->setCurrentIndex(0);  // BLUE, setting 2
    // setCurrentIndex does not emit activated, which Qt sends only when the user picks an item.
    // The test emits it by hand so that the screen loads the setting.
    emit list()->activated(0);
    EXPECT_EQ(box("menPar1")->text(), "4");
    EXPECT_EQ(box("menHcp18")->text(), "18");
    EXPECT_EQ(box("menSlopeTotal")->text(), "113");
    box("menPar1")->setFocus();
    // Selects the old par so that the 3 replaces the 4 instead of being typed beside it.
    box("menPar1")->selectAll();
    QTest::keyClicks(box("menPar1"), "3");
    find<QPushButton>(screen, "saveButton")->click();
    const auto saved = readRecords<CourseSettingRecord>(f.dir.file(CourseSettingsFileName));
    EXPECT_EQ(saved[1].SettingName.trimmed(), "BLUE");
    EXPECT_EQ(saved[1].MenPar[0], 3);
    // One stroke less on hole 1 takes the total from 72 to 71. Place 0 in the list is record 2 in
    // the file, so the check on saved[0] shows that WHITE was not overwritten instead.
    EXPECT_EQ(saved[1].MenParTotal, 71);
    EXPECT_EQ(saved[0].MenParTotal, 72);
}

// With neither a chosen setting nor a new name there is no record to write to. The file is
// compared as a whole, so even a rewrite with other contents would show.
TEST_F(CourseSettingsTest, SaveWithNothingChosenWritesNothing) {
    const auto before = core::readWholeFile(f.dir.file(CourseSettingsFileName));
    typeInto("menPar1", "4");
    find<QPushButton>(screen, "saveButton")->click();
    EXPECT_EQ(core::readWholeFile(f.dir.file(CourseSettingsFileName)), before);
}

TEST_F(CourseSettingsTest, AddingANewNameOverEntriesAsksToClear) {
    list()->setCurrentIndex(1);
    emit list()->activated(1);
    typeInto("newSettingBox", "COPY");
    leave();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Adding New Setting. Clear Entries?"});
    EXPECT_EQ(f.prompts.asked[0].defaultButton, core::PromptDefault::Second) << "Enter keeps what was typed";
    // The cleared entries no longer belong to the setting that was loaded, so nothing stays
    // selected in the list.
    EXPECT_EQ(list()->currentIndex(), -1);
    EXPECT_EQ(box("menPar1")->text(), "") << "Yes clears";
}

TEST_F(CourseSettingsTest, DeleteNeedsAChoiceAndAsks) {
    find<QPushButton>(screen, "deleteButton")->click();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Select a Course"});
    // Forgets the first message, so that the next check sees only the question about deleting.
    f.prompts.asked.clear();
    list()->setCurrentIndex(0);
    emit list()->activated(0);
    f.prompts.answers = {core::PromptAnswer::Cancel};
    find<QPushButton>(screen, "deleteButton")->click();
    ASSERT_EQ(f.prompts.texts(), std::vector<std::string>{"Delete Selected Course?"});
    EXPECT_EQ(f.prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(f.prompts.asked[0].icon, core::PromptIcon::Critical);
    EXPECT_EQ(readRecords<CourseSettingRecord>(f.dir.file(CourseSettingsFileName)).size(), 2u);
    // The one scripted Cancel has been used up, so this click is confirmed and the record goes.
    // The choice in the list has to survive the cancelled attempt for this to work.
    find<QPushButton>(screen, "deleteButton")->click();
    const auto left = readRecords<CourseSettingRecord>(f.dir.file(CourseSettingsFileName));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].SettingName.trimmed(), "WHITE");
    EXPECT_EQ(list()->count(), 1);
}

TEST_F(CourseSettingsTest, ExitWithChangesAsksSaveEntriesAndEscDoesNot) {
    typeInto("menPar1", "4");
    f.prompts.answers = {core::PromptAnswer::No};
    find<QPushButton>(screen, "exitButton")->click();
    ASSERT_EQ(f.prompts.asked.size(), 1u);
    EXPECT_EQ(f.prompts.asked[0].title, "Save Entries?");
    EXPECT_EQ(mainShown, 1);
    // Closing deletes the widget through the event loop, so right after the click it may still
    // exist but be hidden. Either state counts as having left.
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
}

// The par typed first makes the screen changed, the same state in which the Exit button asks. Esc
// goes back to the main screen exactly once, without a prompt.
TEST_F(CourseSettingsTest, EscLeavesWithoutTheQuestion) {
    typeInto("menPar1", "4");
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_TRUE(f.prompts.asked.empty());
    EXPECT_EQ(mainShown, 1);
}
