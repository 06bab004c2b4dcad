/*
 * Builds the access screen and the maintenance menu, then fills the navigator's slots with
 * functions that open, show or minimise the other windows. Screens opened from the menu are
 * created on demand and delete themselves on closing, while the menu waits minimised until
 * showMaintenance brings it back. The mode code and the caller mark in the shared context steer
 * what some slots do, so they must be set before the slot is called. Reports go through one
 * output, either the platform's or one built here.
 */
#include "club/screens/ClubApp.h"

#include <QCoreApplication>

#include "club/Reports.h"
#include "club/StartSheet.h"
#include "club/screens/AccessScreen.h"
#include "club/screens/BackupScreen.h"
#include "club/screens/CalendarScreen.h"
#include "club/screens/CourseMaintenanceScreen.h"
#include "club/screens/DefaultSettingsScreen.h"
#include "club/screens/MaintenanceMenu.h"
#include "club/screens/MemberImportScreen.h"
#include "club/screens/MembershipDataScreen.h"
#include "club/screens/PurgeScreen.h"
#include "club/screens/ReservationScreen.h"
#include "club/screens/RestrictedTimesScreen.h"
#include "club/screens/ScoreEntryScreen.h"
#include "club/screens/ScoresheetScreen.h"
#include "club/screens/SelectionScreen.h"
#include "club/screens/TeeTimeDefaultsScreen.h"
#include "ui/HelpKey.h"
#include "ui/Look.h"
#include "ui/PrintedReports.h"
#include "ui/Screen.h"

namespace club::screens {

// A screen opened this way needs a constructor that starts with the context and the navigator;
// further arguments are passed on after them. No pointer is kept, because the screen frees itself
// when it closes.
template <typename Screen, typename... Args>
void ClubApp::openFromMenu(Args&&... args) {
    auto* screen = new Screen(ctx_, nav_, std::forward<Args>(args)...);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    maintenance_->showMinimized();
    screen->show();
    screen->raise();
    screen->activateWindow();
}

// The access screen and the menu receive nav_ while its slots are still empty, so they can use
// them only after this constructor is done. The slots capture this, which is why the object must
// not be copied.
ClubApp::ClubApp(ClubContext& context, ClubPlatform platform) : ctx_(context), platform_(platform) {
    ui::applyLook();
    helpKey_ = std::make_unique<ui::HelpKey>(platform_.help);
    access_ = std::make_unique<AccessScreen>(ctx_, nav_, &note_);
    maintenance_ = std::make_unique<MaintenanceMenu>(ctx_, nav_, platform_.tournament, platform_.help);

    nav_.showAccess = [this] {
        // The mark is set before the screen comes up, because openReservations later derives its
        // mode from it.
        ctx_.caller = CallerMark::AccessScreen;
        access_->activate();
    };
    nav_.openMaintenance = [this] {
        maintenance_->showNormal();
        maintenance_->raise();
        maintenance_->activateWindow();
    };
    // This takes over what openMaintenance holds now, so it has to follow that assignment.
    nav_.showMaintenance = nav_.openMaintenance;
    nav_.openDefaultSettings = [this] { openFromMenu<DefaultSettingsScreen>(); };
    nav_.openCourseMaintenance = [this] { openFromMenu<CourseMaintenanceScreen>(); };
    nav_.openMembership = [this] { openFromMenu<MembershipDataScreen>(); };
    nav_.openBackup = [this] { openFromMenu<BackupScreen>(platform_.backupPlaces); };
    nav_.openPurgeRecords = [this] { openFromMenu<PurgeScreen>(); };
    nav_.openMemberImport = [this] { openFromMenu<MemberImportScreen>(); };
    nav_.exportMembers = [this](MemberExport what) { exportToSpreadsheet(ctx_, what); };
    nav_.openYearEndReset = [this] { runYearEndReset(ctx_); };
    nav_.openTeeTimeSettings = [this] { openFromMenu<TeeTimeDefaultsScreen>(); };
    nav_.openRestrictedTimes = [this] { openFromMenu<RestrictedTimesScreen>(); };
    // The calendar is the door to every tee-time function; who opened it decides the mode.
    nav_.openReservations = [this] {
        const ReservationMode mode = reservationModeFor(ctx_.caller);
        auto* calendar = new CalendarScreen(ctx_, nav_, mode);
        calendar->setAttribute(Qt::WA_DeleteOnClose);
        // A member's calendar is opened from the access screen and returns there, so the menu is
        // left as it is.
        if (mode != ReservationMode::Member) maintenance_->showMinimized();
        calendar->show();
        calendar->raise();
        calendar->activateWindow();
    };
    nav_.openReservationDay = [this](ReservationMode mode, std::int32_t dayKey) {
        if (mode == ReservationMode::StartSheet) {
            {
                // The start sheet draws the day (a draw day gets its times) and is never shown.
                ReservationScreen sheet(ctx_, nav_, mode, dayKey, &note_);
            }
            Navigator::go(nav_.printStartSheet, ctx_.prompts, dayKey);
            nav_.showMaintenance();
            return;
        }
        auto* screen = new ReservationScreen(ctx_, nav_, mode, dayKey, &note_);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        screen->raise();
        screen->activateWindow();
    };
    nav_.openScoresheet = [this](ScoresheetUse use) {
        // An open scoresheet is put away first, without returning anywhere.
        scoresheet_.reset();
        // The reset above matters: assignment alone would build the new scoresheet while the old
        // one still existed.
        scoresheet_ = std::make_unique<ScoresheetScreen>(ctx_, nav_, use);
        if (use == ScoresheetUse::Edit) maintenance_->showMinimized();
        scoresheet_->show();
        scoresheet_->raise();
        scoresheet_->activateWindow();
    };
    // One Score Entry per opening; it deletes itself when it closes.
    nav_.openScoreEntry = [this] {
        auto* screen = new ScoreEntryScreen(ctx_, nav_, &note_);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        screen->activateWindow();
    };
    // Reports: the menu stays minimised while a display window is open.
    reports_ = platform_.reports;
    // An output supplied by the platform is used as it is, and no display window is built. In both
    // cases reports_ only points; printedReports_ owns the one made here.
    if (!reports_) {
        printedReports_ = std::make_unique<ui::PrintedReports>(ctx_.prompts);
        printedReports_->displayOpened = [this] { maintenance_->showMinimized(); };
        printedReports_->displayClosed = [this] { nav_.showMaintenance(); };
        reports_ = printedReports_.get();
    }
    nav_.openReportSelection = [this] { openFromMenu<SelectionScreen>(*reports_); };
    nav_.openTotalBookings = [this] {
        // Only "PR" prints; with another code the summary goes to the display.
        const auto to = ctx_.modeCode == "PR" ? report::Destination::Printer : report::Destination::Display;
        report::Report summary;
        {
            ui::BusyCursor busy;
            summary = teeTimeSummary(to, ctx_.data, ctx_.clock.today());
        }
        // The busy cursor ended with the block above, so it does not cover the print or display
        // step. A cancelled one also drops the mode code.
        if (reports_->send(summary, to) == report::PrintOutcome::Cancelled) ctx_.modeCode.clear();
    };
    // The calendar opened by "&Start Sheet Print" hands over the chosen day.
    nav_.printStartSheet = [this](std::int32_t dayKey) {
        report::Report sheet;
        {
            ui::BusyCursor busy;
            sheet = startSheet(dayKey, ctx_.data);
        }
        if (reports_->print(sheet) == report::PrintOutcome::Cancelled) ctx_.modeCode.clear();
        nav_.showMaintenance();
    };
    nav_.quit = [this] {
        // Both the menu's Exit and the closing of its window end here: do the work once.
        if (quitting_) return;
        // Set before the work starts, so that a second call arriving while it runs returns at
        // once.
        quitting_ = true;
        access_->leaveKiosk();
        ctx_.data.closeAll();
        QCoreApplication::quit();
    };
}

// Defined here because the header only declares the screen classes, and unique_ptr needs the full
// types to delete them.
ClubApp::~ClubApp() = default;

void ClubApp::start() { access_->open(); }

}  // namespace club::screens
