#pragma once
// Program and Tournament Settings (dflt): the settings record on three tabs and the host folder;
// every way out saves.
#include <QWidget>
#include <array>
#include <string>

#include "tournament/TournamentContext.h"
#include "tournament/TournamentSettings.h"
#include "tournament/screens/Navigator.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class HintPanel;
}

namespace tournament::screens {

class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    SettingsScreen(TournamentContext& ctx, const Navigator& nav, QWidget* parent = nullptr);

    // Save: true when the record was written and the screen may close.
    bool save();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettingsBoxes boxes() const;
    void showBoxes(const SettingsBoxes& b);
    void startTimeLeft();
    void hiddenHoleLeft(int box);
    void randomSelection();

    TournamentContext& ctx_;
    const Navigator& nav_;
    QTabWidget* tabs_;
    QLineEdit* menPercent_;
    QLineEdit* ladiesPercent_;
    QLineEdit* startTime_;
    QLineEdit* increment_;
    QCheckBox* helpTips_;
    QCheckBox* puttEntry_;
    QCheckBox* exclusive_;
    QCheckBox* foursome_;
    QCheckBox* usga_;
    QCheckBox* whs_;
    QCheckBox* clga_;
    std::array<QLineEdit*, 6> quota_{};
    QLineEdit* multiplier_;
    std::array<QLineEdit*, 6> hidden_{};
    QLineEdit* lowest_;
    QLineEdit* hostDir_;
    QPushButton* random_;
    QPushButton* save_;
    ui::HintPanel* hintPanel_;
    std::string hostDirAtOpening_;
    bool saved_ = false;
};

}  // namespace tournament::screens
