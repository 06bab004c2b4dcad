// The byte layouts of tntset.txt, tntcrs.txt and the tournament files, read back from damaged
// and short files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "core/RecordFile.h"
#include "support/Doubles.h"
#include "tournament/Records.h"

using namespace tournament;
using core::fieldOffset;
using testing_support::TempDir;

// The size constants come from the record types, while the field sums come from the field lists,
// so a field added or widened without adjusting the constant fails here.
TEST(TournamentRecords, SizesOfTheThreeRecords) {
    EXPECT_EQ(TournamentSettingsRecord::RecordSize, 504u);
    EXPECT_EQ(CourseSettingRecord::RecordSize, 215u);
    EXPECT_EQ(PlayerRecord::RecordSize, 948u);
    // The field lists fill the records exactly: the last field ends at the record's end.
    EXPECT_EQ(fieldOffset(&TournamentSettingsRecord::reserved342) + 162, 504u);
    // LadySlope starts at 209 and takes six bytes, and 209 + 6 = 215.
    EXPECT_EQ(fieldOffset(&CourseSettingRecord::LadySlope) + 6, 215u);
    // RoundsTotal is a two-byte field at 946, and 946 + 2 = 948.
    EXPECT_EQ(fieldOffset(&PlayerRecord::RoundsTotal) + 2, 948u);
}

// The distance from one offset to the next is the field's width: HoleAverage runs from 167 to 239,
// which is 72 bytes. Widening one field moves those behind it, and bytes already in a file would
// then be read into the wrong fields.
TEST(TournamentRecords, SettingsFieldOffsets) {
    using R = TournamentSettingsRecord;
    // Each pair holds the offset worked out from the record type first and the fixed file position
    // second.
    const std::pair<std::size_t, std::size_t> cases[] = {
        {fieldOffset(&R::FlightLimit), 0},      {fieldOffset(&R::AllowPuttEntry), 18},
        {fieldOffset(&R::Exclusive918), 19},    {fieldOffset(&R::StartTime), 20},
        {fieldOffset(&R::TeeInterval), 22},     {fieldOffset(&R::HostDir), 26},
        {fieldOffset(&R::LadiesPercent), 51},   {fieldOffset(&R::MenPercent), 53},
        {fieldOffset(&R::HandicapMultiplier), 55}, {fieldOffset(&R::HiddenHole), 59},
        {fieldOffset(&R::QuotaPoints), 71},     {fieldOffset(&R::TitleCodes), 83},
        {fieldOffset(&R::reserved165), 165},    {fieldOffset(&R::HoleAverage), 167},
        {fieldOffset(&R::HoleAverageCount), 239}, {fieldOffset(&R::reserved241), 241},
        {fieldOffset(&R::LowestScores), 313},   {fieldOffset(&R::HelpTips), 315},
        {fieldOffset(&R::ClgaRetrogression), 316}, {fieldOffset(&R::GroupCount), 317},
        {fieldOffset(&R::reserved319), 319},    {fieldOffset(&R::MenCount), 321},
        {fieldOffset(&R::LadiesCount), 323},    {fieldOffset(&R::MaxPlayers), 325},
        {fieldOffset(&R::reserved327), 327},    {fieldOffset(&R::MaxSettings), 331},
        {fieldOffset(&R::EntryOrder), 333},     {fieldOffset(&R::reserved335), 335},
        {fieldOffset(&R::UsgaRules), 341},      {fieldOffset(&R::reserved342), 342},
    };
    // A failure prints the two offsets but no field name, so look for the wanted number in the
    // table above.
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// The ladies' and men's fields do not run in the same order: the par totals put the men first, but
// the ladies' hole pars at 29 come before the men's at 101. Swapping two fields of equal width
// keeps the record at 215 bytes, so the size test would miss it and only these offsets show it.
TEST(TournamentRecords, CourseSettingFieldOffsets) {
    using R = CourseSettingRecord;
    const std::pair<std::size_t, std::size_t> cases[] = {
        {fieldOffset(&R::SettingName), 0},   {fieldOffset(&R::MenParTotal), 25}, {fieldOffset(&R::LadyParTotal), 27},
        {fieldOffset(&R::LadyPar), 29},      {fieldOffset(&R::LadyHcpHole), 65}, {fieldOffset(&R::MenPar), 101},
        {fieldOffset(&R::MenHcpHole), 137},  {fieldOffset(&R::MenRating), 173},  {fieldOffset(&R::MenSlope), 185},
        {fieldOffset(&R::reserved191), 191}, {fieldOffset(&R::LadyRating), 197}, {fieldOffset(&R::LadySlope), 209},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// The round arrays have 26 slots. NetRound runs from 478 to 686, which is 208 bytes or 26 doubles,
// and QuotaGrossRound from 694 to 746, which is 52 bytes or 26 two-byte values. Odd offsets such
// as 27 and 89 show that the fields are packed with no alignment gaps.
TEST(TournamentRecords, PlayerFieldOffsets) {
    using R = PlayerRecord;
    const std::pair<std::size_t, std::size_t> cases[] = {
        {fieldOffset(&R::FirstName), 0},        {fieldOffset(&R::LastName), 12},
        {fieldOffset(&R::Street), 27},          {fieldOffset(&R::City), 58},
        {fieldOffset(&R::RoundRobinAdded), 89}, {fieldOffset(&R::PostalCode), 90},
        {fieldOffset(&R::Phone), 100},          {fieldOffset(&R::HomeCourse), 112},
        {fieldOffset(&R::InCompetition), 137},  {fieldOffset(&R::MemberNumber), 138},
        {fieldOffset(&R::Flight), 140},         {fieldOffset(&R::Handicap), 142},
        {fieldOffset(&R::HandicapIndex), 144},  {fieldOffset(&R::MemberPosted), 148},
        {fieldOffset(&R::reserved149), 149},    {fieldOffset(&R::TotalPutts), 150},
        {fieldOffset(&R::Sex), 152},            {fieldOffset(&R::EscLimit), 154},
        {fieldOffset(&R::TeeOrder), 156},       {fieldOffset(&R::GroupNumber), 158},
        {fieldOffset(&R::GroupPosition), 160},  {fieldOffset(&R::CourseSettingNo), 162},
        {fieldOffset(&R::RoundRobinPoints), 164}, {fieldOffset(&R::RoundRobinTotal), 168},
        {fieldOffset(&R::RoundsAdded), 172},    {fieldOffset(&R::HoleScore), 174},
        {fieldOffset(&R::NetHoleScore), 210},   {fieldOffset(&R::NetScore), 246},
        {fieldOffset(&R::GrossScore), 254},     {fieldOffset(&R::GrossRound), 262},
        {fieldOffset(&R::GrossRoundTotal), 470}, {fieldOffset(&R::NetRound), 478},
        {fieldOffset(&R::NetRoundTotal), 686},  {fieldOffset(&R::QuotaGrossRound), 694},
        {fieldOffset(&R::QuotaGrossTotal), 746}, {fieldOffset(&R::QuotaNetRound), 748},
        {fieldOffset(&R::QuotaNetTotal), 800},  {fieldOffset(&R::CallawayRound), 802},
        {fieldOffset(&R::CallawayTotal), 854},  {fieldOffset(&R::HiddenHoleRound), 856},
        {fieldOffset(&R::HiddenHoleTotal), 908}, {fieldOffset(&R::HiddenHoleHandicap), 910},
        {fieldOffset(&R::HiddenHoleNet), 912},  {fieldOffset(&R::CallawayDeduction), 920},
        {fieldOffset(&R::DoubleParReduction), 922}, {fieldOffset(&R::CallawayNet), 924},
        {fieldOffset(&R::reserved932), 932},    {fieldOffset(&R::QuotaGross), 940},
        {fieldOffset(&R::QuotaNet), 942},       {fieldOffset(&R::RoundNumber), 944},
        {fieldOffset(&R::RoundsTotal), 946},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// The expected bytes are written out by hand because a round trip alone would still pass if encode
// and decode shared the same wrong byte order.
TEST(TournamentRecords, DoublesAreEightLittleEndianBytes) {
    PlayerRecord p;
    p.GrossScore = 72.5;  // 0x4052200000000000
    // Slot 25 starts at 478 + 25 * 8 = 678 and ends at 686, so a slot too few or a wrong stride
    // would touch the total behind it.
    p.NetRound[25] = -1.0;  // 0xBFF0000000000000, the last slot before NetRoundTotal
    const auto image = p.encode();
    // 72.5 is 1.1328125 * 64, giving the leading digits 0x40522. The low byte comes first in the
    // file, so 0x20, 0x52, 0x40 stand at the end.
    const std::uint8_t gross[8] = {0, 0, 0, 0, 0, 0x20, 0x52, 0x40};
    EXPECT_EQ(std::memcmp(image.data() + 254, gross, 8), 0);
    const std::uint8_t minusOne[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0xBF};
    EXPECT_EQ(std::memcmp(image.data() + 478 + 25 * 8, minusOne, 8), 0);
    EXPECT_EQ(PlayerRecord::decode(image).GrossScore, 72.5);
    EXPECT_EQ(PlayerRecord::decode(image).NetRound[25], -1.0);
}

// A program that changes one field must write back the other bytes as it found them, including
// reserved ranges and whatever follows the text in a text field. The three records are each filled
// with a pattern, decoded and encoded again.
TEST(TournamentRecords, ReservedBytesAndTextSurviveAReadModifyWrite) {
    TournamentSettingsRecord::Image image{};
    // Neighbouring bytes differ by 7 modulo 256, so a field copied from one byte too early or too
    // late changes the image.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    TournamentSettingsRecord s = TournamentSettingsRecord::decode(image);
    EXPECT_EQ(s.encode(), image);
    // MaxPlayers is the two bytes at 325. 500 is 0x01F4, stored low byte first as 0xF4, 0x01, and
    // the pattern had 0xE6, 0xED there, so both bytes must change.
    s.MaxPlayers = 500;
    const auto changed = s.encode();
    for (std::size_t i = 0; i < image.size(); ++i)
        if (i != 325 && i != 326) EXPECT_EQ(changed[i], image[i]) << "byte " << i;
    EXPECT_EQ(changed[325], 0xF4);
    EXPECT_EQ(changed[326], 0x01);

    PlayerRecord::Image playerImage{};
    // The values fall from 255 to 5 and then start again, so bytes above 127 land in text, number
    // and reserved fields alike.
    for (std::size_t i = 0; i < playerImage.size(); ++i) playerImage[i] = static_cast<std::uint8_t>(255 - i % 251);
    EXPECT_EQ(PlayerRecord::decode(playerImage).encode(), playerImage);
    CourseSettingRecord::Image courseImage{};
    for (std::size_t i = 0; i < courseImage.size(); ++i) courseImage[i] = static_cast<std::uint8_t>(i * 13);
    EXPECT_EQ(CourseSettingRecord::decode(courseImage).encode(), courseImage);
}

// A NaN compares false with every number, which breaks the consistent ordering std::sort requires.
// Sorting therefore goes through sortKey, which turns a NaN into 0.
TEST(TournamentRecords, NaNFromDamagedBytesSortsAsZero) {
    PlayerRecord::Image image{};
    // Sixteen bytes from 246 cover NetScore (246 to 253) and GrossScore (254 to 261).
    std::memset(image.data() + 246, 0xFF, 16);  // NetScore and GrossScore: all ones is a NaN
    PlayerRecord p = PlayerRecord::decode(image);
    // Decoding keeps the NaN as it was read; the replacement happens only in sortKey, so the
    // stored bytes are not altered by reading them.
    EXPECT_TRUE(std::isnan(p.NetScore));
    EXPECT_EQ(sortKey(p.NetScore), 0.0);
    EXPECT_EQ(sortKey(p.GrossScore), 0.0);
    EXPECT_EQ(sortKey(71.0), 71.0);
    // Infinity still has a place in the order, so it passes through unchanged.
    EXPECT_EQ(sortKey(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

// The count is the file length divided by the record size, rounded down: 2 * 948 + 500 = 2396
// bytes give 2 records.
TEST(TournamentRecords, ShortFileCountsWholeRecordsOnly) {
    TempDir dir;
    PlayerRecord p;
    p.LastName = "SMITH";
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 2; ++i) {
        auto image = p.encode();
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    bytes.resize(bytes.size() + 500, 0xAB);  // a partial third record
    ASSERT_TRUE(core::writeWholeFile(dir.file("SHORT.TNT"), bytes));
    core::RecordFile<PlayerRecord> file;
    // open returns 0 on success, and a ragged length is not an error.
    ASSERT_EQ(file.open(dir.file("SHORT.TNT")), 0);
    EXPECT_EQ(file.count(), 2);
    // Record numbers start at 1, so 2 is the last whole record. The name is trimmed before
    // comparing because SMITH fills only five of the field's 15 bytes.
    EXPECT_EQ(file.read(2)->LastName.trimmed(), "SMITH");
    EXPECT_FALSE(file.read(3).has_value());

    // 100 bytes are fewer than the 504 of one settings record, so the file opens but holds none,
    // and read gives an empty optional instead of a partly filled record.
    ASSERT_TRUE(core::writeWholeFile(dir.file(SettingsFileName), std::vector<std::uint8_t>(100, 'Y')));
    core::RecordFile<TournamentSettingsRecord> settings;
    ASSERT_EQ(settings.open(dir.file(SettingsFileName)), 0);
    EXPECT_EQ(settings.count(), 0);
    EXPECT_FALSE(settings.read(1).has_value());
}
