#include "ui/BackupPlaceForm.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/BackupCopy.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"

namespace ui {

BackupPlaceForm makeBackupPlaceForm(QWidget* window, bool hintsOn) {
    BackupPlaceForm f;
    f.driveA = new QRadioButton(" A: Drive", window);
    f.driveA->setObjectName("driveAOption");
    f.driveB = new QRadioButton(" B: Drive", window);
    f.driveB->setObjectName("driveBOption");
    f.other = new QRadioButton("Other", window);
    f.other->setObjectName("otherOption");
    // A folder is named as this system names it; the drive places keep their A: and B: captions.
    f.pathLabel = new QLabel("Enter a folder as /media/usb/club/", window);
    f.pathLabel->setObjectName("pathLabel");
    // A folder of this machine is typed as it is (case matters); Enter moves on as in every box.
    f.path = new QLineEdit(window);
    f.path->setObjectName("pathBox");
    f.pathLabel->setBuddy(f.path);
    f.continueButton = makeButton("&Continue", "continueButton", window);
    f.exitButton = makeButton("E&xit", "exitButton", window);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(f.driveA);
    layout->addWidget(f.driveB);
    layout->addWidget(f.other);
    layout->addWidget(f.pathLabel);
    layout->addWidget(f.path);
    // Spare height stays above the buttons; the status line keeps one line.
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(f.continueButton);
    buttons->addWidget(f.exitButton);
    layout->addLayout(buttons);
    f.hints = new HintPanel(window, hintsOn);
    layout->addWidget(f.hints);
    window->resize(360, 240);

    QObject::connect(f.path, &QLineEdit::returnPressed, window, [path = f.path] {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(path, &tab);
    });
    const auto placeChanged = [f, window] {
        f.pathLabel->setVisible(f.other->isChecked());
        if (!f.other->isChecked() || !window->isVisible()) return;
        f.path->setFocus();
        // Chosen by an arrow key, the option takes the focus back after it is checked: the box
        // takes it again once that is done.
        QMetaObject::invokeMethod(
            f.path, [f] { if (f.other->isChecked()) f.path->setFocus(); }, Qt::QueuedConnection);
    };
    for (QRadioButton* option : {f.driveA, f.driveB, f.other}) QObject::connect(option, &QRadioButton::toggled, window, placeChanged);
    QObject::connect(f.exitButton, &QPushButton::clicked, window, &QWidget::close);
    closeOnEscape(window);
    closeOnAltF4(window);

    f.driveA->setChecked(true);
    placeChanged();
    f.driveA->setFocus();
    return f;
}

bool chosenBackupPlace(const BackupPlaceForm& form, const core::BackupPlaces& places, std::optional<std::string>& place) {
    if (!form.other->isChecked()) {
        place = places.drive(form.driveA->isChecked() ? 0 : 1);
        return true;
    }
    const std::string typed = core::backupPlaceFromTyped(QFile::encodeName(form.path->text()).toStdString());
    if (typed.empty()) return false;
    place = typed;
    return true;
}

}  // namespace ui
