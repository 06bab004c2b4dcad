/*
 * Stands between a text box and the ways text gets into it: typed keys, paste, the box's menu,
 * drops and composed input. Text is turned into record bytes, passed through the core filter for
 * the box's mode and turned back, with a beep when the filter asks for one. Paste and drop end in
 * insertText, which writes to the box directly. A changed key or commit string is sent to the box
 * as a new event and meets this filter again, so the core filter has to leave its own output
 * unchanged or the resending would not end.
 */
#include "ui/KeyFilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <memory>

#include "ui/TextCodec.h"

namespace ui {

namespace {

// Arrows have no text and Backspace has a control character, so both fail; a space passes.
bool typesText(const QKeyEvent* key) {
    const QString text = key->text();
    return text.size() == 1 && text[0].isPrint();
}

// Alt alone is a shortcut; Ctrl+Alt is AltGr on some keyboards and types.
bool altShortcut(const QKeyEvent* key) {
    const auto mods = key->modifiers();
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier);
}

// An object that is none of the three box types counts as read-only, so nothing is inserted into
// it.
bool readOnly(QObject* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->isReadOnly();
    return true;
}

}  // namespace

// A line box holding only spaces is emptied before new text goes in; otherwise the spaces would
// stand beside the text and use up the length limit. Multi-line boxes are left as they are.
void clearIfBlank(QObject* box) {
    auto* line = qobject_cast<QLineEdit*>(box);
    if (!line || line->text().isEmpty() || !line->text().trimmed().isEmpty()) return;
    line->clear();
}

KeyFilter::KeyFilter(QObject* parent, core::KeyMode mode, core::Prompts& prompts, TypingStyle style)
    : QObject(parent), mode_(mode), prompts_(prompts), style_(style) {}

KeyFilter* KeyFilter::install(QObject* box, core::KeyMode mode, core::Prompts& prompts, bool enterAsTab) {
    return install(box, mode, prompts, TypingStyle{enterAsTab ? EnterKey::AsTab : EnterKey::Kept, false});
}

KeyFilter* KeyFilter::install(QObject* box, core::KeyMode mode, core::Prompts& prompts, TypingStyle style) {
    // The box is the parent and deletes the filter. Each call adds another filter, so install once
    // per box.
    auto* filter = new KeyFilter(box, mode, prompts, style);
    box->installEventFilter(filter);
    return filter;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: return keyPress(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu: return contextMenu(watched, static_cast<QContextMenuEvent*>(event));
    case QEvent::Drop: return drop(watched, static_cast<QDropEvent*>(event));
    case QEvent::InputMethod: return inputMethod(watched, static_cast<QInputMethodEvent*>(event));
    default: return false;
    }
}

// Each line on its own: a multi-line box keeps the line breaks of pasted text.
QString KeyFilter::filtered(const QString& text) {
    // With Enter kept, "ab" and "cd" on two lines are filtered apart and joined again. In the
    // other styles the text goes to the core filter as one piece, line breaks included.
    const QStringList lines = style_.enter != EnterKey::Kept ? QStringList{text} : text.split('\n');
    QStringList out;
    // Collected over all lines, so a long paste beeps once at the most.
    bool beep = false;
    for (const QString& line : lines) {
        core::FilteredText f = core::filterText(toRecord(line), mode_);
        beep = beep || f.beep;
        out << fromRecord(f.text);
    }
    if (beep) prompts_.beep();
    return out.join('\n');
}

void KeyFilter::insertText(QObject* box, const QString& text) {
    if (readOnly(box)) return;
    clearIfBlank(box);
    const QString accepted = filtered(text);
    if (accepted.isEmpty()) return;
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->insert(accepted);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->insertPlainText(accepted);
    else if (auto* rich = qobject_cast<QTextEdit*>(box)) rich->insertPlainText(accepted);
}

bool KeyFilter::keyPress(QObject* box, QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        switch (style_.enter) {
        case EnterKey::Kept: return false;
        case EnterKey::Dropped: return true;
        case EnterKey::AsTab: {
            // The Tab passes this filter too, but it has no printable text and goes on to the box,
            // which handles it as a real Tab key.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &tab);
            return true;
        }
        }
    }
    // Has to come before the next test: Ctrl+V carries no printable character and would go on to
    // the box's own, unfiltered paste.
    if (key->matches(QKeySequence::Paste)) {
        insertText(box, QGuiApplication::clipboard()->text());
        return true;
    }
    if (!typesText(key)) return false;  // arrows, function keys, Backspace: the form's business
    // An Alt shortcut that no button took types nothing.
    if (altShortcut(key)) return true;
    if (key->modifiers() & Qt::ControlModifier) return false;
    const std::string typed = toRecord(key->text());
    // By way of unsigned char a byte such as 0xE9 gives 233; a signed char would make it -23.
    const int code = static_cast<unsigned char>(typed[0]);
    core::FilteredKey out = core::filterKey(code, mode_);
    if (out.beep) prompts_.beep();
    // Zero means the key is refused. It is swallowed before the box is touched, so a refused key
    // leaves blanks in place.
    if (out.key == 0) return true;
    clearIfBlank(box);
    if (style_.overtype) {
        // The character after the cursor is selected, so the key that follows replaces it.
        auto* line = qobject_cast<QLineEdit*>(box);
        // With "1234" and the cursor after the 1, the 2 is selected and typing 9 gives "1934". At
        // the end of the text nothing is selected and the key is added. A selection already made
        // stays, also when a changed key comes through here again.
        if (line && !line->hasSelectedText() && line->cursorPosition() < line->text().size())
            line->setSelection(line->cursorPosition(), 1);
    }
    const QString shown = fromRecord(std::string(1, static_cast<char>(out.key)));
    // An unchanged key goes on to the box as it came; only a different character needs a new
    // event.
    if (shown == key->text()) return false;
    QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), shown);
    QCoreApplication::sendEvent(box, &changed);
    return true;
}

// The box's own menu, with its Paste going through the filter.
bool KeyFilter::contextMenu(QObject* box, QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu;
    if (auto* line = qobject_cast<QLineEdit*>(box)) menu.reset(line->createStandardContextMenu());
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) menu.reset(plain->createStandardContextMenu(event->pos()));
    else if (auto* rich = qobject_cast<QTextEdit*>(box)) menu.reset(rich->createStandardContextMenu(event->pos()));
    if (!menu) return false;
    // The caption then ends in a tab and the shortcut, such as Ctrl+V, in the system's own
    // spelling.
    const QString pasteKeys = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        // Newer Qt names the action; older Qt only shows its shortcut after the caption.
        if (action->objectName() != QLatin1String("edit-paste") && !action->text().endsWith(pasteKeys)) continue;
        // The box's own paste is cut off first, or one click would paste twice, once unfiltered.
        action->disconnect();
        connect(action, &QAction::triggered, this, [this, box] { insertText(box, QGuiApplication::clipboard()->text()); });
    }
    // The unique_ptr deletes the menu, so it must not delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->exec(event->globalPos());
    return true;
}

bool KeyFilter::drop(QObject* box, QDropEvent* event) {
    // Moving text within the box only rearranges what already passed the filter.
    if (event->source() == box || !event->mimeData()->hasText()) return false;
    if (readOnly(box)) {
        event->ignore();
        // True keeps the event from the box even though the drop is refused.
        return true;
    }
    const QPoint at = event->position().toPoint();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // Inserting replaces a selection, so it is dropped first and the text is only added at the
        // drop point.
        line->deselect();
        line->setCursorPosition(line->cursorPositionAt(at));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setTextCursor(plain->cursorForPosition(at));
    } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        rich->setTextCursor(rich->cursorForPosition(at));
    }
    insertText(box, event->mimeData()->text());
    event->acceptProposedAction();
    if (auto* w = qobject_cast<QWidget*>(box)) w->setFocus(Qt::OtherFocusReason);
    return true;
}

// Composed characters (dead keys, input methods) arrive as a commit string.
bool KeyFilter::inputMethod(QObject* box, QInputMethodEvent* event) {
    const QString commit = event->commitString();
    // Text still being composed has no commit string and goes to the box, which displays it.
    if (commit.isEmpty()) return false;
    const std::string bytes = toRecord(commit);
    const core::FilteredText f = core::filterText(bytes, mode_);
    // The second comparison finds characters the record encoding cannot hold: the filter may leave
    // their bytes alone, yet they do not turn back into what was typed.
    if (f.text == bytes && fromRecord(f.text) == commit) return false;
    if (f.beep) prompts_.beep();
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    // Sent even when the filter left nothing, so the box still gets the composing state and the
    // range to replace.
    changed.setCommitString(fromRecord(f.text), event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(box, &changed);
    return true;
}

}  // namespace ui
