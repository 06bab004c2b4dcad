// The tee-time default settings and the restricted times: what is shown and what is stored.
#include <gtest/gtest.h>

#include "club/TeeTimeDefaults.h"
#include "club/TeeTimeRestrictions.h"
#include "core/RecordFile.h"
#include "support/ClubBuilders.h"

using namespace club;
using core::SettingsRecord;
using testing_support::TempDir;

// Checks the path from a stored record to the text in the boxes and back, for the tee-time
// defaults and for the restricted times. Times are stored as minutes after midnight, and 0 stands
// for no time, so it shows as an empty box. The conversion tests work on records in memory; the
// two save tests open the data files in a temporary folder first and then read back what was
// written.
TEST(TeeTimeDefaults, SaveStoresOnlyItsFieldsWithTheFixedDayAndDefaultStep) {
    SettingsRecord s = SettingsRecord::blank();
    s.OperatorCode = "1234";
    s.BookedPlayers[1][2] = 9;
    s.ClassRestriction[3][4] = 500;
    s.MaxOpenTwosomesAM = 1;
    // Kept from before the first save, as the reference for the bytes that must not change.
    const SettingsRecord before = s;

    TeeTimeDefaults e = teeTimeDefaultsShown(s);
    EXPECT_EQ(e.minutesBetween, "7.5");  // a stored 0 shows the default
    EXPECT_EQ(e.minLeadDays, "");
    EXPECT_EQ(e.maxTwosomesAM, "1");
    e.minutesBetween = "";
    e.maxLeadDays = "7";
    e.minLeadDays = "1.5";   // rounded half to even
    e.cartsAvailable = "12";
    e.allowTwosomes = false;  // the limit boxes are hidden, their values still saved
    e.maxTwosomesPM = "3";
    e.randomDay[6] = true;
    e.allowCarts = true;
    applyTeeTimeDefaults(e, s);

    EXPECT_EQ(s.MinutesBetweenTeeOffs, 7.5f);
    // Nothing in the test enters these two: the day is stored as 6:00 AM (360) to 5:59 PM (1079).
    EXPECT_EQ(s.FirstTeeTime, 360);
    EXPECT_EQ(s.LastTeeTime, 1079);
    EXPECT_EQ(s.MinLeadDays, 2);
    EXPECT_EQ(s.MaxLeadDays, 7);
    EXPECT_EQ(s.CartsAvailable, 12);
    EXPECT_EQ(s.MaxOpenTwosomesAM, 1);
    EXPECT_EQ(s.MaxOpenTwosomesPM, 3);
    EXPECT_EQ(s.AllowTwosomes.str(), "N");
    EXPECT_EQ(s.AllowCarts.str(), "Y");
    // One letter for each of the seven days: only index 6 was ticked, so only the last is R.
    EXPECT_EQ(s.RandomDay.str(), "IIIIIIR");

    // Every byte outside the screen's fields is as it was.
    SettingsRecord onlyOthers = s;
    applyTeeTimeDefaults(teeTimeDefaultsShown(before), onlyOthers);
    // The same shown values are applied to both records, so the screen's fields agree, including
    // the step that turns from 0 into 7.5. A difference left in the encoded bytes would come from
    // a field the first save had no business touching.
    SettingsRecord expected = before;
    applyTeeTimeDefaults(teeTimeDefaultsShown(before), expected);
    EXPECT_EQ(onlyOthers.encode(), expected.encode());
    EXPECT_EQ(s.OperatorCode.str().substr(0, 4), "1234");
    EXPECT_EQ(s.BookedPlayers[1][2], 9);
    EXPECT_EQ(s.ClassRestriction[3][4], 500);

    TeeTimeDefaults minutes = e;
    // The pairs deduce const char* and not array types, so texts of different lengths fit in one
    // list. Zero and negative steps fall back to 7.5, while a fraction such as 8.5 is kept.
    for (auto [typed, stored] : {std::pair{"10", 10.0f}, std::pair{"-3", 7.5f}, std::pair{"0", 7.5f}, std::pair{"8.5", 8.5f}}) {
        minutes.minutesBetween = typed;
        applyTeeTimeDefaults(minutes, s);
        EXPECT_EQ(s.MinutesBetweenTeeOffs, stored) << typed;
    }
}

TEST(TeeTimeDefaults, SaveWritesTheSettingsRecord) {
    TempDir dir;
    core::ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    TeeTimeDefaults e = teeTimeDefaultsShown(data.settings);
    e.guestEntryNumber = "999";
    ASSERT_TRUE(saveTeeTimeDefaults(data, e));
    // A second file object reads the record from disk, so the check does not rest on the settings
    // held in memory.
    core::RecordFile<SettingsRecord> file;
    file.open(dir.file("settings.txt"));
    EXPECT_EQ(file.read(1)->GuestEntryNumber, 999);
    EXPECT_EQ(file.read(1)->FirstTeeTime, 360);
}

TEST(RestrictedTimes, TimesTypedOnTheTwelveHourClock) {
    struct Case {
        const char* typed;
        int minutes;
        const char* plain;
        const char* withMeridiem;
    } cases[] = {
        {"730", 450, "07:30", "07:30 AM"}, {"1130", 690, "11:30", "11:30 AM"}, {"1", 780, "01:00", "01:00 PM"},
        {"3", 900, "03:00", "03:00 PM"},   {"12", 720, "12:00", "12:00 N "},   {"", 0, "", ""},
        {"0", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // One or two digits are whole hours, and small hours fall in the afternoon: 1 is 13 x 60 =
        // 780, while 730 stays in the morning as 7 x 60 + 30 = 450.
        EXPECT_EQ(minutesOf(c.typed), c.minutes);
        EXPECT_EQ(timeBoxShown(c.typed, false), c.plain);
        EXPECT_EQ(timeBoxShown(c.typed, true), c.withMeridiem);
        // What a box shows converts back to the same time.
        EXPECT_EQ(minutesOf(timeBoxShown(c.typed, true)), c.minutes);
    }
    EXPECT_TRUE(endBeforeStart("11:30", "07:30"));
    EXPECT_FALSE(endBeforeStart("07:30", "11:30"));
    // An empty end converts to 0 but does not count as earlier than the start.
    EXPECT_FALSE(endBeforeStart("11:30", ""));
    // The comparison needs the minutes, 660 against 900; as text, 11:00 would sort after 03:00.
    EXPECT_TRUE(endBeforeStart("03:00 PM", "11:00 AM"));
}

TEST(RestrictedTimes, StandardCellsStoreTimesAndAClearedCellKeepsItsValue) {
    SettingsRecord s = SettingsRecord::blank();
    s.ClassRestriction[0][0] = 450;
    s.ClassRestriction[0][1] = 690;
    StandardCells cells = standardCells(s);
    EXPECT_EQ(cells[0][0], "07:30 AM");
    EXPECT_EQ(cells[0][1], "11:30 AM");
    EXPECT_EQ(cells[6][11], "");
    cells[0][0] = "";
    // A typed 0 converts to no time, just like the empty cell above, so both stored values stay.
    cells[0][1] = "0";
    cells[6][10] = "01:00";
    cells[6][11] = "03:00";
    applyStandardCells(cells, s);
    EXPECT_EQ(s.ClassRestriction[0][0], 450);
    EXPECT_EQ(s.ClassRestriction[0][1], 690);
    EXPECT_EQ(s.ClassRestriction[6][10], 780);
    EXPECT_EQ(s.ClassRestriction[6][11], 900);
}

TEST(RestrictedTimes, AcceptFillsTheSelectedOrFirstFreeRow) {
    TournamentRows rows;
    const TournamentRow a{"07:30 AM", "11:30 AM", "MEN'S CUP", "40", "10"};
    // With -1 no row is selected and each call takes the next free one, until all four are filled.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(acceptTournament(rows, -1, a));
    const TournamentRows full = rows;
    EXPECT_FALSE(acceptTournament(rows, -1, TournamentRow{"01:00 PM", "", "X", "", ""}));
    EXPECT_EQ(rows, full);
    // Clearing the boxes and accepting on a selected row deletes the tournament.
    EXPECT_TRUE(acceptTournament(rows, 1, TournamentRow{}));
    EXPECT_TRUE(rows[1].empty());
    // Row 1 was just emptied and is the first free row, so the new tournament goes there.
    EXPECT_TRUE(acceptTournament(rows, -1, TournamentRow{"01:00 PM", "03:00 PM", "LADIES", "8", "2"}));
    EXPECT_EQ(rows[1].name, "LADIES");
}

TEST(RestrictedTimes, SaveRewritesTheDatesRecordOrAppendsANewOne) {
    TempDir dir;
    core::ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    const std::int32_t day = core::dateKey(core::Date{2026, 12, 20});
    TournamentRows rows;
    rows[0] = {"07:30 AM", "11:30 AM", "MEN'S CUP", "40", "10"};
    rows[2] = {"", "12:00 N ", "NO START", "4", "1"};  // saved with start 0: an unused slot
    // The result is the number of the record written, counted from 1.
    EXPECT_EQ(saveTournaments(data, rows, day), 1);
    // This is a copy of the record, so the checks after later saves read the file again.
    auto r = *data.restrictedTimes.read(1);
    EXPECT_EQ(r.TournDate, day);
    EXPECT_EQ(r.TournStart[0], 450);
    EXPECT_EQ(r.TournEnd[0], 690);
    EXPECT_EQ(r.TournName[0].trimmed(), "MEN'S CUP");
    EXPECT_EQ(r.TournPlayers[0], 40);
    EXPECT_EQ(r.TournCarts[0], 10);
    EXPECT_EQ(r.TournStart[2], 0);
    EXPECT_EQ(tournamentRows(r)[2], TournamentRow{});  // not shown again

    rows[1] = {"01:00 PM", "03:00 PM", "LADIES", "8", "2"};
    // The date already has a record, which is rewritten with all the rows; the count stays at 1.
    EXPECT_EQ(saveTournaments(data, rows, day), 1);
    EXPECT_EQ(data.restrictedTimes.count(), 1);
    EXPECT_EQ(data.restrictedTimes.read(1)->TournStart[1], 780);
    // No record has the next day's key yet, so this save appends one.
    EXPECT_EQ(saveTournaments(data, rows, day + 1), 2);
    EXPECT_EQ(data.restrictedTimes.count(), 2);
}
