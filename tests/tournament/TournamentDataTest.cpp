// The settings record at start, the open tournament with its indexes, and adding, changing and
// deleting players.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/SafeFile.h"
#include "support/Doubles.h"
#include "tournament/TournamentData.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

namespace {
// Drops the keys and keeps the record numbers in index order, so a test can compare the sorting
// alone. Record numbers count from 1, as the expected lists show.
std::vector<int> recordsOf(const std::vector<NameIndexEntry>& index) {
    std::vector<int> r;
    for (const auto& e : index) r.push_back(e.record);
    return r;
}
std::vector<int> recordsOf(const std::vector<HandicapIndexEntry>& index) {
    std::vector<int> r;
    for (const auto& e : index) r.push_back(e.record);
    return r;
}
std::vector<int> recordsOf(const std::vector<ScoreIndexEntry>& index) {
    std::vector<int> r;
    for (const auto& e : index) r.push_back(e.record);
    return r;
}

// Gives every test its own folder and a TournamentData working in it. The order of the members
// matters: data is built from dir.path(), so dir must be declared first, and it is then destroyed
// last. Nothing is opened here, because what opening does to the settings file is itself under
// test.
class TournamentDataTest : public ::testing::Test {
protected:
    TempDir dir;
    TournamentData data{dir.path()};

    // Reads the settings from the disk and not from data.settings, so a check on the result proves
    // that a change was saved. at(0) throws on a file without records, which fails the test.
    TournamentSettingsRecord storedSettings() const {
        return readRecords<TournamentSettingsRecord>(dir.file(SettingsFileName)).at(0);
    }
    // Must return void because ASSERT_TRUE returns from the function it stands in. A failed write
    // therefore ends this helper, while the calling test runs on.
    void writeSettingsFile(const TournamentSettingsRecord& s) {
        ASSERT_TRUE(writeRecords<TournamentSettingsRecord>(dir.file(SettingsFileName), {s}));
    }
};
}  // namespace

TEST_F(TournamentDataTest, MissingSettingsFileIsCreatedWithHelpTipsOnAndTheLimits) {
    data.openProgramFiles();
    ASSERT_TRUE(std::filesystem::exists(dir.file(SettingsFileName)));
    EXPECT_TRUE(std::filesystem::exists(dir.file(CourseSettingsFileName)));
    EXPECT_EQ(std::filesystem::file_size(dir.file(SettingsFileName)), 504u);
    const TournamentSettingsRecord s = storedSettings();
    EXPECT_EQ(s.HelpTips.str(), "Y");
    EXPECT_EQ(s.MaxPlayers, 500);
    EXPECT_EQ(s.MaxSettings, 500);
    EXPECT_EQ(data.settingCount(), 0);
    // A new file holds zeros in its reserved spans.
    EXPECT_EQ(s.reserved342, RawBytes<162>{});
}

TEST_F(TournamentDataTest, HelpTipsNSurvivesAndAnyOtherValueBecomesY) {
    // Just a capital N keeps the tips off. A small n, a blank, another letter or a zero byte
    // becomes Y on opening, and the result is written back to the file.
    const std::pair<char, char> cases[] = {{'N', 'N'}, {'Y', 'Y'}, {' ', 'Y'}, {'n', 'Y'}, {'X', 'Y'}, {'\0', 'Y'}};
    for (const auto& [stored, after] : cases) {
        TournamentSettingsRecord s = TournamentSettingsRecord::blank();
        s.HelpTips.bytes[0] = stored;
        s.MaxPlayers = 20;
        s.MaxSettings = 3;
        // A marker in a reserved span. It must come through the rewrite, so opening has to change
        // the record it read and may not write a fresh one.
        s.reserved241.bytes[5] = 0x5A;
        writeSettingsFile(s);
        TournamentData fresh(dir.path());
        fresh.openProgramFiles();
        const TournamentSettingsRecord written = storedSettings();
        EXPECT_EQ(written.HelpTips.bytes[0], after) << "stored " << int(stored);
        EXPECT_EQ(written.MaxPlayers, 500);
        EXPECT_EQ(written.MaxSettings, 500);
        EXPECT_EQ(written.reserved241.bytes[5], 0x5A);
    }
}

TEST_F(TournamentDataTest, EntryOrderNormalisation) {
    // 1 is kept and every other value here ends as 2. The function reports whether it changed the
    // record: false for a stored 1 or 2, true for 0, 3, -1 and 99.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 1}, {2, 2}, {3, 2}, {-1, 2}, {99, 2}};
    for (const auto& [stored, after] : cases) {
        TournamentSettingsRecord s = TournamentSettingsRecord::blank();
        s.EntryOrder = static_cast<std::int16_t>(stored);
        EXPECT_EQ(normaliseEntryOrder(s), stored != after) << stored;
        EXPECT_EQ(s.EntryOrder, after) << stored;
    }
}

TEST_F(TournamentDataTest, TitleIsHeldAsCharacterCodes) {
    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    // Filled with 77 first so that an element fillTitleCodes leaves alone would show. The title
    // has 16 characters with its closing blank, in elements 0 to 15; element 16 must be 0, and
    // element 40 shows that the clearing goes on past the end of the text.
    s.TitleCodes.fill(77);
    fillTitleCodes(s);
    EXPECT_EQ(titleFromCodes(s), "Fairlow Quillet ");
    EXPECT_EQ(s.TitleCodes[0], 'F');
    EXPECT_EQ(s.TitleCodes[16], 0);
    EXPECT_EQ(s.TitleCodes[40], 0);
}

TEST_F(TournamentDataTest, EmptyTournamentOpensWithNoPlayersAndZeroCounts) {
    data.openProgramFiles();
    // Counts as an earlier tournament might leave them, set in memory. Finding zeros in the file
    // afterwards proves that opening counts anew and saves the settings.
    data.settings.MenCount = 7;
    data.settings.LadiesCount = 3;
    data.settings.GroupCount = 2;
    ASSERT_TRUE(core::writeWholeFile(dir.file("EMPTY.TNT"), {}));
    ASSERT_EQ(data.openTournament("EMPTY.TNT", 2), 0);
    EXPECT_EQ(data.playerCount(), 0);
    EXPECT_TRUE(data.indexes().name.empty());
    const TournamentSettingsRecord s = storedSettings();
    EXPECT_EQ(s.MenCount, 0);
    EXPECT_EQ(s.LadiesCount, 0);
    EXPECT_EQ(s.GroupCount, 0);
    EXPECT_EQ(std::filesystem::file_size(dir.file("EMPTY.TNT")), 0u) << "the setting is stored nowhere yet";

    // The first player added carries the current setting.
    PlayerRecord first = player("FIRST", "ANN");
    first.CourseSettingNo = 2;
    ASSERT_EQ(data.appendPlayer(first), TournamentData::AppendResult::Added);
    EXPECT_EQ(readRecords<PlayerRecord>(dir.file("EMPTY.TNT")).at(0).CourseSettingNo, 2);
    EXPECT_EQ(storedSettings().GroupCount, 1);
}

TEST_F(TournamentDataTest, OpeningStampsTheSettingAndBuildsEveryIndexWithTheExchangeSortOrder) {
    data.openProgramFiles();
    // Three players share handicap 10 and two share 5, so the expected order depends on how the
    // sort treats equal keys. A stable sort would give 6, 2, 4, 1, 3, 5.
    const int handicaps[6] = {10, 5, 10, 5, 10, 0};
    const char* names[6] = {"SMITHERS", "JONES", "SMITH", "ADAMS", "JONESY", "BROWN"};
    std::vector<PlayerRecord> players;
    for (int i = 0; i < 6; ++i) {
        PlayerRecord p = player(names[i], "X", handicaps[i], i % 3 == 2 ? 1 : 0);
        p.CourseSettingNo = 9;
        p.GroupNumber = static_cast<std::int16_t>(i == 4 ? 3 : 1);
        p.TeeOrder = static_cast<std::int16_t>(i == 0 ? 0 : 7 - i);
        // Net equals the handicap, so both indexes must come out in the same order. Record 6 has a
        // net of 0 and is still listed.
        p.NetScore = handicaps[i];
        p.GrossScore = 70 + handicaps[i];
        players.push_back(p);
    }
    std::memset(&players[5].GrossScore, 0xFF, sizeof(double));  // damaged bytes: a NaN
    ASSERT_TRUE(writeRecords(dir.file("CLUB.TNT"), players));

    ASSERT_EQ(data.openTournament("CLUB.TNT", 3), 0);
    for (const auto& p : readRecords<PlayerRecord>(dir.file("CLUB.TNT"))) EXPECT_EQ(p.CourseSettingNo, 3);
    // Handicaps 10 5 10 5 10 0: equal keys end up out of record order, as the exchange sort leaves them.
    EXPECT_EQ(recordsOf(data.indexes().handicap), (std::vector<int>{6, 4, 2, 1, 5, 3}));
    EXPECT_EQ(recordsOf(data.indexes().net), (std::vector<int>{6, 4, 2, 1, 5, 3}));
    // Keys are the first five characters: SMITH(ERS), JONES, SMITH, ADAMS, JONES(Y), BROWN.
    std::vector<std::string> keys;
    for (const auto& e : data.indexes().name) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ADAMS", "BROWN", "JONES", "JONES", "SMITH", "SMITH"}));
    EXPECT_EQ(recordsOf(data.indexes().gross).front(), 6) << "the NaN gross score sorts as 0";
    // Tee order 6..2 for records 2..6; record 1 is not grouped.
    std::vector<TeeOrderEntry> tee{{2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}};
    EXPECT_EQ(data.indexes().teeOrder, tee);
    const TournamentSettingsRecord s = storedSettings();
    EXPECT_EQ(s.MenCount, 4);
    EXPECT_EQ(s.LadiesCount, 2);
    // The group numbers are 1, 1, 1, 1, 3, 1. The count is 3, the highest number in use, and not
    // the 2 different ones.
    EXPECT_EQ(s.GroupCount, 3);
}

TEST_F(TournamentDataTest, NameIndexTiesFollowTheExchangeSort) {
    // A stable sort would leave the two JONES as 2, 5. The expected list has 5 before 2, while the
    // SMITHs stay as 1, 3, so ties follow no rule on record numbers. Another sort in sortNameIndex
    // could change the order in which players are listed.
    std::vector<NameIndexEntry> index{{1, "SMITH"}, {2, "JONES"}, {3, "SMITH"}, {4, "ADAMS"}, {5, "JONES"}};
    sortNameIndex(index);
    EXPECT_EQ(recordsOf(index), (std::vector<int>{4, 5, 2, 1, 3}));
    // Binary comparison: lower case after upper case, bytes above 127 after both.
    std::vector<NameIndexEntry> mixed{{1, "smith"}, {2, "\xC9TIEN"}, {3, "SMITH"}};
    // Bytes have to be compared as unsigned: with a signed char, \xC9 would be negative and record
    // 2 would come first.
    sortNameIndex(mixed);
    EXPECT_EQ(recordsOf(mixed), (std::vector<int>{3, 1, 2}));
}

TEST_F(TournamentDataTest, UpdateReplacesOneElementAndResortsIt) {
    data.openProgramFiles();
    std::vector<PlayerRecord> players;
    const int handicaps[6] = {10, 5, 10, 5, 10, 0};
    for (int i = 0; i < 6; ++i) players.push_back(player("P", "X", handicaps[i]));
    ASSERT_TRUE(writeRecords(dir.file("T.TNT"), players));
    ASSERT_EQ(data.openTournament("T.TNT", 1), 0);
    PlayerRecord p = *data.readPlayer(2);
    p.Handicap = 12;
    p.LastName = "ZED";
    ASSERT_TRUE(data.updatePlayer(2, p));
    // The sorted order with record 2 replaced in place, then sorted again: not a rebuild.
    EXPECT_EQ(recordsOf(data.indexes().handicap), (std::vector<int>{6, 4, 3, 1, 5, 2}));
    EXPECT_EQ(data.indexes().name.back(), (NameIndexEntry{2, "ZED  "}));
    EXPECT_EQ(data.readPlayer(2)->Handicap, 12);
}

TEST_F(TournamentDataTest, AppendStopsAtMaxPlayers) {
    data.openProgramFiles();
    ASSERT_EQ(data.openTournament("FULL.TNT", 1), 0);
    // Has to follow openProgramFiles(), which sets the limit back to 500.
    data.settings.MaxPlayers = 2;
    EXPECT_EQ(data.appendPlayer(player("A", "A")), TournamentData::AppendResult::Added);
    EXPECT_EQ(data.appendPlayer(player("B", "B")), TournamentData::AppendResult::Added);
    EXPECT_EQ(data.appendPlayer(player("C", "C")), TournamentData::AppendResult::Full);
    EXPECT_EQ(data.playerCount(), 2);
    EXPECT_EQ(recordsOf(data.indexes().name), (std::vector<int>{1, 2}));
}

TEST_F(TournamentDataTest, DeletingPlayerThreeOfFive) {
    data.openProgramFiles();
    const char* names[5] = {"SMITH", "JONES", "SMITH", "ADAMS", "JONES"};
    std::vector<PlayerRecord> players;
    for (int i = 0; i < 5; ++i) {
        PlayerRecord p = player(names[i], std::to_string(i + 1).c_str());
        p.CourseSettingNo = 4;
        players.push_back(p);
    }
    ASSERT_TRUE(writeRecords(dir.file("FIVE.TNT"), players));
    ASSERT_EQ(data.openTournament("FIVE.TNT", 4), 0);
    ASSERT_TRUE(data.deletePlayer(3));

    const auto left = readRecords<PlayerRecord>(dir.file("FIVE.TNT"));
    ASSERT_EQ(left.size(), 4u);
    // The first names hold the old record numbers: old 4 moves up to 3 and old 5 to 4.
    const char* firsts[4] = {"1", "2", "4", "5"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(left[i].FirstName.trimmed(), firsts[i]);
        EXPECT_EQ(left[i].CourseSettingNo, 4);
    }
    EXPECT_EQ(readRecords<PlayerRecord>(dir.file("FIVE.bak")).size(), 5u);
    EXPECT_EQ(data.playerCount(), 4);
    // The index holds the new numbers. The names are now SMITH, JONES, ADAMS, JONES, so ADAMS is 3
    // and the last JONES is 4.
    EXPECT_EQ(recordsOf(data.indexes().name), (std::vector<int>{3, 2, 4, 1}));
    // The open handle follows the new file.
    EXPECT_EQ(data.readPlayer(3)->FirstName.trimmed(), "4");
}

namespace {
// Makes a rewrite fail at the moment the new file takes the old one's place. The test on the path
// limits this to tournament files, so rewriting the settings is not disturbed.
struct FailRename : core::RewriteFaults {
    bool failAt(core::RewriteStep step, const std::string& path) override {
        return step == core::RewriteStep::Rename && path.ends_with(".TNT");
    }
};
}  // namespace

TEST_F(TournamentDataTest, FailedDeleteLeavesTheFileAsItWas) {
    data.openProgramFiles();
    ASSERT_TRUE(writeRecords(dir.file("KEEP.TNT"), std::vector<PlayerRecord>{player("A", "1"), player("B", "2")}));
    ASSERT_EQ(data.openTournament("KEEP.TNT", 1), 0);
    const auto before = core::readWholeFile(dir.file("KEEP.TNT"));
    FailRename faults;
    // Put in place after the setup has written its files. faults is declared before the guard, so
    // it outlives it.
    core::ScopedRewriteFaults guard(faults);
    EXPECT_FALSE(data.deletePlayer(1));
    EXPECT_EQ(core::readWholeFile(dir.file("KEEP.TNT")), before);
    EXPECT_EQ(data.playerCount(), 2);
    EXPECT_FALSE(data.deletePlayer(3)) << "no such player";
}

TEST_F(TournamentDataTest, PlayerListEntriesAndPrefixes) {
    data.openProgramFiles();
    PlayerRecord grouped = player("SMITHERS", "JOHN");
    grouped.TeeOrder = 1;
    ASSERT_TRUE(writeRecords(dir.file("L.TNT"),
                             std::vector<PlayerRecord>{grouped, player("JONES", "MARY"), player("SMITH", "ANN"),
                                                       player("smith", "LOW")}));
    ASSERT_EQ(data.openTournament("L.TNT", 1), 0);

    const std::string entry = playerListEntry(*data.readPlayer(2), 2);
    EXPECT_EQ(entry, "JONES MARY        " + std::string(50, ' ') + " 2");
    EXPECT_EQ(recordOfEntry(entry), 2);
    // The number begins after 61 characters here and after 68 in the entry above, so it is not
    // tied to one column.
    EXPECT_EQ(recordOfEntry("X" + std::string(60, ' ') + " 123"), 123);

    // XX stands for the whole list, in name index order. Other text is trimmed, cut to the five
    // characters of a key and compared with case: SMITHERS becomes SMITH and so also finds record
    // 3, while S does not find smith.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"XX", {2, 1, 3, 4}}, {"SMITH", {1, 3}}, {" SMITHERS ", {1, 3}}, {"S", {1, 3}}, {"smi", {4}},
        {"Q", {}},
    };
    for (const auto& [prefix, records] : cases) {
        std::vector<int> got;
        for (const auto& e : data.playerList(prefix, false)) got.push_back(recordOfEntry(e));
        EXPECT_EQ(got, records) << prefix;
    }
    std::vector<int> ungrouped;
    for (const auto& e : data.playerList("XX", true)) ungrouped.push_back(recordOfEntry(e));
    EXPECT_EQ(ungrouped, (std::vector<int>{2, 3, 4}));
}

TEST_F(TournamentDataTest, FlushKeepsTheFilesOpen) {
    data.openProgramFiles();
    ASSERT_EQ(data.openTournament("F.TNT", 1), 0);
    EXPECT_TRUE(data.flush());
    EXPECT_TRUE(data.tournamentOpen()) << "flushing keeps the files open";
}

TEST_F(TournamentDataTest, UpdateMovesAChangedNetInItsIndex) {
    data.openProgramFiles();
    std::vector<PlayerRecord> players;
    for (double net : {70.0, 72.0, 74.0}) {
        PlayerRecord p = player("P", "X");
        p.NetScore = net;
        players.push_back(p);
    }
    ASSERT_TRUE(writeRecords(dir.file("N.TNT"), players));
    ASSERT_EQ(data.openTournament("N.TNT", 1), 0);
    EXPECT_EQ(recordsOf(data.indexes().net), (std::vector<int>{1, 2, 3}));
    PlayerRecord p = *data.readPlayer(1);
    p.NetScore = 75;
    ASSERT_TRUE(data.updatePlayer(1, p));
    EXPECT_EQ(recordsOf(data.indexes().net), (std::vector<int>{2, 3, 1}));
}

// A player added to an open tournament (a guest typed in, or a late member) is ranked and posted
// once a score is saved for them, without opening the file again.
TEST_F(TournamentDataTest, APlayerAddedToTheOpenFileEntersTheScoreIndexesWithTheFirstScore) {
    data.openProgramFiles();
    PlayerRecord first = player("FIRST", "A");
    first.GrossScore = 80;
    first.NetScore = 70;
    ASSERT_TRUE(writeRecords(dir.file("N.TNT"), std::vector<PlayerRecord>{first}));
    ASSERT_EQ(data.openTournament("N.TNT", 1), 0);
    ASSERT_EQ(data.appendPlayer(player("LATE", "B")), TournamentData::AppendResult::Added);
    EXPECT_EQ(recordsOf(data.indexes().gross), (std::vector<int>{1}));  // nothing to rank yet

    PlayerRecord late = *data.readPlayer(2);
    late.GrossScore = 75;
    late.NetScore = 71;
    // The first saved score puts the player into both indexes. Gross 75 is below 80, so record 2
    // leads there; net 71 is above 70, so it comes second.
    ASSERT_TRUE(data.updatePlayer(2, late));
    EXPECT_EQ(recordsOf(data.indexes().gross), (std::vector<int>{2, 1}));
    EXPECT_EQ(recordsOf(data.indexes().net), (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(data.indexes().gross.front().score, 75);

    // Scored again: still one element.
    late.GrossScore = 82;
    ASSERT_TRUE(data.updatePlayer(2, late));
    EXPECT_EQ(recordsOf(data.indexes().gross), (std::vector<int>{1, 2}));
}

// The logic keeps its own guard, whatever the screen filters: a name reaching into another folder
// creates nothing there, and the tournament open before stays open.
TEST_F(TournamentDataTest, CreatingATournamentFromANameWithAFolderInItIsRefused) {
    data.openProgramFiles();
    ASSERT_EQ(data.createTournament("OPEN.TNT", 1), 0);
    std::filesystem::create_directory(dir.file("SUB"));
    // Both kinds of slash, a full path, an empty name and the two dot names must be turned down.
    // The refusal has to come before the open file is let go, or the checks on the tournament
    // still open would fail.
    const std::vector<std::string> names = {"SUB/X.TNT", "../X.TNT", dir.file("SUB/Y.TNT"), "..\\X.TNT", "", ".", ".."};
    for (const std::string& name : names) {
        EXPECT_EQ(data.createTournament(name, 1), EINVAL) << name;
        EXPECT_TRUE(data.tournamentOpen()) << name;
        EXPECT_EQ(data.tournamentName(), "OPEN.TNT") << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("SUB")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path() / "X.TNT"));
    // Where a backslash is an ordinary character, this name would give a file inside the folder
    // itself, so that place is checked as well.
    EXPECT_FALSE(std::filesystem::exists(dir.file("..\\X.TNT")));
}
