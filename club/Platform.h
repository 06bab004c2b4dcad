#pragma once
// The club program's own platform seams: the tournament program, the help viewer and the
// removable drives that stand for A: and B:. Each has a real implementation and a test double.
#include <optional>
#include <string>

#include "core/Platform.h"

namespace club {

// The tournament program, an executable beside this one.
class TournamentProgram {
public:
    virtual ~TournamentProgram() = default;
    // The executable is there and can be opened for reading.
    virtual bool available() const = 0;
    // Starts it and returns when its process has ended; returns at once when it cannot start.
    // Meanwhile windows repaint but no input is taken.
    virtual void runAndWait() = 0;
};

// The help viewer and the backup places are shared with the tournament program.
using HelpViewer = core::HelpViewer;
using BackupPlaces = core::BackupPlaces;

}  // namespace club
