#pragma once
// Test doubles of the club program's own seams.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "club/Platform.h"

namespace testing_support {

// Records each start; `whileRunning` runs in place of the tournament program.
class RecorderTournament : public club::TournamentProgram {
public:
    bool present = true;
    int runs = 0;
    std::function<void()> whileRunning;
    bool available() const override { return present; }
    void runAndWait() override {
        ++runs;
        if (whileRunning) whileRunning();
    }
};

class RecorderHelp : public club::HelpViewer {
public:
    int shown = 0;
    int closed = 0;
    void showContents() override { ++shown; }
    void close() override { ++closed; }
};

// Drives A: and B: as folders of a test; none when the list is empty.
class FolderPlaces : public club::BackupPlaces {
public:
    std::vector<std::string> folders;
    std::optional<std::string> drive(int index) const override {
        if (index < 0 || static_cast<std::size_t>(index) >= folders.size()) return std::nullopt;
        return folders[static_cast<std::size_t>(index)] + "/";
    }
};

}  // namespace testing_support
