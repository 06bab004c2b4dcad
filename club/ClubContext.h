#pragma once
// What more than one screen of the club program uses: the data, the current member, the mode
// code the maintenance menu leaves for the screen it opens, the caller mark, and the seams.
#include <string>

#include "core/ClubData.h"
#include "core/Seams.h"

namespace club {

// Which screen opened a shared screen, so it knows where to return.
enum class CallerMark { AccessScreen, Maintenance, StartSheet, ScoresheetDisplay };

struct ClubContext {
    ClubContext(core::ClubData& data, core::Prompts& prompts, const core::Clock& clock, core::Random& random)
        : data(data), prompts(prompts), clock(clock), random(random) {}

    core::ClubData& data;
    core::Prompts& prompts;
    const core::Clock& clock;
    core::Random& random;

    std::string modeCode;                      // set by a maintenance menu item, "" when none
    CallerMark caller = CallerMark::AccessScreen;
    int currentMemberNumber = 0;
    int currentMemberRecord = 0;               // record number of the member last read for editing or posting
};

}  // namespace club
