/*
 * Waits for an exclusive lock and keeps it by holding the descriptor open until destruction; a
 * failed open or lock leaves fd_ at -1.
 */
#include "core/FolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace core {

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + LockFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return;
    // Zero start and length cover the whole file; F_OFD commands also require l_pid 0.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    int rc;
    do {
        rc = ::fcntl(fd, F_OFD_SETLKW, &lock);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the description releases its lock
}

}  // namespace core
