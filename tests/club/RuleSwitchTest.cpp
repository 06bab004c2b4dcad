// Changing a club to the World Handicap System and back: every member recomputed from the history
// they have, under the lock, the members file replaced whole or not at all.
#include <gtest/gtest.h>

#include "club/Purge.h"
#include "club/RuleSwitch.h"
#include "core/RecordFile.h"
#include "core/SafeFile.h"
#include "handicap/Recalculation.h"
#include "handicap/WhsMember.h"
#include "support/ClubBuilders.h"

using namespace club;
using handicap::Rules;
using testing_support::memberRecord;
using testing_support::TempDir;
namespace whs = handicap::whs;

namespace {

constexpr core::Date Today{2026, 12, 13};

// Eight 18-hole rounds 20.0 ... 13.0 (newest first) and two nine-hole rounds of 7.0 and 9.0.
core::MemberRecord withHistory(int number) {
    core::MemberRecord m = memberRecord(number, "GREEN", "ANN");
    const double eighteen[] = {20.0, 19.0, 18.0, 17.0, 16.0, 15.0, 14.0, 13.0};
    int slot = 0;
    for (double d : eighteen) {
        m.Differential[static_cast<std::size_t>(slot)] = static_cast<float>(d);
        m.Score[static_cast<std::size_t>(slot)] = 90;
        m.ScoreFlag[static_cast<std::size_t>(slot)] = " ";
        m.ScoreDate[static_cast<std::size_t>(slot)] = core::dateText(core::dateKey(Today) - 1 - slot);
        ++slot;
    }
    for (double d : {7.0, 9.0}) {
        m.Differential[static_cast<std::size_t>(slot)] = static_cast<float>(d);
        m.Score[static_cast<std::size_t>(slot)] = 44;
        m.ScoreFlag[static_cast<std::size_t>(slot)] = "N";
        m.ScoreDate[static_cast<std::size_t>(slot)] = core::dateText(core::dateKey(Today) - 1 - slot);
        ++slot;
    }
    handicap::recalculate(m, core::CourseRecord{}, handicap::Kind::Eighteen, Rules::Usga, Today);
    return m;
}

class RuleSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::writeMembers(dir, {withHistory(101), memberRecord(102, "BROWN", "BOB")});
        ASSERT_TRUE(data.openDataFiles().ok());
    }
    TempDir dir;
    core::ClubData data{dir.path()};
};

}  // namespace

TEST(RuleSwitch, OnlyChangesToOrFromTheWorldHandicapSystemRecompute) {
    EXPECT_FALSE(switchRecomputes(Rules::Usga, Rules::Rcga));
    EXPECT_FALSE(switchRecomputes(Rules::Whs, Rules::Whs));
    EXPECT_TRUE(switchRecomputes(Rules::Rcga, Rules::Whs));
    EXPECT_TRUE(switchRecomputes(Rules::Whs, Rules::Usga));
}

TEST(RuleSwitch, NineHoleRoundsTakeTheExpectedOtherNineAndGiveItBack) {
    const core::MemberRecord before = withHistory(101);
    const core::MemberRecord converted = convertedMember(before, Rules::Whs, core::CourseRecord{}, Today);
    // Index from the eight 18-hole rounds: 13.0 and 14.0 -> 13.5. Expected other nine: 0.52 x 13.5
    // + 1.2 = 8.22; so 7.0 -> 15.22 -> 15.2 and 9.0 -> 17.22 -> 17.2.
    EXPECT_FLOAT_EQ(converted.Differential[8], 15.2f);
    EXPECT_FLOAT_EQ(converted.Differential[9], 17.2f);
    EXPECT_FLOAT_EQ(converted.Differential[0], 20.0f);  // 18-hole rounds keep theirs
    // Ten scores: the 3 lowest, 13.0, 14.0, 15.0 -> 14.0.
    EXPECT_EQ(whs::memberIndex(converted), 140);
    EXPECT_EQ(whs::memberState(converted).lowIndex, 140);
    // Running the change again (a switch stopped part way) does not add the other nine twice.
    EXPECT_EQ(convertedMember(converted, Rules::Whs, core::CourseRecord{}, Today).encode(), converted.encode());

    // Back to USGA: the expected nine of the index 14.0 (8.48) comes off: 15.2 -> 6.72 -> 6.7.
    const core::MemberRecord back = convertedMember(converted, Rules::Usga, core::CourseRecord{}, Today);
    EXPECT_FLOAT_EQ(back.Differential[8], 6.7f);
    EXPECT_FLOAT_EQ(back.Differential[0], 20.0f);
    EXPECT_EQ(whs::memberState(back), whs::MemberState{});
    EXPECT_EQ(back.reserved1139, core::MemberRecord{}.reserved1139);
    // The USGA index is the one of the older rules: 8 rounds, the 2 lowest: (13 + 14) / 2 x 0.96 = 12.96 -> 12.9.
    EXPECT_FLOAT_EQ(back.HandicapIndex18, 12.9f);
}

TEST_F(RuleSwitchTest, EveryMemberIsRecomputedAndTheFileReopened) {
    const RuleSwitchResult r = switchMembersTo(data, Rules::Whs, Today);
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.members, 2);
    const auto green = data.members.read(1);
    ASSERT_TRUE(green);
    EXPECT_EQ(whs::memberIndex(*green), 140);
    const auto brown = data.members.read(2);
    ASSERT_TRUE(brown);
    EXPECT_EQ(whs::memberIndex(*brown), std::nullopt);
}

TEST_F(RuleSwitchTest, AFailedRewriteLeavesTheFileAsItWas) {
    struct FailRename : core::RewriteFaults {
        bool failAt(core::RewriteStep step, const std::string&) override { return step == core::RewriteStep::Rename; }
    } faults;
    const auto before = core::readWholeFile(dir.file("members.txt"));
    {
        core::ScopedRewriteFaults scoped(faults);
        EXPECT_FALSE(switchMembersTo(data, Rules::Whs, Today).done);
    }
    EXPECT_EQ(core::readWholeFile(dir.file("members.txt")), before);
}

TEST_F(RuleSwitchTest, WhsFiguresTravelWithTheMemberThroughPurgeAndYearEndReset) {
    ASSERT_TRUE(switchMembersTo(data, Rules::Whs, Today).done);
    const core::MemberRecord green = *data.members.read(1);
    // Brown goes; Green becomes record 1 of a new file either way, so put Green second first.
    auto brown = *data.members.read(2);
    core::MemberRecord first = brown, second = green;
    testing_support::writeMembers(dir, {first, second});
    data.reloadMembers();
    first.PurgeMark = "X";
    ASSERT_TRUE(data.members.write(1, first));
    ASSERT_TRUE(purge(data, PurgeKind::Members, {}).done);
    const auto moved = data.members.read(1);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->MemberNumber, 101);
    EXPECT_EQ(whs::memberState(*moved), whs::memberState(green));
    core::MemberRecord reset = *moved;
    resetMemberForNewYear(reset);
    EXPECT_EQ(whs::memberState(reset), whs::memberState(green));
    EXPECT_EQ(whs::memberIndex(reset), 140);
}
