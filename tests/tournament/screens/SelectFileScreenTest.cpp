// Select Tournament File: the list, the course setting a file names, new names, deleting, Continue.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "TournamentFixture.h"
#include "tournament/screens/SelectFileScreen.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {
// Drives the file selection screen over real files in a temporary fixture folder, then checks the
// list, the boxes, the recorded prompts, the shared context and the files left on disk. SetUp
// seeds the folder before it builds the screen, so a test starts with two tournament files and
// nothing loaded. Picking a row only shows a file; a test must click Continue before it can expect
// a tournament to be loaded. Prompts take their answers from a queue the test fills, and an empty
// queue answers Yes.
class SelectFileTest : public ::testing::Test {
protected:
    TournamentFixture f;
    // The screen deletes itself once closed, so this guarded pointer turns null instead of
    // dangling.
    QPointer<SelectFileScreen> screen;
    int mainShown = 0;

    void SetUp() override {
        // Settings are numbered in seeding order: WHITE 1, BLUE 2, RED 3. SPRING.TNT names 3,
        // which is RED, while fall.tnt names 9, which does not exist.
        f.seedSettings({"WHITE", "BLUE", "RED"});
        f.seedTournament("SPRING.TNT", 3, {player("SMITH", "ANN"), player("JONES", "BOB")});
        f.seedTournament("fall.tnt", 9, {player("ADAMS", "CY")});
        // Another extension in the same folder, which the list must leave out.
        ASSERT_TRUE(core::writeWholeFile(f.dir.file("NOTES.TXT"), {}));
        f.data.openProgramFiles();
        f.nav.showMain = [this] { ++mainShown; };
        screen = new SelectFileScreen(f.ctx, f.nav);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        // The window has to be active, or the focus checks and typed keys would not reach its
        // boxes.
        ASSERT_TRUE(showActive(screen));
    }
    // Covers a test that leaves the screen open; after a close has deleted it the pointer is null
    // and the delete does nothing.
    void TearDown() override { delete screen.data(); }
    QListWidget* files() { return find<QListWidget>(screen, "fileList"); }
    QComboBox* settings() { return find<QComboBox>(screen, "settingList"); }
    QLineEdit* newName() { return find<QLineEdit>(screen, "newNameBox"); }
    QString panel() { return find<QLabel>(screen, "selectedFilePanel")->text(); }
    void pick(const char* name) {
        auto found = files()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        files()->setCurrentItem(found[0]);
    }
    void clickContinue() { find<QPushButton>(screen, "continueButton")->click(); }
};
}  // namespace

TEST_F(SelectFileTest, ListsTournamentFilesAndTheSettingsSortedByName) {
    QStringList names;
    for (int i = 0; i < files()->count(); ++i) names << files()->item(i)->text();
    // Capitals come before small letters here; ignoring case would put fall.tnt first.
    EXPECT_EQ(names, (QStringList{"SPRING.TNT", "fall.tnt"}));
    ASSERT_EQ(settings()->count(), 3);
    EXPECT_EQ(settings()->itemText(0), "BLUE");
    // The name fills 25 characters (4 + 21), 20 blanks follow, and the setting number ends the
    // text in two places. The number is needed because the sorted row, 0, is not the setting
    // number, 2.
    EXPECT_EQ(settings()->itemData(0).toString(), "BLUE" + QString(21, ' ') + QString(20, ' ') + " 2");
    EXPECT_EQ(settings()->currentIndex(), 0);
    EXPECT_FALSE(find<QPushButton>(screen, "newSettingButton")->isVisible());
}

TEST_F(SelectFileTest, ClickingAFileShowsItAndItsCourseSetting) {
    pick("SPRING.TNT");
    EXPECT_EQ(panel(), "SPRING.TNT");
    EXPECT_TRUE(settings()->currentText().startsWith("RED"));
    // A file naming a setting that is gone leaves the choice where it was.
    pick("fall.tnt");
    EXPECT_EQ(panel(), "fall.tnt");
    EXPECT_TRUE(settings()->currentText().startsWith("RED"));
    EXPECT_FALSE(f.data.tournamentOpen()) << "only a look until Continue";
}

TEST_F(SelectFileTest, ContinueOpensTheListedFileWithTheChosenSetting) {
    pick("SPRING.TNT");
    settings()->setCurrentIndex(0);  // BLUE, setting 2
    clickContinue();
    EXPECT_TRUE(f.ctx.tournamentLoaded);
    EXPECT_EQ(f.data.tournamentName(), "SPRING.TNT");
    EXPECT_EQ(f.data.courseSettingNo(), 2);
    // Read back from disk, and from the second record: the new setting replaces the 3 seeded there
    // too, not just in the first record.
    EXPECT_EQ(readRecords<PlayerRecord>(f.dir.file("SPRING.TNT")).at(1).CourseSettingNo, 2);
    EXPECT_EQ(f.data.playerCount(), 2);
    // Deletion on close may wait for the event loop, so a hidden screen counts as closed as well
    // as a null pointer.
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    EXPECT_EQ(mainShown, 1);
}

TEST_F(SelectFileTest, TypedNameCreatesTheFileUpperCasedOvertypedAndCut) {
    newName()->setFocus();
    QTest::keyClicks(newName(), "abcdefghij");
    // Return neither continues nor clears the box: all ten letters are still there, and only the
    // file name is cut to eight.
    QTest::keyClick(newName(), Qt::Key_Return);  // dropped
    EXPECT_EQ(newName()->text(), "ABCDEFGHIJ");
    clickContinue();
    EXPECT_TRUE(std::filesystem::exists(f.dir.file("ABCDEFGH.TNT")));
    EXPECT_EQ(f.data.tournamentName(), "ABCDEFGH.TNT");
    EXPECT_EQ(f.data.courseSettingNo(), 2) << "the first setting in the sorted list";
    EXPECT_TRUE(f.ctx.tournamentLoaded);
}

TEST_F(SelectFileTest, NameInUseIsRefusedAndTheBoxCleared) {
    newName()->setFocus();
    QTest::keyClicks(newName(), "spring");
    clickContinue();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Filename In Use"});
    EXPECT_EQ(newName()->text(), "");
    EXPECT_TRUE(newName()->hasFocus());
    EXPECT_FALSE(f.ctx.tournamentLoaded);
    EXPECT_TRUE(screen->isVisible());
    f.prompts.asked.clear();
    // The typed extension does not count: FALL.XYZ collides with fall.tnt. The refusal left the
    // box empty and focused, so typing starts a fresh name.
    QTest::keyClicks(newName(), "FALL.XYZ");
    clickContinue();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Filename In Use"}) << "fall.tnt, in any case";
}

TEST_F(SelectFileTest, NothingChosenAsksBeforeLeaving) {
    f.prompts.answers = {core::PromptAnswer::No};
    clickContinue();
    ASSERT_EQ(f.prompts.texts(), std::vector<std::string>{"No File Selected. Exit Anyway?"});
    EXPECT_EQ(f.prompts.asked[0].buttons, core::PromptButtons::YesNo);
    EXPECT_TRUE(screen->isVisible());
    // The single No has been used up, so this second click is answered Yes and the screen closes
    // with nothing loaded.
    clickContinue();
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    EXPECT_FALSE(f.ctx.tournamentLoaded);
}

TEST_F(SelectFileTest, ANameBeginningWithZeroCountsAsNoName) {
    newName()->setFocus();
    QTest::keyClicks(newName(), "0ABC");
    // No keeps the screen open, so the checks below show that the name was neither created nor
    // loaded.
    f.prompts.answers = {core::PromptAnswer::No};
    clickContinue();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"No File Selected. Exit Anyway?"});
    EXPECT_FALSE(f.ctx.tournamentLoaded);
    EXPECT_FALSE(std::filesystem::exists(f.dir.file("0ABC.TNT")));
}

TEST_F(SelectFileTest, DeletingAFileAsksAndDeletingTheLoadedOneUnloadsIt) {
    // Loaded first, so that the deletion hits the open tournament and has to close it and reset
    // the loaded flag.
    ASSERT_EQ(f.data.openTournament("SPRING.TNT", 3), 0);
    f.ctx.tournamentLoaded = true;
    pick("SPRING.TNT");
    f.prompts.answers = {core::PromptAnswer::No};
    find<QPushButton>(screen, "deleteButton")->click();
    ASSERT_EQ(f.prompts.asked.size(), 1u);
    EXPECT_EQ(f.prompts.asked[0].text, "Are You Sure You Want To Delete SPRING.TNT?");
    EXPECT_EQ(f.prompts.asked[0].title, "Attention!");
    EXPECT_EQ(f.prompts.asked[0].icon, core::PromptIcon::Critical);
    EXPECT_TRUE(std::filesystem::exists(f.dir.file("SPRING.TNT")));
    // Answered Yes by default, unlike the click above; only fall.tnt stays listed.
    find<QPushButton>(screen, "deleteButton")->click();
    EXPECT_FALSE(std::filesystem::exists(f.dir.file("SPRING.TNT")));
    EXPECT_EQ(files()->count(), 1);
    EXPECT_EQ(panel(), "");
    EXPECT_FALSE(f.data.tournamentOpen());
    EXPECT_FALSE(f.ctx.tournamentLoaded);
}

TEST_F(SelectFileTest, EscClosesWithoutLoading) {
    pick("SPRING.TNT");
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    EXPECT_FALSE(f.ctx.tournamentLoaded);
    // Leaving by Esc returns to the main form just as Continue does, exactly once.
    EXPECT_EQ(mainShown, 1);
}
