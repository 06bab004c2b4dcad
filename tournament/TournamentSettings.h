#pragma once
// The Program and Tournament Settings screen's rules: what each box shows for the stored settings
// record, and what Save stores from the boxes.
#include <array>
#include <string>

#include "tournament/Records.h"

namespace tournament {

inline constexpr int HostDirLength = 25;
inline constexpr const char* HostDirTooLongMessage =
    "Host Directory Too Long! At most 25 characters fit. Use a shorter folder name";
inline constexpr const char* FrontNineHolesMessage = "Front Nine Handicap Holes are 1 to 9";
inline constexpr const char* BackNineHolesMessage = "Back Nine Handicap Holes are 10 to 18";

// The boxes and check boxes of the screen, as text and ticks.
struct SettingsBoxes {
    std::string menPercent, ladiesPercent, startTime, increment;
    bool helpTips = false, puttEntry = false, exclusive918 = false, byFoursome = false, usga = false, clga = false;
    bool whs = false;  // the World Handicap System: usga is then not used
    std::array<std::string, 6> quotaPoints;
    std::string multiplier;
    std::array<std::string, 6> hiddenHoles;
    std::string lowestScores;
    std::string hostDir;
};

// The men's and ladies' percentage a stored 0 stands for: 100, or the 95 % allowance of
// individual stroke play under the World Handicap System.
int defaultPercent(const TournamentSettingsRecord& settings);

// What the screen shows on opening: percentages 100 when 0 or less, the start time on the
// 12-hour clock, empty boxes for 0, quota points 1..5 for Bogey .. Double Eagle when 0.
SettingsBoxes settingsShown(const TournamentSettingsRecord& settings);

enum class SettingsRefusal { None, HostDirTooLong, FrontNineHole, BackNineHole };
struct SettingsSave {
    SettingsRefusal refusal = SettingsRefusal::None;
    int box = -1;  // FrontNineHole / BackNineHole: the hidden-hole box (0..5)
    bool hostDirChanged = false;  // a new folder that is not blank (a folder of this machine may begin with "/"): the start-up check runs again
    const char* message() const;
};

// Save: the boxes into the record. A host folder longer than the field or a hidden hole outside
// its nine refuses the save and leaves the record as it was. `hostDirAtOpening` is the trimmed
// folder as the screen opened.
SettingsSave applySettings(TournamentSettingsRecord& settings, const SettingsBoxes& boxes,
                           const std::string& hostDirAtOpening);

// The whole number and the decimal value at the start of a box's text (0 when none).
int wholeValue(const std::string& text);
double decimalValue(const std::string& text);

}  // namespace tournament
