#pragma once
// The text boxes, buttons and captions the screens are built of.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "core/KeyFilter.h"
#include "core/Seams.h"
#include "ui/KeyFilter.h"

class QEvent;

namespace ui {

// A one-line box with its name, its length limit (0 for none) and the shared keystroke filter.
QLineEdit* makeBox(const QString& objectName, int maxLength, core::KeyMode mode, core::Prompts& prompts,
                   QWidget* parent = nullptr);
// The same with the typing style of the program (see ui/KeyFilter.h).
QLineEdit* makeBox(const QString& objectName, int maxLength, core::KeyMode mode, core::Prompts& prompts,
                   TypingStyle style, QWidget* parent = nullptr);

// A number box right-aligned and just wide enough for `digits` characters and two more; the box.
QLineEdit* fitNumberBox(QLineEdit* box, int digits);

// A push button with its caption and name; Enter presses it while it has the focus.
QPushButton* makeButton(const QString& caption, const QString& objectName, QWidget* parent = nullptr);

// A caption; its access key goes to `buddy`.
QLabel* makeCaption(const QString& text, QWidget* buddy = nullptr);

// A number box's value: the number it starts with, 0 when it starts with none.
int boxValue(const QLineEdit* box);

// A focus-out event of a box whose focus went to another control: not a window or a popup taking it.
bool leftForAnotherControl(const QEvent* focusOut);

}  // namespace ui
