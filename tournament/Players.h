#pragma once
// Players of a tournament from the club's members or as guests: their index and tournament
// handicap, their flight, the flight limits AutoSet proposes, and a whole league added at once.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MemberIndex.h"
#include "core/MemberRecord.h"
#include "core/RecordFile.h"
#include "tournament/TournamentData.h"

namespace tournament {

enum class HoleSelector { Eighteen, Front, Back };

// Opening the players screen: percentages of 0 become 100, a blank Exclusive918 becomes "N".
// True when something changed (the settings record is then written).
bool normaliseForPlayers(TournamentSettingsRecord& settings);

// The percentage of handicap allowed to a player of that sex (ladySex: 0 a man, anything else a lady).
int percentFor(const TournamentSettingsRecord& settings, int sex);
// round(P / 100 x H + 0.01); P of 100 (or 0, not set) leaves H.
int applyPercent(int handicap, int percent);
// The tournament handicap from an index with the setting's slopes for that sex, the percentage applied.
int tournamentHandicap(double index, HoleSelector selector, const CourseSettingRecord& setting, int sex,
                       const TournamentSettingsRecord& settings);

// The member's index for the selector: the 18-hole index, or the nine-hole one doubled when it is 0
// (and the other way round for Front and Back), unless nine and eighteen are kept apart.
double memberIndex(const core::MemberRecord& member, HoleSelector selector, bool exclusive918);

using FlightLimits = std::array<std::int16_t, FlightSlots>;
// The flight a handicap falls in; nothing when no limit applies (the flight is then left alone).
// withoutFirstLimit: Update File's variant, where a first limit of 0 still counts.
std::optional<int> flightFor(int handicap, const FlightLimits& limits, bool withoutFirstLimit = false);
// How many players fall in flight f; 0 when f is 0 or fewer than f leading limits are set.
int playersInFlight(const std::vector<HandicapIndexEntry>& handicaps, const FlightLimits& limits, int flight);
// AutoSet: limits from the handicaps of every (n / f)-th player, the last raised to the highest
// handicap of the field (whatever its sign), a first or second limit of 0 made 1. Positions
// outside the players leave a limit at 0.
FlightLimits autoSetLimits(const std::vector<HandicapIndexEntry>& handicaps, int flights);

// The club's members as the players screen finds them: both indexes over members.txt, members
// numbered 0 or less left out.
core::MemberIndexes tournamentMemberIndexes(const core::RecordFile<core::MemberRecord>& members);
// "  12.4  6.3 SMITH ANN         <50 spaces> 123": the indexes, the name, the member number.
std::string memberLine(const core::MemberRecord& member);

// A player made from a member as the league add makes it (also the start of Add from the list).
PlayerRecord playerFromMember(const core::MemberRecord& member, HoleSelector selector, const CourseSettingRecord& setting,
                              const TournamentSettingsRecord& settings, int courseSettingNo);

// Update File: every player's flight set from the limits (a first limit of 0 still counts);
// the number of records changed, or -1 when a write failed.
int updateFlights(TournamentData& data);

// Opens the club's members.txt where HostDir points (else the working folder) only when it is
// there: the players screen must never leave an empty member file in the club's folder.
bool openMembers(const TournamentData& data, core::RecordFile<core::MemberRecord>& members);

// The member list for typed text (trimmed, at most 5 characters): a number finds that member and
// selects its line; "XX" lists everyone and letters the members whose name key begins with them,
// in name-index order. A number not found leaves the list empty.
core::PickList memberPickList(std::string_view typed, const core::MemberIndexes& indexes,
                              const core::RecordFile<core::MemberRecord>& members);

// The league letter after one step of its spin (0 blank, 1..26 A..Z): up from blank gives A and up
// from Z blank; down from A gives blank and down from blank A.
int steppedLeague(int letter, bool up);

struct LeagueAdd {
    int added = 0;
    int skipped = 0;     // members already in the tournament
    bool full = false;   // stopped at MaxPlayers
    bool failed = false; // a write failed
};
// Appends every member of that league (in record order, numbered above 0) who is not yet a player.
LeagueAdd addLeague(TournamentData& data, const core::RecordFile<core::MemberRecord>& members, char league,
                    HoleSelector selector);

}  // namespace tournament
