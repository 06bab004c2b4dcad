// Select Tournament Sort and Selection wiring: spins and their beeps, "Add to Totals?", what
// Continue sends to the output, refusals, hints, and the results window with its CSV.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include "TournamentFixture.h"
#include "support/ReportDoubles.h"
#include "tournament/Results.h"
#include "tournament/screens/PlayerListingScreen.h"
#include "tournament/screens/ResultsSelectionScreen.h"
#include "ui/ResultsGridWindow.h"
#include "ui/SpinPanel.h"

using namespace tournament_testing;
using tournament::PlayerRecord;
using tournament::screens::PlayerListingScreen;
using tournament::screens::ResultsSelectionScreen;

namespace {

// Works the two selection screens, the results window and the paper output on a small tournament
// in a temporary folder. ResultsScreens seeds and opens OPEN.TNT, and hands the screens a
// RecordedReports, so a displayed list is read back from its grids and a printed one from its
// printed reports. The players come from scored(), where a gross of 0 stands for a player without
// a score. The last two tests go past the screens: one saves a hand-made grid as CSV, the other
// renders a computed report to a PDF.
PlayerRecord scored(const char* last, const char* first, double gross, int handicap, int flight = 1) {
    PlayerRecord p = player(last, first, handicap);
    p.Flight = static_cast<std::int16_t>(flight);
    p.Street = "1 MAIN ST";
    // Every hole is 4 whatever the gross says, so hole averages come out as exactly 4.0 even for a
    // gross of 80 or 85.
    for (std::size_t h = 0; h < 18; ++h) p.HoleScore[h] = 4;
    p.GrossScore = gross;
    // Without the test for 0, DOE (gross 0, handicap 5) would get a net of -5 and look like a
    // scored player.
    p.NetScore = gross > 0 ? gross - handicap : 0;
    return p;
}

// Records are numbered from 1 in seeding order: ADAMS 1, BAKER 2, COLE 3, DOE 4. BAKER alone is in
// flight 2 and DOE alone has no score; the row counts and the picked number "3" in the tests rest
// on this, so add new players at the end and recheck the counts.
struct ResultsScreens : TournamentFixture {
    RecordedReports output;
    int mainShown = 0;
    ResultsScreens() {
        seedSettings({"HOME"});
        seedTournament("OPEN.TNT", 1,
                       {scored("ADAMS", "AL", 72, 0), scored("BAKER", "BO", 80, 2, 2), scored("COLE", "CY", 85, 12),
                        scored("DOE", "JO", 0, 5)});
        data.openProgramFiles();
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_EQ(data.openTournament("OPEN.TNT", 1), 0);
        // The file is opened straight through data, without the file screen, so the flag is set by
        // hand.
        ctx.tournamentLoaded = true;
        // There is no main form here; the counter shows how often a screen asked for it.
        nav.showMain = [this] { ++mainShown; };
    }
};

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

}  // namespace

TEST(ResultsSelectionScreenTest, SpinsShowTheirValuesBeepOnRefusalsAndAddToTotalsFollows) {
    ResultsScreens f;
    ResultsSelectionScreen s(f.ctx, f.nav, f.output);
    s.show();
    auto* competition = find<ui::SpinPanel>(&s, "competitionPanel");
    auto* sorting = find<ui::SpinPanel>(&s, "sortingPanel");
    auto* grouping = find<ui::SpinPanel>(&s, "groupingPanel");
    auto* flight = find<ui::SpinPanel>(&s, "flightPanel");
    auto* addToTotals = find<QCheckBox>(&s, "addToTotalsCheck");
    EXPECT_EQ(s.windowTitle(), "Select Tournament Sort ");
    EXPECT_EQ(competition->text(), "Standard");
    EXPECT_EQ(flight->text(), "All");
    EXPECT_FALSE(addToTotals->isVisible());

    // Stepping back from the first value wraps round to the last. Nobody touches the grouping
    // panel, so its change to Group Totals is made by the screen itself.
    click(competition->previousArrow());  // Round Robin
    EXPECT_EQ(competition->text(), "Round Robin");
    EXPECT_EQ(grouping->text(), "Group Totals");
    EXPECT_TRUE(addToTotals->isVisible());
    click(grouping->previousArrow());  // Individual refused
    EXPECT_EQ(f.prompts.beeps, 1);
    EXPECT_EQ(grouping->text(), "Group Totals");
    // A refused value is not shown, yet the spin keeps its place on it. This click therefore lands
    // on Group Totals again, and only then can the Up key reach Multiple Rounds.
    click(grouping->nextArrow());  // goes on from Individual to Group Totals
    grouping->setFocus();
    QTest::keyClick(grouping, Qt::Key_Up);  // Multiple Rounds
    EXPECT_EQ(grouping->text(), "Multiple Rounds");
    EXPECT_FALSE(addToTotals->isVisible());

    sorting->setFocus();
    QTest::keyClick(sorting, Qt::Key_Down);  // Gross/Net refused for Round Robin
    // The counter runs on through the whole test: one beep from the grouping, one from the
    // sorting. The accepted steps in between added none.
    EXPECT_EQ(f.prompts.beeps, 2);
    EXPECT_EQ(sorting->text(), "Gross");
    // Key and arrow step the same value: All to 1, then 1 to 2.
    QTest::keyClick(flight, Qt::Key_Up);
    click(flight->nextArrow());
    EXPECT_EQ(flight->text(), "2");
}

TEST(ResultsSelectionScreenTest, ContinueDisplaysOrPrintsTheStrokePlayListAndStoresHoleAverages) {
    ResultsScreens f;
    ResultsSelectionScreen s(f.ctx, f.nav, f.output);
    s.show();
    click(find<QWidget>(&s, "continueButton"));
    ASSERT_EQ(f.output.grids.size(), 1u);
    EXPECT_EQ(f.output.grids[0].caption, "Gross Sort -  Standard   Flight All");
    ASSERT_EQ(f.output.grids[0].rows.size(), 3u);  // DOE has no score
    EXPECT_EQ(f.output.grids[0].rows[0][2], " ADAMS AL");

    // Same selection as before, now to paper: the grid count is not checked again, only that one
    // report was printed.
    click(find<QRadioButton>(&s, "printOption"));
    click(find<QWidget>(&s, "continueButton"));
    ASSERT_EQ(f.output.printed.size(), 1u);
    EXPECT_EQ(f.output.printed[0].lines[0].text, "  FAIRLOW QUILLET  STANDARD   FLIGHT ALL  12-13-2026");
    // The printed gross list stored this run's hole averages in tntset.txt.
    const auto stored = readRecords<tournament::TournamentSettingsRecord>(f.dir.file(tournament::SettingsFileName));
    ASSERT_FALSE(stored.empty());
    // Read back from the file, not from memory. ADAMS, BAKER and COLE count and DOE does not; the
    // list has run twice by now, yet the count is 3 and not 6.
    EXPECT_EQ(stored[0].HoleAverageCount, 3);
    EXPECT_FLOAT_EQ(stored[0].HoleAverage[0], 4.0f);
}

TEST(ResultsSelectionScreenTest, NothingCombinationsBeepAndEscapeBringsTheMainFormBack) {
    ResultsScreens f;
    ResultsSelectionScreen s(f.ctx, f.nav, f.output);
    s.show();
    click(find<ui::SpinPanel>(&s, "competitionPanel")->nextArrow());  // Callaway
    // Callaway, Multiple Rounds, Gross: nothing runs.
    click(find<ui::SpinPanel>(&s, "groupingPanel")->previousArrow());
    // Grouping started at Individual, so one step back wrapped round to Multiple Rounds.
    click(find<QWidget>(&s, "continueButton"));
    EXPECT_EQ(f.prompts.beeps, 1);
    // Both outputs are checked, since a beep alone would not prove that no empty report was sent.
    EXPECT_TRUE(f.output.grids.empty() && f.output.printed.empty());
    EXPECT_TRUE(s.isVisible());

    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_EQ(f.mainShown, 1);
}

TEST(PlayerListingScreenTest, ControlsFollowTheListsAndContinueRefusesOrRuns) {
    ResultsScreens f;
    // Set before the screen is built, so that the check near the end can show that the screen
    // leaves the setting alone.
    f.data.settings.HelpTips = "N";
    PlayerListingScreen s(f.ctx, f.nav, f.output);
    s.show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    auto* range = find<QListWidget>(&s, "rangeList");
    auto* order = find<QListWidget>(&s, "orderList");
    auto* flightBox = find<QLineEdit>(&s, "flightBox");
    auto* sizes = find<QListWidget>(&s, "labelSizeList");
    auto* guests = find<QCheckBox>(&s, "guestsOnlyCheck");
    auto* doubleSpace = find<QCheckBox>(&s, "doubleSpaceCheck");
    auto* print = find<QRadioButton>(&s, "printOption");
    auto* cont = find<QWidget>(&s, "continueButton");
    EXPECT_EQ(sizes->item(0)->text(), "4\"x1\"x2 Page");
    EXPECT_TRUE(flightBox->isVisible());
    EXPECT_FALSE(sizes->isVisible() || guests->isVisible() || doubleSpace->isVisible());

    // The refusal must send nothing: the single grid expected after the second click would
    // otherwise be the second one.
    click(cont);
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{"No Flight Entered"}));
    QTest::keyClicks(flightBox, "1");
    click(cont);
    ASSERT_EQ(f.output.grids.size(), 1u);
    // DOE is listed here despite having no score, unlike in the results list, which drops such
    // players.
    EXPECT_EQ(f.output.grids[0].rows.size(), 3u);  // ADAMS, COLE, DOE of flight 1

    click(print);
    EXPECT_TRUE(doubleSpace->isVisible());
    // Print was already chosen, so the check that follows only shows that labels keep it; the
    // click on Display further down is what tests that it cannot be left.
    order->setCurrentRow(3);  // Mailing Labels
    EXPECT_TRUE(print->isChecked());
    EXPECT_TRUE(sizes->isVisible() && guests->isVisible() && guests->isChecked());
    EXPECT_FALSE(doubleSpace->isVisible());
    click(find<QRadioButton>(&s, "displayOption"));
    EXPECT_TRUE(print->isChecked());  // labels are always printed

    range->setCurrentRow(2);  // Single Player
    EXPECT_TRUE(find<QLineEdit>(&s, "playerBox")->isVisible());
    EXPECT_FALSE(flightBox->isVisible() || guests->isVisible());
    click(cont);  // no player picked: a beep, never record 0
    EXPECT_EQ(f.prompts.beeps, 1);
    auto* nameBox = find<QLineEdit>(&s, "playerBox");
    nameBox->setFocus();
    QTest::keyClicks(nameBox, "CO");
    // Leaving the box with Tab looks the typed letters up; "CO" fits COLE alone, hence a single
    // pick.
    QTest::keyClick(nameBox, Qt::Key_Tab);
    auto* picks = find<QListWidget>(&s, "playerPickList");
    ASSERT_EQ(picks->count(), 1);
    picks->setCurrentRow(0);
    // A list's items get their mouse events through the viewport, so the click goes there, at the
    // middle of the item. Making the row current is not the same as clicking it.
    QTest::mouseClick(picks->viewport(), Qt::LeftButton, {}, picks->visualItemRect(picks->item(0)).center());
    // The pick replaces the typed letters with the record number, and COLE was seeded third.
    EXPECT_EQ(nameBox->text(), "3");
    click(cont);
    ASSERT_EQ(f.output.printed.size(), 1u);
    EXPECT_EQ(f.output.printed[0].texts()[1], "   CY COLE");

    // Its hints show although help tips are off, and the setting stays off.
    EXPECT_FALSE(f.data.settings.helpTipsOn());
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_EQ(f.mainShown, 1);
}

// The screen keeps its size and its arrows and Continue keep their places while the competition
// spins through every value and "Add to Totals?" comes and goes.
TEST(ResultsSelectionScreenTest, KeepsItsSizeWhileTheValuesChange) {
    ResultsScreens f;
    ResultsSelectionScreen s(f.ctx, f.nav, f.output);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    auto* competition = find<ui::SpinPanel>(&s, "competitionPanel");
    auto* flight = find<ui::SpinPanel>(&s, "flightPanel");
    auto* addToTotals = find<QCheckBox>(&s, "addToTotalsCheck");
    QWidget* continueButton = find<QPushButton>(&s, "continueButton");
    // The starting measures are taken once the window is exposed, when its first layout is done.
    // Positions are mapped to the screen's own coordinates, so moving the window would not upset
    // them.
    const QSize size = s.size();
    const QPoint arrow = competition->nextArrow()->mapTo(&s, QPoint(0, 0));
    const QPoint cont = continueButton->mapTo(&s, QPoint(0, 0));
    bool totalsSeen = false;
    for (int i = 0; i < 14; ++i) {
        click(competition->nextArrow());
        // Qt posts layout changes as events; without running them here the old geometry would be
        // measured and a jump could go unnoticed.
        QCoreApplication::processEvents();
        totalsSeen = totalsSeen || addToTotals->isVisible();
        EXPECT_EQ(s.size(), size) << competition->text().toStdString();
        EXPECT_EQ(competition->nextArrow()->mapTo(&s, QPoint(0, 0)), arrow) << competition->text().toStdString();
        EXPECT_EQ(continueButton->mapTo(&s, QPoint(0, 0)), cont) << competition->text().toStdString();
    }
    // Guards the loop: if the check box had never appeared, the steady size would prove little.
    EXPECT_TRUE(totalsSeen);
    for (int i = 0; i < 300; ++i) click(flight->nextArrow());  // 1 up to 300
    EXPECT_EQ(s.size(), size);
}

TEST(ResultsGridWindowTest, ShowsEveryRowAndSavesTheGridAsCsv) {
    TempDir dir;
    FakePrompts prompts;
    report::Grid grid = tournament::resultsGrid("Gross Sort -  Standard   Flight All");
    // The first cell is the row number, so row index 59 must show "60". The name carries a leading
    // space and a comma on purpose, for the CSV check.
    for (int i = 0; i < 60; ++i) grid.addRow() = {std::to_string(i + 1), "", " SMITH, JO", "Y", "72", "0", "72"};
    ui::ResultsGridWindow w(grid, prompts);
    EXPECT_EQ(w.objectName(), "disp");
    EXPECT_EQ(w.table()->rowCount(), 60);
    EXPECT_EQ(w.table()->horizontalHeaderItem(2)->text(), "Player's Name");
    EXPECT_EQ(w.table()->item(59, 0)->text(), "60");
    const QString path = QString::fromStdString(dir.file("results.csv"));
    ASSERT_TRUE(w.saveCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at the line feed alone leaves the carriage return on each line, which is why the
    // expected texts end in \r.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Each column has a name of its own a spreadsheet can use.
    EXPECT_EQ(lines[0], "Gross Place,Net Place,Player,In Competition,Gross,Handicap,Net\r");
    // The empty Net Place stays as an empty field between two commas; the name loses its leading
    // space and is quoted because of its comma.
    EXPECT_EQ(lines[1], "1,,\"SMITH, JO\",Y,72,0,72\r");
    // The folder "missing" does not exist, so this save fails. The one prompt counted next belongs
    // to it, which also shows that the good save asked nothing.
    EXPECT_FALSE(w.saveCsv(QString::fromStdString(dir.file("missing/x.csv"))));
    EXPECT_EQ(prompts.asked.size(), 1u);
}

#include <QPrinter>

#include "ui/ReportRenderer.h"

TEST(ResultsPaper, APrintedGrossListRendersToAPdfPageByPage) {
    ResultsScreens f;
    std::vector<PlayerRecord> players;
    for (int i = 0; i < 30; ++i) {
        // Gross runs from 70 to 99, handicaps start over at 0 after 19, and flights alternate. For
        // i = 25 that gives gross 95, handicap 5, net 90, flight 2.
        PlayerRecord p = scored("PLAYER", "NUMBER", 70 + i, i % 20, 1 + i % 2);
        p.HomeCourse = "PINE VALLEY";
        players.push_back(p);
    }
    std::vector<tournament::ScoreIndexEntry> gross, net;
    for (int i = 0; i < 30; ++i) {
        // Index entries carry player numbers from 1, while the vector counts from 0, hence i + 1
        // beside players[i].
        gross.push_back({i + 1, players[static_cast<std::size_t>(i)].GrossScore});
        net.push_back({i + 1, players[static_cast<std::size_t>(i)].NetScore});
    }
    // Entries were added in player order; gross already rises that way, but net does not, as it
    // falls from 70 at i = 19 to 90 - 0 = 90 at i = 20 only by jumping.
    tournament::sortScoreIndex(gross);
    tournament::sortScoreIndex(net);
    const tournament::ResultsInput in{players, gross, net, tournament::Competition::Standard};
    const auto stats = tournament::computeHoleStatistics(in, setting("HOME"), 0);
    const auto rep = tournament::strokePlayReport(tournament::individualResults(in, tournament::Sorting::Gross, 0), in,
                                                  f.data.settings, core::Date{2026, 12, 13}, &stats);
    // Fixes the page count before rendering, so a wrong count in the PDF below points at the
    // renderer and not at the pagination.
    ASSERT_EQ(report::paginate(rep).size(), 2u);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QString::fromStdString(f.dir.file("results.pdf"));
    printer.setOutputFileName(path);
    ASSERT_TRUE(ui::renderReport(rep, printer, ui::defaultReportFont()));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts page objects only: the character after "Page" must be a line feed or a space, which
    // leaves out the "/Type /Pages" node of the page tree.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);
}
