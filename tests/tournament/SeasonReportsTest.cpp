// The round-robin and seasonal-totals reports: display rows and printed lines, whole.
#include <gtest/gtest.h>

#include "tournament/SeasonReports.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

namespace {

// Builds player records in memory, runs them through the round-robin and seasonal report
// functions, and compares the resulting cells, text and bold marks with literal expectations. Two
// builders feed the tests: one makes a single round with given totals, the other fills the
// per-round season slots and sums them. Where a report depends on stored results, the test first
// calls the scoring or recount function on the same vector and then passes that vector on to the
// report. The expected lines are assembled from small column helpers, so a change of column width
// has to be made in the helpers, the literals and the bold spans together.
CompetitionRun runOf(ScoreBasis basis, int flight = 0) {
    CompetitionRun run;
    run.basis = basis;
    // Flight 0 takes in the whole field: the seasonal captions then read "Flight All", while 2
    // reads "Flight 2" and leaves out players of other flights.
    run.flight = flight;
    run.productTitle = "Fairlow Quillet ";
    run.today = core::Date{2026, 12, 13};
    return run;
}

// Keeps the text of each line in order and drops its bold flag and bold spans, which is why the
// tests check those separately on the Report itself.
std::vector<std::string> texts(const report::Report& r) {
    std::vector<std::string> out;
    for (const auto& l : r.lines) out.push_back(l.text);
    return out;
}

// A round-robin player: every hole 4 (net 4 less on the first `strokes` holes), the totals given.
PlayerRecord matchPlayer(const char* last, const char* first, double gross, double net, int handicap) {
    PlayerRecord p = player(last, first, handicap);
    p.HoleScore.fill(4);
    p.NetHoleScore.fill(4);
    // The first hole is the one place where the net and gross arrays differ, so a printed 3 or 4
    // there shows which array the report read. The totals come from the arguments and need not
    // equal the sum of the holes.
    p.NetHoleScore[0] = 3;
    p.GrossScore = gross;
    p.NetScore = net;
    p.RoundsTotal = 4;
    return p;
}

std::vector<TeeOrderEntry> roundRobinOrder(std::initializer_list<int> records) {
    // Pairs stand at tee orders 1, 2, 5, 6, 9, 10, ...
    std::vector<TeeOrderEntry> out;
    int k = 0;
    for (int r : records) {
        // Each pair takes two neighbouring tee orders and the next pair starts four further on: k
        // = 2 gives 1 * 4 + 0 + 1 = 5, and k = 3 gives 6. The record numbers count from 1.
        out.push_back({(k / 2) * 4 + k % 2 + 1, r});
        ++k;
    }
    return out;
}

// The net holes as printed: 18 columns of three characters, 54 in all, starting with the 3 set on
// the first net hole. The lambda is called on the spot so the string can be const.
const std::string Holes = "  3" + [] {
    std::string s;
    for (int i = 0; i < 17; ++i) s += "  4";
    return s;
}();

}  // namespace

TEST(RoundRobinReport, GroupedListsTheMatchesPairByPairOnScreenAndPaper) {
    // The scores carry fractions on purpose. Adams beats Baker 70 to 72, while Cole at 71.3 and
    // Doe at 71.2 halve their match because both count as 71.
    std::vector<PlayerRecord> players = {
        matchPlayer("ADAMSONVILLE", "PAT", 80.4, 70.4, 10), matchPlayer("BAKER", "BO", 82.1, 72.1, 10),
        matchPlayer("COLE", "CY", 81.3, 71.3, 10), matchPlayer("DOE", "JO", 83.2, 71.2, 12)};
    // A total from earlier rounds. Baker loses here and gains nothing, so his season figure must
    // still read 2.0 after the scoring.
    players[1].RoundRobinTotal = 2.0f;
    // Scoring has to come before the report: it yields the match rows and brings the season totals
    // in the players up to date, and the report takes both.
    const RoundRobinScored scored = storeRoundRobin(players, roundRobinOrder({1, 2, 3, 4}), ResultSort::Net, true);
    const CompetitionReport r = roundRobinGroupedReport(players, scored.rows, runOf(ScoreBasis::Net));

    EXPECT_EQ(r.display.caption, " Net  Round Robin Grouped");
    EXPECT_EQ(r.display.titles[0], "PT");
    EXPECT_EQ(r.display.titles[1], "TP");
    const std::vector<CompetitionCells> rows = {
        {"1.0", "1.0", " ADAMSONVILLE PAT", "Y", "80", "10", "70"},
        {"", "2.0", " BAKER BO", "Y", "82", "10", "72"},  // no point this round: blank
        {},
        {"0.5", "0.5", " COLE CY", "Y", "81", "10", "71"},  // one decimal with its leading 0
        {"0.5", "0.5", " DOE JO", "Y", "83", "12", "71"},
        {},
    };
    EXPECT_EQ(r.display.rows, rows);

    // Paper cuts the surname to nine characters and the first name to an initial, so ADAMSONVILLE
    // PAT becomes "ADAMSONVI P.", whereas the display row keeps the full name.
    EXPECT_EQ(texts(r.printed), (std::vector<std::string>{
                                    " FAIRLOW QUILLET   NET  ROUND ROBIN GROUPED     12-13-2026",
                                    " NAME                                                               SCR HC PTS",
                                    " ----                                                               --- -- ---",
                                    " ADAMSONVI P." + Holes + "  70 10   1.0",
                                    " BAKER     B." + Holes + "  72 10   0.0",  // a lost match prints 0.0
                                    "",
                                    " COLE      C." + Holes + "  71 10   0.5",
                                    " DOE       J." + Holes + "  71 12   0.5",
                                    "",
                                }));
    EXPECT_TRUE(r.printed.lines[0].bold && r.printed.lines[1].bold && r.printed.lines[2].bold);
    // The score and the points print in bold, the holes and the handicap do not.
    const report::Line& first = r.printed.lines[3];
    EXPECT_FALSE(first.bold);
    // Spans are start and length. Name and initial fill columns 0 to 12 and the holes 13 to 66, so
    // the score begins at 67. The handicap sits in 72 and 73, and the points take the six columns
    // from 74.
    EXPECT_EQ(first.boldSpans, (std::vector<report::BoldSpan>{{67, 5}, {74, 6}}));
    EXPECT_EQ(r.printed.rules.breakAt, 53);
    ASSERT_EQ(r.printed.rules.repeatHeading.size(), 2u);
    // The repeated heading starts with the column titles, so the report title is not part of it.
    EXPECT_EQ(r.printed.rules.repeatHeading[0].text, r.printed.lines[1].text);

    // Gross prints the gross holes and the gross score.
    const CompetitionReport gross = roundRobinGroupedReport(players, scored.rows, runOf(ScoreBasis::Gross));
    EXPECT_EQ(gross.printed.lines[0].text, " FAIRLOW QUILLET   GROSS  ROUND ROBIN GROUPED     12-13-2026");
    EXPECT_EQ(gross.printed.lines[3].text.substr(13, 6), "  4  4");
    // The points stay at 1.0 because the same net-scored rows are passed in again; the basis of
    // the run changes the holes and the score shown, not the match result.
    EXPECT_EQ(gross.printed.lines[3].text.substr(67), "  80 10   1.0");
}

TEST(RoundRobinReport, TotalsRankTheRoundRobinPlayersByTheirSeason) {
    std::vector<PlayerRecord> players = {
        matchPlayer("ADAMSONVILLE", "PATRICIA ANN", 80, 70, 10), matchPlayer("BAKER", "BO", 82, 72, 8),
        matchPlayer("COLE", "CY", 81, 71, 0), matchPlayer("DOE", "JO", 83, 71, 12),
        matchPlayer("EVANS", "ED", 90, 80, 5)};  // beyond the four of the round robin
    // Needs one entry per player, since the loop below runs to players.size(). Evans has the
    // highest total, so he would head the list if the fifth record were counted.
    const float totals[] = {2.5f, 4.0f, 2.5f, 0.0f, 9.0f};
    for (std::size_t i = 0; i < players.size(); ++i) players[i].RoundRobinTotal = totals[i];
    players[0].RoundRobinPoints = 0.5f;
    players[1].RoundRobinPoints = 1.0f;
    const CompetitionReport r = roundRobinTotalsReport(players, runOf(ScoreBasis::Gross));

    EXPECT_EQ(r.display.caption, " Gross  Round Robin Totals");
    // Zero points and a zero total are blank on screen, but a zero handicap shows as "0". Paper
    // does the reverse: Cole's handicap is blank and Doe's total prints as 0.0.
    const std::vector<CompetitionCells> rows = {
        {"1.0", "4.0", " BAKER BO", "Y", "", "8", ""},
        {"0.5", "2.5", " ADAMSONVILLE PATRICIA ANN", "Y", "", "10", ""},
        {"", "2.5", " COLE CY", "Y", "", "0", ""},
        {"", "", " DOE JO", "Y", "", "12", ""},
    };
    EXPECT_EQ(r.display.rows, rows);
    EXPECT_EQ(texts(r.printed), (std::vector<std::string>{
                                    " FAIRLOW QUILLET   GROSS  ROUND ROBIN TOTALS     12-13-2026",
                                    " NAME                                                              ",
                                    " ----                       HCAP    TOTAL",
                                    " BAKER           BO            8   4.0",
                                    " ADAMSONVILLE    PATRICIA ANN 10   2.5",
                                    " COLE            CY                2.5",  // handicap 0: blanks
                                    " DOE             JO           12   0.0",
                                }));
    // Here the handicap is bold too: the nine columns from 29 hold " 10   2.5" on the Adams line.
    EXPECT_EQ(r.printed.lines[3].boldSpans, (std::vector<report::BoldSpan>{{29, 9}}));
    // An empty player list must give an empty report, although the round robin otherwise works on
    // the first four records.
    EXPECT_TRUE(roundRobinTotalsReport({}, runOf(ScoreBasis::Gross)).display.rows.empty());
}

namespace {

// A seasonal player: gross rounds (net 10 less), quota points and Callaway values per round.
PlayerRecord seasonPlayer(const char* last, const char* first, std::initializer_list<double> gross, int flight = 1) {
    PlayerRecord p = player(last, first, 10);
    p.Flight = static_cast<std::int16_t>(flight);
    std::size_t i = 0;
    for (double g : gross) {
        p.GrossRound[i] = g;
        p.NetRound[i] = g - 10;
        // The cast cuts the fraction off, so a gross of 79.45 gives 20.55 and is stored as 20.
        p.QuotaGrossRound[i] = static_cast<std::int16_t>(100 - g);
        p.QuotaNetRound[i] = static_cast<std::int16_t>(110 - g);
        p.CallawayRound[i] = static_cast<std::int16_t>(g - 8);
        // The totals add the value read back from the slot, so any conversion made on storing it
        // is in the total as well.
        p.GrossRoundTotal += p.GrossRound[i];
        p.NetRoundTotal += p.NetRound[i];
        p.QuotaGrossTotal = static_cast<std::int16_t>(p.QuotaGrossTotal + p.QuotaGrossRound[i]);
        p.QuotaNetTotal = static_cast<std::int16_t>(p.QuotaNetTotal + p.QuotaNetRound[i]);
        p.CallawayTotal = static_cast<std::int16_t>(p.CallawayTotal + p.CallawayRound[i]);
        ++i;
    }
    p.RoundsAdded = static_cast<std::int16_t>(i);
    return p;
}

// 9 blanks, then each value in width 4, 13 of them.
std::string values(std::initializer_list<int> v) {
    // Parentheses are needed: with braces the string would hold the two characters 9 and blank.
    // Nine blanks plus 13 columns of four make 61 characters, which is where the totals start.
    std::string s(9, ' ');
    int n = 0;
    for (int x : v) {
        std::string f = x == 0 ? "" : std::to_string(x);
        // A value may have at most four characters, because the subtraction is unsigned and would
        // wrap on a longer one. A zero becomes an empty text and so four blanks.
        s += std::string(4 - f.size(), ' ') + f;
        ++n;
    }
    for (; n < 13; ++n) s += "    ";
    return s;
}

}  // namespace

TEST(MultiRoundReport, StandardGrossRanksLowestFirstWithEveryRoundPlayed) {
    const std::vector<PlayerRecord> players = {
        seasonPlayer("ADAMS", "PAT", {80.3, 82.2, 79.45}), seasonPlayer("BAKER", "BO", {78.1, 79.2}),
        seasonPlayer("COLE", "CY", {}),  // no seasonal total: not listed
        seasonPlayer("DOE", "JO", {90.0, 91.0, 92.0}, 2)};
    const CompetitionReport r = multiRoundReport(players, SeasonCompetition::Standard, runOf(ScoreBasis::Gross));
    EXPECT_EQ(r.display.caption, "Gross Sort -  Standard Total   Flight All");
    // Ranking goes by the plain total, however many rounds stand behind it: Baker's two rounds
    // (157) come before Adams's three (241). Adams's gross sum is 241.95 and still shows as 241.
    const std::vector<CompetitionCells> rows = {
        {"1", "", " BAKER BO", "Y", "157", "", "137"},
        {"2", "", " ADAMS PAT", "Y", "241", "", "211"},  // the fractions add no stroke
        {"3", "", " DOE JO", "Y", "273", "", "243"},
    };
    EXPECT_EQ(r.display.rows, rows);
    EXPECT_EQ(texts(r.printed),
              (std::vector<std::string>{
                  "  FAIRLOW QUILLET  STANDARD TOTAL   FLIGHT ALL  12-13-2026",
                  "   GR  NT  NAME                                                  GRS   NET",
                  "  --- ---  ----                                                 ----  ----",
                  "    1      BAKER BO",
                  values({78, 79}) + "    157   137",
                  "    2      ADAMS PAT",
                  values({80, 82, 79}) + "    241   211",
                  "    3      DOE JO",
                  values({90, 91, 92}) + "    273   243",
              }));
    EXPECT_TRUE(r.printed.lines[3].bold);
    // The name line is bold as a whole; on the score line the bold part is the 13 columns of
    // totals that follow the 61 of rounds.
    EXPECT_EQ(r.printed.lines[4].boldSpans, (std::vector<report::BoldSpan>{{61, 13}}));
    EXPECT_EQ(r.printed.rules.breakAt, 54);

    // Net ranks on the net total, the rank under "NT"; a flight lists its players only.
    const CompetitionReport net = multiRoundReport(players, SeasonCompetition::Standard, runOf(ScoreBasis::Net, 2));
    EXPECT_EQ(net.display.caption, "Net Sort -  Standard Total   Flight 2");
    // Ranks start again within the flight, so Doe is 1 here though third in the full field. Both
    // totals are still shown; the rounds printed are the net ones.
    EXPECT_EQ(net.display.rows, (std::vector<CompetitionCells>{{"", "1", " DOE JO", "Y", "273", "", "243"}}));
    EXPECT_EQ(texts(net.printed)[3], "        1  DOE JO");
    EXPECT_EQ(texts(net.printed)[4], values({80, 81, 82}) + "    273   243");
}

TEST(MultiRoundReport, QuotaRanksHighestFirstAndCallawayIsAlwaysNet) {
    const std::vector<PlayerRecord> players = {seasonPlayer("ADAMS", "PAT", {80, 82}),
                                               seasonPlayer("BAKER", "BO", {78, 79})};
    const CompetitionReport quota = multiRoundReport(players, SeasonCompetition::QuotaPoints, runOf(ScoreBasis::Gross));
    EXPECT_EQ(quota.display.caption, "Gross Sort -  Quota Points Total  Flight All");
    // Baker's gross quota points are 22 + 21 = 43 and his net ones 32 + 31 = 63. The total columns
    // hold points here, not strokes.
    EXPECT_EQ(quota.display.rows, (std::vector<CompetitionCells>{{"1", "", " BAKER BO", "Y", "43", "", "63"},
                                                                  {"2", "", " ADAMS PAT", "Y", "38", "", "58"}}));
    EXPECT_EQ(texts(quota.printed)[4], values({22, 21}) + "     43    63");

    const CompetitionReport callaway = multiRoundReport(players, SeasonCompetition::Callaway, runOf(ScoreBasis::Gross));
    EXPECT_EQ(callaway.display.caption, "Net Sort -  Callaway Total   Flight All");
    EXPECT_EQ(callaway.printed.lines[0].text, "  FAIRLOW QUILLET  CALLAWAY TOTAL   FLIGHT ALL  12-13-2026");
    // The run asks for gross, yet the rank lands in the net cell. The gross column keeps the
    // strokes, 78 + 79 = 157, and the last column holds the Callaway total, 70 + 71 = 141.
    EXPECT_EQ(callaway.display.rows, (std::vector<CompetitionCells>{{"", "1", " BAKER BO", "Y", "157", "", "141"},
                                                                     {"", "2", " ADAMS PAT", "Y", "162", "", "146"}}));
    EXPECT_EQ(texts(callaway.printed)[3], "        1  BAKER BO");
    EXPECT_EQ(texts(callaway.printed)[4], values({70, 71}) + "    157   141");
}

TEST(MultiRoundReport, RoundsPastTheThirteenthGoOnASecondLineInTheirColumns) {
    std::vector<PlayerRecord> players = {seasonPlayer("ADAMS", "PAT", {80, 81}), seasonPlayer("BAKER", "BO", {})};
    for (int i = 0; i < 14; ++i) {
        players[1].GrossRound[static_cast<std::size_t>(i)] = 70 + i;
        players[1].GrossRoundTotal += 70 + i;
    }
    // A damaged count: the slots still say 14 rounds were played.
    players[1].RoundsAdded = 3;
    const auto lines = texts(multiRoundReport(players, SeasonCompetition::Standard, runOf(ScoreBasis::Gross)).printed);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], "    1      ADAMS PAT");
    EXPECT_EQ(lines[4], values({80, 81}) + "    161   141");
    EXPECT_EQ(lines[5], "    2      BAKER BO");
    // A full first line carries no totals; they move to the player's last line.
    EXPECT_EQ(lines[6], values({70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82}));
    // The fourteenth round falls under the first column. 70 to 83 add up to 1071, and the net
    // total, left at zero by this setup, prints as blanks.
    EXPECT_EQ(lines[7], values({83}) + "   1071      ");

    // Thirteen rounds fit on one line.
    players[1].GrossRoundTotal -= 83;
    // The slot has to be cleared along with the total, since a nonzero slot is what marks a round
    // as played. The total is then 1071 - 83 = 988.
    players[1].GrossRound[13] = 0;
    const auto thirteen =
        texts(multiRoundReport(players, SeasonCompetition::Standard, runOf(ScoreBasis::Gross)).printed);
    ASSERT_EQ(thirteen.size(), 7u);
    EXPECT_EQ(thirteen[6], values({70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82}) + "    988      ");
}

TEST(HiddenHoleSeasonReport, CountsTheLowestRoundsAndTotalsAFlight) {
    PlayerRecord adams = player("ADAMS", "PAT", 10);
    // The second round has a gross score but no hidden-hole score. Its 0 must not be taken for the
    // lowest round.
    const int hidden[] = {70, 0, 68, 75, 66};
    const double gross[] = {80.4, 90, 78, 85, 77};
    for (std::size_t i = 0; i < 5; ++i) {
        adams.HiddenHoleRound[i] = static_cast<std::int16_t>(hidden[i]);
        adams.GrossRound[i] = gross[i];
        // This sums all five rounds to 410.4, a figure the recount has to replace with the counted
        // rounds alone.
        adams.GrossRoundTotal += gross[i];
    }
    adams.RoundsAdded = 5;
    PlayerRecord baker = player("BAKER", "BO", 8);
    baker.HiddenHoleRound[0] = 72;
    baker.GrossRound[0] = 81;
    baker.GrossRoundTotal = 81;
    PlayerRecord cole = player("COLE", "CY", 8);  // no seasonal rounds
    // Copied after Baker's scores are set, so the two tie; the first name is copied too, hence
    // "DOE BO".
    PlayerRecord doe = baker;
    doe.LastName = "DOE";
    doe.Flight = 2;
    std::vector<PlayerRecord> players = {adams, baker, cole, doe};

    EXPECT_TRUE(recountHiddenHoleSeasons(players, 0).empty());
    // The result lists record numbers from 1, without Cole, who has no rounds. Baker and Doe
    // qualify with a single round although three are to be counted.
    EXPECT_EQ(recountHiddenHoleSeasons(players, 3), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(players[0].HiddenHoleTotal, 204);
    // Adams's three lowest are 66, 68 and 70, making 204. The gross rounds that go with them come
    // to 235.4, and the expected total drops the fraction.
    EXPECT_DOUBLE_EQ(players[0].GrossRoundTotal, 235);  // 77 + 78 + 80: the counted rounds only

    const CompetitionReport all = hiddenHoleSeasonReport(players, 3, runOf(ScoreBasis::Net));
    EXPECT_EQ(all.display.caption, "Net Sort -  Hidden Hole Total  Flight All");
    // Tied players take successive ranks, 1 and 2, rather than sharing one. With all flights
    // listed there is no total row.
    EXPECT_EQ(all.display.rows, (std::vector<CompetitionCells>{{"", "1", " BAKER BO", "Y", "81", "", "72"},
                                                                {"", "2", " DOE BO", "Y", "81", "", "72"},
                                                                {"", "3", " ADAMS PAT", "Y", "235", "", "204"}}));
    // The counted rounds print from lowest to highest, not in the order played: Adams's 70, 68, 66
    // appear as 66, 68, 70.
    EXPECT_EQ(texts(all.printed), (std::vector<std::string>{
                                      "  FAIRLOW QUILLET  HIDDEN HOLE TOTAL  FLIGHT ALL  12-13-2026",
                                      "   GR  NT  NAME                                                  GRS   NET",
                                      "  --- ---  ----                                                 ----  ----",
                                      "        1  BAKER BO",
                                      values({72}) + "     81    72",
                                      "        2  DOE BO",
                                      values({72}) + "     81    72",
                                      "        3  ADAMS PAT",
                                      values({66, 68, 70}) + "    235   204",
                                  }));

    const CompetitionReport flight = hiddenHoleSeasonReport(players, 3, runOf(ScoreBasis::Net, 1));
    ASSERT_EQ(flight.display.rows.size(), 3u);
    // A single flight ends with a sum of its players: 81 + 235 = 316 gross and 72 + 204 = 276. Doe
    // is in flight 2 and adds nothing.
    EXPECT_EQ(flight.display.rows[2], (CompetitionCells{"", "", "Total", "", "316", "", "276"}));
    const report::Line& total = flight.printed.lines.back();
    // One blank, 62 more and 11 characters of totals make 74, the same width as a player's score
    // line, so the figures line up on the right.
    EXPECT_EQ(total.text, " " + std::string(62, ' ') + "  316   276");
    EXPECT_TRUE(total.bold);
}
