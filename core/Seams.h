#pragma once
// The platform layer both programs talk to; each has one real implementation and a test double.
#include <string>

#include "core/Dates.h"

namespace core {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
    virtual int minutesNow() const = 0;  // minutes after midnight
};

// Uniform numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

enum class PromptButtons { Ok, OkCancel, YesNo };
enum class PromptIcon { Exclamation, Question, Critical, Information };
enum class PromptAnswer { Ok, Cancel, Yes, No };
// The button Enter presses. A question whose OK or Yes destroys data defaults to the second
// (Cancel, No), so a stray Enter destroys nothing.
enum class PromptDefault { First, Second };

// Modal message boxes ("Attention") and the beep.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual PromptAnswer ask(const std::string& text, PromptButtons buttons = PromptButtons::Ok,
                             PromptIcon icon = PromptIcon::Exclamation, const std::string& title = "Attention",
                             PromptDefault defaultButton = PromptDefault::First) = 0;
    void tell(const std::string& text, const std::string& title = "Attention") {
        ask(text, PromptButtons::Ok, PromptIcon::Exclamation, title);
    }
    virtual void beep() = 0;
};

class SystemClock : public Clock {
public:
    Date today() const override;
    int minutesNow() const override;
};

}  // namespace core
