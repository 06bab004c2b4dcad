#pragma once
// What the main form's commands need before their screens open.
#include <string>

#include "core/Seams.h"

#include "tournament/TournamentContext.h"

namespace tournament {

enum class CommandNeed {
    Nothing,        // settings, course settings, backup, help, exit
    CourseSetting,  // Select Tournament File: at least one course setting
    Tournament,     // a loaded tournament, players or not
    Players,        // a loaded tournament with players
};

enum class CommandGate { Open, LoadFirst, EnterRatingFirst, Beep };

CommandGate commandGate(CommandNeed need, const TournamentContext& ctx);

inline constexpr const char* LoadFirstMessage = "Load a Tournament File First!";
inline constexpr const char* EnterRatingFirstMessage = "Enter Course Rating First";

// A name as the main form's panels show it: first letter upper case, the rest lower case.
std::string panelName(const std::string& name);

// The folder that holds the club's members.txt: HostDir when set, else the working folder.
// Empty HostDir reads as "" (the working folder).
std::string memberFolder(const TournamentSettingsRecord& settings);
// True when HostDir names a folder that is not there.
bool memberFolderMissing(const TournamentSettingsRecord& settings, const std::string& workFolder);

inline constexpr const char* WrongPathMessage = "Wrong Path! Enter New Path in Default Settings";
// The start-up check of the member folder, run at start and again when the settings screen saves
// a new folder: a folder that is not there is said (the setting is kept for the user to mend).
// True when the folder is usable.
bool checkMemberFolder(const TournamentSettingsRecord& settings, const std::string& workFolder, core::Prompts& prompts);

}  // namespace tournament
