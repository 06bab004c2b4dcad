#include "core/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/ClubData.h"
#include "core/MemberRecord.h"
#include "core/SafeFile.h"

namespace core {

namespace {

constexpr std::array<std::uint8_t, 4> Magic{'F', 'J', 'N', 'L'};
constexpr std::size_t HeaderSize = 12;  // magic, record number, record length
constexpr std::size_t TrailerSize = 4;  // CRC-32

// The record files written through a journal, with their record lengths and the index files
// that are rewritten alongside a record.
struct JournaledFile {
    const char* name;
    std::size_t recordLength;
    std::array<const char*, 2> indexFiles;
};
constexpr JournaledFile JournaledFiles[] = {
    {MembersFileName, MemberRecord::RecordSize, {MemberNumberIndexFileName, MemberNameIndexFileName}}};

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool writeAllAt(int fd, const std::uint8_t* data, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool readAllAt(int fd, std::uint8_t* data, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int openFile(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A journal is looked at only when it is a plain file of its own (never through a link); a data
// file may be reached through one.
bool isRegularFile(const std::string& path, std::int64_t* size = nullptr, bool followLink = false) {
    struct stat st {};
    if ((followLink ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (size) *size = st.st_size;
    return true;
}

bool writeJournalFile(const std::string& journal, const std::vector<std::uint8_t>& bytes) {
    // Whatever is left under the name (a journal that was not whole, or something else) goes, and
    // the journal is made new, so that nothing it might point at is written through.
    std::remove(journal.c_str());
    int fd = openFile(journal, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0) return false;
    bool ok = writeAllAt(fd, bytes.data(), bytes.size(), 0) && ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // The journal's name must be on disk before the record is touched, or a power cut could
    // leave a torn record and no journal.
    if (ok) syncFolderOf(journal);
    return ok;
}

// Puts the record image at recordNo and flushes it.
bool writeRecordAt(const std::string& dataPath, int recordNo, const std::uint8_t* image, std::size_t length) {
    int fd = openFile(dataPath, O_RDWR);
    if (fd < 0) return false;
    const off_t offset = static_cast<off_t>(recordNo - 1) * static_cast<off_t>(length);
    bool ok = writeAllAt(fd, image, length, offset) && ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

// The whole records a data file holds, or -1 when it cannot be looked at.
std::int64_t recordCount(const std::string& dataPath, std::size_t length) {
    std::int64_t size = 0;
    if (!isRegularFile(dataPath, &size, true)) return -1;
    return size / static_cast<std::int64_t>(length);
}

}  // namespace

std::string folderOf(const std::string& filePath) {
    const auto slash = filePath.find_last_of('/');
    return slash == std::string::npos ? std::string() : filePath.substr(0, slash + 1);
}

std::string journalPathFor(const std::string& dataPath) { return dataPath + JournalSuffix; }

std::vector<std::uint8_t> journalImage(int recordNo, const std::uint8_t* image, std::size_t length) {
    std::vector<std::uint8_t> out(Magic.begin(), Magic.end());
    out.reserve(HeaderSize + length + TrailerSize);
    put32(out, static_cast<std::uint32_t>(recordNo));
    put32(out, static_cast<std::uint32_t>(length));
    out.insert(out.end(), image, image + length);
    put32(out, crc32(out.data(), out.size()));
    return out;
}

std::optional<JournalEntry> parseJournal(const std::vector<std::uint8_t>& bytes, std::size_t recordLength) {
    if (bytes.size() != HeaderSize + recordLength + TrailerSize) return std::nullopt;
    if (!std::equal(Magic.begin(), Magic.end(), bytes.begin())) return std::nullopt;
    const std::size_t body = HeaderSize + recordLength;
    if (get32(&bytes[body]) != crc32(bytes.data(), body)) return std::nullopt;
    const auto number = static_cast<std::int32_t>(get32(&bytes[4]));
    if (get32(&bytes[8]) != recordLength || number < 1 || number > MaxRecords) return std::nullopt;
    JournalEntry entry;
    entry.recordNo = number;
    entry.image.assign(bytes.begin() + HeaderSize, bytes.begin() + static_cast<std::ptrdiff_t>(body));
    return entry;
}

bool writeRecordJournaled(const std::string& dataPath, int recordNo, const std::uint8_t* image, std::size_t length,
                          const AlongsideWrite& alongside) {
    if (recordNo < 1 || recordNo > MaxRecords || length == 0) return false;
    const std::int64_t count = recordCount(dataPath, length);
    // Beyond count + 1 would leave a gap of records nobody wrote.
    if (count < 0 || recordNo > count + 1) return false;

    // What the record holds now, to put back should the write fail half way.
    std::vector<std::uint8_t> before;
    if (recordNo <= count) {
        int fd = openFile(dataPath, O_RDONLY);
        before.resize(length);
        const bool read = fd >= 0 && readAllAt(fd, before.data(), length, static_cast<off_t>(recordNo - 1) * static_cast<off_t>(length));
        if (fd >= 0) ::close(fd);
        if (!read) return false;
    }

    const std::string journal = journalPathFor(dataPath);
    if (!writeJournalFile(journal, journalImage(recordNo, image, length))) {
        std::remove(journal.c_str());
        return false;
    }
    if (writeRecordAt(dataPath, recordNo, image, length)) {
        if (alongside) alongside();
        std::remove(journal.c_str());
        return true;
    }
    // The write failed. An append leaves at most a partial last record, which is not counted; a
    // record written in place gets its old image back. Only when even that fails does the journal
    // stay, so that the record is made whole (with the new image) by whoever comes next.
    if (before.empty() || writeRecordAt(dataPath, recordNo, before.data(), length)) std::remove(journal.c_str());
    return false;
}

bool recoverJournal(const std::string& dataPath, std::size_t recordLength) {
    const std::string journal = journalPathFor(dataPath);
    std::int64_t size = 0;
    if (!isRegularFile(journal, &size)) return false;
    std::optional<JournalEntry> entry;
    // A journal of any other size is not whole, and is never read whole.
    if (size == static_cast<std::int64_t>(HeaderSize + recordLength + TrailerSize)) {
        if (auto bytes = readWholeFile(journal)) entry = parseJournal(*bytes, recordLength);
    }
    const std::int64_t count = recordCount(dataPath, recordLength);
    if (!entry || count < 0 || entry->recordNo > count + 1) {
        std::remove(journal.c_str());
        return false;
    }
    if (!writeRecordAt(dataPath, entry->recordNo, entry->image.data(), recordLength)) return false;  // kept: next time
    std::remove(journal.c_str());
    return true;
}

SharedWriteLock::SharedWriteLock(const std::string& folder) : lock_(folder) {
    for (const auto& f : JournaledFiles) {
        if (!recoverJournal(folder + f.name, f.recordLength)) continue;
        for (const char* index : f.indexFiles) std::remove((folder + index).c_str());
    }
}

void recoverInterruptedWrites(const std::string& folder) {
    bool any = false;
    for (const auto& f : JournaledFiles) any = any || ::access(journalPathFor(folder + f.name).c_str(), F_OK) == 0;
    if (!any) return;
    SharedWriteLock lock(folder);
}

}  // namespace core
