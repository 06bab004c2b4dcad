/*
 * Stores and looks up the PCC by day and course in one small binary file. A lookup reads the whole
 * file again, so nothing is cached between calls; setPcc reads, edits, sorts and replaces it under
 * one lock. encode and readPccBook must agree on the 8-byte layout, and paddedId brings ids to the
 * stored form before they are compared.
 */
#include "handicap/PccBook.h"

#include <algorithm>

#include "core/Journal.h"
#include "core/RecordFile.h"
#include "core/SafeFile.h"
#include "handicap/Whs.h"

namespace handicap {

namespace {

constexpr std::size_t EntrySize = 8;

// Cuts or pads to three characters: "7" becomes "7" and two spaces, the form in which a stored id
// is compared.
std::string paddedId(std::string_view id) {
    std::string s(id.substr(0, 3));
    s.resize(3, ' ');
    return s;
}

std::vector<std::uint8_t> encode(const std::vector<PccEntry>& entries) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(entries.size() * EntrySize);
    for (const PccEntry& e : entries) {
        const auto key = static_cast<std::uint32_t>(e.dateKey);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(key >> (8 * i)));
        const std::string id = paddedId(e.courseId);
        bytes.insert(bytes.end(), id.begin(), id.end());
        // A PCC of -1 is written as byte 255 and comes back as -1 through the int8 cast in
        // readPccBook.
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(e.pcc)));
    }
    return bytes;
}

}  // namespace

std::vector<PccEntry> readPccBook(const std::string& dataFolder) {
    std::vector<PccEntry> out;
    const auto bytes = core::readWholeFile(dataFolder + PccFileName);
    if (!bytes) return out;
    for (std::size_t at = 0; at + EntrySize <= bytes->size(); at += EntrySize) {
        const std::uint8_t* p = bytes->data() + at;
        PccEntry e;
        // The top byte is widened to unsigned first, so shifting it by 24 cannot overflow a signed
        // int.
        e.dateKey = static_cast<std::int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        e.courseId.assign(reinterpret_cast<const char*>(p + 4), 3);
        e.pcc = whs::validPcc(static_cast<std::int8_t>(p[7]));
        out.push_back(e);
    }
    return out;
}

int pccFor(const std::string& dataFolder, std::int32_t dateKey, std::string_view courseId) {
    const std::string id = paddedId(courseId);
    for (const PccEntry& e : readPccBook(dataFolder))
        if (e.dateKey == dateKey && e.courseId == id) return e.pcc;
    return 0;
}

bool setPcc(const std::string& dataFolder, std::int32_t dateKey, std::string_view courseId, int pcc) {
    if (pcc != whs::validPcc(pcc) || dateKey <= 0) return false;
    // Taken before the read, so that an entry written by another holder of the lock is not lost
    // when the file is replaced.
    core::SharedWriteLock lock(dataFolder);
    std::vector<PccEntry> entries = readPccBook(dataFolder);
    const std::string id = paddedId(courseId);
    std::erase_if(entries, [&](const PccEntry& e) { return (e.dateKey == dateKey && e.courseId == id) || e.pcc == 0; });
    if (pcc != 0) entries.push_back({dateKey, id, pcc});
    std::sort(entries.begin(), entries.end(),
              [](const PccEntry& a, const PccEntry& b) { return a.dateKey != b.dateKey ? a.dateKey < b.dateKey : a.courseId < b.courseId; });
    return core::replaceFile(dataFolder + PccFileName, encode(entries));
}

}  // namespace handicap
