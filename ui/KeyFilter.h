#pragma once
// Applies the keystroke filter modes to a text box's key presses.
#include <QObject>

#include "core/KeyFilter.h"
#include "core/Seams.h"

namespace ui {

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // enterAsTab: Enter moves to the next field (boxes of one line); multi-line boxes keep Enter.
    static KeyFilter* install(QObject* box, core::KeyMode mode, core::Prompts& prompts, bool enterAsTab = true);
    void setMode(core::KeyMode mode) { mode_ = mode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QObject* parent, core::KeyMode mode, core::Prompts& prompts, bool enterAsTab);
    core::KeyMode mode_;
    core::Prompts& prompts_;
    bool enterAsTab_;
};

}  // namespace ui
