#pragma once
// The in-memory alphabetical course index and the tee-time index (index.txt).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/CourseRecord.h"
#include "core/RecordFile.h"
#include "core/TeeTimeRecord.h"

namespace core {

struct CourseIndexEntry {
    std::int16_t recordNo = 0;
    std::array<char, 8> key{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};  // first five characters of the name
    std::string keyText() const { return std::string(key.data(), key.size()); }
};

class CourseIndex {
public:
    std::vector<CourseIndexEntry> entries;  // element 1 is entries[0]

    void rebuild(const RecordFile<CourseRecord>& courses);
    void add(int recordNo, const FixedText<24>& name);
    void rename(int recordNo, const FixedText<24>& name);
    void sort();
    static std::array<char, 8> keyOf(const FixedText<24>& name);
};

struct TeeTimeIndexEntry {
    std::int16_t recordNo = 0;
    std::int32_t dateKey = 0;
    bool operator==(const TeeTimeIndexEntry&) const = default;
};

class TeeTimeIndex {
public:
    static constexpr std::size_t EntrySize = 6;
    std::vector<TeeTimeIndexEntry> entries;

    void rebuild(const RecordFile<TeeTimeRecord>& teeTimes);
    // Over records 1 to count only (a count taken once); returns how many records were read.
    int rebuild(const RecordFile<TeeTimeRecord>& teeTimes, int count);
    void sort();
    // Entries read from index.txt can serve `count` bookings: each record once, in date-key order.
    static bool usable(const std::vector<TeeTimeIndexEntry>& entries, int count);
    std::vector<std::uint8_t> fileImage() const;
    static std::vector<TeeTimeIndexEntry> entriesFrom(std::span<const std::uint8_t> bytes);
};

}  // namespace core
