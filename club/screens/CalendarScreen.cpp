/*
 * Shows one month as a grid of day buttons and turns a click or a typed day number into a date key
 * for the reservation screen. The month on view lives in shown_, which painting, moving and
 * choosing all work from, while typed digits gather in typed_ until Enter. Both ways of picking a
 * day end in chooseButton, which has chooseDay approve the date before the window closes. Closing
 * goes back to the access screen or the maintenance menu, unless an accepted day is what closed
 * it.
 */
#include "club/screens/CalendarScreen.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {
constexpr int DayColumnChars = 5;  // "SUN  ": the weekday line gives each day five characters
constexpr int LeadChars = 2;       // the day columns start under the second character of "   SUN"

// The button refuses focus, so clicking an arrow leaves the keyboard with the month label and
// typed digits still reach the screen.
QPushButton* arrowButton(QWidget* parent, QStyle::StandardPixmap picture, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
}  // namespace

CalendarScreen::CalendarScreen(ClubContext& ctx, const Navigator& nav, ReservationMode mode, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav), mode_(mode) {
    setObjectName("skd");
    setWindowTitle(ui::fromRecord(calendarCaption(ctx_.clock.today())));
    ui::centreOnFirstShow(this);

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(11);
    fixed.setBold(true);
    // One character of the fixed font is the unit for the whole grid; the day buttons sit under
    // the weekday names only while both are measured with this font.
    const int charWidth = QFontMetrics(fixed).horizontalAdvance('M');

    monthArea_ = new QLabel(this);
    monthArea_->setObjectName("monthArea");
    monthArea_->setFont(fixed);
    // A label takes no focus by default. This one must, because the buttons refuse it; keys the
    // label does not use travel up to keyPressEvent.
    monthArea_->setFocusPolicy(Qt::StrongFocus);
    monthArea_->setTextFormat(Qt::PlainText);
    // Any inset here would shift the weekday line against the grid below, whose left margin is
    // counted from the same edge.
    monthArea_->setMargin(0);
    monthArea_->setIndent(0);
    monthArea_->setContentsMargins(0, 0, 0, 0);

    QFont dayFont = font();
    dayFont.setPointSizeF(9.75);
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(LeadChars * charWidth, 0, 0, 0);
    // Seven buttons to a row, so button 9 lands in row 1, column 2, and starts 2 + 2 * 5 = 12
    // characters from the left edge.
    for (int b = 0; b < CalendarButtons; ++b) {
        auto* day = ui::makeButton("", QString("dayButton%1").arg(b), this);
        day->setFont(dayFont);
        day->setFocusPolicy(Qt::NoFocus);
        day->setFixedSize(DayColumnChars * charWidth, 2 * QFontMetrics(fixed).height());
        connect(day, &QPushButton::clicked, this, [this, b] { chooseButton(b); });
        grid->addWidget(day, b / 7, b % 7);
        days_[static_cast<std::size_t>(b)] = day;
    }
    // Keep the sixth row's height when a month needs only four or five rows.
    for (int r = 0; r < 6; ++r) grid->setRowMinimumHeight(r, 2 * QFontMetrics(fixed).height());

    auto* calendar = new QWidget(this);
    calendar->setObjectName("calendarFrame");
    calendar->setAttribute(Qt::WA_StyledBackground);
    calendar->setStyleSheet("#calendarFrame { background: white; border: 1px solid #7a7a7a; }"
                            "#monthArea { color: #1e3f7a; }");
    auto* calendarLayout = new QVBoxLayout(calendar);
    calendarLayout->setContentsMargins(6, 6, 6, 10);
    calendarLayout->setSpacing(2);
    calendarLayout->addWidget(monthArea_);
    calendarLayout->addLayout(grid);
    // The last 12 pixels are the layout's left and right margins of 6 each.
    calendar->setFixedWidth((CalendarButtons + LeadChars + 2) * charWidth + 12);

    nextMonth_ = arrowButton(this, QStyle::SP_ArrowRight, "nextMonthButton");
    previousMonth_ = arrowButton(this, QStyle::SP_ArrowLeft, "previousMonthButton");
    nextYear_ = arrowButton(this, QStyle::SP_ArrowUp, "nextYearButton");
    previousYear_ = arrowButton(this, QStyle::SP_ArrowDown, "previousYearButton");
    auto* monthKeys = new QLabel("[F5]   [F6]", this);
    monthKeys->setObjectName("monthKeysLabel");
    auto* yearKeys = new QLabel("[F7]   [F8]", this);
    yearKeys->setObjectName("yearKeysLabel");
    exitButton_ = ui::makeButton("Exit [F4]", "exitButton", this);
    exitButton_->setFocusPolicy(Qt::NoFocus);

    auto* moves = new QGridLayout;
    moves->addWidget(nextMonth_, 0, 0);
    moves->addWidget(previousMonth_, 0, 1);
    moves->addWidget(monthKeys, 1, 0, 1, 2, Qt::AlignHCenter);
    moves->addWidget(nextYear_, 2, 0);
    moves->addWidget(previousYear_, 2, 1);
    moves->addWidget(yearKeys, 3, 0, 1, 2, Qt::AlignHCenter);
    auto* side = new QVBoxLayout;
    side->addLayout(moves);
    side->addStretch(1);
    side->addWidget(exitButton_);

    auto* columns = new QHBoxLayout;
    columns->addWidget(calendar);
    columns->addSpacing(10);
    columns->addLayout(side);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    hints_ = new ui::HintPanel(this, ctx_.data.settings.hintsOn());
    hints_->setObjectName("hintPanel");
    outer->addWidget(hints_);

    hints_->setHint(nextMonth_, " Next Month");
    hints_->setHint(previousMonth_, " Previous Month");
    hints_->setHint(nextYear_, " Next Year");
    hints_->setHint(previousYear_, " Previous Year");
    for (QPushButton* d : days_) hints_->setHint(d, " Select date by clicking on day or typing day and pressing [ENTER]");

    // The arrows and F5 to F8 share move(), so both drop typed digits and put the focus back in
    // the same way.
    connect(nextMonth_, &QPushButton::clicked, this, [this] { move(nextMonth(shown_)); });
    connect(previousMonth_, &QPushButton::clicked, this, [this] { move(previousMonth(shown_)); });
    connect(nextYear_, &QPushButton::clicked, this, [this] { move(nextYear(shown_)); });
    connect(previousYear_, &QPushButton::clicked, this, [this] { move(previousYear(shown_)); });
    connect(exitButton_, &QPushButton::clicked, this, &CalendarScreen::exitScreen);

    paintMonth();
    monthArea_->setFocus();
}

// Each button gets the day number dayButtons gives for its place. A 0 means the month has no day
// there; that button is blanked and disabled, so neither the mouse nor a click() from the keyboard
// can choose it.
void CalendarScreen::paintMonth() {
    // Month 0 marks that no month has been picked, and the calendar then opens on the current one.
    if (shown_.month == 0) {
        const core::Date today = ctx_.clock.today();
        shown_ = {today.year, today.month};
    }
    const auto captions = dayButtons(shown_.year, shown_.month);
    for (std::size_t b = 0; b < days_.size(); ++b) {
        days_[b]->setText(captions[b] ? QString::number(captions[b]) : QString());
        days_[b]->setEnabled(captions[b] != 0);
    }
    monthArea_->setText(QString("\n") + ui::fromRecord(monthTitle(shown_.year, shown_.month)) + "\n" + WeekdayHeader);
}

void CalendarScreen::move(ShownMonth to) {
    shown_ = to;
    // Digits belong to the month they were typed in: 1, F5, 5 and Enter picks the 5th of the new
    // month, not the 15th.
    typed_.clear();
    paintMonth();
    monthArea_->setFocus();
}

// The day is worked out again from shown_ instead of being read from the button's caption, so
// shown_ must still hold the painted month when this runs.
void CalendarScreen::chooseButton(int button) {
    const auto captions = dayButtons(shown_.year, shown_.month);
    const int day = captions[static_cast<std::size_t>(button)];
    if (day == 0) return;
    const std::int32_t key = core::dateKey(core::Date{shown_.year, shown_.month, day});
    const DayChoice choice = chooseDay(key, core::dateKey(ctx_.clock.today()), ctx_.data.settings);
    // A refused day leaves the calendar open on the same month, ready for another choice.
    if (choice != DayChoice::Accepted) {
        ctx_.prompts.beep();
        ctx_.prompts.tell(choice == DayChoice::ExceedsLeadTimes ? ExceedsLeadTimesMessage : NoRecordsMessage);
        return;
    }
    if (!nav_.openReservationDay) {
        // The calendar stays, so the user is never left without a way on.
        ctx_.prompts.tell("Bookings for " + longDate(key) + " are made on the Tee Time Reservations screen, "
                          "which is not available yet.");
        return;
    }
    shown_ = {};
    // This has to be set before close(), which runs closeEvent at once; otherwise the caller's
    // screen would come up along with the reservation screen.
    leavingForDay_ = true;
    // With delete-on-close set, Qt puts the deletion off until control is back in the event loop,
    // so mode_ and nav_ can still be read after this call.
    close();
    nav_.openReservationDay(mode_, key);
}

void CalendarScreen::exitScreen() { close(); }

void CalendarScreen::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    switch (key) {
    case Qt::Key_F5: move(nextMonth(shown_)); return;
    case Qt::Key_F6: move(previousMonth(shown_)); return;
    case Qt::Key_F7: move(nextYear(shown_)); return;
    case Qt::Key_F8: move(previousYear(shown_)); return;
    case Qt::Key_F4:
    case Qt::Key_Escape: exitScreen(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The typed text is cleared whether or not it names a day, so a wrong entry never runs
        // into the next one. A valid one goes through the button's own click and meets the same
        // checks as the mouse.
        const auto button = buttonForTyped(typed_, shown_.year, shown_.month);
        typed_.clear();
        if (button) days_[static_cast<std::size_t>(*button)]->click();
        return;
    }
    default: break;
    }
    // Qt numbers the digit keys in sequence, so Key_7 gives '7'. Digits held with Ctrl or Alt are
    // left to the base class.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typed_ += static_cast<char>('0' + (key - Qt::Key_0));
        return;
    }
    QWidget::keyPressEvent(e);
}

void CalendarScreen::closeEvent(QCloseEvent* e) {
    // An empty month makes the next paintMonth start from today again.
    shown_ = {};
    typed_.clear();
    QWidget::closeEvent(e);
    if (leavingForDay_) return;
    // Members came from the access screen and go back there; the other modes return to the menu. A
    // slot may be empty, hence the tests before the calls.
    if (mode_ == ReservationMode::Member) {
        if (nav_.showAccess) nav_.showAccess();
    } else if (nav_.showMaintenance) {
        nav_.showMaintenance();
    }
}

}  // namespace club::screens
