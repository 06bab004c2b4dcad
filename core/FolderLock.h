#pragma once
// The advisory lock that two club computers sharing one data folder take around every
// check-then-write of shared files (adding a member, posting, booking a tee time, a purge).
// Readers never need it. The lock belongs to an open file description, so two holders in one
// process exclude each other as two programs do, and the system releases it when a program dies.
#include <string>

namespace core {

inline constexpr const char* LockFileName = "club.lck";

class FolderLock {
public:
    // Waits until the lock on folder + LockFileName is ours (folder ends in a separator or is
    // empty for the working folder). held() is false when the lock file could not be opened.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace core
