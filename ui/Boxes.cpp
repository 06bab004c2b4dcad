/*
 * Builds the widgets of a screen and reads them back. A box gets its length limit first and then a
 * key filter that belongs to the box and dies with it, so the caller has nothing to keep.
 */
#include "ui/Boxes.h"

#include <QFocusEvent>

#include "core/Dates.h"
#include "ui/KeyFilter.h"
#include "ui/TextCodec.h"

namespace ui {

QLineEdit* makeBox(const QString& objectName, int maxLength, core::KeyMode mode, core::Prompts& prompts,
                   QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    if (maxLength > 0) box->setMaxLength(maxLength);
    KeyFilter::install(box, mode, prompts);
    return box;
}

QLineEdit* makeBox(const QString& objectName, int maxLength, core::KeyMode mode, core::Prompts& prompts,
                   TypingStyle style, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    if (maxLength > 0) box->setMaxLength(maxLength);
    KeyFilter::install(box, mode, prompts, style);
    return box;
}

QLineEdit* fitNumberBox(QLineEdit* box, int digits) {
    box->setAlignment(Qt::AlignRight);
    // For 3 digits the width is that of five zeros in the box's current font plus 8 pixels, so set
    // the font before calling this.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits + 2, '0')) + 8);
    return box;
}

QPushButton* makeButton(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // Enter on a focused button presses it, on every screen, as Space does.
    button->setAutoDefault(true);
    return button;
}

QLabel* makeCaption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    if (buddy) label->setBuddy(buddy);
    return label;
}

// The cast drops any fraction.
int boxValue(const QLineEdit* box) { return static_cast<int>(core::leadingValue(toRecord(box->text()))); }

// The event is cast unchecked, so pass only focus events. Switching to another program or opening
// the box's menu gives false, which keeps leave-the-box checks from running then.
bool leftForAnotherControl(const QEvent* focusOut) {
    const auto reason = static_cast<const QFocusEvent*>(focusOut)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace ui
