// F1 on every window of the tournament program opens the help at that window's part: the main
// form, every window its menu items open, and the results windows. A window added later without
// its part in the help file fails here by name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <optional>

#include "TournamentFixture.h"
#include "report/Grid.h"
#include "report/Report.h"
#include "support/HelpWalk.h"
#include "tournament/screens/MainForm.h"
#include "ui/ReportWindow.h"
#include "ui/ResultsGridWindow.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {

QString helpFile() { return QString(FAIRLOW_SOURCE_DIR) + "/apps/quillet/Quillet.html"; }

// The program as main() wires it with the real help window, a tournament with players loaded.
struct HelpedQuillet : TournamentFixture {
    ui::HelpWindow realHelp{helpFile(), "Quillet Help"};
    std::optional<QuilletApp> app;
    HelpedQuillet() {
        seedSettings({"WHITE TEES"});
        seedTournament("SPRING.TNT", 1, {player("SMITH", "ANN", 12, 1), player("ADAMS", "BOB", 8)});
        app.emplace(ctx, QuilletPlatform{realHelp, places});
        app->start();
        EXPECT_EQ(data.openTournament("SPRING.TNT", 1), 0);
        ctx.tournamentLoaded = true;
        nav().showMain();
    }
    ~HelpedQuillet() {
        realHelp.close();
        // Screens that delete themselves on closing go first; the program's own windows go with it.
        testing_support::deleteSelfDeletingScreens();
        app.reset();
        QCoreApplication::processEvents();
    }
    Navigator& nav() { return app->navigator(); }
};

}  // namespace

TEST(HelpKey, EveryWindowOfTheTournamentProgramHasItsHelpAndF1OpensIt) {
    HelpedQuillet f;
    HelpWalk walk(f.realHelp, helpFile());
    MainForm& form = f.app->main();
    ASSERT_TRUE(form.isVisible());
    walk.check(&form);

    // Every menu item, as the scorer would choose it; Exit and the help itself left out.
    const QStringList leftOut{"exitItem", "helpItem"};
    int items = 0;
    for (QAction* item : form.findChildren<QAction*>()) {
        if (!item->objectName().endsWith("Item") || leftOut.contains(item->objectName())) continue;
        SCOPED_TRACE(item->objectName().toStdString());
        ++items;
        const QSet<QWidget*> before = shownWindows();
        walk.openAnsweringDialogs([item] {
            item->trigger();
            QCoreApplication::processEvents();
        });
        for (QWidget* window : windowsOpenedSince(before)) walk.check(window);
        closeWindowsOpenedSince(before);
        f.nav().showMain();
    }
    EXPECT_GE(items, 10);

    // The results windows: a report on screen and a results grid.
    {
        const QSet<QWidget*> before = shownWindows();
        report::Report report;
        report.add("A LINE");
        auto* lines = new ui::ReportWindow(report, f.prompts);
        lines->setAttribute(Qt::WA_DeleteOnClose);
        lines->show();
        report::Grid grid;
        grid.caption = "Results";
        grid.columns.push_back({"Name"});
        grid.addRow()[0] = "ADAMS BOB";
        auto* results = new ui::ResultsGridWindow(grid, f.prompts);
        results->setAttribute(Qt::WA_DeleteOnClose);
        results->show();
        for (QWidget* window : windowsOpenedSince(before)) walk.check(window);
        closeWindowsOpenedSince(before);
    }
    for (const char* name : {"scor", "tfil", "tcrs", "dflt", "adpl", "grps", "tsrt", "tsel", "sav", "shw", "disp"})
        EXPECT_TRUE(walk.checked().contains(name)) << name;
    for (const char* name : {"paperChoice", "printPreview", "messages", "contents"})
        EXPECT_TRUE(walk.sections().contains(name)) << name;
}
