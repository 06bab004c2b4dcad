#pragma once
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "core/Rounding.h"
#include "core/Seams.h"

namespace ui {

// Every screen opens centred on the display.
inline void centre(QWidget* w) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    int left = static_cast<int>(core::roundHalfEven((area.width() - w->width()) / 2.0));
    int top = static_cast<int>(core::roundHalfEven((area.height() - w->height()) / 2.0));
    w->move(area.left() + left, area.top() + top);
}

// Centres the window the first time it is shown, sized to its contents first when asked; later
// showings leave it where the user put it.
void centreOnFirstShow(QWidget* w, bool fitContents = false);

// Escape closes the window when no control in it takes the key (the window's closeEvent is its Exit).
void closeOnEscape(QWidget* window);

// The hourglass while long work runs.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Leaving a screen with unsaved changes: a Yes/No question titled "Save Entries?". The question is
// its text too, because a window manager may shorten the title of so small a box to "?".
// True when the answer is Yes.
inline constexpr const char* SaveEntries = "Save Entries?";
inline bool askSaveEntries(core::Prompts& prompts) {
    return prompts.ask(SaveEntries, core::PromptButtons::YesNo, core::PromptIcon::Question, SaveEntries) ==
           core::PromptAnswer::Yes;
}

// Alt+F4 closes a window as its title bar's close button does, also where no window manager
// takes the key first (a kiosk display). The window's closeEvent then acts as its Exit.
inline void closeOnAltF4(QWidget* window) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window);
    QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace ui
