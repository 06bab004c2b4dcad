#pragma once
// Record writes that survive a kill or a power cut, and the lock that shared writes run under.
//
// A record written in place can be torn when the program dies half way (a page boundary may fall
// inside the record). So a journaled write first puts the new record image, its record number and
// a checksum into a small journal file beside the data file (members.txt.jnl) and flushes it; then
// writes the record and flushes the data file; then removes the journal. Whoever finds a complete
// journal later (the next start, or the next writer taking the lock) writes its record again; a
// journal that is incomplete or damaged was never followed by a write to the record and is
// discarded. The record file keeps its format: the journal is the only thing added.
//
// Journals are written only under the folder lock, and removed before it is let go, so a journal
// seen by the holder of the lock was left by a writer that died.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FolderLock.h"
#include "core/RecordFile.h"

namespace core {

inline constexpr const char* JournalSuffix = ".jnl";

// The folder part of a file path, separator kept ("" for a bare name), as FolderLock takes it.
std::string folderOf(const std::string& filePath);
std::string journalPathFor(const std::string& dataPath);

// Journal layout: "FJNL", record number (int32), record length (int32), the record image, then
// a CRC-32 of everything before it. Little-endian, no padding.
std::vector<std::uint8_t> journalImage(int recordNo, const std::uint8_t* image, std::size_t length);
struct JournalEntry {
    int recordNo = 0;
    std::vector<std::uint8_t> image;
};
// The entry of a complete, undamaged journal for records of this length; nullopt otherwise.
std::optional<JournalEntry> parseJournal(const std::vector<std::uint8_t>& bytes, std::size_t recordLength);

// Writes one record of the file at dataPath through its journal; false when it did not reach the
// disk whole (the record then holds what it held before, as far as the disk allows). Writing at
// count + 1 appends. The caller holds the folder lock (SharedWriteLock).
//
// alongside runs once the record is on disk and before the journal goes: the index files that
// follow the record are rewritten there. A writer that dies before the end leaves the journal,
// and whoever finds it writes the record again and removes those index files, so that the next
// start rebuilds them from the records instead of trusting them half updated.
using AlongsideWrite = std::function<void()>;
bool writeRecordJournaled(const std::string& dataPath, int recordNo, const std::uint8_t* image, std::size_t length,
                          const AlongsideWrite& alongside = nullptr);

template <typename Rec>
bool writeJournaled(const RecordFile<Rec>& file, int number, const Rec& rec, const AlongsideWrite& alongside = nullptr) {
    if (!file.isOpen() || number < 1 || number > MaxRecords) return false;
    const auto image = rec.encode();
    return writeRecordJournaled(file.path(), number, image.data(), image.size(), alongside);
}

// The new record number, or 0 when the file is full or the write failed. alongside gets the new
// record number.
template <typename Rec>
int appendJournaled(const RecordFile<Rec>& file, const Rec& rec, const std::function<void(int)>& alongside = nullptr) {
    const int number = file.count() + 1;
    if (!file.isOpen() || number > MaxRecords) return 0;
    const bool written = writeJournaled(file, number, rec, [&] {
        if (alongside) alongside(number);
    });
    return written ? number : 0;
}

// Finishes a write that a journal beside dataPath records, or discards a journal that is not
// whole. True when a record was written again.
bool recoverJournal(const std::string& dataPath, std::size_t recordLength);

// The folder lock for a check-then-write of shared data files, taken before the records are read
// again: it finishes any write a dead writer left in a journal first, so what is read is whole.
class SharedWriteLock {
public:
    // folder as FolderLock takes it: ends in a separator, or empty for the working folder.
    explicit SharedWriteLock(const std::string& folder);
    bool held() const { return lock_.held(); }

private:
    FolderLock lock_;
};

// The start-up step: finishes or discards the journals a dead program left in the data folder
// (removing the index files a finished write leaves in doubt, so that the start rebuilds them).
// Touches nothing (not even the lock file) when there is no journal.
void recoverInterruptedWrites(const std::string& folder);

}  // namespace core
