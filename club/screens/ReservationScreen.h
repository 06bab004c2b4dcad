#pragma once
// Tee Time Reservations (rsv): one day's time sheet, where a member, or the operator for a member
// or the guest entry, books, joins, changes and cancels tee times.
#include <QWidget>
#include <array>
#include <cstdint>

#include "club/ClubContext.h"
#include "club/TeeTimeBooking.h"
#include "club/screens/Navigator.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace ui {
class HintPanel;
class PointerNote;
}  // namespace ui

namespace club::screens {

class ReservationScreen : public QWidget {
    Q_OBJECT
public:
    // Draws the day at once; in start-sheet mode the screen is drawn and never shown.
    ReservationScreen(ClubContext& ctx, const Navigator& nav, ReservationMode mode, std::int32_t dayKey,
                      ui::PointerNote* note, QWidget* parent = nullptr);

    const DaySheet& sheet() const { return sheet_; }
    ReservationMode mode() const { return mode_; }
    int currentNumber() const { return currentNumber_; }
    int selectedBooking() const { return selected_; }

    static constexpr int MinimumRows = 24;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void draw();
    void showFrames();
    void rowChosen(int row);
    void add();
    void cancel();
    void changeDate();
    void exitScreen();
    void fillMemberList();
    void chooseMember(int number);
    void cartsLeft();
    void showRefusal(const Refusal& r);
    void clearEntries();
    void selectFirstRow();
    void showNote(const char* text);
    void hideNote();
    void markChanged() { changed_ = true; }

    ClubContext& ctx_;
    const Navigator& nav_;
    ReservationMode mode_;
    std::int32_t dayKey_;
    ui::PointerNote* note_;
    int currentNumber_ = 0;
    DaySheet sheet_;
    int selected_ = 0;        // record number of the booking of the clicked row
    int clickedTime_ = 0;     // the time in "Tee Time"
    int clickedPlayers_ = 0;  // the clicked row's "No."

    QLineEdit* memberBox_ = nullptr;
    QListWidget* memberList_ = nullptr;
    QLabel* memberPanel_ = nullptr;
    QLineEdit* teeTime_;
    QLineEdit* players_;
    QLabel* cartsLabel_;
    QLineEdit* carts_;
    QLabel* cartsPanel_;
    QGroupBox* namesFrame_;
    std::array<QLineEdit*, 3> names_{};
    QGroupBox* guestFrame_;
    QLineEdit* guestName1_;
    QLineEdit* guestName2_;
    QLineEdit* guestContact_;
    QTableWidget* grid_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QPushButton* dateButton_;
    QPushButton* exitButton_;
    ui::HintPanel* hints_;
    bool saved_ = false;
    bool cancelled_ = false;
    bool changed_ = false;
    bool closing_ = false;
    bool leavingForDate_ = false;
};

}  // namespace club::screens
