#pragma once
// Program Default Settings (sup): the club-wide options of the settings record that are not
// tee-time rules.
#include <QWidget>
#include <array>
#include <string>

#include "club/ClubContext.h"
#include "club/ProgramSettings.h"
#include "club/screens/Navigator.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class HintPanel;
}

namespace club::screens {

class DefaultSettingsScreen : public QWidget {
    Q_OBJECT
public:
    DefaultSettingsScreen(ClubContext& ctx, const Navigator& nav, QWidget* parent = nullptr);

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void display(const ProgramSettingsEntries& e);
    ProgramSettingsEntries entries() const;
    void entryModeChanged();
    void toggleFrames();
    void checkCode();
    void refuseCode(OperatorCodeCheck check);
    bool save();
    // "Save Entries?" when needed; false when the answer was Yes and the save was refused.
    bool confirmLeaving();
    void exitScreen();
    void limitBulletin();
    void markChanged() { changed_ = true; }

    ClubContext& ctx_;
    const Navigator& nav_;
    QComboBox* entryMode_;
    QComboBox* codeDigits_;
    QComboBox* codeSelection_;
    QComboBox* scoreEntry_;
    QComboBox* putts_;
    QLabel* codeLabel_;
    QLineEdit* code_;
    QLabel* repeatLabel_;
    QLineEdit* repeatCode_;
    QCheckBox* hideDesktop_;
    QLineEdit* hostDir_;
    QGroupBox* commentsFrame_;
    std::array<QLineEdit*, 5> comments_{};
    QGroupBox* bulletinFrame_;
    QPlainTextEdit* bulletin_;
    QCheckBox* usga_;
    QCheckBox* whs_;
    QCheckBox* hints_;
    QPushButton* bulletinButton_;
    QPushButton* saveButton_;
    QPushButton* exitButton_;
    ui::HintPanel* hintPanel_;
    std::string openedFolder_;
    std::string openedCode_;  // the operator code as stored: typing it again needs no repeat
    QString lastBulletin_;
    bool saved_ = false;
    bool changed_ = false;
    bool leaving_ = false;  // Exit or Esc has decided: the close goes through without questions
};

}  // namespace club::screens
