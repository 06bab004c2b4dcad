// The start sheet, line by line: every slot of the day, bookings, tournaments, totals, cancellations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/StartSheet.h"
#include "core/ClubData.h"
#include "core/Dates.h"
#include "support/Doubles.h"

using namespace club;

namespace {

// The key of a Sunday, so the weekday in the heading can be checked as well as the date.
const std::int32_t Day = core::dateKey(core::Date{2026, 12, 13});

// Gives each test its own folder and open data files. `dir` is declared before `data` because
// `data` is built from its path and must be destroyed before the folder goes.
struct StartSheetTest : ::testing::Test {
    testing_support::TempDir dir;
    core::ClubData data{dir.path()};

    void SetUp() override {
        ASSERT_TRUE(data.openDataFiles().ok());
        data.settings.FirstTeeTime = 420;  // 7:00 to 8:00 every 10 minutes: six slots
        // The last tee time is an end, not a slot: 480 (8:00) gets no line, and the sheet stops at
        // 07:50.
        data.settings.LastTeeTime = 480;
        data.settings.MinutesBetweenTeeOffs = 10;
        // A booking under this number prints its two names and the contact text instead of the
        // booker's name.
        data.settings.GuestEntryNumber = 999;
        data.settings.RandomDay = "IIIIIII";
    }

    void book(int time, int players, const char* last, const char* first, int carts = 0, char status = ' ',
              std::int32_t day = Day) {
        core::TeeTimeRecord r;
        r.BookerNumber = 101;
        r.TeeDate = day;
        r.TeeTime = static_cast<std::int16_t>(time);
        r.Players = static_cast<std::int16_t>(players);
        r.Name1 = last;
        r.BookerFirstName = first;
        r.Carts = static_cast<std::int16_t>(carts);
        r.Status = std::string(1, status);
        add(r);
    }
    // Writes straight to the tee-time file, so the index entry must be added by hand; without it
    // the file and the in-memory index would disagree. Record numbers start at 1, hence the check
    // for more than 0.
    void add(const core::TeeTimeRecord& r) {
        const int n = data.teeTimes.append(r);
        ASSERT_GT(n, 0);
        data.teeTimeIndex.entries.push_back({static_cast<std::int16_t>(n), r.TeeDate});
        data.teeTimeIndex.sort();
    }
};

TEST(LongDayText, WeekdayMonthDayAndYear) {
    EXPECT_EQ(longDayText(Day), "Sunday, Dec 13, 2026");
    EXPECT_EQ(longDayText(core::dateKey(core::Date{2027, 3, 1})), "Monday, Mar 01, 2027");
    // Key 0 stands for no date and gives an empty text.
    EXPECT_EQ(longDayText(0), "");
}

TEST_F(StartSheetTest, ADayWithoutReservationsPrintsEverySlotAndBlankTotals) {
    const auto sheet = startSheet(Day, data);
    const std::vector<std::string> want = {
        "FAIRLOW GOLF HANDICAPPING        TEE TIME RESERVATIONS FOR Sunday, Dec 13, 2026",
        "",
        "",
        "    07:00  ",
        "    07:10  ",
        "    07:20  ",
        "    07:30  ",
        "    07:40  ",
        "    07:50  ",
        "",
        "    TOTAL PLAYERS:      TOTAL CARTS:     ",
        "",
        "    CANCELLATIONS      ",
    };
    EXPECT_EQ(sheet.texts(), want);
    EXPECT_TRUE(sheet.lines[0].bold);
    EXPECT_FALSE(sheet.lines[3].bold);
}

TEST_F(StartSheetTest, BookingsTournamentsAndCancellations) {
    // Bookings are entered out of time order (7:20 before 7:00) to show that the sheet sorts by
    // time. The two at 7:20 each get a line, in the order they were added.
    book(440, 2, "SMITH", "JOHN", 1);
    book(420, 4, "JONES", "ANN");
    book(440, 1, "BROWN", "AL");
    // Cancelled: 07:10 must print as free, and its 3 players and 1 cart stay out of the totals.
    book(430, 3, "GONE", "X", 1, 'C');
    book(420, 4, "OTHERDAY", "Y", 0, ' ', Day + 1);
    core::TeeTimeRecord guest;
    guest.BookerNumber = 999;
    guest.TeeDate = Day;
    guest.TeeTime = 460;
    guest.Players = 2;
    guest.Name1 = "VISITOR";
    guest.Name2 = "PAIR";
    guest.GuestContact = "555-0101";
    add(guest);
    core::TeeTimeRecord named;
    named.BookerNumber = 102;
    named.TeeDate = Day;
    named.TeeTime = 470;
    named.Players = 3;
    named.Name1 = "KING";
    named.BookerFirstName = "BOB";
    named.Name2 = "LEE";
    named.Name3 = "MOSS";
    add(named);
    core::RestrictedTimeRecord t;
    t.TournDate = Day;
    // A row saved with an end and no start is an unused slot: it holds no time.
    t.TournName[0] = "NEVER HELD";
    t.TournEnd[0] = 480;
    t.TournName[1] = "LADIES OPEN";
    // The end is exclusive: 450 to 460 holds 07:30 alone, which leaves 07:40 to the guest booking.
    t.TournStart[1] = 450;
    t.TournEnd[1] = 460;
    t.TournCarts[1] = 6;
    ASSERT_GT(data.restrictedTimes.append(t), 0);

    const auto sheet = startSheet(Day, data);
    // Players: 4 + 2 + 1 + 2 + 3 = 12. Carts: 1 from SMITH plus 6 from the tournament = 7. KING's
    // further names go on a second line without a time.
    const std::vector<std::string> want = {
        "FAIRLOW GOLF HANDICAPPING        TEE TIME RESERVATIONS FOR Sunday, Dec 13, 2026",
        "",
        "",
        "    07:00  JONES ANN 4 PLAYERS",
        "    07:10  ",
        "    07:20  SMITH JOHN 2 PLAYERS 1 CARTS",
        "    07:20  BROWN AL 1 PLAYERS",
        "    07:30  LADIES OPEN",
        "    07:40  VISITOR PAIR 2 PLAYERS CREDIT CARD: 555-0101            ",
        "    07:50  KING BOB 3 PLAYERS",
        "           LEE MOSS ",
        "",
        "    TOTAL PLAYERS:   12 TOTAL CARTS:    7",
        "",
        "    CANCELLATIONS     1",
        "    07:10  3PLAYERS  1 CARTS  CREDIT CARD: " + std::string(20, ' '),
    };
    EXPECT_EQ(sheet.texts(), want);
}

}  // namespace
