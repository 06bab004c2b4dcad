#include "core/CourseIndex.h"

#include <algorithm>
#include <cstring>

#include "core/ExchangeSort.h"

namespace core {

std::array<char, 8> CourseIndex::keyOf(const FixedText<24>& name) {
    std::array<char, 8> key{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::memcpy(key.data(), name.bytes.data(), 5);
    return key;
}

void CourseIndex::sort() {
    exchangeSort(entries, [](const CourseIndexEntry& a, const CourseIndexEntry& b) {
        return std::lexicographical_compare(b.key.begin(), b.key.end(), a.key.begin(), a.key.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
}

void CourseIndex::rebuild(const RecordFile<CourseRecord>& courses) {
    entries.clear();
    const int count = courses.count();
    for (int n = 1; n <= count; ++n) {
        CourseRecord c = courses.read(n).value_or(CourseRecord{});
        entries.push_back({static_cast<std::int16_t>(n), keyOf(c.CourseName)});
    }
    sort();
}

void CourseIndex::add(int recordNo, const FixedText<24>& name) {
    entries.push_back({static_cast<std::int16_t>(recordNo), keyOf(name)});
    sort();
}

void CourseIndex::rename(int recordNo, const FixedText<24>& name) {
    for (auto& e : entries)
        if (e.recordNo == recordNo) e.key = keyOf(name);
    sort();
}

void TeeTimeIndex::sort() {
    exchangeSort(entries, [](const TeeTimeIndexEntry& a, const TeeTimeIndexEntry& b) { return a.dateKey > b.dateKey; });
}

void TeeTimeIndex::rebuild(const RecordFile<TeeTimeRecord>& teeTimes) {
    entries.clear();
    entries.reserve(static_cast<std::size_t>(teeTimes.count()));
    // Read in blocks: one read per record made a rebuild of a full book cost many times the file read.
    // Only TeeDate (bytes 4-7) is needed of each record.
    teeTimes.forEachImage([this](int n, const std::uint8_t* image) {
        const auto key = static_cast<std::int32_t>(static_cast<std::uint32_t>(image[4]) |
                                                   (static_cast<std::uint32_t>(image[5]) << 8) |
                                                   (static_cast<std::uint32_t>(image[6]) << 16) |
                                                   (static_cast<std::uint32_t>(image[7]) << 24));
        entries.push_back({static_cast<std::int16_t>(n), key});
    });
    sort();
}

std::vector<std::uint8_t> TeeTimeIndex::fileImage() const {
    std::vector<std::uint8_t> out;
    out.reserve(entries.size() * EntrySize);
    for (const auto& e : entries) {
        auto r = static_cast<std::uint16_t>(e.recordNo);
        auto k = static_cast<std::uint32_t>(e.dateKey);
        out.push_back(static_cast<std::uint8_t>(r));
        out.push_back(static_cast<std::uint8_t>(r >> 8));
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(k >> (8 * i)));
    }
    return out;
}

std::vector<TeeTimeIndexEntry> TeeTimeIndex::entriesFrom(const std::vector<std::uint8_t>& bytes) {
    std::vector<TeeTimeIndexEntry> out;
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
