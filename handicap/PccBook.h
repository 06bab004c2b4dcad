#pragma once
// The playing conditions calculation (PCC) the operator enters for a day at a course, kept in
// pcc.txt in the data folder beside members.txt. The file is a list of 8-byte entries: the date
// key (int32, little-endian), the course's CourseId (3 bytes), the PCC (one signed byte). It is
// small and keyed by course id, not record number, so no purge renumbers it; it is rewritten
// whole the safe way under the data folder's lock.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace handicap {

inline constexpr const char* PccFileName = "pcc.txt";

struct PccEntry {
    std::int32_t dateKey = 0;
    std::string courseId;  // 3 characters, padded with spaces
    int pcc = 0;
    bool operator==(const PccEntry&) const = default;
};

// Every entry of the file in the folder (dataFolder ends in a separator or is empty); a missing
// or damaged file gives what can be read of it (a partial last entry is dropped).
std::vector<PccEntry> readPccBook(const std::string& dataFolder);

// The PCC of the day at the course: 0 when none was entered (or it is outside -1 ... +3).
int pccFor(const std::string& dataFolder, std::int32_t dateKey, std::string_view courseId);

// Enters the PCC of a day at a course (0 removes the entry), under the data folder's lock,
// rewriting the file the safe way. False when the value is outside -1 ... +3 or the write failed.
bool setPcc(const std::string& dataFolder, std::int32_t dateKey, std::string_view courseId, int pcc);

}  // namespace handicap
