#pragma once
// Applies the keystroke filter modes to a text box's key presses.
#include <QObject>

#include "core/KeyFilter.h"
#include "core/Seams.h"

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QObject* parent, core::KeyMode mode, core::Prompts& prompts, TypingStyle style);
    core::KeyMode mode_;
    core::Prompts& prompts_;
    TypingStyle style_;
};

}  // namespace ui
