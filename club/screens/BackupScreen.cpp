/*
 * Lets the user choose a place and copies the club files to it or back from it. The direction is
 * taken from the context's mode code at construction and stays fixed. After a copy the screen
 * either remains open with its status line or ends the program; closing it otherwise returns to
 * the maintenance menu.
 */
#include "club/screens/BackupScreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

#include "ui/HintPanel.h"
#include "ui/Screen.h"

namespace club::screens {

namespace {
// The status line after the copies went through.
constexpr const char* FilesSavedStatus = " Files saved";
constexpr const char* FilesRestoredStatus = " Files restored";
}  // namespace

BackupScreen::BackupScreen(ClubContext& ctx, const Navigator& nav, const BackupPlaces& places, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ctx_(ctx),
      nav_(nav),
      places_(places),
      operation_(backupOperationFromMode(ctx.modeCode)) {
    setObjectName("sav");
    setWindowTitle(operation_ == BackupOperation::Restore ? "Restore Files" : "Backup Files");
    ui::centreOnFirstShow(this);
    form_ = ui::makeBackupPlaceForm(this, ctx_.data.settings.hintsOn());
    connect(form_.continueButton, &QPushButton::clicked, this, &BackupScreen::continueCopy);
}

void BackupScreen::continueCopy() {
    std::optional<std::string> place;
    // Without a usable choice nothing is copied and the form stays open.
    if (!ui::chosenBackupPlace(form_, places_, place)) return;
    BackupOutcome outcome;
    {
        ui::BusyCursor busy;
        outcome = runClubBackup(ctx_.data, ctx_.prompts, operation_, place);
    }
    if (outcome.end == BackupOutcome::End::Done)
        form_.hints->showStatus(operation_ == BackupOperation::Restore ? FilesRestoredStatus : FilesSavedStatus);
    if (!outcome.endProgram) return;
    // Set before quitting, because the quit may close this window, and closeEvent would then bring
    // the menu back.
    ending_ = true;
    if (nav_.quit) {
        nav_.quit();
    } else {
        // With no quit handler, the data files are closed here before the event loop is told to
        // stop.
        ctx_.data.closeAll();
        QCoreApplication::quit();
    }
}

void BackupScreen::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (ending_) return;
    // Leaving without copying drops the menu's request (a pending save-and-exit included).
    ctx_.modeCode.clear();
    emit closed();
    if (nav_.showMaintenance) nav_.showMaintenance();
}

}  // namespace club::screens
