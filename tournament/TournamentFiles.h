#pragma once
// Tournament files in the program's folder: the names a typed text makes, the list of them, a look
// at the course setting one names, and deleting one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/TournamentData.h"

namespace tournament {

// What a typed new name comes to.
struct NewFileName {
    enum class Outcome { Blank, Bad, InUse, Ok };
    Outcome outcome = Outcome::Blank;
    std::string name;  // the file name when Ok (e.g. "ABC.TNT"); the clash when InUse
};

// The file name a typed text makes: the letters, digits, "_" and "-" of the part before the
// first point, upper-cased and cut to 8, with ".TNT" added. A name can never leave the folder.
// Blank: the trimmed text sorts below "1"; Bad: nothing usable is left.
NewFileName fileNameFromTyped(std::string_view typed);

// As above, and InUse when a file of that name exists in the folder (any case).
NewFileName newTournamentName(const TournamentData& data, std::string_view typed);

// The tournament files of the folder (".tnt" in any case), sorted by name.
std::vector<std::string> tournamentFiles(const std::string& folder);

// True when the name is a plain file name of that list's kind: no folder part, ends in "TNT" (any case).
bool isTournamentFileName(std::string_view name);

// The CourseSettingNo of record 1 of that file; nothing when it has no player or cannot be read.
std::optional<int> courseSettingOf(const std::string& path);

// Removes a tournament file of the folder; when it is the open one, it is closed first (unloaded).
// 0 or the errno of the failure.
int deleteTournamentFile(TournamentData& data, const std::string& fileName);

// The message a failed file action shows.
std::string fileErrorMessage(int err);

}  // namespace tournament
