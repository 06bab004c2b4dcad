#include "ui/Screen.h"

#include <QEvent>

namespace ui {

namespace {
class FirstShow : public QObject {
public:
    FirstShow(QWidget* w, bool fitContents) : QObject(w), window_(w), fit_(fitContents) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            if (fit_) window_->adjustSize();
            centre(window_);
            window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    bool fit_;
};
}  // namespace

void centreOnFirstShow(QWidget* w, bool fitContents) { w->installEventFilter(new FirstShow(w, fitContents)); }

}  // namespace ui
