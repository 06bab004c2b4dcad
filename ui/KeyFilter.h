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

// What Enter does in a box: move to the next field (the club program), stay in the box as a new
// line (multi-line boxes), or nothing at all (the tournament program).
enum class EnterKey { AsTab, Kept, Dropped };

// How typing behaves beyond the filter mode. Overtype: a printable key typed with nothing
// selected replaces the character after the cursor.
struct TypingStyle {
    EnterKey enter = EnterKey::AsTab;
    bool overtype = false;
};

// The tournament program's boxes: overtype, and Enter is dropped.
inline constexpr TypingStyle TournamentTyping{EnterKey::Dropped, true};

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // enterAsTab: Enter moves to the next field (boxes of one line); multi-line boxes keep Enter.
    static KeyFilter* install(QObject* box, core::KeyMode mode, core::Prompts& prompts, bool enterAsTab = true);
    static KeyFilter* install(QObject* box, core::KeyMode mode, core::Prompts& prompts, TypingStyle style);
    void setMode(core::KeyMode mode) { mode_ = mode; }

    // Puts text into the box as if each character had been typed: filtered, beeping once when
    // something was dropped, replacing the selection; a box holding only blanks is emptied first.
    void insertText(QObject* box, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QObject* parent, core::KeyMode mode, core::Prompts& prompts, TypingStyle style);
    bool keyPress(QObject* box, QKeyEvent* key);
    bool contextMenu(QObject* box, QContextMenuEvent* event);
    bool drop(QObject* box, QDropEvent* event);
    bool inputMethod(QObject* box, QInputMethodEvent* event);
    QString filtered(const QString& text);

    core::KeyMode mode_;
    core::Prompts& prompts_;
    TypingStyle style_;
};

// A one-line box that holds only blanks (a refused date is 8 spaces) is empty for typing.
void clearIfBlank(QObject* box);

}  // namespace ui
