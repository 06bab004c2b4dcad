/*
 * Builds the main window and routes its commands: a menu item or tool button triggers a QAction,
 * run() asks commandGate() whether the tournament's state allows it, and then the screen opens
 * through a Navigator function. refresh() brings panels, command states, score area and hints into
 * line with the shared context, and runs whenever the window is shown. Closing passes through
 * closeEvent(), where an unsaved round can hold the window open before help is closed and the
 * program quits.
 */
#include "tournament/screens/MainForm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "tournament/screens/ScoreEntryArea.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace tournament::screens {

namespace {
QLabel* makePanel(const char* name, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The minimum width is that of 26 capital W's in the panel's own font, so it follows the font
    // size. The fixed vertical policy below keeps the panel one strip high when the window grows.
    panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(QString(26, 'W')));
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return panel;
}
}  // namespace

// The order of construction matters: the actions come first because the tool buttons borrow them,
// and the hint panel comes last in the layout, so the score area gets it through setHints() only
// after both exist.
MainForm::MainForm(TournamentContext& ctx, const Navigator& nav, core::HelpViewer& help, ui::PointerNote* note,
                   QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), nav_(nav), help_(help) {
    setObjectName("scor");
    setWindowTitle("Tournament Score Entry");
    ui::centreOnFirstShow(this);
    ui::closeOnAltF4(this);

    QMenuBar* bar = menuBar();
    QMenu* tournamentMenu = bar->addMenu("&Tournament");
    tournamentMenu->setObjectName("tournamentMenu");
    QMenu* playersMenu = bar->addMenu("&Players");
    playersMenu->setObjectName("playersMenu");
    QMenu* setupMenu = bar->addMenu("&Setup");
    setupMenu->setObjectName("setupMenu");
    QMenu* backupMenu = bar->addMenu("&Backup");
    backupMenu->setObjectName("backupMenu");

    // The address of the navigator's function is passed, not a copy, so a screen wired after this
    // constructor is still noticed by refresh(). The lambda likewise reads nav_ when the command
    // runs.
    QAction* select = addCommand(tournamentMenu, "&Select Tournament File", "selectFileItem", CommandNeed::CourseSetting,
                                 &nav_.openSelectFile, [this] { nav_.openSelectFile(); });
    QAction* sorted = addCommand(tournamentMenu, "&Display/Print Sorted Scores", "sortedScoresItem", CommandNeed::Players,
                                 &nav_.openResults, [this] { nav_.openResults(); });
    QAction* players = addCommand(playersMenu, "&Players/Flights/Handicaps", "playersItem", CommandNeed::Tournament,
                                  &nav_.openPlayers, [this] { nav_.openPlayers(); });
    addCommand(playersMenu, "&Organize Groups", "groupsItem", CommandNeed::Players, &nav_.openGroups,
               [this] { nav_.openGroups(); });
    addCommand(playersMenu, "&Display/Print Player Listings", "listingsItem", CommandNeed::Players, &nav_.openListings,
               [this] { nav_.openListings(); });
    QAction* settings = addCommand(setupMenu, "&Default Settings", "defaultSettingsItem", CommandNeed::Nothing,
                                   &nav_.openDefaultSettings, [this] { nav_.openDefaultSettings(); });
    QAction* ratings = addCommand(setupMenu, "&Course Settings", "courseSettingsItem", CommandNeed::Nothing,
                                  &nav_.openCourseSettings, [this] { nav_.openCourseSettings(); });
    addCommand(setupMenu, "&About", "aboutItem", CommandNeed::Nothing, nullptr, [this] { about(); });
    // With a null slot the item is enabled whether or not openBackup is set. The lambda therefore
    // tests it first, since calling an empty std::function throws.
    QAction* backup = addCommand(backupMenu, "&Save Files", "saveFilesItem", CommandNeed::Nothing, nullptr,
                                 [this] { if (nav_.openBackup) nav_.openBackup(BackupMode::Save); });
    addCommand(backupMenu, "&Restore Files", "restoreFilesItem", CommandNeed::Nothing, nullptr,
               [this] { if (nav_.openBackup) nav_.openBackup(BackupMode::Restore); });
    // A null menu puts the command straight on the menu bar, next to the drop-down menus.
    QAction* helpItem = addCommand(nullptr, "&Help", "helpItem", CommandNeed::Nothing, nullptr,
                                   [this] { help_.showContents(); });
    addCommand(nullptr, "E&xit", "exitItem", CommandNeed::Nothing, nullptr, [this] { exitProgram(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);

    auto* tools = new QHBoxLayout;
    // The row order here is the order on screen, and buttonHints further down is matched to it by
    // position. A row added, removed or moved here needs the same change there.
    const struct { QAction* action; const char* name; QStyle::StandardPixmap icon; } toolButtons[] = {
        {select, "folderButton", QStyle::SP_DirOpenIcon},
        {sorted, "sortButton", QStyle::SP_FileDialogDetailedView},
        {players, "playersButton", QStyle::SP_FileDialogContentsView},
        {settings, "settingsButton", QStyle::SP_FileDialogListView},
        {ratings, "ratingsButton", QStyle::SP_FileDialogInfoView},
        {backup, "backupButton", QStyle::SP_DialogSaveButton},
        {helpItem, "helpButton", QStyle::SP_DialogHelpButton},
    };
    std::vector<QToolButton*> buttons;
    for (const auto& t : toolButtons) {
        auto* button = new QToolButton(central);
        button->setObjectName(t.name);
        button->setIcon(style()->standardIcon(t.icon));
        button->setIconSize(QSize(24, 24));
        // Without focus, a click on a tool button leaves the keyboard where it was, for instance
        // in the score entry.
        button->setFocusPolicy(Qt::NoFocus);
        // The button runs the same command as its menu item and follows its enabled state.
        connect(button, &QToolButton::clicked, t.action, &QAction::trigger);
        // QAction::changed reports later changes only, so the state at this moment has to be
        // copied by hand.
        button->setEnabled(t.action->isEnabled());
        connect(t.action, &QAction::changed, button, [button, a = t.action] { button->setEnabled(a->isEnabled()); });
        // text() returns a copy, so removing the mnemonic mark leaves the menu caption alone:
        // "&Select Tournament File" gives the tip "Select Tournament File".
        button->setToolTip(t.action->text().remove('&'));
        tools->addWidget(button);
        buttons.push_back(button);
    }
    tools->addStretch(1);
    layout->addLayout(tools);

    auto* panels = new QHBoxLayout;
    tournamentPanel_ = makePanel("tournamentPanel", central);
    settingPanel_ = makePanel("settingPanel", central);
    panels->addWidget(new QLabel("Tournament", central));
    panels->addWidget(tournamentPanel_, 1);
    panels->addWidget(new QLabel("Setting", central));
    panels->addWidget(settingPanel_, 1);
    layout->addLayout(panels);

    scoreEntry_ = new ScoreEntryArea(ctx_, central);
    playerList_ = scoreEntry_->playerList();
    layout->addWidget(scoreEntry_, 1);

    titlePanel_ = new QLabel(central);
    titlePanel_->setObjectName("titlePanel");
    titlePanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    titlePanel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(titlePanel_);
    hintPanel_ = new ui::HintPanel(central, ctx_.data.settings.helpTipsOn(), note);
    layout->addWidget(hintPanel_);

    scoreEntry_->setHints(hintPanel_);
    hintPanel_->setHint(tournamentPanel_, " Diplays current tournament file. Click open folder icon for new selection");
    hintPanel_->setHint(settingPanel_, " Displays course setting for pars,handicap holes and ratings");
    const char* buttonHints[] = {
        " Displays tournament file selection form",
        " Select Competition sort method and display or print tournament results",
        " Add/edit players, handicaps, set flights, groups, clear scores, update ",
        " Change tournament default settings",
        " Edit/add course ratings. Editing may affect net scores on new entries",
        " Backup files to selected disk. Save frequently!",
        " Display help screen",
    };
    // The loop runs over buttons, so buttonHints needs at least as many entries; both have seven
    // now.
    for (std::size_t i = 0; i < buttons.size(); ++i) hintPanel_->setHint(buttons[i], buttonHints[i]);
    resize(1000, 520);
}

// Creates one command and records it for refresh(). A null slot means the command depends on no
// navigator function and stays enabled; otherwise it is enabled only while the function behind the
// slot is set. This is separate from need, which is checked when the command is triggered and
// leaves the item enabled.
QAction* MainForm::addCommand(QMenu* menu, const QString& caption, const QString& name, CommandNeed need,
                              const std::function<void()>* slot, std::function<void()> open) {
    QAction* action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
    action->setObjectName(name);
    if (slot) action->setProperty("needsScreen", true);
    connect(action, &QAction::triggered, this, [this, need, open = std::move(open)] { run(need, open); });
    // Commands whose screen is not wired are off; refresh() looks again.
    action->setEnabled(!slot || static_cast<bool>(*slot));
    // The slot pointer is kept and read again later, so the Navigator must outlive this form.
    commandSlots_.push_back({action, slot});
    return action;
}

// The gate is asked at each trigger, so the answer follows the tournament as it is now. Only Open
// calls the screen; the other outcomes tell the user what is needed first, or just beep.
void MainForm::run(CommandNeed need, const std::function<void()>& open) {
    switch (commandGate(need, ctx_)) {
    case CommandGate::Open: open(); return;
    case CommandGate::LoadFirst: ctx_.prompts.tell(LoadFirstMessage); return;
    case CommandGate::EnterRatingFirst: ctx_.prompts.tell(EnterRatingFirstMessage); return;
    case CommandGate::Beep: ctx_.prompts.beep(); return;
    }
}

void MainForm::about() {
    // The codes are filled in before titleFromCodes() reads them, the same order as in refresh().
    fillTitleCodes(ctx_.data.settings);
    ctx_.prompts.ask(titleFromCodes(ctx_.data.settings) + "\nTournament program, version 1.0", core::PromptButtons::Ok,
                     core::PromptIcon::Information, "About");
}

// Safe to repeat: it recomputes what is shown from the context and keeps no state of its own.
void MainForm::refresh() {
    for (const auto& [action, slot] : commandSlots_) action->setEnabled(!slot || static_cast<bool>(*slot));
    fillTitleCodes(ctx_.data.settings);
    titlePanel_->setText(ui::fromRecord(titleFromCodes(ctx_.data.settings)));
    // The settings are written only when normaliseEntryOrder() returns true, so an ordinary
    // refresh does not touch the file.
    if (normaliseEntryOrder(ctx_.data.settings)) ctx_.data.writeSettings();
    // Both conditions must hold. If either fails, the tournament and setting panels are emptied,
    // attachedSetting() is not asked, and the score area is refreshed as closed.
    const bool open = ctx_.tournamentLoaded && ctx_.data.tournamentOpen();
    tournamentPanel_->setText(open ? ui::fromRecord(panelName(ctx_.data.tournamentName())) : QString());
    const auto setting = open ? ctx_.data.attachedSetting() : std::nullopt;
    settingPanel_->setText(setting ? ui::fromRecord(panelName(setting->SettingName.str())) : QString());
    scoreEntry_->refresh(open);
    hintPanel_->setHintsEnabled(ctx_.data.settings.helpTipsOn());
}

void MainForm::exitProgram() {
    if (ctx_.prompts.ask("Exit Program?", core::PromptButtons::YesNo, core::PromptIcon::Question) !=
        core::PromptAnswer::Yes)
        return;
    // A Yes does not end the program by itself: close() leads to closeEvent(), where the score
    // area may still refuse.
    close();
}

void MainForm::closeEvent(QCloseEvent* e) {
    // However the program is ended (Exit, the title bar, Alt+F4), a round typed and not saved is
    // saved or dropped on the scorer's answer; a save that cannot be made keeps the program open.
    if (!ending_ && !scoreEntry_->leaveAllowed()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
    if (ending_) return;
    // Set before help is closed and quit is called, because quitting can send this window another
    // close event. That second event is then accepted and returns early, and quit is not called
    // twice.
    ending_ = true;
    help_.close();
    if (nav_.quit) nav_.quit();
}

void MainForm::showEvent(QShowEvent* e) {
    // Filled before the base class handles the event. Show events also come when a hidden window
    // is shown again, so the panels catch up then too.
    refresh();
    QMainWindow::showEvent(e);
}

}  // namespace tournament::screens
