#pragma once
// Platform seams both programs use beyond those of core/Seams.h: the help viewer and the places
// the backup screens call drives A: and B:. Each has a real implementation and a test double.
#include <optional>
#include <string>

namespace core {

// The help file, shown at its contents or at the part that describes one screen.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents() = 0;
    // section: a screen's short name; a viewer without such a part shows the contents.
    virtual void showSection(const std::string& section) {
        (void)section;
        showContents();
    }
    virtual void close() = 0;
};

// The places the backup screens call drives A: and B:.
class BackupPlaces {
public:
    virtual ~BackupPlaces() = default;
    // drive 0 is A:, 1 is B:. The folder where that drive is mounted, ending in "/";
    // nothing when no such drive is there.
    virtual std::optional<std::string> drive(int index) const = 0;
};

}  // namespace core
