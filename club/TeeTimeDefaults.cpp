/*
 * Converts the booking rules between the settings record and a screen's text and check boxes.
 * teeTimeDefaultsShown fills the boxes, applyTeeTimeDefaults parses them back, and
 * saveTeeTimeDefaults does so on the club's shared buffer. In the whole-number boxes 0 and empty
 * text stand for each other, so a blank box stores 0.
 */
#include "club/TeeTimeDefaults.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "core/Rounding.h"

namespace club {

namespace {
std::string wholeText(int value) { return value != 0 ? std::to_string(value) : std::string(); }

bool on(const core::FixedText<1>& field) { return field.bytes[0] == 'Y'; }

// The value of a number box as typed: leading sign, digits and a decimal point; 0 when none.
double typedValue(const std::string& text) {
    // strtod stops at the first character that does not fit, so "12abc" gives 12. Text without a
    // number, infinity and NaN all become 0.
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    return end == begin || !std::isfinite(v) ? 0.0 : v;
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
std::int16_t wholeValue(const std::string& text) { return core::toInt16(core::roundHalfEven(typedValue(text))); }

std::string minutesText(double minutes) {
    char buf[32];
    // Trailing zeros are dropped, so 8.0 shows as "8"; unlike in wholeText, a 0 is not blanked.
    std::snprintf(buf, sizeof buf, "%g", minutes);
    return buf;
}
}  // namespace

TeeTimeDefaults teeTimeDefaultsShown(const core::SettingsRecord& s) {
    TeeTimeDefaults e;
    // "##" for the minimum lead days shows a 0 as nothing, as the other boxes do.
    e.minLeadDays = wholeText(s.MinLeadDays);
    e.maxLeadDays = wholeText(s.MaxLeadDays);
    e.minutesBetween = minutesText(s.teeInterval());
    e.guestEntryNumber = wholeText(s.GuestEntryNumber);
    e.maxTwosomesAM = wholeText(s.MaxOpenTwosomesAM);
    e.maxTwosomesPM = wholeText(s.MaxOpenTwosomesPM);
    e.cartsAvailable = wholeText(s.CartsAvailable);
    e.alternateMembersGuests = on(s.AlternateMembersGuests);
    e.enterNamesInFoursome = on(s.EnterNamesInFoursome);
    e.allowSingleWithThree = on(s.AllowSingleWithThree);
    e.showRandomTimes = on(s.ShowRandomTimes);
    e.allowTwosomes = on(s.AllowTwosomes);
    e.allowCarts = on(s.AllowCarts);
    for (std::size_t d = 0; d < 7; ++d) e.randomDay[d] = s.RandomDay.bytes[d] == 'R';
    return e;
}

void applyTeeTimeDefaults(const TeeTimeDefaults& e, core::SettingsRecord& s) {
    // The entries have no boxes for these two, so every save sets them to 360 and 1079, whatever
    // the record held.
    s.FirstTeeTime = FirstTeeTimeSaved;
    s.LastTeeTime = LastTeeTimeSaved;
    s.MinLeadDays = wholeValue(e.minLeadDays);
    s.MaxLeadDays = wholeValue(e.maxLeadDays);
    const double minutes = typedValue(e.minutesBetween);
    // A blank or unreadable box arrives from typedValue as 0 and so takes 7.5 too.
    s.MinutesBetweenTeeOffs = minutes <= 0 ? 7.5f : core::toFloat32(minutes);
    s.GuestEntryNumber = wholeValue(e.guestEntryNumber);
    s.MaxOpenTwosomesAM = wholeValue(e.maxTwosomesAM);
    s.MaxOpenTwosomesPM = wholeValue(e.maxTwosomesPM);
    s.CartsAvailable = wholeValue(e.cartsAvailable);
    core::setSwitch(s.AlternateMembersGuests, e.alternateMembersGuests);
    core::setSwitch(s.EnterNamesInFoursome, e.enterNamesInFoursome);
    core::setSwitch(s.AllowSingleWithThree, e.allowSingleWithThree);
    core::setSwitch(s.ShowRandomTimes, e.showRandomTimes);
    core::setSwitch(s.AllowTwosomes, e.allowTwosomes);
    core::setSwitch(s.AllowCarts, e.allowCarts);
    for (std::size_t d = 0; d < 7; ++d) s.RandomDay.bytes[d] = e.randomDay[d] ? 'R' : 'I';
}

bool saveTeeTimeDefaults(core::ClubData& data, const TeeTimeDefaults& entries) {
    // The entries must be in the buffer first, since saveSettings is not handed them.
    applyTeeTimeDefaults(entries, data.settings);
    return data.saveSettings();
}

}  // namespace club
