// The start-up check over real folders: fresh, written by another program, damaged, unreachable.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/ClubData.h"
#include "core/Format.h"
#include "support/Doubles.h"

using namespace core;
using testing_support::TempDir;

namespace {
const char* kAllFiles[] = {"settings.txt", "members.txt", "courses.txt", "ttimes.txt",
                           "rtimes.txt",   "index.txt",   "memix.txt",   "memnx.txt"};

MemberRecord member(int number, const char* last, const char* first = "PAT") {
    MemberRecord m;
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.LastName = last;
    m.FirstName = first;
    return m;
}

// Writes members.txt as another program would: the records one after another, nothing else.
void writeMembers(const std::string& path, const std::vector<MemberRecord>& ms) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& m : ms) {
        auto img = m.encode();
        out.write(reinterpret_cast<const char*>(img.data()), static_cast<std::streamsize>(img.size()));
    }
}

std::vector<std::uint8_t> fileBytes(const std::string& path) { return readWholeFile(path).value_or(std::vector<std::uint8_t>{}); }

// Records 1-6 whose name keys are all BROWN but record 3's: the sort leaves them 1, 2, 6, 4, 5, 3.
std::vector<MemberRecord> brownFamily() {
    return {member(250, "BROWNING"), member(120, "BROWN"), member(990, "CLARK"),
            member(300, "BROWNE"),   member(101, "BROWNLEE"), member(777, "BROWN")};
}
}  // namespace

TEST(StartupCheck, EmptyFolderGetsEveryFileEmpty) {
    TempDir dir;
    ClubData data(dir.path());
    EXPECT_TRUE(data.openDataFiles().ok());
    for (const char* name : kAllFiles) {
        ASSERT_TRUE(std::filesystem::exists(dir.file(name))) << name;
        EXPECT_EQ(std::filesystem::file_size(dir.file(name)), 0u) << name;
    }
    EXPECT_EQ(data.members.count(), 0);
    EXPECT_TRUE(data.memberIndex.byNumber.empty());
    EXPECT_TRUE(data.courseIndex.entries.empty());
}

TEST(StartupCheck, RebuildsMissingMemberIndexesByteForByte) {
    TempDir dir;
    writeMembers(dir.file("members.txt"), brownFamily());
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());

    // memix.txt: (record, number) in number order.
    const std::vector<std::uint8_t> memix{5, 0, 101, 0, 2, 0, 120, 0, 1, 0, 250, 0,
                                          4, 0, 44, 1, 6, 0, 9, 3, 3, 0, 222, 3};
    EXPECT_EQ(fileBytes(dir.file("memix.txt")), memix);
    // memnx.txt: (record, five-letter key) in the order the exchange sort leaves equal keys.
    std::vector<std::uint8_t> memnx;
    for (int rec : {1, 2, 6, 4, 5, 3}) {
        memnx.push_back(static_cast<std::uint8_t>(rec));
        memnx.push_back(0);
        const char* key = rec == 3 ? "CLARK" : "BROWN";
        memnx.insert(memnx.end(), key, key + 5);
    }
    EXPECT_EQ(fileBytes(dir.file("memnx.txt")), memnx);
}

// An index file that fits (each record once, in key order) is taken without reading members.txt;
// an entry naming a record that no longer holds its number is caught by the lookup, which then
// rebuilds both indexes and their files.
TEST(StartupCheck, StaleIndexThatStillLooksLikeOneIsCaughtByTheLookup) {
    TempDir dir;
    writeMembers(dir.file("members.txt"), brownFamily());
    {
        ClubData first(dir.path());
        ASSERT_TRUE(first.openDataFiles().ok());
    }
    auto memix = fileBytes(dir.file("memix.txt"));
    std::swap(memix[0], memix[4]);  // 101 -> record 2, 120 -> record 5
    writeWholeFile(dir.file("memix.txt"), memix);
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    EXPECT_EQ(data.memberIndex.byNumber[0].recordNo, 2);  // taken as it stands

    EXPECT_EQ(fillMemberPickList("101", PickListMode::Plain, data.memberIndex, data.members).lines.at(0),
              "BROWNLEE PAT         " + std::string(50, ' ') + "101");
    EXPECT_EQ(data.findMember(101), 5);
    EXPECT_TRUE(data.memberIndex.agreesWith(data.members));
    EXPECT_EQ(fileBytes(dir.file("memix.txt")), data.memberIndex.numberFileImage());
    EXPECT_EQ(data.findMember(120), 2);
}

// A number the index lacks but members.txt holds (given by another computer, or by an edit whose
// index rewrite never happened) is found on its record, and the indexes are rebuilt.
TEST(StartupCheck, NumberMissingFromTheIndexIsFoundInTheRecordFile) {
    TempDir dir;
    writeMembers(dir.file("members.txt"), brownFamily());
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    RecordFile<MemberRecord> other;
    ASSERT_EQ(other.open(dir.file("members.txt")), 0);
    ASSERT_EQ(other.append(member(4444, "ZED")), 7);
    EXPECT_FALSE(data.memberIndex.findRecord(4444));
    EXPECT_EQ(data.findMember(4444), 7);
    EXPECT_EQ(data.memberIndex.byNumber.size(), 7u);
    EXPECT_EQ(data.findMember(4445), std::nullopt);
    for (int wild : {0, -3, 40000}) EXPECT_EQ(data.findMember(wild), std::nullopt) << wild;
}

// Index files of the wrong kind or size are never read: a FIFO would block for ever, a sparse
// gigabyte file would be read whole. Both are rebuilt and replaced by proper files.
TEST(StartupCheck, IndexFileOfTheWrongKindOrSizeIsRebuiltUnread) {
    TempDir dir;
    writeMembers(dir.file("members.txt"), brownFamily());
    ASSERT_EQ(::mkfifo(dir.file("memix.txt").c_str(), 0666), 0);
    {
        std::ofstream sparse(dir.file("memnx.txt"), std::ios::binary);
        sparse.seekp(std::streamoff{3} << 30);
        sparse.put('x');
    }
    ASSERT_EQ(::mkfifo(dir.file("index.txt").c_str(), 0666), 0);
    RecordFile<TeeTimeRecord> tee;
    ASSERT_EQ(tee.open(dir.file("ttimes.txt")), 0);
    tee.append(TeeTimeRecord{});
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    EXPECT_TRUE(data.memberIndex.agreesWith(data.members));
    for (const char* name : {"memix.txt", "memnx.txt", "index.txt"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.file(name))) << name;
    EXPECT_EQ(std::filesystem::file_size(dir.file("memnx.txt")), 6u * 7);
    EXPECT_EQ(data.teeTimeIndex.entries.size(), 1u);
}

// Read once at start-up: coming back to the access screen does not read them again unless
// another program replaced them or the member count changed.
TEST(StartupCheck, ReloadingMembersRereadsIndexFilesOnlyWhenTheyChanged) {
    TempDir dir;
    writeMembers(dir.file("members.txt"), brownFamily());
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    const auto loaded = data.memberIndex.byNumber;
    data.memberIndex.byNumber.back().memberNumber = 9999;  // would be undone by a read
    data.reloadMembers();
    EXPECT_EQ(data.memberIndex.byNumber.back().memberNumber, 9999);

    ClubData other(dir.path());  // another computer adds a member and rewrites the files
    ASSERT_TRUE(other.openDataFiles().ok());
    const int rec = other.members.append(member(4444, "ZED"));
    other.memberIndex.add(rec, 4444, FixedText<15>("ZED"));
    ASSERT_TRUE(other.rewriteMemberIndexFiles());
    data.reloadMembers();
    EXPECT_EQ(data.memberIndex.byNumber.size(), 7u);
    EXPECT_EQ(data.memberIndex.findRecord(4444), 7);
    EXPECT_TRUE(data.memberIndex.agreesWith(data.members));
}

// A host directory with a NUL inside would open every data file under the text before it.
TEST(StartupCheck, NulInsideTheHostDirectoryIsAWrongPath) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("host"));
    SettingsRecord s = SettingsRecord::blank();
    s.HostDir = dir.file("host") + std::string(1, '\0') + "x";
    RecordFile<SettingsRecord> f;
    ASSERT_EQ(f.open(dir.file("settings.txt")), 0);
    f.write(1, s);
    ClubData data(dir.path());
    EXPECT_EQ(data.openDataFiles().outcome, StartupReport::Outcome::WrongPath);
    EXPECT_FALSE(data.members.isOpen());
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("host")));
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("host")));
}

TEST(StartupCheck, MissingHostFolderIsWrongPathAndSettingsStayReadable) {
    TempDir dir;
    SettingsRecord s = SettingsRecord::blank();
    s.HostDir = dir.path() + "/no-such-folder\\";
    s.Bulletin = "KEEP";
    {
        RecordFile<SettingsRecord> f;
        ASSERT_EQ(f.open(dir.file("settings.txt")), 0);
        f.write(1, s);
    }
    ClubData data(dir.path());
    StartupReport r = data.openDataFiles();
    EXPECT_EQ(r.outcome, StartupReport::Outcome::WrongPath);
    EXPECT_EQ(r.message(), "Wrong Path! Enter New Path in Default Settings");
    EXPECT_EQ(data.settings.Bulletin.trimmed(), "KEEP");
    EXPECT_EQ(data.dataFolder(), dir.path() + "/no-such-folder/");
}

TEST(StartupCheck, HostFolderHoldsTheDataFiles) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("host"));
    SettingsRecord s = SettingsRecord::blank();
    s.HostDir = "host\\";
    RecordFile<SettingsRecord> f;
    ASSERT_EQ(f.open(dir.file("settings.txt")), 0);
    f.write(1, s);
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    EXPECT_TRUE(std::filesystem::exists(dir.file("host/members.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("members.txt")));
}

TEST(DataFolder, FromHostDir) {
    EXPECT_EQ(dataFolderFrom(""), "");
    EXPECT_EQ(dataFolderFrom("     "), "");
    EXPECT_EQ(dataFolderFrom(std::string(40, '\0')), "");
    EXPECT_EQ(dataFolderFrom("...."), "");
    EXPECT_EQ(dataFolderFrom("/srv/club"), "/srv/club/");
    EXPECT_EQ(dataFolderFrom("/srv/club/"), "/srv/club/");
    EXPECT_EQ(dataFolderFrom("/srv/club\\  "), "/srv/club/");
    // Trailing NULs pad like spaces; one inside cannot be part of a path.
    EXPECT_EQ(dataFolderFrom("/srv/club" + std::string(30, '\0')), "/srv/club/");
    EXPECT_FALSE(hostDirUnusable("/srv/club" + std::string(30, '\0')));
    EXPECT_FALSE(hostDirUnusable(std::string(40, '\0')));
    EXPECT_TRUE(hostDirUnusable("/srv/club" + std::string(1, '\0') + "more"));
    EXPECT_EQ(dataFolderFrom("/srv" + std::string(1, '\0') + "club"), "/srv?club/");
}

TEST(StartupCheck, DamagedFolderNeverCrashesAndRebuildsMismatchedIndexes) {
    TempDir dir;
    writeMembers(dir.file("members.txt"), brownFamily());
    {
        std::ofstream tail(dir.file("members.txt"), std::ios::binary | std::ios::app);
        tail << "partial record";
        std::ofstream garbage(dir.file("courses.txt"), std::ios::binary);
        for (int i = 0; i < 1000; ++i) garbage.put(static_cast<char>(i * 37));
        std::ofstream shortIndex(dir.file("memix.txt"), std::ios::binary);
        shortIndex << "\x01\x00";
        std::ofstream junkNames(dir.file("memnx.txt"), std::ios::binary);
        junkNames << std::string(6 * 7 + 3, '\xff');
        std::ofstream badTee(dir.file("ttimes.txt"), std::ios::binary);
        badTee << std::string(111 * 2 + 50, '\x7f');
    }
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    EXPECT_EQ(data.members.count(), 6);
    EXPECT_EQ(fileBytes(dir.file("memix.txt")).size(), 6u * 4);
    EXPECT_EQ(fileBytes(dir.file("memnx.txt")).size(), 6u * 7);
    EXPECT_EQ(data.memberIndex.findRecord(777), 6);
    EXPECT_EQ(data.courseIndex.entries.size(), 2u);
    EXPECT_EQ(data.teeTimeIndex.entries.size(), 2u);
    EXPECT_EQ(fileBytes(dir.file("index.txt")).size(), 12u);
}

TEST(MemberLookup, ByNumberLettersAndEveryone) {
    TempDir dir;
    auto ms = brownFamily();
    ms.push_back(member(55, "SMYTHE"));
    ms.push_back(member(56, "smith"));
    ms.push_back(member(57, "SMITHERS"));
    writeMembers(dir.file("members.txt"), ms);
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    auto lookup = [&](const char* typed, PickListMode mode = PickListMode::Plain) {
        return fillMemberPickList(typed, mode, data.memberIndex, data.members);
    };
    auto numbers = [](const PickList& p) {
        std::vector<int> out;
        for (const auto& l : p.lines) out.push_back(memberNumberFromLine(l));
        return out;
    };

    PickList byNumber = lookup("300");
    EXPECT_EQ(numbers(byNumber), std::vector<int>{300});
    EXPECT_EQ(byNumber.selected, 0);
    EXPECT_EQ(byNumber.lines[0], "BROWNE PAT         " + std::string(50, ' ') + "300");

    PickList missing = lookup("301");
    EXPECT_TRUE(missing.lines.empty());
    EXPECT_TRUE(missing.beep);

    // Records 1, 2, 5, 4, 6 as the sort leaves the nine keys.
    EXPECT_EQ(numbers(lookup("BROWNXYZ")), (std::vector<int>{250, 120, 101, 300, 777}));
    EXPECT_EQ(numbers(lookup("SM")), (std::vector<int>{57, 55}));  // lower-case "smith" is not found
    EXPECT_EQ(numbers(lookup("SMY")), (std::vector<int>{55}));
    EXPECT_EQ(lookup("XX").lines.size(), 9u);
    EXPECT_EQ(lookup("XX").selected, -1);
    EXPECT_TRUE(lookup("0").lines.empty());
    EXPECT_FALSE(lookup("0").beep);

    PickList withIndexes = lookup("300", PickListMode::Indexes);
    EXPECT_EQ(withIndexes.selected, -1);
    EXPECT_EQ(withIndexes.lines[0].substr(0, 11), "           ");
}

TEST(MemberLookup, IndexesLineShowsTournamentIndexFirst) {
    MemberRecord m = member(42, "LEE");
    m.HandicapIndex18 = 12.3f;
    m.HandicapIndex9 = 0.5f;
    EXPECT_EQ(pickListLine(m, PickListMode::Indexes).substr(0, 15), "12.3   .5  LEE ");
    m.TournamentIndex = 9.8f;
    EXPECT_EQ(pickListLine(m, PickListMode::Indexes).substr(0, 4), " 9.8");
}

TEST(MemberIndexes, EditingALastNameMovesOnlyThatEntry) {
    MemberIndexes idx;
    auto ms = brownFamily();
    for (std::size_t i = 0; i < ms.size(); ++i) idx.add(static_cast<int>(i + 1), ms[i].MemberNumber, ms[i].LastName);
    auto before = idx.byName;
    idx.change(3, 990, 990, FixedText<15>("CLARK"), FixedText<15>("ADAMS"));
    EXPECT_EQ(idx.byName.front().recordNo, 3);
    EXPECT_EQ(idx.byName.front().keyText(), "ADAMS");
    for (std::size_t i = 1; i < idx.byName.size(); ++i) EXPECT_EQ(idx.byName[i].keyText(), "BROWN");
    idx.change(3, 990, 5, FixedText<15>("ADAMS"), FixedText<15>("ADAMS"));
    EXPECT_EQ(idx.findRecord(5), 3);
    EXPECT_FALSE(idx.findRecord(990));
}
