/*
 * Stateless decisions over a settings record and the member lookups: the settings checks only read
 * the record, putTitleCodes alone writes to it, and both identifyMember forms turn typed text into
 * a number, range-check it and then look it up.
 */
#include "club/Access.h"

#include <string>

#include "core/Dates.h"

namespace club {

bool bulletinShown(const core::SettingsRecord& settings) {
    if (!settings.memberEntry()) return false;
    // A fresh record holds NULs, which sort below a space.
    return core::trimSpaces(settings.Bulletin.str()) >= std::string_view(" ");
}

bool maintenanceNeedsCode(const core::SettingsRecord& settings) {
    return settings.memberEntry() && !core::isBlank(settings.OperatorCode.trimmed());
}

bool maintenanceCodeMatches(std::string_view typed, const core::SettingsRecord& settings) {
    // Only the stored code is trimmed, so a typed space counts; the empty test keeps a blank
    // stored code from matching empty input.
    return !typed.empty() && typed == settings.OperatorCode.trimmed();
}

std::optional<IdentifiedMember> identifyMember(std::string_view typedCode, const core::MemberIndexes& indexes,
                                               const core::RecordFile<core::MemberRecord>& members) {
    const long number = core::leadingValue(typedCode);
    if (number <= 0 || number > 32767) return std::nullopt;
    // Checked against the record: a stale index entry must never name another member.
    auto recordNo = core::lookUpMemberNumber(indexes, members, static_cast<int>(number)).recordNo;
    if (!recordNo) return std::nullopt;
    return IdentifiedMember{static_cast<int>(number), *recordNo};
}

std::optional<IdentifiedMember> identifyMember(std::string_view typedCode, core::ClubData& data) {
    const long number = core::leadingValue(typedCode);
    // Checked while still a long, so 40000 is turned away before the cast to int and the lookup.
    if (number <= 0 || number > 32767) return std::nullopt;
    auto recordNo = data.findMember(static_cast<int>(number));
    if (!recordNo) return std::nullopt;
    return IdentifiedMember{static_cast<int>(number), *recordNo};
}

void putTitleCodes(core::SettingsRecord& settings, std::string_view title) {
    // Cleared first so a shorter title leaves no codes of a longer one behind.
    settings.TitleCodes.fill(0);
    // A title longer than the array is cut, leaving no closing zero; going through unsigned char
    // keeps byte 0xE9 as 233, not -23.
    for (std::size_t i = 0; i < title.size() && i < settings.TitleCodes.size(); ++i)
        settings.TitleCodes[i] = static_cast<std::int16_t>(static_cast<unsigned char>(title[i]));
}

std::string listingLineShown(std::string_view line, std::size_t width) { return core::numberAlignedLine(line, width); }

}  // namespace club
