/*
 * Adds closing and placing behaviour to a window from outside, through event filters, so its class
 * need not override anything. Each filter is a child of its window and is deleted with it at the
 * latest.
 */
#include "ui/Screen.h"

#include <QEvent>
#include <QKeyEvent>

namespace ui {

namespace {
class FirstShow : public QObject {
public:
    FirstShow(QWidget* w, bool fitContents) : QObject(w), window_(w), fit_(fitContents) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            // The size must be settled first, because centring works from it.
            if (fit_) window_->adjustSize();
            centre(window_);
            window_->removeEventFilter(this);
            // Deletion waits for the event loop, since this object's own function is still
            // running.
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    bool fit_;
};

class EscapeCloses : public QObject {
public:
    explicit EscapeCloses(QWidget* w) : QObject(w), window_(w) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        window_->close();
        // True ends the key's handling here.
        return true;
    }

private:
    QWidget* window_;
};
}  // namespace

void closeOnEscape(QWidget* window) { window->installEventFilter(new EscapeCloses(window)); }

void centreOnFirstShow(QWidget* w, bool fitContents) { w->installEventFilter(new FirstShow(w, fitContents)); }

}  // namespace ui
