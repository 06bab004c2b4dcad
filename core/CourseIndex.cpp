/*
 * Builds two sorted lists of record numbers, one keyed by the start of the course name and one by
 * the tee date, copying just the key bytes out of each record image. For courses, rebuild, add and
 * rename each end in a sort, so the order holds after them. The date list also converts to file
 * bytes and back; entriesFrom does not check what it decodes, so usable must accept the result
 * before it is relied on.
 */
#include "core/CourseIndex.h"

#include <algorithm>
#include <cstring>

#include "core/ExchangeSort.h"

namespace core {

std::array<char, 8> CourseIndex::keyOf(const FixedText<24>& name) {
    std::array<char, 8> key{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    // The last three characters stay spaces: "Oakwood" gives "Oakwo" and three spaces, so names
    // alike that far get equal keys.
    std::memcpy(key.data(), name.bytes.data(), 5);
    return key;
}

void CourseIndex::sort() {
    // True means a belongs after b, the reverse of a std::sort comparator. Bytes compare unsigned,
    // so 0x80 and up come after ASCII.
    exchangeSort(entries, [](const CourseIndexEntry& a, const CourseIndexEntry& b) {
        return std::lexicographical_compare(b.key.begin(), b.key.end(), a.key.begin(), a.key.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
}

void CourseIndex::rebuild(const RecordFile<CourseRecord>& courses) {
    entries.clear();
    const int count = courses.count();
    entries.reserve(static_cast<std::size_t>(count));
    static const std::size_t nameAt = fieldOffset(&CourseRecord::CourseName);
    courses.forEachImageUpTo(count, [&](int n, const std::uint8_t* image) {
        CourseIndexEntry e;
        e.recordNo = static_cast<std::int16_t>(n);
        // Must take the same bytes as keyOf; the entry's default key supplies the trailing spaces.
        std::memcpy(e.key.data(), image + nameAt, 5);
        entries.push_back(e);
    });
    sort();
}

void CourseIndex::add(int recordNo, const FixedText<24>& name) {
    entries.push_back({static_cast<std::int16_t>(recordNo), keyOf(name)});
    sort();
}

void CourseIndex::rename(int recordNo, const FixedText<24>& name) {
    // A record number without an entry is not added.
    for (auto& e : entries)
        if (e.recordNo == recordNo) e.key = keyOf(name);
    sort();
}

void TeeTimeIndex::sort() {
    exchangeSort(entries, [](const TeeTimeIndexEntry& a, const TeeTimeIndexEntry& b) { return a.dateKey > b.dateKey; });
}

void TeeTimeIndex::rebuild(const RecordFile<TeeTimeRecord>& teeTimes) { rebuild(teeTimes, teeTimes.count()); }

int TeeTimeIndex::rebuild(const RecordFile<TeeTimeRecord>& teeTimes, int count) {
    entries.clear();
    entries.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    static const std::size_t keyAt = fieldOffset(&TeeTimeRecord::TeeDate);
    const int visited = teeTimes.forEachImageUpTo(count, [&](int n, const std::uint8_t* image) {
        const std::uint8_t* p = image + keyAt;
        const auto key = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        entries.push_back({static_cast<std::int16_t>(n), static_cast<std::int32_t>(key)});
    });
    sort();
    return visited;
}

bool TeeTimeIndex::usable(const std::vector<TeeTimeIndexEntry>& entries, int count) {
    if (count < 0 || entries.size() != static_cast<std::size_t>(count)) return false;
    // One slot more than count, so record numbers from 1 index it directly. With the size equal to
    // count and repeats refused, no record can be absent: for 3 bookings, 2, 3, 1 passes and 2, 2,
    // 1 does not.
    std::vector<bool> seen(static_cast<std::size_t>(count) + 1, false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (e.recordNo < 1 || e.recordNo > count || seen[static_cast<std::size_t>(e.recordNo)]) return false;
        seen[static_cast<std::size_t>(e.recordNo)] = true;
        if (i > 0 && e.dateKey < entries[i - 1].dateKey) return false;
    }
    return true;
}

std::vector<std::uint8_t> TeeTimeIndex::fileImage() const {
    std::vector<std::uint8_t> out;
    out.reserve(entries.size() * EntrySize);
    for (const auto& e : entries) {
        auto r = static_cast<std::uint16_t>(e.recordNo);
        auto k = static_cast<std::uint32_t>(e.dateKey);
        // Low byte first on every machine: record 258 becomes the bytes 2, 1.
        out.push_back(static_cast<std::uint8_t>(r));
        out.push_back(static_cast<std::uint8_t>(r >> 8));
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(k >> (8 * i)));
    }
    return out;
}

std::vector<TeeTimeIndexEntry> TeeTimeIndex::entriesFrom(std::span<const std::uint8_t> bytes) {
    std::vector<TeeTimeIndexEntry> out;
    out.reserve(bytes.size() / EntrySize);
    // A partial entry at the end is dropped: 14 bytes give two entries.
    for (std::size_t i = 0; i + EntrySize <= bytes.size(); i += EntrySize) {
        TeeTimeIndexEntry e;
        e.recordNo = static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8));
        e.dateKey = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[i + 2]) | (static_cast<std::uint32_t>(bytes[i + 3]) << 8) |
                                              (static_cast<std::uint32_t>(bytes[i + 4]) << 16) |
                                              (static_cast<std::uint32_t>(bytes[i + 5]) << 24));
        out.push_back(e);
    }
    return out;
}

}  // namespace core
