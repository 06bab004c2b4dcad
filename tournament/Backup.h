#pragma once
// Backup and restore of the tournament program's three files: the open tournament file,
// tntcrs.txt and tntset.txt, copied whole to or from a place; the files are opened again after.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BackupCopy.h"
#include "core/Seams.h"
#include "tournament/TournamentData.h"

namespace tournament {

enum class BackupMode { Save, Restore };

inline constexpr const char* NoTournamentMessage = "No Tournament File Selected!";

using BackupCopier = std::function<core::CopyError(const std::string& from, const std::string& to)>;

struct TournamentBackupOutcome {
    enum class End { Done, NoTournament, Cancelled, Stopped };
    End end = End::Done;
    std::vector<std::string> copied;  // file names in the order copied
    int reopenError = 0;              // errno of reopening the tournament file, 0 when it opened
};

// place: the folder (ending in a separator), or nothing when the chosen drive is not there.
// Without an open tournament: "No Tournament File Selected!" and nothing else. Otherwise every
// file is closed, the copies run (restore asks its two questions first), and the files are
// opened again however the copies ended, the tournament's indexes rebuilt.
TournamentBackupOutcome runTournamentBackup(TournamentData& data, core::Prompts& prompts, BackupMode mode,
                                            const std::optional<std::string>& place,
                                            const BackupCopier& copy = core::copyForBackup);

}  // namespace tournament
