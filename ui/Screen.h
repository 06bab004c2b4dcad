#pragma once
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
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

// The hourglass while long work runs.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Leaving a screen with unsaved changes: a Yes/No question titled "Save Entries?" with no text.
// True when the answer is Yes.
inline bool askSaveEntries(core::Prompts& prompts) {
    return prompts.ask("", core::PromptButtons::YesNo, core::PromptIcon::Question, "Save Entries?") ==
           core::PromptAnswer::Yes;
}

}  // namespace ui
