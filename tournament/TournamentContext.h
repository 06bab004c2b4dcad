#pragma once
// What more than one screen of the tournament program uses: its files, whether a tournament has
// been loaded, and the seams.
#include "core/Seams.h"
#include "tournament/TournamentData.h"

namespace tournament {

struct TournamentContext {
    TournamentContext(TournamentData& data, core::Prompts& prompts, const core::Clock& clock, core::Random& random)
        : data(data), prompts(prompts), clock(clock), random(random) {}

    TournamentData& data;
    core::Prompts& prompts;
    const core::Clock& clock;
    core::Random& random;

    // Set when Continue on the Select Tournament File screen succeeds; cleared only when the
    // loaded tournament's file is deleted.
    bool tournamentLoaded = false;
    // The player chosen in the main form's list (record number, 0 for none); the players screen
    // opens on that player.
    int selectedPlayer = 0;
};

}  // namespace tournament
