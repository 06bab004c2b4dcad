#include "ui/QtPrompts.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

core::PromptAnswer QtPrompts::ask(const std::string& text, core::PromptButtons buttons, core::PromptIcon icon,
                                  const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (icon) {
    case core::PromptIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case core::PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    case core::PromptIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case core::PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case core::PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case core::PromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case core::PromptButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return core::PromptAnswer::Ok;
    case QMessageBox::Yes: return core::PromptAnswer::Yes;
    case QMessageBox::No: return core::PromptAnswer::No;
    default: return buttons == core::PromptButtons::YesNo ? core::PromptAnswer::No : core::PromptAnswer::Cancel;
    }
}

void QtPrompts::beep() { QApplication::beep(); }

}  // namespace ui
