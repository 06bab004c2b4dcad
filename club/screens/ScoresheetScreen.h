#pragma once
// Member Scoresheet (dsp): one member's handicap figures, the newest 20 rounds, the ringerboard
// and the tournament differentials. Shown after a posting in member mode (with a comment on the
// round for a few seconds), from the access screen's listing, and in edit mode from the
// maintenance menu, where the operator picks a member and edits, adds or clears rounds.
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "club/ClubContext.h"
#include "club/Scoresheet.h"
#include "club/screens/Navigator.h"
#include "core/MemberRecord.h"
#include "handicap/Rules.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTimer;

namespace ui {
class HintPanel;
}

namespace club::screens {

class ScoresheetScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int CommentMilliseconds = 4500;

    // Display uses show the current member of the context (record number, else member number).
    ScoresheetScreen(ClubContext& context, const Navigator& navigator, ScoresheetUse use, QWidget* parent = nullptr);

    ScoresheetUse use() const { return use_; }
    bool editMode() const { return use_ == ScoresheetUse::Edit; }
    // The history slot the edit boxes belong to, -1 when no grid row is selected.
    int selectedSlot() const { return selectedSlot_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildMemberPanel();
    QWidget* buildEditMember();
    QWidget* buildFigures();
    QWidget* buildTournament();
    void showWhs(const WhsSheet& sheet);
    QWidget* buildRingerboard();
    QWidget* buildGrid();
    QWidget* buildEditBoxes();
    void setHints();
    void chainTabOrder();
    void addShortcut(const QKeySequence& keys, const std::function<void()>& action);

    int displayedMemberRecord();
    void showMember();
    void showGrid(const ScoreGrid& grid);
    void sortNine();
    void sortEighteen();
    void sortedView(handicap::Kind kind);

    void fillPickList();
    void chooseMember(QListWidgetItem* item);
    void cellChosen(int row, int column);
    void ringerClicked(int hole);
    void dateLeft();
    bool flagLeft();
    RoundBoxes editBoxes() const;
    void clearEditBoxes(bool keepFlag);
    void save();
    void clearRound();

    ClubContext& context_;
    Navigator navigator_;
    ScoresheetUse use_;
    handicap::Rules rules_;
    int memberRecord_ = 0;  // the member on show; 0 before one is chosen in edit mode
    int selectedSlot_ = -1;
    GridCells selectedCells_;  // the selected round as the grid showed it
    int ringerHole_ = 0;    // 1-18 once a ringerboard panel was clicked in edit mode
    bool commentTimed_ = false;

    QLabel* nameLabel_ = nullptr;
    QLabel* sexLabel_ = nullptr;
    QLabel* classLabel_ = nullptr;
    QLabel* leaguesLabel_ = nullptr;
    QLabel* whsLine_ = nullptr;  // World Handicap System: low index and cap
    QWidget* tournamentGroup_ = nullptr;
    QWidget* editMemberPanel_ = nullptr;
    QLabel* memberLabel_ = nullptr;
    QLineEdit* memberBox_ = nullptr;
    QListWidget* pickList_ = nullptr;
    QLineEdit* ratingBox_ = nullptr;
    QLineEdit* slopeBox_ = nullptr;

    struct FigureLabels {
        QLabel* esc = nullptr;
        QLabel* averages = nullptr;
        QLabel* games = nullptr;
        QLabel* indexCaption = nullptr;
        QLabel* index = nullptr;
        QLabel* courseHandicap = nullptr;
    };
    FigureLabels eighteen_;
    FigureLabels nine_;
    std::array<QLabel*, 6> tournament_{};
    std::array<QPushButton*, 18> ringer_{};
    QLabel* ringerBoxLabel_ = nullptr;
    QLineEdit* ringerBox_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QWidget* editBoxesPanel_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLineEdit* differentialBox_ = nullptr;
    QLineEdit* scoreBox_ = nullptr;
    QLineEdit* puttsBox_ = nullptr;
    QLineEdit* flagBox_ = nullptr;
    QLineEdit* courseIdBox_ = nullptr;
    QLabel* commentLine_ = nullptr;
    QTimer* commentTimer_ = nullptr;
    QPushButton* sortNineButton_ = nullptr;
    QPushButton* sortEighteenButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    ui::HintPanel* hints_ = nullptr;
};

}  // namespace club::screens
