/*
 * Shows hints and short status words in one label. Entering a registered control stores its hint
 * and starts a timer that writes it; leaving the control stops the timer and empties the label.
 * Status words have a timer of their own and share the same text, so either can replace the other.
 */
#include "ui/HintPanel.h"

#include <QEvent>

#include "ui/PointerNote.h"

namespace ui {

HintPanel::HintPanel(QWidget* form, bool enabled, PointerNote* note)
    : QLabel(form), form_(form), enabled_(enabled), note_(note) {
    setObjectName("hintPanel");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumHeight(fontMetrics().height() + 6);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // This timer repeats: while the pointer stays on a control its hint is written again each
    // second, also over a status word.
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &HintPanel::showPending);
    form_->installEventFilter(this);
    statusTimer_.setSingleShot(true);
    statusTimer_.setInterval(StatusMilliseconds);
    connect(&statusTimer_, &QTimer::timeout, this, [this] {
        // Text that has replaced the status word since then is left alone.
        if (text() == status_) clear();
    });
}

void HintPanel::showStatus(const QString& text) {
    status_ = text;
    setText(text);
    statusTimer_.start();
}

void HintPanel::setHint(QWidget* control, const QString& hint) {
    hints_.insert(control, hint);
    control->installEventFilter(this);
}

void HintPanel::setHintsEnabled(bool on) {
    enabled_ = on;
    if (!on) {
        timer_.stop();
        clear();
    }
}

bool HintPanel::eventFilter(QObject* watched, QEvent* event) {
    if (!enabled_) return false;
    // Moving from a control back onto the form sends the form no Enter, only the control a Leave;
    // leaving a control therefore means the bare form, unless another control's Enter follows.
    const bool bareForm = (event->type() == QEvent::Enter && watched == form_) ||
                          (event->type() == QEvent::Leave && watched != form_);
    // Going from one control straight to another, the Leave clears the label and the Enter that
    // follows starts a fresh second.
    if (bareForm) {
        timer_.stop();
        clear();
    } else if (event->type() == QEvent::Enter) {
        pending_ = hints_.value(watched);
        timer_.start();
    }
    return false;
}

void HintPanel::showPending() {
    setText(pending_);
    // A control registered with an empty hint also takes the pointer note away.
    if (pending_.isEmpty() && note_) note_->hide();
}

}  // namespace ui
