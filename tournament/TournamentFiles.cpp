/*
 * Typed text is reduced to a short plain name and checked against the folder, while the name of an
 * existing file is tested for its form before the file is removed. The folder is read afresh on
 * each call, so a list is only as current as the moment it was made. Deleting reports an errno
 * value, which fileErrorMessage can turn into text.
 */
#include "tournament/TournamentFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <algorithm>

#include "core/Bytes.h"
#include "core/RecordFile.h"

namespace tournament {

namespace {
// Changes ASCII letters only, so the result does not depend on the locale.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

// Iterating over an empty path fails, so the working folder needs its own name.
std::string folderOrDot(const std::string& folder) { return folder.empty() ? std::string(".") : folder; }
}  // namespace

NewFileName fileNameFromTyped(std::string_view typed) {
    std::string text = core::trimSpaces(typed);
    for (char& c : text) c = upper(c);
    if (core::isBlank(text)) return {NewFileName::Outcome::Blank, {}};
    std::string stem;
    // Without a point the whole text is used. " my cup.v2 " has become "MY CUP.V2" by now, gives
    // the stem "MYCUP" and ends as "MYCUP.TNT".
    for (char c : text.substr(0, text.find('.'))) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (keep && stem.size() < 8) stem += c;
    }
    if (stem.empty()) return {NewFileName::Outcome::Bad, {}};
    return {NewFileName::Outcome::Ok, stem + ".TNT"};
}

NewFileName newTournamentName(const TournamentData& data, std::string_view typed) {
    NewFileName made = fileNameFromTyped(typed);
    if (made.outcome != NewFileName::Outcome::Ok) return made;
    // Needed beside the exists test below: where file names are case-sensitive, asking for
    // "ABC.TNT" would miss "abc.tnt".
    for (const std::string& existing : tournamentFiles(data.folder()))
        if (sameNoCase(existing, made.name)) return {NewFileName::Outcome::InUse, existing};
    // A file of another kind under that name (say "ABC.tnt" as a folder) is in use too.
    std::error_code ec;
    if (std::filesystem::exists(data.path(made.name), ec)) return {NewFileName::Outcome::InUse, made.name};
    return made;
}

bool isTournamentFileName(std::string_view name) {
    // The length test also keeps size() - 3 below from wrapping round.
    if (name.size() < 3 || name.find('/') != std::string_view::npos || name == "." || name == "..") return false;
    return sameNoCase(name.substr(name.size() - 3), "TNT");
}

std::vector<std::string> tournamentFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms do not throw: a folder that cannot be read gives an empty list, and an
    // error on the way ends it with the names found so far.
    for (std::filesystem::directory_iterator it(folderOrDot(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // typeError is separate from ec, so one entry that cannot be examined is skipped without
        // ending the loop.
        if (name.size() > 4 && sameNoCase(name.substr(name.size() - 4), ".TNT") && it->is_regular_file(typeError))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<int> courseSettingOf(const std::string& path) {
    // Tested first because opening a RecordFile can create the file, as createTournament relies
    // on, and a mere look must not leave one behind.
    if (!core::fileExists(path)) return std::nullopt;
    core::RecordFile<PlayerRecord> file;
    if (file.open(path) != 0) return std::nullopt;
    std::optional<PlayerRecord> first = file.read(1);
    if (!first) return std::nullopt;
    return first->CourseSettingNo;
}

int deleteTournamentFile(TournamentData& data, const std::string& fileName) {
    if (!isTournamentFileName(fileName)) return ENOENT;
    // Closed before the removal, and it stays closed even if the removal fails.
    if (data.tournamentOpen() && data.tournamentName() == fileName) data.closeTournament();
    // EIO stands in when no errno was set, or the failure would be returned as 0, meaning success.
    if (std::remove(data.path(fileName).c_str()) != 0) return errno == 0 ? EIO : errno;
    return 0;
}

std::string fileErrorMessage(int err) {
    switch (err) {
    case ENAMETOOLONG: case EINVAL: return "Bad Filename!";
    case ENOENT: return "File Not Found!";
    case EBUSY: case ETXTBSY: return "File Already Open!";
    case EEXIST: return "Filename in Use!";
    default: return "Error #" + std::to_string(err);
    }
}

}  // namespace tournament
