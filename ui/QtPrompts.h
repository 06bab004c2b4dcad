#pragma once
#include <QWidget>

#include "core/Seams.h"

namespace ui {

// Message boxes with the program's titles and icons.
class QtPrompts : public core::Prompts {
public:
    core::PromptAnswer ask(const std::string& text, core::PromptButtons buttons, core::PromptIcon icon,
                           const std::string& title) override;
    void beep() override;
};

}  // namespace ui
