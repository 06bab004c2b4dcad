#pragma once
#include <QWidget>

#include "core/Seams.h"

class QMessageBox;

namespace ui {

// Message boxes with the program's titles and icons.
class QtPrompts : public core::Prompts {
public:
    core::PromptAnswer ask(const std::string& text, core::PromptButtons buttons, core::PromptIcon icon,
                           const std::string& title, core::PromptDefault defaultButton) override;
    void beep() override;

    // The box ask() shows, built but not run: its buttons, the default one, and a width that shows
    // the whole title (window managers shorten a title wider than the box).
    static void prepare(QMessageBox& box, const std::string& text, core::PromptButtons buttons, core::PromptIcon icon,
                        const std::string& title, core::PromptDefault defaultButton);
};

}  // namespace ui
