#pragma once
// What both programs' backup screens share: the place a typed folder stands for, the copy of one
// whole file (crash-safe, through core/SafeFile.h) and how a failed copy is named to the user.
#include <string>
#include <string_view>

#include "core/Seams.h"

namespace core {

enum class CopyError {
    None,
    DeviceUnavailable,
    DiskNotReady,
    PathNotFound,      // the folder (or the drive) is not there
    PermissionDenied,  // in use by another program, or not writable
    FileNotFound,      // the folder is there, the file is not
    Other,
};

// How a failed system call is seen by the copy.
CopyError copyErrorFrom(int err);

// Copies one whole file onto another: the target is either left as it was or replaced whole.
CopyError copyForBackup(const std::string& from, const std::string& to);

// A folder typed under "Other": trimmed, with its closing separator added when missing (a typed
// closing backslash counts as one). Empty when nothing was typed.
std::string backupPlaceFromTyped(std::string_view typed);

inline constexpr const char* OverprintWarningText = "This will overprint your current files!";

// The question or message a copy error gives; true when the copies may go on (OK to a question).
// Errors without a message of their own stop without one (the caller beeps if it wants).
bool continueAfterCopyError(CopyError error, Prompts& prompts);

}  // namespace core
