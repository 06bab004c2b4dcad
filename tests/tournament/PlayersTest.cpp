// Players from members or as guests: index, handicap, flights, AutoSet, whole leagues.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Doubles.h"
#include "tournament/Players.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

namespace {
// Builds a course setting whose slopes stand in the order front nine, back nine, all eighteen. The
// ladies default to 113, the divisor of the handicap formula, so a lady's index then passes
// through unscaled and is just rounded.
CourseSettingRecord slopes(std::array<std::int16_t, 3> men, std::array<std::int16_t, 3> ladies = {113, 113, 113}) {
    CourseSettingRecord c = setting("S");
    c.MenSlope = men;
    c.LadySlope = ladies;
    return c;
}
// Starts from a blank record, so a percentage of 0 passed here looks the same as one never
// entered.
TournamentSettingsRecord percents(int men, int ladies) {
    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    s.MenPercent = static_cast<std::int16_t>(men);
    s.LadiesPercent = static_cast<std::int16_t>(ladies);
    return s;
}
core::MemberRecord member(int number, const char* last, float index18, float index9, const char* leagues = "",
                          int sex = 0) {
    core::MemberRecord m;
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.LastName = last;
    m.FirstName = "PAT";
    m.HandicapIndex18 = index18;
    m.HandicapIndex9 = index9;
    m.Leagues = leagues;
    m.Sex = static_cast<std::int16_t>(sex);
    m.EscLimit18 = 7;
    // One character more than the player record keeps: the league test reads the street back as 31
    // characters, which shows the cut when a member becomes a player.
    m.Street = std::string(32, 'S');
    return m;
}
}  // namespace

// The handicap is index times slope over 113, plus .01, rounded to whole strokes, with the
// percentage for the player's sex applied. The selector picks which of the three slopes counts.
TEST(PlayerHandicap, FromIndexSlopesAndPercentage) {
    using H = HoleSelector;
    // The first row shows why the .01 matters: 12.4 * 123 / 113 is 13.497, which would round to
    // 13, but 13.507 gives 14. At 80 percent that becomes 11. The lady's row stays at 12 although
    // the men's percentage is 80.
    const struct { double index; H sel; std::array<std::int16_t, 3> men; int sex, menPct, ladyPct, handicap; } cases[] = {
        {12.4, H::Eighteen, {120, 126, 123}, 0, 100, 100, 14},
        {12.4, H::Eighteen, {120, 126, 123}, 0, 80, 100, 11},
        {12.4, H::Eighteen, {0, 126, 123}, 0, 100, 100, 14},   // total slope 123
        {12.4, H::Eighteen, {120, 126, 123}, 0, 0, 0, 14},     // 0 is taken as 100
        {6.2, H::Front, {120, 126, 123}, 0, 100, 100, 7},      // 6.58 + .01
        {6.2, H::Back, {120, 126, 123}, 0, 100, 100, 7},       // 6.91 + .01
        {12.4, H::Eighteen, {120, 126, 123}, 1, 80, 100, 12},  // a lady: ladies' slopes 113, her 100 %
        {-2.0, H::Eighteen, {113, 113, 113}, 0, 100, 100, -2},  // plus handicap
        {0.0, H::Eighteen, {120, 126, 123}, 0, 100, 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tournamentHandicap(c.index, c.sel, slopes(c.men), c.sex, percents(c.menPct, c.ladyPct)), c.handicap)
            << c.index << " sel " << int(c.sel) << " pct " << c.menPct;
    EXPECT_EQ(applyPercent(14, 80), 11);
    EXPECT_EQ(applyPercent(14, 100), 14);
}

// A missing index, stored as 0, is derived from the other one: the nine-hole index is doubled, or
// the eighteen-hole index halved and rounded to a tenth. The exclusive flag turns this off, so the
// result stays 0. An index that is present is used as it is.
TEST(PlayerHandicap, MemberIndexWithTheNineEighteenConversion) {
    using H = HoleSelector;
    const struct { float i18, i9; H sel; bool exclusive; double index; } cases[] = {
        {0.0f, 6.3f, H::Eighteen, false, 12.6}, {0.0f, 6.3f, H::Eighteen, true, 0.0},
        {10.0f, 6.3f, H::Eighteen, false, 10.0}, {12.5f, 0.0f, H::Front, false, 6.3},  // 6.25 + .01 up
        {12.5f, 0.0f, H::Back, true, 0.0},     {12.5f, 5.0f, H::Front, false, 5.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(memberIndex(member(1, "A", c.i18, c.i9), c.sel, c.exclusive), c.index, 1e-6) << c.i18 << "/" << c.i9;
}

// Each limit is the highest handicap its flight still takes, so 10 is in flight 1 and 11 in flight
// 2. A handicap above the last limit, such as 31, gets no flight at all, and a plus handicap falls
// in flight 1.
TEST(PlayerFlights, FlightFromLimits) {
    const FlightLimits limits{10, 20, 30};
    const struct { int handicap; std::optional<int> flight; } cases[] = {
        {10, 1}, {11, 2}, {30, 3}, {31, std::nullopt}, {-2, 1}, {20, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(flightFor(c.handicap, limits), c.flight) << c.handicap;
    EXPECT_EQ(flightFor(5, FlightLimits{}), std::nullopt) << "no first limit: flights left alone";
    EXPECT_EQ(flightFor(0, FlightLimits{}, true), 1) << "Update File: handicap 0 or less is flight 1";
    // With the flag set, a first limit of 0 does not stop the search: 5 is above 0 and within 10,
    // so it lands in flight 2.
    EXPECT_EQ(flightFor(5, FlightLimits{0, 10}, true), 2);
}

TEST(PlayerFlights, AutoSetTenPlayersThreeFlights) {
    // Handicaps 2, 4, .. 20 in ascending order.
    std::vector<HandicapIndexEntry> sorted;
    // Entries pair a record number, counted from 1, with a handicap. The list must ascend, since
    // the limits are read off by position.
    for (int i = 1; i <= 10; ++i) sorted.push_back({i, 2 * i});
    // The step is round(10 / 3 - .01) = 3, so the limits are read at positions 3, 6 and 9, giving
    // 6, 12 and 18. Raising the last to 20 brings the tenth player in, hence 3, 3 and 4 players
    // below.
    const FlightLimits limits = autoSetLimits(sorted, 3);
    EXPECT_EQ(limits, (FlightLimits{6, 12, 20})) << "3rd, 6th and 9th (18) raised to the highest, 20";
    EXPECT_EQ(playersInFlight(sorted, limits, 1), 3);
    EXPECT_EQ(playersInFlight(sorted, limits, 2), 3);
    EXPECT_EQ(playersInFlight(sorted, limits, 3), 4);
    EXPECT_EQ(playersInFlight(sorted, limits, 4), 0) << "limit 4 not set";
    EXPECT_EQ(playersInFlight(sorted, limits, 0), 0);
}

TEST(PlayerFlights, AutoSetWithMoreFlightsThanPlayersLeavesLimitsEmpty) {
    std::vector<HandicapIndexEntry> sorted{{1, 0}, {2, 5}};
    // step = round(2 / 5 - .01) = 0: no position is inside the players.
    const FlightLimits limits = autoSetLimits(sorted, 5);
    EXPECT_EQ(limits, (FlightLimits{1, 1, 0, 0, 5})) << "the last takes the highest; the first two at least 1";
    // With no players there is no highest handicap to take, so the last limit stays 0 while the
    // first two still get their minimum of 1.
    EXPECT_EQ(autoSetLimits({}, 3), (FlightLimits{1, 1, 0}));
}

// A field of plus handicaps only: the top limit is the field's highest handicap, below 0, and
// every player falls in a flight by the limits (none is pushed out of the top flight).
TEST(PlayerFlights, AutoSetInAFieldOfPlusHandicapsKeepsTheTopLimitBelowZero) {
    // In the first row the step is round(3 / 2 - .01) = 1, so the first limit is -3 and the last
    // is the highest, -1. In the second the step is 2 and the limit -4; the tie at -4 puts three
    // players in flight 1 and one in flight 2.
    const struct {
        std::vector<int> handicaps;  // ascending, as the handicap index holds them
        int flights;
        FlightLimits limits;
    } cases[] = {
        {{-3, -2, -1}, 2, FlightLimits{-3, -1}},
        {{-5, -4, -4, -2}, 2, FlightLimits{-4, -2}},
        {{-6, -3, -2, -1, 0, 2}, 3, FlightLimits{-3, -1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<HandicapIndexEntry> sorted;
        for (std::size_t i = 0; i < c.handicaps.size(); ++i) sorted.push_back({static_cast<int>(i) + 1, c.handicaps[i]});
        const FlightLimits limits = autoSetLimits(sorted, c.flights);
        EXPECT_EQ(limits, c.limits) << c.handicaps.size() << " players, " << c.flights << " flights";
        // Summing over the flights catches a player who falls between limits or is counted twice.
        int placed = 0;
        for (int f = 1; f <= c.flights; ++f) placed += playersInFlight(sorted, limits, f);
        EXPECT_EQ(placed, static_cast<int>(sorted.size()));
        EXPECT_EQ(flightFor(c.handicaps.back(), limits), c.flights) << "the highest handicap is in the top flight";
    }
}

// The league spin: blank, A..Z; up from Z and down from A give blank, down from blank gives A.
TEST(PlayerLeagues, TheSpinStepsThroughBlankAndTheLetters) {
    // 0 stands for blank and 1 to 26 for A to Z. The last two rows start outside that range and
    // show that a stray value comes back to blank.
    const struct {
        int from;
        bool up;
        int to;
    } steps[] = {{0, true, 1}, {1, true, 2}, {25, true, 26}, {26, true, 0}, {0, false, 1},
                 {1, false, 0}, {2, false, 1}, {26, false, 25}, {27, true, 0}, {-1, false, 0}};
    for (const auto& s : steps) EXPECT_EQ(steppedLeague(s.from, s.up), s.to) << s.from << (s.up ? " up" : " down");
}

// A member number of 0 or less keeps a record out of both indexes. ABBOT would sort before ADAMS
// by name, so finding ADAMS first proves the name index drops it too.
TEST(PlayerMembers, IndexesLeaveOutUnnumberedMembersAndLinesCarryTheNumber) {
    TempDir dir;
    ASSERT_TRUE(writeRecords(dir.file("members.txt"),
                             std::vector<core::MemberRecord>{member(30, "SMITH", 12.4f, 6.3f), member(0, "GHOST", 1, 1),
                                                             member(-4, "ABBOT", 1, 1), member(7, "ADAMS", 0, 0)}));
    core::RecordFile<core::MemberRecord> members;
    ASSERT_EQ(members.open(dir.file("members.txt")), 0);
    const core::MemberIndexes idx = tournamentMemberIndexes(members);
    ASSERT_EQ(idx.byNumber.size(), 2u);
    EXPECT_EQ(idx.byNumber[0].memberNumber, 7);
    EXPECT_EQ(idx.byName[0].keyText(), "ADAMS");
    // The lookup goes from member number to record position, counted from 1: member 30 is the
    // first record in the file.
    EXPECT_EQ(idx.findRecord(30), 1);
    EXPECT_EQ(idx.findRecord(0), std::nullopt);

    const std::string line = memberLine(*members.read(1));
    EXPECT_EQ(line, " 12.4  6.3 SMITH PAT         " + std::string(50, ' ') + " 30");
    // The number at the end of the line is the member number, so this gives 30 and not record 1.
    // The pick list test relies on it to identify its lines.
    EXPECT_EQ(recordOfEntry(line), 30);
    // ADAMS has both indexes 0, and they print as blanks, keeping the name in its column.
    EXPECT_EQ(memberLine(*members.read(4)).substr(0, 11), std::string(10, ' ') + " ");
}

namespace {
class LeagueTest : public ::testing::Test {
protected:
    // The directory must be declared before the data, because members are initialised in order of
    // declaration and the data takes its path.
    TempDir dir;
    TournamentData data{dir.path()};
    core::RecordFile<core::MemberRecord> members;
    void SetUp() override {
        // The setting is written before the program files are opened further down, so it is
        // already on disk by then. A failed assertion here ends the set-up, and the test body is
        // not run.
        ASSERT_TRUE(writeRecords(dir.file(CourseSettingsFileName),
                                 std::vector<CourseSettingRecord>{slopes({120, 126, 123}, {125, 0, 125})}));
        ASSERT_TRUE(writeRecords(dir.file("members.txt"),
                                 std::vector<core::MemberRecord>{member(1, "SMITH", 12.4f, 6.2f, "AB"),
                                                                 member(2, "JONES", 0, 0, "A"),
                                                                 member(3, "BROWN", 20, 10, "B"),
                                                                 member(0, "NOBODY", 5, 2, "A"),
                                                                 member(4, "GREEN", 0, 6.3f, " A", 1)}));
        ASSERT_EQ(members.open(dir.file("members.txt")), 0);
        data.openProgramFiles();
        // Turns the blank percentages into 100 before handicaps are computed.
        normaliseForPlayers(data.settings);
        data.settings.FlightLimit = {10, 20};
        ASSERT_EQ(data.createTournament("LEAGUE.TNT", 1), 0);
    }
};
}  // namespace

TEST_F(LeagueTest, AddsTheLeagueOnceWithHandicapsAndFlights) {
    // SMITH, JONES and GREEN qualify: the letter may stand anywhere in the leagues field, as in "
    // A". NOBODY is in league A too but has no member number, and is counted neither as added nor,
    // on the second run, as skipped.
    const LeagueAdd first = addLeague(data, members, 'A', HoleSelector::Eighteen);
    EXPECT_EQ(first.added, 3);
    ASSERT_EQ(data.playerCount(), 3);
    const PlayerRecord smith = *data.readPlayer(1);
    EXPECT_EQ(smith.LastName.trimmed(), "SMITH");
    // 12.4 at slope 123 gives 14, which is above the first limit of 10 and within 20, so flight 2.
    EXPECT_EQ(smith.Handicap, 14);
    EXPECT_FLOAT_EQ(smith.HandicapIndex, 12.4f);
    EXPECT_EQ(smith.Flight, 2);
    EXPECT_EQ(smith.MemberNumber, 1);
    EXPECT_EQ(smith.EscLimit, 7);
    EXPECT_EQ(smith.CourseSettingNo, 1);
    EXPECT_EQ(smith.InCompetition.str(), "Y");
    EXPECT_EQ(smith.Street.str(), std::string(31, 'S'));
    const PlayerRecord jones = *data.readPlayer(2);
    EXPECT_EQ(jones.Handicap, 0) << "both indexes 0: nothing computed";
    EXPECT_EQ(jones.Flight, 1);
    const PlayerRecord green = *data.readPlayer(3);
    EXPECT_FLOAT_EQ(green.HandicapIndex, 12.6f) << "nine-hole index doubled";
    EXPECT_EQ(green.Handicap, 14) << "a lady: total slope 125 with the front 0";
    EXPECT_EQ(data.indexes().name.size(), 3u);
    EXPECT_EQ(data.settings.MenCount, 2);
    EXPECT_EQ(data.settings.LadiesCount, 1);

    // The same league again adds nobody twice.
    const LeagueAdd second = addLeague(data, members, 'A', HoleSelector::Eighteen);
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(second.skipped, 3);
    EXPECT_EQ(data.playerCount(), 3);
    EXPECT_EQ(addLeague(data, members, 'B', HoleSelector::Eighteen).added, 1) << "BROWN; SMITH is in already";
}

// Three members qualify for two places. The add stops part way, keeps the players already written
// and reports that the field is full; the handicap index agrees with the player count.
TEST_F(LeagueTest, StopsAtMaxPlayers) {
    data.settings.MaxPlayers = 2;
    const LeagueAdd result = addLeague(data, members, 'A', HoleSelector::Eighteen);
    EXPECT_TRUE(result.full);
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(data.playerCount(), 2);
    EXPECT_EQ(data.indexes().handicap.size(), 2u);
}

// The return value tells whether anything was changed, so a second call on the same record gives
// false. A percentage already set, such as 80, is left alone.
TEST(PlayerSettings, OpeningNormalisesPercentagesAndExclusive918) {
    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    EXPECT_TRUE(normaliseForPlayers(s));
    EXPECT_EQ(s.MenPercent, 100);
    EXPECT_EQ(s.LadiesPercent, 100);
    EXPECT_EQ(s.Exclusive918.str(), "N");
    EXPECT_FALSE(normaliseForPlayers(s));
    s.Exclusive918 = "Y";
    s.MenPercent = 80;
    EXPECT_FALSE(normaliseForPlayers(s));
    EXPECT_EQ(s.MenPercent, 80);
}

// The result counts players whose flight changed, not players looked at, so running it again with
// the same limits gives 0.
TEST_F(LeagueTest, UpdateFileSetsEveryFlightFromTheLimits) {
    ASSERT_EQ(addLeague(data, members, 'A', HoleSelector::Eighteen).added, 3);  // handicaps 14, 0, 14
    data.settings.FlightLimit = {0, 10, 20};
    // Handicap 14 moves from flight 2 to 3 (twice); handicap 0 is flight 1 with a first limit of 0.
    EXPECT_EQ(updateFlights(data), 2);
    EXPECT_EQ(data.readPlayer(1)->Flight, 3);
    EXPECT_EQ(data.readPlayer(2)->Flight, 1);
    EXPECT_EQ(data.readPlayer(3)->Flight, 3);
    EXPECT_EQ(updateFlights(data), 0);
}

// A number finds one member and selects it. Letters list members without selecting one: SMITHERS
// still finds SMITH, while a lower-case s finds nobody. XX lists everyone in name order, BROWN,
// GREEN, JONES, SMITH, without the unnumbered NOBODY. An empty list does not beep.
TEST_F(LeagueTest, MemberListByNumberLettersAndEveryone) {
    const core::MemberIndexes idx = tournamentMemberIndexes(members);
    const struct { const char* typed; std::vector<int> numbers; int selected; } cases[] = {
        {"3", {3}, 0}, {"99", {}, -1}, {"XX", {3, 4, 2, 1}, -1}, {"SMITHERS", {1}, -1}, {"s", {}, -1}, {"0", {}, -1},
    };
    for (const auto& c : cases) {
        const core::PickList list = memberPickList(c.typed, idx, members);
        std::vector<int> numbers;
        for (const auto& line : list.lines) numbers.push_back(recordOfEntry(line));
        EXPECT_EQ(numbers, c.numbers) << c.typed;
        EXPECT_EQ(list.selected, c.selected) << c.typed;
        EXPECT_FALSE(list.beep);
    }
}

// The first call finds no member file in either place and must not create one. Once the host
// directory is set, the file there is opened, although the tournament's own directory still has
// none.
TEST(PlayerMembers, MembersAreOpenedOnlyWhereTheyAre) {
    TempDir dir;
    TournamentData data(dir.path());
    core::RecordFile<core::MemberRecord> members;
    EXPECT_FALSE(openMembers(data, members));
    EXPECT_FALSE(std::filesystem::exists(dir.file("members.txt"))) << "no empty member file is left behind";
    TempDir host;
    ASSERT_TRUE(writeRecords(host.file("members.txt"), std::vector<core::MemberRecord>{member(5, "HOST", 1, 1)}));
    data.settings.HostDir = host.path();
    ASSERT_TRUE(openMembers(data, members));
    EXPECT_EQ(members.count(), 1);
}
