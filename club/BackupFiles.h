#pragma once
// Backup and restore of the club's eight files: plain whole-file copies to or from a place
// (a removable drive or a typed folder), then every data file is opened again.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BackupCopy.h"
#include "core/ClubData.h"
#include "core/Seams.h"

namespace club {

// The copy, its errors and their messages are the ones both programs' backups share.
using core::CopyError;
using core::copyErrorFrom;

// Copies one whole file, replacing the destination crash-safely (core::copyFileSafely). A file
// copied onto itself is left alone.
inline CopyError copyWholeFile(const std::string& from, const std::string& to) { return core::copyForBackup(from, to); }

// The name a file is copied under before the copies are put in place (same folder, marked with
// this computer and process so that a start can remove it once the process is gone).
std::string stagedNameFor(const std::string& path);

// A restore from a place lacking one of the files restores nothing and says which file it is.
std::string missingFileMessage(const std::string& name);

enum class BackupOperation { Save, SaveAndExit, Restore };

// "S" save, "SE" save and exit, "RE" restore; anything else saves.
BackupOperation backupOperationFromMode(std::string_view modeCode);

struct BackupFileName {
    const char* name;
    bool inWorkFolder;  // settings.txt lives beside the program, the others in the data folder
};

// The files in the order they are copied.
const std::array<BackupFileName, 8>& clubBackupFiles();

// A folder typed under "Other": trimmed, with its closing separator added when missing (a typed
// closing backslash counts as one). Empty when nothing was typed.
inline std::string placeFromTyped(std::string_view typed) { return core::backupPlaceFromTyped(typed); }

inline constexpr const char* OverprintWarning = core::OverprintWarningText;

using FileCopier = std::function<CopyError(const std::string& from, const std::string& to)>;

struct BackupOutcome {
    enum class End { Done, Cancelled, Stopped };
    End end = End::Done;
    std::vector<std::string> copied;  // names of the files copied, in order
    core::StartupReport reopen;
    bool endProgram = false;  // a save-and-exit that went through: the program ends now
};

// Runs the copies. place: the folder (ending in a separator), or nothing when the chosen drive is
// not there. Every file is closed first and every data file opened again afterwards, however the
// copies ended; the messages go through prompts. Each file is first copied under its staged name
// beside its destination; the copies take their real names only when none stopped the run, so a
// stop or a program killed while copying leaves the destination's files as they were (files
// skipped with OK keep theirs too). A restore lists its moves (core/StagedFiles.h) before making
// them: killed among them, the next start makes the rest. After a restore every index is rebuilt
// from the restored record files.
BackupOutcome runClubBackup(core::ClubData& data, core::Prompts& prompts, BackupOperation op,
                            const std::optional<std::string>& place, const FileCopier& copy = copyWholeFile);

}  // namespace club
