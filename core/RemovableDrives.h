#pragma once
// Drives A: and B: of the backup screen: the first and second removable disk mounted on this machine.
#include <string>
#include <string_view>
#include <vector>

#include "core/Platform.h"

namespace core {

struct MountEntry {
    std::string device;      // e.g. "/dev/sdb1"
    std::string mountPoint;  // e.g. "/media/club/STICK"
};

// The lines of /proc/mounts, with the kernel's octal escapes ("\040" for a blank) decoded.
std::vector<MountEntry> parseMounts(std::string_view text);

// Mount points of the given disks (block names such as "sdb", "mmcblk0"), in mount order,
// one per disk: a disk mounted twice, or through two partitions, counts once.
std::vector<std::string> removableMountPoints(const std::vector<MountEntry>& mounts,
                                              const std::vector<std::string>& removableDisks);

// The real places, looked up afresh each time so a stick plugged in meanwhile is found.
class RemovableDrives : public BackupPlaces {
public:
    std::optional<std::string> drive(int index) const override;
};

}  // namespace core
