// The record layouts are the contract with files other programs write: offsets and widths matter.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "core/CourseRecord.h"
#include "core/MemberRecord.h"
#include "core/SettingsRecord.h"
#include "core/TeeTimeRecord.h"

using namespace core;

namespace {
// Reads a 16-bit value low byte first: 1234 is stored as D2 04.
template <typename Image>
std::int16_t i16At(const Image& img, std::size_t off) { return static_cast<std::int16_t>(img[off] | (img[off + 1] << 8)); }
// Copies the bytes out because a field can start at an offset that is not a multiple of four, such
// as 198.
template <typename Image>
float f32At(const Image& img, std::size_t off) { float f; std::memcpy(&f, &img[off], 4); return f; }
template <typename Image>
std::string textAt(const Image& img, std::size_t off, std::size_t n) { return std::string(reinterpret_cast<const char*>(&img[off]), n); }
}  // namespace

TEST(MemberRecord, FieldsSitAtTheirOffsets) {
    MemberRecord m;
    m.FirstName = "JOHN";
    m.LastName = "MACDONALDSONSMITH";  // 17 characters: cut to 15
    m.Sex = 1;
    m.PurgeMark = "X";
    m.MemberNumber = 1234;
    m.HandicapIndex18 = 12.3f;
    m.Leagues = "AB";
    m.AvgPutts18 = 31;
    m.Differential[1] = 7.5f;
    m.ScoreDate[2] = "12-13-26";
    m.ScoreFlag[39] = "N";
    m.Putts[0] = 33;
    m.ScoreCourseId[1] = "FAI";
    m.Score[39] = 44;
    m.Ringer[17] = 3;
    m.TournamentBest[5] = 1.5f;
    m.PuttEntry = 1;
    m.HandicapIndex9 = 6.1f;
    m.Games9 = 7;
    m.TournDiff[40] = 2.5f;
    m.TournDateKey[40] = 850920;

    auto img = m.encode();
    ASSERT_EQ(img.size(), 1487u);
    EXPECT_EQ(textAt(img, 0, 12), "JOHN        ");
    EXPECT_EQ(textAt(img, 12, 15), "MACDONALDSONSMI");
    EXPECT_EQ(textAt(img, 59, 32), std::string(32, ' '));  // reserved text spaces in a new record
    EXPECT_EQ(i16At(img, 157), 1);
    EXPECT_EQ(img[159], 'X');
    EXPECT_EQ(i16At(img, 188), 1234);
    EXPECT_FLOAT_EQ(f32At(img, 198), 12.3f);
    EXPECT_EQ(textAt(img, 206, 3), "AB ");
    EXPECT_EQ(i16At(img, 225), 31);
    // Array elements sit at base plus index times width, so Differential[1] is at 227 + 1 * 4 =
    // 231.
    EXPECT_FLOAT_EQ(f32At(img, 227 + 4), 7.5f);
    EXPECT_EQ(textAt(img, 387 + 16, 8), "12-13-26");
    EXPECT_EQ(img[707 + 39], 'N');
    EXPECT_EQ(i16At(img, 747), 33);
    EXPECT_EQ(textAt(img, 827 + 3, 3), "FAI");
    EXPECT_EQ(i16At(img, 947 + 78), 44);
    EXPECT_EQ(i16At(img, 1027 + 34), 3);
    EXPECT_FLOAT_EQ(f32At(img, 1099 + 20), 1.5f);
    EXPECT_EQ(i16At(img, 1123), 1);
    EXPECT_FLOAT_EQ(f32At(img, 1125), 6.1f);
    EXPECT_EQ(i16At(img, 1137), 7);
    EXPECT_FLOAT_EQ(f32At(img, 1159 + 160), 2.5f);
    // Date keys are four bytes apart, and element 40 ends at 1323 + 164 = 1487, the end of the
    // record. 850920 is stored as E8 FB 0C; three bytes are enough for it.
    EXPECT_EQ(img[1323 + 160] | (img[1324 + 160] << 8) | (img[1325 + 160] << 16), 850920);

    // Comparing images covers the bytes the checks above don't name.
    EXPECT_EQ(MemberRecord::decode(img).encode(), img);
}

TEST(SettingsRecord, BlankRecordIsAllZeroAndReadsAsDefaults) {
    SettingsRecord s = SettingsRecord::blank();
    auto img = s.encode();
    // Text fields are zero bytes here, not the spaces a new member record gets. The defaults below
    // therefore come from the accessors, not from stored values.
    EXPECT_EQ(img, SettingsRecord::Image{});
    EXPECT_EQ(s.codeDigits(), 3);
    EXPECT_DOUBLE_EQ(s.teeInterval(), 7.5);
    EXPECT_FALSE(s.usga());
    EXPECT_FALSE(s.memberEntry());
    EXPECT_FALSE(s.operatorEntry());
    EXPECT_TRUE(isBlank(s.HostDir.trimmed()));
}

TEST(SettingsRecord, TeeIntervalStaysBetweenAMinuteAndADay) {
    SettingsRecord s = SettingsRecord::blank();
    // Zero, negative, infinite and NaN values fall back to 7.5; other values are held between 1
    // and 1440, so 0.25 gives 1. NaN compares false with every number, so a range check alone
    // could let it through.
    const struct {
        float stored;
        double used;
    } cases[] = {{7.5f, 7.5},   {0, 7.5},        {-3, 7.5},          {0.25f, 1},
                 {1440, 1440},  {1e9f, 1440},    {std::numeric_limits<float>::infinity(), 7.5},
                 {std::numeric_limits<float>::quiet_NaN(), 7.5}};
    for (const auto& c : cases) {
        s.MinutesBetweenTeeOffs = c.stored;
        EXPECT_DOUBLE_EQ(s.teeInterval(), c.used) << c.stored;
    }
}

TEST(SettingsRecord, FieldsAtOffsetsAndReservedBytesCarriedThrough) {
    SettingsRecord::Image img{};
    // Neighbouring bytes differ, and values repeat only every 256 bytes, so a byte that is dropped
    // or shifted by a few places shows up in the comparison.
    for (std::size_t i = 0; i < img.size(); ++i) img[i] = static_cast<std::uint8_t>(i * 7 + 3);
    SettingsRecord s = SettingsRecord::decode(img);
    EXPECT_EQ(s.encode(), img);

    s.HostDir = "D:\\club\\";
    s.CodeDigits = 4;
    s.UsgaRules = "Y";
    s.BookedPlayers[2][11] = 9;
    s.Bulletin = "HELLO";
    auto out = s.encode();
    EXPECT_EQ(textAt(out, 13, 8), "D:\\club\\");
    EXPECT_EQ(i16At(out, 11), 4);
    EXPECT_EQ(out[1710], 'Y');
    // Each row takes 106 bytes and each count two, so [2][11] is at 278 + 212 + 22 = 512.
    EXPECT_EQ(i16At(out, 278 + 106 * 2 + 22), 9);
    EXPECT_EQ(textAt(out, 1391, 6), "HELLO ");
    // These bytes must come through decode and encode unchanged even when named fields are edited.
    // Offset 1711 directly follows the one-byte UsgaRules, so a write one byte too wide would show
    // here.
    for (std::size_t off : {257u, 258u, 272u, 273u, 1711u, 1800u, 1870u}) EXPECT_EQ(out[off], img[off]) << off;
}

TEST(CourseAndTeeTimeRecords, FieldsAtOffsets) {
    CourseRecord c;
    c.RatingName[4] = "BLUE";
    c.CourseId = "FAI";
    c.MenRating[29] = 121;
    c.LadyRating[0] = 35.5f;
    c.LadyPar[26] = 5;
    c.CourseName = "FAIRLOW";
    c.LadyStdSet = 24;
    auto ci = c.encode();
    ASSERT_EQ(ci.size(), 480u);
    EXPECT_EQ(textAt(ci, 80, 4), "BLUE");
    EXPECT_EQ(textAt(ci, 100, 3), "FAI");
    // MenRating[29] is the last element: it ends at 103 + 30 * 4 = 223, where LadyRating begins.
    // Checking both pins the array's length as well as its start.
    EXPECT_FLOAT_EQ(f32At(ci, 103 + 116), 121.0f);
    EXPECT_FLOAT_EQ(f32At(ci, 223), 35.5f);
    EXPECT_EQ(i16At(ci, 397 + 52), 5);
    EXPECT_EQ(textAt(ci, 451, 7), "FAIRLOW");
    EXPECT_EQ(i16At(ci, 478), 24);

    TeeTimeRecord t;
    t.TeeDate = 850920;
    t.Status = "C";
    t.GuestContact = "555-1234";
    auto ti = t.encode();
    ASSERT_EQ(ti.size(), 111u);
    EXPECT_EQ(ti[4] | (ti[5] << 8) | (ti[6] << 16), 850920);
    EXPECT_EQ(ti[41], 'C');
    EXPECT_EQ(textAt(ti, 91, 8), "555-1234");

    RestrictedTimeRecord r;
    r.TournDate = 5;
    r.TournEnd[3] = 700;
    auto ri = r.encode();
    ASSERT_EQ(ri.size(), 136u);
    EXPECT_EQ(ri[16], 5);
    // The last TournEnd value fills bytes 134 and 135, ending exactly at the record's 136 bytes.
    EXPECT_EQ(i16At(ri, 134), 700);
}

TEST(RecordDecoding, AnyBytesDecodeWithoutHarm) {
    MemberRecord::Image img;
    // With every bit set, 16-bit integers read as -1 and floats as NaN. NaN never equals itself,
    // so the round trip is checked on the encoded bytes instead of field by field.
    img.fill(0xFF);
    MemberRecord m = MemberRecord::decode(img);
    EXPECT_EQ(m.MemberNumber, -1);
    EXPECT_EQ(m.encode(), img);
}
