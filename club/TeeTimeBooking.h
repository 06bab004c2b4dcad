#pragma once
// The reservation sheet's rules: drawing a day (slots, alternation of members and guests, draw
// days, tournament blocks and class restrictions), adding, joining and cancelling bookings, and
// the monthly booking statistics. The screen reads its boxes into these structures and shows
// what comes back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "club/TeeTimeBook.h"
#include "club/TeeTimeCalendar.h"
#include "core/ClubData.h"
#include "core/MemberRecord.h"
#include "core/Seams.h"
#include "core/SettingsRecord.h"

namespace club {

inline constexpr const char* RestrictedTimeNote = "Restricted Time";
inline constexpr const char* OneTimePerDayNote = "Sorry, one Tee-Time Per Day!";
inline constexpr const char* NoTwosomesNote = "Sorry, no twosomes allowed";
inline constexpr const char* TeamUpNote = "Must team up with existing threesome";
inline constexpr const char* NoTwosomeTimesNote = "No available times for twosomes. Team up with existing twosome";
inline constexpr const char* PmTwosomesNote = "PM times available for twosomes or team up with existing twosome";
inline constexpr const char* AmTwosomesNote = "AM times available for twosomes or team up with existing twosome";
inline constexpr const char* TimeReservedMessage = "Time Reserved!";
inline constexpr const char* SingleWithThreeNote = "Grouping with single not allowed!";
inline constexpr const char* CannotReplaceNote = "Cannot replace other member's tee-time!";
inline constexpr const char* CannotCancelNote = "Cannot cancel other member's tee-time!";
inline constexpr const char* ClickListNote = "Click on list for tee-time!";
inline constexpr const char* TeeTimeChangedMessage = "Tee-Time Changed On Another Computer! Choose Again.";
inline constexpr const char* CancelQuestion = "Delete This Tee-Time?";

// The first and last tee time and the step the sheet works with. A settings record whose tee-time
// defaults were never saved has no day at all; it gets the day the settings screen always stores.
struct TeeDay {
    int first = 360;
    int last = 1079;
    double step = 7.5;
};
TeeDay teeDayOf(const core::SettingsRecord& settings);

// The slot times from the first tee time: t0 = round(round(first / step) x step), then the real
// s grows by the increment and each time is round(s + 0.1); at most `count` times, all below last.
std::vector<int> slotTimes(const TeeDay& day, double increment, bool startOneStepLater, int count);

// The guest entry: the club's GuestEntryNumber when it is set.
bool isGuestEntry(int number, const core::SettingsRecord& settings);

struct SheetRow {
    int time = 0;
    std::string mark;      // "", "T" (tournament block) or "R" (class restriction)
    int players = 0;       // "No."
    int carts = 0;         // "Crt."
    std::string name;      // "Name"
    int recordNo = 0;      // the booking this row shows; 0 for a free, "T" or "R" row
    bool timeHidden = false;  // a draw day's request whose drawn time the member may not see yet
};

// Everything the sheet of one day shows and the counters the rules need.
struct DaySheet {
    std::int32_t dayKey = 0;
    int weekday = 0;
    bool drawDay = false;
    std::vector<SheetRow> rows;
    std::vector<DayBooking> active;  // in day-list order
    int cancelledCount = 0;
    bool memberHasTime = false;
    int openTwosomesAM = 0;
    int openTwosomesPM = 0;
    int cartsBooked = 0;
    int tournamentCarts = 0;
    int cartsAvailable = 0;
    std::vector<int> retimed;  // draw day: record numbers whose TeeTime was rewritten

    const DayBooking* booking(int recordNo) const;
};

// Who the sheet is drawn for.
struct SheetViewer {
    ReservationMode mode = ReservationMode::Member;
    int currentNumber = 0;
    int currentClass = -1;  // -1: no member read, no class restriction shown
    bool hideDrawnTimes = false;  // see drawnTimesHidden
};

// "Show Random Sorted Times": a member sees the drawn times of a draw day only from the last day
// the calendar lets them book it (today's key plus the minimum lead days, date-key arithmetic);
// before that the day's requests show without times, in the order they were made, so the draw
// cannot be watched and gamed. The operator always sees the times.
bool drawnTimesHidden(const core::SettingsRecord& settings, ReservationMode mode, std::int32_t dayKey,
                      std::int32_t todayKey);

// A draw day: the club's "Random Sort" weekday of the key.
bool isDrawDay(const core::SettingsRecord& settings, std::int32_t dayKey);

// The DrawKey of a booking made on a draw day: uniform over 0..32767.
std::int16_t drawKeyFrom(core::Random& random);

// The sheet from the day's records, without files: `bookings` as TeeTimeBook::day gives them.
// On a draw day the active bookings get the slot times in DrawKey order (the new times are in
// the returned `active`; `retimed` lists those that changed), and one free slot follows them
// while it is before the last tee time. Tournament slots with no start are unused and mark nothing.
DaySheet buildDaySheet(const core::SettingsRecord& settings, const SheetViewer& viewer, std::int32_t dayKey,
                       const std::vector<DayBooking>& bookings, const std::optional<core::RestrictedTimeRecord>& restricted);

// Drawing the day: refresh the book, read the viewer's member, build the sheet and write the
// re-timed records of a draw day back.
DaySheet drawDay(core::ClubData& data, ReservationMode mode, int currentNumber, std::int32_t dayKey,
                 std::int32_t todayKey);

// The member record of a number, with its record number; none for a number nobody has.
struct MemberRef {
    int recordNo = 0;
    core::MemberRecord record;
};
std::optional<MemberRef> memberByNumber(const core::ClubData& data, int number);

// ---- adding ----

// What the screen holds when "Add  [F2]" is pressed.
struct BookingEntry {
    ReservationMode mode = ReservationMode::Member;
    int currentNumber = 0;
    int time = 0;              // "Tee Time"; 0 when empty
    std::string rowMark;       // the mark of the grid's current row
    int party = 0;             // "# Players": the whole party after the change
    int carts = 0;
    std::string guestName1, guestName2, guestContact;
    std::string name2, name3, name4;  // "Enter Last Names"
    int selectedRecord = 0;    // the booking of the clicked row, 0 for none
    int oldParty = 0;          // the clicked row's "No."
};

// What the screen does with a refusal: beep, a note near the pointer, a message box, and where the focus goes.
enum class EntryFocus { None, Party, GuestName1 };
struct Refusal {
    bool beep = false;
    std::string note;     // pointer note
    std::string message;  // message box ("Attention")
    EntryFocus focus = EntryFocus::None;
    bool clearParty = false;
    bool refused() const { return beep || !note.empty() || !message.empty(); }
};

// The checks made before any file is touched, in order; the first that refuses stops.
Refusal checkAdd(const core::SettingsRecord& settings, const DaySheet& sheet, const BookingEntry& entry);

// A new booking from the entry (the member is the current member; the guest entry takes the guest boxes).
core::TeeTimeRecord newBooking(const BookingEntry& entry, std::int32_t dayKey, const core::MemberRecord& member,
                               bool guest);

struct Merge {
    Refusal refusal;
    core::TeeTimeRecord record;
    int playersAdded = 0;
    int cartsAdded = 0;
};
// The entry merged into the selected booking.
Merge mergeBooking(const core::SettingsRecord& settings, const core::TeeTimeRecord& booking, const BookingEntry& entry,
                   const core::MemberRecord& member, bool guest, std::int32_t dayKey);

enum class AddOutcome { Refused, Booked, Merged };
struct AddResult {
    AddOutcome outcome = AddOutcome::Refused;
    Refusal refusal;
    int recordNo = 0;
};

// "Add  [F2]": the checks, then a new booking (under the folder lock, checked against the refreshed
// book) or the merge into the selected booking; the member's TeeTimeCount and the month's
// statistics follow. A new booking on a draw day takes its DrawKey from `random`. A join is
// checked against the booking as it is under the lock: when another computer changed it since the
// sheet was drawn, nothing is written and the refusal is TeeTimeChangedMessage.
AddResult addBooking(core::ClubData& data, const DaySheet& sheet, const BookingEntry& entry, core::Random& random);

// ---- cancelling ----

struct CancelEntry {
    ReservationMode mode = ReservationMode::Member;
    int currentNumber = 0;
    int rowPlayers = 0;     // the current row's "No."
    int rowRecord = 0;      // the booking the current row shows
    std::string rowMark;
    int selectedRecord = 0;
};

struct CancelResult {
    bool cancelled = false;
    Refusal refusal;
};

// The checks of "Delete [Del]" against the sheet as drawn, before the screen asks whether to
// delete: the row must be the selected booking's, not restricted outside operator edit, and a
// member's own.
Refusal checkCancel(const core::SettingsRecord& settings, const DaySheet& sheet, const CancelEntry& entry);

// "Delete [Del]": the checks again, against the booking as it is under the lock; then marks the
// selected booking "C", lowers the member's TeeTimeCount and moves the month's statistics from
// booked to cancelled.
CancelResult cancelBooking(core::ClubData& data, const DaySheet& sheet, const CancelEntry& entry);

// ---- carts and statistics ----

// The carts box on leaving: a member (not the guest entry) books at most 2; none when none are left.
bool cartsEntryAllowed(int carts, bool guest, int cartsAvailable);

// The month's counters (element month - 1) of a class: players and carts booked, players cancelled.
void addBookingStatistics(core::SettingsRecord& settings, int classCode, int month, int players, int carts);
void addCancelStatistics(core::SettingsRecord& settings, int classCode, int month, int players, int carts);

}  // namespace club
