/*
 * Makes a replacement of several files repeatable by keeping its renames in a small text list.
 * writeMoveList stores the pairs, and finishMoveList reads them back and renames the sources that
 * still exist, so it can run again after an interruption. It leaves a whole list in place, and the
 * caller ends the job with removeMoveList. Staged names carry host and process id, which
 * removeStaleTemporaries parses to find leftovers; while a list is pending it must be told to keep
 * the staged files.
 */
#include "core/StagedFiles.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/RecordFile.h"
#include "core/SafeFile.h"

namespace core {

namespace {

constexpr const char* ListHeader = "FAIRLOW MOVES";
constexpr const char* ListEnd = "END";

const std::string& hostName() {
    static const std::string host = [] {
        char name[256] = {};
        if (::gethostname(name, sizeof name - 1) != 0) name[0] = 0;
        return std::string(name);
    }();
    return host;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The process id a temporary of this computer carries before its suffix, or 0.
long ownProcessOf(const std::string& name, const std::string& suffix) {
    if (!endsWith(name, suffix)) return 0;
    // On host "pc1", "club.txt.pc1.42.new" has the stem "club.txt.pc1.42", which splits into the
    // digits "42" and "club.txt.pc1", giving 42.
    const std::string stem = name.substr(0, name.size() - suffix.size());
    const auto dot = stem.find_last_of('.');
    if (dot == std::string::npos || dot + 1 >= stem.size()) return 0;
    const std::string digits = stem.substr(dot + 1);
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    const std::string before = stem.substr(0, dot);
    // A host name may itself contain dots, so it is matched as a tail and not split off. The
    // leading dot keeps "pc1" from matching "mypc1".
    const std::string marker = "." + hostName();
    if (!endsWith(before, marker) || before.size() == marker.size()) return 0;
    return std::strtol(digits.c_str(), nullptr, 10);
}

// Signal 0 delivers nothing and only tests for the process. Just ESRCH proves it gone; a refusal
// for lack of permission means it still runs.
bool processGone(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

std::string stagedNameFor(const std::string& path) {
    return path + "." + hostName() + "." + std::to_string(::getpid()) + ".copy";
}

// Each path takes one line, source then destination, so a path must not contain a line break.
bool writeMoveList(const std::string& listPath, const std::vector<StagedMove>& moves) {
    std::string text = std::string(ListHeader) + "\n";
    for (const auto& m : moves) text += m.from + "\n" + m.to + "\n";
    text += std::string(ListEnd) + "\n";
    return replaceFile(listPath, std::vector<std::uint8_t>(text.begin(), text.end()));
}

MoveList finishMoveList(const std::string& listPath) {
    const auto bytes = readWholeFile(listPath);
    if (!bytes) return MoveList::None;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::string line;
    std::vector<StagedMove> moves;
    bool whole = false;
    if (std::getline(in, line) && line == ListHeader) {
        StagedMove m;
        while (std::getline(in, line)) {
            if (line == ListEnd) {
                whole = true;
                break;
            }
            // An empty from means the next line starts a new pair; m is reset after each push to
            // return to that state.
            if (m.from.empty()) {
                m.from = line;
                continue;
            }
            m.to = line;
            moves.push_back(m);
            m = {};
        }
    }
    // A list is written whole or not at all; one that is not whole is not ours to follow.
    if (!whole) {
        removeMoveList(listPath);
        return MoveList::None;
    }
    bool all = true;
    for (const auto& m : moves) {
        struct stat st {};
        if (::lstat(m.from.c_str(), &st) != 0) continue;  // moved already
        // The rename stands left of "&& all" so the remaining moves are still tried after one has
        // failed.
        all = renameIntoPlace(m.from, m.to) && all;
    }
    return all ? MoveList::Finished : MoveList::Incomplete;
}

void removeMoveList(const std::string& listPath) {
    // The flush keeps a power cut from bringing the removed list back.
    if (std::remove(listPath.c_str()) == 0) syncFolderOf(listPath);
}

int removeStaleTemporaries(const std::string& folder, bool keepStaged) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return 0;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        long pid = ownProcessOf(name, ".new");
        if (pid == 0 && !keepStaged) pid = ownProcessOf(name, ".copy");
        // Names are gathered first and removed after the scan, so the folder does not change while
        // it is being read.
        if (pid != 0 && processGone(pid)) stale.push_back(name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const auto& name : stale) {
        // No separator is added, so a non-empty folder must end in "/": "data/" and "x.new" give
        // "data/x.new".
        const std::string path = folder + name;
        struct stat st {};
        // Only plain files: nothing is followed through a link, and folders are never touched.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        removed += std::remove(path.c_str()) == 0;
    }
    return removed;
}

}  // namespace core
