/*
 * Runs the whole-file rewrites of core/SafeFile.h, and the folder lock, on real files in a
 * temporary folder and reads the results back from disk. Most tests put known content in place,
 * rewrite it, then compare the bytes and look for a leftover temporary file. To provoke a failure,
 * a FailOneStep names one step and one path, and a ScopedRewriteFaults keeps it in force until the
 * end of the scope. The last test needs no faults: two threads compete for one lock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/RecordFile.h"
#include "core/SafeFile.h"
#include "support/Doubles.h"

using namespace core;
using testing_support::TempDir;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fails one chosen step of rewrites of one file.
struct FailOneStep : RewriteFaults {
    RewriteStep step;
    std::string path;
    FailOneStep(RewriteStep s, std::string p) : step(s), path(std::move(p)) {}
    // Both must match, so a rewrite of another file in the same scope goes through. The path is
    // that of the file being replaced, not of its temporary.
    bool failAt(RewriteStep s, const std::string& p) override { return s == step && p == path; }
};

const RewriteStep kSteps[] = {RewriteStep::Create, RewriteStep::Write, RewriteStep::Flush, RewriteStep::Rename};

}  // namespace

TEST(SafeFile, ReplaceAndCopyGiveTheWholeNewContentAndLeaveNoTemporaryFile) {
    TempDir dir;
    // The new content is shorter than the old: writing over the start in place would leave five
    // bytes, not two.
    const Bytes old{1, 2, 3, 4, 5}, fresh{9, 8};
    ASSERT_TRUE(writeWholeFile(dir.file("a.txt"), old));
    ASSERT_TRUE(replaceFile(dir.file("a.txt"), fresh));
    EXPECT_EQ(readWholeFile(dir.file("a.txt")), fresh);
    EXPECT_FALSE(fileExists(temporaryNameFor(dir.file("a.txt"))));

    Bytes big(200000);
    // The low byte of i * 7 takes all 256 values before repeating. Byte 100000 is 96 while byte 0
    // is 0, so halves written in the wrong order further down would show.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(writeWholeFile(dir.file("big.txt"), big));
    ASSERT_TRUE(copyFileSafely(dir.file("big.txt"), dir.file("copy.txt")));
    EXPECT_EQ(readWholeFile(dir.file("copy.txt")), big);
    EXPECT_FALSE(copyFileSafely(dir.file("missing.txt"), dir.file("copy.txt")));
    EXPECT_EQ(readWholeFile(dir.file("copy.txt")), big);

    // Content handed out in blocks is the blocks one after another; a producer that gives up
    // leaves the file as it was.
    ASSERT_TRUE(replaceFileInBlocks(dir.file("a.txt"), [&](const BlockWriter& write) {
        // The empty block in the middle has to report success, or the && would stop before the
        // second half.
        return write(big.data(), 100000) && write(fresh.data(), 0) && write(big.data() + 100000, 100000);
    }));
    EXPECT_EQ(readWholeFile(dir.file("a.txt")), big);
    EXPECT_FALSE(replaceFileInBlocks(dir.file("a.txt"), [&](const BlockWriter& write) {
        // Two bytes are already handed over when the producer returns false, so giving up late
        // must also leave the file alone.
        return write(fresh.data(), fresh.size()) && false;
    }));
    EXPECT_EQ(readWholeFile(dir.file("a.txt")), big);
    EXPECT_FALSE(fileExists(temporaryNameFor(dir.file("a.txt"))));
}

TEST(SafeFile, AFailureAtAnyStepLeavesTheOldFileWhole) {
    for (RewriteStep step : kSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        TempDir dir;
        const Bytes old{1, 2, 3};
        ASSERT_TRUE(writeWholeFile(dir.file("a.txt"), old));
        ASSERT_TRUE(writeWholeFile(dir.file("src.txt"), {7, 7}));
        FailOneStep faults(step, dir.file("a.txt"));
        // Declared after the faults it refers to, so it is destroyed before them.
        ScopedRewriteFaults guard(faults);
        EXPECT_FALSE(replaceFile(dir.file("a.txt"), {4, 5}));
        EXPECT_EQ(readWholeFile(dir.file("a.txt")), old);
        EXPECT_FALSE(copyFileSafely(dir.file("src.txt"), dir.file("a.txt")));
        EXPECT_EQ(readWholeFile(dir.file("a.txt")), old);
        EXPECT_FALSE(replaceFileInBlocks(dir.file("a.txt"), [](const BlockWriter& write) {
            const std::uint8_t block[2] = {4, 5};
            return write(block, 2);
        }));
        EXPECT_EQ(readWholeFile(dir.file("a.txt")), old);
        EXPECT_FALSE(fileExists(temporaryNameFor(dir.file("a.txt"))));
    }
}

// A file the program can rebuild is not waited for on disk, but is still never torn: whole new when
// the rewrite succeeds, whole old when any step fails, and no temporary file left either way.
TEST(SafeFile, ARewriteLeftToTheSystemIsStillWholeOldOrWholeNew) {
    TempDir dir;
    const Bytes old{1, 2, 3}, fresh{4, 5, 6, 7};
    // Flush is not among the steps, as this kind of rewrite does not wait for the disk.
    for (RewriteStep step : {RewriteStep::Create, RewriteStep::Write, RewriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        ASSERT_TRUE(writeWholeFile(dir.file("a.txt"), old));
        FailOneStep faults(step, dir.file("a.txt"));
        ScopedRewriteFaults guard(faults);
        EXPECT_FALSE(replaceFile(dir.file("a.txt"), fresh, Durability::LeftToSystem));
        EXPECT_EQ(readWholeFile(dir.file("a.txt")), old);
        EXPECT_FALSE(fileExists(temporaryNameFor(dir.file("a.txt"))));
    }
    ASSERT_TRUE(replaceFile(dir.file("a.txt"), fresh, Durability::LeftToSystem));
    EXPECT_EQ(readWholeFile(dir.file("a.txt")), fresh);
    EXPECT_FALSE(fileExists(temporaryNameFor(dir.file("a.txt"))));
}

TEST(SafeFile, PurgeSwapKeepsTheOldContentAsBackupAndNeverTearsTheFile) {
    TempDir dir;
    const Bytes old{1, 2, 3, 4}, kept{3, 4};
    ASSERT_TRUE(writeWholeFile(dir.file("m.txt"), old));
    ASSERT_TRUE(writeWholeFile(dir.file("m.bak"), {0}));
    ASSERT_TRUE(replaceFileKeepingBackup(dir.file("m.txt"), dir.file("m.bak"), kept));
    EXPECT_EQ(readWholeFile(dir.file("m.txt")), kept);
    EXPECT_EQ(readWholeFile(dir.file("m.bak")), old);

    // Eight cases. A failed backup must also stop the swap, or the old content would be lost.
    for (const char* failing : {"m.txt", "m.bak"}) {
        for (RewriteStep step : kSteps) {
            SCOPED_TRACE(std::string(failing) + " " + std::to_string(static_cast<int>(step)));
            ASSERT_TRUE(writeWholeFile(dir.file("m.txt"), old));
            FailOneStep faults(step, dir.file(failing));
            ScopedRewriteFaults guard(faults);
            EXPECT_FALSE(replaceFileKeepingBackup(dir.file("m.txt"), dir.file("m.bak"), kept));
            EXPECT_EQ(readWholeFile(dir.file("m.txt")), old);
        }
    }
}

#include <atomic>
#include <thread>

#include "core/FolderLock.h"

TEST(FolderLock, TwoHoldersInOneProcessExcludeEachOther) {
    TempDir dir;
    const std::string folder = dir.file("");
    std::atomic<int> inside{0}, overlaps{0};
    auto work = [&] {
        for (int i = 0; i < 200; ++i) {
            FolderLock lock(folder);
            ASSERT_TRUE(lock.held());
            // fetch_add returns the count before adding: 0 means alone, 1 means the other thread
            // is inside too.
            if (inside.fetch_add(1) != 0) ++overlaps;
            std::this_thread::yield();
            // Must come before the lock is released at the end of the pass, or the next holder
            // would be counted as an overlap.
            inside.fetch_sub(1);
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_TRUE(fileExists(folder + LockFileName));
}
