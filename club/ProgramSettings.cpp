/*
 * Translates the club-wide options between the settings record and the plain values a screen
 * edits, and saves them. programSettingsShown cleans stored text and replaces an out-of-range putt
 * mode, and applyProgramSettings turns the edited values back into record form in memory.
 * saveProgramSettings drives the whole path: it tests the operator code, applies the entries,
 * saves the record, and reopens the data files if the host directory has changed. A refused code
 * returns before the settings buffer is touched. checkOperatorCode is the stricter test, since it
 * also needs the repeated code.
 */
#include "club/ProgramSettings.h"

#include "handicap/Rules.h"

#include <algorithm>

namespace club {

namespace {
// Record text as a box shows it: NULs of a fresh record dropped, blanks at both ends removed.
std::string shown(std::string_view stored) {
    std::string s;
    for (char c : stored)
        if (c != '\0') s += c;
    return core::trimSpaces(s);
}

// Boxes that hold nothing above "." start empty.
std::string unlessBlank(std::string s) { return s < std::string(".") ? std::string() : s; }

// Only a to z change, so accented Windows-1252 letters keep their bytes whatever the locale.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
}  // namespace

std::string hostDirShown(const core::SettingsRecord& settings) { return shown(settings.HostDir.str()); }

ProgramSettingsEntries programSettingsShown(const core::SettingsRecord& s) {
    ProgramSettingsEntries e;
    e.memberEntry = !s.operatorEntry();
    e.fourDigitCodes = s.CodeDigits == 4;
    e.manualCodes = s.manualCodes();
    e.totalOnly = s.totalOnly();
    // A stored mode outside 0 to 3 shows as 0, so saving the screen unchanged then stores 0: a 7
    // in the record becomes 0, not 3.
    e.puttMode = (s.PuttMode >= 0 && s.PuttMode <= 3) ? s.PuttMode : 0;
    e.operatorCode = unlessBlank(shown(s.OperatorCode.str()));
    e.hideDesktop = s.hideDesktop();
    e.hostDir = hostDirShown(s);
    for (std::size_t i = 0; i < e.comments.size(); ++i) e.comments[i] = unlessBlank(shown(s.Comment[i].str()));
    e.bulletin = bulletinShown(s.Bulletin.str());
    e.usga = s.usga();
    e.whs = handicap::rulesOf(s) == handicap::Rules::Whs;
    e.hints = s.hintsOn();
    return e;
}

// Blanks at the ends do not count: eight characters typed with a space on either side still pass.
bool operatorCodeTooLong(std::string_view typed) { return core::trimSpaces(typed).size() > MaxOperatorCodeLength; }

std::string hostDirToStore(std::string_view typed) {
    std::string dir = core::trimSpaces(typed);
    // Only a value the start-up check takes as a folder gets a separator; a blank one stays blank.
    if (core::dataFolderFrom(dir).empty()) return dir;
    if (dir.back() != '/' && dir.back() != '\\') dir += '/';
    return dir;
}

std::string bulletinForRecord(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Dropping each CR first keeps text that already has CR LF breaks from gaining a second
        // CR: both "a\nb" and "a\r\nb" come out as "a\r\nb".
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string bulletinShown(std::string_view stored) {
    std::string out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        char c = stored[i];
        if (c == '\0') continue;
        if (c == '\r') {
            out += '\n';
            // Steps over the LF of a CR LF pair, which would otherwise give two line breaks. A CR
            // standing alone still becomes one break.
            if (i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
            continue;
        }
        out += c;
    }
    // The padding of the field is not part of the text.
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

void applyProgramSettings(const ProgramSettingsEntries& e, core::SettingsRecord& s) {
    s.OperatorCode = upper(core::trimSpaces(e.operatorCode));
    s.EntryMode = e.memberEntry ? "M" : "C";
    s.CodeDigits = static_cast<std::int16_t>(e.fourDigitCodes ? 4 : 3);
    s.CodeSelection = e.manualCodes ? "M" : "A";
    s.TotalOnly = e.totalOnly ? "Y" : "N";
    s.PuttMode = static_cast<std::int16_t>(std::clamp(e.puttMode, 0, 3));
    for (std::size_t i = 0; i < e.comments.size(); ++i) s.Comment[i] = e.comments[i];
    s.Bulletin = bulletinForRecord(e.bulletin);
    core::setSwitch(s.StatusHints, e.hints);
    // A club under the older rule sets keeps storing "Y" or "N", exactly as before.
    if (e.whs) s.UsgaRules.bytes[0] = handicap::switchOf(handicap::Rules::Whs);
    else core::setSwitch(s.UsgaRules, e.usga);
    core::setSwitch(s.HideDesktop, e.hideDesktop);
    s.HostDir = hostDirToStore(e.hostDir);
}

ProgramSettingsSave saveProgramSettings(core::ClubData& data, const ProgramSettingsEntries& entries,
                                        std::string& openedFolder) {
    ProgramSettingsSave result;
    const std::string code = core::trimSpaces(entries.operatorCode);
    // Tested before anything is applied, because data.settings is the live buffer and a refusal
    // must leave it as it was.
    if (operatorCodeTooLong(code)) result.codeCheck = OperatorCodeCheck::TooLong;
    else if (!code.empty() && core::isBlank(code)) result.codeCheck = OperatorCodeCheck::LeavesMaintenanceOpen;
    if (result.codeCheck != OperatorCodeCheck::Accepted) {
        result.codeRefused = true;
        return result;
    }
    applyProgramSettings(entries, data.settings);
    // The settings file lives in the working folder and is normally open; make sure the save lands
    // before any reopening reads it back.
    if (!data.settingsFile.isOpen()) data.settingsFile.open(data.workPath(core::SettingsFileName));
    data.saveSettings();
    // Taken from the record after the entries are applied, so it carries the added separator.
    // openedFolder has to be in this same form, or "data" against "data/" would count as a change.
    const std::string folder = hostDirShown(data.settings);
    if (folder != openedFolder) {
        data.closeAll();
        result.report = data.openDataFiles();
        result.reopened = true;
        // Remembered so that a second save with the same directory does not close and reopen the
        // files again.
        openedFolder = folder;
    }
    return result;
}

OperatorCodeCheck checkOperatorCode(std::string_view typed, std::string_view repeated, std::string_view stored) {
    const std::string code = core::trimSpaces(typed);
    if (code.empty()) return OperatorCodeCheck::Accepted;
    // Length is judged before content, so nine letters report TooLong rather than NotDigits.
    if (code.size() > MaxOperatorCodeLength) return OperatorCodeCheck::TooLong;
    for (char c : code)
        if (c < '0' || c > '9') return OperatorCodeCheck::NotDigits;
    if (core::isBlank(code)) return OperatorCodeCheck::LeavesMaintenanceOpen;
    // A code equal to the stored one needs no repeat, so other settings can be saved without
    // typing it twice.
    if (code != core::trimSpaces(stored) && code != core::trimSpaces(repeated)) return OperatorCodeCheck::NotRepeated;
    return OperatorCodeCheck::Accepted;
}

const char* operatorCodeMessage(OperatorCodeCheck check) {
    switch (check) {
    case OperatorCodeCheck::Accepted: return "";
    case OperatorCodeCheck::TooLong: return MaxCodeMessage;
    case OperatorCodeCheck::NotDigits: return CodeDigitsOnlyMessage;
    case OperatorCodeCheck::LeavesMaintenanceOpen: return CodeLeavesMaintenanceOpenMessage;
    case OperatorCodeCheck::NotRepeated: return CodeNotRepeatedMessage;
    }
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new enumerator has no message.
    return "";
}

}  // namespace club
