/*
 * Shows one text beside two arrows and turns clicks and keys into a single signal, stepped: true
 * for next, false for previous. The panel does not change its text on a step; whoever receives the
 * signal works out the new text and hands it back through setText.
 */
#include "ui/SpinPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

SpinPanel::SpinPanel(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    value_ = new QLabel(this);
    value_->setObjectName(name + "Text");
    value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance("Multiple Rounds  "));
    next_ = new QToolButton(this);
    next_->setObjectName(name + "Next");
    next_->setArrowType(Qt::UpArrow);
    // The arrows take no focus when clicked, so a panel that has the keyboard keeps it.
    next_->setFocusPolicy(Qt::NoFocus);
    previous_ = new QToolButton(this);
    previous_->setObjectName(name + "Previous");
    previous_->setArrowType(Qt::DownArrow);
    previous_->setFocusPolicy(Qt::NoFocus);
    for (QToolButton* b : {next_, previous_}) b->setFixedSize(18, 12);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(next_);
    arrows->addWidget(previous_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->addWidget(value_, 1);
    layout->addLayout(arrows);
    connect(next_, &QToolButton::clicked, this, [this] { emit stepped(true); });
    connect(previous_, &QToolButton::clicked, this, [this] { emit stepped(false); });
}

void SpinPanel::setText(const QString& text) { value_->setText(text); }
QString SpinPanel::text() const { return value_->text(); }

// Replaces the minimum width set in the constructor, and centres the text as well.
void SpinPanel::fitText(const QString& widest) {
    value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance(widest));
    value_->setAlignment(Qt::AlignCenter);
}

void SpinPanel::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Plus) {
        emit stepped(true);
        return;
    }
    if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Minus) {
        emit stepped(false);
        return;
    }
    // Keys not used here go to the base class, which leaves them for the parent, so Escape can
    // still reach the window.
    QFrame::keyPressEvent(e);
}

}  // namespace ui
