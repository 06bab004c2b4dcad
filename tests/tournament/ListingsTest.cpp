// Player listings and mailing labels: who is listed in which order, the grid rows and printed lines,
// the label rows two across and the single label.
#include <gtest/gtest.h>

#include "TournamentBuilders.h"
#include "tournament/Listings.h"

using namespace tournament;
using testing_support::player;

namespace {

// The member number defaults to 0, which the label tests rely on to make a player a guest. The
// city is fixed, so every label in these tests carries the same third line.
PlayerRecord addressed(const char* last, const char* first, int handicap, int flight, const char* street,
                       const char* postal = "K1A 0B1", int member = 0) {
    PlayerRecord p = player(last, first, handicap);
    p.Flight = static_cast<std::int16_t>(flight);
    p.Street = street;
    p.City = "OTTAWA ON";
    p.PostalCode = postal;
    p.MemberNumber = static_cast<std::int16_t>(member);
    return p;
}

// Builds the three indexes the listings read, straight from the vector. Record numbers start at 1,
// so ps[0] is record 1, and record 0 stays free to mean that no player is meant. Sorting comes
// last because the entries are pushed in record order.
PlayerIndexes indexesOf(const std::vector<PlayerRecord>& ps) {
    PlayerIndexes ix;
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const int rec = static_cast<int>(i) + 1;
        ix.name.push_back({rec, ps[i].nameKey()});
        ix.handicap.push_back({rec, ps[i].Handicap});
        // A tee order of 0 means the player has no place in a group, so no entry is made. The pair
        // holds the place first and the record second, the reverse of the two indexes above.
        if (ps[i].TeeOrder > 0) ix.teeOrder.push_back({ps[i].TeeOrder, rec});
    }
    sortNameIndex(ix.name);
    sortHandicapIndex(ix.handicap);
    sortTeeOrder(ix.teeOrder);
    return ix;
}

// A fixed date keeps the printed heading, 12-13-2026, the same on every run.
const core::Date Today{2026, 12, 13};

}  // namespace

// One request is altered step by step, so each check builds on the settings before it. The flight
// chosen early on stays set, which shows that the later beeps come from the range, the order and
// the missing record.
TEST(ListingStart, RefusalsBeforeAnythingRuns) {
    ListingRequest r;
    EXPECT_EQ(listingStart(r), ListingStart::NoFlight);
    r.flight = 2;
    EXPECT_EQ(listingStart(r), ListingStart::Run);
    r.range = ListingRange::SinglePlayer;
    EXPECT_EQ(listingStart(r), ListingStart::Beep);  // Single Player with Alphabetical
    r.order = ListingOrder::MailingLabels;
    EXPECT_EQ(listingStart(r), ListingStart::Beep);  // no player picked: never record 0
    r.singleRecord = 3;
    EXPECT_EQ(listingStart(r), ListingStart::Run);
}

TEST(PlayerListing, OrdersByNameHandicapAndFlight) {
    std::vector<PlayerRecord> ps{addressed("WHITE", "WALTER", 12, 1, "1 A ST"), addressed("BROWN", "BETTY", 20, 2, "2 B ST"),
                                addressed("GREEN", "GUS", 3, 1, "3 C ST")};
    const auto ix = indexesOf(ps);
    ListingRequest r;
    r.range = ListingRange::All;
    // An item is a record number and a group number; a player's item has group 0. By last name the
    // order is BROWN, GREEN, WHITE, which are records 2, 3 and 1.
    EXPECT_EQ(playerListing(r, ps, ix), (std::vector<ListingItem>{{2, 0}, {3, 0}, {1, 0}}));
    r.order = ListingOrder::ByHandicap;
    // Handicaps 3, 12 and 20 belong to records 3, 1 and 2, so the lowest handicap comes first.
    EXPECT_EQ(playerListing(r, ps, ix), (std::vector<ListingItem>{{3, 0}, {1, 0}, {2, 0}}));
    r.range = ListingRange::ByFlight;
    // Limiting the range to flight 1 drops BROWN, who is in flight 2, and leaves the handicap
    // order of the others as it was.
    r.flight = 1;
    EXPECT_EQ(playerListing(r, ps, ix), (std::vector<ListingItem>{{3, 0}, {1, 0}}));
}

TEST(PlayerListing, ByGroupingListsGroupedPlayersOnceUnderTheirGroupAndTeeTime) {
    std::vector<PlayerRecord> ps{addressed("WHITE", "WALTER", 12, 1, ""), addressed("BROWN", "BETTY", 20, 1, ""),
                                 addressed("GREEN", "GUS", 3, 1, ""), addressed("BLACK", "BO", 8, 1, "")};
    ps[0].TeeOrder = 5, ps[0].GroupNumber = 2;
    ps[1].TeeOrder = 1, ps[1].GroupNumber = 1;
    ps[2].TeeOrder = 2, ps[2].GroupNumber = 1;  // BLACK is not grouped
    auto ix = indexesOf(ps);
    // WHITE's own record says place 5, so this entry for place 6 disagrees with it. The listing
    // has to pass over it, or WHITE would appear twice. It is added after the sort but has the
    // highest place, so the index is still in order.
    ix.teeOrder.push_back({6, 1});  // a stale second place of WHITE
    ListingRequest r;
    r.range = ListingRange::All;
    r.order = ListingOrder::ByGrouping;
    const auto items = playerListing(r, ps, ix);
    // Record 0 marks a group heading, with the group number beside it. Each heading stands before
    // its players, who follow in tee order, and BLACK, who has no place, is absent even though the
    // range is All.
    EXPECT_EQ(items, (std::vector<ListingItem>{{0, 1}, {2, 0}, {3, 0}, {0, 2}, {1, 0}}));

    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    settings.StartTime = 480;   // 8:00 AM
    // The half minute tests the rounding: group 2 starts one interval after group 1, at 480 + 7.5
    // = 487.5 minutes, shown as 8:08.
    settings.TeeInterval = 7.5f;
    const auto grid = listingGrid(items, ps, settings);
    ASSERT_EQ(grid.rows.size(), 5u);
    EXPECT_EQ(grid.rows[0], (std::vector<std::string>{"", "", std::string(18, ' ') + "  1  08:00 AM", "", "", "", ""}));
    EXPECT_EQ(grid.rows[1], (std::vector<std::string>{"", "", "BROWN BETTY", "Y", "", "20", ""}));
    EXPECT_EQ(grid.rows[3][2], std::string(18, ' ') + "  2  08:08 AM");  // 487.5 rounds up

    // The printed heading puts the time before the group number, the other way round from the
    // grid, and an empty line follows it. With the fourth argument false, no empty line separates
    // the players.
    const auto rep = listingReport(items, ps, settings, false, Today);
    EXPECT_EQ(rep.texts(), (std::vector<std::string>{
                               "   FAIRLOW QUILLET      12-13-2026",
                               "   NAME                        FLT  HC INDEX IC  GROUP  PAID ",
                               "   ----                        ---  -- ----- --  -----  ---- ",
                               "   08:00 AM    1",
                               "",
                               "   BROWN BETTY                   1  20        Y                               ",
                               "   GREEN GUS                     1   3        Y                               ",
                               "   08:08 AM    2",
                               "",
                               "   WHITE WALTER                  1  12        Y                               ",
                           }));
}

TEST(PlayerListing, PrintedLinesPlaceEveryColumnAndDoubleSpace) {
    // The last name has 15 letters and the first name 12, so with the space between them they take
    // 28 columns and end right where the flight column begins. Only the padding of the flight
    // number keeps the two apart.
    PlayerRecord p = addressed("MACDONALDSONNNN", "CHRISTOPHERR", 18, 12, "");
    p.HandicapIndex = 16.4f;
    p.Phone = "613-555-0199";
    std::vector<PlayerRecord> ps{p};
    const auto rep = listingReport({{1, 0}}, ps, TournamentSettingsRecord::blank(), true, Today);
    // Three heading lines, the player's line and the empty line that double spacing adds make
    // five.
    ASSERT_EQ(rep.lines.size(), 5u);
    EXPECT_EQ(rep.lines[3].text, "   MACDONALDSONNNN CHRISTOPHERR 12  18  16.4  Y                   613-555-0199");
    EXPECT_EQ(rep.lines[4].text, "");
    EXPECT_EQ(rep.rules.breakAt, 54);
    EXPECT_EQ(rep.rules.repeatHeading.size(), 2u);
}

TEST(MailingLabels, FivePlayersGiveThreeRowsAndTheLastHasOnlyALeftLabel) {
    std::vector<PlayerRecord> ps;
    for (const char* n : {"ADAMS", "BAKER", "COLE", "DAVIS", "EVANS"}) ps.push_back(addressed(n, "PAT", 0, 1, "9 ELM ST"));
    // EVANS comes fifth and so has no right-hand neighbour. Without a postal code here, that line
    // of the last row has nothing on either side.
    ps[4].PostalCode = "";
    const auto ix = indexesOf(ps);
    ListingRequest r;
    r.range = ListingRange::All;
    r.order = ListingOrder::MailingLabels;
    const auto records = labelPlayers(r, ps, ix);
    ASSERT_EQ(records.size(), 5u);
    const auto rep = labelReport(r, records, ps);
    const std::string gap(10, ' ');
    // Two leading blanks and a field of 32 put the right-hand label at column 44 after the gap of
    // ten. The text must not be longer than 32, because the subtraction is unsigned and would wrap
    // round.
    auto left = [](const std::string& s) { return "  " + s + std::string(32 - s.size(), ' '); };
    // Each row of labels takes six lines, four of text and two empty, so three rows give 18. Names
    // print first name first, although the labels are sorted by last name. A left label without a
    // neighbour keeps its padding and the gap.
    const std::vector<std::string> expected = {
        left("PAT ADAMS") + gap + "PAT BAKER", left("9 ELM ST") + gap + "9 ELM ST",
        left("OTTAWA ON") + gap + "OTTAWA ON", left("K1A 0B1") + gap + "K1A 0B1", "", "",
        left("PAT COLE") + gap + "PAT DAVIS", left("9 ELM ST") + gap + "9 ELM ST",
        left("OTTAWA ON") + gap + "OTTAWA ON", left("K1A 0B1") + gap + "K1A 0B1", "", "",
        left("PAT EVANS") + gap, left("9 ELM ST") + gap, left("OTTAWA ON") + gap,
        " ",  // no postal code on either side: a single blank
        "", "",
    };
    EXPECT_EQ(rep.texts(), expected);
    // The sheet begins with one empty line.
    EXPECT_EQ(report::paginate(rep)[0][0].y, 1);
}

TEST(MailingLabels, TwinNamesStillGiveTwoLabelsAndGuestsOnlyLeavesMembersOut) {
    // The twins differ only in their street, so a lookup by name would find the same record for
    // both. The other two each have one reason to be left out: a member number, or no street.
    std::vector<PlayerRecord> ps{addressed("SMITH", "PAT", 0, 1, "1 A ST"), addressed("SMITH", "PAT", 0, 1, "2 B ST"),
                                 addressed("MEMBER", "MO", 0, 1, "3 C ST", "X", 42), addressed("NOSTREET", "NO", 0, 1, "")};
    const auto ix = indexesOf(ps);
    ListingRequest r;
    r.range = ListingRange::All;
    r.order = ListingOrder::MailingLabels;
    const auto guests = labelPlayers(r, ps, ix);
    EXPECT_EQ(guests.size(), 2u);
    const auto rep = labelReport(r, guests, ps);
    EXPECT_NE(rep.lines[1].text.find("1 A ST"), std::string::npos);
    EXPECT_NE(rep.lines[1].text.find("2 B ST"), std::string::npos);
    r.guestsOnly = false;
    // Guests only is on by default. Turning it off brings MEMBER back, but NOSTREET still gets no
    // label: 3 of the 4 players.
    EXPECT_EQ(labelPlayers(r, ps, ix).size(), 3u);
}

TEST(MailingLabels, SheetsBreakAfterTheirRowsAndTheSingleLabelFeedsToTheNextOne) {
    std::vector<PlayerRecord> ps;
    // 22 labels two across make 11 rows, one more than the first sheet holds.
    for (int i = 0; i < 22; ++i) ps.push_back(addressed("PLAYER", "P", 0, 1, "1 A ST"));
    const auto ix = indexesOf(ps);
    ListingRequest r;
    r.range = ListingRange::All;
    r.order = ListingOrder::MailingLabels;
    r.guestsOnly = false;
    const auto pages = report::paginate(labelReport(r, labelPlayers(r, ps, ix), ps));
    ASSERT_EQ(pages.size(), 2u);  // 10 rows on the first 4"x1" sheet, 1 on the next
    EXPECT_EQ(pages[1][0].y, 1);
    for (const auto& page : pages) EXPECT_LT(page.back().y, 60);
    r.labelSize = 2;
    const auto taller = report::paginate(labelReport(r, labelPlayers(r, ps, ix), ps));
    ASSERT_EQ(taller.size(), 2u);  // 7 rows of 1.5" labels to a sheet
    for (const auto& page : taller) EXPECT_LT(page.back().y, 60);

    // The single label is indented by three blanks and has no padding. Its eight lines, empty ones
    // included, are 1.33 inches at six lines an inch, so the next label starts at the same height.
    r.range = ListingRange::SinglePlayer;
    r.singleRecord = 1;
    r.labelSize = 4;  // 1.33" continuous
    const auto single = labelReport(r, labelPlayers(r, ps, ix), ps);
    EXPECT_EQ(single.texts(), (std::vector<std::string>{"", "   P PLAYER", "   1 A ST", "   OTTAWA ON", "   K1A 0B1", "",
                                                        "", ""}));
}
