/*
 * Stands in for prompts, clock and randomness so that a test runs without dialogs and repeats
 * exactly, and gives it a directory on disk. A test fills the queues or sets the public fields
 * first, runs the code, then reads what was recorded. An empty queue falls back to a fixed value
 * instead of failing.
 */
#pragma once
// Test doubles of the seams and a temporary folder per test.
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Seams.h"

namespace testing_support {

// Scripted answers; records every question and beep.
class FakePrompts : public core::Prompts {
public:
    struct Asked {
        std::string text;
        core::PromptButtons buttons;
        core::PromptIcon icon;
        std::string title;
        core::PromptDefault defaultButton = core::PromptDefault::First;
    };
    std::vector<Asked> asked;
    std::deque<core::PromptAnswer> answers;  // taken in order; when empty: Ok / Yes
    int beeps = 0;

    core::PromptAnswer ask(const std::string& text, core::PromptButtons buttons, core::PromptIcon icon,
                           const std::string& title, core::PromptDefault defaultButton) override {
        asked.push_back({text, buttons, icon, title, defaultButton});
        // Queued answers go out whatever buttons were offered, so their order has to match the
        // order of the questions.
        if (!answers.empty()) {
            auto a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == core::PromptButtons::YesNo ? core::PromptAnswer::Yes : core::PromptAnswer::Ok;
    }
    void beep() override { ++beeps; }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& a : asked) out.push_back(a.text);
        return out;
    }
};

// The rules' examples are set on 13 December 2026.
class FixedClock : public core::Clock {
public:
    // Time stands still until a test assigns `date` or `minutes`.
    explicit FixedClock(core::Date d = {2026, 12, 13}, int minutes = 600) : date(d), minutes(minutes) {}
    core::Date today() const override { return date; }
    int minutesNow() const override { return minutes; }
    core::Date date;
    int minutes;
};

class FixedRandom : public core::Random {
public:
    // With 0.1 and 0.9 queued, calls give 0.1, 0.9, then 0.5 from there on.
    std::deque<double> values;
    double next() override {
        if (values.empty()) return 0.5;
        double v = values.front();
        values.pop_front();
        return v;
    }
};

class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X's in place, so it needs a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "fairlow-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace testing_support
