#pragma once
// Golf Course Data (gcr): adds a course or edits one chosen from the course pick list. The
// course page takes the name and the pars nine by nine; the rating page the five rating sets.
#include <QWidget>
#include <array>

#include "club/ClubContext.h"
#include "club/CourseEntry.h"
#include "club/screens/Navigator.h"
#include "core/KeyFilter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace ui {
class HintPanel;
}

namespace club::screens {

class CourseMaintenanceScreen : public QWidget {
    Q_OBJECT
public:
    // The mode code in the context ("A" add, "E" edit) is read here, as the screen loads.
    CourseMaintenanceScreen(ClubContext& context, const Navigator& navigator, QWidget* parent = nullptr);

    bool editMode() const { return editor_.editMode(); }
    bool ratingPageShowing() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCoursePage();
    QWidget* buildRatingPage();
    void setHints();
    void chainTabOrder();
    QLineEdit* numberBox(const QString& name, int maxLength, core::KeyMode mode);

    void fillPickList();
    void chooseCourse(QListWidgetItem* item);
    void showCourse();
    void courseNameLeft();
    void parEdited(int box);
    void updateTotals();
    void nineButton(Nine nine);
    void showNine(const NineParBoxes& pars);
    void clearParBoxes();
    NineParBoxes parBoxes() const;
    void rowClicked(int row);
    void showSelection();
    RatingSetBoxes ratingBoxes() const;
    void showRatingBoxes(const RatingSetBoxes& set);
    void acceptSet();
    bool save();
    // "Save Entries?" when something changed; false when the answer was Yes and the save was refused.
    bool confirmLeaving();
    void exitScreen();
    void switchPage();
    void showPage(bool ratings);
    void clearScreen();

    ClubContext& context_;
    Navigator navigator_;
    CourseEditor editor_;
    bool leaving_ = false;  // Exit or Esc has decided: the close goes through without questions

    QStackedWidget* pages_ = nullptr;
    QCheckBox* displayBox_ = nullptr;
    QLineEdit* lettersBox_ = nullptr;
    QListWidget* pickList_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QLineEdit* idBox_ = nullptr;
    QWidget* parPanel_ = nullptr;
    std::array<QLineEdit*, 18> parBoxes_{};  // men's nine, then the ladies' nine
    QLineEdit* menTotal_ = nullptr;
    QLineEdit* ladiesTotal_ = nullptr;
    std::array<QPushButton*, 3> nineButtons_{};
    QLabel* ratingIdPanel_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* setNameBox_ = nullptr;
    std::array<QLineEdit*, 6> menRatings_{};
    std::array<QLineEdit*, 6> ladiesRatings_{};
    QCheckBox* menStandard_ = nullptr;
    QCheckBox* ladiesStandard_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
    QPushButton* pageButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    ui::HintPanel* hints_ = nullptr;
};

}  // namespace club::screens
