#pragma once
// The club program's screens and the wiring between them. Each screen is a member here and
// fills its Navigator slot in the constructor; screens find one another only through the slots.
#include <memory>

#include "club/ClubContext.h"
#include "club/Platform.h"
#include "club/screens/Navigator.h"
#include "report/Output.h"
#include "ui/PointerNote.h"

namespace club::screens {

class AccessScreen;
class MaintenanceMenu;
class ScoresheetScreen;
}  // namespace club::screens

namespace ui {
class HelpKey;
class PrintedReports;
}

namespace club::screens {

// The platform seams the club program's screens use beyond those of the context.
struct ClubPlatform {
    TournamentProgram& tournament;
    HelpViewer& help;
    const BackupPlaces& backupPlaces;
    report::Output* reports = nullptr;  // none: the display window and Qt's printing
};

class ClubApp {
public:
    ClubApp(ClubContext& context, ClubPlatform platform);
    ~ClubApp();
    ClubApp(const ClubApp&) = delete;
    ClubApp& operator=(const ClubApp&) = delete;

    // The program opens on the access screen (start-up check included).
    void start();

    Navigator& navigator() { return nav_; }
    AccessScreen& access() { return *access_; }
    MaintenanceMenu& maintenance() { return *maintenance_; }

private:
    // Screens that work on the mode code are built anew each time they open, after the code is set.
    template <typename Screen, typename... Args>
    void openFromMenu(Args&&... args);

    ClubContext& ctx_;
    ClubPlatform platform_;
    Navigator nav_;
    ui::PointerNote note_;
    std::unique_ptr<AccessScreen> access_;
    std::unique_ptr<MaintenanceMenu> maintenance_;
    std::unique_ptr<ScoresheetScreen> scoresheet_;  // one at a time; a closed one waits hidden
    std::unique_ptr<ui::PrintedReports> printedReports_;
    std::unique_ptr<ui::HelpKey> helpKey_;  // F1 on every window of the program
    report::Output* reports_ = nullptr;
    bool quitting_ = false;
};

}  // namespace club::screens
