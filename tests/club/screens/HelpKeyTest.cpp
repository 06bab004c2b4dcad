// F1 on every window of the club program opens the help at that window's part: the access
// screen, the maintenance menu, every window its menu items open, and the windows those open.
// A window added later without its part in the help file fails here by name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <optional>

#include "club/SampleData.h"
#include "club/screens/AccessScreen.h"
#include "club/screens/ClubApp.h"
#include "club/screens/MaintenanceMenu.h"
#include "core/Dates.h"
#include "report/Report.h"
#include "support/ClubFixture.h"
#include "support/HelpWalk.h"
#include "ui/HelpKey.h"
#include "ui/Look.h"
#include "ui/ReportWindow.h"

using namespace club;
using namespace club::screens;
using namespace testing_support;

namespace {

QString helpFile() { return QString(FAIRLOW_SOURCE_DIR) + "/apps/brackel/Brackel.html"; }

// The club program as main() wires it, with the real help window on the shipped help file, over a
// sample club (operator entry, courses, members).
struct HelpedClub : ClubFixture {
    RecorderTournament tournament;
    ui::HelpWindow help{helpFile(), "Brackel Help"};
    FolderPlaces places;
    RecordedReports reports;
    std::optional<ClubApp> app;

    HelpedClub() {
        EXPECT_TRUE(club::writeSampleClub(dir.path(), club::makeSampleClub(30)));
        app.emplace(ctx, ClubPlatform{tournament, help, places, &reports});
        app->start();
    }
    ~HelpedClub() {
        help.close();
        // Screens that delete themselves on closing go first; the program's own windows go with it.
        testing_support::deleteSelfDeletingScreens();
        app.reset();
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST(HelpKey, EveryWindowOfTheClubProgramHasItsHelpAndF1OpensIt) {
    HelpedClub f;
    HelpWalk walk(f.help, helpFile());
    walk.check(&f.app->access());

    QTest::keyClick(&f.app->access(), Qt::Key_M);
    MaintenanceMenu& menu = f.app->maintenance();
    ASSERT_TRUE(menu.isVisible());
    walk.check(&menu);

    // Every item of the menu, as the operator would choose it; the items that end the program,
    // start the other one or open the help itself are left out.
    const QStringList leftOut{"exitItem", "tournamentsItem", "helpItem"};
    int items = 0;
    for (QAction* item : menu.findChildren<QAction*>()) {
        if (!item->objectName().endsWith("Item") || leftOut.contains(item->objectName())) continue;
        SCOPED_TRACE(item->objectName().toStdString());
        menu.refreshItems();
        ASSERT_TRUE(item->isEnabled()) << "every item of the menu opens something in this build";
        ++items;
        const QSet<QWidget*> before = shownWindows();
        walk.openAnsweringDialogs([item] {
            item->trigger();
            QCoreApplication::processEvents();
        });
        for (QWidget* window : windowsOpenedSince(before)) walk.check(window);
        closeWindowsOpenedSince(before);
        menu.showNormal();
    }
    EXPECT_GT(items, 25);

    // Windows that other windows open: score entry, a day's tee times, a report on screen.
    {
        const QSet<QWidget*> before = shownWindows();
        f.app->navigator().openScoreEntry();
        f.app->navigator().openReservationDay(ReservationMode::OperatorEdit, core::dateKey(f.clock.today()));
        report::Report report;
        report.lines.push_back({"A LINE"});
        auto* shown = new ui::ReportWindow(report, f.prompts);
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->show();
        for (QWidget* window : windowsOpenedSince(before)) walk.check(window);
        closeWindowsOpenedSince(before);
    }
    for (const char* name : {"ads", "mtn", "scr", "dsp", "adm", "imp", "pcc", "gcr", "sup", "pgm", "sav", "skd", "rsv", "rtm",
                             "tup", "sel", "shw"})
        EXPECT_TRUE(walk.checked().contains(name)) << name;
    // Kit windows that only a printer run opens.
    for (const char* name : {"paperChoice", "printPreview", "messages", "contents"})
        EXPECT_TRUE(walk.sections().contains(name)) << name;
}

TEST(HelpKey, F1PressesEnterOnTheNumberPanelAndOpensTheHelpOtherwise) {
    HelpedClub f;
    AccessScreen& access = f.app->access();
    QTest::keyClick(&access, Qt::Key_R);
    QWidget* box = access.findChild<QWidget*>("numberBox");
    ASSERT_TRUE(box && box->isVisible());
    QTest::keyClicks(box, "99999");
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_TRUE(!f.help.browser() || !f.help.browser()->isVisible()) << "F1 is [Enter] on the number panel";
    EXPECT_EQ(access.findChild<QLabel*>("promptLabel")->text(), "Membership Number Not Found! Please Try Again");

    // Back on the main state F1 is help again.
    QTest::keyClick(box, Qt::Key_F4);
    QTest::keyClick(&access, Qt::Key_F1);
    ASSERT_NE(f.help.browser(), nullptr);
    EXPECT_EQ(f.help.shownSection(), "ads");
}

// F1 on a message box opens the part that explains the messages; every window wears the kit's look.
TEST(HelpKey, MessagesHaveTheirPartAndEveryWindowTheKitsLook) {
    HelpedClub f;
    QMessageBox box(QMessageBox::Critical, "Attention", "This resets the ringerboard and number of games played to zero!",
                    QMessageBox::Ok | QMessageBox::Cancel);
    QTimer::singleShot(0, &box, [&] {
        QTest::keyClick(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &box, Qt::Key_F1);
        box.reject();
    });
    box.exec();
    EXPECT_EQ(f.help.shownSection(), "messages");

    const QColor window = ui::clubPalette().color(QPalette::Window);
    QTest::keyClick(&f.app->access(), Qt::Key_M);
    EXPECT_EQ(f.app->access().palette().color(QPalette::Window), window);
    EXPECT_EQ(f.app->maintenance().palette().color(QPalette::Window), window);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), ui::clubPalette().color(QPalette::Highlight));
}
