#pragma once
// The body both programs' Backup Files / Restore Files windows share: the place to copy to or from
// (the A: or B: drive, or a typed folder), Continue and Exit, and the status line.
#include <optional>
#include <string>

#include "core/Platform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {

class HintPanel;

struct BackupPlaceForm {
    QRadioButton* driveA = nullptr;
    QRadioButton* driveB = nullptr;
    QRadioButton* other = nullptr;
    QLabel* pathLabel = nullptr;
    QLineEdit* path = nullptr;
    QPushButton* continueButton = nullptr;
    QPushButton* exitButton = nullptr;
    HintPanel* hints = nullptr;
};

// Lays the form out as the whole of `window`, with A: chosen and focused. Exit, Escape and Alt+F4
// close the window (its closeEvent is its Exit); the caller connects Continue.
BackupPlaceForm makeBackupPlaceForm(QWidget* window, bool hintsOn);

// What Continue copies with: false when "Other" is chosen and no folder is typed (nothing to do);
// otherwise `place` is the typed folder, or the chosen drive's (none when that drive is missing).
bool chosenBackupPlace(const BackupPlaceForm& form, const core::BackupPlaces& places, std::optional<std::string>& place);

}  // namespace ui
