#include "core/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace core {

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

int BlockFile::open(const std::string& path) {
    close();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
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

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    // Not blocking: a FIFO under the name must not hang the reader (it reads as empty).
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::vector<std::uint8_t> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes.resize(static_cast<std::size_t>(st.st_size));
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
    std::remove(path.c_str());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace core
