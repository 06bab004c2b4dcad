// Journaled record writes: the journal's own format, writes that leave no journal behind, and
// the recovery a start (or the next writer) makes of a write that died half way.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "core/ClubData.h"
#include "core/Journal.h"
#include "core/MemberRecord.h"
#include "support/Doubles.h"

using namespace core;
using testing_support::TempDir;

namespace {

constexpr std::size_t Length = MemberRecord::RecordSize;

MemberRecord member(int number, const char* last) {
    MemberRecord m;
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.LastName = last;
    m.Games18 = static_cast<std::int16_t>(number % 40);
    for (int i = 0; i < m.Games18; ++i) m.Score[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(80 + i % 9);
    return m;
}

std::vector<std::uint8_t> imageOf(const MemberRecord& m) {
    const auto image = m.encode();
    return {image.begin(), image.end()};
}

// A data folder with members.txt holding records 1-3.
struct Folder {
    TempDir dir;
    std::string members = dir.file(MembersFileName);
    std::string journal = journalPathFor(members);
    std::vector<MemberRecord> records{member(101, "ADAMS"), member(102, "BAKER"), member(103, "CLARK")};

    Folder() {
        std::vector<std::uint8_t> bytes;
        for (const auto& m : records) {
            const auto image = imageOf(m);
            bytes.insert(bytes.end(), image.begin(), image.end());
        }
        writeWholeFile(members, bytes);
    }
    std::vector<std::uint8_t> file() const { return readWholeFile(members).value_or(std::vector<std::uint8_t>{}); }
    std::vector<std::uint8_t> record(int n) const {
        const auto bytes = file();
        const auto at = static_cast<std::size_t>(n - 1) * Length;
        if (bytes.size() < at + Length) return {};
        return {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + Length)};
    }
    // What a write killed half way leaves: the record's first `done` bytes new, the rest old.
    void tear(int n, const MemberRecord& m, std::size_t done) {
        auto bytes = file();
        const auto image = imageOf(m);
        const auto at = static_cast<std::size_t>(n - 1) * Length;
        if (bytes.size() < at + done) bytes.resize(at + done);
        std::memcpy(bytes.data() + at, image.data(), done);
        writeWholeFile(members, bytes);
    }
    void leaveJournal(const std::vector<std::uint8_t>& bytes) { writeWholeFile(journal, bytes); }
    StartupReport start() {
        ClubData data(dir.path());
        return data.openDataFiles();
    }
};

std::vector<std::uint8_t> journalFor(int n, const MemberRecord& m) {
    const auto image = imageOf(m);
    return journalImage(n, image.data(), image.size());
}

}  // namespace

TEST(JournalFormat, OnlyACompleteUndamagedJournalIsTaken) {
    const MemberRecord m = member(7, "SEVEN");
    const auto good = journalFor(2, m);
    auto entry = parseJournal(good, Length);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->recordNo, 2);
    EXPECT_EQ(entry->image, imageOf(m));

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::size_t length;
    };
    auto changed = [&](std::size_t at) {
        auto b = good;
        b[at] ^= 0x01;
        return b;
    };
    auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)); };
    auto longer = good;
    longer.push_back(0);
    const std::vector<Case> cases{
        {"empty", {}, Length},
        {"header only", cut(12), Length},
        {"image cut short", cut(12 + Length / 2), Length},
        {"checksum missing", cut(12 + Length), Length},
        {"one byte short", cut(good.size() - 1), Length},
        {"one byte long", longer, Length},
        {"magic damaged", changed(0), Length},
        {"record number damaged", changed(4), Length},
        {"image damaged", changed(12 + 900), Length},
        {"checksum damaged", changed(good.size() - 1), Length},
        {"another record length", good, Length - 1},
        {"record number 0", journalFor(0, m), Length},
        {"record number past the largest file", journalFor(MaxRecords + 1, m), Length},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseJournal(c.bytes, c.length)) << c.name;
}

TEST(JournaledWrite, WritesInPlaceAndAppendsLeavingNoJournal) {
    Folder f;
    const MemberRecord changed = member(202, "BAKER-SMITH");
    ASSERT_TRUE(writeRecordJournaled(f.members, 2, imageOf(changed).data(), Length));
    EXPECT_EQ(f.record(2), imageOf(changed));
    EXPECT_EQ(f.record(1), imageOf(f.records[0]));
    EXPECT_EQ(f.record(3), imageOf(f.records[2]));
    EXPECT_FALSE(fileExists(f.journal));

    RecordFile<MemberRecord> file;
    ASSERT_EQ(file.open(f.members), 0);
    EXPECT_EQ(appendJournaled(file, member(104, "DAVIS")), 4);
    EXPECT_EQ(file.count(), 4);
    EXPECT_EQ(file.read(4)->LastName.trimmed(), "DAVIS");
    EXPECT_TRUE(writeJournaled(file, 1, member(111, "ADAMS")));
    EXPECT_EQ(file.read(1)->MemberNumber, 111);
    EXPECT_FALSE(fileExists(f.journal));
}

TEST(JournaledWrite, RefusesWritesThatCouldNotLandWhole) {
    Folder f;
    const auto image = imageOf(member(9, "GAP"));
    // Past count + 1 would leave records nobody wrote.
    EXPECT_FALSE(writeRecordJournaled(f.members, 5, image.data(), Length));
    EXPECT_FALSE(writeRecordJournaled(f.members, 0, image.data(), Length));
    EXPECT_FALSE(writeRecordJournaled(f.dir.file("nowhere/members.txt"), 1, image.data(), Length));
    RecordFile<MemberRecord> closed;
    EXPECT_FALSE(writeJournaled(closed, 1, member(9, "GAP")));
    EXPECT_EQ(appendJournaled(closed, member(9, "GAP")), 0);
    EXPECT_EQ(f.file().size(), 3 * Length);
    EXPECT_FALSE(fileExists(f.journal));
}

// Something left under the journal's name is replaced, never written through; a member file
// reached through a link is written as any other.
TEST(JournaledWrite, NeverWritesThroughWhatIsLeftUnderTheJournalsName) {
    Folder f;
    const std::string victim = f.dir.file("victim.txt");
    writeWholeFile(victim, {1, 2, 3});
    ASSERT_EQ(::symlink(victim.c_str(), f.journal.c_str()), 0);
    const MemberRecord changed = member(202, "BAKER");
    ASSERT_TRUE(writeRecordJournaled(f.members, 2, imageOf(changed).data(), Length));
    EXPECT_EQ(readWholeFile(victim), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(f.record(2), imageOf(changed));

    const std::string linked = f.dir.file("linked.txt");
    ASSERT_EQ(::symlink(f.members.c_str(), linked.c_str()), 0);
    RecordFile<MemberRecord> file;
    ASSERT_EQ(file.open(linked), 0);
    EXPECT_TRUE(writeJournaled(file, 3, member(303, "CLARK")));
    EXPECT_EQ(f.record(3), imageOf(member(303, "CLARK")));
    EXPECT_FALSE(fileExists(journalPathFor(linked)));
}

// A write killed after its journal was flushed, at each point inside the record, including the
// page boundary a record can straddle: the next start finishes it and removes the journal.
TEST(JournalRecovery, AStartFinishesAWriteKilledInsideTheRecord) {
    for (std::size_t done : {std::size_t{0}, std::size_t{1}, std::size_t{700}, Length - 1, Length}) {
        Folder f;
        const MemberRecord changed = member(222, "BAKER");
        f.leaveJournal(journalFor(2, changed));
        f.tear(2, changed, done);
        ASSERT_TRUE(f.start().ok()) << done;
        EXPECT_EQ(f.record(2), imageOf(changed)) << done;
        EXPECT_EQ(f.record(1), imageOf(f.records[0])) << done;
        EXPECT_EQ(f.record(3), imageOf(f.records[2])) << done;
        EXPECT_FALSE(fileExists(f.journal)) << done;
    }
}

TEST(JournalRecovery, AStartFinishesAnAppendKilledHalfWay) {
    Folder f;
    const MemberRecord added = member(104, "DAVIS");
    f.leaveJournal(journalFor(4, added));
    f.tear(4, added, 600);  // a partial fourth record, not counted
    ClubData data(f.dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    EXPECT_EQ(data.members.count(), 4);
    EXPECT_EQ(data.members.read(4)->LastName.trimmed(), "DAVIS");
    EXPECT_EQ(data.memberIndex.findRecord(104), 4);
    EXPECT_FALSE(fileExists(f.journal));
}

// A journal that is not whole was never followed by a write to the record: the record is left as
// it is and the journal goes.
TEST(JournalRecovery, AStartDiscardsAJournalThatIsNotWhole) {
    const MemberRecord changed = member(222, "BAKER");
    const auto whole = journalFor(2, changed);
    const std::vector<std::vector<std::uint8_t>> journals{
        {},
        std::vector<std::uint8_t>(whole.begin(), whole.begin() + 500),
        std::vector<std::uint8_t>(whole.begin(), whole.end() - 1),
        journalFor(9, changed),  // past count + 1: not from this file
    };
    for (std::size_t i = 0; i < journals.size(); ++i) {
        Folder f;
        f.leaveJournal(journals[i]);
        const auto before = f.file();
        ASSERT_TRUE(f.start().ok()) << i;
        EXPECT_EQ(f.file(), before) << i;
        EXPECT_FALSE(fileExists(f.journal)) << i;
    }
}

TEST(JournalRecovery, AStartWithoutAJournalTouchesNothing) {
    Folder f;
    const auto before = f.file();
    ASSERT_TRUE(f.start().ok());
    EXPECT_EQ(f.file(), before);
    EXPECT_FALSE(fileExists(f.dir.file(LockFileName)));
}

// A journal of the wrong kind or size is never read whole, and never blocks a start.
TEST(JournalRecovery, AJournalOfTheWrongKindIsLeftUnread) {
    Folder f;
    ASSERT_EQ(::mkfifo(f.journal.c_str(), 0600), 0);
    const auto before = f.file();
    ASSERT_TRUE(f.start().ok());
    EXPECT_EQ(f.file(), before);
}

// The next writer on a folder where a writer died takes the lock and finds the journal before it
// reads the record again, so it works from the whole record, never the torn one.
TEST(JournalRecovery, TheNextWriterFinishesAWriteLeftByAWriterThatDied) {
    Folder f;
    const MemberRecord changed = member(222, "BAKER");
    f.leaveJournal(journalFor(2, changed));
    f.tear(2, changed, 1000);
    RecordFile<MemberRecord> file;
    ASSERT_EQ(file.open(f.members), 0);
    {
        SharedWriteLock lock(folderOf(f.members));
        EXPECT_TRUE(lock.held());
        EXPECT_EQ(file.read(2)->encode(), changed.encode());
        EXPECT_FALSE(fileExists(f.journal));
    }
}

TEST(JournalPaths, FolderOfKeepsTheSeparator) {
    EXPECT_EQ(folderOf("/club/data/members.txt"), "/club/data/");
    EXPECT_EQ(folderOf("data/members.txt"), "data/");
    EXPECT_EQ(folderOf("members.txt"), "");
    EXPECT_EQ(journalPathFor("/club/members.txt"), "/club/members.txt.jnl");
}
