/*
 * Builds the reservation sheet of a day and carries out bookings, joins and cancellations against
 * it. drawDay refreshes the book, lets buildDaySheet lay out the rows and writes back the times a
 * draw changed. The sheet it returns is then handed to addBooking or cancelBooking, which check
 * the entry against it, read a chosen booking again under the folder lock and write it. Member
 * counts and monthly statistics follow once the booking itself is written, so a refusal leaves
 * them alone. The sheet, check and merge steps work on values in memory and touch no file.
 */
#include "club/TeeTimeBooking.h"

#include <algorithm>
#include <cmath>

#include "core/ExchangeSort.h"
#include "core/FolderLock.h"
#include "core/MemberWrite.h"
#include "core/Rounding.h"

namespace club {

namespace {
int roundInt(double x) { return static_cast<int>(core::roundHalfEven(x)); }

// The marks buildDaySheet gives to free slots: T for one held by a tournament, R for one closed to
// the viewer's class.
bool restrictedMark(const std::string& mark) { return mark == "T" || mark == "R"; }

Refusal beepOnly(EntryFocus focus = EntryFocus::None) {
    Refusal r;
    r.beep = true;
    r.focus = focus;
    return r;
}

Refusal note(const char* text, bool beep = false) {
    Refusal r;
    r.note = text;
    r.beep = beep;
    return r;
}

// The month part of a date key: 851317 leaves 397 after the year, and 397 / 32 is 12. Key 0 gives
// month 0, which the statistics ignore.
int monthOf(std::int32_t key) {
    const int year = key / 420;
    return (key - year * 420) / 32;
}

// An empty part brings no stray blank with it.
std::string joined(const std::string& a, const std::string& b) {
    if (b.empty()) return a;
    if (a.empty()) return b;
    return a + " " + b;
}

// The sum is made as a double, so it cannot wrap before toInt16 brings it back to the counter's
// size.
void bump(std::int16_t& counter, int by) { counter = core::toInt16(static_cast<double>(counter) + by); }
}  // namespace

// The settings' hours are taken as a pair, and just when the first is above 0 and the last is
// later. Otherwise both keep the defaults of TeeDay, while the step still comes from the settings.
TeeDay teeDayOf(const core::SettingsRecord& s) {
    TeeDay d;
    d.step = s.teeInterval();
    if (s.LastTeeTime > s.FirstTeeTime && s.FirstTeeTime > 0) {
        d.first = s.FirstTeeTime;
        d.last = s.LastTeeTime;
    }
    return d;
}

// Lists slot times until count is reached or the day's last time, which is itself no slot. The
// start is snapped to a multiple of day.step even when increment is larger, so interleaved lists
// share one grid: from 424 with a step of 8 and an increment of 16, one list runs 424, 440, 456
// and the list starting a step later runs 432, 448, 464.
std::vector<int> slotTimes(const TeeDay& day, double increment, bool startOneStepLater, int count) {
    std::vector<int> out;
    const double t0 = core::roundHalfEven(core::roundHalfEven(day.first / day.step) * day.step);
    double s = t0 + (startOneStepLater ? day.step : 0.0);
    int t = roundInt(s + 0.1);
    while (static_cast<int>(out.size()) < count && t < day.last) {
        out.push_back(t);
        // The unrounded time is carried on, so a fractional step does not drift. From 600 by 7.5
        // the slots are 600, 608, 615 and 623.
        s += increment;
        t = roundInt(s + 0.1);
    }
    return out;
}

// A guest number of 0 in the settings means there is no guest entry, so number 0 is not taken for
// a guest.
bool isGuestEntry(int number, const core::SettingsRecord& settings) {
    return settings.GuestEntryNumber != 0 && number == settings.GuestEntryNumber;
}

bool isDrawDay(const core::SettingsRecord& settings, std::int32_t dayKey) {
    const int w = weekdayOf(dayKey);
    return w >= 0 && w < 7 && settings.RandomDay.bytes[static_cast<std::size_t>(w)] == 'R';
}

// The lead is added to the date key: within a month, with today the 10th and a lead of 2, the draw
// of the 13th is still hidden and that of the 12th is shown.
bool drawnTimesHidden(const core::SettingsRecord& settings, ReservationMode mode, std::int32_t dayKey,
                      std::int32_t todayKey) {
    return mode == ReservationMode::Member && isDrawDay(settings, dayKey) && settings.ShowRandomTimes.bytes[0] == 'Y' &&
           dayKey > todayKey + settings.MinLeadDays;
}

std::int16_t drawKeyFrom(core::Random& random) {
    const double u = random.next();
    const int key = static_cast<int>(std::floor(u * 32768.0));
    // A random value of 0.5 gives 16384. The clamp matters at the edge: a value of 1.0 would give
    // 32768, one more than the 16-bit field holds.
    return static_cast<std::int16_t>(std::clamp(key, 0, 32767));
}

// Searches the active bookings alone, so a cancelled record gives null. The pointer leads into
// this sheet and lasts as long as its active list is left unchanged.
const DayBooking* DaySheet::booking(int recordNo) const {
    for (const auto& b : active)
        if (b.recordNo == recordNo) return &b;
    return nullptr;
}

// Works on copies of the bookings. New times from a draw stay in the sheet until the caller writes
// the records named in retimed.
DaySheet buildDaySheet(const core::SettingsRecord& settings, const SheetViewer& viewer, std::int32_t dayKey,
                       const std::vector<DayBooking>& bookings,
                       const std::optional<core::RestrictedTimeRecord>& restricted) {
    DaySheet sheet;
    sheet.dayKey = dayKey;
    sheet.weekday = weekdayOf(dayKey);
    sheet.drawDay = isDrawDay(settings, dayKey);
    const TeeDay day = teeDayOf(settings);
    const bool viewerIsGuest = isGuestEntry(viewer.currentNumber, settings);

    if (restricted)
        for (std::size_t i = 0; i < 4; ++i) sheet.tournamentCarts += restricted->TournCarts[i];

    for (const DayBooking& b : bookings) {
        if (!b.active()) {
            ++sheet.cancelledCount;
            continue;
        }
        sheet.active.push_back(b);
        // All guests book under one number, so a booking under it does not count as the viewer's
        // own time.
        if (b.record.BookerNumber == viewer.currentNumber && !viewerIsGuest) sheet.memberHasTime = true;
        if (b.record.Players == 2) {
            // 720 still counts as AM and 721 is the first PM time; checkAdd splits the day at the
            // same point.
            if (b.record.TeeTime <= 720) ++sheet.openTwosomesAM;
            else ++sheet.openTwosomesPM;
        }
        sheet.cartsBooked += b.record.Carts;
    }
    // This can fall below 0 when more carts are promised than the club has; cartsEntryAllowed
    // treats that like 0.
    sheet.cartsAvailable = settings.CartsAvailable - sheet.cartsBooked - sheet.tournamentCarts;

    const bool draw = sheet.drawDay;
    // On a draw day this order is the result of the draw: the loop below hands out the slot times
    // from the lowest draw key up.
    core::exchangeSort(sheet.active, [draw](const DayBooking& a, const DayBooking& b) {
        return (draw ? a.record.DrawKey : a.record.TeeTime) > (draw ? b.record.DrawKey : b.record.TeeTime);
    });

    int slotCount = roundInt((day.last - day.first) / day.step);
    if (slotCount == 0) slotCount = 96;
    double increment = day.step;
    bool later = false;
    if (draw) {
        // Drawn bookings go onto the very slot times the sheet shows, so none falls between rows.
        const auto times = slotTimes(day, day.step, false, static_cast<int>(sheet.active.size()));
        for (std::size_t i = 0; i < times.size(); ++i) {
            auto& rec = sheet.active[i].record;
            // Draw keys 900, 12 and 5000 on slots 420, 428 and 436 put 12 at 420, 900 at 428 and
            // 5000 at 436. A booking already at its time is not listed, so an unchanged draw
            // causes no writes. If the day has fewer slots than bookings, the ones left over keep
            // their old times.
            if (rec.TeeTime != times[i]) {
                rec.TeeTime = static_cast<std::int16_t>(times[i]);
                sheet.retimed.push_back(sheet.active[i].recordNo);
            }
        }
        slotCount = static_cast<int>(sheet.active.size());
    } else if (settings.AlternateMembersGuests.bytes[0] == 'Y' && viewer.mode == ReservationMode::Member) {
        // Members and guests take every second slot, the guests starting one step later. Bookings
        // on the other party's slots get no row in this view, but the counts above include them.
        increment = 2 * day.step;
        later = viewerIsGuest;
    }

    // Slots are counted from 0 while the count is not passed: one more slot than the count, which
    // on a draw day is the free slot after the drawn bookings where the next party books.
    for (int t : slotTimes(day, increment, later, slotCount + 1)) {
        bool booked = false;
        // Bookings that share a time get a row each, so a slot can take up several rows.
        for (const DayBooking& b : sheet.active) {
            if (b.record.TeeTime != t) continue;
            booked = true;
            SheetRow row;
            row.time = t;
            row.players = b.record.Players;
            row.carts = b.record.Carts;
            row.recordNo = b.recordNo;
            row.name = isGuestEntry(b.record.BookerNumber, settings)
                           ? joined(b.record.Name1.trimmed(), b.record.Name2.trimmed())
                           : joined(b.record.Name1.trimmed(), b.record.BookerFirstName.trimmed());
            sheet.rows.push_back(row);
        }
        if (booked) continue;
        SheetRow row;
        row.time = t;
        bool tournament = false;
        if (restricted) {
            if (const int slot = tournamentSlotAt(*restricted, t); slot >= 0) {
                const auto i = static_cast<std::size_t>(slot);
                row.mark = "T";
                row.players = restricted->TournPlayers[i];
                row.carts = restricted->TournCarts[i];
                row.name = restricted->TournName[i].trimmed();
                tournament = true;
            }
        }
        // A tournament's mark wins over a class restriction. A viewer without a known class has -1
        // and gets no R marks.
        if (!tournament && viewer.currentClass >= 0 && viewer.currentClass < 6) {
            const auto& limits = settings.ClassRestriction[static_cast<std::size_t>(sheet.weekday)];
            // The limits are start and end pairs by class: class 2 uses elements 4 and 5. The end
            // itself is open again.
            const int start = limits[static_cast<std::size_t>(2 * viewer.currentClass)];
            const int end = limits[static_cast<std::size_t>(2 * viewer.currentClass + 1)];
            if (start <= t && t < end) row.mark = "R";
        }
        sheet.rows.push_back(row);
    }
    if (draw && viewer.hideDrawnTimes) {
        // The requests in the order they were made, in the rows the draw gave them.
        std::vector<SheetRow*> booked;
        // These pointers lead into sheet.rows, so no row may be added or removed until the loop
        // below has finished.
        for (SheetRow& row : sheet.rows)
            if (row.recordNo != 0) booked.push_back(&row);
        std::vector<SheetRow> inOrder;
        // Copies are needed because the loop below overwrites the rows they come from.
        for (const SheetRow* row : booked) inOrder.push_back(*row);
        std::stable_sort(inOrder.begin(), inOrder.end(),
                         [](const SheetRow& a, const SheetRow& b) { return a.recordNo < b.recordNo; });
        for (std::size_t i = 0; i < booked.size(); ++i) {
            const int time = booked[i]->time;
            *booked[i] = inOrder[i];
            // The row keeps its own time and takes over the rest. With record 9 at 420 and record
            // 4 at 428, the sheet then lists record 4 first and record 9 second, so the order
            // gives away nothing of the draw.
            booked[i]->time = time;
            booked[i]->timeHidden = true;
        }
    }
    return sheet;
}

std::optional<MemberRef> memberByNumber(const core::ClubData& data, int number) {
    if (number <= 0) return std::nullopt;
    const auto rec = core::lookUpMemberNumber(data.memberIndex, data.members, number).recordNo;
    if (!rec) return std::nullopt;
    auto m = data.members.read(*rec);
    // The record must carry the number that was looked up; an index entry that points to another
    // member's record counts as not found.
    if (!m || m->MemberNumber != number) return std::nullopt;
    return MemberRef{*rec, *m};
}

DaySheet drawDay(core::ClubData& data, ReservationMode mode, int currentNumber, std::int32_t dayKey,
                 std::int32_t todayKey) {
    TeeTimeBook book(data);
    const auto restricted = book.restrictedDay(dayKey);
    // The refresh has to come before book.day, which works from the index and the open file that
    // it reloads.
    book.refresh();
    SheetViewer viewer{mode, currentNumber, -1, drawnTimesHidden(data.settings, mode, dayKey, todayKey)};
    if (auto m = memberByNumber(data, currentNumber)) viewer.currentClass = m->record.ClassCode;
    DaySheet sheet = buildDaySheet(data.settings, viewer, dayKey, book.day(dayKey),
                                   restricted ? std::optional(restricted->record) : std::nullopt);
    // Stores the drawn times, so the file agrees with the sheet. addBooking relies on this when it
    // compares a stored booking with the one shown.
    for (int recordNo : sheet.retimed)
        if (const DayBooking* b = sheet.booking(recordNo)) book.update(recordNo, b->record);
    return sheet;
}

// The first rule that fails decides the answer, so the order of the tests sets which note appears.
// An empty refusal at the end means the entry may go on.
Refusal checkAdd(const core::SettingsRecord& settings, const DaySheet& sheet, const BookingEntry& e) {
    const bool guest = isGuestEntry(e.currentNumber, settings);
    const bool operatorEdit = e.mode == ReservationMode::OperatorEdit;
    if (e.time == 0) return beepOnly();
    if (operatorEdit && e.currentNumber < 1) return beepOnly();
    if (!operatorEdit && restrictedMark(e.rowMark)) return note(RestrictedTimeNote);
    if (e.party > 4 || e.party <= 0) {
        Refusal r = beepOnly(EntryFocus::Party);
        r.clearParty = true;
        return r;
    }
    if (guest && core::isBlank(core::trimSpaces(e.guestName1))) return beepOnly(EntryFocus::GuestName1);
    if (e.mode == ReservationMode::Member && !guest) {
        // A member who already has a time may still change or join a chosen booking; this stops a
        // second new one.
        if (sheet.memberHasTime && e.selectedRecord == 0) return note(OneTimePerDayNote);
        if (settings.AllowTwosomes.bytes[0] == 'N' && e.party == 2) return note(NoTwosomesNote);
        if (e.party == 1) return note(TeamUpNote);
    }
    if (!guest && !operatorEdit) {
        // Member mode has already turned away a party of 1, so this line serves the modes that are
        // neither Member nor OperatorEdit.
        if (e.selectedRecord != 0 && e.party == 1) return note(TeamUpNote);
        if (e.party == 2) {
            const int a = sheet.openTwosomesAM, p = sheet.openTwosomesPM;
            const int A = settings.MaxOpenTwosomesAM, P = settings.MaxOpenTwosomesPM;
            if (a == A && p == P) return note(NoTwosomeTimesNote);
            // With limits of 3 AM and 2 PM, and 3 AM and 1 PM twosomes on the sheet, a party of 2
            // at 600 is pointed to the afternoon and one at 800 passes.
            if (a == A && e.time < 721 && p < P) return note(PmTwosomesNote);
            if (p == P && e.time > 720 && a < A) return note(AmTwosomesNote);
        }
    }
    return {};
}

// Expects an entry that passed checkAdd, so the party is 1 to 4. The draw key is left to the
// caller, which sets it on draw days.
core::TeeTimeRecord newBooking(const BookingEntry& e, std::int32_t dayKey, const core::MemberRecord& member, bool guest) {
    core::TeeTimeRecord r;
    r.TeeDate = dayKey;
    r.TeeTime = static_cast<std::int16_t>(e.time);
    r.Players = static_cast<std::int16_t>(e.party);
    r.Carts = core::toInt16(e.carts);
    r.Status = " ";
    r.BookerNumber = member.MemberNumber;
    r.BookerClass = member.ClassCode;
    if (guest) {
        r.Name1 = core::trimSpaces(e.guestName1);
        r.Name2 = core::trimSpaces(e.guestName2);
        r.GuestContact = core::trimSpaces(e.guestContact);
    } else {
        r.Name1 = member.LastName.trimmed();
        r.BookerFirstName = member.FirstName;
        r.Name2 = core::trimSpaces(e.name2);
        r.Name3 = core::trimSpaces(e.name3);
        r.Name4 = core::trimSpaces(e.name4);
    }
    return r;
}

// Works out the booking as it would stand after the entry, without writing it. The party in the
// entry is the whole new size, not the number of people joining: 4 over an old party of 2 means
// two more players. When a refusal is set, the record in the result is not to be written.
Merge mergeBooking(const core::SettingsRecord& settings, const core::TeeTimeRecord& booking, const BookingEntry& e,
                   const core::MemberRecord& member, bool guest, std::int32_t dayKey) {
    Merge m;
    m.record = booking;
    core::TeeTimeRecord& r = m.record;
    const int n = e.party, o = e.oldParty;
    if (guest) {
        // A guest party that shrinks keeps the names it was booked under.
        if (!(o > n)) {
            r.Name1 = core::trimSpaces(e.guestName1);
            r.Name2 = core::trimSpaces(e.guestName2);
        }
    } else if (n == 4 && o == 2) {
        // Two players join two: the member takes the third place and the companion the fourth. The
        // booker's name and number stay as they were.
        r.Name3 = member.LastName.trimmed();
        r.Name4 = core::trimSpaces(e.name4);
    } else if (n == 4 && o == 3) {
        if (settings.AllowSingleWithThree.bytes[0] == 'N') {
            m.refusal = note(SingleWithThreeNote, true);
            return m;
        }
        r.Name4 = member.LastName.trimmed();
    } else if (e.mode == ReservationMode::OperatorEdit) {
        r.Name1 = member.LastName.trimmed();
        r.BookerFirstName = member.FirstName;
    } else if (booking.BookerNumber != e.currentNumber) {
        m.refusal = note(CannotReplaceNote, true);
        return m;
    }
    r.Players = static_cast<std::int16_t>(n);
    r.Carts = core::toInt16(e.carts);
    r.TeeDate = dayKey;
    r.TeeTime = static_cast<std::int16_t>(e.time);
    r.Status = " ";
    // Only what the change adds counts: the party's first booking was counted when it was made.
    m.playersAdded = std::max(0, n - booking.Players);
    // The same rule as for players: going from 1 cart to 2 adds 1, and going from 2 to 1 adds 0,
    // so a reduced booking does not lower the month's figures.
    m.cartsAdded = std::max(0, e.carts - booking.Carts);
    return m;
}

// Makes a new booking when no record is selected, and otherwise merges the entry into the selected
// one. Each refusal returns before the statistics are touched.
AddResult addBooking(core::ClubData& data, const DaySheet& sheet, const BookingEntry& e, core::Random& random) {
    AddResult result;
    result.refusal = checkAdd(data.settings, sheet, e);
    if (result.refusal.refused()) return result;
    const bool guest = isGuestEntry(e.currentNumber, data.settings);
    auto member = memberByNumber(data, e.currentNumber);
    if (!member) {
        // Nobody has that number: no booking is made in a name that does not exist.
        result.refusal = beepOnly();
        return result;
    }
    const int month = monthOf(sheet.dayKey);
    TeeTimeBook book(data);
    int players = 0, carts = 0;
    if (e.selectedRecord == 0) {
        core::TeeTimeRecord rec = newBooking(e, sheet.dayKey, member->record, guest);
        // The key is drawn once, when the booking is made. Later merges start from the stored
        // record and so keep its place in the draw.
        if (sheet.drawDay) rec.DrawKey = drawKeyFrom(random);
        // append takes the folder lock itself and looks for the time again in the refreshed file,
        // since another computer may have booked it after this sheet was built.
        const AppendResult appended = book.append(rec);
        if (appended.outcome == AppendOutcome::TimeReserved) {
            result.refusal.message = TimeReservedMessage;
            return result;
        }
        if (appended.outcome == AppendOutcome::Failed) {
            result.refusal.message = "Tee-Time Not Saved!";
            return result;
        }
        result.outcome = AddOutcome::Booked;
        result.recordNo = appended.recordNo;
        players = rec.Players;
        carts = rec.Carts;
        if (!guest) {
            // Counted on the record as it is under the lock: a round posted meanwhile stays.
            const int number = member->record.MemberNumber;
            core::changeMember(data.members, member->recordNo, [number](core::MemberRecord& m) {
                // The record number was found earlier; should the record now belong to another
                // member, the count is left alone.
                if (m.MemberNumber != number) return false;
                m.TeeTimeCount = core::toInt16(m.TeeTimeCount + 1.0);
                return true;
            });
        }
    } else {
        // Read, merge and write under the lock, so two parties joining one booking never lose one
        // another: the merge is made into the booking as it is now, and only when it is still the
        // booking the sheet showed (the party size and names the entry was made against).
        core::FolderLock lock(data.dataPath(""));
        const auto booking = book.read(e.selectedRecord);
        if (!booking) {
            result.refusal = beepOnly();
            return result;
        }
        const DayBooking* shown = sheet.booking(e.selectedRecord);
        // Comparing the encoded records covers every stored field, so a change of carts or names
        // elsewhere is noticed as well as one of party size.
        if (!shown || booking->encode() != shown->record.encode()) {
            result.refusal.message = TeeTimeChangedMessage;
            return result;
        }
        BookingEntry entry = e;
        // The old size comes from the stored booking, not from the entry, because mergeBooking
        // chooses its case by it.
        entry.oldParty = booking->Players;
        const Merge merged = mergeBooking(data.settings, *booking, entry, member->record, guest, sheet.dayKey);
        if (merged.refusal.refused()) {
            result.refusal = merged.refusal;
            return result;
        }
        if (!book.update(e.selectedRecord, merged.record)) {
            result.refusal.message = "Tee-Time Not Saved!";
            return result;
        }
        result.outcome = AddOutcome::Merged;
        result.recordNo = e.selectedRecord;
        players = merged.playersAdded;
        carts = merged.cartsAdded;
    }
    // Counted under the month being played, not the month the booking is made in. A merge brings
    // just its increase.
    addBookingStatistics(data.settings, member->record.ClassCode, month, players, carts);
    data.saveSettings();
    return result;
}

Refusal checkCancel(const core::SettingsRecord& settings, const DaySheet& sheet, const CancelEntry& e) {
    const bool operatorEdit = e.mode == ReservationMode::OperatorEdit;
    if (e.rowPlayers == 0 || e.selectedRecord == 0 || e.rowRecord != e.selectedRecord) return beepOnly();
    if (!operatorEdit && restrictedMark(e.rowMark)) return note(RestrictedTimeNote);
    const DayBooking* shown = sheet.booking(e.selectedRecord);
    // Operators and the guest entry may cancel bookings that are not under the current number. A
    // record missing from the sheet passes here and is judged by cancelBooking on the stored copy.
    if (!operatorEdit && !isGuestEntry(e.currentNumber, settings) && shown &&
        shown->record.BookerNumber != e.currentNumber)
        return note(CannotCancelNote, true);
    return {};
}

// Marks the booking as cancelled and then takes it out of the counts. The record stays in the file
// and in the index, which is how the start sheet can still list it.
CancelResult cancelBooking(core::ClubData& data, const DaySheet& sheet, const CancelEntry& e) {
    CancelResult result;
    const bool operatorEdit = e.mode == ReservationMode::OperatorEdit;
    result.refusal = checkCancel(data.settings, sheet, e);
    if (result.refusal.refused()) return result;
    const bool guest = isGuestEntry(e.currentNumber, data.settings);
    TeeTimeBook book(data);
    core::TeeTimeRecord booking;
    {
        core::FolderLock lock(data.dataPath(""));
        const auto read = book.read(e.selectedRecord);
        // A booking that another computer has cancelled meanwhile stops here, so its players and
        // carts are not taken off twice.
        if (!read || read->Status.bytes[0] == 'C') {
            result.refusal = beepOnly();
            return result;
        }
        booking = *read;
        if (!operatorEdit && !guest && booking.BookerNumber != e.currentNumber) {
            result.refusal = note(CannotCancelNote, true);
            return result;
        }
        booking.Status = "C";
        if (!book.update(e.selectedRecord, booking)) {
            result.refusal.message = "Tee-Time Not Saved!";
            return result;
        }
    }
    result.cancelled = true;
    auto member = memberByNumber(data, e.currentNumber);
    // The guest entry's count never grew with its bookings, so it does not drop either.
    if (member && !guest) {
        const int number = member->record.MemberNumber;
        core::changeMember(data.members, member->recordNo, [number](core::MemberRecord& m) {
            if (m.MemberNumber != number) return false;
            m.TeeTimeCount = core::toInt16(m.TeeTimeCount - 1.0);
            return true;
        });
    }
    // Without a member for the current number, the class stored in the booking decides which count
    // drops.
    addCancelStatistics(data.settings, member ? member->record.ClassCode : booking.BookerClass, monthOf(sheet.dayKey),
                        booking.Players, booking.Carts);
    data.saveSettings();
    return result;
}

// Taking no cart is allowed even when none are left. With 5 left, a member may enter 2 but not 3,
// while a guest may enter 3.
bool cartsEntryAllowed(int carts, bool guest, int cartsAvailable) {
    if (carts <= 0) return true;
    if (cartsAvailable <= 0) return false;
    return guest || carts <= 2;
}

void addBookingStatistics(core::SettingsRecord& s, int classCode, int month, int players, int carts) {
    if (month < 1 || month > 12) return;
    const auto m = static_cast<std::size_t>(month - 1);
    // A class outside 0 to 5 has no player count, but its carts still go into the month's total.
    if (classCode >= 0 && classCode < 6) bump(s.BookedPlayers[static_cast<std::size_t>(classCode)][m], players);
    bump(s.BookedCarts[m], carts);
}

// Reverses addBookingStatistics and keeps a tally of its own: cancelling 4 players with 2 carts
// takes 4 and 2 off the booked figures and adds 4 to the cancelled players.
void addCancelStatistics(core::SettingsRecord& s, int classCode, int month, int players, int carts) {
    if (month < 1 || month > 12) return;
    const auto m = static_cast<std::size_t>(month - 1);
    if (classCode >= 0 && classCode < 6) bump(s.BookedPlayers[static_cast<std::size_t>(classCode)][m], -players);
    bump(s.BookedCarts[m], -carts);
    bump(s.CancelledPlayers[m], players);
}

}  // namespace club
