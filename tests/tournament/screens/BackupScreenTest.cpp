// The tournament program's backup screen: its places, the two restore questions, no tournament.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "TournamentFixture.h"
#include "tournament/screens/BackupScreen.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {
// Seeds a folder with one tournament and a course setting, and uses a second folder, stick, in
// place of drive A. The screen deletes itself when closed and the QPointer then turns null, so
// TearDown can delete whatever is left before f, on whose parts the screen is built, goes away.
class BackupScreenTest : public ::testing::Test {
protected:
    TournamentFixture f;
    TempDir stick;
    QPointer<BackupScreen> screen;

    void SetUp() override {
        f.seedSettings({"WHITE"});
        f.seedTournament("CUP.TNT", 1, {player("SMITH", "ANN")});
        // Opened after the seeding, so that the seeded files are read and not created empty.
        f.data.openProgramFiles();
        f.places.folders = {stick.path()};
    }
    void TearDown() override { delete screen.data(); }
    void open(BackupMode mode) {
        screen = new BackupScreen(f.ctx, f.nav, f.places, mode);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        ASSERT_TRUE(showActive(screen));
    }
};
}  // namespace

TEST_F(BackupScreenTest, WithoutATournamentSaysSoAndCloses) {
    open(BackupMode::Save);
    EXPECT_EQ(screen->windowTitle(), "Backup Files");
    find<QPushButton>(screen, "continueButton")->click();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"No Tournament File Selected!"});
    // Closing deletes the screen through the event loop, so at this point it may be gone or just
    // hidden.
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    EXPECT_TRUE(std::filesystem::is_empty(stick.path()));
}

TEST_F(BackupScreenTest, SaveToDriveAAndToATypedFolder) {
    ASSERT_EQ(f.data.openTournament("CUP.TNT", 1), 0);
    f.ctx.tournamentLoaded = true;
    open(BackupMode::Save);
    EXPECT_TRUE(find<QRadioButton>(screen, "driveAOption")->isChecked());
    EXPECT_FALSE(find<QLabel>(screen, "pathLabel")->isVisible());
    find<QPushButton>(screen, "continueButton")->click();
    for (const char* name : {"CUP.TNT", "tntcrs.txt", "tntset.txt"})
        EXPECT_TRUE(std::filesystem::exists(stick.file(name))) << name;

    TempDir other;
    find<QRadioButton>(screen, "otherOption")->click();
    EXPECT_TRUE(find<QLabel>(screen, "pathLabel")->isVisible());
    find<QLineEdit>(screen, "pathBox")->setText(QString::fromStdString(other.path()));
    find<QPushButton>(screen, "continueButton")->click();
    EXPECT_TRUE(std::filesystem::exists(other.file("CUP.TNT")));
    // Neither backup asked or reported anything, and copying leaves the tournament open with its
    // player.
    EXPECT_TRUE(f.prompts.asked.empty());
    EXPECT_TRUE(f.data.tournamentOpen());
    EXPECT_EQ(f.data.playerCount(), 1);
}

TEST_F(BackupScreenTest, RestoreAsksBothQuestions) {
    ASSERT_EQ(f.data.openTournament("CUP.TNT", 1), 0);
    // Two players on the stick against one in the open file, so playerCount() tells whether a
    // restore took place.
    ASSERT_TRUE(writeRecords(stick.file("CUP.TNT"), std::vector<PlayerRecord>{player("A", "1"), player("B", "2")}));
    std::filesystem::copy_file(f.dir.file("tntcrs.txt"), stick.file("tntcrs.txt"));
    std::filesystem::copy_file(f.dir.file("tntset.txt"), stick.file("tntset.txt"));
    open(BackupMode::Restore);
    EXPECT_EQ(screen->windowTitle(), "Restore Files");
    // Cancel on the second question must leave everything as it was. No answers are left for the
    // second round, and the restore goes through, so an unanswered question counts as agreed.
    f.prompts.answers = {core::PromptAnswer::Ok, core::PromptAnswer::Cancel};
    find<QPushButton>(screen, "continueButton")->click();
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{"This will overprint your current files!", "Are You Sure?"}));
    EXPECT_EQ(f.data.playerCount(), 1);
    f.prompts.asked.clear();
    find<QPushButton>(screen, "continueButton")->click();
    EXPECT_EQ(f.prompts.asked.size(), 2u);
    EXPECT_EQ(f.data.playerCount(), 2);
    // The restored file is in use with its indexes rebuilt, without the test calling
    // openTournament() again.
    EXPECT_EQ(f.data.indexes().name.size(), 2u);
}

// The keys of the backup form: arrows to "Other" go on into the folder box, Enter there moves on,
// Escape and Alt+F4 leave like Exit.
TEST_F(BackupScreenTest, EnterMovesOnAndEscapeOrAltF4Leaves) {
    open(BackupMode::Save);
    // "Other" chosen by the arrow keys leaves the cursor in the folder box, as a click does.
    auto* driveA = find<QRadioButton>(screen, "driveAOption");
    ASSERT_TRUE(driveA->hasFocus());
    QTest::keyClick(driveA, Qt::Key_Down);
    // The first Down moved the focus, so the second goes to whichever button has it now. Pending
    // events are then run before the focus is checked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_TRUE(find<QRadioButton>(screen, "otherOption")->isChecked());
    auto* path = find<QLineEdit>(screen, "pathBox");
    ASSERT_TRUE(path->hasFocus());
    QTest::keyClicks(path, "/tmp/x");
    QTest::keyClick(path, Qt::Key_Return);
    EXPECT_FALSE(path->hasFocus());
    EXPECT_TRUE(f.prompts.texts().empty()) << "Enter copies nothing";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    // The first screen deletes itself after closing, so the pointer can take a second one to try
    // the other key.
    open(BackupMode::Save);
    QTest::keyClick(screen, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
}
