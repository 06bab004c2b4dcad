// "Reset Indexes": the three index files are deleted and rebuilt sorted from the record files.
#include <gtest/gtest.h>

#include "club/Maintenance.h"
#include "core/RecordFile.h"
#include "support/ClubBuilders.h"

using namespace core;
using testing_support::TempDir;

namespace {
// Runs the index reset on real folders and checks the three index files by reading them back from
// disk. The helpers build records and read files as bytes. The first test writes record files,
// plants stale index files, opens the folder through ClubData, then resets. That order matters,
// because the stale files must be in place before the start reads them. The second test does the
// same with a folder that holds no records.
MemberRecord member(int number, const char* last) { return testing_support::memberRecord(number, last, "PAT"); }

TeeTimeRecord booking(int key) {
    TeeTimeRecord t;
    t.TeeDate = key;
    return t;
}

// An unreadable file comes back as empty bytes, the same as an empty one, so a test that expects
// an empty file must also check that it exists.
std::vector<std::uint8_t> bytesOf(const std::string& path) { return readWholeFile(path).value_or(std::vector<std::uint8_t>{}); }
}  // namespace

TEST(ResetIndexes, RewritesStaleIndexFilesSortedFromTheRecords) {
    TempDir dir;
    const std::vector<MemberRecord> members{member(410, "WALSH"), member(12, "ADAMS"), member(305, "MOORE"),
                                            member(77, "BAKER")};
    {
        // The inner scope ends both RecordFile objects before ClubData opens the same two files.
        RecordFile<MemberRecord> file;
        ASSERT_EQ(file.open(dir.file("members.txt")), 0);
        for (const auto& m : members) file.append(m);
        RecordFile<TeeTimeRecord> tee;
        ASSERT_EQ(tee.open(dir.file("ttimes.txt")), 0);
        for (int key : {851000, 850100, 850900}) tee.append(booking(key));
    }
    // Stale images that still look like indexes (each record once, in key order) but name the
    // wrong records: the start takes them, a reset must not.
    MemberIndexes stale;
    const char* staleKeys[] = {"ADAMS", "BAKER", "MOORE", "WALSH"};
    // Record 1 is given number 12 here although it holds 410, and record 2 is given 77 although it
    // holds 12.
    const std::int16_t staleNumbersInOrder[] = {12, 77, 305, 410};
    for (std::int16_t rec = 1; rec <= 4; ++rec) {
        stale.byNumber.push_back({rec, staleNumbersInOrder[rec - 1]});
        stale.byName.push_back({rec, nameKey(FixedText<15>(staleKeys[rec - 1]))});
    }
    TeeTimeIndex staleIndex;
    // Keys ascend, but record 1 holds 851000, not 850100; the right record order is 2, 3, 1.
    staleIndex.entries = {{1, 850100}, {2, 850900}, {3, 851000}};
    const auto staleNumbers = stale.numberFileImage(), staleNames = stale.nameFileImage(), staleTee = staleIndex.fileImage();
    writeWholeFile(dir.file("memix.txt"), staleNumbers);
    writeWholeFile(dir.file("memnx.txt"), staleNames);
    writeWholeFile(dir.file("index.txt"), staleTee);
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    // Proves the start kept the stale numbers; had it rebuilt them itself, the checks below would
    // say nothing about the reset.
    ASSERT_EQ(bytesOf(dir.file("memix.txt")), staleNumbers);

    ASSERT_TRUE(club::resetIndexes(data).ok());

    auto numbers = MemberIndexes::numberEntriesFrom(bytesOf(dir.file("memix.txt")));
    ASSERT_EQ(numbers.size(), members.size());
    std::vector<std::pair<int, int>> byNumber;
    for (const auto& e : numbers) byNumber.emplace_back(e.memberNumber, e.recordNo);
    // Pairs are (member number, record): 12 was appended second, so it leads with record 2, and
    // 410 was appended first, so it ends with record 1.
    EXPECT_EQ(byNumber, (std::vector<std::pair<int, int>>{{12, 2}, {77, 4}, {305, 3}, {410, 1}}));

    auto names = MemberIndexes::nameEntriesFrom(bytesOf(dir.file("memnx.txt")));
    std::vector<std::pair<std::string, int>> byName;
    for (const auto& e : names) byName.emplace_back(e.keyText(), e.recordNo);
    EXPECT_EQ(byName, (std::vector<std::pair<std::string, int>>{{"ADAMS", 2}, {"BAKER", 4}, {"MOORE", 3}, {"WALSH", 1}}));

    // index.txt: (record, date key) in key order.
    auto tee = TeeTimeIndex::entriesFrom(bytesOf(dir.file("index.txt")));
    ASSERT_EQ(tee.size(), 3u);
    EXPECT_EQ(tee[0].recordNo, 2);
    EXPECT_EQ(tee[1].recordNo, 3);
    EXPECT_EQ(tee[2].recordNo, 1);
    // The program goes on with the rebuilt indexes.
    EXPECT_EQ(data.memberIndex.findRecord(305), 3);
    EXPECT_TRUE(data.members.isOpen());
}

TEST(ResetIndexes, EmptyFolderLeavesEmptyIndexFiles) {
    TempDir dir;
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    ASSERT_TRUE(club::resetIndexes(data).ok());
    for (const char* name : {"index.txt", "memix.txt", "memnx.txt"}) {
        // Checked apart from the contents, since bytesOf also gives empty bytes for a missing
        // file.
        ASSERT_TRUE(fileExists(dir.file(name))) << name;
        EXPECT_TRUE(bytesOf(dir.file(name)).empty()) << name;
    }
}
