#pragma once
// The club-wide options the Program Default Settings screen edits, and how they are saved:
// only these fields of the settings record change, every other byte is written back as read.
#include <array>
#include <string>
#include <string_view>

#include "core/ClubData.h"
#include "core/SettingsRecord.h"

namespace club {

inline constexpr std::size_t MaxOperatorCodeLength = 8;
inline constexpr const char* MaxCodeMessage = "Maximum 8 Characters";

// What the screen shows and takes, as record text (Windows-1252 bytes).
struct ProgramSettingsEntries {
    bool memberEntry = true;
    bool fourDigitCodes = false;
    bool manualCodes = false;
    bool totalOnly = false;
    int puttMode = 0;            // 0-3
    std::string operatorCode;    // a secret: never shown in clear nor logged
    bool hideDesktop = false;
    std::string hostDir;
    std::array<std::string, 5> comments;
    std::string bulletin;        // lines separated by "\n"
    bool usga = false;
    // The World Handicap System instead of the USGA or RCGA rulings; usga is then not used.
    bool whs = false;
    bool hints = false;
};

// The entries for the screen as it opens.
ProgramSettingsEntries programSettingsShown(const core::SettingsRecord& settings);

// The host directory as the screen remembers it and compares it: trimmed, NULs of a fresh record dropped.
std::string hostDirShown(const core::SettingsRecord& settings);

// Longer than eight characters once trimmed.
bool operatorCodeTooLong(std::string_view typed);

// The operator code must pass the access screen's number panel, which takes digits only, and must
// not count as blank there (a code sorting below "1", one beginning with 0, opens Maintenance to
// everyone); a new code is typed twice, so a typo cannot lock the operator out.
inline constexpr const char* CodeDigitsOnlyMessage = "Operator Code: Digits Only!";
inline constexpr const char* CodeLeavesMaintenanceOpenMessage =
    "A Code Beginning With 0 Leaves Maintenance Open! Enter Another Code";
inline constexpr const char* CodeNotRepeatedMessage = "Codes Do Not Match! Enter The New Code Twice";
inline constexpr const char* OperatorCodeHint = " Restricted access password. Up to 8 digits, not beginning with 0";
enum class OperatorCodeCheck { Accepted, TooLong, NotDigits, LeavesMaintenanceOpen, NotRepeated };
// typed and repeated as in the two boxes, stored as in the settings record; an empty code (no
// protection, chosen on purpose) is accepted.
OperatorCodeCheck checkOperatorCode(std::string_view typed, std::string_view repeated, std::string_view stored);
// The message for a refused code; empty for Accepted.
const char* operatorCodeMessage(OperatorCodeCheck check);

// Trimmed; a folder gets its closing separator ("/" here; a typed closing backslash counts as one).
std::string hostDirToStore(std::string_view typed);

// The bulletin keeps the CR LF line breaks of the file; the screen works with "\n".
std::string bulletinForRecord(std::string_view shown);
std::string bulletinShown(std::string_view stored);
inline constexpr std::size_t BulletinLength = 318;

// Puts the screen's entries into the settings buffer; nothing else in it changes.
void applyProgramSettings(const ProgramSettingsEntries& entries, core::SettingsRecord& settings);

struct ProgramSettingsSave {
    bool codeRefused = false;  // nothing was saved; codeCheck says why
    OperatorCodeCheck codeCheck = OperatorCodeCheck::Accepted;
    bool reopened = false;     // the data files were opened again from the new folder
    core::StartupReport report;
};

// Save: a code too long, or one the access screen would take as no code at all (beginning with
// 0), is refused whatever the screen checked; otherwise the buffer is updated and written whole. When the host
// directory differs from openedFolder (the one the files were last opened from) every file is closed
// and opened again, and openedFolder becomes the new one.
ProgramSettingsSave saveProgramSettings(core::ClubData& data, const ProgramSettingsEntries& entries,
                                        std::string& openedFolder);

}  // namespace club
