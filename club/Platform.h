#pragma once
// The club program's own platform seams: the tournament program, the help viewer and the
// removable drives that stand for A: and B:. Each has a real implementation and a test double.
#include <optional>
#include <string>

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

// The help file, shown at its contents.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents() = 0;
    virtual void close() = 0;
};

// The places the backup screen calls drives A: and B:.
class BackupPlaces {
public:
    virtual ~BackupPlaces() = default;
    // drive 0 is A:, 1 is B:. The folder where that drive is mounted, ending in "/";
    // nothing when no such drive is there.
    virtual std::optional<std::string> drive(int index) const = 0;
};

}  // namespace club
