#pragma once
// Score Entry (scr): a member posts a round at the club computer (member entry mode), or the
// operator posts rounds for members picked on the screen (operator entry mode). Course, tees,
// the part of the course, hole scores or a total, putts, the tournament and nine-hole marks.
#include <QWidget>
#include <array>
#include <memory>

#include "club/ClubContext.h"
#include "club/ScoreEntry.h"
#include "club/screens/Navigator.h"

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ui {
class HintPanel;
class PointerNote;
}  // namespace ui

namespace club::screens {

class ScoreEntryScreen : public QWidget {
    Q_OBJECT
public:
    // Opens in member mode with the current member of the context when the club works in member
    // entry mode and that member can be read; otherwise the operator picks members on the screen.
    // note: the program's pointer note; the screen keeps its own when none is given.
    ScoreEntryScreen(ClubContext& context, const Navigator& navigator, ui::PointerNote* note = nullptr,
                     QWidget* parent = nullptr);
    ~ScoreEntryScreen() override;

    bool memberMode() const { return memberMode_; }
    const ScoreEntry& entry() const { return entry_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class SaveEnd { Refused, Held, Posted };

    void build();
    QWidget* buildMemberArea();
    QWidget* buildCourseArea();
    QWidget* buildScoreArea();
    void setHints();
    void chainTabOrder();
    void watchKeys();

    bool formKey(QKeyEvent* key);
    void note(const char* text);

    void fillCourseList();
    void chooseCourse(int row);
    void chooseTees(int row);
    void memberBoxLeft();
    void chooseListedMember(QListWidgetItem* item);
    void memberTakenUp();
    void showMember();
    void showRatings(bool frontAlways);
    void showHeld();
    void choosePart(CoursePart part);
    void showPart();
    void holeEdited(int hole);
    void holeLeft();
    void dateLeft();
    void tournamentToggled(bool on);
    void nineHoleToggled(bool on);
    void saveButton();
    SaveEnd saveEntries();
    void resetScreen();
    void returnToCaller();

    ClubContext& ctx_;
    const Navigator& nav_;
    std::unique_ptr<ui::PointerNote> ownNote_;
    ui::PointerNote* note_;
    ScoreEntry entry_;
    bool memberMode_ = false;
    bool changed_ = false;       // a hole or the total typed since the last save
    bool toScoresheet_ = false;  // closing after a posting in member mode
    QString takenUpFrom_;        // the member box's text when its member was taken up

    QLabel* memberLabel_ = nullptr;
    QLineEdit* memberBox_ = nullptr;
    QListWidget* memberPickList_ = nullptr;
    QFrame* memberPanel_ = nullptr;
    QLabel* memberName_ = nullptr;
    QLabel* sexPanel_ = nullptr;
    QLabel* classPanel_ = nullptr;
    QLabel* leaguesPanel_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QListWidget* courseList_ = nullptr;
    QLabel* courseName_ = nullptr;
    QListWidget* teesList_ = nullptr;
    QLabel* teesName_ = nullptr;
    QFrame* ratingPanel_ = nullptr;
    std::array<QLabel*, 6> figures_{};  // front rating, front slope, back ..., other ...
    std::array<QPushButton*, 4> partButtons_{};  // front, back, other, 18 holes
    QWidget* holeArea_ = nullptr;
    std::array<QLabel*, 9> parLabels_{};
    std::array<QLineEdit*, 9> holeBoxes_{};
    QLabel* parTotal_ = nullptr;
    QLabel* escPanel_ = nullptr;
    QLineEdit* totalBox_ = nullptr;
    QLabel* puttsLabel_ = nullptr;
    QLineEdit* puttsBox_ = nullptr;
    QFrame* heldPanel_ = nullptr;
    QLabel* heldScore_ = nullptr;
    QLabel* heldPutts_ = nullptr;
    QCheckBox* tournamentBox_ = nullptr;
    QCheckBox* nineHoleBox_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    ui::HintPanel* hints_ = nullptr;
};

}  // namespace club::screens
