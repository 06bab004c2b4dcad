// Members and score histories out to spreadsheet files: the exact rows, member-number order,
// invalid records left out, text as UTF-8, and the file replaced whole or left as it was.
#include <gtest/gtest.h>

#include "club/MemberExport.h"
#include "core/ClubData.h"
#include "core/SafeFile.h"
#include "support/ClubBuilders.h"
#include "support/Doubles.h"

using namespace club;
using testing_support::TempDir;

namespace {

// Opens an empty folder and adds three records for each test: a lady with nearly every kind of
// field filled, a plus-handicap man and one record numbered 0. The tests compare the whole export
// text, byte for byte, or the file written from it. SetUp must open the data files before members
// are added, and dir must stay declared before data, which is built from its path.
struct ExportFolder : ::testing::Test {
    TempDir dir;
    core::ClubData data{dir.path()};
    void SetUp() override {
        ASSERT_TRUE(data.openDataFiles().ok());
        // Record order is not number order, and one record is no valid member.
        core::MemberRecord lady = testing_support::memberRecord(12, "LEF\xC8VRE", "H\xC9L\xC8NE", 18.4f, 9.1f);
        lady.Sex = 1;
        lady.ClassCode = 1;
        lady.Street = "1 RUE HAUTE, APT 2";
        // The literal is split because B, E and C are hex digits and would otherwise be read as
        // part of the \xC9 escape.
        lady.City = "QU\xC9" "BEC";
        lady.PostalCode = "G1R 4P5";
        lady.Phone1 = "418-555-0101";
        lady.Leagues = "AB";
        lady.PuttEntry = 1;
        lady.FeePaid = 350.5f;
        lady.TeeTimeCount = 4;
        lady.CourseHandicap18 = 20;
        lady.AvgScore18 = 95;
        lady.AvgPutts18 = 33;
        lady.Games18 = 7;
        // Dates are stored month-day-two-digit year; this one exports as 2026-11-02, while the
        // 09-30-99 below becomes 1999-09-30.
        lady.ScoreDate[0] = "11-02-26";
        lady.ScoreFlag[0] = " ";
        lady.ScoreCourseId[0] = "HOM";
        lady.Score[0] = 93;
        lady.Differential[0] = 19.2f;
        lady.Putts[0] = 31;
        lady.ScoreDate[1] = "09-30-99";
        lady.ScoreFlag[1] = "N";
        lady.ScoreCourseId[1] = "OAK";
        lady.Score[1] = 44;
        // No putts are set for this round, so its last column is blank. A negative differential
        // keeps its minus sign, unlike a negative index.
        lady.Differential[1] = -0.4f;
        testing_support::addMember(data, lady);
        // An index below zero is a plus handicap: -2.1 exports as +2.1. The quotes in the first
        // name make the export quote that field and double them.
        core::MemberRecord plus = testing_support::memberRecord(3, "SMITH", "JO \"JJ\"", -2.1f);
        plus.ClassCode = 4;
        testing_support::addMember(data, plus);
        // Number 0 makes this the invalid record, so the tests expect two member rows from three
        // records.
        testing_support::addMember(data, testing_support::memberRecord(0, "GONE"));
    }
};

// The text starts with the UTF-8 byte order mark, and lines end in CR LF.
const char* const MemberHeader =
    "\xEF\xBB\xBFMember No,Last Name,First Name,Street,City,Postal Code,Phone 1,Phone 2,Sex,Class,Leagues,Enter Putts,"
    "Fee Paid,Storage,Other,Tee Times,Index 18,Tournament Index,Course Handicap 18,Average Score 18,"
    "Average Putts 18,Games 18,Index 9,Course Handicap 9,Average Score 9,Average Putts 9,Games 9\r\n";

TEST_F(ExportFolder, MembersOneRowEachInNumberOrder) {
    int rows = 0;
    const std::string text = memberExportText(data, MemberExport::Members, &rows);
    EXPECT_EQ(rows, 2);
    // SMITH, added second, comes first because 3 is below 12. Figures left at zero come out blank,
    // not as 0, but Enter Putts still says No.
    EXPECT_EQ(text, std::string(MemberHeader) +
                        "3,SMITH,\"JO \"\"JJ\"\"\",,,,,,Man,CLASS A,,No,,,,,+2.1,,,,,,,,,,\r\n"
                        "12,LEF\xC3\x88VRE,H\xC3\x89L\xC3\x88NE,\"1 RUE HAUTE, APT 2\",QU\xC3\x89" "BEC,G1R 4P5,"
                        "418-555-0101,,Lady,LADIES,AB,Yes,350.50,,,4,18.4,,20,95,33,7,9.1,,,,\r\n");
}

TEST_F(ExportFolder, ScoreHistoriesOneRowPerRound) {
    int rows = 0;
    const std::string text = memberExportText(data, MemberExport::ScoreHistories, &rows);
    // Both rows are member 12's rounds; a member without rounds adds no row.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(text,
              "\xEF\xBB\xBFMember No,Date,Flag,Course,Score,Differential,Putts\r\n"
              "12,2026-11-02,,HOM,93,19.2,31\r\n"
              "12,1999-09-30,N,OAK,44,-0.4,\r\n");
}

TEST_F(ExportFolder, FileIsReplacedWholeOrLeftAsItWas) {
    const std::string path = dir.file("members.csv");
    // Old contents are put there first, so the comparison below shows that none of them survive.
    ASSERT_TRUE(core::writeWholeFile(path, {'o', 'l', 'd'}));
    ExportResult r = exportMembers(data, MemberExport::ScoreHistories, path);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.message, "2 Rounds Exported");
    const std::string text = memberExportText(data, MemberExport::ScoreHistories);
    EXPECT_EQ(core::readWholeFile(path).value(), std::vector<std::uint8_t>(text.begin(), text.end()));

    // The folder in this path does not exist, so the write fails; the result then counts no rows
    // and its message names the path.
    r = exportMembers(data, MemberExport::Members, dir.file("no-such-folder/members.csv"));
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(r.message, "Could not write " + dir.file("no-such-folder/members.csv"));
}

}  // namespace
