// Course settings: totals, the record Save builds, list entries, adding, changing and deleting.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Doubles.h"
#include "tournament/CourseSettings.h"
#include "tournament/TournamentFiles.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

// Checks the rules for course settings, then the operations that change the settings file. The
// rule tests work on plain numbers, list texts and a CourseWorkingCopy without touching a file.
// The fixture tests start from four settings on disk, call addSetting, updateSetting or
// deleteSetting through an open TournamentData, and read the files again to see what was written.
// Tournaments refer to a setting by its place in the file, counted from 1, so deleting one moves
// the later numbers down and the tournaments have to follow, whether closed or open.
TEST(CourseSettingRules, TotalSlope) {
    // With both slopes given the total is their mean, halves going up: 125 and 130 give 127.5, so
    // 128. A slope of 0 is blank and leaves the other as the total.
    const struct { int front, back, total; } cases[] = {
        {125, 0, 125}, {0, 125, 125}, {125, 130, 128}, {120, 121, 121}, {113, 113, 113}, {0, 0, 0}, {126, 127, 127},
    };
    for (const auto& c : cases) EXPECT_EQ(totalSlope(c.front, c.back), c.total) << c.front << "/" << c.back;
}

TEST(CourseSettingRules, TotalRatingShownToTheTenth) {
    // Ratings are floats whose sum need not be exactly 71.3, so the text is compared; a whole
    // number keeps its ".0".
    EXPECT_EQ(ratingText(totalRating(35.2f, 36.1f)), "71.3");
    EXPECT_EQ(ratingText(totalRating(34.0f, 35.0f)), "69.0");
}

TEST(CourseSettingRules, CursorMovesOnAfterAPlausibleValue) {
    // A lone 1 keeps the cursor in place, since a second digit may follow, while 12 moves it on.
    // Hole 18 leads to the next row instead of a next hole.
    const struct { int value, hole; CursorMove move; } cases[] = {
        {1, 1, CursorMove::Stay},     {12, 1, CursorMove::NextHole}, {4, 17, CursorMove::NextHole},
        {20, 5, CursorMove::Stay},    {0, 3, CursorMove::Stay},       {1, 18, CursorMove::Stay},
        {5, 18, CursorMove::NextRow}, {25, 18, CursorMove::NextRow},
    };
    for (const auto& c : cases) EXPECT_EQ(afterTyping(c.value, c.hole), c.move) << c.value << " on " << c.hole;
}

TEST(CourseSettingRules, SavedRecordCarriesTotalsAnd113ForBlankSlopes) {
    CourseWorkingCopy copy;
    copy.men.par.fill(4);
    copy.men.par[0] = 5;
    copy.ladies.par.fill(5);
    copy.men.rating = {35.2f, 36.1f, 71.3f};
    // The blank back slope is saved as 113, but the total stays 125 and is not averaged again with
    // the filled-in value.
    copy.ladies.slope = {125, 0, 125};
    CourseSettingRecord base;
    base.SettingName = "OLD NAME";
    // The working copy has no place for these bytes, so they must be carried over from the base
    // record.
    base.reserved191.bytes = {1, 2, 3, 4, 5, 6};
    const CourseSettingRecord rec = buildSetting(copy, base, "  NEW NAME ");
    EXPECT_EQ(rec.SettingName.trimmed(), "NEW NAME");
    EXPECT_EQ(rec.MenParTotal, 73);
    EXPECT_EQ(rec.LadyParTotal, 90);
    EXPECT_EQ(rec.MenSlope, (std::array<std::int16_t, 3>{113, 113, 113}));
    EXPECT_EQ(rec.LadySlope, (std::array<std::int16_t, 3>{125, 113, 125}));
    EXPECT_EQ(rec.MenRating[1], 36.1f);
    EXPECT_EQ(rec.reserved191, base.reserved191);
    EXPECT_EQ(buildSetting(copy, base, "   ").SettingName.trimmed(), "OLD NAME") << "blank name keeps the old one";
}

TEST(CourseSettingRules, EntriesCarryTheNumberInTheLastFiveCharacters) {
    const std::string entry = settingListEntry(setting("WHITE TEES"), 12);
    // The number is right-aligned behind the padded name, so the last five characters are three
    // blanks and 12, and recordOfEntry has to skip the blanks.
    EXPECT_EQ(entry, "WHITE TEES               " + std::string(20, ' ') + " 12");
    EXPECT_EQ(recordOfEntry(entry), 12);
    EXPECT_EQ(recordOfEntry(settingListEntry(setting("A"), 500)), 500);
}

TEST(CourseSettingRules, ClearingIsOfferedOnlyWhenFrontParsAreThere) {
    CourseWorkingCopy copy;
    EXPECT_FALSE(copy.hasEntries());
    copy.ladies.par[9] = 4;  // hole 10
    EXPECT_TRUE(copy.hasEntries());
    // Starts afresh, because the ladies' par set above would keep hasEntries true.
    copy = {};
    copy.men.par[10] = 4;  // hole 11 alone does not count
    EXPECT_FALSE(copy.hasEntries());
}

namespace {
class CourseSettingsFile : public ::testing::Test {
protected:
    TempDir dir;
    TournamentData data{dir.path()};
    void SetUp() override {
        ASSERT_TRUE(writeRecords(dir.file(CourseSettingsFileName),
                                 std::vector<CourseSettingRecord>{setting("ONE"), setting("TWO"), setting("THREE"),
                                                                  setting("FOUR")}));
        data.openProgramFiles();
    }
    // Reads the names from the disk, not through data, so the tests see what was really written.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& c : readRecords<CourseSettingRecord>(dir.file(CourseSettingsFileName)))
            out.push_back(c.SettingName.trimmed());
        return out;
    }
    // Writes two players on the same setting; settingOf looks at the second, so a renumbering that
    // stopped after the first record would be noticed.
    void tournamentOn(const char* file, int settingNo) {
        PlayerRecord p = player("A", "B");
        p.CourseSettingNo = static_cast<std::int16_t>(settingNo);
        ASSERT_TRUE(writeRecords(dir.file(file), std::vector<PlayerRecord>{p, p}));
    }
    int settingOf(const char* file) const { return readRecords<PlayerRecord>(dir.file(file)).at(1).CourseSettingNo; }
};
}  // namespace

TEST_F(CourseSettingsFile, AddRefusedBeyondMaxSettings) {
    // Four settings are in the file, so one more fits and the next is refused.
    data.settings.MaxSettings = 5;
    EXPECT_EQ(addSetting(data, {}, "FIVE"), SettingSave::Saved);
    EXPECT_EQ(addSetting(data, {}, "SIX"), SettingSave::Full);
    EXPECT_EQ(names(), (std::vector<std::string>{"ONE", "TWO", "THREE", "FOUR", "FIVE"}));
    EXPECT_EQ(readRecords<CourseSettingRecord>(dir.file(CourseSettingsFileName)).back().MenSlope[2], 113);
}

TEST_F(CourseSettingsFile, UpdateWithNothingChosenWritesNothing) {
    const auto before = core::readWholeFile(dir.file(CourseSettingsFileName));
    // Settings count from 1, and 0 means that none is chosen.
    EXPECT_EQ(updateSetting(data, 0, {}), SettingSave::NothingChosen);
    EXPECT_EQ(core::readWholeFile(dir.file(CourseSettingsFileName)), before);
    CourseWorkingCopy copy;
    copy.men.par.fill(3);
    // No name is given with the new pars, so setting 2, at index 1, keeps "TWO"; eighteen 3s make
    // 54.
    EXPECT_EQ(updateSetting(data, 2, copy), SettingSave::Saved);
    const auto after = readRecords<CourseSettingRecord>(dir.file(CourseSettingsFileName));
    EXPECT_EQ(after[1].SettingName.trimmed(), "TWO");
    EXPECT_EQ(after[1].MenParTotal, 54);
}

TEST_F(CourseSettingsFile, DeletingSettingTwoOfFourRenumbersTheTournamentsWithIt) {
    tournamentOn("ON3.TNT", 3);
    tournamentOn("ON4.TNT", 4);
    tournamentOn("ON1.TNT", 1);
    // An empty tournament names no setting: it must neither block the deletion nor grow when the
    // others are renumbered.
    ASSERT_TRUE(core::writeWholeFile(dir.file("EMPTY.TNT"), {}));
    const SettingDelete result = deleteSetting(data, 2);
    ASSERT_EQ(result.outcome, SettingDelete::Outcome::Deleted) << result.message();
    EXPECT_EQ(result.message(), "");
    EXPECT_EQ(names(), (std::vector<std::string>{"ONE", "THREE", "FOUR"}));
    // The backup holds the four settings as they were before the deletion.
    EXPECT_EQ(readRecords<CourseSettingRecord>(dir.file(CourseSettingsBackupName)).size(), 4u);
    // Each tournament keeps its course: the former 3 is now 2, the former 4 now 3.
    EXPECT_EQ(settingOf("ON3.TNT"), 2);
    EXPECT_EQ(settingOf("ON4.TNT"), 3);
    EXPECT_EQ(settingOf("ON1.TNT"), 1);
    EXPECT_EQ(std::filesystem::file_size(dir.file("EMPTY.TNT")), 0u);
    EXPECT_EQ(data.settingCount(), 3);
    EXPECT_EQ(data.readSetting(2)->SettingName.trimmed(), "THREE");
}

TEST_F(CourseSettingsFile, SettingBoundToATournamentIsNotDeleted) {
    tournamentOn("USER.TNT", 2);
    const auto before = core::readWholeFile(dir.file(CourseSettingsFileName));
    const SettingDelete result = deleteSetting(data, 2);
    EXPECT_EQ(result.outcome, SettingDelete::Outcome::InUse);
    EXPECT_EQ(result.message(), "Course Setting In Use By USER.TNT. Not Deleted!");
    EXPECT_EQ(core::readWholeFile(dir.file(CourseSettingsFileName)), before);
    // Use is checked before anything is written, so a refusal leaves no backup behind either.
    EXPECT_FALSE(std::filesystem::exists(dir.file(CourseSettingsBackupName)));
}

TEST_F(CourseSettingsFile, TheOpenTournamentFollowsItsSetting) {
    ASSERT_TRUE(core::writeWholeFile(dir.file("OPEN.TNT"), {}));
    // The new tournament has no player record to carry the number, so its setting is known from
    // data alone.
    ASSERT_EQ(data.createTournament("OPEN.TNT", 2), 0);
    EXPECT_EQ(deleteSetting(data, 2).outcome, SettingDelete::Outcome::InUse) << "its setting, though unstored";
    tournamentOn("LIVE.TNT", 4);
    ASSERT_EQ(data.openTournament("LIVE.TNT", 4), 0);
    // Removing setting 1 moves FOUR from place 4 to place 3, and the open tournament must change
    // its number in memory as well as in its file.
    ASSERT_EQ(deleteSetting(data, 1).outcome, SettingDelete::Outcome::Deleted);
    EXPECT_EQ(data.courseSettingNo(), 3);
    EXPECT_EQ(data.attachedSetting()->SettingName.trimmed(), "FOUR");
    EXPECT_EQ(data.readPlayer(1)->CourseSettingNo, 3) << "the open handle reads the renumbered file";
}
