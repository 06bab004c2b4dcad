/*
 * Builds the maintenance menu bar and turns each choice into a mode code in the shared context
 * plus a call through a Navigator slot. addItem stores a readiness test beside an action, and
 * refreshItems runs these tests again when a menu opens or the window is shown, so an item follows
 * its slot. open writes ctx_.modeCode before it calls the slot, because a screen may read the code
 * while it is being built. ctx_.caller is set back to Maintenance on show and on activation.
 * Leaving goes through exitProgram, which may hand over to the backup screen, and endProgram,
 * whose ending_ flag tells closeEvent that the window may really close.
 */
#include "club/screens/MaintenanceMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "club/Maintenance.h"
#include "club/ProgramInfo.h"
#include "club/TeeTimeBook.h"
#include "club/screens/PccScreen.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"

namespace club::screens {

namespace {
using core::PromptAnswer;
using core::PromptButtons;
using core::PromptIcon;

// The operator's word that no other computer uses the shared files while a purge rewrites them.
bool sharingStopped(core::Prompts& prompts) {
    // Anything but Ok counts as a refusal, so a dismissed question stops the purge as Cancel does.
    return prompts.ask("Discontinue Sharing Files Before Purging", PromptButtons::OkCancel, PromptIcon::Critical) ==
           PromptAnswer::Ok;
}

// The closure keeps a reference to the slot and not a copy, so a slot filled after the menu was
// built is noticed at the next refresh. The slot must therefore outlive the closure: pass a member
// of the Navigator, not a temporary function.
template <typename F>
std::function<bool()> has(const F& slot) {
    return [&slot] { return static_cast<bool>(slot); };
}
}  // namespace

// The context, navigator, tournament and help objects are held by reference and must outlive the
// window. The button and the items have to exist before refreshItems runs at the end, since it
// touches both.
MaintenanceMenu::MaintenanceMenu(ClubContext& ctx, const Navigator& nav, TournamentProgram& tournament,
                                 HelpViewer& help, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), nav_(nav), tournament_(tournament), help_(help) {
    setObjectName("mtn");
    setWindowTitle("Program Maintenance");
    ui::centreOnFirstShow(this);
    // Set here and again in showEvent and event, because returnToMain and the start sheet item
    // change the mark.
    ctx_.caller = CallerMark::Maintenance;

    auto* central = new QWidget(this);
    central->setObjectName("menuArea");
    auto* layout = new QVBoxLayout(central);
    returnButton_ = ui::makeButton("&Return To Main Screen", "returnButton", central);
    returnButton_->setMinimumHeight(48);
    // Alt+R belongs to "&Reservations", as menus come before other controls; Esc returns instead.
    returnButton_->setShortcut(QKeySequence());
    connect(returnButton_, &QPushButton::clicked, this, &MaintenanceMenu::returnToMain);
    auto* title = new QLabel(ProgramTitle, central);
    title->setAlignment(Qt::AlignCenter);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(returnButton_);
    layout->addStretch(1);
    layout->addWidget(title);
    layout->addStretch(1);
    // The hint switch is read as it stands now; showEvent passes it on again.
    hints_ = new ui::HintPanel(this, ctx_.data.settings.hintsOn());
    layout->addWidget(hints_);
    hints_->setHint(central, " Functions for updating records, displaying and printing reports");
    setCentralWidget(central);
    resize(640, 420);
    ui::closeOnAltF4(this);

    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    // This must stay a reference. has() keeps references to the slots, and those of a local copy
    // would dangle as soon as the constructor returned.
    const Navigator& n = nav_;

    QMenu* membership = addMenu(nullptr, "&Membership", "membershipMenu");
    // A new member needs a course on file. With none, the message is shown and the method returns
    // before open, so the mode code keeps its earlier value.
    addItem(membership, "&Add New Member", "addMemberItem", has(n.openMembership), [this] {
        if (ctx_.data.courses.count() == 0) {
            ctx_.prompts.tell("No Courses Entered!", "Attention!");
            return;
        }
        // MembershipDataScreen compares the code with "E" when it is built, so "A" gives the
        // adding form and the "E" of the next item the editing form.
        open("A", nav_.openMembership);
    });
    addItem(membership, "&Edit Member Record", "editMemberItem", has(n.openMembership),
            [this] { open("E", nav_.openMembership); });
    // This slot takes an argument, so open does not fit and the mode code is set by hand. There is
    // no check for an empty slot here; the readiness test disables the item instead, as calling an
    // empty std::function throws.
    addItem(membership, "Edit Member &Scores", "editScoresItem", has(n.openScoresheet), [this] {
        ctx_.modeCode = "ES";
        nav_.openScoresheet(ScoresheetUse::Edit);
    });
    // Spreadsheet files: a whole membership in, members or score histories out.
    addItem(membership, "&Import Members...", "importMembersItem", has(n.openMemberImport),
            [this] { open("", nav_.openMemberImport); });
    // The two exports are told apart by the argument of the slot, so the mode code is left as it
    // is.
    addItem(membership, "E&xport Members...", "exportMembersItem", has(n.exportMembers),
            [this] { nav_.exportMembers(MemberExport::Members); });
    addItem(membership, "Export Score &Histories...", "exportHistoriesItem", has(n.exportMembers),
            [this] { nav_.exportMembers(MemberExport::ScoreHistories); });
    QMenu* memberReports = addMenu(membership, "&Display/Print", "membershipDisplayMenu");
    struct Report {
        const char* caption;
        const char* name;
        const char* mode;
    };
    // These five items share one slot and differ in the mode code alone, which tells the selection
    // screen the report wanted. A new report needs a code of its own.
    for (const Report& r : {Report{"&Membership Listing", "membershipListingItem", "C"},
                            Report{"&Handicap Summary", "handicapSummaryItem", "M"},
                            Report{"&Scores and Summary", "scoresSummaryItem", "S"},
                            Report{"Mailing &Labels", "mailingLabelsItem", "L"},
                            Report{"&Ringerboard Scores", "ringerboardItem", "R"}}) {
        // The pointer is copied out of r, because the closure runs long after the loop's temporary
        // list is gone. The string literal it points to lasts as long as the program.
        const char* mode = r.mode;
        addItem(memberReports, r.caption, r.name, has(n.openReportSelection),
                [this, mode] { open(mode, nav_.openReportSelection); });
    }

    QMenu* reservations = addMenu(nullptr, "&Reservations", "reservationsMenu");
    // Editing and the start sheet below share openReservations. The caller mark and the mode code
    // together tell them apart, so both are set before the slot is called.
    addItem(reservations, "&Edit Tee-Time Entries", "editTeeTimesItem", has(n.openReservations), [this] {
        ctx_.caller = CallerMark::Maintenance;
        open("", nav_.openReservations);
    });
    addItem(reservations, "&Restrict Times", "restrictTimesItem", has(n.openRestrictedTimes),
            [this] { open("", nav_.openRestrictedTimes); });
    addItem(reservations, "De&fault Settings", "teeTimeSettingsItem", has(n.openTeeTimeSettings),
            [this] { open("", nav_.openTeeTimeSettings); });
    QMenu* teeReports = addMenu(reservations, "&Display/Print", "reservationsDisplayMenu");
    addItem(teeReports, "&Start Sheet Print", "startSheetItem", has(n.openReservations), [this] {
        ctx_.caller = CallerMark::StartSheet;
        open("SS", nav_.openReservations);
    });
    addItem(teeReports, "&Total Bookings Display", "totalBookingsDisplayItem", has(n.openTotalBookings),
            [this] { open("DI", nav_.openTotalBookings); });
    addItem(teeReports, "Total &Bookings Print", "totalBookingsPrintItem", has(n.openTotalBookings),
            [this] { open("PR", nav_.openTotalBookings); });

    QMenu* courses = addMenu(nullptr, "&Golf Courses", "coursesMenu");
    addItem(courses, "&Add New Course", "addCourseItem", has(n.openCourseMaintenance),
            [this] { open("A", nav_.openCourseMaintenance); });
    // With no courses there is nothing to edit, so the screen is not opened and the mode code is
    // not touched.
    addItem(courses, "&Edit Course", "editCourseItem", has(n.openCourseMaintenance), [this] {
        if (ctx_.data.courses.count() == 0) {
            ctx_.prompts.tell(" No Courses Entered", "Attention!");
            return;
        }
        open("E", nav_.openCourseMaintenance);
    });
    QMenu* courseReports = addMenu(courses, "&Display/Print", "coursesDisplayMenu");
    addItem(courseReports, "Course Listing", "courseListingItem", has(n.openReportSelection),
            [this] { open("G", nav_.openReportSelection); });

    QMenu* setup = addMenu(nullptr, "&Setup", "setupMenu");
    addItem(setup, "&Default Settings", "defaultSettingsItem", has(n.openDefaultSettings), [this] {
        // The settings screen works with this window minimised and restores it when it closes.
        showMinimized();
        open("", nav_.openDefaultSettings);
    });
    // The World Handicap System's playing conditions of a day at a course.
    addItem(setup, "P&CC of the Day", "pccItem", nullptr, [this] {
        // The screen lives on the stack and is gone once exec() returns. It needs no Navigator
        // slot, hence the null readiness test.
        PccScreen pcc(ctx_, this);
        pcc.exec();
    });
    addItem(setup, "&Year-End Reset", "yearEndResetItem", has(n.openYearEndReset),
            [this] { open("", nav_.openYearEndReset); });
    QMenu* purgeMenu = addMenu(setup, "&Purge Records", "purgeMenu");
    // These rewrite shared files as the tee-time purges do, so they warn the same way.
    addItem(purgeMenu, "&Membership", "purgeMembershipItem", has(n.openPurgeRecords), [this] {
        // The question comes before open, so a refusal leaves the mode code unchanged and no purge
        // screen appears.
        if (sharingStopped(ctx_.prompts)) open("M", nav_.openPurgeRecords);
    });
    addItem(purgeMenu, "&Golf Courses", "purgeCoursesItem", has(n.openPurgeRecords), [this] {
        if (sharingStopped(ctx_.prompts)) open("G", nav_.openPurgeRecords);
    });
    // sharingStopped is not called for the two time purges, because purgeOldTimes puts its own
    // questions through confirmPurge.
    addItem(purgeMenu, "&Reserved Times", "purgeReservedTimesItem", nullptr,
            [this] { purgeOldTimes(OldTimesKind::ReservedTimes); });
    addItem(purgeMenu, "&Tee Times", "purgeTeeTimesItem", nullptr, [this] { purgeOldTimes(OldTimesKind::TeeTimes); });
    addItem(setup, "&Reset Indexes", "resetIndexesItem", nullptr, [this] { resetIndexes(); });
    addItem(setup, "&About", "aboutItem", nullptr, [this] { about(); });

    addItem(nullptr, "&Tournaments", "tournamentsItem", nullptr, [this] { startTournament(); });

    QMenu* backup = addMenu(nullptr, "&Backup", "backupMenu");
    // addMenu has already connected this signal to refreshItems. Qt calls slots in the order of
    // connection, so the items are up to date before the message appears.
    connect(backup, &QMenu::aboutToShow, this, &MaintenanceMenu::warnAboutHost);
    addItem(backup, "&Save Files", "saveFilesItem", has(n.openBackup), [this] { open("S", nav_.openBackup); });
    addItem(backup, "&Restore Files", "restoreFilesItem", has(n.openBackup), [this] { open("RE", nav_.openBackup); });

    addItem(nullptr, "&Help", "helpItem", nullptr, [this] { help_.showContents(); });
    addItem(nullptr, "&Exit", "exitItem", nullptr, [this] { exitProgram(); });

    refreshItems();
}

// A null parent puts the menu on the bar, otherwise it becomes a submenu. Each menu made here
// refreshes the items just before it opens, so menus should be added through this method.
QMenu* MaintenanceMenu::addMenu(QMenu* parent, const char* caption, const char* name) {
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    connect(menu, &QMenu::aboutToShow, this, &MaintenanceMenu::refreshItems);
    return menu;
}

// A null menu places the action directly on the menu bar. A null ready keeps it out of items_, so
// refreshItems never disables it. The closure in run is owned by the connection, which ends with
// this window because the window is its context object.
QAction* MaintenanceMenu::addItem(QMenu* menu, const char* caption, const char* name, std::function<bool()> ready,
                                  std::function<void()> run) {
    QAction* action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    if (ready) items_.emplace_back(action, std::move(ready));
    return action;
}

// Covers the items of all menus, not just the one being opened. If openBackup is empty, for
// example, both backup items turn grey, and the return button follows showAccess in the same way.
void MaintenanceMenu::refreshItems() {
    for (auto& [action, ready] : items_) action->setEnabled(ready());
    returnButton_->setEnabled(static_cast<bool>(nav_.showAccess));
}

// The code must be in place before the slot runs, since the screen may read it in its constructor.
// With an empty slot the code is still written, but nothing opens.
void MaintenanceMenu::open(const char* modeCode, const std::function<void()>& slot) {
    ctx_.modeCode = modeCode;
    if (slot) slot();
}

void MaintenanceMenu::purge(const char* modeCode, bool warn) {
    if (warn && ctx_.prompts.ask("Discontinue Sharing Files Before Purging", PromptButtons::OkCancel,
                                 PromptIcon::Critical) != PromptAnswer::Ok)
        return;
    open(modeCode, nav_.openPurge);
}

// The mode code holds T or R while the questions and the purge run, and it is cleared on both ways
// out, so no later screen finds it.
void MaintenanceMenu::purgeOldTimes(OldTimesKind kind) {
    // No selection screen: both questions, then the records older than a week go into the .bak.
    ctx_.modeCode.assign(1, kind == OldTimesKind::TeeTimes ? 'T' : 'R');
    if (!confirmPurge(ctx_.prompts, kind)) {
        ctx_.modeCode.clear();
        return;
    }
    OldTimesPurge result;
    {
        // The inner block ends the busy cursor before a message can be shown.
        ui::BusyCursor busy;
        result = purgeOldRecords(ctx_.data, kind, ctx_.clock.today());
    }
    ctx_.modeCode.clear();
    // A purge that succeeds says nothing; the operator hears of a failure only.
    if (!result.done) ctx_.prompts.tell("Purge Not Completed! No Records Were Removed.");
}

void MaintenanceMenu::resetIndexes() {
    // An answer other than Ok leaves the indexes as they are.
    if (ctx_.prompts.ask("Discontinue Sharing Files Before Re-Setting", PromptButtons::OkCancel,
                         PromptIcon::Critical) != PromptAnswer::Ok)
        return;
    core::StartupReport report;
    {
        ui::BusyCursor busy;
        // The qualifier is needed: the member function of the same name hides the free one, and it
        // takes no argument.
        report = club::resetIndexes(ctx_.data);
    }
    if (!report.ok()) ctx_.prompts.tell(report.message());
}

void MaintenanceMenu::about() {
    // ask is used instead of tell because it takes an icon and a title. Ok is the one button, so
    // the answer is ignored.
    ctx_.prompts.ask(std::string(ProgramTitle) + "\nVersion " + ProgramVersion, PromptButtons::Ok,
                     PromptIcon::Information, "About Brackel");
}

void MaintenanceMenu::startTournament() {
    if (!tournament_.available()) {
        ctx_.prompts.tell("Quillet Not Available");
        return;
    }
    if (ctx_.prompts.ask("Start Quillet?", PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok) return;
    // The window is disabled before it is minimised and stays so until the waiting events have
    // been handled. Enabling it earlier would let clicks made during the wait choose menu items.
    setEnabled(false);
    showMinimized();
    tournament_.runAndWait();
    // Input that arrived while waiting now meets a disabled window and is dropped.
    QCoreApplication::processEvents();
    setEnabled(true);
    // Undoes the minimising and then asks for the front. When the window becomes active, event
    // sets the caller mark again.
    showNormal();
    raise();
    activateWindow();
}

// A non-empty data folder brings up the notice. It only informs: the save and restore items stay
// usable.
void MaintenanceMenu::warnAboutHost() {
    if (!ctx_.data.dataFolder().empty()) ctx_.prompts.tell("Exit Program and Save/Restore Files on Host");
}

// Without a backup slot the question is skipped and the program ends. After Yes the method returns
// with ending_ still false, which is how closeEvent knows that the window has to stay.
void MaintenanceMenu::exitProgram() {
    if (nav_.openBackup && ctx_.prompts.ask("Save files before exiting?", PromptButtons::YesNo,
                                            PromptIcon::Question) == PromptAnswer::Yes) {
        // The backup screen saves and then ends the program.
        open("SE", nav_.openBackup);
        return;
    }
    endProgram();
}

void MaintenanceMenu::endProgram() {
    if (ending_) return;
    // Set before anything is shut down, so that a close event arriving during the ending is
    // accepted without asking again, and a second call returns at once.
    ending_ = true;
    help_.close();
    // A quit slot takes over the whole ending, closing of the data included. Without one the files
    // are closed here, before the event loop is told to stop.
    if (nav_.quit) {
        nav_.quit();
    } else {
        ctx_.data.closeAll();
        QCoreApplication::quit();
    }
}

// Serves the button and Esc. The mode code and the caller mark are changed before showAccess, so
// that the access screen finds them in place, and this window is hidden only after the other has
// been called up.
void MaintenanceMenu::returnToMain() {
    if (!nav_.showAccess) return;
    ctx_.modeCode.clear();
    ctx_.caller = CallerMark::AccessScreen;
    nav_.showAccess();
    hide();
}

bool MaintenanceMenu::event(QEvent* e) {
    // A screen in front may have changed the mark. The event is only observed and still goes to
    // the base class.
    if (e->type() == QEvent::WindowActivate) ctx_.caller = CallerMark::Maintenance;
    return QMainWindow::event(e);
}

void MaintenanceMenu::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        returnToMain();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void MaintenanceMenu::closeEvent(QCloseEvent* e) {
    // The title bar and Alt+F4 act as "&Exit", with its question. Answered Yes, the backup screen
    // ends the program once the files are saved, so the menu stays until then.
    if (!ending_) exitProgram();
    // Tested again because exitProgram may have set it. After No, endProgram has run and the close
    // is accepted; after Yes the flag is still false and the close is ignored.
    if (ending_) e->accept();
    else e->ignore();
}

// The window is hidden and shown again rather than rebuilt, so whatever may have changed meanwhile
// is read anew here.
void MaintenanceMenu::showEvent(QShowEvent* e) {
    ctx_.caller = CallerMark::Maintenance;
    refreshItems();
    hints_->setHintsEnabled(ctx_.data.settings.hintsOn());  // the settings may have changed meanwhile
    QMainWindow::showEvent(e);
}

}  // namespace club::screens
