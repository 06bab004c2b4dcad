/*
 * Declares a widget that keeps one working list of player groups behind two list widgets, a group
 * spin box and the method and mix choices. Its public calls sort, clear and leave, while private
 * handlers take input from the lists, spin box and combo boxes. The context and the navigator are
 * held by reference, so both must outlive the screen.
 */
#pragma once
// Player Groupings (grps): players placed into groups by hand or by an automatic method, with the
// tee-off time of each group.
#include <QWidget>
#include <array>

#include "tournament/Groupings.h"
#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace ui {
class HintPanel;
}

namespace tournament::screens {

class GroupingsScreen : public QWidget {
    Q_OBJECT
public:
    GroupingsScreen(TournamentContext& ctx, const Navigator& nav, QWidget* parent = nullptr);

    void sort();
    void clearAll();
    void exitScreen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readPlayers();
    void recount();
    bool writeBack(const PlayerGroupList& before);
    void fillList();
    void showGroup(int group);
    void listClicked();
    void gridClicked(int row);
    void groupStepped(int value);
    void methodChosen(int index);
    void mixChosen(int index);
    int playerCount() const { return static_cast<int>(players_.size()); }

    TournamentContext& ctx_;
    const Navigator& nav_;
    // These widget pointers have no initialisers, so the constructor must set them before an event
    // or a handler reads one.
    QListWidget* list_;
    QListWidget* grid_;
    QSpinBox* groupSpin_;
    QLabel* teeOff_;
    QLabel* interval_;
    QSpinBox* sizeSpin_;
    QComboBox* method_;
    QComboBox* mix_;
    QLabel* menCaption_;
    QLabel* men_;
    QLabel* ladiesCaption_;
    QLabel* ladies_;
    QLabel* totalCaption_;
    QLineEdit* total_;
    QLabel* roundCaption_;
    QLineEdit* round_;
    QPushButton* sort_;
    QPushButton* clearAll_;
    QPushButton* print_;
    QPushButton* exit_;
    ui::HintPanel* hintPanel_;

    // A record number needs one taken off before it is used as an index: record 1 is players_[0].
    PlayerGroupList players_;  // record n at n - 1
    int group_ = 1;
    bool placedByHand_ = false;
    bool leaving_ = false;
};

}  // namespace tournament::screens
