/*
 * Turns a date key into a printable page: title, one line per slot of the day, totals and
 * cancellations. Bookings are picked through the date index and split by status. The slot loop
 * then prints the active ones whose time equals the slot's, and falls back to a tournament's name
 * where there is none. Totals grow inside that loop, so they follow what was printed. The title
 * step writes into the settings; the rest just reads the club data.
 */
#include "club/StartSheet.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "club/Reports.h"
#include "club/TeeTimeBook.h"
#include "core/Dates.h"
#include "core/ExchangeSort.h"
#include "core/Rounding.h"
#include "report/Fields.h"

namespace club {

namespace {

constexpr std::array<const char*, 7> DayNames{"Sunday", "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Day {
    int year, month, day;
};

// Undoes the date key, which is year * 420 + month * 32 + day: 851317 gives year 2026 with 397
// left, and 397 is month 12, day 13. The parts are not checked here.
Day dayOf(std::int32_t key) {
    const int year = key / 420;
    const int rest = key - year * 420;
    return {year, rest / 32, rest % 32};
}

// 0 for Sunday to 6 for Saturday; -1 for a key that is no date.
int weekdayOf(std::int32_t key) {
    const Day d = dayOf(key);
    const std::chrono::year_month_day ymd{std::chrono::year(d.year), std::chrono::month(static_cast<unsigned>(d.month)),
                                          std::chrono::day(static_cast<unsigned>(d.day))};
    // Key 0 and dates such as February 30 stop here; sys_days would otherwise carry a day past the
    // month's end into the next month.
    if (key <= 0 || !ymd.ok()) return -1;
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(ymd)).c_encoding());
}

// Str$-like: a leading blank for a number that is not negative.
std::string plainNumber(int n) { return std::string(n >= 0 ? " " : "") + std::to_string(n); }

std::string joined(const std::string& a, const std::string& b) { return core::trimSpaces(a) + " " + core::trimSpaces(b); }

}  // namespace

std::string longDayText(std::int32_t key) {
    const int w = weekdayOf(key);
    // Past this test the month is 1 to 12, so d.month - 1 stays inside MonthNames.
    if (w < 0) return {};
    const Day d = dayOf(key);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %s %02d, %04d", DayNames[static_cast<std::size_t>(w)],
                  MonthNames[static_cast<std::size_t>(d.month - 1)], d.day, d.year);
    return buf;
}

report::Report startSheet(std::int32_t dayKey, core::ClubData& data) {
    const core::SettingsRecord& s = data.settings;
    const std::string title = placeProgramTitle(data.settings);
    report::Report out;
    out.caption = "Start Sheet " + core::dateText(dayKey);
    out.add(report::Line{title + "    " + "    TEE TIME RESERVATIONS FOR " + longDayText(dayKey), true});
    out.add("");
    out.add("");

    // The day's tournaments: the first restricted-time record of the date.
    std::optional<core::RestrictedTimeRecord> tournaments;
    if (dayKey != 0) {
        const int count = data.restrictedTimes.count();
        for (int n = 1; n <= count && !tournaments; ++n)
            if (auto r = data.restrictedTimes.read(n); r && r->TournDate == dayKey) tournaments = r;
    }
    // The carts of all the day's tournament slots count, even where bookings fill those slots.
    int tournamentCarts = 0;
    if (tournaments)
        for (auto c : tournaments->TournCarts) tournamentCarts += c;

    const int w = weekdayOf(dayKey);
    const bool drawDay = w >= 0 && s.RandomDay.bytes[static_cast<std::size_t>(w)] == 'R';
    struct Booking {
        int key;
        core::TeeTimeRecord rec;
    };
    std::vector<Booking> active, cancelled;
    for (const auto& e : data.teeTimeIndex.entries) {
        // The index narrows the search; the record's own date is compared below as well, so an
        // entry that disagrees with its record puts nothing on the sheet.
        if (e.dateKey != dayKey || dayKey == 0) continue;
        const auto rec = data.teeTimes.read(e.recordNo);
        if (!rec || rec->TeeDate != dayKey) continue;
        if (rec->Status.bytes[0] == 'C') cancelled.push_back({0, *rec});
        else active.push_back({drawDay ? rec->DrawKey : rec->TeeTime, *rec});
    }
    // The slot loop picks bookings by time, so this order shows where two share a slot: on a draw
    // day the lower draw key is printed first.
    core::exchangeSort(active, [](const Booking& a, const Booking& b) { return a.key > b.key; });

    const double step = s.teeInterval();
    int slotCount = static_cast<int>(core::roundHalfEven((s.LastTeeTime - s.FirstTeeTime) / step));
    if (slotCount == 0) slotCount = 96;
    // The first slot is the multiple of the step nearest to the first tee time, and can lie before
    // it: 423 with a step of 10 starts at 420.
    double slot = core::roundHalfEven(core::roundHalfEven(s.FirstTeeTime / step) * step);
    int t = static_cast<int>(slot);
    int players = 0, carts = 0;
    for (int drawn = 1; drawn <= slotCount && t < s.LastTeeTime; ++drawn) {
        const std::string time = std::string("    ") + core::timeTextPlain(t) + "  ";
        bool booked = false;
        for (const Booking& b : active) {
            if (b.rec.TeeTime != t) continue;
            booked = true;
            const core::TeeTimeRecord& r = b.rec;
            const bool guest = r.BookerNumber == s.GuestEntryNumber;
            std::string line = time + (guest ? joined(r.Name1.str(), r.Name2.str()) : joined(r.Name1.str(), r.BookerFirstName.str())) +
                               " " + std::to_string(r.Players) + " PLAYERS";
            if (r.Carts > 0) line.append(" ").append(std::to_string(r.Carts)).append(" CARTS");
            const std::string contact = core::trimSpaces(r.GuestContact.str());
            if (contact.size() >= 4) line += " CREDIT CARD: " + r.GuestContact.str();
            out.add(line);
            const std::string names = core::trimSpaces(r.Name2.str() + r.Name3.str() + r.Name4.str());
            // A member's companions get a line of their own; a guest's second name is already on
            // the line above.
            if (!guest && !names.empty())
                out.add(std::string(11, ' ') + report::trimRight(r.Name2.str()) + " " + report::trimRight(r.Name3.str()) +
                        " " + report::trimRight(r.Name4.str()));
            players += r.Players;
            carts += r.Carts;
        }
        if (!booked) {
            std::string name;
            if (tournaments)
                if (const int i = tournamentSlotAt(*tournaments, t); i >= 0)
                    name = core::trimSpaces(tournaments->TournName[static_cast<std::size_t>(i)].str());
            out.add(time + name);
        }
        // slot keeps the fraction while t is the rounded time. With a step of 7.5 from 420 the
        // slots are 420, 428 and 435: the 0.1 lifts 427.5 to 427.6, so halves go up.
        slot += step;
        t = static_cast<int>(core::roundHalfEven(slot + 0.1));
    }

    out.add("");
    out.add(std::string("    TOTAL PLAYERS: ") + report::whole(players, 4) + " TOTAL CARTS: " + report::whole(carts + tournamentCarts, 4));
    out.add("");
    out.add(std::string("    CANCELLATIONS  ") + report::whole(static_cast<double>(cancelled.size()), 4));
    for (const Booking& b : cancelled)
        out.add(std::string("    ") + core::timeTextPlain(b.rec.TeeTime) + " " + plainNumber(b.rec.Players) + "PLAYERS " +
                plainNumber(b.rec.Carts) + " CARTS " + " CREDIT CARD: " + b.rec.GuestContact.str());
    return out;
}

}  // namespace club
