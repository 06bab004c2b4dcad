#include "club/screens/BackupScreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
    ui::closeOnAltF4(this);

    driveA_ = new QRadioButton(" A: Drive", this);
    driveA_->setObjectName("driveAOption");
    driveB_ = new QRadioButton(" B: Drive", this);
    driveB_->setObjectName("driveBOption");
    other_ = new QRadioButton("Other", this);
    other_->setObjectName("otherOption");
    pathLabel_ = new QLabel("Enter as [d:]\\dir\\dir\\", this);
    pathLabel_->setObjectName("pathLabel");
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
    // Spare height stays above the buttons; the status line keeps one line.
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(continueButton_);
    buttons->addWidget(exitButton_);
    layout->addLayout(buttons);
    hintPanel_ = new ui::HintPanel(this, ctx_.data.settings.hintsOn());
    layout->addWidget(hintPanel_);
    resize(360, 240);

    // A folder of this machine is typed as it is (case matters); Enter moves on as in every box.
    connect(path_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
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
        const std::string typed = placeFromTyped(QFile::encodeName(path_->text()).toStdString());
        if (typed.empty()) return;
        place = typed;
    } else {
        place = places_.drive(driveA_->isChecked() ? 0 : 1);
    }
    BackupOutcome outcome;
    {
        ui::BusyCursor busy;
        outcome = runClubBackup(ctx_.data, ctx_.prompts, operation_, place);
    }
    if (outcome.end == BackupOutcome::End::Done)
        hintPanel_->showStatus(operation_ == BackupOperation::Restore ? FilesRestoredStatus : FilesSavedStatus);
    if (!outcome.endProgram) return;
    ending_ = true;
    if (nav_.quit) {
        nav_.quit();
    } else {
        ctx_.data.closeAll();
        QCoreApplication::quit();
    }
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
    if (ending_) return;
    // Leaving without copying drops the menu's request (a pending save-and-exit included).
    ctx_.modeCode.clear();
    emit closed();
    if (nav_.showMaintenance) nav_.showMaintenance();
}

}  // namespace club::screens
