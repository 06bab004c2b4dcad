/*
 * Builds records with usable defaults and moves lists of them to and from disk. A file is the
 * encoded images end to end with no header or count, so the number of records follows from the
 * file size and RecordSize.
 */
#pragma once
// Players, course settings and folders for the tournament tests.
#include <string>
#include <vector>

#include "core/RecordFile.h"
#include "tournament/Records.h"

namespace testing_support {

// Flight 1 and the "Y" make the player an entrant by default; tests change single fields
// afterwards.
inline tournament::PlayerRecord player(const char* last, const char* first, int handicap = 0, int sex = 0) {
    tournament::PlayerRecord p;
    p.LastName = last;
    p.FirstName = first;
    p.Handicap = static_cast<std::int16_t>(handicap);
    p.Sex = static_cast<std::int16_t>(sex);
    p.Flight = 1;
    p.InCompetition = "Y";
    return p;
}

template <typename Rec>
bool writeRecords(const std::string& path, const std::vector<Rec>& records) {
    std::vector<std::uint8_t> bytes;
    for (const auto& r : records) {
        const auto image = r.encode();
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return core::writeWholeFile(path, bytes);
}

template <typename Rec>
std::vector<Rec> readRecords(const std::string& path) {
    std::vector<Rec> out;
    const auto bytes = core::readWholeFile(path);
    // A file that cannot be read gives the same empty list as an empty one.
    if (!bytes) return out;
    // A partial record at the end is ignored, so decode is not handed fewer than RecordSize bytes.
    for (std::size_t at = 0; at + Rec::RecordSize <= bytes->size(); at += Rec::RecordSize)
        out.push_back(Rec::decode(bytes->data() + at));
    return out;
}

inline tournament::CourseSettingRecord setting(const char* name) {
    tournament::CourseSettingRecord c;
    c.SettingName = name;
    // Ladies' rankings run opposite to the men's, 18 against 1 on hole 1, so using the wrong set
    // shows. The totals below are 18 times these pars and must change with them.
    for (std::size_t h = 0; h < 18; ++h) {
        c.MenPar[h] = 4;
        c.LadyPar[h] = 5;
        c.MenHcpHole[h] = static_cast<std::int16_t>(h + 1);
        c.LadyHcpHole[h] = static_cast<std::int16_t>(18 - h);
    }
    c.MenParTotal = 72;
    c.LadyParTotal = 90;
    c.MenSlope = {113, 113, 113};
    c.LadySlope = {113, 113, 113};
    return c;
}

}  // namespace testing_support
