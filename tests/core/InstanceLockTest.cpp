// One copy of a program per folder: the lock, and its release when the holder goes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "core/InstanceLock.h"
#include "support/Doubles.h"

using testing_support::TempDir;

// Both locks live in one process, so the refusal cannot rest on the holder being another process.
// The inner block ends before the third attempt because the first lock is released by its
// destructor.
TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstGoes) {
    TempDir dir;
    const std::string path = dir.file("quillet.lck");
    {
        core::InstanceLock first(path);
        ASSERT_TRUE(first.held());
        std::string pid;
        std::ifstream(path) >> pid;
        EXPECT_EQ(pid, std::to_string(::getpid()));
        core::InstanceLock second(path);
        EXPECT_FALSE(second.held());
    }
    core::InstanceLock again(path);
    EXPECT_TRUE(again.held());
}

TEST(InstanceLock, AKilledHolderLeavesNoLockBehind) {
    TempDir dir;
    const std::string path = dir.file("quillet.lck");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        core::InstanceLock held(path);
        char c = held.held() ? 'y' : 'n';
        [[maybe_unused]] auto n = ::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    // The read blocks until the child has tried the lock and sent its answer, so the parent's own
    // attempt cannot come first.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_FALSE(core::InstanceLock(path).held()) << "held by the running child";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL runs no destructors, so this release cannot come from the child's own cleanup.
    EXPECT_TRUE(core::InstanceLock(path).held());
    ::close(ready[0]);
    ::close(ready[1]);
}
