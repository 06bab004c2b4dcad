// What the main form's commands need first, and how its panels write names.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Doubles.h"
#include "tournament/MainCommands.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

TEST(MainCommands, GatesByWhatIsLoaded) {
    TempDir dir;
    TournamentData data(dir.path());
    FakePrompts prompts;
    FixedClock clock;
    FixedRandom random;
    TournamentContext ctx(data, prompts, clock, random);
    data.openProgramFiles();

    // Each row gives the answer expected in three states: no tournament loaded, one loaded without
    // players, and one with players.
    const struct { CommandNeed need; CommandGate none, loadedEmpty, withPlayers; } cases[] = {
        {CommandNeed::Nothing, CommandGate::Open, CommandGate::Open, CommandGate::Open},
        {CommandNeed::Tournament, CommandGate::LoadFirst, CommandGate::Open, CommandGate::Open},
        {CommandNeed::Players, CommandGate::LoadFirst, CommandGate::Beep, CommandGate::Open},
    };
    // The tournament exists before the loop, so it is the flag in the context, switched inside the
    // loop, that decides between the first two states.
    ASSERT_EQ(data.createTournament("T.TNT", 1), 0);
    for (const auto& c : cases) {
        ctx.tournamentLoaded = false;
        EXPECT_EQ(commandGate(c.need, ctx), c.none);
        ctx.tournamentLoaded = true;
        EXPECT_EQ(commandGate(c.need, ctx), c.loadedEmpty);
    }
    // The flag is still true after the loop, so adding one player is all that leads to the third
    // state.
    ASSERT_EQ(data.appendPlayer(player("A", "B")), TournamentData::AppendResult::Added);
    for (const auto& c : cases) EXPECT_EQ(commandGate(c.need, ctx), c.withPlayers);

    // A loaded tournament with a player is not enough for this need: it asks for a course setting,
    // and appending one opens the gate.
    EXPECT_EQ(commandGate(CommandNeed::CourseSetting, ctx), CommandGate::EnterRatingFirst);
    data.courseSettings.append(setting("WHITE"));
    EXPECT_EQ(commandGate(CommandNeed::CourseSetting, ctx), CommandGate::Open);
}

TEST(MainCommands, PanelNamesAndTheMemberFolder) {
    // Only the first letter of the whole text stays a capital, not that of each word, and trailing
    // blanks are dropped.
    EXPECT_EQ(panelName("SPRING.TNT"), "Spring.tnt");
    EXPECT_EQ(panelName("WHITE TEES               "), "White tees");
    EXPECT_EQ(panelName(""), "");

    TempDir dir;
    TournamentSettingsRecord s = TournamentSettingsRecord::blank();
    EXPECT_FALSE(memberFolderMissing(s, dir.path() + "/"));
    s.HostDir = dir.path();
    // Once HostDir is set, it decides: the second argument is the same existing folder in both
    // remaining calls, yet the answer turns true when HostDir names a folder that was never
    // created.
    EXPECT_FALSE(memberFolderMissing(s, "/"));
    s.HostDir = dir.path() + "/gone";
    EXPECT_TRUE(memberFolderMissing(s, "/"));
}
