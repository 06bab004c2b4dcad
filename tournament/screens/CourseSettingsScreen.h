#pragma once
// Ratings, Pars & Handicap Holes (tcrs): adds, edits and deletes the course settings of tntcrs.txt.
#include <QWidget>
#include <array>

#include "tournament/CourseSettings.h"
#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class HintPanel;
}

namespace tournament::screens {

class CourseSettingsScreen : public QWidget {
    Q_OBJECT
public:
    CourseSettingsScreen(TournamentContext& ctx, const Navigator& nav, QWidget* parent = nullptr);

    const CourseWorkingCopy& workingCopy() const { return copy_; }
    bool changed() const { return changed_; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The boxes of one tab.
    struct SideBoxes {
        std::array<QLineEdit*, 18> par{};
        std::array<QLineEdit*, 18> hcp{};
        QLineEdit* parTotal = nullptr;
        std::array<QLineEdit*, 3> rating{};
        std::array<QLineEdit*, 3> slope{};
    };
    QWidget* buildSide(const QString& prefix, SideBoxes& boxes, bool ladies);
    CourseSide& sideOf(const SideBoxes& boxes);
    void typed(const SideBoxes& boxes, QLineEdit* box);
    void left(const SideBoxes& boxes, QLineEdit* box);
    void takePars(const SideBoxes& boxes);
    void takeRatings(const SideBoxes& boxes);
    void takeAll();
    void showSide(const SideBoxes& boxes, const CourseSide& side);
    void clearAll();
    void fillList();
    void settingChosen(int index);
    void newNameLeft();
    void save();
    void deleteSetting();
    void exitScreen();

    TournamentContext& ctx_;
    const Navigator& nav_;
    QTabWidget* tabs_;
    SideBoxes men_;
    SideBoxes ladies_;
    QLineEdit* newName_;
    QComboBox* editList_;
    QPushButton* saveButton_;
    QPushButton* deleteButton_;
    QPushButton* exitButton_;
    ui::HintPanel* hintPanel_;

    CourseWorkingCopy copy_;
    CourseSettingRecord buffer_;
    QString nameLeft_;  // the new name as it stood when its box was last left
    int chosen_ = 0;  // the setting chosen in "Edit Setting", 0 for none
    bool changed_ = false;
    bool saved_ = false;
    bool asked_ = false;  // Exit has run (its question included); closing goes through without asking again
};

}  // namespace tournament::screens
