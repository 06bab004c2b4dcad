// The Backup Files screen's wiring: the places, the keys, the operation the menu asked for, and the
// program ending after a save-and-exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "club/screens/BackupScreen.h"
#include "core/RecordFile.h"
#include "support/ClubDoubles.h"
#include "support/ClubFixture.h"
#include "ui/HintPanel.h"

using namespace club;
using namespace club::screens;
using core::PromptAnswer;
using namespace testing_support;

namespace {
// Drives the backup screen with key presses over a temporary set of data files, then checks which
// files were copied, what was asked, and whether the menu came back or the program ended. The nav
// callbacks are swapped for counters, so returning to the menu and quitting can be told apart. A
// test fills places before open() and queues prompt answers before the Alt+C that starts the copy.
// The names listed here are the ones filesIn() counts, so 8 means a complete set.
const char* kFiles[] = {"members.txt", "courses.txt", "settings.txt", "ttimes.txt",
                        "rtimes.txt",  "index.txt",   "memix.txt",    "memnx.txt"};

class BackupScreenTest : public ::testing::Test, public ClubFixture {
protected:
    // Members are destroyed in reverse order, so the screen goes first, while the places, the
    // folders and the fixture's context still exist.
    TempDir stick;
    FolderPlaces places;
    int menuRestored = 0;
    int quits = 0;
    std::unique_ptr<BackupScreen> screen;

    void SetUp() override {
        // Written before the data files are opened, so it is the courses file they open. Its 480
        // bytes count as one record, which the restore test needs: count() is 1 before a restore
        // and 0 after it.
        core::writeWholeFile(dir.file("courses.txt"), std::vector<std::uint8_t>(480, 'C'));
        ASSERT_TRUE(data.openDataFiles().ok());
        nav.showMaintenance = [this] { ++menuRestored; };
        nav.quit = [this] { ++quits; };
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, when no screen has been
        // made yet.
        if (screen) screen->hide();
    }
    // The screen takes its operation from ctx.modeCode, so the mode is set before the screen is
    // built. A second call in one test builds the new screen first and then destroys the old one.
    BackupScreen& open(const char* mode) {
        ctx.modeCode = mode;
        screen = std::make_unique<BackupScreen>(ctx, nav, places);
        EXPECT_TRUE(showActive(screen.get()));
        return *screen;
    }
    void alt(Qt::Key key) { pressAccessKey(screen.get(), key); }
    // The qualified name is needed because this member hides the free function it calls.
    template <typename W>
    W* find(const char* name) { return testing_support::find<W>(screen.get(), name); }
    // Walks down the option group from A to B to the typed folder. The second Down goes to
    // whatever has the focus, because the first one has moved it to B. A failed ASSERT leaves only
    // this helper; the calling test carries on.
    void chooseOther(const std::string& typed) {
        auto* a = find<QRadioButton>("driveAOption");
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_TRUE(find<QRadioButton>("otherOption")->isChecked());
        auto* box = find<QLineEdit>("pathBox");
        box->setFocus();
        QTest::keyClicks(box, QString::fromStdString(typed));
    }
    // Counts names only, from 0 to 8; contents have to be compared separately.
    int filesIn(const std::string& folder) {
        int n = 0;
        for (const char* f : kFiles) n += std::filesystem::exists(folder + "/" + f) ? 1 : 0;
        return n;
    }
};
}  // namespace

TEST_F(BackupScreenTest, CaptionFollowsTheOperation) {
    const std::pair<const char*, const char*> cases[] = {{"S", "Backup Files"}, {"SE", "Backup Files"},
                                                         {"RE", "Restore Files"}};
    for (auto [mode, caption] : cases) {
        open(mode);
        EXPECT_EQ(screen->windowTitle().toStdString(), caption) << mode;
        EXPECT_EQ(screen->objectName(), "sav");
        EXPECT_TRUE(find<QRadioButton>("driveAOption")->isChecked());
        EXPECT_EQ(find<QRadioButton>("driveAOption")->text(), " A: Drive");
        EXPECT_EQ(find<QRadioButton>("driveBOption")->text(), " B: Drive");
        EXPECT_FALSE(find<QLabel>("pathLabel")->isVisible());
    }
}

TEST_F(BackupScreenTest, SaveToATypedFolderByKeyboard) {
    open("S");
    const std::string target = stick.file("Club Backup");
    std::filesystem::create_directory(target);
    chooseOther(target);
    EXPECT_TRUE(find<QLabel>("pathLabel")->isVisible());
    EXPECT_EQ(find<QLabel>("pathLabel")->text(), "Enter a folder as /media/usb/club/");
    alt(Qt::Key_C);
    // The target folder was created empty, so all eight files come from this save.
    EXPECT_EQ(filesIn(target), 8);
    EXPECT_EQ(core::readWholeFile(target + "/courses.txt"), core::readWholeFile(dir.file("courses.txt")));
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_TRUE(screen->isVisible());
    // A plain save lets the program carry on, so the data files must be open afterwards.
    EXPECT_TRUE(data.courses.isOpen());

    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(ctx.modeCode.empty());
    EXPECT_EQ(menuRestored, 1);
    EXPECT_EQ(quits, 0);
}

TEST_F(BackupScreenTest, EmptyFolderBoxDoesNothing) {
    open("S");
    // Spaces alone count as no folder: no copy, no question, not even a beep.
    chooseOther("   ");
    alt(Qt::Key_C);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(prompts.beeps, 0);
    EXPECT_TRUE(data.members.isOpen());
}

TEST_F(BackupScreenTest, DrivesAAndBAreTheRemovablePlaces) {
    std::filesystem::create_directory(stick.file("a"));
    std::filesystem::create_directory(stick.file("b"));
    // Position in the list decides the drive: the first folder is A, the second B.
    places.folders = {stick.file("a"), stick.file("b")};
    open("S");
    alt(Qt::Key_C);
    EXPECT_EQ(filesIn(stick.file("a")), 8);
    // Only the chosen drive is written to; B stays empty until its option is selected.
    EXPECT_EQ(filesIn(stick.file("b")), 0);
    auto* a = find<QRadioButton>("driveAOption");
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Down);
    ASSERT_TRUE(find<QRadioButton>("driveBOption")->isChecked());
    alt(Qt::Key_C);
    EXPECT_EQ(filesIn(stick.file("b")), 8);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(BackupScreenTest, NoRemovableDriveAsksToContinue) {
    open("S");
    // places.folders is left empty, so drive A has no folder behind it and the screen has to ask.
    prompts.answers = {PromptAnswer::Cancel};
    alt(Qt::Key_C);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Drive Unavailable! Continue?"});
    EXPECT_TRUE(data.members.isOpen());
}

TEST_F(BackupScreenTest, RestoreWarnsAndCancelCopiesNothing) {
    const std::string source = stick.path();
    // Empty files make a restore visible, because the one course record disappears once they are
    // copied in.
    for (const char* f : kFiles) core::writeWholeFile(source + "/" + f, {});
    open("RE");
    chooseOther(source);
    prompts.answers = {PromptAnswer::Cancel};
    alt(Qt::Key_C);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"This will overprint your current files!"});
    // OK destroys the current files: a stray Enter answers Cancel.
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(prompts.asked[0].defaultButton, core::PromptDefault::Second);
    EXPECT_EQ(data.courses.count(), 1);
    EXPECT_TRUE(find<ui::HintPanel>("hintPanel")->text().isEmpty()) << "nothing was restored";

    // The queued Cancel has been used up, so this press gets the prompt double's own answer, which
    // lets the restore run.
    alt(Qt::Key_C);  // OK this time
    EXPECT_EQ(data.courses.count(), 0);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(find<ui::HintPanel>("hintPanel")->text(), " Files restored");
}

TEST_F(BackupScreenTest, ASaveSaysSoAndClosingTheWindowLeavesAsExitDoes) {
    std::filesystem::create_directory(stick.file("a"));
    places.folders = {stick.file("a")};
    open("S");
    alt(Qt::Key_C);
    EXPECT_EQ(filesIn(stick.file("a")), 8);
    EXPECT_EQ(find<ui::HintPanel>("hintPanel")->text(), " Files saved");
    QTest::keyClick(screen.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(ctx.modeCode.empty());
    EXPECT_EQ(menuRestored, 1);
}

TEST_F(BackupScreenTest, SaveAndExitEndsTheProgramAfterSaving) {
    places.folders = {stick.path()};
    open("SE");
    alt(Qt::Key_C);
    EXPECT_EQ(filesIn(stick.path()), 8);
    EXPECT_EQ(quits, 1);
    // The menu must not come back on the way out; only the quit callback runs.
    EXPECT_EQ(menuRestored, 0);
}

TEST_F(BackupScreenTest, SaveAndExitStoppedOrLeftKeepsTheProgramRunning) {
    open("SE");
    prompts.answers = {PromptAnswer::Cancel};  // no drive A
    alt(Qt::Key_C);
    EXPECT_EQ(quits, 0);
    // Leaving by Exit in save-and-exit mode goes back to the menu, because only a finished save
    // ends the program.
    alt(Qt::Key_X);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(ctx.modeCode.empty());
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(menuRestored, 1);
}
