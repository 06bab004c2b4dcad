#pragma once
// The tee-time booking rules the Tee-Time Reservation Default Settings screen edits. Saving
// changes exactly these fields of the settings record; every other byte is written back as read.
#include <array>
#include <string>

#include "core/ClubData.h"
#include "core/SettingsRecord.h"

namespace club {

inline constexpr int FirstTeeTimeSaved = 360;   // 6:00 AM
inline constexpr int LastTeeTimeSaved = 1079;   // 5:59 PM

// The screen's boxes as text (empty for a field that is 0) and its check boxes.
struct TeeTimeDefaults {
    std::string minLeadDays;
    std::string maxLeadDays;
    std::string minutesBetween;
    std::string guestEntryNumber;
    std::string maxTwosomesAM;
    std::string maxTwosomesPM;
    std::string cartsAvailable;
    bool alternateMembersGuests = false;
    bool enterNamesInFoursome = false;
    bool allowSingleWithThree = false;
    bool showRandomTimes = false;
    bool allowTwosomes = false;
    bool allowCarts = false;
    std::array<bool, 7> randomDay{};  // Sunday first
};

TeeTimeDefaults teeTimeDefaultsShown(const core::SettingsRecord& settings);

// Puts the entries into the buffer: numbers rounded to whole numbers, the minutes as a real number
// (7.5 when 0 or less), switches "Y"/"N", weekdays "R"/"I", first and last tee time 6:00 AM / 5:59 PM.
void applyTeeTimeDefaults(const TeeTimeDefaults& entries, core::SettingsRecord& settings);

// applyTeeTimeDefaults on the club's buffer, then the settings record written; false when the write failed.
bool saveTeeTimeDefaults(core::ClubData& data, const TeeTimeDefaults& entries);

}  // namespace club
