// The real seams of the club program: the tournament program run as a process and the help window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "club/screens/MaintenanceMenu.h"
#include "club/screens/QuilletProgram.h"
#include "support/ClubDoubles.h"
#include "support/ClubFixture.h"
#include "ui/HelpWindow.h"

using namespace club;
using namespace club::screens;
using namespace testing_support;

namespace {
// A stand-in for the tournament program: runs a moment, then leaves a mark beside itself.
void writeStandIn(const std::string& folder, const char* body, bool executable = true) {
    const std::string path = folder + "/quillet";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before its mode is set and it is run.
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), executable ? 0755 : 0644);
}

std::string shippedHelpFile() {
    // __FILE__ may be relative to the build folder (compiler cache); the source folder is absolute.
    return (std::filesystem::path(QT_TESTCASE_SOURCEDIR) / "../apps/brackel/Brackel.html").string();
}
}  // namespace

TEST(QuilletProgram, MissingProgramIsNotAvailable) {
    TempDir dir;
    QuilletProgram program(QString::fromStdString(dir.path()));
    EXPECT_FALSE(program.available());
    program.runAndWait();  // returns at once
}

TEST(QuilletProgram, WaitsForTheProgramToEnd) {
    TempDir dir;
    // The mark is placed through the script's own path, so it lands in the temporary folder
    // whatever the working directory is.
    writeStandIn(dir.path(), "sleep 0.3\ntouch \"$(dirname \"$0\")/ended\"");
    QuilletProgram program(QString::fromStdString(dir.path()));
    ASSERT_TRUE(program.available());
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // The timer can fire only while runAndWait handles events, so any tick proves that the wait
    // did not block the event loop.
    timer.start(20);
    QElapsedTimer clock;
    clock.start();
    program.runAndWait();
    EXPECT_TRUE(std::filesystem::exists(dir.file("ended")));
    // Set somewhat below the 300 ms sleep to leave room for timing differences.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_GT(ticks, 0);  // the program kept its event loop turning meanwhile
}

TEST(QuilletProgram, MenuWaitsMinimisedForTheStandInAndComesBack) {
    ClubFixture f;
    writeStandIn(f.dir.path(), "sleep 0.4\ntouch \"$(dirname \"$0\")/ended\"");
    ASSERT_TRUE(f.data.openDataFiles().ok());
    QuilletProgram program(QString::fromStdString(f.dir.path()));
    RecorderHelp help;
    MaintenanceMenu menu(f.ctx, f.nav, program, help);
    ASSERT_TRUE(showActive(&menu));

    // Each flag starts at the value that fails the test, so a timer that did not fire could not
    // pass unnoticed.
    bool minimisedMeanwhile = false, disabledMeanwhile = false, endedMeanwhile = true;
    QTimer::singleShot(150, [&] {
        minimisedMeanwhile = menu.isMinimized();
        disabledMeanwhile = !menu.isEnabled();
        endedMeanwhile = std::filesystem::exists(f.dir.file("ended"));
    });
    menu.findChild<QAction*>("tournamentsItem")->trigger();

    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Start Quillet?"});
    EXPECT_TRUE(minimisedMeanwhile);
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_FALSE(endedMeanwhile);
    // The mark is there once trigger() returns, so the menu did wait for the end.
    EXPECT_TRUE(std::filesystem::exists(f.dir.file("ended")));
    EXPECT_FALSE(menu.isMinimized());
    EXPECT_TRUE(menu.isEnabled());
    // The member file must be open for use once the menu is back.
    EXPECT_TRUE(f.data.members.isOpen());
    menu.hide();
}

TEST(QuilletProgram, ProgramThatCannotStartRestoresTheMenuSilently) {
    ClubFixture f;
    writeStandIn(f.dir.path(), "exit 0", false);  // readable, not executable
    ASSERT_TRUE(f.data.openDataFiles().ok());
    QuilletProgram program(QString::fromStdString(f.dir.path()));
    RecorderHelp help;
    MaintenanceMenu menu(f.ctx, f.nav, program, help);
    menu.show();
    menu.findChild<QAction*>("tournamentsItem")->trigger();
    // The question before the start is the only prompt; the failed start adds none.
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Start Quillet?"});
    EXPECT_FALSE(menu.isMinimized());
    EXPECT_TRUE(menu.isEnabled());
    menu.hide();
}

TEST(HelpWindow, ShippedHelpOpensAtItsContents) {
    // Checked first, so that a wrong path is not mistaken for a fault in the window.
    ASSERT_TRUE(std::filesystem::exists(shippedHelpFile()));
    ui::HelpWindow help(QString::fromStdString(shippedHelpFile()), "Brackel Help");
    help.showContents();
    QTextBrowser* browser = help.browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->objectName(), "helpWindow");
    const QString text = browser->toPlainText();
    // The topics are looked for in the plain text, so markup in the page does not matter.
    for (const char* topic : {"Brackel Help: Contents", "The access screen", "The maintenance menu",
                              "Program default settings", "Backing up and restoring", "Reset Indexes"})
        EXPECT_TRUE(text.contains(topic)) << topic;
    help.close();
    // close() hides the browser but does not destroy it, so the pointer can still be used here.
    EXPECT_FALSE(browser->isVisible());
}

TEST(HelpWindow, MissingHelpFileIsSaidInTheWindow) {
    TempDir dir;
    // The folder is empty, so the path is well formed but leads to no file. The window must still
    // open and give the message as its text.
    ui::HelpWindow help(ui::HelpWindow::helpFileIn(QString::fromStdString(dir.path()), "Brackel.html"), "Brackel Help");
    help.showContents();
    EXPECT_TRUE(help.browser()->toPlainText().contains("was not found"));
    help.close();
}
