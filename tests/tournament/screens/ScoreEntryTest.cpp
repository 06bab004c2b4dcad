// Score entry on the main form: the list in entry order, the boxes and cursor, Save, Clear, and a
// whole field entered by keyboard through the wired program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "TournamentFixture.h"
#include "tournament/Groupings.h"
#include "tournament/screens/MainForm.h"
#include "tournament/screens/ScoreEntryArea.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {

class ScoreEntryTest : public ::testing::Test {
protected:
    TournamentFixture f;
    std::unique_ptr<MainForm> form;

    void make(const std::vector<PlayerRecord>& players, int entryOrder = 2, char puttEntry = 'Y') {
        f.seedSettings({"WHITE"});
        f.seedTournament("CUP.TNT", 1, players);
        TournamentSettingsRecord s = TournamentSettingsRecord::blank();
        s.EntryOrder = static_cast<std::int16_t>(entryOrder);
        s.AllowPuttEntry.bytes[0] = puttEntry;
        s.HelpTips = "N";
        ASSERT_TRUE(writeRecords(f.dir.file(SettingsFileName), std::vector<TournamentSettingsRecord>{s}));
        f.data.openProgramFiles();
        ASSERT_EQ(f.data.openTournament("CUP.TNT", 1), 0);
        f.ctx.tournamentLoaded = true;
        form = std::make_unique<MainForm>(f.ctx, f.nav, f.help);
        ASSERT_TRUE(showActive(form.get()));
    }
    QListWidget* list() { return find<QListWidget>(form.get(), "playerList"); }
    QLineEdit* hole(int h) { return find<QLineEdit>(form.get(), QString("hole%1").arg(h)); }
    QLineEdit* box(const char* name) { return find<QLineEdit>(form.get(), name); }
    QString panel(const char* name) { return find<QLabel>(form.get(), name)->text(); }
    void choose(const char* startsWith) {
        for (int row = 0; row < list()->count(); ++row)
            if (list()->item(row)->text().startsWith(startsWith)) list()->setCurrentRow(row);
    }
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    PlayerRecord stored(int record) { return readRecords<PlayerRecord>(f.dir.file("CUP.TNT")).at(static_cast<std::size_t>(record - 1)); }
};

}  // namespace

TEST_F(ScoreEntryTest, HoleByHoleWithStrokesSavedWithTheTieBreakAndFlushed) {
    make({player("SMITH", "ANN", 20), player("ADAMS", "BOB", 5)});
    // Ranked 1..18 over the round: odd rankings on the front nine, even on the back.
    CourseSettingRecord c = *f.data.readSetting(1);
    for (int i = 0; i < 18; ++i)
        c.MenHcpHole[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i < 9 ? 2 * i + 1 : 2 * (i - 9) + 2);
    ASSERT_TRUE(f.data.courseSettings.write(1, c));
    form->refresh();
    choose("SMITH");
    EXPECT_EQ(panel("playerPanel"), "SMITH ANN         ");
    EXPECT_EQ(panel("handicapPanel"), "20");
    EXPECT_EQ(find<QLabel>(form.get(), "holeLabel1")->text(), "4");
    EXPECT_EQ(find<QLabel>(form.get(), "holeLabel19")->text(), "72");
    EXPECT_EQ(QApplication::focusWidget(), hole(1));

    type("4");  // moves on to hole 2 by itself
    EXPECT_EQ(QApplication::focusWidget(), hole(2));
    EXPECT_EQ(panel("netPanel"), "2") << "the hole ranked 1 gives a 20 two strokes";
    for (int h = 2; h <= 9; ++h) type("5");
    type("1");  // a hole in one waits for Tab
    EXPECT_EQ(QApplication::focusWidget(), hole(10));
    key(Qt::Key_Tab);
    for (int h = 11; h <= 17; ++h) type("5");
    f.prompts.beeps = 0;
    type("5");
    EXPECT_EQ(f.prompts.beeps, 1);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(form.get(), "saveButton"));
    EXPECT_EQ(box("totalBox")->text(), "85");
    EXPECT_EQ(panel("netPanel"), "66") << "the 1 with two strokes nets 0, not -1";
    box("puttsBox")->setFocus();
    type("31");
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(form.get(), "saveButton"));
    key(Qt::Key_Return);

    const PlayerRecord p = stored(1);  // straight from the file: the save was flushed
    EXPECT_EQ(p.HoleScore[0], 4);
    EXPECT_EQ(p.HoleScore[9], 1);
    EXPECT_EQ(p.NetHoleScore[0], 2);
    EXPECT_EQ(p.NetHoleScore[9], 0);
    EXPECT_EQ(p.TotalPutts, 31);
    const TieBreak tb = tieBreak(p.HoleScore, p.NetHoleScore, false);
    EXPECT_GT(tb.gross, 0.0);
    EXPECT_EQ(p.GrossScore, 85 + tb.gross);
    EXPECT_EQ(p.NetScore, 66 + tb.net);
    EXPECT_EQ(f.data.indexes().gross.back().record, 1) << "the index follows the saved score";
    EXPECT_EQ(QApplication::focusWidget(), list());
    EXPECT_TRUE(hole(1)->text().isEmpty());

    // Shown again: whole strokes, the fraction never adds one.
    list()->clearSelection();
    choose("SMITH");
    EXPECT_EQ(box("totalBox")->text(), "85");
    EXPECT_EQ(panel("netPanel"), "66");
    find<QPushButton>(form.get(), "parToggle")->click();
    EXPECT_EQ(find<QLabel>(form.get(), "holeLabel10")->text(), "2");
    EXPECT_TRUE(find<QLabel>(form.get(), "holeLabel19")->text().isEmpty());
}

TEST_F(ScoreEntryTest, TotalOnlyAndTheChecksOfTheBoxes) {
    make({player("SMITH", "ANN", 12), player("ADAMS", "BOB", 0)});
    choose("SMITH");
    box("totalBox")->setFocus();
    type("85");
    key(Qt::Key_Tab);
    EXPECT_EQ(panel("netPanel"), "73");
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(form.get(), "saveButton"));
    key(Qt::Key_Return);
    EXPECT_EQ(stored(1).GrossScore, 85);
    EXPECT_EQ(stored(1).NetScore, 73);
    EXPECT_EQ(stored(1).HoleScore[0], 0);

    // Holes 1 to 8 and no 9: Save beeps, the cursor waits on hole 9, nothing is written.
    choose("ADAMS");
    for (int h = 1; h <= 8; ++h) type("4");
    box("totalBox")->setFocus();
    f.prompts.beeps = 0;
    find<QPushButton>(form.get(), "saveButton")->click();
    EXPECT_EQ(f.prompts.beeps, 1);
    EXPECT_EQ(f.prompts.texts().back(), "Enter a Score for Hole 9!") << "the beep says what is missing";
    EXPECT_EQ(QApplication::focusWidget(), hole(9));
    EXPECT_EQ(stored(2).GrossScore, 0);

    // A 25 pasted into a box is emptied on leaving, with a beep.
    hole(9)->setText("25");
    key(Qt::Key_Tab);
    EXPECT_EQ(f.prompts.beeps, 2);
    EXPECT_TRUE(hole(9)->text().isEmpty());
    // With holes typed TOT is their sum: a total typed over them is put back.
    box("totalBox")->setFocus();
    box("totalBox")->setText("250");
    find<QLineEdit>(form.get(), "puttsBox")->setFocus();
    EXPECT_EQ(box("totalBox")->text(), "32");
    // A round entered as a total only is held to 200.
    for (int h = 1; h <= 8; ++h) hole(h)->clear();
    box("totalBox")->setFocus();
    box("totalBox")->setText("250");
    find<QLineEdit>(form.get(), "puttsBox")->setFocus();
    EXPECT_EQ(box("totalBox")->text(), "200");
}

// A round over 200: twelve on every hole is stored and shown as 216, the net below it. The
// fixture's front nine is ranked 1..9 (a nine of its own: 10 strokes there for a 10) and its back
// nine 10..18 (one stroke, on the hole ranked 10): net 205.
TEST_F(ScoreEntryTest, ARoundOver200IsStoredAsItsHolesAddUp) {
    make({player("SMITH", "ANN", 10)});
    choose("SMITH");
    for (int h = 1; h <= 18; ++h) type("12");  // each moves on after its second digit
    EXPECT_EQ(box("totalBox")->text(), "216");
    box("totalBox")->setFocus();
    key(Qt::Key_Tab);  // leaving TOT does not cut it to 200
    EXPECT_EQ(box("totalBox")->text(), "216");
    EXPECT_EQ(panel("netPanel"), "205");
    find<QPushButton>(form.get(), "saveButton")->click();
    const PlayerRecord p = stored(1);
    EXPECT_EQ(wholeStrokes(p.GrossScore), 216);
    EXPECT_EQ(sumHoles(p.HoleScore), 216) << "the gross equals its holes";
    EXPECT_EQ(wholeStrokes(p.NetScore), 205);
    EXPECT_LT(p.NetScore, p.GrossScore);
    list()->clearSelection();
    choose("SMITH");
    EXPECT_EQ(box("totalBox")->text(), "216") << "shown again as stored";
}

// With nobody chosen the hole boxes take nothing and the cursor waits in the player list; a
// player chosen opens them.
TEST_F(ScoreEntryTest, NoTypingBeforeAPlayerIsChosen) {
    make({player("SMITH", "ANN", 0), player("ADAMS", "BOB", 0)});
    EXPECT_EQ(QApplication::focusWidget(), list()) << "the next step starts in the list";
    for (const char* name : {"hole1", "hole18", "totalBox", "puttsBox"}) {
        QLineEdit* b = box(name);
        EXPECT_FALSE(b->isEnabled()) << name;
        b->setFocus();
        QTest::keyClicks(b, "5");
        EXPECT_TRUE(b->text().isEmpty()) << name;
    }
    EXPECT_EQ(QApplication::focusWidget(), list());
    choose("ADAMS");
    EXPECT_TRUE(hole(1)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), hole(1));
    type("5");
    EXPECT_EQ(hole(1)->text(), "5");
    // Back from another screen, the form lists its players afresh with nobody chosen.
    f.prompts.answers = {core::PromptAnswer::No};
    ASSERT_TRUE(form->scoreEntry().leaveAllowed());
    form->refresh();
    EXPECT_FALSE(hole(1)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), list());
    for (const char* name : {"playerPanel", "flightPanel", "handicapPanel"})
        EXPECT_TRUE(panel(name).isEmpty()) << name << ": no player is shown as chosen";
}

// Alt+F4 (or the title bar) with a round typed and not saved asks as every other screen does.
TEST_F(ScoreEntryTest, ClosingTheMainFormWithARoundTypedAsks) {
    make({player("SMITH", "ANN", 0)});
    int quits = 0;
    f.nav.quit = [&quits] { ++quits; };
    choose("SMITH");
    type("4");
    type("4");  // an incomplete nine: Yes cannot save it
    f.prompts.answers = {core::PromptAnswer::Yes};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
    ASSERT_FALSE(f.prompts.asked.empty());
    EXPECT_EQ(f.prompts.asked[0].text, "Save Before Clearing?");
    EXPECT_EQ(f.prompts.texts().back(), "Enter a Score for Hole 3!");
    EXPECT_TRUE(form->isVisible()) << "nothing typed is lost: the program stays";
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(hole(2)->text(), "4");

    for (int h = 3; h <= 9; ++h) hole(h)->setText("4");
    f.prompts.asked.clear();
    f.prompts.answers = {core::PromptAnswer::Yes};
    form->close();  // the title bar's close
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Save Before Clearing?"});
    EXPECT_EQ(wholeStrokes(stored(1).GrossScore), 36) << "Yes saved the nine";
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(quits, 1);
}

TEST_F(ScoreEntryTest, ChangingPlayerAsksToSaveAndABlockedSaveKeepsTheEntry) {
    make({player("SMITH", "ANN", 0), player("ADAMS", "BOB", 0), player("CLARK", "CY", 0)});
    choose("SMITH");
    for (int h = 1; h <= 18; ++h) type("4");
    choose("ADAMS");  // Yes (the default answer) saves first
    ASSERT_FALSE(f.prompts.asked.empty());
    EXPECT_EQ(f.prompts.asked.back().text, "Save Before Clearing?");
    EXPECT_EQ(f.prompts.asked.back().buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(stored(1).NetHoleScore[3], 4);
    EXPECT_EQ(panel("playerPanel").trimmed(), "ADAMS BOB");

    type("4");
    type("4");
    box("totalBox")->setFocus();  // TOT 8 with an incomplete nine
    choose("CLARK");
    EXPECT_EQ(panel("playerPanel").trimmed(), "ADAMS BOB") << "the typed holes are not thrown away";
    EXPECT_EQ(hole(2)->text(), "4");
    EXPECT_EQ(f.ctx.selectedPlayer, 2);

    // No: the entry is dropped and the next player shown.
    f.prompts.answers = {core::PromptAnswer::No};
    choose("CLARK");
    EXPECT_EQ(panel("playerPanel").trimmed(), "CLARK CY");
    EXPECT_EQ(stored(2).GrossScore, 0);
}

TEST_F(ScoreEntryTest, ClearAsksAndKeepsThePutts) {
    PlayerRecord p = player("SMITH", "ANN", 0);
    p.HoleScore.fill(4);
    p.NetHoleScore.fill(4);
    p.GrossScore = 72.3;
    p.NetScore = 72.3;
    p.TotalPutts = 30;
    make({p});
    choose("SMITH");
    EXPECT_EQ(box("puttsBox")->text(), "30");
    f.prompts.answers = {core::PromptAnswer::No};
    find<QPushButton>(form.get(), "clearButton")->click();
    EXPECT_EQ(f.prompts.asked.back().text, "Clear Score?");
    EXPECT_EQ(f.prompts.asked.back().defaultButton, core::PromptDefault::Second);
    EXPECT_EQ(stored(1).GrossScore, 72.3);
    find<QPushButton>(form.get(), "clearButton")->click();
    EXPECT_EQ(stored(1).GrossScore, 0);
    EXPECT_EQ(stored(1).HoleScore[5], 0);
    EXPECT_EQ(stored(1).TotalPutts, 30);
    EXPECT_TRUE(hole(1)->text().isEmpty());
    f.prompts.beeps = 0;
    find<QPushButton>(form.get(), "clearButton")->click();
    EXPECT_EQ(f.prompts.beeps, 1) << "nothing to clear";
}

TEST_F(ScoreEntryTest, ListInTeeOrderFallsBackToNamesOnlyWithoutGroups) {
    std::vector<PlayerRecord> players{player("ADAMS", "A"), player("BAKER", "B"), player("CLARK", "C")};
    players[0].TeeOrder = 3;
    players[1].TeeOrder = 0;
    players[2].TeeOrder = 1;
    make(players, 1, 'N');
    ASSERT_EQ(list()->count(), 2);
    EXPECT_TRUE(list()->item(0)->text().startsWith("CLARK"));
    EXPECT_TRUE(list()->item(1)->text().startsWith("ADAMS")) << "record 1 last in tee order still lists by tee";
    EXPECT_FALSE(find<QLineEdit>(form.get(), "puttsBox")->isVisible());
    form->hide();
}

TEST_F(ScoreEntryTest, AHoleWithoutARankingWarnsOnce) {
    PlayerRecord lady = player("SMITH", "ANN", 10, 1);
    make({lady});
    CourseSettingRecord c = *f.data.readSetting(1);
    c.LadyHcpHole.fill(0);
    ASSERT_TRUE(f.data.courseSettings.write(1, c));
    form->refresh();
    choose("SMITH");
    type("5");
    type("5");
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Enter Course Hole Pars/Ratings First!"});
    EXPECT_TRUE(panel("netPanel").isEmpty()) << "no net value for a lady's unranked hole";
}

// A scorer's evening: 144 players in tee order, each round typed hole by hole, Save, the next
// player by the arrow key; no mouse.
TEST(ScoreEntryFlow, AFieldOf144EnteredByKeyboardInTeeOrder) {
    QuilletFixture q;
    q.seedSettings({"WHITE"});
    std::vector<PlayerRecord> field;
    for (int i = 1; i <= 144; ++i) {
        PlayerRecord p = player(("P" + std::to_string(1000 + i)).c_str(), "X", i % 30);
        p.TeeOrder = static_cast<std::int16_t>(145 - i);  // the last record tees off first
        p.GroupNumber = static_cast<std::int16_t>(groupOfTeeOrder(p.TeeOrder));
        field.push_back(p);
    }
    q.seedTournament("OPEN.TNT", 1, field);
    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    s.EntryOrder = 1;
    s.ClgaRetrogression = "Y";
    ASSERT_TRUE(writeRecords(q.dir.file(SettingsFileName), std::vector<TournamentSettingsRecord>{s}));
    q.start();
    MainForm& main = q.app->main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_EQ(q.data.openTournament("OPEN.TNT", 1), 0);
    q.ctx.tournamentLoaded = true;
    main.refresh();
    auto* list = find<QListWidget>(&main, "playerList");
    ASSERT_EQ(list->count(), 144);
    list->setFocus();

    for (int k = 1; k <= 144; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        const int record = 145 - k;
        ASSERT_EQ(q.ctx.selectedPlayer, record) << "player " << k << " in tee order";
        for (int h = 1; h <= 18; ++h) {
            const int strokes = 3 + (h + k) % 4;
            QTest::keyClicks(QApplication::focusWidget(), QString::number(strokes));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the cursor waits on Save
    }

    const auto saved = readRecords<PlayerRecord>(q.dir.file("OPEN.TNT"));
    ASSERT_EQ(saved.size(), 144u);
    for (int k = 1; k <= 144; ++k) {
        const PlayerRecord& p = saved[static_cast<std::size_t>(144 - k)];
        int gross = 0;
        for (int h = 1; h <= 18; ++h) gross += 3 + (h + k) % 4;
        EXPECT_EQ(wholeStrokes(p.GrossScore), gross) << k;
        EXPECT_EQ(p.NetScore, netRound(p.HoleScore, p.Handicap, setting("WHITE").MenHcpHole, false).netTotal +
                                  tieBreak(p.HoleScore, p.NetHoleScore, true).net)
            << k;
    }
    // The net index is in ascending order of the stored totals.
    const auto& net = q.data.indexes().net;
    ASSERT_EQ(net.size(), 144u);
    for (std::size_t i = 1; i < net.size(); ++i) EXPECT_LE(net[i - 1].score, net[i].score);
}

// Another screen rebuilds the score entry when it returns: a round being typed is never dropped
// without the scorer's answer, and a save that cannot be made keeps the main form where it was.
TEST(ScoreEntryFlow, OpeningAnotherScreenAsksToSaveTheRoundBeingTyped) {
    QuilletFixture q;
    q.seedSettings({"WHITE"});
    q.seedTournament("CUP.TNT", 1, {player("SMITH", "ANN", 0)});
    q.start();
    MainForm& main = q.app->main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_EQ(q.data.openTournament("CUP.TNT", 1), 0);
    q.ctx.tournamentLoaded = true;
    main.refresh();
    auto* list = find<QListWidget>(&main, "playerList");
    list->setCurrentRow(0);
    find<QLineEdit>(&main, "hole1")->setFocus();
    for (int h = 1; h <= 2; ++h) QTest::keyClicks(QApplication::focusWidget(), "4");  // an incomplete nine
    ASSERT_EQ(find<QLineEdit>(&main, "hole2")->text(), "4");

    q.prompts.answers = {core::PromptAnswer::Yes};
    q.app->navigator().openCourseSettings();
    EXPECT_EQ(q.prompts.texts(), (std::vector<std::string>{"Save Before Clearing?", "Enter a Score for Hole 3!"}));
    EXPECT_TRUE(main.isVisible()) << "the typed holes stay on the main form";
    EXPECT_EQ(find<QLineEdit>(&main, "hole2")->text(), "4");

    q.prompts.answers = {core::PromptAnswer::No};
    q.app->navigator().openCourseSettings();
    EXPECT_FALSE(main.isVisible()) << "dropped on the scorer's answer, the other screen opens";
    EXPECT_NE(visibleWindow("tcrs"), nullptr);
}
