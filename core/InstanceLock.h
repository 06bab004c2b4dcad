#pragma once
// Keeps a second copy of a program from running on the same folder: the first copy holds a lock
// on a lock file there for as long as it lives. The system drops the lock when the program ends,
// however it ends, so a crashed copy never leaves a stale lock behind.
#include <string>

namespace core {

class InstanceLock {
public:
    // Tries once, without waiting, to take the lock on `path`; writes this process's id into the
    // file when it succeeds.
    explicit InstanceLock(const std::string& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another copy holds it. A lock file that cannot be opened at all does not stop
    // the program (held() is then true and nothing is guarded).
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace core
