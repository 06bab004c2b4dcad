#pragma once
// Blocked tee time: the standard restriction of each member class on each weekday (kept in the
// settings record) and the tournaments scheduled on a date (one rtimes.txt record per date).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ClubData.h"
#include "core/SettingsRecord.h"
#include "core/TeeTimeRecord.h"

namespace club {

// A stored restriction time as a grid cell: "hh:mm AM" / " PM" / " N "; empty below 1.
std::string restrictionCell(int minutes);

// A time box left with a value above 0: the 12-hour rule (hours below 6 are afternoon), shown back
// as "hh:mm" (withMeridiem false) or with AM/PM; an empty text for no value.
std::string timeBoxShown(const std::string& typed, bool withMeridiem);

// Minutes of a box or cell text by the 12-hour rule, 0 for none.
int minutesOf(const std::string& text);

// An end box that must be cleared: it has a time and that time is earlier than the start's.
bool endBeforeStart(const std::string& start, const std::string& end);

using StandardCells = std::array<std::array<std::string, 12>, 7>;  // weekday (Sunday first) x column
StandardCells standardCells(const core::SettingsRecord& settings);

// Every cell with a time above 0 is stored; an empty or 0 cell leaves the stored value as it was.
void applyStandardCells(const StandardCells& cells, core::SettingsRecord& settings);

// ---- scheduled tournaments ----

struct TournamentRow {
    std::string start, end, name, players, carts;
    bool empty() const { return start.empty() && end.empty() && name.empty() && players.empty() && carts.empty(); }
    bool operator==(const TournamentRow&) const = default;
};
using TournamentRows = std::array<TournamentRow, 4>;

// The rows of a record: slots whose start is above 0, times with AM/PM.
TournamentRows tournamentRows(const core::RestrictedTimeRecord& record);

// "&Accept": into the selected row (0-3), or without one into the first row whose start is empty.
// False when all four rows are taken (nothing changes then).
bool acceptTournament(TournamentRows& rows, int selected, const TournamentRow& boxes);

inline constexpr const char* EnterDateMessage = "Enter Date!";

// The record "Sa&ve" writes: the base record (the one found for the date, or a blank one) with the
// four rows and the date key.
core::RestrictedTimeRecord tournamentRecord(const TournamentRows& rows, std::int32_t dateKey,
                                            const core::RestrictedTimeRecord& base);

// Writes the rows for the date: over the date's record when there is one, else appended after the
// last (under the folder lock, so two computers never take one number). The record number, 0 on failure.
int saveTournaments(core::ClubData& data, const TournamentRows& rows, std::int32_t dateKey);

}  // namespace club
