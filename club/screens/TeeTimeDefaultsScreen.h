/*
 * Declares a window whose controls stand for one TeeTimeDefaults: display() spreads a value over
 * them and entries() collects it again. Three flags record edits, a successful save and the start
 * of leaving, and the exit paths read them to decide on the save question. Child widgets are plain
 * pointers because Qt's parent links own them.
 */
#pragma once
// Tee-Time Reservation Default Settings (tup): the booking rules of the reservation sheet and the
// calendar.
#include <QWidget>
#include <array>

#include "club/ClubContext.h"
#include "club/TeeTimeDefaults.h"
#include "club/screens/Navigator.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class HintPanel;
}

namespace club::screens {

class TeeTimeDefaultsScreen : public QWidget {
    Q_OBJECT
public:
    TeeTimeDefaultsScreen(ClubContext& ctx, const Navigator& nav, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void display(const TeeTimeDefaults& e);
    TeeTimeDefaults entries() const;
    void showDependentBoxes();
    void save();
    void exitScreen();
    void markChanged() { changed_ = true; }

    // Both are borrowed, so the caller must keep them alive as long as the window.
    ClubContext& ctx_;
    const Navigator& nav_;
    QLineEdit* minLead_;
    QLineEdit* maxLead_;
    QLineEdit* minutes_;
    QLineEdit* guestEntry_;
    QCheckBox* alternate_;
    QCheckBox* enterNames_;
    QCheckBox* singleWithThree_;
    QCheckBox* showRandom_;
    QCheckBox* allowTwosomes_;
    QCheckBox* allowCarts_;
    QLabel* twosomesLabel_;
    QLineEdit* twosomesAM_;
    QLineEdit* twosomesPM_;
    QLabel* cartsLabel_;
    QLineEdit* carts_;
    QGroupBox* randomFrame_;
    std::array<QCheckBox*, 7> randomDays_{};
    QPushButton* saveButton_;
    QPushButton* exitButton_;
    ui::HintPanel* hints_;
    bool saved_ = false;
    bool changed_ = false;
    // Set once leaving has begun, so closeEvent() does not repeat the save question.
    bool closing_ = false;
};

}  // namespace club::screens
