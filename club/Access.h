#pragma once
// What the access screen decides: who may pass the number panel, when the bulletin shows,
// and the program title it leaves in the settings buffer.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/ClubData.h"
#include "core/MemberIndex.h"
#include "core/MemberRecord.h"
#include "core/RecordFile.h"
#include "core/SettingsRecord.h"

namespace club {

inline constexpr const char* ProgramTitle = "FAIRLOW GOLF HANDICAPPING";

// The bulletin is for members: member entry and a text that is neither empty nor NULs.
bool bulletinShown(const core::SettingsRecord& settings);

// Member entry with an operator code set: the maintenance menu asks for the code first.
bool maintenanceNeedsCode(const core::SettingsRecord& settings);

// The typed digits against the stored code, trimmed; nothing typed never matches.
bool maintenanceCodeMatches(std::string_view typed, const core::SettingsRecord& settings);

struct IdentifiedMember {
    int memberNumber = 0;
    int recordNo = 0;
};

// The member whose number was typed on the number panel; none for 0 or a number nobody has.
// The record found always holds the number, whatever the indexes say.
std::optional<IdentifiedMember> identifyMember(std::string_view typedCode, const core::MemberIndexes& indexes,
                                               const core::RecordFile<core::MemberRecord>& members);
// The same through the club data, which also rebuilds indexes found to disagree with members.txt.
std::optional<IdentifiedMember> identifyMember(std::string_view typedCode, core::ClubData& data);

// A line of the access screen's member listing as shown: the member number right-aligned at the
// end of a line `width` characters wide, so the numbers of all lines stand in one column. The
// last five characters still hold the number.
std::string listingLineShown(std::string_view pickListLine, std::size_t width);

// The title as character codes, one per element, zeros after the last character.
void putTitleCodes(core::SettingsRecord& settings, std::string_view title = ProgramTitle);

}  // namespace club
