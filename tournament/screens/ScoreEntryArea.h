#pragma once
// The score-entry half of the main form: the player list in entry order, the chosen player's
// panels, the 18 hole boxes with TOT, NET and Putts, Clear and Save.
#include <QWidget>
#include <array>

#include "tournament/Records.h"
#include "tournament/Strokes.h"
#include "tournament/TournamentContext.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class HintPanel;
}

namespace tournament::screens {

class ScoreEntryArea : public QWidget {
    Q_OBJECT
public:
    explicit ScoreEntryArea(TournamentContext& ctx, QWidget* parent = nullptr);

    // The list built again in entry order and the entry emptied; `open`: a tournament is loaded.
    void refresh(bool open);
    void setHints(ui::HintPanel* hints);
    QListWidget* playerList() const { return list_; }

    // The actions behind the buttons, for the keys and the tests.
    // Save: true when the score was written (or there was nothing to save).
    bool save();
    void clearScore();
    // Before another screen takes over: typed holes are saved or dropped on the user's answer;
    // false when the save was wanted but failed, so nothing typed is lost.
    bool leaveAllowed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectionChanged();
    void showPlayer(int record);
    void emptyEntry();
    void showLabels();
    void holeTyped(int hole);
    void holeLeft(int hole);
    void totalLeft();
    void puttsLeft();
    void showTotals();
    void focusBox(QLineEdit* box);
    void setEntryEnabled(bool on);
    HoleArray boxHoles() const;
    const HoleArray& rankings() const;
    bool lady() const { return ladySex(player_.Sex); }

    TournamentContext& ctx_;
    QListWidget* list_;
    QLabel* namePanel_;
    QLabel* flightPanel_;
    QLabel* handicapPanel_;
    QPushButton* toggle_;
    std::array<QLabel*, 19> labels_{};
    std::array<QLineEdit*, HoleCount> holes_{};
    QLineEdit* total_;
    QLabel* net_;
    QLabel* puttsCaption_;
    QLineEdit* putts_;
    QPushButton* clear_;
    QPushButton* save_;

    CourseSettingRecord setting_;
    PlayerRecord player_;
    int record_ = 0;        // the selected player, 0 for none
    HoleArray netHoles_{};  // the net values of the holes on screen
    int netValue_ = 0;      // what the NET panel holds
    bool changed_ = false;
    bool loading_ = false;
    bool parMode_ = true;
    bool unrankedWarned_ = false;  // one warning per player shown
};

}  // namespace tournament::screens
