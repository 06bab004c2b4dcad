/*
 * Carries the settings record into the texts and ticks of a screen and back again. settingsShown
 * fills the boxes, putting defaults or blanks where the record holds 0; applySettings parses them.
 * Everything that can be refused is checked before the first field is assigned, so a refused save
 * leaves the record as it was. Neither touches the disk: after a successful save the caller still
 * has to write the record.
 */
#include "tournament/TournamentSettings.h"

#include "handicap/Rules.h"
#include "handicap/Whs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "core/Bytes.h"
#include "core/ClubData.h"
#include "core/Dates.h"
#include "core/Rounding.h"
#include "tournament/Groupings.h"
#include "tournament/Strokes.h"

namespace tournament {

namespace {
// The stream's default six significant digits hide what widening a float adds: a stored 0.1 shows
// as "0.1", not 0.10000000149.
std::string numberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
std::string positiveText(int value) { return value > 0 ? std::to_string(value) : std::string(); }
// Zero shows as an empty box, which decimalValue reads back as 0.
std::string decimalText(double value) { return value != 0 ? numberText(value) : std::string(); }
char yesNo(bool on) { return on ? 'Y' : 'N'; }
// Limits instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536.
std::int16_t toInt16(long value) {
    return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
}
}  // namespace

int wholeValue(const std::string& text) {
    const double v = decimalValue(text);
    // Clamped while still a double, because converting one that does not fit an int is undefined.
    // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
    return static_cast<int>(core::roundHalfEven(std::clamp(v, -32768.0, 32767.0)));
}

double decimalValue(const std::string& text) {
    const std::string t = core::trimSpaces(text);
    char* end = nullptr;
    // Reads the number the text starts with and ignores the rest, so "85%" is 85, while "abc" or
    // an empty box is 0.
    const double v = std::strtod(t.c_str(), &end);
    // "inf", "nan" and numbers too large for a double count as 0, so callers can clamp and round
    // without a test.
    return std::isfinite(v) ? v : 0.0;
}

int defaultPercent(const TournamentSettingsRecord& s) {
    return handicap::rulesOfSwitch(s.UsgaRules.bytes[0]) == handicap::Rules::Whs ? handicap::whs::DefaultAllowance : 100;
}

SettingsBoxes settingsShown(const TournamentSettingsRecord& s) {
    SettingsBoxes b;
    const int unset = defaultPercent(s);
    b.menPercent = std::to_string(s.MenPercent > 0 ? s.MenPercent : unset);
    b.ladiesPercent = std::to_string(s.LadiesPercent > 0 ? s.LadiesPercent : unset);
    b.startTime = s.StartTime > 0 ? core::timeText(s.StartTime) : std::string();
    b.increment = decimalText(s.TeeInterval);
    b.helpTips = s.HelpTips.bytes[0] == 'Y';
    b.puttEntry = s.AllowPuttEntry.bytes[0] == 'Y';
    b.exclusive918 = s.Exclusive918.bytes[0] == 'Y';
    // Anything but 2 ticks this box, an unset 0 included, so normaliseEntryOrder has to run first
    // if 0 is to count as 2.
    b.byFoursome = s.EntryOrder != 2;
    b.usga = s.UsgaRules.bytes[0] == 'Y';
    b.whs = handicap::rulesOfSwitch(s.UsgaRules.bytes[0]) == handicap::Rules::Whs;
    b.clga = s.ClgaRetrogression.bytes[0] == 'Y';
    for (std::size_t i = 0; i < 6; ++i) {
        const int v = s.QuotaPoints[i];
        // A zero shows its own position as the default, except the first, which stays blank: six
        // zeros appear as blank, 1, 2, 3, 4, 5.
        b.quotaPoints[i] = v != 0 ? std::to_string(v) : (i == 0 ? std::string() : std::to_string(i));
        // A hidden hole may be stored negative; only its number is shown, so -7 appears as 7.
        b.hiddenHoles[i] = s.HiddenHole[i] != 0 ? std::to_string(std::abs(s.HiddenHole[i])) : std::string();
    }
    b.multiplier = decimalText(s.HandicapMultiplier);
    b.lowestScores = positiveText(s.LowestScores);
    b.hostDir = s.HostDir.trimmed();
    return b;
}

const char* SettingsSave::message() const {
    switch (refusal) {
    case SettingsRefusal::HostDirTooLong: return HostDirTooLongMessage;
    case SettingsRefusal::FrontNineHole: return FrontNineHolesMessage;
    case SettingsRefusal::BackNineHole: return BackNineHolesMessage;
    case SettingsRefusal::None: break;
    }
    return "";
}

SettingsSave applySettings(TournamentSettingsRecord& s, const SettingsBoxes& b, const std::string& hostDirAtOpening) {
    SettingsSave out;
    const std::string hostDir = core::trimSpaces(b.hostDir);
    if (hostDir.size() > static_cast<std::size_t>(HostDirLength)) {
        out.refusal = SettingsRefusal::HostDirTooLong;
        return out;
    }
    std::array<int, 6> hidden{};
    for (int i = 0; i < 6; ++i) {
        // The position goes along because it decides the nine: boxes 0 to 2 belong to the front, 3
        // to 5 to the back.
        const HiddenHoleEntry e = hiddenHoleFromTyped(wholeValue(b.hiddenHoles[static_cast<std::size_t>(i)]), i);
        if (!e.accepted) {
            out.refusal = i < 3 ? SettingsRefusal::FrontNineHole : SettingsRefusal::BackNineHole;
            out.box = i;
            return out;
        }
        hidden[static_cast<std::size_t>(i)] = e.value;
    }
    // A percentage of 0 is kept as 100, as the screen shows it.
    const int men = wholeValue(b.menPercent), ladies = wholeValue(b.ladiesPercent);
    // Under the World Handicap System the percentage is the allowance of individual stroke play.
    const int unset = b.whs ? handicap::whs::DefaultAllowance : 100;
    // The default follows the box, not defaultPercent(s), because the record still holds the old
    // rules until UsgaRules is set further down.
    s.MenPercent = toInt16(men > 0 ? men : unset);
    s.LadiesPercent = toInt16(ladies > 0 ? ladies : unset);
    s.StartTime = startTimeFromTyped(b.startTime).StartTime;
    s.TeeInterval = static_cast<float>(decimalValue(b.increment));
    s.LowestScores = toInt16(wholeValue(b.lowestScores));
    // Must precede the saving only in meaning, not in effect: it compares with the text at
    // opening, not with the record. A text that yields no data folder is still stored, but not
    // reported as a change.
    out.hostDirChanged = !core::dataFolderFrom(hostDir).empty() && hostDir != core::trimSpaces(hostDirAtOpening);
    s.HostDir = hostDir;
    s.AllowPuttEntry.bytes[0] = yesNo(b.puttEntry);
    s.Exclusive918.bytes[0] = yesNo(b.exclusive918);
    s.HelpTips.bytes[0] = yesNo(b.helpTips);
    s.ClgaRetrogression.bytes[0] = yesNo(b.clga);
    // Both ticks share this one byte, so the World Handicap System wins when both are set.
    s.UsgaRules.bytes[0] = b.whs ? handicap::switchOf(handicap::Rules::Whs) : yesNo(b.usga);
    s.EntryOrder = b.byFoursome ? 1 : 2;
    for (std::size_t i = 0; i < 6; ++i) {
        // A default left standing in its box is saved as a real number, so zeros in positions 1 to
        // 5 become 1 to 5 after one save.
        s.QuotaPoints[i] = toInt16(wholeValue(b.quotaPoints[i]));
        s.HiddenHole[i] = static_cast<std::int16_t>(hidden[i]);
    }
    s.HandicapMultiplier = static_cast<float>(decimalValue(b.multiplier));
    return out;
}

}  // namespace tournament
