/*
 * Finds where removable disks are mounted and picks one by index. A call to drive() reads the
 * mount table, resolves device links to real nodes, lists the removable disks from /sys/block, and
 * matches the two lists. The index follows the order of the mount table, not that of the disk
 * list. Nothing is kept between calls, so an index can mean another disk after a stick is plugged
 * in or removed.
 */
#include "core/RemovableDrives.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace core {

namespace {
std::string unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash needs three characters after it to be an escape; otherwise it is copied as
        // it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            std::string_view oct = field.substr(i + 1, 3);
            bool octal = true;
            for (char c : oct) octal = octal && c >= '0' && c <= '7';
            if (octal) {
                // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank. The loop's own step passes the
                // backslash and i += 3 the digits.
                out += static_cast<char>((oct[0] - '0') * 64 + (oct[1] - '0') * 8 + (oct[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool allDigits(std::string_view s) {
    // Empty text is no number, so a name ending in a bare "p", such as "/dev/mmcblk0p", is not
    // taken for a partition.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "/dev/sdb1" is on disk "sdb"; a disk whose name ends in a digit numbers its partitions after
// a "p": "/dev/mmcblk0p1" is on "mmcblk0", "/dev/nvme0n12" is not on "nvme0n1".
bool onDisk(const std::string& device, const std::string& disk) {
    const std::string prefix = "/dev/" + disk;
    if (disk.empty() || device.compare(0, prefix.size(), prefix) != 0) return false;
    std::string_view rest = std::string_view(device).substr(prefix.size());
    if (rest.empty()) return true;
    const bool endsInDigit = disk.back() >= '0' && disk.back() <= '9';
    if (endsInDigit) return rest.front() == 'p' && allDigits(rest.substr(1));
    // For disk "sda", "/dev/sda1" leaves "1" and matches, while "/dev/sdab1" leaves "b1" and does
    // not.
    return allDigits(rest);
}

// A file that cannot be read gives an empty line, which removableDisks() treats as not removable.
std::string firstLine(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    return line;
}

std::vector<std::string> removableDisks() {
    std::vector<std::string> disks;
    std::error_code ec;
    // The error code forms do not throw on a file system error: a missing /sys/block simply gives
    // no disks.
    std::filesystem::directory_iterator it("/sys/block", ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& block = it->path();
        // Many USB sticks call themselves fixed disks; their place on the USB bus gives them away.
        std::error_code linkError;
        // Entries in /sys/block are links into the device tree, so the path must be resolved
        // before the bus shows in it. If that fails the path is empty and the removable flag alone
        // decides.
        const std::string where = std::filesystem::canonical(block, linkError).string();
        if (firstLine(block / "removable") == "1" || where.find("/usb") != std::string::npos)
            disks.push_back(block.filename().string());
    }
    return disks;
}
}  // namespace

std::vector<MountEntry> parseMounts(std::string_view text) {
    std::vector<MountEntry> out;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint;
        // Fields are split before they are decoded, so a blank inside a mount point does not cut
        // it short. Lines with fewer than two fields are skipped.
        if (fields >> device >> mountPoint) out.push_back({unescape(device), unescape(mountPoint)});
    }
    return out;
}

std::vector<std::string> removableMountPoints(const std::vector<MountEntry>& mounts,
                                              const std::vector<std::string>& disks) {
    std::vector<std::string> points;
    // Disks that already gave a mount point. With sdb1 on /media/a, sdb2 on /media/b and sdc1 on
    // /media/c, the result is /media/a and /media/c.
    std::vector<std::string> taken;
    for (const auto& m : mounts) {
        for (const auto& disk : disks) {
            if (!onDisk(m.device, disk)) continue;
            bool seen = false;
            for (const auto& t : taken) seen = seen || t == disk;
            if (!seen) {
                taken.push_back(disk);
                points.push_back(m.mountPoint);
            }
            break;
        }
    }
    return points;
}

std::optional<std::string> RemovableDrives::drive(int index) const {
    std::ifstream in("/proc/mounts");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<MountEntry> mounts = parseMounts(text.str());
    // Mounts may name a device through a link (/dev/disk/by-uuid/...); compare the real node.
    for (auto& m : mounts) {
        char real[PATH_MAX];
        // Names outside /dev/, such as "proc" or "tmpfs", are left alone, and a link that cannot
        // be resolved keeps its name.
        if (m.device.rfind("/dev/", 0) == 0 && ::realpath(m.device.c_str(), real)) m.device = real;
    }
    std::vector<std::string> points = removableMountPoints(mounts, removableDisks());
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return std::nullopt;
    std::string folder = points[static_cast<std::size_t>(index)];
    // Callers can append a file name directly; a folder that already ends in a slash gets no
    // second one.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace core
