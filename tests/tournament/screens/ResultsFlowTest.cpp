// The results flow through the program as main() wires it: the main form's command opens Select
// Tournament Sort, Continue opens the results window, closing it brings the screen back, Esc
// brings the main form back; the player listings return to their own screen.
#include <QAction>
#include <QPushButton>
#include <QTableWidget>

#include "TournamentFixture.h"
#include "tournament/screens/MainForm.h"

using namespace tournament_testing;

TEST(ResultsFlow, FromTheMainFormToTheResultsWindowAndBack) {
    QuilletFixture q;
    q.seedSettings({"HOME"});
    tournament::PlayerRecord a = player("ADAMS", "AL", 4);
    a.GrossScore = 80;
    a.NetScore = 76;
    a.HoleScore.fill(4);
    q.seedTournament("CUP.TNT", 1, {a, player("BAKER", "BO", 2)});
    q.start();
    auto& main = q.app->main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    find<QAction>(&main, "sortedScoresItem")->trigger();
    EXPECT_EQ(q.prompts.texts(), std::vector<std::string>{"Load a Tournament File First!"});
    EXPECT_EQ(visibleWindow("tsrt"), nullptr);

    ASSERT_EQ(q.data.openTournament("CUP.TNT", 1), 0);
    q.ctx.tournamentLoaded = true;
    main.refresh();
    find<QAction>(&main, "sortedScoresItem")->trigger();
    QWidget* tsrt = visibleWindow("tsrt");
    ASSERT_NE(tsrt, nullptr);
    EXPECT_FALSE(main.isVisible());
    find<QPushButton>(tsrt, "continueButton")->click();
    QWidget* disp = visibleWindow("disp");
    ASSERT_NE(disp, nullptr);
    EXPECT_EQ(disp->windowTitle(), "Gross Sort -  Standard   Flight All");
    auto* grid = find<QTableWidget>(disp, "resultsGrid");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 2)->text(), " ADAMS AL");
    ASSERT_TRUE(QTest::qWaitForWindowActive(disp));
    QTest::keyClick(disp, Qt::Key_Escape);
    EXPECT_EQ(visibleWindow("disp"), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(tsrt));
    QTest::keyClick(tsrt, Qt::Key_Escape);
    EXPECT_EQ(visibleWindow("tsrt"), nullptr);
    EXPECT_TRUE(main.isVisible());

    find<QAction>(&main, "listingsItem")->trigger();
    QWidget* tsel = visibleWindow("tsel");
    ASSERT_NE(tsel, nullptr);
    tsel->close();  // the title bar's close acts as Exit
    EXPECT_TRUE(main.isVisible());
}
