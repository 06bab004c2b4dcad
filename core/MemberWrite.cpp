/*
 * Changes or adds one member record while holding the data folder's lock. Both entry points take
 * the lock first, then look at the file afresh through its path, let the caller's function edit a
 * record in memory, and hand the result to writeJournaled. The lock object lives until the
 * function returns, so reading, editing, writing and the alongside step form one unit against
 * other holders of that lock.
 */
#include "core/MemberWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace core {

namespace {

// The record as the file at path holds it now. Read through the path, as the journaled write
// writes, so that both see the same file even when it was swapped since it was opened.
std::optional<MemberRecord> readFresh(const std::string& path, int recordNo) {
    if (recordNo < 1 || recordNo > MaxRecords) return std::nullopt;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::nullopt;
    MemberRecord::Image image{};
    // Record numbers start at 1 and offsets at 0: record 3 begins at 2 * 1487 = 2974.
    const off_t offset = static_cast<off_t>(recordNo - 1) * static_cast<off_t>(MemberRecord::RecordSize);
    std::size_t done = 0;
    while (done < image.size()) {
        const ssize_t n = ::pread(fd, image.data() + done, image.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        // Zero means the end of the file and a negative count an error. Both leave done short, so
        // a partial record is never decoded.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done != image.size()) return std::nullopt;
    return MemberRecord::decode(image);
}

// Gives -1 on failure, apart from 0 for an empty file, so that appendMember refuses the first and
// numbers its first member 1 in the second.
int countOf(const std::string& path) {
    const auto bytes = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (bytes < 0) return -1;
    const off_t size = ::lseek(bytes, 0, SEEK_END);
    ::close(bytes);
    if (size < 0) return -1;
    // Whole records count: 5000 bytes hold 3 records (4461 bytes), and the next member goes in as
    // number 4 over the partial tail.
    const auto n = static_cast<long long>(size) / static_cast<long long>(MemberRecord::RecordSize);
    return n > MaxRecords ? MaxRecords : static_cast<int>(n);
}

}  // namespace

MemberWrite changeMember(const RecordFile<MemberRecord>& members, int recordNo, const MemberChange& change,
                         const AlongsideWrite& alongside) {
    MemberWrite out;
    if (!members.isOpen() || recordNo < 1) return out;
    const std::string& path = members.path();
    // Taking the lock finishes a write a dead program left in the journal, so the read is whole.
    SharedWriteLock lock(folderOf(path));
    if (!lock.held()) {
        out.outcome = MemberWriteOutcome::Failed;
        return out;
    }
    const std::optional<MemberRecord> now = readFresh(path, recordNo);
    if (!now) return out;
    out.member = *now;
    if (!change(out.member)) {
        // The change may have edited some fields before it refused, so the record as read is put
        // back.
        out.member = *now;
        out.outcome = MemberWriteOutcome::Refused;
        return out;
    }
    out.outcome = writeJournaled(members, recordNo, out.member, alongside) ? MemberWriteOutcome::Written
                                                                           : MemberWriteOutcome::Failed;
    if (!out.written()) out.member = *now;
    return out;
}

int appendMember(const RecordFile<MemberRecord>& members, const MemberChange& fill,
                 const std::function<void(int)>& alongside) {
    if (!members.isOpen()) return 0;
    const std::string& path = members.path();
    SharedWriteLock lock(folderOf(path));
    if (!lock.held()) return 0;
    const int count = countOf(path);
    // With 32766 records one more still fits, as number 32767; at 32767 the file is full.
    if (count < 0 || count >= MaxRecords) return 0;
    MemberRecord m;
    if (!fill(m)) return 0;
    const int number = count + 1;
    // The wrapper passes the new number on and allows for an empty alongside, which would throw if
    // called.
    const bool written = writeJournaled(members, number, m, [&] {
        if (alongside) alongside(number);
    });
    return written ? number : 0;
}

}  // namespace core
