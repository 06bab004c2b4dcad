// Select Tournament Sort running the competition reports: each family reaches the output with its
// caption and first row, print goes to paper, a save that failed is told, and in the wired program
// the results window opens over the hidden main form and closes back to the selection.
#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <filesystem>

#include "../CompetitionBuilders.h"
#include "TournamentFixture.h"
#include "support/ReportDoubles.h"
#include "tournament/screens/MainForm.h"
#include "tournament/screens/ResultsSelectionScreen.h"
#include "ui/SpinPanel.h"

using namespace tournament_testing;
using tournament::HoleArray;
using tournament::PlayerRecord;
using tournament::screens::ResultsSelectionScreen;

namespace {

// A player of a group with hole scores (pars are 4) and net holes as given.
PlayerRecord member(const char* last, const char* first, const HoleArray& gross, const HoleArray& net, int handicap,
                    int group, int teeOrder) {
    PlayerRecord p = grouped(scoredPlayer(last, first, gross), group, teeOrder);
    p.Handicap = static_cast<std::int16_t>(handicap);
    p.NetHoleScore = net;
    int sum = 0;
    for (auto v : net) sum += v;
    p.NetScore = sum;
    return p;
}

HoleArray with(HoleArray h, std::initializer_list<std::pair<int, int>> holeScores) {
    for (auto [hole, score] : holeScores) h[static_cast<std::size_t>(hole - 1)] = static_cast<std::int16_t>(score);
    return h;
}

// Group 1: ADAMS 72 (net 72), BAKER 90 (net 72). Group 2: COLE 70 with birdies on 1 and 2
// (net 60), DOE 91 (net 71).
struct CompetitionScreens : TournamentFixture {
    RecordedReports output;
    CompetitionScreens() {
        seedSettings({"HOME"});
        seedTournament(
            "OPEN.TNT", 1,
            {member("ADAMS", "AL", allHoles(4), allHoles(4), 0, 1, 1),
             member("BAKER", "BO", allHoles(5), allHoles(4), 18, 1, 2),
             member("COLE", "CY", with(allHoles(4), {{1, 3}, {2, 3}}),
                    with(allHoles(4), {{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}),
                    10, 2, 3),
             member("DOE", "JO", with(allHoles(5), {{18, 6}}), with(allHoles(4), {{1, 3}, {2, 3}, {18, 5}}), 20, 2, 4)});
        data.openProgramFiles();
        EXPECT_EQ(data.openTournament("OPEN.TNT", 1), 0);
        ctx.tournamentLoaded = true;
    }
};

// Steps a spin panel forward until it shows the text (refused values beep and are passed over).
void choose(QWidget* screen, const char* panel, const QString& text) {
    auto* spin = find<ui::SpinPanel>(screen, panel);
    for (int i = 0; i < 8 && spin->text() != text; ++i) QTest::mouseClick(spin->nextArrow(), Qt::LeftButton);
    ASSERT_EQ(spin->text(), text) << panel;
}

void choose(QWidget* s, const char* competition, const char* sorting, const char* grouping) {
    choose(s, "competitionPanel", competition);
    choose(s, "sortingPanel", sorting);
    choose(s, "groupingPanel", grouping);
}

void cont(QWidget* s) { QTest::mouseClick(find<QWidget>(s, "continueButton"), Qt::LeftButton); }

using Row = std::vector<std::string>;
std::string name12(const char* last, const char* first) { return std::string(last) + " " + pad(first, 12); }

// Makes every later write to the open file at path fail as a disk error would, reads still working:
// the descriptor the program holds is swapped for a read-only one on the same file.
bool failWritesTo(const std::string& path) {
    const auto target = std::filesystem::canonical(path);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const auto link = std::filesystem::read_symlink(entry.path(), ec);
        if (ec || link != target) continue;
        const int fd = std::stoi(entry.path().filename().string());
        const int readOnly = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (readOnly < 0) return false;
        const bool swapped = ::dup2(readOnly, fd) == fd;
        ::close(readOnly);
        return swapped;
    }
    return false;
}

}  // namespace

TEST(CompetitionScreens, EachFamilyReachesTheResultsWindowWithItsCaptionAndFirstRow) {
    struct Case {
        const char *competition, *sorting, *grouping;
        std::string caption;
        Row first;
    } cases[] = {
        // Team totals 162 and 161: group 2 first.
        {"Standard", "Gross", "Group Totals", "Gross Sort - Standard   Flight All",
         {"", "", name12("COLE", "CY"), "Y", "70", "10", "60"}},
        // Best ball on net holes: group 1 72, group 2 60.
        {"Best Ball", "Net", "Group Totals", "Net Sort - Best Ball   Flight All",
         {"", "", name12("COLE", "CY"), "Y", "70", "10", "60"}},
        // Callaway nets 72 + 78 and 70 + 80: a tie, the first group closed first.
        {"Callaway", "Net", "Group Totals", "Net Sort - Callaway   Flight All",
         {"", "", name12("ADAMS", "AL"), "Y", "72", "0", "72"}},
        {"Hidden Hole", "Gross", "Group Totals", "Gross Sort - Hidden Hole   Flight All",
         {"", "", name12("COLE", "CY"), "Y", "70", "0", "70"}},
        // Gross points: COLE 2 birdies and 16 pars = 38; his net points (48) are not stored yet.
        {"Quota Points", "Gross", "Individual", "Gross Quota Points   Flight All",
         {"1", "", " COLE CY", "Y", "38", "", "0"}},
        // Net points: group 2 has 48 + 37, group 1 36 + 36.
        {"Quota Points", "Net", "Group Totals", "Net Sort - Quota Points   Flight All",
         {"", "", name12("COLE", "CY"), "Y", "", "", "48"}},
        {"Skins", "Gross", "Individual", "Gross Skins Competition   Flight All", {"1", "", " COLE CY", "Y", "3", "", ""}},
        {"Callaway", "Net", "Individual", "Net Sort -  Callaway   Flight All", {"", "1", " COLE CY", "Y", "70", "0", "70"}},
        {"Hidden Hole", "Gross/Net", "Individual", "Gross/Net Sort -  Hidden Hole   Flight All",
         {"1", "", " CY COLE", "Y", "70", "0", "70"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CompetitionScreens f;
        ResultsSelectionScreen s(f.ctx, f.nav, f.output);
        s.show();
        choose(&s, c.competition, c.sorting, c.grouping);
        cont(&s);
        EXPECT_TRUE(f.prompts.texts().empty());
        ASSERT_EQ(f.output.grids.size(), 1u);
        EXPECT_EQ(f.output.grids[0].caption, c.caption);
        ASSERT_FALSE(f.output.grids[0].rows.empty());
        EXPECT_EQ(f.output.grids[0].rows[0], c.first);
        EXPECT_TRUE(f.output.printed.empty());
    }
}

TEST(CompetitionScreens, PrintSendsThePrintedReportAndTheGroupScratchFileIsGone) {
    CompetitionScreens f;
    ResultsSelectionScreen s(f.ctx, f.nav, f.output);
    s.show();
    QTest::mouseClick(find<QRadioButton>(&s, "printOption"), Qt::LeftButton);
    choose(&s, "Best Ball", "Gross", "Group Totals");
    cont(&s);
    choose(&s, "Skins", "Net", "Individual");
    cont(&s);
    ASSERT_EQ(f.output.printed.size(), 2u);
    EXPECT_TRUE(f.output.grids.empty());
    EXPECT_EQ(f.output.printed[0].texts()[0], " FAIRLOW QUILLET  BEST BALL   FLIGHT ALL     12-13-2026");
    EXPECT_EQ(f.output.printed[1].texts()[0], "  FAIRLOW QUILLET  SKINS  FLIGHT ALL  12-13-2026");
    EXPECT_FALSE(std::filesystem::exists(f.dir.file("jqjqjq.txt")));
}

TEST(CompetitionScreens, AResultsSaveThatFailsIsToldAndTheListStillShown) {
    CompetitionScreens f;
    ResultsSelectionScreen s(f.ctx, f.nav, f.output);
    s.show();
    ASSERT_TRUE(failWritesTo(f.dir.file("OPEN.TNT")));
    choose(&s, "Callaway", "Net", "Individual");
    cont(&s);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"The results could not be saved in OPEN.TNT."});
    ASSERT_EQ(f.output.grids.size(), 1u);
    EXPECT_EQ(f.output.grids[0].rows.size(), 4u);

    choose(&s, "Quota Points", "Gross", "Individual");
    cont(&s);
    EXPECT_EQ(f.prompts.texts().size(), 2u);
    EXPECT_EQ(f.output.grids.size(), 2u);
}

TEST(CompetitionFlow, ACompetitionWindowOpensOverTheHiddenMainFormAndClosesBackToTheSelection) {
    QuilletFixture q;
    q.seedSettings({"HOME"});
    q.seedTournament("CUP.TNT", 1,
                     {member("ADAMS", "AL", allHoles(4), allHoles(4), 0, 1, 1),
                      member("COLE", "CY", with(allHoles(4), {{1, 3}}), allHoles(4), 0, 1, 2)});
    q.start();
    auto& main = q.app->main();
    ASSERT_EQ(q.data.openTournament("CUP.TNT", 1), 0);
    q.ctx.tournamentLoaded = true;
    main.refresh();
    find<QAction>(&main, "sortedScoresItem")->trigger();
    QWidget* tsrt = visibleWindow("tsrt");
    ASSERT_NE(tsrt, nullptr);
    choose(tsrt, "Skins", "Gross", "Individual");
    cont(tsrt);
    QWidget* disp = visibleWindow("disp");
    ASSERT_NE(disp, nullptr);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(disp->windowTitle(), "Gross Skins Competition   Flight All");
    auto* grid = find<QTableWidget>(disp, "resultsGrid");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Hol");
    EXPECT_EQ(grid->item(0, 2)->text(), " COLE CY");
    ASSERT_TRUE(QTest::qWaitForWindowActive(disp));
    QTest::keyClick(disp, Qt::Key_Escape);
    EXPECT_EQ(visibleWindow("disp"), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(tsrt));
    EXPECT_FALSE(main.isVisible());
}
