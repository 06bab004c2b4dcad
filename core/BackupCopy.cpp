#include "core/BackupCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/Bytes.h"
#include "core/SafeFile.h"

namespace core {

namespace {
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

CopyError copyErrorFrom(int err) {
    switch (err) {
    case 0: return CopyError::None;
    case ENOENT: case ENOTDIR: return CopyError::PathNotFound;
    case ENXIO: case ENODEV: case EIO: return CopyError::DeviceUnavailable;
    case ENOMEDIUM: return CopyError::DiskNotReady;
    case EACCES: case EPERM: case EROFS: case EBUSY: case ETXTBSY: return CopyError::PermissionDenied;
    default: return CopyError::Other;
    }
}

CopyError copyForBackup(const std::string& from, const std::string& to) {
    // Non-blocking: a source that is a pipe or a device never holds the copy up.
    int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        const int err = errno;
        if (err == ENOENT && isFolder(folderOf(from))) return CopyError::FileNotFound;
        return copyErrorFrom(err);
    }
    struct stat source {};
    const bool statted = ::fstat(in, &source) == 0;
    const int statErr = errno;
    ::close(in);
    if (!statted) return copyErrorFrom(statErr);
    if (!S_ISREG(source.st_mode)) return CopyError::Other;
    // Replacing the destination would do nothing useful when both are the same file.
    struct stat target {};
    if (::stat(to.c_str(), &target) == 0 && target.st_dev == source.st_dev && target.st_ino == source.st_ino)
        return CopyError::None;
    const std::string folder = folderOf(to);
    if (!isFolder(folder)) return CopyError::PathNotFound;
    if (::access(folder.c_str(), W_OK) != 0) return copyErrorFrom(errno);
    // Through a small buffer into a file under another name, flushed, then renamed over the
    // destination: a copy is never half written, and a big file never sits whole in memory.
    errno = 0;
    if (copyFileSafely(from, to)) return CopyError::None;
    const CopyError error = copyErrorFrom(errno);
    return error == CopyError::None ? CopyError::Other : error;
}

std::string backupPlaceFromTyped(std::string_view typed) {
    std::string dir = trimSpaces(typed);
    if (dir.empty()) return dir;
    if (dir.back() == '\\') dir.back() = '/';
    if (dir.back() != '/') dir += '/';
    return dir;
}

bool continueAfterCopyError(CopyError error, Prompts& prompts) {
    auto ask = [&](const char* text) { return prompts.ask(text, PromptButtons::OkCancel) == PromptAnswer::Ok; };
    switch (error) {
    case CopyError::None: return true;
    case CopyError::DeviceUnavailable: return ask("Device Unavailable! Continue? ");
    case CopyError::DiskNotReady: return ask("Disk Not Ready! Continue?");
    case CopyError::PathNotFound: return ask("Drive Unavailable! Continue?");
    case CopyError::PermissionDenied:
        prompts.tell("File Networked. Exit Other Program!");
        return false;
    case CopyError::FileNotFound:
    case CopyError::Other: return false;
    }
    return false;
}

}  // namespace core
