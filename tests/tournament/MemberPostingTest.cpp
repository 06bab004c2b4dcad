// Posting tournament rounds to the members: stroke control, which holes were played, held and
// combined nines, flags and the tournament list, the pass over the players (marked, resumable),
// the seasonal totals, and the same round posted from the club program.
#include <gtest/gtest.h>

#include <filesystem>

#include "club/Posting.h"
#include "club/RuleSwitch.h"
#include "handicap/WhsMember.h"
#include "core/Journal.h"
#include "core/SafeFile.h"
#include "core/SettingsRecord.h"
#include "handicap/CourseHandicap.h"
#include "handicap/Esc.h"
#include "handicap/History.h"
#include "handicap/PccBook.h"
#include "handicap/Recalculation.h"
#include "handicap/RoundPosting.h"
#include "support/Doubles.h"
#include "tournament/MemberPosting.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;
using handicap::Rules;

namespace {

constexpr core::Date Today{2026, 12, 13};

HoleArray holes(std::initializer_list<int> front, std::initializer_list<int> back = {}) {
    HoleArray h{};
    std::size_t i = 0;
    for (int s : front) h[i++] = static_cast<std::int16_t>(s);
    i = 9;
    for (int s : back) h[i++] = static_cast<std::int16_t>(s);
    return h;
}

HoleArray pars4() {
    HoleArray p{};
    p.fill(4);
    return p;
}

// Men rated 35.5/121 front, 36.0/125 back, 71.5/123 in total.
CourseSettingRecord rated() {
    CourseSettingRecord c = setting("OAKS WHITE");
    c.MenRating = {35.5f, 36.0f, 71.5f};
    c.MenSlope = {121, 125, 123};
    c.LadyRating = {37.0f, 37.5f, 74.5f};
    c.LadySlope = {126, 130, 128};
    return c;
}

// An 18-hole history of n rounds, one a day back from yesterday, differentials 10.0 upward.
core::MemberRecord memberWithHistory(int number, int n, int nineHoleRounds = 0) {
    core::MemberRecord m;
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.LastName = "GREEN";
    m.FirstName = "ANN";
    m.EscLimit18 = 7;
    for (int i = 0; i < n + nineHoleRounds && i < core::HistorySlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool nine = i >= n;
        m.Differential[k] = nine ? 5.0f : static_cast<float>(10.0 + i * 0.5);
        m.ScoreDate[k] = core::dateText(core::dateKey(Today) - 1 - i);
        m.ScoreFlag[k] = nine ? "N" : " ";
        m.Score[k] = static_cast<std::int16_t>(nine ? 42 : 84 + i % 5);
        m.ScoreCourseId[k] = "HOM";
    }
    return m;
}

PlayerRecord scored(const char* last, int memberNumber, const HoleArray& h, int escLimit = 7, int handicap = 12) {
    PlayerRecord p = player(last, "PAT", handicap);
    p.MemberNumber = static_cast<std::int16_t>(memberNumber);
    p.EscLimit = static_cast<std::int16_t>(escLimit);
    p.HoleScore = h;
    int sum = 0;
    for (auto s : h) sum += s;
    p.GrossScore = sum + 0.37;  // a tie-break fraction rides on the stored gross
    p.NetScore = sum - handicap + 0.21;
    p.TotalPutts = 30;
    return p;
}

}  // namespace

TEST(StrokeControl, RemovesWhatTheLimitMeans) {
    const HoleArray p = pars4();
    const struct { Rules rules; int limit; int score; int removed; } cases[] = {
        {Rules::Usga, 7, 9, 2},   // handicap 12, limit 7: the most a hole counts
        {Rules::Usga, 2, 9, 3},   // handicap 8, double bogey: par + 2
        {Rules::Usga, 10, 9, 0},
        {Rules::Usga, 0, 9, 0},   // no limit removes nothing (never a score of 0)
        {Rules::Usga, -3, 12, 0},
        {Rules::Rcga, 2, 7, 1},
        {Rules::Rcga, 4, 7, 0},
        {Rules::Rcga, 0, 9, 0},
    };
    for (const auto& c : cases) {
        HoleArray h{};
        h[0] = static_cast<std::int16_t>(c.score);
        EXPECT_EQ(strokeControlRemoved(c.rules, h, p, c.limit), c.removed)
            << "limit " << c.limit << " score " << c.score;
    }
    // A hole without a par has nothing to count over; the stroke maximum does not need one.
    HoleArray noPar = p;
    noPar[0] = 0;
    HoleArray nine{};
    nine[0] = 9;
    EXPECT_EQ(strokeControlRemoved(Rules::Rcga, nine, noPar, 2), 0);
    EXPECT_EQ(strokeControlRemoved(Rules::Usga, nine, noPar, 7), 2);
}

TEST(StrokeControl, PlayedPartFromHolesNineAndEighteen) {
    EXPECT_EQ(playedPart(holes({4, 4, 4, 4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4, 4, 4, 4})), PlayedPart::Full);
    EXPECT_EQ(playedPart(holes({4, 4, 4, 4, 4, 4, 4, 4, 4})), PlayedPart::Front);
    EXPECT_EQ(playedPart(holes({}, {4, 4, 4, 4, 4, 4, 4, 4, 4})), PlayedPart::Back);
    EXPECT_EQ(playedPart(HoleArray{}), PlayedPart::None);
    EXPECT_EQ(postedGross(holes({5, 0, 3}, {2})), 10);
}

TEST(PostToMember, FullRoundPostsTheHoleSumLessStrokeControlByNinesOrTotal) {
    const core::MemberRecord m = memberWithHistory(7, 10);
    // 18 holes of 5 with a 9 on hole 1: 94 strokes, limit 7 (USGA) removes 2: 92.
    HoleArray h{};
    h.fill(5);
    h[0] = 9;
    const PlayerRecord p = scored("GREEN", 7, h);
    const MemberPost post = postToMember(m, p, rated(), {}, Rules::Usga, Today, {});
    ASSERT_EQ(post.outcome, MemberPostOutcome::Posted);
    EXPECT_EQ(post.adjustedScore, 92);
    EXPECT_EQ(post.member.Score[0], 92);  // never the stored 94.37
    // D(46, 35.5, 121) = 9.8, D(46, 36.0, 125) = 9.0
    EXPECT_FLOAT_EQ(post.member.Differential[0], 18.8f);
    EXPECT_EQ(post.member.ScoreFlag[0].str(), " ");
    EXPECT_EQ(post.member.ScoreCourseId[0].str(), "TNT");
    EXPECT_EQ(post.member.ScoreDate[0].str(), "12-13-26");
    EXPECT_EQ(post.member.Putts[0], 30);
    EXPECT_EQ(post.member.Games18, m.Games18 + 1);
    EXPECT_EQ(post.member.Score[1], m.Score[0]);

    // Without a front slope the total figures serve: D(92, 71.5, 123) = 18.83
    CourseSettingRecord noFront = rated();
    noFront.MenSlope[0] = 0;
    const MemberPost byTotal = postToMember(m, p, noFront, {}, Rules::Usga, Today, {});
    ASSERT_EQ(byTotal.outcome, MemberPostOutcome::Posted);
    EXPECT_FLOAT_EQ(byTotal.member.Differential[0], 18.8f);
    CourseSettingRecord odd = rated();
    odd.MenRating = {30.0f, 40.0f, 72.0f};
    odd.MenSlope[0] = 0;
    EXPECT_FLOAT_EQ(postToMember(m, p, odd, {}, Rules::Usga, Today, {}).member.Differential[0], 18.4f);  // 20 x 113/123
}

TEST(PostToMember, SlopeMissingRefusesAndChangesNothing) {
    const core::MemberRecord m = memberWithHistory(7, 10);
    CourseSettingRecord none = rated();
    none.MenSlope = {0, 0, 0};
    HoleArray full{};
    full.fill(5);
    MemberUpdateChoices ringer;
    ringer.ringerboard = true;
    for (const HoleArray& h : {full, holes({5, 5, 5, 5, 5, 5, 5, 5, 5})}) {
        const MemberPost post = postToMember(m, scored("GREEN", 7, h), none, ringer, Rules::Rcga, Today, {});
        EXPECT_EQ(post.outcome, MemberPostOutcome::NoSlope);
        EXPECT_EQ(post.member.encode(), m.encode());
    }
    const MemberPost totalOnly = postToMember(m, scored("GREEN", 7, HoleArray{}), rated(), {}, Rules::Rcga, Today, {});
    EXPECT_EQ(totalOnly.outcome, MemberPostOutcome::TotalOnly);
    EXPECT_EQ(totalOnly.member.encode(), m.encode());
}

TEST(PostToMember, FlagsRingerboardAndTournamentList) {
    core::MemberRecord m = memberWithHistory(7, 10);
    m.Ringer[0] = 4;
    m.Ringer[1] = 2;
    HoleArray h{};
    h.fill(4);
    h[0] = 3;
    h[1] = 3;
    const PlayerRecord p = scored("GREEN", 7, h);
    const struct { PostAs as; bool ringer; Rules rules; char flag; bool listed; } cases[] = {
        {PostAs::Plain, false, Rules::Rcga, ' ', false},
        {PostAs::Tournament, true, Rules::Rcga, 'T', true},
        {PostAs::Tournament, false, Rules::Usga, 'T', false},
        {PostAs::Away, true, Rules::Rcga, 'A', false},
        {PostAs::NineHole, false, Rules::Rcga, ' ', false},  // a whole round is never a nine-hole round
    };
    for (const auto& c : cases) {
        MemberUpdateChoices choices{c.as, c.ringer};
        const MemberPost post = postToMember(m, p, rated(), choices, c.rules, Today, {});
        ASSERT_EQ(post.outcome, MemberPostOutcome::Posted);
        EXPECT_EQ(handicap::scoreFlag(post.member, 0), c.flag);
        EXPECT_EQ(post.member.TournDateKey[0] == core::dateKey(Today), c.listed);
        EXPECT_EQ(post.member.Ringer[0], c.ringer ? 3 : 4);
        EXPECT_EQ(post.member.Ringer[1], 2);
        EXPECT_EQ(post.member.Ringer[5], c.ringer ? 4 : 0);
    }
}

TEST(PostToMember, AFrontNineIsHeldThenCombinedWithTheNextTournamentsNine) {
    const core::MemberRecord m = memberWithHistory(7, 10);
    PlayerRecord front = scored("GREEN", 7, holes({5, 5, 5, 5, 5, 5, 5, 5, 5}));  // 45
    MemberUpdateChoices tournament{PostAs::Tournament, false};
    const MemberPost held = postToMember(m, front, rated(), tournament, Rules::Rcga, Today, {});
    ASSERT_EQ(held.outcome, MemberPostOutcome::Held);
    EXPECT_EQ(held.member.HeldNineScore, 45);
    EXPECT_EQ(held.member.HeldNineRating, 36);  // 35.5 to the even whole number
    EXPECT_EQ(held.member.HeldNineSlope, 121);
    EXPECT_EQ(held.member.HeldNinePutts, 30);
    EXPECT_EQ(held.member.Score[0], m.Score[0]);  // nothing posted
    EXPECT_EQ(held.member.HandicapIndex18, m.HandicapIndex18);

    PlayerRecord back = scored("GREEN", 7, holes({}, {5, 4, 5, 4, 5, 4, 5, 4, 5}));  // 41
    back.TotalPutts = 16;
    const MemberPost combined = postToMember(held.member, back, rated(), tournament, Rules::Rcga, Today, {});
    ASSERT_EQ(combined.outcome, MemberPostOutcome::Posted);
    EXPECT_EQ(combined.kind, handicap::Kind::Eighteen);
    EXPECT_EQ(combined.member.Score[0], 86);
    EXPECT_EQ(combined.member.Putts[0], 46);
    // D(45, 36, 121) = 8.4 plus D(41, 36.0, 125) = 4.5
    EXPECT_FLOAT_EQ(combined.member.Differential[0], 12.9f);
    EXPECT_EQ(handicap::scoreFlag(combined.member, 0), 'T');
    EXPECT_EQ(combined.member.HeldNineScore, 0);
    EXPECT_EQ(combined.member.HeldNineRating, 0);
    EXPECT_EQ(combined.member.HeldNineSlope, 0);
    EXPECT_EQ(combined.member.HeldNinePutts, 0);
    EXPECT_EQ(combined.member.Games18, m.Games18 + 1);

    // A held nine without rating or slope takes the one being played.
    core::MemberRecord bare = m;
    bare.HeldNineScore = 45;
    const MemberPost filled = postToMember(bare, back, rated(), {}, Rules::Rcga, Today, {});
    EXPECT_FLOAT_EQ(filled.member.Differential[0], 12.6f);  // D(45, 36, 125) = 8.1 plus 4.5
}

TEST(PostToMember, NineHoleBoxPostsANineHoleRoundAndRecalculatesThatKind) {
    const core::MemberRecord m = memberWithHistory(7, 10, 6);
    const PlayerRecord p = scored("GREEN", 7, holes({}, {5, 4, 5, 4, 5, 4, 5, 4, 5}));
    const MemberPost post = postToMember(m, p, rated(), {PostAs::NineHole, false}, Rules::Usga, Today, {});
    ASSERT_EQ(post.outcome, MemberPostOutcome::Posted);
    EXPECT_EQ(post.kind, handicap::Kind::Nine);
    EXPECT_EQ(handicap::scoreFlag(post.member, 0), 'N');
    EXPECT_EQ(post.member.Score[0], 41);
    EXPECT_FLOAT_EQ(post.member.Differential[0], 4.5f);
    EXPECT_EQ(post.member.Games9, m.Games9 + 1);
    EXPECT_EQ(post.member.Games18, m.Games18);
    // Seven nine-hole rounds of 5.0 and 4.5: the lowest two averaged, 96 percent, truncated.
    EXPECT_FLOAT_EQ(post.member.HandicapIndex9, 4.5f);
}

namespace {

// A tournament of three players (a member with a whole round, a guest, a member with none) beside
// a club member file in the same folder.
class MemberUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.openProgramFiles();
        ASSERT_EQ(data.courseSettings.append(rated()), 1);
        ASSERT_EQ(data.createTournament("SPRING.TNT", 1), 0);
        HoleArray h{};
        h.fill(5);
        addPlayer(scored("GREEN", 7, h));          // 90
        addPlayer(scored("GUEST", 0, h));          // a guest
        addPlayer(player("BLUE", "BO", 10));       // no score
        h[17] = 4;
        addPlayer(scored("BROWN", 9, h));          // 89: posted first
        data.rebuildIndexes();
        writeRecords<core::MemberRecord>(dir.file("members.txt"),
                                         {memberWithHistory(9, 12), memberWithHistory(7, 12)});
        ASSERT_EQ(members.open(dir.file("members.txt")), 0);
        memberIndexes = tournamentMemberIndexes(members);
    }
    void addPlayer(const PlayerRecord& p) { ASSERT_EQ(data.appendPlayer(p, false), TournamentData::AppendResult::Added); }
    MemberUpdate update(bool repeatAll = false) {
        return updateMembers(data, members, memberIndexes, {PostAs::Tournament, true}, Rules::Rcga, Today, repeatAll);
    }
    core::MemberRecord memberAt(int record) { return *members.read(record); }
    bool marked(int record) { return data.readPlayer(record)->MemberPosted.str() == "Y"; }

    TempDir dir;
    TournamentData data{dir.path()};
    core::RecordFile<core::MemberRecord> members;
    core::MemberIndexes memberIndexes;
};

}  // namespace

TEST_F(MemberUpdateTest, PostsMembersMarksEveryScoredPlayerAndLeavesGuestsOutOfTheMemberFile) {
    EXPECT_FALSE(postedState(data).anyMarked);
    const auto before = core::readWholeFile(dir.file("members.txt"));
    const MemberUpdate result = update();
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.posted, 2);
    EXPECT_EQ(result.passedOver, 1);
    EXPECT_TRUE(marked(1));
    EXPECT_TRUE(marked(2));   // the guest is marked too
    EXPECT_FALSE(marked(3));  // no score, nothing to post
    EXPECT_TRUE(marked(4));
    EXPECT_EQ(memberAt(2).Score[0], 90);
    EXPECT_EQ(memberAt(1).Score[0], 89);
    EXPECT_EQ(handicap::scoreFlag(memberAt(1), 0), 'T');
    EXPECT_EQ(memberAt(1).Ringer[17], 4);
    EXPECT_EQ(members.count(), 2);  // nothing for the guest
    EXPECT_NE(before, core::readWholeFile(dir.file("members.txt")));
    EXPECT_FALSE(std::filesystem::exists(postingJournalPath(data)));

    // Fewer than five players: the posting is still seen, on whichever record carries it.
    const PostedState state = postedState(data);
    EXPECT_TRUE(state.anyMarked);
    EXPECT_TRUE(state.allScoredMarked);

    // Going on with the rest posts nobody twice; repeating on purpose posts every member again.
    const auto once = core::readWholeFile(dir.file("members.txt"));
    EXPECT_EQ(update().posted, 0);
    EXPECT_EQ(once, core::readWholeFile(dir.file("members.txt")));
    EXPECT_EQ(update(true).posted, 2);
    EXPECT_EQ(memberAt(2).Score[1], 90);
}

TEST_F(MemberUpdateTest, AnUpdateKilledAfterAMemberWriteMarksThatPlayerInsteadOfPostingAgain) {
    // The program died with BROWN's member written and the player not yet marked.
    const MemberPost post = postToMember(memberAt(1), *data.readPlayer(4), rated(), {PostAs::Tournament, true},
                                         Rules::Rcga, Today, {});
    ASSERT_TRUE(core::replaceFile(postingJournalPath(data), postingJournalImage(4, 1, memberAt(1), post.member)));
    ASSERT_TRUE(members.write(1, post.member));

    const MemberUpdate result = update();
    EXPECT_EQ(result.posted, 1);  // GREEN only
    EXPECT_TRUE(marked(4));
    EXPECT_EQ(memberAt(1).Score[0], 89);
    EXPECT_NE(memberAt(1).Score[1], 89);  // not twice
    EXPECT_FALSE(std::filesystem::exists(postingJournalPath(data)));
}

// The club program posted for BROWN after the interrupted write: the record no longer matches
// what the tournament wrote, but the tournament round is still in the history, so it is not
// posted again. Also when an identical tournament round was already there before (an update
// repeated on purpose the same day): only a round more than before counts.
class ResumeAfterClubPosting : public MemberUpdateTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ResumeAfterClubPosting, TheRoundIsFoundInTheHistoryAndNotPostedAgain) {
    {
        const bool repeated = GetParam();
        const MemberPost first = postToMember(memberAt(1), *data.readPlayer(4), rated(), {PostAs::Tournament, true},
                                              Rules::Rcga, Today, {});
        if (repeated) {
            ASSERT_TRUE(members.write(1, first.member));
        }
        const core::MemberRecord before = memberAt(1);
        const MemberPost post =
            postToMember(before, *data.readPlayer(4), rated(), {PostAs::Tournament, true}, Rules::Rcga, Today, {});
        ASSERT_TRUE(core::replaceFile(postingJournalPath(data), postingJournalImage(4, 1, before, post.member)));
        ASSERT_TRUE(members.write(1, post.member));
        core::MemberRecord atTheClub = post.member;  // the club program posts for BROWN
        handicap::postEighteenHoleRound(atTheClub, {12.3, "12-13-26", ' ', 30, "HOM", 95}, Rules::Rcga, 0);
        ++atTheClub.Games18;
        ASSERT_TRUE(members.write(1, atTheClub));

        const MemberUpdate result = update();
        EXPECT_EQ(result.posted, 1);  // GREEN only
        EXPECT_TRUE(marked(4));
        int tournamentRounds = 0;
        for (int i = 0; i < core::HistorySlots; ++i)
            tournamentRounds += memberAt(1).ScoreCourseId[static_cast<std::size_t>(i)].trimmed() == "TNT";
        EXPECT_EQ(tournamentRounds, repeated ? 2 : 1);
        EXPECT_EQ(memberAt(1).Score[0], 95);
        EXPECT_FALSE(std::filesystem::exists(postingJournalPath(data)));
    }
}
INSTANTIATE_TEST_SUITE_P(MemberUpdateTest, ResumeAfterClubPosting, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "IdenticalRoundAlreadyThere" : "FirstPosting"; });

TEST_F(MemberUpdateTest, AnUpdateKilledBeforeTheMemberWriteLeavesThePlayerToBePostedOnce) {
    const core::MemberRecord untouched = memberAt(1);
    const MemberPost post = postToMember(untouched, *data.readPlayer(4), rated(), {PostAs::Tournament, true},
                                         Rules::Rcga, Today, {});
    ASSERT_TRUE(core::replaceFile(postingJournalPath(data), postingJournalImage(4, 1, untouched, post.member)));

    EXPECT_FALSE(finishInterruptedUpdate(data, members));
    EXPECT_FALSE(marked(4));
    EXPECT_EQ(memberAt(1).encode(), untouched.encode());

    EXPECT_EQ(update().posted, 2);
    EXPECT_EQ(memberAt(1).Score[0], 89);
    EXPECT_NE(memberAt(1).Score[1], 89);
}

TEST_F(MemberUpdateTest, ASettingWithoutSlopesPostsNobodyAndMarksNoMember) {
    CourseSettingRecord none = rated();
    none.MenSlope = {0, 0, 0};
    ASSERT_TRUE(data.courseSettings.write(1, none));
    const MemberUpdate result = update();
    EXPECT_EQ(result.noSlope, 2);
    EXPECT_EQ(result.posted, 0);
    EXPECT_FALSE(marked(1));
    EXPECT_FALSE(marked(4));
    EXPECT_TRUE(marked(2));  // the guest has nothing to post anyway
    EXPECT_FALSE(postedState(data).allScoredMarked);
}

// A club on USGA rulings beside a tournament on RCGA rulings: the rounds are posted under the
// tournament's rules, the recalculation after them is the club's (its settings.txt), so the ESC
// value left for the club's next posting is a USGA one and the club's own recalculation of the
// member changes nothing. Without the club's settings the tournament's rules serve throughout.
TEST_F(MemberUpdateTest, TheRecalculationAfterPostingIsTheClubsUnderTheClubsRules) {
    const core::MemberRecord original = memberAt(2);
    ASSERT_FALSE(update().failed);
    const core::MemberRecord byTournamentRules = memberAt(2);
    ASSERT_EQ(byTournamentRules.Score[0], 90);
    core::MemberRecord again = byTournamentRules;
    handicap::recalculate(again, core::CourseRecord{}, handicap::Kind::Eighteen, Rules::Rcga, Today);
    EXPECT_EQ(again.encode(), byTournamentRules.encode()) << "no club settings: the tournament's rules";

    ASSERT_TRUE(members.write(2, original));
    for (int r = 1; r <= data.playerCount(); ++r) {
        PlayerRecord p = *data.readPlayer(r);
        p.MemberPosted = " ";
        ASSERT_TRUE(data.updatePlayer(r, p));
    }
    core::SettingsRecord club = core::SettingsRecord::blank();
    club.UsgaRules = "Y";
    ASSERT_TRUE(writeRecords<core::SettingsRecord>(dir.file("settings.txt"), {club}));
    EXPECT_EQ(clubRules(data.folder(), members.path()), Rules::Usga);
    ASSERT_FALSE(update().failed);
    const core::MemberRecord posted = memberAt(2);
    EXPECT_EQ(posted.Score[0], 90);
    EXPECT_EQ(posted.Differential[0], byTournamentRules.Differential[0]) << "the round itself as the tournament posts it";
    EXPECT_EQ(posted.HandicapIndex18, byTournamentRules.HandicapIndex18);
    again = posted;
    handicap::recalculate(again, core::CourseRecord{}, handicap::Kind::Eighteen, Rules::Usga, Today);
    EXPECT_EQ(again.encode(), posted.encode()) << "the club's recalculation finds nothing to change";
    EXPECT_EQ(posted.EscLimit18,
              handicap::escValue(Rules::Usga, handicap::Kind::Eighteen, posted.CourseHandicap18, 13).value());
    EXPECT_NE(posted.EscLimit18, byTournamentRules.EscLimit18) << "an RCGA value would mislead the USGA club";
}

TEST(MemberUpdateRules, TheClubsKindOfRulesWinsWhereTheTwoProgramsDiffer) {
    struct Case {
        Rules tournament;
        std::optional<Rules> club;
        Rules posted;
    };
    const Case cases[] = {
        {Rules::Rcga, std::nullopt, Rules::Rcga},  // no club settings: the tournament's
        {Rules::Rcga, Rules::Usga, Rules::Rcga},   // the round as the tournament says; the club recalculates
        {Rules::Usga, Rules::Rcga, Rules::Usga},
        {Rules::Whs, Rules::Whs, Rules::Whs},
        {Rules::Rcga, Rules::Whs, Rules::Whs},     // a WHS club never gets an RCGA round
        {Rules::Whs, Rules::Usga, Rules::Usga},    // nor a USGA club a WHS one
    };
    for (const Case& c : cases) EXPECT_EQ(postingRules(c.tournament, c.club), c.posted) << static_cast<int>(c.tournament);
}

TEST_F(MemberUpdateTest, AClubUnderTheWorldHandicapSystemGetsTheRoundPostedUnderItWhateverTheTournamentSays) {
    const core::MemberRecord original = memberAt(2);
    core::SettingsRecord club = core::SettingsRecord::blank();
    club.UsgaRules = "W";
    ASSERT_TRUE(writeRecords<core::SettingsRecord>(dir.file("settings.txt"), {club}));
    ASSERT_FALSE(update().failed);  // the fixture's tournament is under RCGA rulings
    const core::MemberRecord posted = memberAt(2);
    ASSERT_EQ(posted.Score[0], 90);

    const PlayerRecord green = *data.readPlayer(1);
    MemberUpdateChoices choices{PostAs::Tournament, true};
    choices.clubRules = Rules::Whs;
    choices.pcc = 0;
    const MemberPost underWhs = postToMember(original, green, *data.attachedSetting(), choices, Rules::Whs, Today,
                                             clubHomeCourse(members.path()));
    ASSERT_EQ(underWhs.outcome, MemberPostOutcome::Posted);
    EXPECT_EQ(posted.encode(), underWhs.member.encode());
}

TEST(SeasonTotals, AddingTwiceFillsTwoSlotsAndTheTwentySeventhIsRefused) {
    PlayerRecord p = player("GREEN", "ANN", 12);
    p.GrossScore = 85.37;
    p.NetScore = 73.21;
    p.QuotaGross = 30;
    p.QuotaNet = 36;
    p.CallawayNet = 74.5;
    p.HiddenHoleNet = 71.5;
    ASSERT_TRUE(addRoundToSeason(p, 0));
    ASSERT_TRUE(addRoundToSeason(p, 1));
    EXPECT_EQ(p.RoundsAdded, 2);
    EXPECT_DOUBLE_EQ(p.GrossRound[0], 85.37);
    EXPECT_DOUBLE_EQ(p.GrossRound[1], 85.37);
    EXPECT_DOUBLE_EQ(p.GrossRoundTotal, 170.74);
    EXPECT_DOUBLE_EQ(p.NetRoundTotal, 146.42);
    EXPECT_EQ(p.QuotaGrossTotal, 60);
    EXPECT_EQ(p.QuotaNetTotal, 72);
    EXPECT_EQ(p.CallawayRound[1], 74);  // half to even
    EXPECT_EQ(p.CallawayTotal, 148);
    EXPECT_EQ(p.HiddenHoleRound[0], 72);
    EXPECT_EQ(p.HiddenHoleTotal, 144);

    const PlayerRecord full = p;
    EXPECT_FALSE(addRoundToSeason(p, RoundSlots));
    EXPECT_EQ(p.encode(), full.encode());

    clearSeason(p);
    EXPECT_EQ(p.RoundsAdded, 0);
    EXPECT_DOUBLE_EQ(p.GrossRound[1], 0);
    EXPECT_EQ(p.HiddenHoleTotal, 0);
    EXPECT_DOUBLE_EQ(p.GrossScore, 85.37);  // the round itself stays until the scores are cleared

    p.RoundsTotal = 6;
    p.RoundNumber = 2;
    p.MemberPosted = "Y";
    p.HoleScore[3] = 4;
    clearRoundScores(p);
    EXPECT_DOUBLE_EQ(p.GrossScore, 0);
    EXPECT_EQ(p.HoleScore[3], 0);
    EXPECT_EQ(p.MemberPosted.str(), " ");
    EXPECT_EQ(p.RoundNumber, 3);
}

TEST(SeasonTotals, HandicapFromTheMembersIndexWithThePercentageOnce) {
    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    settings.MenPercent = 80;
    settings.LadiesPercent = 100;
    settings.Exclusive918 = "N";
    CourseSettingRecord s = rated();
    s.MenSlope = {120, 126, 123};
    core::MemberRecord m;
    m.HandicapIndex18 = 12.4f;
    PlayerRecord p = player("GREEN", "ANN", 99);
    ASSERT_TRUE(handicapFromMember(p, m, HoleSelector::Eighteen, s, settings));
    EXPECT_EQ(p.Handicap, 11);  // 14 at 80 percent
    EXPECT_FLOAT_EQ(p.HandicapIndex, 12.4f);
    ASSERT_TRUE(handicapFromMember(p, m, HoleSelector::Eighteen, s, settings));
    EXPECT_EQ(p.Handicap, 11);  // from the index again, never 80 percent of 11

    m.TournamentIndex = 9.0f;  // a tournament index goes first
    ASSERT_TRUE(handicapFromMember(p, m, HoleSelector::Eighteen, s, settings));
    EXPECT_FLOAT_EQ(p.HandicapIndex, 9.0f);
    core::MemberRecord nineOnly;
    nineOnly.HandicapIndex9 = 6.3f;
    ASSERT_TRUE(handicapFromMember(p, nineOnly, HoleSelector::Eighteen, s, settings));
    EXPECT_FLOAT_EQ(p.HandicapIndex, 12.6f);
    ASSERT_TRUE(handicapFromMember(p, m, HoleSelector::Front, s, settings));
    EXPECT_FLOAT_EQ(p.HandicapIndex, 6.2f);  // half of 12.4
    EXPECT_EQ(p.Handicap, applyPercent(7, 80));

    PlayerRecord kept = player("NONE", "N", 15);
    EXPECT_FALSE(handicapFromMember(kept, core::MemberRecord{}, HoleSelector::Eighteen, s, settings));
    EXPECT_EQ(kept.Handicap, 15);
}

TEST_F(MemberUpdateTest, TotalsUpdateAddsInRecordOrderAndLeavesGuestsHandicapsAlone) {
    data.settings.MenPercent = 80;
    data.settings.LadiesPercent = 100;
    data.settings.Exclusive918 = "N";
    const int guestHandicap = data.readPlayer(2)->Handicap;
    TotalsChoices choices;
    choices.addToSeason = true;
    choices.updateHandicaps = true;
    for (int round = 1; round <= 2; ++round) {
        const TotalsUpdate result = updateTotals(data, members, memberIndexes, choices);
        ASSERT_EQ(result.outcome, TotalsOutcome::Done);
        EXPECT_EQ(data.readPlayer(2)->Handicap, guestHandicap) << "run " << round;
    }
    EXPECT_EQ(data.readPlayer(1)->RoundsAdded, 2);
    EXPECT_DOUBLE_EQ(data.readPlayer(1)->GrossRound[1], data.readPlayer(1)->GrossScore);
    EXPECT_EQ(data.readPlayer(3)->RoundsAdded, 2);  // everyone moves on together

    PlayerRecord late = *data.readPlayer(3);
    late.RoundsAdded = RoundSlots;
    ASSERT_TRUE(data.updatePlayer(3, late));
    const auto before = core::readWholeFile(dir.file("SPRING.TNT"));
    EXPECT_EQ(updateTotals(data, members, memberIndexes, choices).outcome, TotalsOutcome::SeasonFull);
    EXPECT_EQ(before, core::readWholeFile(dir.file("SPRING.TNT")));

    choices.addToSeason = false;
    choices.clearSeason = true;
    ASSERT_EQ(updateTotals(data, members, memberIndexes, choices).outcome, TotalsOutcome::Done);
    EXPECT_EQ(data.readPlayer(3)->RoundsAdded, 0);

    CourseSettingRecord none = rated();
    none.MenSlope = {0, 0, 0};
    none.LadySlope = {0, 0, 0};
    ASSERT_TRUE(data.courseSettings.write(1, none));
    EXPECT_EQ(updateTotals(data, members, memberIndexes, choices).outcome, TotalsOutcome::NoSlopes);
}

// The same round posted at the club's score entry and from the tournament gives the same member,
// byte for byte, course handicaps (on a home course of slope 128), ESC values and averages
// included: the organiser never sees a new index beside the old course handicap.
TEST(BothPrograms, TheSameRoundGivesTheSameMember) {
    core::CourseRecord home;
    home.CourseId = "TNT";  // the tournament posts under "TNT"; the club under the course's id
    home.MenRating[0] = 35.5f;
    home.MenRating[1] = 130;
    home.MenRating[2] = 36.0f;
    home.MenRating[3] = 126;
    // 113 on both nines: the two nines' differentials add up to the 18-hole one exactly.
    CourseSettingRecord s = rated();
    s.MenRating = {35.5f, 36.0f, 71.5f};
    s.MenSlope = {113, 113, 113};
    handicap::RatingSet ratings;
    ratings.front = {35.5, 113};
    ratings.back = {36.0, 113};

    struct Case {
        const char* what;
        core::MemberRecord member;
        HoleArray holes;
        bool nineHole;
        bool held;
    };
    core::MemberRecord full40 = memberWithHistory(7, 28, 12);  // a full history: regrouped first
    core::MemberRecord heldNine = memberWithHistory(7, 12);
    heldNine.HeldNineScore = 44;
    heldNine.HeldNineRating = 36;
    heldNine.HeldNineSlope = 113;
    heldNine.HeldNinePutts = 15;
    HoleArray h18{};
    h18.fill(5);
    h18[0] = 9;  // 94, the 9 counts as 7 (USGA, handicap 12)
    const Case cases[] = {
        {"18 holes, tournament", memberWithHistory(7, 12), h18, false, false},
        {"18 holes into a full history", full40, h18, false, false},
        {"nine-hole round into a full history", full40, holes({}, {5, 4, 5, 4, 5, 4, 5, 4, 9}), true, false},
        {"second nine with a held nine", heldNine, holes({}, {5, 4, 5, 4, 5, 4, 5, 4, 5}), false, true},
    };
    for (const Case& c : cases) {
        for (Rules rules : {Rules::Usga, Rules::Rcga, Rules::Whs}) {
            core::MemberRecord m = c.member;
            // Under the World Handicap System a nine stands alone only for a member with an index.
            if (rules == Rules::Whs) m.HandicapIndex18 = 12.0f;
            m.CourseHandicap18 = 12;
            m.EscLimit18 = 7;
            m.EscLimit9 = 7;
            PlayerRecord p = scored("GREEN", 7, c.holes, 7, 12);
            p.TotalPutts = 31;
            const bool whole = playedPart(c.holes) == PlayedPart::Full;
            MemberUpdateChoices choices{c.nineHole ? PostAs::NineHole : whole ? PostAs::Tournament : PostAs::Plain, false};
            const MemberPost fromTournament = postToMember(m, p, s, choices, rules, Today, home);
            ASSERT_EQ(fromTournament.outcome, MemberPostOutcome::Posted) << c.what;

            club::EnteredRound round;
            round.part = whole ? club::CoursePart::Eighteen : club::CoursePart::Back;
            round.ratings = ratings;
            round.total = fromTournament.adjustedScore;  // score entry offers the total less ESC
            round.putts = 31;
            round.puttsShown = true;
            round.tournament = whole;
            round.nineHole = c.nineHole;
            round.date = core::dateText(Today);
            round.courseRecord = 1;
            round.courseId = "TNT";
            const club::Posting fromClub = club::postRound(m, round, home, rules, Today);
            ASSERT_EQ(fromClub.outcome, club::PostingOutcome::Posted) << c.what;

            const core::MemberRecord& t = fromTournament.member;
            const core::MemberRecord& k = fromClub.member;
            EXPECT_EQ(t.encode(), k.encode())
                << c.what << (rules == Rules::Usga ? " USGA" : rules == Rules::Rcga ? " RCGA" : " WHS");
            // The figures the scoresheet shows moved with the round.
            EXPECT_NE(c.nineHole ? t.AvgScore9 : t.AvgScore18, c.nineHole ? m.AvgScore9 : m.AvgScore18) << c.what;
            if (rules == Rules::Whs) continue;  // its course handicap counts the rating less par
            const bool nine = c.nineHole;
            EXPECT_EQ(nine ? t.CourseHandicap9 : t.CourseHandicap18,
                      handicap::courseHandicap(nine ? t.HandicapIndex9
                                                    : (t.TournamentIndex != 0 ? t.TournamentIndex : t.HandicapIndex18),
                                               128))
                << c.what;
        }
    }
}

// A short league season as a club runs it: members from the club file, three rounds entered,
// posted to the members and added to the seasonal totals, scores cleared between rounds; the
// members' indexes move with the rounds and every round is in the season.
TEST_F(MemberUpdateTest, ThreeRoundsPostedAndAddedOverASeason) {
    // Start from the two members only.
    for (int r = data.playerCount(); r >= 1; --r) ASSERT_TRUE(data.deletePlayer(r));
    data.settings.Exclusive918 = "N";
    for (int record : {1, 2}) {
        const auto m = members.read(record);
        ASSERT_EQ(data.appendPlayer(playerFromMember(*m, HoleSelector::Eighteen, rated(), data.settings, 1)),
                  TournamentData::AppendResult::Added);
    }
    core::MemberRecord original = memberAt(1);
    handicap::recalculateForTournament(original, handicap::Kind::Eighteen, Rules::Rcga, Today);
    const float before = original.HandicapIndex18;  // 10.3 from its twelve rounds
    ASSERT_GT(before, 10.0f);
    const int gamesBefore = memberAt(1).Games18;
    const int scores[3] = {4, 3, 4};  // every hole of the round
    for (int round = 0; round < 3; ++round) {
        for (int record : {1, 2}) {
            PlayerRecord p = *data.readPlayer(record);
            EnteredScore entry;
            entry.holeScores.fill(static_cast<std::int16_t>(scores[round] + record - 1));
            entry.total = sumHoles(entry.holeScores);
            const ScoreSave saved = saveScore(entry, false);
            ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
            p.HoleScore = saved.HoleScore;
            p.GrossScore = saved.GrossScore;
            p.NetScore = saved.NetScore;
            ASSERT_TRUE(data.updatePlayer(record, p));
        }
        const MemberUpdate posted =
            updateMembers(data, members, memberIndexes, {PostAs::Tournament, true}, Rules::Rcga, Today, false);
        ASSERT_EQ(posted.posted, 2) << "round " << round + 1;
        TotalsChoices totals;
        totals.addToSeason = true;
        totals.clearScores = true;
        totals.updateHandicaps = true;
        ASSERT_EQ(updateTotals(data, members, memberIndexes, totals).outcome, TotalsOutcome::Done);
        EXPECT_FALSE(postedState(data).anyMarked) << "cleared for the next round";
    }
    const core::MemberRecord first = memberAt(1);
    EXPECT_EQ(first.Games18, gamesBefore + 3);
    EXPECT_EQ(first.Score[0], 72);
    EXPECT_EQ(first.Score[1], 54);
    EXPECT_EQ(first.Score[2], 72);
    EXPECT_LT(first.HandicapIndex18, before);  // three low rounds among the best
    const PlayerRecord p = *data.readPlayer(1);
    EXPECT_EQ(p.RoundsAdded, 3);
    EXPECT_EQ(wholeStrokes(p.GrossRound[1]), 54);
    EXPECT_FLOAT_EQ(p.HandicapIndex, first.TournamentIndex != 0 ? first.TournamentIndex : first.HandicapIndex18);
}

// A season under the World Handicap System through both programs' logic: the club changes its
// rules (members recomputed from their histories), the tournament takes the members with playing
// handicaps at the 95 % allowance, three rounds of one day are posted through the shared engine,
// and the club program reads the new indexes back.
TEST_F(MemberUpdateTest, AWorldHandicapSystemSeasonThroughBothPrograms) {
    for (int record : {1, 2}) {
        const core::MemberRecord converted = club::convertedMember(memberAt(record), Rules::Whs, core::CourseRecord{}, Today);
        ASSERT_TRUE(members.write(record, converted));
    }
    // Differentials 10.0, 10.5, ... 15.5: 12 scores, the 4 lowest: 10.75 -> 10.8.
    ASSERT_FLOAT_EQ(memberAt(1).HandicapIndex18, 10.8f);

    for (int r = data.playerCount(); r >= 1; --r) ASSERT_TRUE(data.deletePlayer(r));
    data.settings.UsgaRules.bytes[0] = handicap::switchOf(Rules::Whs);
    data.settings.MenPercent = 0;
    data.settings.Exclusive918 = "N";
    ASSERT_TRUE(normaliseForPlayers(data.settings));
    EXPECT_EQ(data.settings.MenPercent, 95);
    for (int record : {1, 2}) {
        const PlayerRecord p = playerFromMember(memberAt(record), HoleSelector::Eighteen, rated(), data.settings, 1);
        // 10.8 x 123 / 113 + (71.5 - 72) = 11.2558; x 0.95 = 10.69 -> 11 (not 95 % of the rounded 11).
        EXPECT_EQ(p.Handicap, 11);
        ASSERT_EQ(data.appendPlayer(p), TournamentData::AppendResult::Added);
    }

    // Three rounds the same day, 4 on each front hole and 5 on each back hole: 81, at 71.5 / 123:
    // 113 / 123 x 9.5 = 8.727 -> 8.7 each. Judged against the morning's 10.8 none is exceptional.
    const float expected[3] = {10.1f, 9.5f, 9.3f};  // (8.7 + 10 + 10.5 + 11) / 4 = 10.05; then
                                                    // (8.7 x 2 + 10 + 10.5) / 4 = 9.475; (8.7 x 3 + 10 + 10.5) / 5 = 9.32
    for (int round = 0; round < 3; ++round) {
        for (int record : {1, 2}) {
            PlayerRecord p = *data.readPlayer(record);
            p.HoleScore = holes({4, 4, 4, 4, 4, 4, 4, 4, 4}, {5, 5, 5, 5, 5, 5, 5, 5, 5});
            p.GrossScore = 81.0;
            p.NetScore = 70.0;
            ASSERT_TRUE(data.updatePlayer(record, p));
        }
        const MemberUpdate posted =
            updateMembers(data, members, memberIndexes, {PostAs::Tournament, false}, Rules::Whs, Today, false);
        ASSERT_EQ(posted.posted, 2) << "round " << round + 1;
        EXPECT_FLOAT_EQ(memberAt(1).Differential[0], 8.7f);
        EXPECT_FLOAT_EQ(memberAt(1).HandicapIndex18, expected[round]) << "round " << round + 1;
        TotalsChoices totals;
        totals.clearScores = true;
        totals.updateHandicaps = true;
        ASSERT_EQ(updateTotals(data, members, memberIndexes, totals).outcome, TotalsOutcome::Done);
    }
    // The players' handicaps follow: 9.3 x 123 / 113 - 0.5 = 9.623; x 0.95 = 9.14 -> 9.
    EXPECT_EQ(data.readPlayer(1)->Handicap, 9);

    // The club program reads the member back: the same index, the low index it set, and a club
    // recalculation (its next posting or edit) that changes nothing.
    core::MemberRecord back = memberAt(1);
    EXPECT_EQ(handicap::whs::memberIndex(back), 93);
    EXPECT_EQ(handicap::whs::memberState(back).lowIndex, 93);
    EXPECT_EQ(back.Games18, memberWithHistory(9, 12).Games18 + 3);
    EXPECT_EQ(back.ScoreFlag[0].str(), "T");
    core::MemberRecord again = back;
    handicap::recalculate(again, core::CourseRecord{}, handicap::Kind::Eighteen, Rules::Whs, Today,
                          handicap::Variant::Tournament);
    EXPECT_EQ(again.encode(), back.encode());
}

// The tournament is played on the club's home course: its rounds take the PCC the operator gave
// that course for the day, unless the update is told one.
TEST_F(MemberUpdateTest, AWorldHandicapSystemRoundTakesTheDaysPccOfTheHomeCourse) {
    core::CourseRecord home;
    home.CourseId = "HOME";
    home.CourseName = "HOME COURSE";
    writeRecords<core::CourseRecord>(dir.file("courses.txt"), {home});
    const core::MemberRecord converted = club::convertedMember(memberAt(1), Rules::Whs, core::CourseRecord{}, Today);
    ASSERT_TRUE(members.write(1, converted));
    for (int r = data.playerCount(); r >= 1; --r) ASSERT_TRUE(data.deletePlayer(r));
    data.settings.UsgaRules.bytes[0] = handicap::switchOf(Rules::Whs);
    ASSERT_TRUE(normaliseForPlayers(data.settings));
    PlayerRecord p = playerFromMember(memberAt(1), HoleSelector::Eighteen, rated(), data.settings, 1);
    p.HoleScore = holes({4, 4, 4, 4, 4, 4, 4, 4, 4}, {5, 5, 5, 5, 5, 5, 5, 5, 5});
    p.GrossScore = 81.0;
    ASSERT_EQ(data.appendPlayer(p), TournamentData::AppendResult::Added);
    ASSERT_TRUE(handicap::setPcc(core::folderOf(members.path()), core::dateKey(Today), "HOME", 2));
    ASSERT_TRUE(handicap::setPcc(core::folderOf(members.path()), core::dateKey(Today), "OTHER", -1));

    // 113 / 123 x (81 - 71.5 - 2) = 6.89 -> 6.9; without the PCC it would be 8.7.
    ASSERT_EQ(updateMembers(data, members, memberIndexes, {PostAs::Tournament, false}, Rules::Whs, Today, false).posted, 1);
    EXPECT_FLOAT_EQ(memberAt(1).Differential[0], 6.9f);
    // Told the PCC, the update takes that one: 113 / 123 x (81 - 71.5 - 1) = 7.81 -> 7.8.
    MemberUpdateChoices told{PostAs::Tournament, false, 1};
    ASSERT_EQ(updateMembers(data, members, memberIndexes, told, Rules::Whs, Today, true).posted, 1);
    EXPECT_FLOAT_EQ(memberAt(1).Differential[0], 7.8f);
}
