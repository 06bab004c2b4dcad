// The settings screen's rules: what a stored record shows, and what Save stores.
#include <gtest/gtest.h>

#include "tournament/TournamentSettings.h"

using namespace tournament;

TEST(TournamentSettings, ANewFileShowsTheDefaultsAndStoresThemAtOnce) {
    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    // The defaults come from showing a blank record: a percentage of 0 shows as 100, and quota
    // points never set show as nothing, 1, 2, 3, 4, 5. Save then stores what the boxes show.
    const SettingsBoxes b = settingsShown(s);
    EXPECT_EQ(b.menPercent, "100");
    EXPECT_EQ(b.ladiesPercent, "100");
    EXPECT_EQ(b.startTime, "");
    EXPECT_EQ(b.increment, "");
    EXPECT_EQ(b.quotaPoints, (std::array<std::string, 6>{"", "1", "2", "3", "4", "5"}));
    EXPECT_TRUE(b.byFoursome) << "a stored 0 is not 2";
    EXPECT_FALSE(b.puttEntry);
    EXPECT_EQ(b.hiddenHoles[0], "");

    const SettingsSave r = applySettings(s, b, "");
    EXPECT_EQ(r.refusal, SettingsRefusal::None);
    EXPECT_FALSE(r.hostDirChanged);
    EXPECT_EQ(s.MenPercent, 100);
    EXPECT_EQ(s.LadiesPercent, 100);
    EXPECT_EQ(s.StartTime, 0);
    EXPECT_EQ(s.QuotaPoints, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(s.EntryOrder, 1);
    EXPECT_EQ(s.AllowPuttEntry.str(), "N");
    EXPECT_EQ(s.HelpTips.str(), "N");
    // Shown again, the same boxes.
    const SettingsBoxes again = settingsShown(s);
    EXPECT_EQ(again.quotaPoints, b.quotaPoints);
    EXPECT_EQ(again.byFoursome, true);
}

TEST(TournamentSettings, StartTimeHiddenHolesAndNumbers) {
    // Times are stored as minutes after midnight. 8 is 8 x 60 = 480; 130 is read as half past one
    // in the afternoon, 13 x 60 + 30 = 810, while 1015 stays in the morning with 10 x 60 + 15 =
    // 615. Nothing typed is 0 and shows as nothing.
    const struct { const char* typed; int stored; const char* shown; } times[] = {
        {"8", 480, "08:00 AM"}, {"130", 810, "01:30 PM"}, {"345", 945, "03:45 PM"}, {"1015", 615, "10:15 AM"}, {"", 0, ""},
    };
    for (const auto& t : times) {
        TournamentSettingsRecord s = TournamentSettingsRecord::blank();
        SettingsBoxes b = settingsShown(s);
        b.startTime = t.typed;
        ASSERT_EQ(applySettings(s, b, "").refusal, SettingsRefusal::None);
        EXPECT_EQ(s.StartTime, t.stored) << t.typed;
        EXPECT_EQ(settingsShown(s).startTime, t.shown) << "shows what is stored: " << t.typed;
    }

    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    SettingsBoxes b = settingsShown(s);
    // A minus sign is dropped, so -7 is stored as 7; an empty box is 0. The first three boxes are
    // for holes 1 to 9, the last three for 10 to 18.
    b.hiddenHoles = {"-7", "2", "9", "10", "-18", ""};
    b.increment = "8.5";
    b.multiplier = "2.75";
    b.menPercent = "90";
    b.lowestScores = "5";
    b.puttEntry = b.clga = b.usga = true;
    b.byFoursome = false;
    ASSERT_EQ(applySettings(s, b, "").refusal, SettingsRefusal::None);
    EXPECT_EQ(s.HiddenHole, (std::array<std::int16_t, 6>{7, 2, 9, 10, 18, 0}));
    EXPECT_FLOAT_EQ(s.TeeInterval, 8.5f);
    EXPECT_FLOAT_EQ(s.HandicapMultiplier, 2.75f);
    EXPECT_EQ(s.MenPercent, 90);
    EXPECT_EQ(s.LowestScores, 5);
    EXPECT_EQ(s.EntryOrder, 2);
    // The empty string in front makes + join the characters; three chars alone would be added as
    // numbers.
    EXPECT_EQ(std::string() + s.AllowPuttEntry.bytes[0] + s.ClgaRetrogression.bytes[0] + s.UsgaRules.bytes[0], "YYY");
}

TEST(TournamentSettings, RefusalsLeaveTheRecordAsItWas) {
    // box counts from 0 and names the hole box refused, or is -1 when no hole is at fault. The
    // folder here has 28 characters against the 25 that fit.
    const struct { std::array<const char*, 6> holes; const char* hostDir; SettingsRefusal refusal; int box; } cases[] = {
        {{"12", "", "", "", "", ""}, "", SettingsRefusal::FrontNineHole, 0},
        {{"1", "2", "3", "9", "", ""}, "", SettingsRefusal::BackNineHole, 3},
        {{"", "", "", "", "", "19"}, "", SettingsRefusal::BackNineHole, 5},
        {{"", "", "", "", "", ""}, "/mnt/clubhouse/data/members/", SettingsRefusal::HostDirTooLong, -1},
    };
    for (const auto& c : cases) {
        TournamentSettingsRecord s = TournamentSettingsRecord::blank();
        s.HiddenHole = {1, 2, 3, 10, 11, 12};
        SettingsBoxes b = settingsShown(s);
        for (std::size_t i = 0; i < 6; ++i) b.hiddenHoles[i] = c.holes[i];
        b.hostDir = c.hostDir;
        // A valid change next to the bad one. It must not be stored either, so the checks have to
        // come before the first write to the record.
        b.menPercent = "50";
        const SettingsSave r = applySettings(s, b, "");
        EXPECT_EQ(r.refusal, c.refusal) << c.hostDir;
        EXPECT_EQ(r.box, c.box);
        EXPECT_NE(std::string(r.message()), "");
        EXPECT_EQ(s.MenPercent, 0) << "nothing stored";
        EXPECT_EQ(s.HiddenHole[0], 1);
    }
}

TEST(TournamentSettings, HostFolderChange) {
    // The typed text is trimmed before it is compared with the folder at opening, and blank text
    // does not count as a change.
    const struct { const char* atOpening; const char* typed; bool changed; } cases[] = {
        {"", "/srv/club/", true}, {"/srv/club/", "  /srv/club/ ", false}, {"/srv/club/", "", false},
        {"", "0", false},  // sorts below "1": blank
        {"/srv/club/", "/srv/other/", true},
    };
    for (const auto& c : cases) {
        TournamentSettingsRecord s = TournamentSettingsRecord::blank();
        SettingsBoxes b = settingsShown(s);
        b.hostDir = c.typed;
        EXPECT_EQ(applySettings(s, b, c.atOpening).hostDirChanged, c.changed) << c.typed;
    }
    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    SettingsBoxes b = settingsShown(s);
    b.hostDir = std::string(25, 'x');
    ASSERT_EQ(applySettings(s, b, "").refusal, SettingsRefusal::None) << "25 characters fit";
    EXPECT_EQ(s.HostDir.str(), std::string(25, 'x'));
}
