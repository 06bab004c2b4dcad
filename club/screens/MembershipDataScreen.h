#pragma once
// Membership Data (adm): adds members, or edits a member chosen from the member pick list. The
// "Name and Address" tab takes the name and address, the "Membership Data" tab the member code,
// payments, starting handicap figures, sex, class, putts and leagues.
#include <QAbstractSpinBox>
#include <QWidget>
#include <array>
#include <vector>

#include "club/ClubContext.h"
#include "club/Membership.h"
#include "club/screens/Navigator.h"
#include "core/KeyFilter.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace ui {
class HintPanel;
}

namespace club::screens {

// One league letter with its up/down spinner; the arrows and the Up/Down keys step the letter.
class LeagueCell : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit LeagueCell(QWidget* parent = nullptr);
    char cell() const { return cell_; }
    void setCell(char c);
    void stepBy(int steps) override;

signals:
    void stepped();

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    char cell_ = ' ';
};

class MembershipDataScreen : public QWidget {
    Q_OBJECT
public:
    // The mode code in the context ("A" add, "E" edit) is read here, as the screen loads.
    MembershipDataScreen(ClubContext& context, const Navigator& navigator, QWidget* parent = nullptr);

    bool editMode() const { return editor_.editMode(); }
    bool changed() const { return changed_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* buildNamePage();
    QWidget* buildDataPage();
    QLineEdit* textBox(const QString& name, int maxLength, core::KeyMode mode);
    void setHints();

    handicap::Kind kind() const;
    MemberEntries entries() const;
    void showEntries(const MemberEntries& e);
    void clearEntries();
    void showMember();
    void drawNumber();

    void fillPickList();
    void chooseMember(QListWidgetItem* item);
    void numberLeft();
    void indexLeft();
    void gamesLeft();
    void kindChosen();
    void markChanged();
    bool save();
    // "Save Entries?" when needed; false when the answer was Yes and the save was refused.
    bool confirmLeaving();
    void exitScreen();
    void focusBox(QWidget* box);

    ClubContext& context_;
    Navigator navigator_;
    MembershipEditor editor_;
    bool changed_ = false;
    bool loading_ = false;
    bool leaving_ = false;  // Exit or Esc has decided: the close goes through without questions

    QLabel* memberLabel_ = nullptr;
    QLineEdit* memberBox_ = nullptr;
    QListWidget* pickList_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* namePage_ = nullptr;
    QWidget* dataPage_ = nullptr;
    std::vector<QWidget*> frames_;

    QLineEdit* lastNameBox_ = nullptr;
    QLineEdit* firstNameBox_ = nullptr;
    QLineEdit* streetBox_ = nullptr;
    QLineEdit* cityBox_ = nullptr;
    QLineEdit* postalCodeBox_ = nullptr;
    QLineEdit* creditCardBox_ = nullptr;
    QLineEdit* phone1Box_ = nullptr;
    QLineEdit* phone2Box_ = nullptr;

    QLineEdit* numberBox_ = nullptr;
    QLineEdit* feeBox_ = nullptr;
    QLineEdit* storageBox_ = nullptr;
    QLineEdit* otherBox_ = nullptr;
    QLineEdit* indexBox_ = nullptr;
    QLineEdit* gamesBox_ = nullptr;
    QComboBox* kindList_ = nullptr;
    QComboBox* sexList_ = nullptr;
    QLabel* sexLabel_ = nullptr;
    QComboBox* classList_ = nullptr;
    QLabel* classLabel_ = nullptr;
    QComboBox* puttsList_ = nullptr;
    std::array<LeagueCell*, LeagueCellCount> leagues_{};
    QLabel* teeTimesPanel_ = nullptr;
    QLabel* teeTimesLabel_ = nullptr;

    QPushButton* saveButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    ui::HintPanel* hints_ = nullptr;

    std::vector<QWidget*> focusChain_;
};

}  // namespace club::screens
