#pragma once
// Records and files of a club folder as the club tests set them up.
#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

#include "core/ClubData.h"
#include "core/MemberRecord.h"
#include "core/SettingsRecord.h"
#include "support/Doubles.h"

namespace testing_support {

// A member by number, names and handicap indexes; what is not given stays blank.
inline core::MemberRecord memberRecord(int number, const char* last, const char* first = "", float index18 = 0,
                                       float index9 = 0) {
    core::MemberRecord m;
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.LastName = last;
    m.FirstName = first;
    m.HandicapIndex18 = index18;
    m.HandicapIndex9 = index9;
    return m;
}

// The member appended to open club data and taken into its number and name indexes (not their
// files); its record number.
inline int addMember(core::ClubData& data, const core::MemberRecord& m) {
    const int rec = data.members.append(m);
    data.memberIndex.add(rec, m.MemberNumber, m.LastName);
    return rec;
}

// settings.txt of the folder: a blank settings record as `change` leaves it.
inline void writeSettings(const TempDir& dir, const std::function<void(core::SettingsRecord&)>& change) {
    core::SettingsRecord s = core::SettingsRecord::blank();
    change(s);
    const auto image = s.encode();
    std::ofstream(dir.file("settings.txt"), std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

// members.txt of the folder as another program left it, without index files.
inline void writeMembers(const TempDir& dir, const std::vector<core::MemberRecord>& members) {
    std::ofstream out(dir.file("members.txt"), std::ios::binary);
    for (const auto& m : members) {
        const auto image = m.encode();
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
}

}  // namespace testing_support
