#pragma once
// The club folder the club program works in: settings.txt, and the data files unless the
// host-directory setting names another folder. It is the user's data folder for the program,
// so an installed program started from the desktop finds the same club every time; the
// tournament program started from the club program works there too.
#include <string>

namespace core {

inline constexpr const char* ClubFolderVariable = "BRACKEL_CLUB_DIR";

// clubDir (BRACKEL_CLUB_DIR) when it is set and not empty; otherwise brackel/club in the user's
// data folder: xdgDataHome (XDG_DATA_HOME) when it is an absolute path, else home/.local/share.
// Null stands for an unset variable. Empty when no folder can be formed (no home either).
std::string clubFolderFrom(const char* clubDir, const char* xdgDataHome, const char* home);

}  // namespace core
