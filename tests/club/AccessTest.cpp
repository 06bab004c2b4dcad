// The access screen's decisions, without a window.
#include <gtest/gtest.h>

#include "club/Access.h"
#include "core/ClubData.h"
#include "support/ClubBuilders.h"

using namespace club;
using core::SettingsRecord;
using testing_support::TempDir;

namespace {
SettingsRecord settingsWith(const char* entryMode, const char* code, const char* bulletin = "") {
    SettingsRecord s = SettingsRecord::blank();
    if (*entryMode) s.EntryMode = entryMode;
    if (*code) s.OperatorCode = code;
    if (*bulletin) s.Bulletin = bulletin;
    return s;
}
}  // namespace

TEST(AccessRules, BulletinOnlyForMembersWithText) {
    EXPECT_TRUE(bulletinShown(settingsWith("M", "", "Course closed\r\nMonday")));
    EXPECT_FALSE(bulletinShown(settingsWith("C", "", "Course closed")));
    EXPECT_FALSE(bulletinShown(settingsWith("M", "", "   ")));
    // A fresh record: NULs, not a bulletin.
    EXPECT_FALSE(bulletinShown(settingsWith("M", "")));
    SettingsRecord blankMode = SettingsRecord::blank();
    blankMode.Bulletin = "News";
    EXPECT_FALSE(bulletinShown(blankMode));
}

TEST(AccessRules, MaintenanceCode) {
    EXPECT_TRUE(maintenanceNeedsCode(settingsWith("M", "4711")));
    EXPECT_FALSE(maintenanceNeedsCode(settingsWith("C", "4711")));
    EXPECT_FALSE(maintenanceNeedsCode(settingsWith("M", "")));   // NULs of a fresh record
    EXPECT_FALSE(maintenanceNeedsCode(settingsWith("M", "   ")));

    const SettingsRecord s = settingsWith("M", "4711");
    EXPECT_TRUE(maintenanceCodeMatches("4711", s));
    EXPECT_FALSE(maintenanceCodeMatches("471", s));
    EXPECT_FALSE(maintenanceCodeMatches("47110", s));
    EXPECT_FALSE(maintenanceCodeMatches("", s));
    // Nothing typed never matches, even a blank code.
    EXPECT_FALSE(maintenanceCodeMatches("", settingsWith("M", "        ")));
}

TEST(AccessRules, IdentifyMemberByTypedNumber) {
    TempDir dir;
    core::ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    for (int number : {305, 120}) testing_support::addMember(data, testing_support::memberRecord(number, "GREEN"));
    auto found = identifyMember("120", data.memberIndex, data.members);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->memberNumber, 120);
    EXPECT_EQ(found->recordNo, 2);
    EXPECT_TRUE(identifyMember("00305", data.memberIndex, data.members));
    for (const char* typed : {"", "0", "000", "121", "99999999999999"})
        EXPECT_FALSE(identifyMember(typed, data.memberIndex, data.members)) << typed;

    // An index left over from a longer file points past the records: no member.
    data.memberIndex.add(7, 777, core::FixedText<15>("GONE"));
    EXPECT_FALSE(identifyMember("777", data.memberIndex, data.members));
    EXPECT_FALSE(identifyMember("777", data));
}

// A stale index never opens another member: the record must hold the number typed.
TEST(AccessRules, IdentifyMemberChecksTheRecordAndMendsTheIndexes) {
    TempDir dir;
    core::ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    for (int number : {305, 120, 410}) testing_support::addMember(data, testing_support::memberRecord(number, "GREEN"));
    ASSERT_TRUE(data.rewriteMemberIndexFiles());
    // Another computer changes record 2's number from 120 to 150.
    core::MemberRecord m = *data.members.read(2);
    m.MemberNumber = 150;
    data.members.write(2, m);

    EXPECT_FALSE(identifyMember("120", data.memberIndex, data.members));
    ASSERT_TRUE(identifyMember("150", data.memberIndex, data.members));
    EXPECT_EQ(identifyMember("150", data.memberIndex, data.members)->recordNo, 2);
    EXPECT_EQ(data.memberIndex.findRecord(120), 2);  // the const lookup leaves the indexes alone

    auto found = identifyMember("150", data);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->recordNo, 2);
    EXPECT_TRUE(data.memberIndex.agreesWith(data.members));
    EXPECT_FALSE(identifyMember("120", data));
}

TEST(AccessRules, TitleCodesWithZerosAfter) {
    SettingsRecord s = SettingsRecord::blank();
    s.TitleCodes.fill(99);
    putTitleCodes(s);
    const std::string title = ProgramTitle;
    ASSERT_EQ(title.size(), 25u);
    for (std::size_t i = 0; i < s.TitleCodes.size(); ++i)
        EXPECT_EQ(s.TitleCodes[i], i < title.size() ? title[i] : 0) << i;
    EXPECT_EQ(s.TitleCodes[0], 'F');
}

// The listing's member numbers stand right-aligned in one column; a line without a number, or too
// wide already, is shown as it is.
TEST(AccessRules, ListingLinesEndWithTheNumberRightAligned) {
    const struct {
        const char* line;
        std::size_t width;
        const char* shown;
    } cases[] = {
        {"SMITH JOHN 205", 20, "SMITH JOHN       205"},
        {"LEE ANN 7", 20, "LEE ANN            7"},
        {"LEE ANN 32767", 20, "LEE ANN        32767"},
        {"NO NUMBER", 20, "NO NUMBER"},
        {"A LONG NAME 12", 10, "A LONG NAME 12"},
    };
    for (const auto& c : cases) EXPECT_EQ(listingLineShown(c.line, c.width), c.shown) << c.line;
}
