/*
 * Turns a prompt request into a modal message box and the button pressed into an answer. ask()
 * creates the box over the active window, has prepare() fill it in, and blocks in exec() until the
 * user responds.
 */
#include "ui/QtPrompts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace ui {

void QtPrompts::prepare(QMessageBox& box, const std::string& text, core::PromptButtons buttons, core::PromptIcon icon,
                        const std::string& title, core::PromptDefault defaultButton) {
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (icon) {
    case core::PromptIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case core::PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    case core::PromptIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case core::PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    // The two possible default buttons. With OK alone, second stays NoButton, so a request for the
    // second default falls back to OK and no escape button is set.
    QMessageBox::StandardButton first = QMessageBox::Ok;
    QMessageBox::StandardButton second = QMessageBox::NoButton;
    switch (buttons) {
    case core::PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case core::PromptButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        second = QMessageBox::Cancel;
        break;
    case core::PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = QMessageBox::Yes;
        second = QMessageBox::No;
        break;
    }
    // OK and Cancel get access keys as Yes and No have theirs: a question that starts on Cancel is
    // answered OK from the keyboard with Alt+O, not only by Tab and Space.
    if (auto* ok = box.button(QMessageBox::Ok)) ok->setText("&OK");
    if (auto* cancel = box.button(QMessageBox::Cancel)) cancel->setText("&Cancel");
    const bool toSecond = defaultButton == core::PromptDefault::Second && second != QMessageBox::NoButton;
    box.setDefaultButton(toSecond ? second : first);
    // Escape and the title bar's close button then answer Cancel or No, never the consenting
    // button.
    if (second != QMessageBox::NoButton) box.setEscapeButton(second);

    // The title bar needs room for the title and its own buttons; the box grows to give it that.
    const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle()) + 140;
    // A message box works out its own size from its layout, so the width is forced by an empty row
    // of no height across all columns. A title 200 pixels wide asks for 340.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

core::PromptAnswer QtPrompts::ask(const std::string& text, core::PromptButtons buttons, core::PromptIcon icon,
                                  const std::string& title, core::PromptDefault defaultButton) {
    QMessageBox box(QApplication::activeWindow());
    prepare(box, text, buttons, icon, title, defaultButton);
    switch (box.exec()) {
    case QMessageBox::Ok: return core::PromptAnswer::Ok;
    case QMessageBox::Yes: return core::PromptAnswer::Yes;
    case QMessageBox::No: return core::PromptAnswer::No;
    // Takes the Cancel button and any other way the box ends. A yes/no question gives No, so its
    // caller gets one of the two answers it offered.
    default: return buttons == core::PromptButtons::YesNo ? core::PromptAnswer::No : core::PromptAnswer::Cancel;
    }
}

void QtPrompts::beep() { QApplication::beep(); }

}  // namespace ui
