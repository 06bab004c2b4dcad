/*
 * Asks where a backup goes to or comes from and runs the copy when Continue is pressed.
 * continueCopy() hands the chosen place and the mode to runTournamentBackup() and acts on the
 * outcome. Closing emits closed() and then calls showMain if it is set.
 */
#include "tournament/screens/BackupScreen.h"

#include <QCloseEvent>
#include <QPushButton>

#include "ui/HintPanel.h"
#include "ui/Screen.h"

namespace tournament::screens {

BackupScreen::BackupScreen(TournamentContext& ctx, const Navigator& nav, const core::BackupPlaces& places,
                           BackupMode mode, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav), places_(places), mode_(mode) {
    setObjectName("sav");
    setWindowTitle(mode_ == BackupMode::Restore ? "Restore Files" : "Backup Files");
    ui::centreOnFirstShow(this);
    form_ = ui::makeBackupPlaceForm(this, ctx_.data.settings.helpTipsOn());
    connect(form_.continueButton, &QPushButton::clicked, this, &BackupScreen::continueCopy);
}

void BackupScreen::continueCopy() {
    std::optional<std::string> place;
    if (!ui::chosenBackupPlace(form_, places_, place)) return;
    TournamentBackupOutcome outcome;
    {
        // The inner block ends the busy cursor before a message can appear, which is why outcome
        // is declared outside it.
        ui::BusyCursor busy;
        outcome = runTournamentBackup(ctx_.data, ctx_.prompts, mode_, place);
    }
    if (outcome.end == TournamentBackupOutcome::End::NoTournament) {
        close();
        return;
    }
    if (outcome.reopenError != 0) ctx_.prompts.tell("Tournament File Not Reopened! Select It Again.");
}

void BackupScreen::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    emit closed();
    if (nav_.showMain) nav_.showMain();
}

}  // namespace tournament::screens
