/*
 * Keeps one top-level label for the life of the object and fills, sizes, moves and shows it on
 * request.
 */
#include "ui/PointerNote.h"

#include <QCursor>
#include <QFontMetrics>

namespace ui {

// The label has no parent widget, so nothing else deletes it; the destructor must.
PointerNote::PointerNote() : label_(new QLabel) {
    label_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    label_->setAttribute(Qt::WA_ShowWithoutActivating);
    label_->setObjectName("pointerNote");
    label_->setStyleSheet("QLabel { background-color: #ffffe1; color: black; }");
}

PointerNote::~PointerNote() { delete label_; }

void PointerNote::show(const QString& text) { show(text, QCursor::pos()); }

void PointerNote::show(const QString& text, const QPoint& pointer) {
    if (text.isEmpty()) {
        hide();
        return;
    }
    label_->setText(text);
    QFontMetrics fm(label_->font());
    // Sized by hand for one line: text 80 pixels wide in a font 15 high gives 84 by 17.
    label_->resize(fm.horizontalAdvance(text) + 4, fm.height() + 2);
    label_->move(pointer + QPoint(2, 20));
    label_->show();
}

void PointerNote::hide() { label_->hide(); }
bool PointerNote::isShown() const { return label_->isVisible(); }
QString PointerNote::text() const { return label_->text(); }

}  // namespace ui
