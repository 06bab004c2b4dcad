/*
 * Replaces whole files by writing a temporary file beside the target and renaming it over the old
 * name. The single-file replacements and the copy all pass through rewrite(), which takes the
 * steps in order and removes the temporary file if one fails; they differ only in the function
 * that fills the open descriptor. Before each step the current thread's fault seam, if installed,
 * may make it fail.
 */
#include "core/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace core {

namespace {

thread_local RewriteFaults* activeFaults = nullptr;

bool injected(RewriteStep step, const std::string& path) {
    if (activeFaults == nullptr || !activeFaults->failAt(step, path)) return false;
    errno = EIO;  // as a disk error would leave it
    return true;
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped and retries
// after a signal. A size of 0 succeeds without a call.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The folder part of a path: "data/a.txt" gives "data", "a.txt" gives "." and "/a.txt" gives "/".
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Writes what produce() hands out into the temporary file, flushes it and renames it over path.
template <typename Produce>
bool rewrite(const std::string& path, Produce produce, Durability durability = Durability::Flushed) {
    const bool flushed = durability == Durability::Flushed;
    const std::string temp = temporaryNameFor(path);
    if (injected(RewriteStep::Create, path)) return false;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = !injected(RewriteStep::Write, path) && produce(fd);
    // The flush must precede the rename, or a power cut could leave the new name on content that
    // never reached the disk. LeftToSystem skips both the fsync and the seam's Flush question.
    ok = ok && (!flushed || (!injected(RewriteStep::Flush, path) && ::fsync(fd) == 0));
    // close() stands first so that the descriptor is released even after a failed step; its own
    // error also stops the rename.
    ok = ::close(fd) == 0 && ok;
    ok = ok && !injected(RewriteStep::Rename, path) && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int failure = errno;  // the caller may tell the user what went wrong
        std::remove(temp.c_str());
        errno = failure;
        return false;
    }
    if (flushed) syncFolderOf(path);
    return true;
}

}  // namespace

// Keeps a pointer to faults, which must outlive the guard. The former seam is remembered, so
// nested guards must go in reverse order, on the thread that made them.
ScopedRewriteFaults::ScopedRewriteFaults(RewriteFaults& faults) : previous_(activeFaults) { activeFaults = &faults; }
ScopedRewriteFaults::~ScopedRewriteFaults() { activeFaults = previous_; }

std::string temporaryNameFor(const std::string& path) {
    // Two computers sharing the data folder may rewrite the same file at once; each writes its own
    // temporary file, so neither renames the other's half-written one into place.
    static const std::string mine = [] {
        // Zero-filled and one byte longer than gethostname may fill, so a cut-off name still ends
        // in a null. Host "club1" and process 412 turn "a.txt" into "a.txt.club1.412.new".
        char host[256] = {};
        if (::gethostname(host, sizeof host - 1) != 0) host[0] = 0;
        return "." + std::string(host) + "." + std::to_string(::getpid()) + ".new";
    }();
    return path + mine;
}

void syncFolderOf(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// On failure the file at from is left for the caller to deal with.
bool renameIntoPlace(const std::string& from, const std::string& to) {
    if (injected(RewriteStep::Rename, to) || std::rename(from.c_str(), to.c_str()) != 0) return false;
    syncFolderOf(to);
    return true;
}

bool replaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes, Durability durability) {
    return rewrite(path, [&](int fd) { return writeAll(fd, bytes.data(), bytes.size()); }, durability);
}

bool replaceFileInBlocks(const std::string& path, const std::function<bool(const BlockWriter& write)>& produce,
                         Durability durability) {
    // produce must return false when write does, since its result alone decides whether the rename
    // goes ahead. write is valid only during that call, as the descriptor is closed afterwards.
    return rewrite(
        path,
        [&](int fd) { return produce([fd](const std::uint8_t* data, std::size_t size) { return writeAll(fd, data, size); }); },
        durability);
}

bool copyFileSafely(const std::string& source, const std::string& target) {
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    // Checked on the open descriptor, so it is the very file read below; folders, pipes and
    // devices are refused.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    bool ok = rewrite(target, [&](int out) {
        std::vector<std::uint8_t> buffer(1 << 16);
        for (;;) {
            ssize_t n = ::read(in, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            // A read error fails the rewrite, so a partly copied file never reaches the target's
            // name.
            if (n < 0) return false;
            if (n == 0) return true;
            if (!writeAll(out, buffer.data(), static_cast<std::size_t>(n))) return false;
        }
    });
    ::close(in);
    return ok;
}

bool replaceFileKeepingBackup(const std::string& path, const std::string& backupPath,
                              const std::vector<std::uint8_t>& newBytes) {
    struct stat st {};
    bool backedUp = ::stat(path.c_str(), &st) == 0 ? copyFileSafely(path, backupPath) : replaceFile(backupPath, {});
    // path is touched only once the backup is complete; if this second step fails, both names hold
    // the old content.
    return backedUp && replaceFile(path, newBytes);
}

}  // namespace core
