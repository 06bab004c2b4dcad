#pragma once
// Several files replaced as one (a restore puts back every club file), and the clean-up of what
// an interrupted rewrite leaves behind.
//
// Each new file is first written whole under its staged name beside its destination. Then a list
// of the moves is written (crash-safely, beside the settings) and only then are the staged files
// renamed into place one by one. The list goes once every file is in place and the index files
// have been rebuilt from the record files. So a program killed before the list exists leaves the
// old files as they were (the staged copies are leftovers of a process that is gone, removed at
// the next start); killed after, the next start finds the list, makes the moves still to be made
// and rebuilds every index: the folder then holds the new files, whole and consistent.
#include <string>
#include <utility>
#include <vector>

namespace core {

// The list a restore leaves beside settings.txt while it puts the files in place.
inline constexpr const char* RestoreListName = "restore.lst";

// The name a file waits under before it is moved into place: same folder, marked with this
// computer and this process, so that a start can tell whether the process that wrote it is gone.
std::string stagedNameFor(const std::string& path);

struct StagedMove {
    std::string from, to;
};
bool writeMoveList(const std::string& listPath, const std::vector<StagedMove>& moves);

enum class MoveList {
    None,        // no list: nothing was interrupted
    Finished,    // every move of the list is made (now or before); the list is still there
    Incomplete,  // a staged file could not be moved: the list stays for the next start
};
// Makes the moves of a list left behind whose staged file is still there.
MoveList finishMoveList(const std::string& listPath);
void removeMoveList(const std::string& listPath);

// Removes the temporaries of interrupted rewrites in folder ("" for the working folder): files
// named "<file>.<host>.<pid>.new" (core/SafeFile) or "<file>.<host>.<pid>.copy" (staged) written
// by a process of this computer that no longer runs. Those of other computers, or of a process
// still running, are left alone. keepStaged leaves the ".copy" files (a move list still needs
// them). Returns how many were removed.
int removeStaleTemporaries(const std::string& folder, bool keepStaged = false);

}  // namespace core
