#pragma once
// What the damaged-record and damaged-folder checks do with what they are given, shared by the
// random-mutation tests and the libFuzzer targets: read decoded records every way the screens
// do, and start a folder and check what the start left. Qt-free.
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "club/Access.h"
#include "club/Posting.h"
#include "club/Scoresheet.h"
#include "core/ClubData.h"
#include "core/CourseIndex.h"
#include "core/MemberIndex.h"
#include "handicap/StandardRatings.h"

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

inline const char* const kClubFiles[] = {"settings.txt", "members.txt", "courses.txt", "ttimes.txt",
                                         "rtimes.txt",   "index.txt",   "memix.txt",   "memnx.txt"};
inline const char* const kRecordFiles[] = {"settings.txt", "members.txt", "courses.txt", "ttimes.txt", "rtimes.txt"};

// A record decoded from the first bytes given, padded with spaces when they are fewer.
template <typename Rec>
Rec decodeAny(const std::uint8_t* data, std::size_t size) {
    typename Rec::Image image;
    image.fill(' ');
    std::memcpy(image.data(), data, size < image.size() ? size : image.size());
    return Rec::decode(image);
}

// Whether a record read and written again gives the very bytes it was read from.
template <typename Rec>
bool carriesBytesThrough(const std::uint8_t* data, std::size_t size) {
    typename Rec::Image image;
    image.fill(' ');
    std::memcpy(image.data(), data, size < image.size() ? size : image.size());
    return Rec::decode(image).encode() == image;
}

// Everything the screens compute from one member record: scoresheet figures and grid, the
// comment, an edit of three history slots, postings of each kind, the pick-list line.
inline void readEveryWay(const core::MemberRecord& m, const core::CourseRecord& home, const core::SettingsRecord& settings) {
    constexpr core::Date today{2026, 12, 13};
    for (auto rules : {handicap::Rules::Usga, handicap::Rules::Rcga}) {
        (void)club::scoresheetFigures(m, rules);
        (void)club::historyGrid(m);
        (void)club::sortedGrid(m, handicap::Kind::Eighteen);
        (void)club::sortedGrid(m, handicap::Kind::Nine);
        (void)club::commentLine(m, settings);
        for (int slot : {0, 7, 19}) {
            club::ScoresheetEdit edit;
            edit.slot = slot;
            edit.boxes = club::roundBoxesFrom(club::gridCells(m, slot));
            (void)club::editedRound(edit.boxes, club::fillRatings(edit, m, home));
            core::MemberRecord copy = m;
            (void)club::applyScoresheetEdit(copy, edit, home, rules, today);
        }
        club::EnteredRound round;
        round.ratings = handicap::standardRatings(home, m);
        round.date = "12-13-26";
        round.courseRecord = 1;
        round.holes = {4, 5, 3, 4, 6, 4, 5, 3, 4};
        struct Part {
            club::CoursePart part;
            int total;
            bool nine;
        };
        for (Part p : {Part{club::CoursePart::Eighteen, 85, false}, Part{club::CoursePart::Front, 38, false},
                       Part{club::CoursePart::Back, 41, true}}) {
            round.part = p.part;
            round.total = p.total;
            round.nineHole = p.nine;
            (void)club::postRound(m, round, home, rules, today);
        }
    }
    (void)core::pickListLine(m, core::PickListMode::Indexes);
}

inline Bytes fileBytes(const std::string& path) { return core::readWholeFile(path).value_or(Bytes{}); }

// Starts the folder as the program does and checks what the start left: no record file changed
// (a missing one is created empty), every index usable for its file, and every member found by
// number, by the data layer and by the access screen's rule, on a record holding that number.
// Empty when all is well, else what was wrong.
inline std::string startAndProbe(const std::string& folder) {
    std::map<std::string, Bytes> before;
    for (const char* name : kRecordFiles) before[name] = fileBytes(folder + "/" + name);
    std::string wrong;
    {
        core::ClubData data(folder);
        if (data.openDataFiles().ok()) {
            const int count = data.members.count();
            if (!core::MemberIndexes::usableNumberEntries(data.memberIndex.byNumber, count)) wrong += "number index; ";
            if (!core::MemberIndexes::usableNameEntries(data.memberIndex.byName, count)) wrong += "name index; ";
            if (!core::TeeTimeIndex::usable(data.teeTimeIndex.entries, data.teeTimes.count())) wrong += "tee-time index; ";
            if (data.courseIndex.entries.size() != static_cast<std::size_t>(data.courses.count())) wrong += "course index; ";
            const core::CourseRecord home = data.courses.read(1).value_or(core::CourseRecord{});
            for (int n = 1; n <= count; ++n) {
                const core::MemberRecord m = data.members.read(n).value_or(core::MemberRecord{});
                readEveryWay(m, home, data.settings);
                if (m.MemberNumber <= 0) continue;
                // The access screen's rule first: it must hold with the indexes as the start left them.
                const auto identified = club::identifyMember(std::to_string(m.MemberNumber), data.memberIndex, data.members);
                if (!identified || data.members.read(identified->recordNo)->MemberNumber != m.MemberNumber)
                    wrong += "member code " + std::to_string(m.MemberNumber) + "; ";
                const auto found = data.findMember(m.MemberNumber);
                if (!found || data.members.read(*found)->MemberNumber != m.MemberNumber)
                    wrong += "lookup of " + std::to_string(m.MemberNumber) + "; ";
            }
            for (const char* typed : {"XX", "S", "B", "\xff", "0", "32767", "99999"})
                (void)core::fillMemberPickList(typed, core::PickListMode::Indexes, data.memberIndex, data.members);
        }
    }
    for (const char* name : kRecordFiles)
        if (fileBytes(folder + "/" + name) != before[name]) wrong += std::string(name) + " changed; ";
    return wrong;
}

// A folder packed into one byte string, and back: for each file a name number (0-7), a 24-bit
// length, then the bytes; a name number of 8 or more makes that file a FIFO.
inline Bytes packFolder(const std::string& folder) {
    Bytes out;
    for (std::uint8_t i = 0; i < 8; ++i) {
        const std::string path = folder + "/" + kClubFiles[i];
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) continue;
        const Bytes b = fileBytes(path);
        out.push_back(i);
        for (int k = 0; k < 3; ++k) out.push_back(static_cast<std::uint8_t>(b.size() >> (8 * k)));
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

inline void unpackFolder(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    for (const char* name : kClubFiles) core::removeFile(folder + "/" + name);
    std::size_t at = 0;
    while (at + 4 <= size) {
        const std::uint8_t which = data[at];
        std::size_t length = data[at + 1] | (data[at + 2] << 8) | (static_cast<std::size_t>(data[at + 3]) << 16);
        at += 4;
        if (length > size - at) length = size - at;
        const std::string path = folder + "/" + kClubFiles[which % 8];
        core::removeFile(path);
        if (which >= 8) ::mkfifo(path.c_str(), 0666);
        else core::writeWholeFile(path, Bytes(data + at, data + at + length));
        at += length;
    }
}

}  // namespace testing_support
