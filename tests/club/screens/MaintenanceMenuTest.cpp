// The maintenance menu's wiring: the menu tree by keyboard, mode codes and caller mark, disabled
// items, the messages it gives, the tournament program and the ways out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "club/TeeTimeBook.h"
#include "club/screens/MaintenanceMenu.h"
#include "core/RecordFile.h"
#include "support/ClubDoubles.h"
#include "support/ClubFixture.h"

using namespace club;
using namespace club::screens;
using core::PromptAnswer;
using namespace testing_support;

namespace {
// Opens a menu of the bar with Alt and its access key, then follows access keys through the popups.
void choose(QWidget* window, Qt::Key top, std::initializer_list<Qt::Key> path = {}) {
    // Alt with the key goes to the window itself, because only the menu bar answers it. An item
    // that sits directly on the bar, such as Help, Exit or Tournaments, is triggered by this
    // alone, so its path stays empty.
    QTest::keyClick(window, top, Qt::AltModifier);
    for (Qt::Key key : path) {
        // The popup is looked up again for each key, because a key that opens a submenu makes that
        // submenu the active popup. With the path D, M after Alt+M, D goes to the Membership menu
        // and M to its Display/Print menu.
        QWidget* popup = QApplication::activePopupWidget();
        // A failed assertion leaves only this helper, not the test that called it, so the caller's
        // own checks still run afterwards.
        ASSERT_NE(popup, nullptr) << "no menu open for key " << key;
        QTest::keyClick(popup, key);
    }
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// One call of a navigator slot, with the mode code and caller mark as they stood at that moment.
// Tests compare whole lists of these, so a missing, extra or misordered call fails as well as a
// wrong code.
struct Opened {
    std::string slot;
    std::string mode;
    CallerMark caller;
    bool operator==(const Opened&) const = default;
    // Lets a failed comparison print the entry in readable form, with the caller mark as its
    // number.
    friend std::ostream& operator<<(std::ostream& os, const Opened& o) {
        return os << o.slot << " '" << o.mode << "' caller " << static_cast<int>(o.caller);
    }
};

// The data files, context, navigator and recorded prompts come from ClubFixture. The menu is
// declared last and so destroyed first, while the doubles it was built with and the navigator it
// uses still exist.
class MaintenanceMenuTest : public ::testing::Test, public ClubFixture {
protected:
    RecorderTournament tournament;
    RecorderHelp help;
    std::vector<Opened> opened;
    int quits = 0;
    int accessShown = 0;
    std::unique_ptr<MaintenanceMenu> menu;

    // Only the data files are opened here. The menu is built later by show(), so that a test can
    // first fill the slots and write its records.
    void SetUp() override { ASSERT_TRUE(data.openDataFiles().ok()); }
    void TearDown() override {
        if (menu) menu->hide();  // not close(): that would end the program
    }

    // The context is read when the slot is called, not when it is made, so the entry holds what
    // the menu item left there. The name is kept as a bare pointer, so pass string literals.
    std::function<void()> recorder(const char* slot) {
        return [this, slot] { opened.push_back({slot, ctx.modeCode, ctx.caller}); };
    }
    // The menu disables an item whose slot is empty, so a test that chooses items which open a
    // screen calls this first.
    void fillEverySlot() {
        // Returning to the access screen is counted apart, so that the list of opened screens
        // holds only what the items opened.
        nav.showAccess = [this] { ++accessShown; };
        nav.openMembership = recorder("membership");
        // The use is folded into the slot name, so an item that asks for the wrong kind of
        // scoresheet fails on the name.
        nav.openScoresheet = [this](ScoresheetUse use) {
            opened.push_back({use == ScoresheetUse::Edit ? "scoresheet edit" : "scoresheet", ctx.modeCode, ctx.caller});
        };
        nav.openReportSelection = recorder("reports");
        nav.openReservations = recorder("calendar");
        nav.openRestrictedTimes = recorder("restricted");
        nav.openTeeTimeSettings = recorder("tee settings");
        nav.openTotalBookings = recorder("bookings");
        nav.openCourseMaintenance = recorder("courses");
        nav.openDefaultSettings = recorder("settings");
        nav.openYearEndReset = recorder("year end");
        nav.openPurge = recorder("purge");
        nav.openPurgeRecords = recorder("purge records");
        nav.openMemberImport = recorder("import");
        nav.exportMembers = [this](club::MemberExport what) {
            opened.push_back({what == club::MemberExport::Members ? "export members" : "export histories", ctx.modeCode,
                              ctx.caller});
        };
        nav.openBackup = recorder("backup");
        // Only counts, so a test can check that the program would end, and how often, while the
        // test run goes on.
        nav.quit = [this] { ++quits; };
    }
    // One course is enough to get Add New Member and Edit Course past the refusal they give when
    // the course file is empty.
    void addCourse() {
        core::CourseRecord c;
        c.CourseName = "GLEN ARBOUR";
        data.courses.append(c);
    }
    // Builds the menu from the context and slots as they are now and waits until it is active,
    // since the key tests need a window that takes the keyboard. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    MaintenanceMenu& show() {
        menu = std::make_unique<MaintenanceMenu>(ctx, nav, tournament, help);
        EXPECT_TRUE(showActive(menu.get()));
        return *menu;
    }
    QAction* item(const char* name) { return testing_support::find<QAction>(menu.get(), name); }
};
}  // namespace

// No slot is filled here. The items expected to be enabled are those the menu can carry out
// without another screen: purging times, resetting indexes, About, Tournaments, Help and Exit.
TEST_F(MaintenanceMenuTest, TreeCaptionsAndItemsWithoutTheirScreenDisabled) {
    show();
    // The & in a caption marks the access key that the other tests press: "E&xport Members..."
    // answers to X and "De&fault Settings" to F. A changed caption can therefore break the key
    // paths further down.
    struct Item {
        const char* name;
        const char* caption;
        bool enabledWithoutScreens;
    } items[] = {
        {"addMemberItem", "&Add New Member", false},         {"editMemberItem", "&Edit Member Record", false},
        {"editScoresItem", "Edit Member &Scores", false},    {"membershipListingItem", "&Membership Listing", false},
        {"importMembersItem", "&Import Members...", false},  {"exportMembersItem", "E&xport Members...", false},
        {"exportHistoriesItem", "Export Score &Histories...", false},
        {"handicapSummaryItem", "&Handicap Summary", false}, {"scoresSummaryItem", "&Scores and Summary", false},
        {"mailingLabelsItem", "Mailing &Labels", false},     {"ringerboardItem", "&Ringerboard Scores", false},
        {"editTeeTimesItem", "&Edit Tee-Time Entries", false}, {"restrictTimesItem", "&Restrict Times", false},
        {"teeTimeSettingsItem", "De&fault Settings", false}, {"startSheetItem", "&Start Sheet Print", false},
        {"totalBookingsDisplayItem", "&Total Bookings Display", false},
        {"totalBookingsPrintItem", "Total &Bookings Print", false},
        {"addCourseItem", "&Add New Course", false},         {"editCourseItem", "&Edit Course", false},
        {"courseListingItem", "Course Listing", false},      {"defaultSettingsItem", "&Default Settings", false},
        {"yearEndResetItem", "&Year-End Reset", false},      {"purgeMembershipItem", "&Membership", false},
        {"purgeCoursesItem", "&Golf Courses", false},        {"purgeReservedTimesItem", "&Reserved Times", true},
        {"purgeTeeTimesItem", "&Tee Times", true},          {"resetIndexesItem", "&Reset Indexes", true},
        {"aboutItem", "&About", true},                       {"tournamentsItem", "&Tournaments", true},
        {"saveFilesItem", "&Save Files", false},             {"restoreFilesItem", "&Restore Files", false},
        {"helpItem", "&Help", true},                         {"exitItem", "&Exit", true},
    };
    for (const auto& i : items) {
        QAction* a = item(i.name);
        // Stops the test here, because the next lines would use the null pointer when an item has
        // been renamed or removed.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), i.caption) << i.name;
        EXPECT_EQ(a->isEnabled(), i.enabledWithoutScreens) << i.name;
    }
    // Menus are found by object name because the caption "&Display/Print" occurs three times, once
    // each under Membership, Reservations and Golf Courses.
    const std::pair<const char*, const char*> menus[] = {
        {"membershipMenu", "&Membership"}, {"membershipDisplayMenu", "&Display/Print"},
        {"reservationsMenu", "&Reservations"}, {"reservationsDisplayMenu", "&Display/Print"},
        {"coursesMenu", "&Golf Courses"}, {"coursesDisplayMenu", "&Display/Print"}, {"setupMenu", "&Setup"},
        {"purgeMenu", "&Purge Records"}, {"backupMenu", "&Backup"},
    };
    for (auto [name, caption] : menus) {
        auto* m = menu->findChild<QMenu*>(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->title().toStdString(), caption);
    }
    // The slot that shows the access screen is empty as well, so the way back is disabled like the
    // items.
    EXPECT_FALSE(menu->findChild<QPushButton*>("returnButton")->isEnabled());

    // A disabled item does nothing, and no window stands in for its screen.
    choose(menu.get(), Qt::Key_M, {Qt::Key_E});
    EXPECT_TRUE(prompts.asked.empty());
    // The list of top-level widgets includes hidden ones, so only the visible are counted. The
    // single one left is the menu itself, since choose() has closed the popups.
    const auto windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }), 1);

    // A screen that arrives later enables its items the next time their menu opens.
    nav.openMembership = recorder("membership");
    // The menu was on screen before the slot was filled and is not rebuilt. The item can only work
    // now if its state is worked out again when the popup opens.
    choose(menu.get(), Qt::Key_M, {Qt::Key_E});
    EXPECT_EQ(opened, (std::vector<Opened>{{"membership", "E", CallerMark::Maintenance}}));
}

// Walks the items by keyboard and checks three things for each: which slot was called, with what
// mode code and with what caller mark.
TEST_F(MaintenanceMenuTest, EachItemLeavesItsModeCodeAndOpensItsScreen) {
    fillEverySlot();
    addCourse();
    show();
    // The first key opens a menu of the bar and the path leads on from there. Items that ask a
    // question first, or that minimise the menu, have tests of their own below.
    struct Case {
        Qt::Key top;
        std::vector<Qt::Key> path;
        Opened expected;
    } cases[] = {
        {Qt::Key_M, {Qt::Key_A}, {"membership", "A", CallerMark::Maintenance}},
        {Qt::Key_M, {Qt::Key_E}, {"membership", "E", CallerMark::Maintenance}},
        {Qt::Key_M, {Qt::Key_S}, {"scoresheet edit", "ES", CallerMark::Maintenance}},
        {Qt::Key_M, {Qt::Key_I}, {"import", "", CallerMark::Maintenance}},
        // The exports open no screen: the mode code is left as it was.
        {Qt::Key_M, {Qt::Key_X}, {"export members", "stale", CallerMark::Maintenance}},
        {Qt::Key_M, {Qt::Key_H}, {"export histories", "stale", CallerMark::Maintenance}},
        {Qt::Key_M, {Qt::Key_D, Qt::Key_M}, {"reports", "C", CallerMark::Maintenance}},
        {Qt::Key_M, {Qt::Key_D, Qt::Key_H}, {"reports", "M", CallerMark::Maintenance}},
        {Qt::Key_M, {Qt::Key_D, Qt::Key_S}, {"reports", "S", CallerMark::Maintenance}},
        {Qt::Key_M, {Qt::Key_D, Qt::Key_L}, {"reports", "L", CallerMark::Maintenance}},
        {Qt::Key_M, {Qt::Key_D, Qt::Key_R}, {"reports", "R", CallerMark::Maintenance}},
        {Qt::Key_R, {Qt::Key_E}, {"calendar", "", CallerMark::Maintenance}},
        {Qt::Key_R, {Qt::Key_R}, {"restricted", "", CallerMark::Maintenance}},
        {Qt::Key_R, {Qt::Key_F}, {"tee settings", "", CallerMark::Maintenance}},
        {Qt::Key_R, {Qt::Key_D, Qt::Key_S}, {"calendar", "SS", CallerMark::StartSheet}},
        {Qt::Key_R, {Qt::Key_D, Qt::Key_T}, {"bookings", "DI", CallerMark::Maintenance}},
        {Qt::Key_R, {Qt::Key_D, Qt::Key_B}, {"bookings", "PR", CallerMark::Maintenance}},
        {Qt::Key_G, {Qt::Key_A}, {"courses", "A", CallerMark::Maintenance}},
        {Qt::Key_G, {Qt::Key_E}, {"courses", "E", CallerMark::Maintenance}},
        // "Course Listing" has no access key: it is the first line of its menu.
        {Qt::Key_G, {Qt::Key_D, Qt::Key_Return}, {"reports", "G", CallerMark::Maintenance}},
        {Qt::Key_S, {Qt::Key_Y}, {"year end", "", CallerMark::Maintenance}},
        {Qt::Key_B, {Qt::Key_S}, {"backup", "S", CallerMark::Maintenance}},
        {Qt::Key_B, {Qt::Key_R}, {"backup", "RE", CallerMark::Maintenance}},
    };
    for (const auto& c : cases) {
        opened.clear();
        // A value no item uses shows what each one does to the code. Restrict Times must clear it
        // to "", Edit Member Record must replace it with "E", and an export must leave "stale"
        // behind.
        ctx.modeCode = "stale";
        // Set back for each case because the start sheet leaves its own mark, which would
        // otherwise carry over into the case after it.
        ctx.caller = CallerMark::Maintenance;
        // These are the steps of choose() written out, so that a popup that does not open ends the
        // test and names the case it belongs to.
        QTest::keyClick(menu.get(), c.top, Qt::AltModifier);
        for (Qt::Key key : c.path) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr) << c.expected.slot << " " << c.expected.mode;
            QTest::keyClick(popup, key);
        }
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        // Compared with a list of exactly one entry, so an item that opens nothing, or opens its
        // screen twice, fails too.
        EXPECT_EQ(opened, std::vector<Opened>{c.expected}) << c.expected.slot << " " << c.expected.mode;
    }
    // With a course on file, none of these items has anything to ask or refuse.
    EXPECT_TRUE(prompts.asked.empty());
}

// A new member and the editing of a course both need a course on file. The slots are filled here,
// so it is the missing course and not a disabled item that stops them.
TEST_F(MaintenanceMenuTest, NoCoursesRefusesAddMemberAndEditCourse) {
    fillEverySlot();
    show();
    choose(menu.get(), Qt::Key_M, {Qt::Key_A});
    choose(menu.get(), Qt::Key_G, {Qt::Key_E});
    // Checked before the entries are read by index. Each refusal gives exactly one message.
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[0].text, "No Courses Entered!");
    EXPECT_EQ(prompts.asked[0].title, "Attention!");
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Exclamation);
    // This text differs from the one for a new member: it starts with a blank and has no
    // exclamation mark. The comparison is exact, so the two must not be merged.
    EXPECT_EQ(prompts.asked[1].text, " No Courses Entered");
    EXPECT_EQ(prompts.asked[1].title, "Attention!");
    EXPECT_TRUE(opened.empty());
    // Editing a member and adding a course need no course.
    choose(menu.get(), Qt::Key_M, {Qt::Key_E});
    choose(menu.get(), Qt::Key_G, {Qt::Key_A});
    EXPECT_EQ(opened, (std::vector<Opened>{{"membership", "E", CallerMark::Maintenance},
                                           {"courses", "A", CallerMark::Maintenance}}));
}

// The purge asks about file sharing first and about deleting second, and a Cancel at either point
// must leave the files as they were. Only after both are accepted are records dropped, with the
// old file kept beside the new one.
TEST_F(MaintenanceMenuTest, PurgingTimesAsksTwiceThenDropsRecordsOlderThanAWeek) {
    fillEverySlot();
    // Today is 13 December 2026: the 6th and earlier go, the 7th stays.
    for (int day : {1, 6, 7, 20}) {
        // Each day gets one tee time and one restricted time under the same date key, so both
        // purges must end with the same two records, those of the 7th and the 20th.
        core::TeeTimeRecord t;
        t.TeeDate = core::dateKey(core::Date{2026, 12, day});
        club::TeeTimeBook(data).append(t, false);
        core::RestrictedTimeRecord r;
        r.TournDate = t.TeeDate;
        data.restrictedTimes.append(r);
    }
    // A file that cannot be read gives an empty list instead of an error, so a missing backup
    // shows up as a difference from the saved bytes.
    const auto bytes = [this](const char* name) { return core::readWholeFile(dir.file(name)).value_or(std::vector<std::uint8_t>{}); };
    // Taken before the menu exists, as the state that a cancelled purge must keep and that the
    // .bak files must hold afterwards.
    const auto teeBefore = bytes("ttimes.txt"), reservedBefore = bytes("rtimes.txt"), indexBefore = bytes("index.txt");
    show();
    // Answers are used in order across both runs. The first run stops at its first question with
    // Cancel; the second takes Ok, then Cancel at the second question. That makes three prompts in
    // all.
    prompts.answers = {PromptAnswer::Cancel, PromptAnswer::Ok, PromptAnswer::Cancel};
    choose(menu.get(), Qt::Key_S, {Qt::Key_P, Qt::Key_T});
    choose(menu.get(), Qt::Key_S, {Qt::Key_P, Qt::Key_T});
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Discontinue Sharing Files Before Purging",
                                                         "Discontinue Sharing Files Before Purging",
                                                         "This Deletes Tee-Times Older Than -7 Days!"}));
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(prompts.asked[2].title, "Attention!");
    EXPECT_EQ(bytes("ttimes.txt"), teeBefore);
    EXPECT_EQ(bytes("index.txt"), indexBefore);
    // The backup copy belongs to the purge itself, so a cancelled run must not leave one or
    // replace an earlier one.
    EXPECT_FALSE(std::filesystem::exists(dir.file("ttimes.bak")));
    EXPECT_TRUE(ctx.modeCode.empty());

    // The three queued answers are used up by now. From here the prompts accept by themselves,
    // which is why the next purges go through without new answers.
    prompts.asked.clear();
    choose(menu.get(), Qt::Key_S, {Qt::Key_P, Qt::Key_T});
    // Of the 1st, 6th, 7th and 20th, the first two are dropped and two records remain.
    EXPECT_EQ(data.teeTimes.count(), 2);
    EXPECT_EQ(bytes("ttimes.bak"), teeBefore);
    // The two purges are separate: dropping tee times must not touch the restricted times, which
    // still hold all four records here.
    EXPECT_EQ(bytes("rtimes.txt"), reservedBefore);
    choose(menu.get(), Qt::Key_S, {Qt::Key_P, Qt::Key_R});
    // The last prompt is the one about deleting, because the sharing question comes before it.
    EXPECT_EQ(prompts.asked.back().text, "This Deletes Reserved Times Older Than -7 Days!");
    EXPECT_EQ(data.restrictedTimes.count(), 2);
    EXPECT_EQ(bytes("rtimes.bak"), reservedBefore);
    EXPECT_TRUE(opened.empty());  // no selection screen for these two
}

// Purging members or courses rewrites shared files too, so it warns the same way first.
TEST_F(MaintenanceMenuTest, PurgingMembersOrCoursesFirstWarnsToStopSharing) {
    // The menu itself deletes nothing here. It asks its one question and, on Ok, opens the purge
    // screen with "M" for members or "G" for courses.
    fillEverySlot();
    show();
    // Each item is chosen twice, first refused and then accepted: Cancel and Ok for members, then
    // Cancel and Ok for courses.
    prompts.answers = {PromptAnswer::Cancel, PromptAnswer::Ok, PromptAnswer::Cancel, PromptAnswer::Ok};
    choose(menu.get(), Qt::Key_S, {Qt::Key_P, Qt::Key_M});
    choose(menu.get(), Qt::Key_S, {Qt::Key_P, Qt::Key_M});
    choose(menu.get(), Qt::Key_S, {Qt::Key_P, Qt::Key_G});
    choose(menu.get(), Qt::Key_S, {Qt::Key_P, Qt::Key_G});
    // Four choices give four identical questions, so there is no second question about deleting as
    // there is for the times.
    EXPECT_EQ(prompts.texts(), std::vector<std::string>(4, "Discontinue Sharing Files Before Purging"));
    EXPECT_EQ(prompts.asked[2].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(prompts.asked[2].icon, core::PromptIcon::Critical);
    // Only the two accepted choices reach the screen, in the order in which they were made.
    EXPECT_EQ(opened, (std::vector<Opened>{{"purge records", "M", CallerMark::Maintenance},
                                           {"purge records", "G", CallerMark::Maintenance}}));
}

TEST_F(MaintenanceMenuTest, ResetIndexesAsksThenRebuildsTheIndexFiles) {
    core::MemberRecord m;
    // Added out of order on purpose, so that a rebuilt index sorted by member number can be told
    // from one that follows the order of the records.
    for (int number : {300, 100, 200}) {
        m.MemberNumber = static_cast<std::int16_t>(number);
        data.members.append(m);
    }
    // Twelve zero bytes take the place of the member index. They must still be there after Cancel
    // and be gone after Ok, which shows on disk whether the rebuild ran.
    const std::vector<std::uint8_t> stale(12, 0);
    core::writeWholeFile(dir.file("memix.txt"), stale);
    show();

    // Covers the first run only. The second has no answer queued and is accepted.
    prompts.answers = {PromptAnswer::Cancel};
    choose(menu.get(), Qt::Key_S, {Qt::Key_R});
    EXPECT_EQ(core::readWholeFile(dir.file("memix.txt")), stale);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Discontinue Sharing Files Before Re-Setting");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Critical);

    choose(menu.get(), Qt::Key_S, {Qt::Key_R});
    // The index is read back from the file and not from memory, so the test also proves that the
    // rebuild was written out.
    auto rebuilt = core::MemberIndexes::numberEntriesFrom(*core::readWholeFile(dir.file("memix.txt")));
    ASSERT_EQ(rebuilt.size(), 3u);
    // Records 300, 100, 200 must come back as 100, 200, 300, so the first and last entries are
    // enough to show the order.
    EXPECT_EQ(rebuilt[0].memberNumber, 100);
    EXPECT_EQ(rebuilt[2].memberNumber, 300);
    // One question for each of the two runs: a rebuild that succeeds adds no message of its own.
    EXPECT_EQ(prompts.asked.size(), 2u);
}

TEST_F(MaintenanceMenuTest, AboutAndHelp) {
    show();
    choose(menu.get(), Qt::Key_S, {Qt::Key_A});
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "FAIRLOW GOLF HANDICAPPING\nVersion 1.0");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::Ok);
    // Help is an item of the bar itself, so Alt+H runs it with no popup to follow.
    choose(menu.get(), Qt::Key_H);
    EXPECT_EQ(help.shown, 1);
}

TEST_F(MaintenanceMenuTest, BackupMenuWarnsWhenTheDataIsOnAHost) {
    fillEverySlot();
    show();
    choose(menu.get(), Qt::Key_B, {Qt::Key_S});
    // With no host directory set, the Backup menu opens its screen without a word.
    EXPECT_TRUE(prompts.asked.empty());

    const std::string host = dir.file("host");
    // The directory is made before the data files are opened again, because the check on opening
    // them below must succeed.
    std::filesystem::create_directory(host);
    data.settings.HostDir = host + "/";
    // Saved before the files are closed, so that the new host directory is on disk when they are
    // opened again. The menu stays the same one throughout, so it must look at the data's place
    // when it is used, not when it is built.
    data.saveSettings();
    data.closeAll();
    ASSERT_TRUE(data.openDataFiles().ok());
    opened.clear();
    choose(menu.get(), Qt::Key_B, {Qt::Key_R});
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Exit Program and Save/Restore Files on Host"});
    EXPECT_EQ(prompts.asked[0].title, "Attention");
    // The items work in any case.
    EXPECT_EQ(opened, (std::vector<Opened>{{"backup", "RE", CallerMark::Maintenance}}));
}

TEST_F(MaintenanceMenuTest, TournamentProgramMissing) {
    // With the other program absent, the menu says so at once: the question about starting it is
    // not asked and nothing is run.
    tournament.present = false;
    show();
    choose(menu.get(), Qt::Key_T);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Quillet Not Available"});
    EXPECT_EQ(tournament.runs, 0);
}

TEST_F(MaintenanceMenuTest, TournamentProgramRunsWhileTheMenuWaitsMinimised) {
    show();
    // Refused the first time, so the run count must stay at zero. The second choice finds no
    // queued answer and is accepted.
    prompts.answers = {PromptAnswer::Cancel};
    choose(menu.get(), Qt::Key_T);
    EXPECT_EQ(tournament.runs, 0);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Start Quillet?");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Question);

    // Both start as false, so the checks below also fail if the callback is never run.
    bool minimisedMeanwhile = false, disabledMeanwhile = false;
    // The menu's state has to be caught while the other program runs, because the menu is back to
    // normal by the time the choice returns.
    tournament.whileRunning = [&] {
        minimisedMeanwhile = menu->isMinimized();
        disabledMeanwhile = !menu->isEnabled();
    };
    choose(menu.get(), Qt::Key_T);
    EXPECT_EQ(tournament.runs, 1);
    EXPECT_TRUE(minimisedMeanwhile);
    EXPECT_TRUE(disabledMeanwhile);
    // After the run the menu must be usable again without any action by the operator: restored,
    // enabled and visible.
    EXPECT_FALSE(menu->isMinimized());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MaintenanceMenuTest, ExitOffersToSaveFirst) {
    fillEverySlot();
    show();
    prompts.answers = {PromptAnswer::Yes};
    choose(menu.get(), Qt::Key_E);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Save files before exiting?");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Question);
    // Saving on the way out uses the code "SE", where the Save Files item uses "S", so the backup
    // screen can tell the two apart. The menu does not end the program itself in this case.
    EXPECT_EQ(opened, (std::vector<Opened>{{"backup", "SE", CallerMark::Maintenance}}));
    EXPECT_EQ(quits, 0);

    prompts.answers = {PromptAnswer::No};
    choose(menu.get(), Qt::Key_E);
    EXPECT_EQ(quits, 1);
    // The count covers both runs: the help window is closed once in all.
    EXPECT_EQ(help.closed, 1);
}

// Closing the window must lead to the same question as the Exit item, and the answer decides
// whether the close goes ahead or is refused.
TEST_F(MaintenanceMenuTest, ClosingTheWindowActsAsExitAndEndsTheProgramOnce) {
    fillEverySlot();
    show();
    // Yes: the files are saved first, and the backup screen ends the program; the menu stays.
    prompts.answers = {PromptAnswer::Yes};
    menu->close();
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Save files before exiting?"});
    EXPECT_EQ(opened, (std::vector<Opened>{{"backup", "SE", CallerMark::Maintenance}}));
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(menu->isVisible());

    // No, by Alt+F4: the program ends, once.
    prompts.answers = {PromptAnswer::No};
    // The key is sent straight to the menu, so the result does not depend on how the desktop
    // treats Alt+F4.
    QTest::keyClick(menu.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(help.closed, 1);
    EXPECT_FALSE(menu->isVisible());
    // Once the program has ended, a further close must neither ask again nor call quit a second
    // time. The totals stay at one quit and two questions.
    menu->close();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(prompts.asked.size(), 2u);
}

TEST_F(MaintenanceMenuTest, ReturnToMainScreenByPanelOrEsc) {
    fillEverySlot();
    show();
    auto* panel = menu->findChild<QPushButton*>("returnButton");
    EXPECT_EQ(panel->text(), "&Return To Main Screen");
    // Set to a code an item could have left, to show that going back clears it before the access
    // screen takes over.
    ctx.modeCode = "E";
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(accessShown, 1);
    EXPECT_TRUE(ctx.modeCode.empty());
    EXPECT_EQ(ctx.caller, CallerMark::AccessScreen);
    EXPECT_FALSE(menu->isVisible());

    menu->show();
    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    // Showing the menu again must put its own caller mark back, or screens opened from it would
    // take the access screen for their caller. The check waits until the window is active.
    EXPECT_EQ(ctx.caller, CallerMark::Maintenance);
    QTest::keyClick(menu.get(), Qt::Key_Escape);
    EXPECT_EQ(accessShown, 2);
    EXPECT_EQ(ctx.caller, CallerMark::AccessScreen);
    EXPECT_FALSE(menu->isVisible());
    // Going back only hides the menu; it must not be taken for a close, which would ask about
    // saving and end the program.
    EXPECT_EQ(quits, 0);
}

TEST_F(MaintenanceMenuTest, DefaultSettingsOpenWithTheMenuMinimised) {
    fillEverySlot();
    show();
    choose(menu.get(), Qt::Key_S, {Qt::Key_D});
    EXPECT_EQ(opened, (std::vector<Opened>{{"settings", "", CallerMark::Maintenance}}));
    // The recorder does not bring the menu back as a real screen might, so the minimised state can
    // still be seen after the call.
    EXPECT_TRUE(menu->isMinimized());
}
