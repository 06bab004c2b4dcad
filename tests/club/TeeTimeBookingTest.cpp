// The reservation sheet's rules: slots and alternation, draw days, blocks, the add rules in order,
// merging into a booking, cancelling and the monthly statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>

#include "club/TeeTimeBooking.h"
#include "core/RecordFile.h"
#include "support/ClubBuilders.h"

using namespace club;
using core::SettingsRecord;
using core::TeeTimeRecord;
using testing_support::TempDir;

namespace {
// Baseline for the tests in this file; each one changes just the fields it is about. Times are
// minutes after midnight, so 360 is 6:00 and 1079 is 17:59. Alternation is not set here, so a test
// that needs it sets it itself.
SettingsRecord settingsWith(double step = 7.5) {
    SettingsRecord s = SettingsRecord::blank();
    s.FirstTeeTime = 360;
    s.LastTeeTime = 1079;
    s.MinutesBetweenTeeOffs = static_cast<float>(step);
    // One letter per weekday, Sunday first. An R makes that day a draw day, so "IRIIIII" draws
    // Mondays and "IIRIIII" Tuesdays; with seven I's no day is drawn.
    s.RandomDay = "IIIIIII";
    s.GuestEntryNumber = 999;
    s.AllowTwosomes = "Y";
    s.AllowSingleWithThree = "Y";
    // The twosome cases below reach these limits with exactly two open twosomes in a half-day.
    s.MaxOpenTwosomesAM = 2;
    s.MaxOpenTwosomesPM = 2;
    s.CartsAvailable = 20;
    return s;
}

// Monday 14 December 2026.
const std::int32_t Day = core::dateKey(core::Date{2026, 12, 14});

// Builds a live booking on Day. The first name is PAT for every booker, so a default booking shows
// as "SMITH PAT". Tests that append the record to a file pass 0 as the record number, because the
// file gives it its number, and they replace TeeDate when they work on another day.
DayBooking booking(int recordNo, int time, int players, int booker = 10, const char* name = "SMITH") {
    DayBooking b;
    b.recordNo = recordNo;
    b.record.TeeDate = Day;
    b.record.TeeTime = static_cast<std::int16_t>(time);
    b.record.Players = static_cast<std::int16_t>(players);
    b.record.BookerNumber = static_cast<std::int16_t>(booker);
    b.record.Name1 = name;
    b.record.BookerFirstName = "PAT";
    b.record.Status = " ";
    return b;
}

// Stops at the end of the sheet as well as at n, so a sheet that is too short gives a shorter
// vector and fails the comparison instead of reading past the rows.
std::vector<int> times(const DaySheet& sheet, int n) {
    std::vector<int> out;
    for (const auto& r : sheet.rows) {
        if (static_cast<int>(out.size()) == n) break;
        out.push_back(r.time);
    }
    return out;
}

// Leaves hideDrawnTimes at its default. The test for hidden draw times switches it on afterwards.
SheetViewer viewer(ReservationMode mode, int number = 10, int cls = 0) { return {mode, number, cls}; }
}  // namespace

// With a step of 7.5 the slots are 360, 367.5, 375 and 382.5, shown as 360, 368, 375 and 383.
// Halves round up, and the fraction is carried in the unrounded time: adding 7.5 to the rounded
// 368 would give 376 in place of 375. Members get the first, third and fifth slot, the guest entry
// those between, the operator both.
TEST(ReservationSheet, AlternationGivesMembersAndGuestsTheirOwnSlots) {
    SettingsRecord s = settingsWith(7.5);
    s.AlternateMembersGuests = "Y";
    struct Case {
        const char* who;
        SheetViewer v;
        std::vector<int> first;
    } cases[] = {
        {"member", viewer(ReservationMode::Member, 10), {360, 375, 390, 405}},      // 6:00, 6:15 ...
        {"guest entry", viewer(ReservationMode::Member, 999), {368, 383, 398, 413}},  // 6:08, 6:23 ...
        {"operator", viewer(ReservationMode::OperatorEdit, 10), {360, 368, 375, 383}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        EXPECT_EQ(times(buildDaySheet(s, c.v, Day, {}, std::nullopt), 4), c.first);
    }
    // Without alternation everybody sees every slot; the day ends before the last tee time.
    s.AlternateMembersGuests = "N";
    const auto all = buildDaySheet(s, viewer(ReservationMode::Member), Day, {}, std::nullopt);
    // Slot 95, counted from 0, falls at 360 + 95 x 7.5 = 1072.5, shown as 1073. The next would be
    // 1080, past the last tee time of 1079, which leaves 96 rows.
    EXPECT_EQ(all.rows.size(), 96u);
    EXPECT_EQ(all.rows.back().time, 1073);
    EXPECT_EQ(core::timeTextPlain(all.rows[1].time), "06:08");
}

// Bookings are stored in whole minutes while slots may fall on half minutes, so a booking could be
// lost or shown twice when rows are matched to slots. The test counts the rows of each record for
// several steps, with and without a draw.
TEST(ReservationSheet, EveryBookingShowsOnExactlyOneRowOnDrawDaysToo) {
    for (double step : {7.0, 7.5, 8.0, 10.0, 11.0}) {
        for (bool draw : {false, true}) {
            SCOPED_TRACE(std::to_string(step) + (draw ? " draw" : ""));
            SettingsRecord s = settingsWith(step);
            if (draw) s.RandomDay = "IRIIIII";  // Monday
            // A booking on every third slot of the operator's sheet, two parties on one of them.
            const auto slots = slotTimes(teeDayOf(s), step, false, 200);
            std::vector<DayBooking> day;
            int n = 0;
            for (std::size_t i = 0; i < slots.size(); i += 3) {
                ++n;
                day.push_back(booking(n, slots[i], 4, 100 + n));
                // Since 37 leaves 4 when divided by 11, the keys run 4, 8, 1, 5 and so on, out of
                // booking order. There are only eleven possible values, so some bookings share a
                // key.
                day.back().record.DrawKey = static_cast<std::int16_t>((n * 37) % 11);
            }
            // Slots 6 and 9 are multiples of three and already hold a party from the loop. This
            // booking therefore makes two live parties on one time, and the next one puts a
            // cancelled party beside a live one.
            day.push_back(booking(++n, slots[6], 2, 500));
            day.push_back(booking(++n, slots[9], 3, 501));
            day.back().record.Status = "C";  // cancelled: never shown
            const auto sheet = buildDaySheet(s, viewer(ReservationMode::OperatorEdit), Day, day, std::nullopt);
            // Rows per record number. Free rows carry record 0 and are left out of the count.
            std::map<int, int> shown;
            for (const auto& r : sheet.rows)
                if (r.recordNo) ++shown[r.recordNo];
            // n also counts the cancelled booking, which must have no row.
            EXPECT_EQ(shown.size(), static_cast<std::size_t>(n - 1));
            for (auto [rec, count] : shown) EXPECT_EQ(count, 1) << rec;
            EXPECT_EQ(sheet.cancelledCount, 1);
            if (draw) {
                // Drawn in DrawKey order onto consecutive slot times.
                for (std::size_t i = 0; i < sheet.active.size(); ++i) {
                    // On a draw day the time in the sheet's copy of the booking is replaced by the
                    // drawn one, so the two parties that shared slot 6 end up on different times.
                    EXPECT_EQ(sheet.active[i].record.TeeTime, slots[i]);
                    if (i > 0) {
                        // Less or equal, because equal keys occur and either order of such a pair
                        // is accepted.
                        EXPECT_LE(sheet.active[i - 1].record.DrawKey, sheet.active[i].record.DrawKey);
                    }
                }
                // Then the one free slot where the next party books.
                ASSERT_EQ(sheet.rows.size(), sheet.active.size() + 1);
                EXPECT_EQ(sheet.rows.back().recordNo, 0);
                // With k live bookings the drawn parties fill slots 0 to k-1, so the free row is
                // slot k.
                EXPECT_EQ(sheet.rows.back().time, slots[sheet.active.size()]);
            }
        }
    }
}

// Puts ordinary bookings, a tournament block and a class restriction on one Monday, then compares
// what a viewer of class 1 and one of class 0 see of it.
TEST(ReservationSheet, RowsShowBookingsTournamentBlocksAndClassRestrictions) {
    SettingsRecord s = settingsWith(7.5);
    s.ClassRestriction[1][2] = 420;  // Monday, Ladies 7:00 to 8:00
    s.ClassRestriction[1][3] = 480;
    core::RestrictedTimeRecord r;
    r.TournDate = Day;
    // An unused slot (an end saved without a start) holds no time and hides nothing after it.
    r.TournName[0] = "NEVER HELD";
    // If the missing start counted as midnight, this end would mark the free rows before 8:00 with
    // T, and the loop over the free rows below would fail.
    r.TournEnd[0] = 480;
    r.TournStart[1] = 600;
    r.TournEnd[1] = 660;
    r.TournName[1] = "MEN'S CUP";
    r.TournPlayers[1] = 40;
    // Carts held for a tournament come off the day's supply just as booked carts do.
    r.TournCarts[1] = 6;
    std::vector<DayBooking> day{booking(1, 375, 4, 10), booking(2, 375, 2, 11, "JONES"), booking(3, 383, 2, 999, "VISITOR")};
    // A guest entry's row is named from Name1 and Name2, while a member's row takes the last name
    // and the booker's first name. Without this second name the two ways could not be told apart.
    day[2].record.Name2 = "PARTY";
    day[0].record.Carts = 2;
    const auto ladies = buildDaySheet(s, viewer(ReservationMode::Member, 10, 1), Day, day, r);
    // Two parties at 6:15, each on its own row with its own record.
    ASSERT_GE(ladies.rows.size(), 5u);
    // The rows run 360, 368, 375, 375, 383: the second party at 375 adds a row, which moves the
    // 383 booking to index 4.
    EXPECT_EQ(ladies.rows[2].recordNo, 1);
    EXPECT_EQ(ladies.rows[2].name, "SMITH PAT");
    EXPECT_EQ(ladies.rows[2].carts, 2);
    EXPECT_EQ(ladies.rows[3].recordNo, 2);
    EXPECT_EQ(ladies.rows[3].time, 375);
    EXPECT_EQ(ladies.rows[4].name, "VISITOR PARTY");  // the guest entry's booking
    // The viewer is number 10, who made booking 1. The second viewer below is number 12, who has
    // none, so the same day gives false there.
    EXPECT_TRUE(ladies.memberHasTime);
    // Bookings 2 and 3 have two players each and are before noon. The foursome does not count.
    EXPECT_EQ(ladies.openTwosomesAM, 2);
    EXPECT_EQ(ladies.cartsAvailable, 20 - 2 - 6);
    for (const auto& row : ladies.rows) {
        if (row.recordNo) continue;
        // Both ranges include their start and exclude their end: with slots every 7.5 minutes the
        // rows at 420 and 600 are marked, and those at 480 and 660 are free again.
        const std::string expected = row.time >= 600 && row.time < 660 ? "T" : (row.time >= 420 && row.time < 480 ? "R" : "");
        EXPECT_EQ(row.mark, expected) << row.time;
        if (expected == "T") {
            EXPECT_EQ(row.name, "MEN'S CUP");
            EXPECT_EQ(row.players, 40);
        }
    }
    // A man sees no restriction for the ladies' hour.
    const auto men = buildDaySheet(s, viewer(ReservationMode::Member, 12, 0), Day, day, r);
    for (const auto& row : men.rows) EXPECT_NE(row.mark, "R");
    EXPECT_FALSE(men.memberHasTime);
}

// Each case starts from an entry that checkAdd accepts and changes only what its name says, so the
// expected answer comes from that change. An accepted entry gives no beep, no note and no focus. A
// refused one gives either a beep, with or without a box to go to, or a note.
TEST(ReservationRules, AddChecksInTheirOrder) {
    const SettingsRecord base = settingsWith();
    DaySheet sheet;
    sheet.dayKey = Day;
    struct Case {
        const char* what;
        // Receives this case's own settings, sheet and entry, and may change any of the three
        // before the check runs.
        std::function<void(SettingsRecord&, DaySheet&, BookingEntry&)> set;
        bool beep;
        std::string note;
        EntryFocus focus;
    } cases[] = {
        {"booked", [](auto&, auto&, auto&) {}, false, "", EntryFocus::None},
        {"no tee time", [](auto&, auto&, BookingEntry& e) { e.time = 0; }, true, "", EntryFocus::None},
        {"operator without member", [](auto&, auto&, BookingEntry& e) { e.mode = ReservationMode::OperatorEdit; e.currentNumber = 0; }, true, "", EntryFocus::None},
        {"restricted row", [](auto&, auto&, BookingEntry& e) { e.rowMark = "T"; }, false, "Restricted Time", EntryFocus::None},
        {"operator books a restricted row", [](auto&, auto&, BookingEntry& e) { e.mode = ReservationMode::OperatorEdit; e.rowMark = "R"; }, false, "", EntryFocus::None},
        {"five players", [](auto&, auto&, BookingEntry& e) { e.party = 5; }, true, "", EntryFocus::Party},
        {"no players", [](auto&, auto&, BookingEntry& e) { e.party = 0; e.rowMark = "R"; e.mode = ReservationMode::OperatorEdit; }, true, "", EntryFocus::Party},
        {"guest without name", [](auto&, auto&, BookingEntry& e) { e.currentNumber = 999; e.guestName1 = " "; }, true, "", EntryFocus::GuestName1},
        {"one time per day", [](auto&, DaySheet& d, auto&) { d.memberHasTime = true; }, false, "Sorry, one Tee-Time Per Day!", EntryFocus::None},
        {"own booking changed", [](auto&, DaySheet& d, BookingEntry& e) { d.memberHasTime = true; e.selectedRecord = 4; e.oldParty = 3; }, false, "", EntryFocus::None},
        {"no twosomes", [](SettingsRecord& s, auto&, BookingEntry& e) { s.AllowTwosomes = "N"; e.party = 2; }, false, "Sorry, no twosomes allowed", EntryFocus::None},
        {"single", [](auto&, auto&, BookingEntry& e) { e.party = 1; }, false, "Must team up with existing threesome", EntryFocus::None},
        {"operator books a single", [](auto&, auto&, BookingEntry& e) { e.mode = ReservationMode::OperatorEdit; e.party = 1; }, false, "", EntryFocus::None},
        {"guest single", [](auto&, auto&, BookingEntry& e) { e.currentNumber = 999; e.guestName1 = "VISITOR"; e.party = 1; }, false, "", EntryFocus::None},
        {"twosomes full", [](auto&, DaySheet& d, BookingEntry& e) { d.openTwosomesAM = 2; d.openTwosomesPM = 2; e.party = 2; },
         false, "No available times for twosomes. Team up with existing twosome", EntryFocus::None},
        {"morning twosomes full at 8:00", [](auto&, DaySheet& d, BookingEntry& e) { d.openTwosomesAM = 2; e.party = 2; e.time = 480; },
         false, "PM times available for twosomes or team up with existing twosome", EntryFocus::None},
        {"morning twosomes full at 1:00 PM", [](auto&, DaySheet& d, BookingEntry& e) { d.openTwosomesAM = 2; e.party = 2; e.time = 780; }, false, "", EntryFocus::None},
        {"afternoon twosomes full at 1:00 PM", [](auto&, DaySheet& d, BookingEntry& e) { d.openTwosomesPM = 2; e.party = 2; e.time = 780; },
         false, "AM times available for twosomes or team up with existing twosome", EntryFocus::None},
        {"counts beyond a lowered limit pass", [](auto&, DaySheet& d, BookingEntry& e) { d.openTwosomesAM = 3; e.party = 2; }, false, "", EntryFocus::None},
        {"operator twosome", [](auto&, DaySheet& d, BookingEntry& e) { d.openTwosomesAM = 2; d.openTwosomesPM = 2; e.party = 2; e.mode = ReservationMode::OperatorEdit; }, false, "", EntryFocus::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh copies for each case; otherwise a changed setting or twosome count would carry
        // over into the cases after it.
        SettingsRecord s = base;
        DaySheet d = sheet;
        BookingEntry e;
        e.mode = ReservationMode::Member;
        e.currentNumber = 10;
        // Eight in the morning with a full foursome avoids the rules on singles and twosomes, and
        // the AM limit applies once a case lowers the party to two.
        e.time = 480;
        e.party = 4;
        c.set(s, d, e);
        const Refusal r = checkAdd(s, d, e);
        EXPECT_EQ(r.beep, c.beep);
        EXPECT_EQ(r.note, c.note);
        EXPECT_EQ(r.focus, c.focus);
        // The party box is emptied only when the number of players itself is refused. In the other
        // cases the typed number stays.
        EXPECT_EQ(r.clearParty, c.focus == EntryFocus::Party);
    }
}

// The entry's party is the size after the change, not the number of people joining: 2 becoming 4
// means that two join. Players added is the growth and does not go below zero, so a party
// shrinking from 3 to 2 adds 0.
TEST(ReservationRules, MergingIntoABooking) {
    SettingsRecord s = settingsWith();
    core::MemberRecord joiner = testing_support::memberRecord(20, "BROWN", "LEE");
    joiner.ClassCode = 0;
    struct Case {
        const char* what;
        int booker, oldPlayers, party, current;
        ReservationMode mode;
        bool singlesWithThree;
        std::string note;
        std::string name1, name3, name4;
        int playersAdded;
    } cases[] = {
        {"twosome joins twosome", 10, 2, 4, 20, ReservationMode::Member, true, "", "SMITH", "BROWN", "KING", 2},
        {"single joins threesome", 10, 3, 4, 20, ReservationMode::Member, true, "", "SMITH", "", "BROWN", 1},
        {"single with three not allowed", 10, 3, 4, 20, ReservationMode::Member, false, "Grouping with single not allowed!", "SMITH", "", "", 0},
        {"another member's booking", 10, 2, 3, 20, ReservationMode::Member, true, "Cannot replace other member's tee-time!", "SMITH", "", "", 0},
        {"own booking grows", 20, 2, 3, 20, ReservationMode::Member, true, "", "SMITH", "", "", 1},
        {"own booking shrinks", 20, 3, 2, 20, ReservationMode::Member, true, "", "SMITH", "", "", 0},
        {"operator takes the booking over", 10, 2, 3, 20, ReservationMode::OperatorEdit, true, "", "BROWN", "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, because s is shared by the whole loop and a case that forbids the
        // grouping would otherwise affect the next.
        s.AllowSingleWithThree = c.singlesWithThree ? "Y" : "N";
        TeeTimeRecord b = booking(4, 480, c.oldPlayers, c.booker).record;
        BookingEntry e;
        e.mode = c.mode;
        e.currentNumber = c.current;
        e.time = 480;
        e.party = c.party;
        // The size the sheet showed when the row was chosen. Here it agrees with the stored
        // record, as it does when nobody else has changed the booking.
        e.oldParty = c.oldPlayers;
        e.selectedRecord = 4;
        // A fourth name is typed in every case, but it is kept only when the fourth place is free
        // for it. When two join two, BROWN takes place 3 and KING place 4; a single joining three
        // takes place 4 himself; in a party of three or two the name is dropped.
        e.name4 = "KING";
        const Merge m = mergeBooking(s, b, e, joiner, false, Day);
        EXPECT_EQ(m.refusal.note, c.note);
        EXPECT_EQ(m.refusal.beep, !c.note.empty());
        // After a refusal only the note and the beep matter; the merged record is not looked at.
        if (!c.note.empty()) continue;
        EXPECT_EQ(m.record.Players, c.party);
        EXPECT_EQ(m.record.Name1.trimmed(), c.name1);
        EXPECT_EQ(m.record.Name3.trimmed(), c.name3);
        EXPECT_EQ(m.record.Name4.trimmed(), c.name4);
        // Holds even where the operator puts BROWN into Name1: the booking still belongs to number
        // 10.
        EXPECT_EQ(m.record.BookerNumber, c.booker);  // the booker stays
        EXPECT_EQ(m.playersAdded, c.playersAdded);
    }
    // The guest entry: a twosome joining a guest twosome names the party anew; a smaller party keeps its names.
    TeeTimeRecord g = booking(5, 480, 2, 999, "VISITOR").record;
    BookingEntry e;
    e.mode = ReservationMode::OperatorEdit;
    e.currentNumber = 999;
    e.time = 480;
    e.party = 4;
    e.oldParty = 2;
    e.guestName1 = "GREEN";
    e.guestName2 = "FEES";
    Merge m = mergeBooking(s, g, e, joiner, true, Day);
    EXPECT_EQ(m.record.Name1.trimmed(), "GREEN");
    EXPECT_EQ(m.playersAdded, 2);
    e.party = 1;
    // Merges into g again, not into the previous result. VISITOR coming back shows that the first
    // merge worked on a copy and left g as it was.
    m = mergeBooking(s, g, e, joiner, true, Day);
    EXPECT_EQ(m.record.Name1.trimmed(), "VISITOR");
    EXPECT_EQ(m.record.Players, 1);
}

// With the second argument false three carts are refused although five are available; with it true
// three pass. The number available binds either way, so one cart out of none is refused, while
// asking for no carts passes even then.
TEST(ReservationRules, CartsBox) {
    EXPECT_TRUE(cartsEntryAllowed(2, false, 5));
    EXPECT_FALSE(cartsEntryAllowed(3, false, 5));
    EXPECT_TRUE(cartsEntryAllowed(3, true, 5));
    EXPECT_FALSE(cartsEntryAllowed(1, true, 0));
    EXPECT_TRUE(cartsEntryAllowed(0, false, 0));
}

// ---- on files: booking, joining and cancelling with the statistics ----

namespace {
// A club folder on disk with three members: 10, 20 and the guest entry 999. The member order
// matters: data is built from the path of dir, so dir must be declared first, and it is also
// destroyed last.
struct BookingFolder {
    TempDir dir;
    core::ClubData data{dir.path()};
    const std::int32_t march = core::dateKey(core::Date{2027, 3, 9});
    const std::int32_t today = core::dateKey(core::Date{2027, 3, 1});
    testing_support::FixedRandom random;
    BookingFolder() {
        // Must come before the files are opened, so that the settings are in place when data reads
        // them.
        testing_support::writeSettings(dir, [](SettingsRecord& s) { s = settingsWith(); });
        // EXPECT and not ASSERT, because the ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(data.openDataFiles().ok());
        auto smith = testing_support::memberRecord(10, "SMITH", "PAT");
        // SMITH gets class 1 while BROWN stays in class 0, so the statistics can show whose class
        // a player was counted under.
        smith.ClassCode = 1;
        testing_support::addMember(data, smith);
        testing_support::addMember(data, testing_support::memberRecord(20, "BROWN", "LEE"));
        testing_support::addMember(data, testing_support::memberRecord(999, "GUEST", ""));
    }
    // Describes a new booking. To join or change an existing one, the caller also sets
    // selectedRecord and oldParty.
    BookingEntry entry(int number, int time, int party, int carts = 0) {
        BookingEntry e;
        e.mode = ReservationMode::Member;
        e.currentNumber = number;
        e.time = time;
        e.party = party;
        e.carts = carts;
        return e;
    }
    // Reads the day anew on each call. On a draw day this also writes the drawn times back to the
    // file, so calling it is not free of effects.
    DaySheet sheet(int number, ReservationMode mode = ReservationMode::Member) {
        return drawDay(data, mode, number, march, today);
    }
    AddResult add(const DaySheet& sheet, const BookingEntry& e) { return addBooking(data, sheet, e, random); }
    // The number must belong to a stored member, since the result of the lookup is dereferenced
    // unchecked.
    int teeTimeCount(int number) { return memberByNumber(data, number)->record.TeeTimeCount; }
};
}  // namespace

TEST(ReservationBooking, BookingAndCancellingKeepTheMarchStatistics) {
    BookingFolder f;
    AddResult r = f.add(f.sheet(10), f.entry(10, 480, 3, 2));
    ASSERT_EQ(r.outcome, AddOutcome::Booked);
    const TeeTimeRecord rec = *TeeTimeBook(f.data).read(r.recordNo);
    EXPECT_EQ(rec.Name1.trimmed(), "SMITH");
    EXPECT_EQ(rec.BookerFirstName.trimmed(), "PAT");
    EXPECT_EQ(rec.BookerClass, 1);
    // 9 March is not a draw day under these settings, so no key is drawn.
    EXPECT_EQ(rec.DrawKey, 0);
    EXPECT_EQ(f.teeTimeCount(10), 1);
    // The first index is the booker's class, here SMITH's 1, and the second is the month counted
    // from 0. Carts are counted by month alone.
    EXPECT_EQ(f.data.settings.BookedPlayers[1][2], 3);  // March is element 2
    EXPECT_EQ(f.data.settings.BookedCarts[2], 2);

    // A second time the same day is refused; joining the threesome is not.
    auto sheet = f.sheet(10);
    EXPECT_TRUE(sheet.memberHasTime);
    EXPECT_EQ(f.add(sheet, f.entry(10, 600, 4)).refusal.note, "Sorry, one Tee-Time Per Day!");
    // Party is the new total, so one player joins the three. The two carts are those already
    // booked, which is why the cart count below stays at 2.
    BookingEntry join = f.entry(20, 480, 4, 2);
    join.selectedRecord = r.recordNo;
    join.oldParty = 3;
    ASSERT_EQ(f.add(f.sheet(20), join).outcome, AddOutcome::Merged);
    EXPECT_EQ(TeeTimeBook(f.data).read(r.recordNo)->Name4.trimmed(), "BROWN");
    // 4 - 3 = 1, counted under class 0 of BROWN, who joined, and not under SMITH's class.
    EXPECT_EQ(f.data.settings.BookedPlayers[0][2], 1);  // only the player the change added
    EXPECT_EQ(f.data.settings.BookedCarts[2], 2);

    // Cancelling: only the booker, then the counters move from booked to cancelled.
    sheet = f.sheet(20);
    // BROWN plays in this party but SMITH booked it, and only the booker's number counts for a
    // member.
    CancelEntry c{ReservationMode::Member, 20, 4, r.recordNo, "", r.recordNo};
    EXPECT_EQ(cancelBooking(f.data, sheet, c).refusal.note, "Cannot cancel other member's tee-time!");
    c.currentNumber = 10;
    c.rowRecord = 0;  // a row of another booking
    EXPECT_TRUE(cancelBooking(f.data, f.sheet(10), c).refusal.beep);
    c.rowRecord = r.recordNo;
    EXPECT_TRUE(cancelBooking(f.data, f.sheet(10), c).cancelled);
    // The record stays in the file with status C, so record numbers do not move; the sheet leaves
    // it out of the active bookings.
    EXPECT_EQ(TeeTimeBook(f.data).read(r.recordNo)->Status.str(), "C");
    EXPECT_EQ(f.teeTimeCount(10), 0);
    // The whole party of four is taken from the booker's class, although BROWN was counted under
    // class 0. Class 1 therefore goes from 3 to -1.
    EXPECT_EQ(f.data.settings.BookedPlayers[1][2], 3 - 4);
    EXPECT_EQ(f.data.settings.BookedCarts[2], 0);
    EXPECT_EQ(f.data.settings.CancelledPlayers[2], 4);
    EXPECT_TRUE(f.sheet(10).active.empty());
    // The statistics reached settings.txt.
    core::RecordFile<SettingsRecord> file;
    file.open(f.dir.file("settings.txt"));
    EXPECT_EQ(file.read(1)->CancelledPlayers[2], 4);
}

// addBooking must look at the stored bookings again and not rely on the sheet it is given, which
// was drawn while 8:00 was still free.
TEST(ReservationBooking, TimeTakenMeanwhileByAnotherComputerIsReserved) {
    BookingFolder f;
    const DaySheet stale = f.sheet(10);  // drawn before the other computer booked
    // A second ClubData on the same folder stands for the other computer: it shares the files but
    // has its own copy of the settings.
    core::ClubData other(f.dir.path());
    ASSERT_TRUE(other.openDataFiles().ok());
    const DaySheet otherSheet = drawDay(other, ReservationMode::Member, 20, f.march, f.today);
    ASSERT_EQ(addBooking(other, otherSheet, f.entry(20, 480, 4), f.random).outcome,
              AddOutcome::Booked);
    const AddResult r = f.add(stale, f.entry(10, 480, 4));
    EXPECT_EQ(r.outcome, AddOutcome::Refused);
    EXPECT_EQ(r.refusal.message, "Time Reserved!");
    // One record, the other computer's. The refused booking left neither a record nor a higher
    // count for SMITH.
    EXPECT_EQ(f.data.teeTimes.count(), 1);
    EXPECT_EQ(f.teeTimeCount(10), 0);
}

TEST(ReservationBooking, GuestEntryBooksUnderTheGuestNames) {
    BookingFolder f;
    BookingEntry e = f.entry(999, 480, 2);
    e.mode = ReservationMode::OperatorEdit;
    e.guestName1 = "VISITOR ";
    e.guestName2 = "PARTY";
    e.guestContact = "555-0100";
    const AddResult r = f.add(f.sheet(999, ReservationMode::OperatorEdit), e);
    ASSERT_EQ(r.outcome, AddOutcome::Booked);
    const auto rec = *TeeTimeBook(f.data).read(r.recordNo);
    EXPECT_EQ(rec.Name1.trimmed(), "VISITOR");
    EXPECT_EQ(rec.GuestContact.trimmed(), "555-0100");
    // The guest entry has no first name to store, so the fixed twelve-character field is all
    // blanks.
    EXPECT_EQ(rec.BookerFirstName.str(), std::string(12, ' '));
    // Bookings of the guest entry are not added to the tee-time count of member record 999.
    EXPECT_EQ(f.teeTimeCount(999), 0);
    const auto sheet = f.sheet(999, ReservationMode::OperatorEdit);
    EXPECT_FALSE(sheet.memberHasTime);  // the guest entry may book many times a day
    bool shown = false;
    for (const auto& row : sheet.rows) shown = shown || (row.recordNo == r.recordNo && row.name == "VISITOR PARTY");
    EXPECT_TRUE(shown);
    // A number nobody has books nothing.
    EXPECT_TRUE(f.add(sheet, f.entry(4321, 600, 4)).refusal.beep);
}

TEST(ReservationBooking, DrawDayWritesTheNewTimesBack) {
    BookingFolder f;
    // Changed in memory after opening, which is enough because the day is drawn from
    // data.settings.
    f.data.settings.RandomDay = "IIRIIII";  // 9 March 2027 is a Tuesday
    TeeTimeBook book(f.data);
    // Appended as records 1, 2 and 3. By key the order is record 2, then 3, then 1, so they get
    // 360, 368 and 375 whatever times they were booked for.
    for (auto [time, key] : {std::pair{700, 3}, std::pair{500, 1}, std::pair{900, 2}}) {
        TeeTimeRecord t = booking(0, time, 4).record;
        t.TeeDate = f.march;
        t.DrawKey = static_cast<std::int16_t>(key);
        book.append(t, false);
    }
    const DaySheet sheet = f.sheet(10, ReservationMode::OperatorEdit);
    EXPECT_TRUE(sheet.drawDay);
    // Read from the book and not from the sheet, to show that the drawn times were stored.
    EXPECT_EQ(book.read(2)->TeeTime, 360);
    EXPECT_EQ(book.read(3)->TeeTime, 368);
    EXPECT_EQ(book.read(1)->TeeTime, 375);
    ASSERT_EQ(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.rows[0].recordNo, 2);
}

TEST(ReservationBooking, TwoComputersJoiningOneTwosomeBookOnePartyAndRefuseTheOther) {
    BookingFolder f;
    testing_support::addMember(f.data, testing_support::memberRecord(30, "JONES", "KIM"));
    const AddResult twosome = f.add(f.sheet(10), f.entry(10, 480, 2));
    ASSERT_EQ(twosome.outcome, AddOutcome::Booked);

    // A and B both show the day with the twosome, then each adds a pair to it.
    core::ClubData a(f.dir.path()), b(f.dir.path());
    ASSERT_TRUE(a.openDataFiles().ok());
    ASSERT_TRUE(b.openDataFiles().ok());
    const DaySheet sheetA = drawDay(a, ReservationMode::Member, 20, f.march, f.today);
    const DaySheet sheetB = drawDay(b, ReservationMode::Member, 30, f.march, f.today);
    BookingEntry joinA = f.entry(20, 480, 4), joinB = f.entry(30, 480, 4);
    joinA.selectedRecord = joinB.selectedRecord = twosome.recordNo;
    // Both entries say that the booking had two players. That is still true when A saves, but by
    // B's turn the record holds four, and the difference gives B away as out of date.
    joinA.oldParty = joinB.oldParty = 2;
    joinA.name4 = "GREEN";
    joinB.name4 = "WHITE";
    ASSERT_EQ(addBooking(a, sheetA, joinA, f.random).outcome, AddOutcome::Merged);
    const AddResult second = addBooking(b, sheetB, joinB, f.random);
    EXPECT_EQ(second.outcome, AddOutcome::Refused);
    EXPECT_EQ(second.refusal.message, "Tee-Time Changed On Another Computer! Choose Again.");

    // One whole party joined; the other party's names were never written over it.
    const TeeTimeRecord rec = *TeeTimeBook(f.data).read(twosome.recordNo);
    EXPECT_EQ(rec.Players, 4);
    EXPECT_EQ(rec.Name1.trimmed(), "SMITH");
    EXPECT_EQ(rec.Name3.trimmed(), "BROWN");
    EXPECT_EQ(rec.Name4.trimmed(), "GREEN");
    core::RecordFile<SettingsRecord> file;
    // Read from the file, because A counted its pair through its own ClubData and not through
    // f.data.
    file.open(f.dir.file("settings.txt"));
    EXPECT_EQ(file.read(1)->BookedPlayers[1][2], 2);  // SMITH's twosome
    EXPECT_EQ(file.read(1)->BookedPlayers[0][2], 2);  // one pair joined; the refused pair counts nothing
    // Drawn again, B's sheet shows the foursome.
    const DaySheet redrawn = drawDay(b, ReservationMode::Member, 30, f.march, f.today);
    ASSERT_EQ(redrawn.active.size(), 1u);
    EXPECT_EQ(redrawn.active[0].record.Players, 4);
}

// ---- draw days ----

TEST(DrawDay, DrawnBookingsThenOneFreeSlotWhereANewPartyBooks) {
    // Zero covers the empty draw day, where the free slot is the only row.
    for (int already : {0, 1, 6}) {
        for (ReservationMode mode : {ReservationMode::Member, ReservationMode::OperatorEdit}) {
            SCOPED_TRACE(std::to_string(already) + (mode == ReservationMode::Member ? " member" : " operator"));
            // A new folder for each combination, since the bookings made in one would add rows to
            // the next.
            BookingFolder f;
            f.data.settings.RandomDay = "IIRIIII";  // 9 March 2027 is a Tuesday
            // Earlier parties, booked by the operator for the guest entry, each on the free row.
            for (int i = 0; i < already; ++i) {
                const DaySheet sheet = f.sheet(999, ReservationMode::OperatorEdit);
                ASSERT_EQ(sheet.rows.size(), static_cast<std::size_t>(i + 1));
                // The time comes from the free row at the end of a sheet drawn just before,
                // because that row moves one slot on with every booking.
                BookingEntry e = f.entry(999, sheet.rows.back().time, 4);
                e.mode = ReservationMode::OperatorEdit;
                e.guestName1 = "PARTY" + std::to_string(i);
                ASSERT_EQ(f.add(sheet, e).outcome, AddOutcome::Booked);
            }
            const DaySheet sheet = f.sheet(10, mode);
            ASSERT_EQ(sheet.rows.size(), static_cast<std::size_t>(already + 1));
            const auto slots = slotTimes(teeDayOf(f.data.settings), 7.5, false, already + 1);
            for (int i = 0; i < already; ++i) EXPECT_EQ(sheet.rows[static_cast<std::size_t>(i)].time, slots[static_cast<std::size_t>(i)]);
            const SheetRow& free = sheet.rows.back();
            EXPECT_EQ(free.recordNo, 0);
            EXPECT_EQ(free.time, slots.back());
            EXPECT_TRUE(free.mark.empty());

            // Set only now, so that the earlier parties' bookings cannot use up the value meant
            // for this one.
            f.random.values = {0.25};
            BookingEntry e = f.entry(10, free.time, 4);
            e.mode = mode;
            const AddResult r = f.add(sheet, e);
            ASSERT_EQ(r.outcome, AddOutcome::Booked);
            // 0.25 x 32768 = 8192.
            EXPECT_EQ(TeeTimeBook(f.data).read(r.recordNo)->DrawKey, 8192);
            EXPECT_EQ(f.sheet(10, mode).rows.size(), static_cast<std::size_t>(already + 2));
        }
    }
}

TEST(DrawDay, TheDrawFollowsTheKeysDrawnAtBooking) {
    // The same six requests drawn with two different sequences of numbers.
    auto order = [](std::deque<double> draws) {
        BookingFolder f;
        f.data.settings.RandomDay = "IIRIIII";
        f.random.values = draws;
        for (int i = 0; i < 6; ++i) {
            const DaySheet sheet = f.sheet(999, ReservationMode::OperatorEdit);
            BookingEntry e = f.entry(999, sheet.rows.back().time, 4);
            e.mode = ReservationMode::OperatorEdit;
            e.guestName1 = "PARTY" + std::to_string(i);
            EXPECT_EQ(f.add(sheet, e).outcome, AddOutcome::Booked);
        }
        std::vector<int> records;
        for (const SheetRow& row : f.sheet(999, ReservationMode::OperatorEdit).rows)
            if (row.recordNo) records.push_back(row.recordNo);
        return records;
    };
    EXPECT_EQ(order({0.9, 0.1, 0.5, 0.3, 0.7, 0.2}), (std::vector<int>{2, 6, 4, 3, 5, 1}));
    EXPECT_EQ(order({0.4, 0.8, 0.05, 0.6, 0.95, 0.3}), (std::vector<int>{3, 6, 1, 4, 2, 5}));
    // Another day keeps the key 0 and its times.
    BookingFolder f;
    // A number is ready to be drawn, so a key of 0 below shows that an ordinary day does not use
    // it.
    f.random.values = {0.9};
    const AddResult r = f.add(f.sheet(10), f.entry(10, 480, 4));
    EXPECT_EQ(TeeTimeBook(f.data).read(r.recordNo)->DrawKey, 0);
}

TEST(DrawDay, KeysCoverTheWholeRange) {
    testing_support::FixedRandom random;
    // The last value is the largest double below 1. Times 32768 it must be cut down to 32767, the
    // largest 16-bit value; rounding would give 32768, which does not fit the record's key.
    random.values = {0.0, 0.5, std::nextafter(1.0, 0.0)};
    EXPECT_EQ(drawKeyFrom(random), 0);
    EXPECT_EQ(drawKeyFrom(random), 16384);
    EXPECT_EQ(drawKeyFrom(random), 32767);
}

TEST(DrawDay, AMemberSeesTheDrawnTimesOnlyFromTheMinimumLeadDay) {
    SettingsRecord s = settingsWith();
    s.RandomDay = "IRIIIII";  // Monday
    s.ShowRandomTimes = "Y";
    s.MinLeadDays = 2;
    // Puts the Monday five days ahead, beyond the minimum lead of two days.
    const std::int32_t today = Day - 5;
    struct Case {
        const char* what;
        ReservationMode mode;
        std::int32_t day;
        const char* showRandom;
        bool hidden;
    } cases[] = {
        {"member, five days ahead", ReservationMode::Member, Day, "Y", true},
        {"member, on the minimum lead day", ReservationMode::Member, today + 2, "Y", false},
        {"operator", ReservationMode::OperatorEdit, Day, "Y", false},
        {"times always shown", ReservationMode::Member, Day, "N", false},
        {"not a draw day", ReservationMode::Member, Day + 1, "Y", false},
    };
    for (const Case& c : cases) {
        s.ShowRandomTimes = c.showRandom;
        EXPECT_EQ(drawnTimesHidden(s, c.mode, c.day, today), c.hidden) << c.what;
    }

    // Hidden: the requests in the order they were made, without times, in the drawn rows.
    s.ShowRandomTimes = "Y";
    std::vector<DayBooking> day{booking(1, 400, 4, 11), booking(2, 500, 4, 12), booking(3, 600, 4, 13)};
    // Keys 30, 10 and 20 give the drawn order 2, 3, 1, which differs from the booking order 1, 2,
    // 3, so the two sheets can be told apart.
    day[0].record.DrawKey = 30;
    day[1].record.DrawKey = 10;
    day[2].record.DrawKey = 20;
    SheetViewer member = viewer(ReservationMode::Member);
    // Set by hand because buildDaySheet takes this from the viewer; whether the times are to be
    // hidden is decided separately by drawnTimesHidden.
    member.hideDrawnTimes = true;
    const DaySheet hidden = buildDaySheet(s, member, Day, day, std::nullopt);
    const DaySheet shown = buildDaySheet(s, viewer(ReservationMode::OperatorEdit), Day, day, std::nullopt);
    ASSERT_EQ(hidden.rows.size(), 4u);
    ASSERT_EQ(shown.rows.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows in drawn order would give the draw away even with the times left out, so the hidden
        // sheet keeps the order of the records.
        EXPECT_EQ(hidden.rows[i].recordNo, static_cast<int>(i + 1));
        EXPECT_TRUE(hidden.rows[i].timeHidden);
        EXPECT_FALSE(shown.rows[i].timeHidden);
    }
    EXPECT_EQ((std::vector<int>{shown.rows[0].recordNo, shown.rows[1].recordNo, shown.rows[2].recordNo}),
              (std::vector<int>{2, 3, 1}));
    EXPECT_FALSE(hidden.rows[3].timeHidden);  // the free slot is a time to book
    // Three parties take the first three slots on either sheet, so both offer the fourth.
    EXPECT_EQ(hidden.rows[3].time, shown.rows[3].time);
}
