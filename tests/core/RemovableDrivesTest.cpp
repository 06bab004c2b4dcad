// Which mounted disks stand for A: and B:, from the text of /proc/mounts.
#include <gtest/gtest.h>

#include "core/RemovableDrives.h"

using namespace core;

namespace {
const char* kMounts =
    "/dev/sda2 / ext4 rw,relatime 0 0\n"
    "proc /proc proc rw 0 0\n"
    "/dev/sdc1 /media/club/BACKUP\\040TWO vfat rw 0 0\n"
    "/dev/nvme0n12 /srv ext4 rw 0 0\n"
    "/dev/sdb2 /media/club/STICK vfat rw 0 0\n"
    "/dev/sdb1 /media/club/STICK-BOOT vfat rw 0 0\n"
    "/dev/mmcblk0p1 /media/club/CARD vfat rw 0 0\n"
    "/dev/sdbb1 /media/club/OTHERDISK vfat rw 0 0\n";
}  // namespace

TEST(RemovableDrives, ParsesMountsAndDecodesBlanks) {
    auto mounts = parseMounts(kMounts);
    ASSERT_EQ(mounts.size(), 8u);
    EXPECT_EQ(mounts[0].device, "/dev/sda2");
    EXPECT_EQ(mounts[2].mountPoint, "/media/club/BACKUP TWO");
    EXPECT_EQ(mounts[1].device, "proc");
}

TEST(RemovableDrives, FirstMountOfEachRemovableDiskInMountOrder) {
    auto mounts = parseMounts(kMounts);
    struct Case {
        std::vector<std::string> disks;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, {}},
        {{"sdb"}, {"/media/club/STICK"}},  // sdb2 is mounted before sdb1; sdbb is another disk
        {{"sdb", "sdc"}, {"/media/club/BACKUP TWO", "/media/club/STICK"}},
        {{"mmcblk0", "sdc"}, {"/media/club/BACKUP TWO", "/media/club/CARD"}},
        {{"nvme0n1"}, {}},  // nvme0n12 is a disk of its own, not a partition of nvme0n1
        {{"sda"}, {"/"}},
    };
    for (const auto& c : cases) EXPECT_EQ(removableMountPoints(mounts, c.disks), c.expected) << c.disks.size();
}

TEST(RemovableDrives, ThisMachinesDrivesAreFoldersOrNothing) {
    RemovableDrives drives;
    for (int index : {0, 1}) {
        auto folder = drives.drive(index);
        if (folder) {
            EXPECT_EQ(folder->back(), '/');
        }
    }
    EXPECT_FALSE(drives.drive(-1));
    EXPECT_FALSE(drives.drive(64));
}
