#pragma once
// Applies the keystroke filter modes to every way text gets into a box: key presses, pasting
// (Ctrl+V, Shift+Insert, the context menu), dropping and composed input all pass the same
// filter, character by character, as Windows-1252 codes.
#include <QObject>
#include <QString>

#include "core/KeyFilter.h"
#include "core/Seams.h"

class QContextMenuEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;

namespace ui {

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // enterAsTab: Enter moves to the next field (boxes of one line); multi-line boxes keep Enter.
    static KeyFilter* install(QObject* box, core::KeyMode mode, core::Prompts& prompts, bool enterAsTab = true);
    void setMode(core::KeyMode mode) { mode_ = mode; }

    // Puts text into the box as if each character had been typed: filtered, beeping once when
    // something was dropped, replacing the selection; a box holding only blanks is emptied first.
    void insertText(QObject* box, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QObject* parent, core::KeyMode mode, core::Prompts& prompts, bool enterAsTab);
    bool keyPress(QObject* box, QKeyEvent* key);
    bool contextMenu(QObject* box, QContextMenuEvent* event);
    bool drop(QObject* box, QDropEvent* event);
    bool inputMethod(QObject* box, QInputMethodEvent* event);
    QString filtered(const QString& text);

    core::KeyMode mode_;
    core::Prompts& prompts_;
    bool enterAsTab_;
};

// A one-line box that holds only blanks (a refused date is 8 spaces) is empty for typing.
void clearIfBlank(QObject* box);

}  // namespace ui
