#pragma once
// The tee-time calendar (skd): one month of day buttons, moves by month and year, and the day
// chosen inside the booking window handed to the reservation sheet.
#include <QWidget>
#include <array>
#include <string>

#include "club/ClubContext.h"
#include "club/TeeTimeCalendar.h"
#include "club/screens/Navigator.h"

class QLabel;
class QPushButton;

namespace ui {
class HintPanel;
}

namespace club::screens {

class CalendarScreen : public QWidget {
    Q_OBJECT
public:
    CalendarScreen(ClubContext& ctx, const Navigator& nav, ReservationMode mode, QWidget* parent = nullptr);

    ShownMonth shown() const { return shown_; }
    ReservationMode mode() const { return mode_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void paintMonth();
    void move(ShownMonth to);
    void chooseButton(int button);
    void exitScreen();

    ClubContext& ctx_;
    const Navigator& nav_;
    ReservationMode mode_;
    ShownMonth shown_;
    std::string typed_;
    QLabel* monthArea_;
    std::array<QPushButton*, CalendarButtons> days_{};
    QPushButton* nextMonth_;
    QPushButton* previousMonth_;
    QPushButton* nextYear_;
    QPushButton* previousYear_;
    QPushButton* exitButton_;
    ui::HintPanel* hints_;
    bool leavingForDay_ = false;  // closed because a day was accepted: no return to the caller
};

}  // namespace club::screens
