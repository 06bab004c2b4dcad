// The main form: its menus and tool buttons, the commands' preconditions, what it shows, Exit.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QToolButton>
#include <filesystem>

#include "TournamentFixture.h"
#include "tournament/screens/MainForm.h"
#include "ui/HintPanel.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {
// Checks the main form by itself, with the other screens replaced by callbacks that count their
// calls. A test seeds any files it needs, sets the navigator's callbacks, calls make to read the
// program files and build the form, and then triggers menu items or tool buttons. The results are
// read from the counters, the recorded prompts and the form's own widgets. A callback set after
// make takes effect on a command's enabled state once refresh is called.
class MainFormTest : public ::testing::Test {
protected:
    TournamentFixture f;
    std::unique_ptr<MainForm> form;
    int quits = 0;

    // Files have to be written before this call, since openProgramFiles reads them. The quit
    // callback only counts, so the test process goes on after an exit.
    void make() {
        f.nav.quit = [this] { ++quits; };
        f.data.openProgramFiles();
        form = std::make_unique<MainForm>(f.ctx, f.nav, f.help);
    }
    // Needs make first, because the form is null until then.
    QAction* item(const char* name) { return find<QAction>(form.get(), name); }
};
}  // namespace

TEST_F(MainFormTest, MenusAndToolButtons) {
    make();
    const std::pair<const char*, const char*> items[] = {
        {"selectFileItem", "&Select Tournament File"}, {"sortedScoresItem", "&Display/Print Sorted Scores"},
        {"playersItem", "&Players/Flights/Handicaps"}, {"groupsItem", "&Organize Groups"},
        {"listingsItem", "&Display/Print Player Listings"}, {"defaultSettingsItem", "&Default Settings"},
        {"courseSettingsItem", "&Course Settings"},     {"aboutItem", "&About"},
        {"saveFilesItem", "&Save Files"},               {"restoreFilesItem", "&Restore Files"},
        {"helpItem", "&Help"},                          {"exitItem", "E&xit"},
    };
    for (const auto& [name, caption] : items) EXPECT_EQ(item(name)->text(), caption) << name;
    QStringList menus;
    for (QAction* a : form->menuBar()->actions()) menus << a->text();
    // Exit stands on the menu bar beside the menus. The ampersands mark the Alt key letters and
    // are part of the text compared.
    EXPECT_EQ(menus, (QStringList{"&Tournament", "&Players", "&Setup", "&Backup", "&Help", "E&xit"}));
    EXPECT_EQ(form->windowTitle(), "Tournament Score Entry");
    EXPECT_EQ(form->objectName(), "scor");
    // A null icon would mean that the button's picture could not be loaded.
    for (const char* b : {"folderButton", "sortButton", "playersButton", "settingsButton", "ratingsButton",
                          "backupButton", "helpButton"})
        EXPECT_FALSE(find<QToolButton>(form.get(), b)->icon().isNull()) << b;
}

TEST_F(MainFormTest, CommandsWithoutTheirScreenStayOffUntilWired) {
    make();
    // No navigator callback is set for these screens yet, and that alone keeps the commands
    // disabled.
    for (const char* name : {"sortedScoresItem", "playersItem", "groupsItem", "listingsItem", "defaultSettingsItem",
                             "selectFileItem", "courseSettingsItem"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    EXPECT_FALSE(find<QToolButton>(form.get(), "playersButton")->isEnabled());
    EXPECT_TRUE(item("saveFilesItem")->isEnabled());
    EXPECT_TRUE(item("helpItem")->isEnabled());
    int opened = 0;
    f.nav.openPlayers = [&] { ++opened; };
    // The enabled state is worked out in refresh, so a callback set after the form was built is
    // not noticed before this.
    form->refresh();
    EXPECT_TRUE(item("playersItem")->isEnabled());
    EXPECT_TRUE(find<QToolButton>(form.get(), "playersButton")->isEnabled());
}

TEST_F(MainFormTest, TournamentCommandsNeedALoadedTournamentAndSomeNeedPlayers) {
    int players = 0, groups = 0;
    // Both callbacks are set before make so that the items are enabled. Triggering a disabled
    // action does nothing, and the message would never come.
    f.nav.openPlayers = [&] { ++players; };
    f.nav.openGroups = [&] { ++groups; };
    make();
    item("playersItem")->trigger();
    item("groupsItem")->trigger();
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{"Load a Tournament File First!", "Load a Tournament File First!"}));
    EXPECT_EQ(f.prompts.asked[0].title, "Attention");
    EXPECT_EQ(f.prompts.asked[0].icon, core::PromptIcon::Exclamation);
    // The message replaces the command: neither screen was opened.
    EXPECT_EQ(players + groups, 0);

    // A loaded tournament without players: players opens, groups only beeps.
    f.prompts.asked.clear();
    // Creates a tournament with no players, which is enough for the players screen, where the
    // first ones are entered, but not for groups.
    ASSERT_EQ(f.data.createTournament("NEW.TNT", 1), 0);
    f.ctx.tournamentLoaded = true;
    find<QToolButton>(form.get(), "playersButton")->click();
    item("groupsItem")->trigger();
    EXPECT_EQ(players, 1);
    EXPECT_EQ(groups, 0);
    EXPECT_EQ(f.prompts.beeps, 1);
    // The beep comes without a message, unlike the case of no tournament.
    EXPECT_TRUE(f.prompts.asked.empty());
}

TEST_F(MainFormTest, SelectTournamentFileNeedsACourseSetting) {
    int opened = 0;
    f.nav.openSelectFile = [&] { ++opened; };
    make();
    // The command is enabled even without a course setting. The check is made when it is chosen.
    find<QToolButton>(form.get(), "folderButton")->click();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Enter Course Rating First"});
    EXPECT_EQ(opened, 0);
    // Added in memory with no refresh, so the command has to look at the current settings each
    // time.
    f.data.courseSettings.append(setting("WHITE"));
    item("selectFileItem")->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(MainFormTest, ShowsTheTournamentItsSettingItsPlayersAndTheTitle) {
    f.seedSettings({"WHITE TEES", "RED TEES"});
    f.seedTournament("SPRING.TNT", 2, {player("SMITH", "ANN"), player("ADAMS", "BOB")});
    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    // Starts as 3 so that the 2 read back at the end can only have been written while the form was
    // in use.
    s.EntryOrder = 3;
    ASSERT_TRUE(writeRecords(f.dir.file(SettingsFileName), std::vector<TournamentSettingsRecord>{s}));
    make();
    // Opened with setting 2, so the panel has to show the second of the two seeded names, RED
    // TEES.
    ASSERT_EQ(f.data.openTournament("SPRING.TNT", 2), 0);
    f.ctx.tournamentLoaded = true;
    // The form was built before the tournament was opened and refresh is not called here, so
    // showing it has to fill the panels and the list.
    ASSERT_TRUE(showActive(form.get()));
    EXPECT_EQ(find<QLabel>(form.get(), "tournamentPanel")->text(), "Spring.tnt");
    EXPECT_EQ(find<QLabel>(form.get(), "settingPanel")->text(), "Red tees");
    EXPECT_EQ(find<QLabel>(form.get(), "titlePanel")->text(), "Fairlow Quillet ");
    auto* list = find<QListWidget>(form.get(), "playerList");
    ASSERT_EQ(list->count(), 2);
    // The list goes by name, not by record: ADAMS is the second record but comes first.
    EXPECT_TRUE(list->item(0)->text().startsWith("ADAMS BOB"));
    EXPECT_EQ(readRecords<TournamentSettingsRecord>(f.dir.file(SettingsFileName)).at(0).EntryOrder, 2);
    form->hide();
}

TEST_F(MainFormTest, ExitAsksAndClosingEndsTheProgramOnce) {
    make();
    ASSERT_TRUE(showActive(form.get()));
    // Only the first exit is answered No. The second finds no queued answer and goes through.
    f.prompts.answers = {core::PromptAnswer::No};
    item("exitItem")->trigger();
    ASSERT_EQ(f.prompts.asked.size(), 1u);
    EXPECT_EQ(f.prompts.asked[0].text, "Exit Program?");
    EXPECT_EQ(f.prompts.asked[0].buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(f.prompts.asked[0].icon, core::PromptIcon::Question);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(quits, 0);
    item("exitItem")->trigger();
    EXPECT_FALSE(form->isVisible());
    // Exit closes the form as well, and the two together must still call quit only once.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(f.help.closed, 1);
}

TEST_F(MainFormTest, HelpOpensTheHelpFileAndTipsFollowTheSetting) {
    make();
    find<QToolButton>(form.get(), "helpButton")->click();
    item("helpItem")->trigger();
    // One for the tool button and one for the menu item.
    EXPECT_EQ(f.help.shown, 2);
    EXPECT_TRUE(form->hintPanel()->hintsEnabled()) << "a fresh tntset.txt turns tips on";
    // Changed in the live settings, which the form reads again on refresh.
    f.data.settings.HelpTips = "N";
    form->refresh();
    EXPECT_FALSE(form->hintPanel()->hintsEnabled());
}
