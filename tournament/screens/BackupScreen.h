#pragma once
// Backup Files (sav), "Restore Files" when restoring: copies the open tournament, tntcrs.txt and
// tntset.txt to a drive or folder, or back.
#include <QWidget>

#include "core/Platform.h"
#include "tournament/Backup.h"
#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class HintPanel;
}

namespace tournament::screens {

class BackupScreen : public QWidget {
    Q_OBJECT
public:
    BackupScreen(TournamentContext& ctx, const Navigator& nav, const core::BackupPlaces& places, BackupMode mode,
                 QWidget* parent = nullptr);
    BackupMode mode() const { return mode_; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void continueCopy();
    void placeChanged();

    TournamentContext& ctx_;
    const Navigator& nav_;
    const core::BackupPlaces& places_;
    BackupMode mode_;
    QRadioButton* driveA_;
    QRadioButton* driveB_;
    QRadioButton* other_;
    QLabel* pathLabel_;
    QLineEdit* path_;
    QPushButton* continueButton_;
    QPushButton* exitButton_;
    ui::HintPanel* hintPanel_;
};

}  // namespace tournament::screens
