/*
 * Does the system calls behind record files, in-place views and whole-file reads. BlockFile owns a
 * descriptor and works at explicit offsets, so no shared file position has to be kept between
 * calls. FileView owns either a mapping or a copied buffer, and its data pointer refers to
 * whichever it has. A view does not depend on the descriptor once it is made, so it can outlive
 * the file object it came from.
 */
#include "core/RecordFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "core/LargePages.h"

namespace core {

FileView::FileView(FileView&& other) noexcept
    : data_(other.data_), size_(other.size_), mapped_(other.mapped_), copy_(std::move(other.copy_)) {
    // The source gives up the mapping, otherwise both destructors would unmap the same pages.
    other.data_ = nullptr;
    other.size_ = 0;
    other.mapped_ = nullptr;
    // Without a mapping the bytes lie in copy_, so the pointer is taken from this object's own
    // vector after the move.
    if (!mapped_) data_ = copy_.data();
}

FileView& FileView::operator=(FileView&& other) noexcept {
    // Moving a view onto itself would release the very bytes it is meant to keep.
    if (this != &other) {
        release();
        data_ = other.data_;
        size_ = other.size_;
        mapped_ = other.mapped_;
        copy_ = std::move(other.copy_);
        if (!mapped_) data_ = copy_.data();
        other.data_ = nullptr;
        other.size_ = 0;
        other.mapped_ = nullptr;
    }
    return *this;
}

FileView::~FileView() { release(); }

void FileView::release() {
    // munmap needs the mapped length, so this must come before size_ is cleared.
    if (mapped_) ::munmap(mapped_, static_cast<std::size_t>(size_));
    mapped_ = nullptr;
    data_ = nullptr;
    size_ = 0;
    copy_.clear();
}

FileView FileView::of(int fd, std::int64_t size) {
    FileView out;
    // An empty file gives an empty view here, since mmap rejects a length of zero.
    if (fd < 0 || size <= 0) return out;
    // Mapped, the pages the system already caches are used where they lie: a pass over every
    // record costs less than one read of the file, with no buffer to fill first.
    void* p = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_SHARED, fd, 0);
    if (p != MAP_FAILED) {
        out.mapped_ = p;
        out.data_ = static_cast<const std::uint8_t*>(p);
        out.size_ = size;
        return out;
    }
    // A file system that cannot map: one read of what is wanted.
    out.copy_.resize(static_cast<std::size_t>(size));
    std::int64_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, out.copy_.data() + done, static_cast<size_t>(size - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    // The view reports the bytes that really arrived: if 3000 were wanted and the file ended at
    // 2000, size() is 2000.
    out.copy_.resize(static_cast<std::size_t>(done));
    out.size_ = done;
    out.data_ = out.copy_.data();
    return out;
}

FileView BlockFile::view(std::int64_t length) const {
    if (fd_ < 0) return {};
    // The length is capped at the file's end, because touching a mapped page that lies wholly
    // beyond it raises a bus error.
    return FileView::of(fd_, std::min(length, this->length()));
}

FileView viewOfFile(const std::string& path, std::int64_t length) {
    // Not blocking: a FIFO under the name must not hang the caller.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    FileView out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) out = FileView::of(fd, std::min<std::int64_t>(length, st.st_size));
    ::close(fd);
    return out;
}

// The source's descriptor becomes -1, so its destructor leaves the file open for the new owner.
BlockFile::BlockFile(BlockFile&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

BlockFile& BlockFile::operator=(BlockFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

BlockFile::~BlockFile() { close(); }

// Whatever was open before is closed first, even if the new open then fails. In that case fd_
// stays -1 and path_ keeps the earlier name.
int BlockFile::open(const std::string& path) {
    close();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A failure must not come back as 0, which callers take for success.
    if (fd < 0) return errno == 0 ? EIO : errno;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return EISDIR;
    }
    fd_ = fd;
    path_ = path;
    return 0;
}

void BlockFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::int64_t BlockFile::length() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return st.st_size;
}

// The end of the file and a read error both end the loop, so callers compare the returned count
// with the size they asked for.
std::int64_t BlockFile::readAt(std::int64_t offset, void* data, std::int64_t size) const {
    if (fd_ < 0) return 0;
    std::int64_t done = 0;
    auto* p = static_cast<char*>(data);
    while (done < size) {
        ssize_t n = ::pread(fd_, p + done, static_cast<size_t>(size - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}

// A false result can leave the earlier part of the data in the file, as the loop may have written
// some pieces before the failure. Writing beyond the end extends the file.
bool BlockFile::writeAt(std::int64_t offset, const void* data, std::int64_t size) {
    if (fd_ < 0) return false;
    std::int64_t done = 0;
    const auto* p = static_cast<const char*>(data);
    while (done < size) {
        ssize_t n = ::pwrite(fd_, p + done, static_cast<size_t>(size - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

bool BlockFile::flush() { return fd_ >= 0 && ::fsync(fd_) == 0; }

// Nothing is returned when the file cannot be opened; something opened that is not a regular file
// gives an empty vector.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    // Not blocking: a FIFO under the name must not hang the reader (it reads as empty).
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::vector<std::uint8_t> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Room first, so that a large file is read into large pages (the advice must come before
        // the memory is first touched).
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        preferLargePages(bytes.data(), bytes.capacity());
        // Resizing writes zeros into the reserved memory, which is its first touch.
        bytes.resize(static_cast<std::size_t>(st.st_size));
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);  // a file that shrank while being read gives what was there
    return bytes;
}

bool writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Removing the name first means a program that still has the old file open keeps its old
    // contents. The result is ignored, since the file may not exist yet.
    std::remove(path.c_str());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail only when they are pushed out, so the flush decides the result.
    return static_cast<bool>(out.flush());
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace core
