/*
 * Exercises a file of fixed-length records through its open, append, read and write calls, each
 * test on its own path. Records are numbered from 1 and the count follows from the file's size, so
 * a read outside 1 to count gives nothing. A failed open leaves the object closed but still
 * callable.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/MemberRecord.h"
#include "core/RecordFile.h"
#include "support/Doubles.h"

using namespace core;
using testing_support::TempDir;

TEST(RecordFile, CreatesEmptyFileAndAppendsFromRecordOne) {
    TempDir dir;
    RecordFile<MemberRecord> f;
    ASSERT_EQ(f.open(dir.file("members.txt")), 0);
    EXPECT_EQ(f.count(), 0);
    EXPECT_FALSE(f.read(1));
    MemberRecord m;
    m.MemberNumber = 101;
    EXPECT_EQ(f.append(m), 1);
    m.MemberNumber = 102;
    EXPECT_EQ(f.append(m), 2);
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.read(2)->MemberNumber, 102);
    m.MemberNumber = 201;
    EXPECT_TRUE(f.write(1, m));
    EXPECT_EQ(f.read(1)->MemberNumber, 201);
    EXPECT_FALSE(f.read(0));
    EXPECT_FALSE(f.read(3));
}

TEST(RecordFile, PartialLastRecordIsNotCounted) {
    TempDir dir;
    {
        std::ofstream out(dir.file("members.txt"), std::ios::binary);
        // 1487 * 2 + 100 is 3074 bytes: two whole records and 100 bytes of a third.
        out << std::string(1487 * 2 + 100, 'Z');
    }
    RecordFile<MemberRecord> f;
    ASSERT_EQ(f.open(dir.file("members.txt")), 0);
    EXPECT_EQ(f.count(), 2);
    EXPECT_TRUE(f.read(2));
    EXPECT_FALSE(f.read(3));
    // Appending lands after the whole records, overwriting the partial tail.
    EXPECT_EQ(f.append(MemberRecord{}), 3);
    EXPECT_EQ(f.count(), 3);
}

TEST(RecordFile, OpeningInAMissingFolderReportsTheError) {
    RecordFile<MemberRecord> f;
    EXPECT_NE(f.open("/nonexistent-folder-xyz/members.txt"), 0);
    EXPECT_FALSE(f.isOpen());
    EXPECT_EQ(f.count(), 0);
    // Zero can mean failure because record numbers start at 1.
    EXPECT_EQ(f.append(MemberRecord{}), 0);
}
