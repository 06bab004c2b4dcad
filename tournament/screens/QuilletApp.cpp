#include "tournament/screens/QuilletApp.h"

#include <QCoreApplication>

#include "tournament/MainCommands.h"
#include "tournament/screens/BackupScreen.h"
#include "tournament/screens/CourseSettingsScreen.h"
#include "tournament/screens/GroupingsScreen.h"
#include "tournament/screens/MainForm.h"
#include "tournament/screens/ScoreEntryArea.h"
#include "tournament/screens/PlayerListingScreen.h"
#include "tournament/screens/PlayersScreen.h"
#include "tournament/screens/ResultsSelectionScreen.h"
#include "tournament/screens/SelectFileScreen.h"
#include "tournament/screens/SettingsScreen.h"
#include "ui/HelpKey.h"
#include "ui/Look.h"

namespace tournament::screens {

template <typename Screen, typename... Args>
Screen* QuilletApp::open(bool hideMain, Args&&... args) {
    // The screens opened from here rebuild the score entry when they return: a round being typed
    // is saved or dropped on the scorer's answer first.
    if (main_ && !main_->scoreEntry().leaveAllowed()) return nullptr;
    auto* screen = new Screen(ctx_, nav_, std::forward<Args>(args)...);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // The main form waits while a screen that leaves it in view is open.
    if (hideMain) main_->hide();
    else screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

QuilletApp::QuilletApp(TournamentContext& context, QuilletPlatform platform)
    : ctx_(context), platform_(platform), reports_(context.prompts) {
    ui::applyLook();
    helpKey_ = std::make_unique<ui::HelpKey>(platform_.help);
    nav_.openResults = [this] { reportScreen_ = open<ResultsSelectionScreen>(true, reports_); };
    nav_.openListings = [this] { reportScreen_ = open<PlayerListingScreen>(true, reports_); };
    // Closing a results window brings back the screen that asked for it.
    reports_.displayClosed = [this] {
        if (!reportScreen_) return;
        reportScreen_->raise();
        reportScreen_->activateWindow();
    };
    nav_.openSelectFile = [this] { open<SelectFileScreen>(false); };
    nav_.openCourseSettings = [this] { open<CourseSettingsScreen>(true); };
    nav_.openPlayers = [this] { open<PlayersScreen>(true, &note_); };
    nav_.openDefaultSettings = [this] { open<SettingsScreen>(true); };
    nav_.openGroups = [this] { open<GroupingsScreen>(true); };
    nav_.openBackup = [this](BackupMode mode) { open<BackupScreen>(false, platform_.backupPlaces, mode); };
    nav_.showMain = [this] {
        main_->show();
        main_->refresh();
        main_->raise();
        main_->activateWindow();
    };
    nav_.quit = [this] {
        if (quitting_) return;
        quitting_ = true;
        platform_.help.close();
        ctx_.data.closeAll();
        QCoreApplication::quit();
    };
    main_ = std::make_unique<MainForm>(ctx_, nav_, platform_.help, &note_);
}

QuilletApp::~QuilletApp() = default;

void QuilletApp::start() {
    ctx_.data.openProgramFiles();
    main_->show();
    main_->activateWindow();
    // The club's member file is reached through HostDir; a folder that is not there is said once.
    checkMemberFolder(ctx_.data.settings, ctx_.data.folder(), ctx_.prompts);
}

}  // namespace tournament::screens
