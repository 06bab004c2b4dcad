#pragma once
// How the tournament program's screens reach one another: each slot is filled by the program's
// wiring (QuilletApp); an empty slot is a screen this build does not have yet.
#include <functional>

#include "tournament/Backup.h"

namespace tournament::screens {

struct Navigator {
    std::function<void()> openSelectFile;
    std::function<void()> openCourseSettings;
    std::function<void(BackupMode)> openBackup;
    std::function<void()> openDefaultSettings;
    std::function<void()> openPlayers;
    std::function<void()> openGroups;
    std::function<void()> openResults;
    std::function<void()> openListings;
    std::function<void()> showMain;  // shows the main form again and lets it refresh itself
    std::function<void()> quit;
};

}  // namespace tournament::screens
