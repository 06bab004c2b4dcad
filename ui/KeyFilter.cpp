#include "ui/KeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

KeyFilter::KeyFilter(QObject* parent, core::KeyMode mode, core::Prompts& prompts, TypingStyle style)
    : QObject(parent), mode_(mode), prompts_(prompts), style_(style) {}

KeyFilter* KeyFilter::install(QObject* box, core::KeyMode mode, core::Prompts& prompts, bool enterAsTab) {
    return install(box, mode, prompts, TypingStyle{enterAsTab ? EnterKey::AsTab : EnterKey::Kept, false});
}

KeyFilter* KeyFilter::install(QObject* box, core::KeyMode mode, core::Prompts& prompts, TypingStyle style) {
    auto* filter = new KeyFilter(box, mode, prompts, style);
    box->installEventFilter(filter);
    return filter;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        switch (style_.enter) {
        case EnterKey::Kept: return false;
        case EnterKey::Dropped: return true;
        case EnterKey::AsTab: {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
        }
    }
    // Keys that type nothing (arrows, function keys, Backspace) are the form's business.
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int code = text[0].unicode();
    core::FilteredKey out = core::filterKey(code, mode_);
    if (out.beep) prompts_.beep();
    if (out.key == 0) return true;
    if (style_.overtype) {
        // The character after the cursor is selected, so the key that follows replaces it.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && !box->hasSelectedText() && box->cursorPosition() < box->text().size())
            box->setSelection(box->cursorPosition(), 1);
    }
    if (out.key == code) return false;
    QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(out.key)));
    QCoreApplication::sendEvent(watched, &changed);
    return true;
}

}  // namespace ui
