/*
 * Tries once for an exclusive lock on the file and keeps the descriptor open as long as the object
 * lives, since closing it releases the lock.
 */
#include "core/InstanceLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace core {

InstanceLock::InstanceLock(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        held_ = true;
        return;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    int rc;
    do {
        rc = ::fcntl(fd, F_OFD_SETLK, &lock);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    held_ = true;
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Reached only with the lock held, so a losing copy leaves the holder's id intact; failing
    // here does not change held().
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] ssize_t n = ::pwrite(fd_, pid.data(), pid.size(), 0);
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace core
