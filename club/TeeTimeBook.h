#pragma once
// The tee-time book over the club's open files: ttimes.txt (one record per booking), its date
// index index.txt and rtimes.txt (tournaments scheduled on a date). Bookings are never removed in
// place; the purges copy the recent records into a fresh file and keep the old one as .bak.
//
// Two club computers may share the data folder: every check-then-write here (booking, purge)
// holds the folder lock, and index.txt and the purged files are only ever replaced whole.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ClubData.h"
#include "core/Seams.h"
#include "core/TeeTimeRecord.h"

namespace club {

// One record of a day, cancelled ones included, in index order.
struct DayBooking {
    int recordNo = 0;
    core::TeeTimeRecord record;
    bool active() const { return record.Status.bytes[0] != 'C'; }
};

struct RestrictedDay {
    int recordNo = 0;
    core::RestrictedTimeRecord record;
};

// The tournament slot (0-3) that holds time t (start <= t < end, slots tried in order), or -1.
// A slot whose start is 0 or below is unused, whatever its end says.
int tournamentSlotAt(const core::RestrictedTimeRecord& day, int t);

// How a new booking ended.
enum class AppendOutcome {
    Appended,      // written at recordNo, index.txt rewritten
    TimeReserved,  // an active booking already holds that date and time: nothing written
    Failed,        // the file is full or the write failed: nothing written
};

struct AppendResult {
    AppendOutcome outcome = AppendOutcome::Failed;
    int recordNo = 0;
};

class TeeTimeBook {
public:
    explicit TeeTimeBook(core::ClubData& data) : data_(data) {}

    // Close and reopen ttimes.txt and read index.txt again, so that other computers' bookings
    // are seen. An index.txt whose element count differs from the record count (a purge or a
    // write cut short) is rebuilt from the records in memory.
    void refresh();

    // Under the folder lock: refresh, refuse when an active booking holds the record's date and
    // time (checkTime false skips that), append, extend and sort the index and replace index.txt.
    AppendResult append(const core::TeeTimeRecord& record, bool checkTime = true);

    // Booking n written in place (joining a party, cancelling).
    bool update(int recordNo, const core::TeeTimeRecord& record);
    std::optional<core::TeeTimeRecord> read(int recordNo) const { return data_.teeTimes.read(recordNo); }

    // The records whose TeeDate is the key, in index order (cancelled ones too).
    std::vector<DayBooking> day(std::int32_t dateKey) const;

    // The first restricted-time record of the date; a key of 0 never matches.
    std::optional<RestrictedDay> restrictedDay(std::int32_t dateKey) const;

    // index.txt replaced whole by the in-memory index.
    bool writeIndexFile();

private:
    core::ClubData& data_;
};

// ---- purges of old records ----

enum class OldTimesKind { TeeTimes, ReservedTimes };

inline constexpr const char* PurgeSharingQuestion = "Discontinue Sharing Files Before Purging";
inline constexpr const char* PurgeTeeTimesQuestion = "This Deletes Tee-Times Older Than -7 Days!";
inline constexpr const char* PurgeReservedQuestion = "This Deletes Reserved Times Older Than -7 Days!";

// Both questions of a purge, in order; false when either was cancelled.
bool confirmPurge(core::Prompts& prompts, OldTimesKind kind);

struct OldTimesPurge {
    bool done = false;  // false: the files are as they were (a step failed)
    int kept = 0;
    int dropped = 0;
};

// Keeps every record whose date key is above today's key minus 7 (date-key arithmetic, so on the
// 3rd the records from day number 29 of the previous month on stay), cancelled ones included, in
// order. The old file ends as .bak; at every moment the file is the whole old or the whole new
// one. For ttimes.txt the index is rebuilt from the kept records and index.txt replaced.
OldTimesPurge purgeOldRecords(core::ClubData& data, OldTimesKind kind, const core::Date& today);

// Records whose date key is above this are kept by a purge on that day.
inline std::int32_t purgeCutoff(const core::Date& today) { return core::dateKey(today) - 7; }

}  // namespace club
