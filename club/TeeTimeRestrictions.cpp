/*
 * Turns times stored as minutes into grid and box text and back, and moves a date's four
 * tournament slots between a record and editable rows. A value of zero or less and an empty text
 * both mean no time. Rows start from tournamentRows, are changed in memory by acceptTournament,
 * and reach the data files through saveTournaments.
 */
#include "club/TeeTimeRestrictions.h"

#include "club/TeeTimeBook.h"
#include "core/Dates.h"
#include "core/FolderLock.h"

namespace club {

std::string restrictionCell(int minutes) { return minutes >= 1 ? core::timeText(minutes) : std::string(); }

int minutesOf(const std::string& text) { return core::timeFromTyped(text); }

std::string timeBoxShown(const std::string& typed, bool withMeridiem) {
    const int minutes = minutesOf(typed);
    if (minutes <= 0) return {};
    return withMeridiem ? core::timeText(minutes) : core::timeTextPlain(minutes);
}

// Both texts go through the 12-hour rule before they are compared: start "1:00" is 780 minutes and
// end "11:00" is 660, so the result is true. An empty end gives 0 and is left alone, and equal
// times pass.
bool endBeforeStart(const std::string& start, const std::string& end) {
    const int e = minutesOf(end);
    return e > 0 && e < minutesOf(start);
}

StandardCells standardCells(const core::SettingsRecord& settings) {
    StandardCells cells;
    for (std::size_t d = 0; d < 7; ++d)
        for (std::size_t c = 0; c < 12; ++c) cells[d][c] = restrictionCell(settings.ClassRestriction[d][c]);
    return cells;
}

void applyStandardCells(const StandardCells& cells, core::SettingsRecord& settings) {
    for (std::size_t d = 0; d < 7; ++d)
        for (std::size_t c = 0; c < 12; ++c) {
            const int minutes = minutesOf(cells[d][c]);
            if (minutes > 0) settings.ClassRestriction[d][c] = static_cast<std::int16_t>(minutes);
        }
}

TournamentRows tournamentRows(const core::RestrictedTimeRecord& r) {
    TournamentRows rows;
    for (std::size_t i = 0; i < 4; ++i) {
        // A free slot leaves its row empty in place, so row i stays slot i: with slots 0 and 2 in
        // use, row 1 is blank and acceptTournament fills it first.
        if (r.TournStart[i] <= 0) continue;
        rows[i] = {core::timeText(r.TournStart[i]), r.TournEnd[i] > 0 ? core::timeText(r.TournEnd[i]) : std::string(),
                   r.TournName[i].trimmed(), std::to_string(r.TournPlayers[i]), std::to_string(r.TournCarts[i])};
    }
    return rows;
}

bool acceptTournament(TournamentRows& rows, int selected, const TournamentRow& boxes) {
    if (selected >= 0 && selected < 4) {
        rows[static_cast<std::size_t>(selected)] = boxes;
        return true;
    }
    for (auto& row : rows)
        if (row.start.empty()) {
            row = boxes;
            return true;
        }
    return false;
}

core::RestrictedTimeRecord tournamentRecord(const TournamentRows& rows, std::int32_t dateKey,
                                            const core::RestrictedTimeRecord& base) {
    // Starting from base keeps the fields that are not set below. All four slots are overwritten,
    // so an empty row stores start 0, which tournamentRows skips.
    core::RestrictedTimeRecord r = base;
    for (std::size_t i = 0; i < 4; ++i) {
        const TournamentRow& row = rows[i];
        r.TournStart[i] = static_cast<std::int16_t>(minutesOf(row.start));
        r.TournEnd[i] = static_cast<std::int16_t>(minutesOf(row.end));
        r.TournName[i] = row.name;
        r.TournPlayers[i] = static_cast<std::int16_t>(core::leadingValue(row.players));
        r.TournCarts[i] = static_cast<std::int16_t>(core::leadingValue(row.carts));
    }
    r.TournDate = dateKey;
    return r;
}

int saveTournaments(core::ClubData& data, const TournamentRows& rows, std::int32_t dateKey) {
    // Held until the return, so that the lookup and the write or append are one step for every
    // computer that takes this lock.
    core::FolderLock lock(data.dataPath(""));
    // Looked up again under the lock: another computer may have added the date meanwhile.
    const auto found = TeeTimeBook(data).restrictedDay(dateKey);
    const auto record = tournamentRecord(rows, dateKey, found ? found->record : core::RestrictedTimeRecord{});
    if (found) return data.restrictedTimes.write(found->recordNo, record) ? found->recordNo : 0;
    return data.restrictedTimes.append(record);
}

}  // namespace club
