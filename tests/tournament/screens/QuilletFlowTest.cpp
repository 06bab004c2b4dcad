// Whole keyboard-and-mouse flows through the tournament program as main() wires it, from a fresh
// folder: the first course setting, the first tournament, backing it up.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "TournamentFixture.h"
#include "tournament/screens/MainForm.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

// Both tests work a real QuilletFixture: start() runs the program in the fixture's folder, and
// results are read from the widgets, from the recorded prompts and from the files on disk. The
// first test is one long chain, where a stored course setting unlocks tournament selection and the
// loaded tournament is what gets backed up, so its stages cannot be reordered. The second test
// writes its settings record before start(), because the stored host folder is judged during
// start-up.
TEST(QuilletFlow, FirstSettingAndFirstTournamentFromAFreshFolder) {
    QuilletFixture q;
    q.start();
    MainForm& main = q.app->main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_TRUE(std::filesystem::exists(q.dir.file("tntset.txt")));
    EXPECT_TRUE(q.data.settings.helpTipsOn());

    // No course setting yet.
    find<QToolButton>(&main, "folderButton")->click();
    EXPECT_EQ(q.prompts.texts(), std::vector<std::string>{"Enter Course Rating First"});
    EXPECT_EQ(visibleWindow("tfil"), nullptr);

    // The course settings screen hides the main form until it closes.
    find<QAction>(&main, "courseSettingsItem")->trigger();
    QWidget* tcrs = visibleWindow("tcrs");
    ASSERT_NE(tcrs, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(tcrs));
    EXPECT_FALSE(main.isVisible());
    auto* name = find<QLineEdit>(tcrs, "newSettingBox");
    name->setFocus();
    QTest::keyClicks(name, "white");
    find<QLineEdit>(tcrs, "menPar1")->setFocus();
    // The digits go to whichever widget has the focus, not to menPar1 by name, so the total of 18
    // x 4 = 72 checked below also proves that the focus moves on after each digit.
    for (int h = 0; h < 18; ++h) QTest::keyClicks(QApplication::focusWidget(), "4");
    QTest::keyClick(tcrs, Qt::Key_S, Qt::AltModifier);  // the access key clicks a moment later
    EXPECT_TRUE(QTest::qWaitFor([&] { return q.data.settingCount() == 1; }));
    EXPECT_EQ(q.data.readSetting(1)->MenParTotal, 72);
    find<QPushButton>(tcrs, "exitButton")->click();
    EXPECT_TRUE(main.isVisible());

    // The first tournament.
    q.prompts.asked.clear();
    find<QAction>(&main, "selectFileItem")->trigger();
    QWidget* tfil = visibleWindow("tfil");
    ASSERT_NE(tfil, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(tfil));
    auto* fileName = find<QLineEdit>(tfil, "newNameBox");
    fileName->setFocus();
    QTest::keyClicks(fileName, "club cup");
    find<QPushButton>(tfil, "continueButton")->click();
    EXPECT_EQ(visibleWindow("tfil"), nullptr);
    EXPECT_TRUE(q.ctx.tournamentLoaded);
    // The typed "club cup" loses its space and is upper-cased for the file name, while the panel
    // shows the same name as "Clubcup.tnt".
    EXPECT_TRUE(std::filesystem::exists(q.dir.file("CLUBCUP.TNT")));
    EXPECT_EQ(find<QLabel>(&main, "tournamentPanel")->text(), "Clubcup.tnt");
    EXPECT_EQ(find<QLabel>(&main, "settingPanel")->text(), "White");
    // The list was cleared before the command, so empty means the earlier refusal did not come
    // back once a setting existed.
    EXPECT_TRUE(q.prompts.asked.empty());

    // Saved to drive A:.
    TempDir stick;
    // The temporary folder plays the drive and has to be listed before the backup screen is
    // opened.
    q.places.folders = {stick.path()};
    find<QToolButton>(&main, "backupButton")->click();
    QWidget* sav = visibleWindow("sav");
    ASSERT_NE(sav, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sav));
    find<QPushButton>(sav, "continueButton")->click();
    EXPECT_TRUE(std::filesystem::exists(stick.file("CLUBCUP.TNT")));
    QTest::keyClick(sav, Qt::Key_Escape);
    EXPECT_EQ(visibleWindow("sav"), nullptr);
    EXPECT_TRUE(main.isVisible());
}

TEST(QuilletFlow, AHostFolderThatIsNotThereIsSaidAndKept) {
    QuilletFixture q;
    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    s.HostDir = "/nowhere/club/";
    s.HelpTips = "N";
    ASSERT_TRUE(writeRecords(q.dir.file(SettingsFileName), std::vector<TournamentSettingsRecord>{s}));
    q.start();
    // Stops here on a wrong count, since the next lines index asked[0].
    ASSERT_EQ(q.prompts.asked.size(), 1u);
    EXPECT_EQ(q.prompts.asked[0].text, "Wrong Path! Enter New Path in Default Settings");
    EXPECT_EQ(q.prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(q.prompts.asked[0].icon, core::PromptIcon::Critical);
    const auto stored = readRecords<TournamentSettingsRecord>(q.dir.file(SettingsFileName)).at(0);
    EXPECT_EQ(stored.HostDir.trimmed(), "/nowhere/club/");
    EXPECT_EQ(stored.HelpTips.str(), "N");
    // This test never sets MaxPlayers, so 500 is a default that has to survive in the stored
    // record beside the kept path and the "N".
    EXPECT_EQ(stored.MaxPlayers, 500);
}
