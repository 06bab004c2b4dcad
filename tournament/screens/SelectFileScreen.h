/*
 * Declares a window that picks one tournament file and one course setting, and reports its closing
 * through a signal and the navigator.
 */
#pragma once
// Select Tournament File (tfil): opens, creates or deletes a tournament file and binds it to a
// course setting.
#include <QWidget>

#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class HintPanel;
}

namespace tournament::screens {

class SelectFileScreen : public QWidget {
    Q_OBJECT
public:
    SelectFileScreen(TournamentContext& ctx, const Navigator& nav, QWidget* parent = nullptr);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFiles();
    void fillSettings();
    void fileClicked();
    void settingChosen();
    void deleteFile();
    void continueClicked();
    // Record number of the setting shown in the list, 0 when none is chosen.
    int chosenSetting() const;
    bool finish(int err);

    // Shared with the caller and not owned; it must outlive the screen, as must nav_.
    TournamentContext& ctx_;
    const Navigator& nav_;
    QListWidget* fileList_;
    // Its text is the file name that Delete and Continue use.
    QLabel* selectedPanel_;
    QLineEdit* newName_;
    QComboBox* settingList_;
    QPushButton* deleteButton_;
    QPushButton* continueButton_;
    QPushButton* newSettingButton_;
    ui::HintPanel* hintPanel_;
    bool done_ = false;
};

}  // namespace tournament::screens
