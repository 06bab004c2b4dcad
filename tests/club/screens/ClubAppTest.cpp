// The club program's screens handing over to one another, as main() wires them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "club/ClubContext.h"
#include "club/screens/AccessScreen.h"
#include "club/screens/ClubApp.h"
#include "club/screens/MaintenanceMenu.h"
#include "support/ClubFixture.h"

using namespace club;
using namespace club::screens;
using namespace testing_support;

// Runs the real screens together on a temporary folder with recorded prompts, checking that one
// window gives way to the next and comes back. Each test starts the app, presses M on the access
// screen to reach the menu, and triggers menu items by object name. The windows they open are
// looked up by name among the visible ones. After such a window closes, pending events are
// processed before the menu's state is read.
TEST(ClubApp, AccessScreenMenuAndBack) {
    ClubProgramFixture f;
    f.app.start();
    ASSERT_TRUE(f.app.access().isVisible());
    EXPECT_TRUE(std::filesystem::exists(f.dir.file("memnx.txt")));

    // Operator entry (a fresh settings file): "Maintenance" opens the menu at once.
    QTest::keyClick(&f.app.access(), Qt::Key_M);
    EXPECT_TRUE(f.app.maintenance().isVisible());
    EXPECT_FALSE(f.app.access().isVisible());
    EXPECT_EQ(f.ctx.caller, CallerMark::Maintenance);

    // A screen opened from the menu returns to it when it closes.
    f.app.maintenance().findChild<QAction*>("defaultSettingsItem")->trigger();
    QWidget* settings = visibleWindow("sup");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(f.app.maintenance().isMinimized());
    QTest::keyClick(settings, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f.app.maintenance().isMinimized());
    EXPECT_EQ(visibleWindow("sup"), nullptr);

    // "&Return To Main Screen" brings the access screen back.
    QTest::mouseClick(f.app.maintenance().findChild<QPushButton*>("returnButton"), Qt::LeftButton);
    EXPECT_TRUE(f.app.access().isVisible());
    EXPECT_EQ(f.ctx.caller, CallerMark::AccessScreen);
    EXPECT_TRUE(f.prompts.asked.empty());
}

TEST(ClubApp, ProgramEndsOnlyFromTheMenu) {
    ClubProgramFixture f;
    f.app.start();
    // Closing the access screen is ignored: it stays visible and the data files stay open, which
    // leaves the menu's exit item as the way out.
    f.app.access().close();
    EXPECT_TRUE(f.app.access().isVisible());
    EXPECT_TRUE(f.data.members.isOpen());

    // "&Exit", answered No: files closed, the program ends.
    QTest::keyClick(&f.app.access(), Qt::Key_M);
    // Queued before the trigger, because the question is asked and answered while trigger() is
    // still running.
    f.prompts.answers.push_back(core::PromptAnswer::No);
    f.app.maintenance().findChild<QAction*>("exitItem")->trigger();
    // Must be an ASSERT, since back() on an empty vector is undefined.
    ASSERT_FALSE(f.prompts.asked.empty());
    EXPECT_EQ(f.prompts.asked.back().text, "Save files before exiting?");
    EXPECT_FALSE(f.data.members.isOpen());
    EXPECT_EQ(f.help.closed, 1);
}

TEST(ClubApp, CourseItemsOpenCourseMaintenance) {
    ClubProgramFixture f;
    f.app.start();
    QTest::keyClick(&f.app.access(), Qt::Key_M);
    auto* add = f.app.maintenance().findChild<QAction*>("addCourseItem");
    f.app.maintenance().refreshItems();
    // Checked after refreshItems(), so a greyed-out item fails here and not as a missing window
    // further down.
    ASSERT_TRUE(add->isEnabled());
    add->trigger();
    QWidget* courses = visibleWindow("gcr");
    ASSERT_NE(courses, nullptr);
    // The menu item passes the operation on through the shared context, and "A" is the add mode of
    // the course screen.
    EXPECT_EQ(f.ctx.modeCode, "A");
    courses->close();
    QApplication::processEvents();
    EXPECT_FALSE(f.app.maintenance().isMinimized());
}

TEST(ClubApp, MembershipItemsOpenMembershipData) {
    ClubProgramFixture f;
    f.app.start();
    QTest::keyClick(&f.app.access(), Qt::Key_M);
    f.app.maintenance().refreshItems();
    auto* add = f.app.maintenance().findChild<QAction*>("addMemberItem");
    auto* edit = f.app.maintenance().findChild<QAction*>("editMemberItem");
    // Being enabled does not mean being accepted: with no courses on file the add item can be
    // chosen, and the refusal comes as a message.
    ASSERT_TRUE(add->isEnabled());
    ASSERT_TRUE(edit->isEnabled());

    // No course yet: adding is refused, editing is not.
    add->trigger();
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{"No Courses Entered!"}));
    EXPECT_EQ(visibleWindow("adm"), nullptr);
    edit->trigger();
    QWidget* screen = visibleWindow("adm");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), "Edit Membership Record");
    EXPECT_TRUE(f.app.maintenance().isMinimized());
    // Escape is sent only once the window is active, so the key does not arrive during the switch
    // from the menu.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    QTest::keyClick(screen, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(visibleWindow("adm"), nullptr);
    EXPECT_FALSE(f.app.maintenance().isMinimized());
    // Leaving the screen clears the operation, so the next item starts without a leftover mode.
    EXPECT_EQ(f.ctx.modeCode, "");

    core::CourseRecord home;
    home.CourseName = "HOME";
    // append() returns the record number, counted from 1. One course is enough to lift the refusal
    // seen above.
    ASSERT_EQ(f.data.courses.append(home), 1);
    add->trigger();
    // Looked up afresh, because the pointer from the edit step refers to a window that has already
    // closed.
    screen = visibleWindow("adm");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), "Add Membership Record");
    screen->close();
    QApplication::processEvents();
}
