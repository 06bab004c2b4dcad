#include "ui/KeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace ui {

KeyFilter::KeyFilter(QObject* parent, core::KeyMode mode, core::Prompts& prompts, bool enterAsTab)
    : QObject(parent), mode_(mode), prompts_(prompts), enterAsTab_(enterAsTab) {}

KeyFilter* KeyFilter::install(QObject* box, core::KeyMode mode, core::Prompts& prompts, bool enterAsTab) {
    auto* filter = new KeyFilter(box, mode, prompts, enterAsTab);
    box->installEventFilter(filter);
    return filter;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (!enterAsTab_) return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
    // Keys that type nothing (arrows, function keys, Backspace) are the form's business.
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int code = text[0].unicode();
    core::FilteredKey out = core::filterKey(code, mode_);
    if (out.beep) prompts_.beep();
    if (out.key == 0) return true;
    if (out.key == code) return false;
    QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(out.key)));
    QCoreApplication::sendEvent(watched, &changed);
    return true;
}

}  // namespace ui
