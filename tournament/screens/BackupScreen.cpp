#include "tournament/screens/BackupScreen.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"

namespace tournament::screens {

BackupScreen::BackupScreen(TournamentContext& ctx, const Navigator& nav, const core::BackupPlaces& places,
                           BackupMode mode, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav), places_(places), mode_(mode) {
    setObjectName("sav");
    setWindowTitle(mode_ == BackupMode::Restore ? "Restore Files" : "Backup Files");
    ui::centreOnFirstShow(this);

    driveA_ = new QRadioButton(" A: Drive", this);
    driveA_->setObjectName("driveAOption");
    driveB_ = new QRadioButton(" B: Drive", this);
    driveB_->setObjectName("driveBOption");
    other_ = new QRadioButton("Other", this);
    other_->setObjectName("otherOption");
    pathLabel_ = new QLabel("Enter as [d:]\\dir\\dir\\", this);
    pathLabel_->setObjectName("pathLabel");
    // A folder of this machine is typed as it is: case matters here, so no upper-case filter.
    path_ = new QLineEdit(this);
    path_->setObjectName("pathBox");
    pathLabel_->setBuddy(path_);
    continueButton_ = ui::makeButton("&Continue", "continueButton", this);
    exitButton_ = ui::makeButton("E&xit", "exitButton", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(driveA_);
    layout->addWidget(driveB_);
    layout->addWidget(other_);
    layout->addWidget(pathLabel_);
    layout->addWidget(path_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(continueButton_);
    buttons->addWidget(exitButton_);
    layout->addLayout(buttons);
    hintPanel_ = new ui::HintPanel(this, ctx_.data.settings.helpTipsOn());
    layout->addWidget(hintPanel_);
    resize(360, 240);

    for (QRadioButton* option : {driveA_, driveB_, other_})
        connect(option, &QRadioButton::toggled, this, &BackupScreen::placeChanged);
    connect(continueButton_, &QPushButton::clicked, this, &BackupScreen::continueCopy);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);

    driveA_->setChecked(true);
    placeChanged();
    driveA_->setFocus();
}

void BackupScreen::placeChanged() {
    pathLabel_->setVisible(other_->isChecked());
    if (other_->isChecked() && isVisible()) path_->setFocus();
}

void BackupScreen::continueCopy() {
    std::optional<std::string> place;
    if (other_->isChecked()) {
        const std::string typed = core::backupPlaceFromTyped(QFile::encodeName(path_->text()).toStdString());
        if (typed.empty()) return;
        place = typed;
    } else {
        place = places_.drive(driveA_->isChecked() ? 0 : 1);
    }
    TournamentBackupOutcome outcome;
    {
        ui::BusyCursor busy;
        outcome = runTournamentBackup(ctx_.data, ctx_.prompts, mode_, place);
    }
    if (outcome.end == TournamentBackupOutcome::End::NoTournament) {
        close();
        return;
    }
    if (outcome.reopenError != 0) ctx_.prompts.tell("Tournament File Not Reopened! Select It Again.");
}

void BackupScreen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void BackupScreen::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    emit closed();
    if (nav_.showMain) nav_.showMain();
}

}  // namespace tournament::screens
