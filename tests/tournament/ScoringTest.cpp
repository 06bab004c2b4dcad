// The net of a saved player worked out again after a handicap change, and score entry's Save.
#include <gtest/gtest.h>

#include "handicap/Rules.h"
#include "support/Doubles.h"
#include "tournament/CompetitionOutput.h"
#include "tournament/Players.h"
#include "tournament/Scoring.h"
#include "tournament/Strokes.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

TEST(Scoring, NetRecomputedAfterAHandicapChange) {
    CourseSettingRecord c = setting("S");
    // Ranked 1..18 over the round: odd rankings on the front nine, even on the back.
    for (int i = 0; i < 18; ++i)
        c.MenHcpHole[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i < 9 ? 2 * i + 1 : 2 * (i - 9) + 2);
    PlayerRecord totalOnly = player("T", "O", 12);
    totalOnly.GrossScore = 85;
    recomputeNet(totalOnly, c, false);
    EXPECT_EQ(totalOnly.NetScore, 73) << "total only: gross less handicap, not 0";

    PlayerRecord holes = player("H", "S", 18);
    holes.HoleScore.fill(5);
    holes.GrossScore = 90.5;
    recomputeNet(holes, c, false);
    EXPECT_EQ(holes.NetHoleScore[0], 4);
    std::array<std::int16_t, 18> fours{};
    fours.fill(4);
    EXPECT_NEAR(holes.NetScore, 72 + tieBreak(holes.HoleScore, fours, false).net, 1e-12) << "the tie-break part is kept";

    PlayerRecord none = player("N", "S", 18);
    recomputeNet(none, c, false);
    EXPECT_EQ(none.NetScore, 0.0) << "no round, nothing to do";

    PlayerRecord plus = player("P", "S", -2);
    plus.HoleScore.fill(4);
    plus.HoleScore[5] = 0;
    plus.HoleScore[1] = 1;
    plus.GrossScore = 69;
    recomputeNet(plus, c, false);
    EXPECT_EQ(plus.NetHoleScore[0], 5) << "a plus handicap gives a stroke back on the hardest hole";
    EXPECT_EQ(plus.NetHoleScore[5], 0) << "a hole without a score has no net value";
}

TEST(Scoring, AWorldHandicapSystemTournamentGivesPlusStrokesBackOnTheEasiestHoles) {
    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    for (char rules : {'Y', 'N', ' '}) {
        settings.UsgaRules.bytes[0] = static_cast<std::uint8_t>(rules);
        EXPECT_EQ(plusStrokesOf(settings), PlusStrokes::OnHardest) << rules;
    }
    settings.UsgaRules.bytes[0] = static_cast<std::uint8_t>(handicap::switchOf(handicap::Rules::Whs));
    ASSERT_EQ(plusStrokesOf(settings), PlusStrokes::OnEasiest);

    CourseSettingRecord c = setting("S");
    for (int i = 0; i < 18; ++i)
        c.MenHcpHole[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i < 9 ? 2 * i + 1 : 2 * (i - 9) + 2);
    // Hole 18 is ranked 18 and hole 9 ranked 17: a plus 2 gives its strokes back there.
    PlayerRecord plus = player("P", "S", -2);
    HoleArray fours{};
    fours.fill(4);
    const EnteredScore entry = enteredScore(fours, 72, 0, plus, c, plusStrokesOf(settings));
    EXPECT_EQ(entry.netHoles[17], 5);
    EXPECT_EQ(entry.netHoles[8], 5);
    EXPECT_EQ(entry.netHoles[0], 4);
    EXPECT_EQ(entry.net, 74);
    plus.HoleScore = fours;
    plus.GrossScore = 72;
    recomputeNet(plus, c, false, PlusStrokes::OnEasiest);
    EXPECT_EQ(plus.NetHoleScore[17], 5);
    EXPECT_EQ(plus.NetHoleScore[0], 4);
}

// Save on the open tournament: the boxes make the entry (net values from the stroke rankings, or
// total less handicap), an incomplete nine writes nothing, a saved round goes into the record and
// the score indexes.
TEST(Scoring, SaveWritesTheRoundIntoTheRecordAndTheScoreIndexes) {
    TempDir dir;
    TournamentData data{dir.path()};
    data.openProgramFiles();
    ASSERT_EQ(data.courseSettings.append(setting("S")), 1);  // ranked 1..18 in hole order
    ASSERT_EQ(data.createTournament("T.TNT", 1), 0);
    PlayerRecord shown = player("GREEN", "ANN", 2);
    shown.Street = "1 MAIN ST";
    ASSERT_EQ(data.appendPlayer(shown), TournamentData::AppendResult::Added);
    ASSERT_EQ(data.appendPlayer(player("BLUE", "BO", 0)), TournamentData::AppendResult::Added);
    data.rebuildIndexes();
    const CourseSettingRecord s = *data.attachedSetting();

    HoleArray holes{};
    holes.fill(4);
    holes[8] = 0;  // the front nine's last hole left empty
    const StoredScore refused = storeScore(data, 1, shown, enteredScore(holes, 68, 0, shown, s));
    EXPECT_EQ(refused.save.outcome, SaveOutcome::IncompleteNine);
    EXPECT_EQ(refused.save.missingHole, 9);
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(data.readPlayer(1)->GrossScore, 0);

    holes[8] = 5;  // 73; handicap 2 takes a stroke on the holes ranked 1 and 2
    const EnteredScore entry = enteredScore(holes, sumHoles(holes), 150, shown, s);
    EXPECT_EQ(entry.netHoles[0], 3);
    EXPECT_EQ(entry.netHoles[2], 4);
    EXPECT_EQ(entry.net, 71);
    EXPECT_EQ(entry.putts, 99);
    const StoredScore saved = storeScore(data, 1, shown, entry);
    ASSERT_EQ(saved.save.outcome, SaveOutcome::Saved);
    EXPECT_TRUE(saved.written);
    const PlayerRecord p = *data.readPlayer(1);
    EXPECT_EQ(p.encode(), saved.player.encode());
    EXPECT_EQ(wholeStrokes(p.GrossScore), 73);
    EXPECT_GT(p.GrossScore, 73);  // with its tie-break fraction
    EXPECT_EQ(wholeStrokes(p.NetScore), 71);
    EXPECT_EQ(p.TotalPutts, 99);
    EXPECT_EQ(p.Street.trimmed(), "1 MAIN ST");  // the rest of the record as it was
    EXPECT_EQ(data.indexes().gross.back().record, 1);

    // A round typed as a total only nets the total less the handicap.
    const PlayerRecord blue = *data.readPlayer(2);
    EXPECT_EQ(enteredScore(HoleArray{}, 85, 0, player("BLUE", "BO", 12), s).net, 73);
    EXPECT_EQ(storeScore(data, 2, blue, enteredScore(HoleArray{}, 0, 0, blue, s)).save.outcome,
              SaveOutcome::NothingToSave);
}

// A player whose Sex is neither 0 nor 1 (a league add copies the member's value as stored) plays
// from the ladies' side everywhere, as a lady (Sex 1) does: strokes and net holes, pars, slope and
// percentage of the handicap, and the handicap a league add works out.
TEST(Scoring, ASexOtherThanZeroOrOnePlaysFromTheLadiesSideEverywhere) {
    CourseSettingRecord c = setting("S");  // men ranked 1..18 from hole 1, ladies from hole 18
    c.LadySlope = {130, 130, 130};
    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    settings.MenPercent = 100;
    settings.LadiesPercent = 90;
    settings.Exclusive918 = "N";
    HoleArray fives{};
    fives.fill(5);
    core::MemberRecord member;
    member.MemberNumber = 9;
    member.LastName = "GREEN";
    member.HandicapIndex18 = 10.0f;

    const struct {
        int sex;
        int strokeHole;  // where a handicap of 1 takes its stroke (1-based)
        int par;         // every hole's par on that side
        int handicap;    // index 10 at slope 113 (men), or at 130 (12) with 90 % (ladies): 11
    } cases[] = {{0, 1, 4, 10}, {1, 18, 5, 11}, {2, 18, 5, 11}, {7, 18, 5, 11}, {-1, 18, 5, 11}};
    for (const auto& k : cases) {
        const PlayerRecord p = player("GREEN", "ANN", 1, k.sex);
        const EnteredScore entry = enteredScore(fives, 90, 0, p, c);
        for (int h = 1; h <= 18; ++h)
            EXPECT_EQ(entry.netHoles[static_cast<std::size_t>(h - 1)], h == k.strokeHole ? 4 : 5)
                << "Sex " << k.sex << ", hole " << h;
        EXPECT_EQ(entry.net, 89);
        EXPECT_EQ(competition::parsOf(c, p)[0], k.par) << "Sex " << k.sex;

        member.Sex = static_cast<std::int16_t>(k.sex);
        const PlayerRecord added = playerFromMember(member, HoleSelector::Eighteen, c, settings, 1);
        EXPECT_EQ(added.Sex, k.sex) << "copied as stored";
        EXPECT_EQ(added.Handicap, k.handicap) << "Sex " << k.sex;
        EXPECT_EQ(percentFor(settings, k.sex), k.sex == 0 ? 100 : 90) << "Sex " << k.sex;
        EXPECT_EQ(tournamentHandicap(10.0, HoleSelector::Eighteen, c, k.sex, settings), k.handicap) << "Sex " << k.sex;
    }
}
