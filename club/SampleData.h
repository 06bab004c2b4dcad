#pragma once
// Sample club data folders for the team: a believable membership of any size up to the file limit,
// made the same way for the same seed, so tools, tests and benchmarks can share one recipe.
#include <cstdint>
#include <string>
#include <vector>

#include "core/CourseRecord.h"
#include "core/Dates.h"
#include "core/MemberRecord.h"
#include "core/SettingsRecord.h"

namespace club {

// The most members a sample can have: record numbers are signed 16-bit.
inline constexpr int MaxSampleMembers = 32767;

struct SampleClub {
    core::SettingsRecord settings;
    std::vector<core::CourseRecord> courses;  // record 1 is the home course
    std::vector<core::MemberRecord> members;  // record n is members[n - 1]
};

// A club of `memberCount` members (taken into 0..MaxSampleMembers), always the same for the same
// count and seed, on every platform. Member numbers are unique: three digits for up to 900
// members, four digits for up to 9000, and 1..32767 beyond. Histories end by 31 October 2026.
// Every member's handicap figures are those the handicap engine computes from the history (as of
// SampleToday, the end of the sample season), so the program's first posting moves them no more
// than the new round does.
inline constexpr core::Date SampleToday{2026, 10, 31};
SampleClub makeSampleClub(int memberCount, std::uint64_t seed = 1);

// Writes settings.txt, members.txt and courses.txt into `folder` (created when missing), leaves
// ttimes.txt and rtimes.txt empty, and removes index.txt, memix.txt and memnx.txt so the next
// start-up check builds them from these records. False when a file could not be written.
bool writeSampleClub(const std::string& folder, const SampleClub& club);

}  // namespace club
