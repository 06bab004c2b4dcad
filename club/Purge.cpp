#include "club/Purge.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "core/Dates.h"
#include "core/Journal.h"
#include "core/MemberWrite.h"
#include "core/SafeFile.h"

namespace club {

using Bytes = std::vector<std::uint8_t>;

PurgeKind purgeKindFromMode(std::string_view modeCode) {
    return modeCode == "G" ? PurgeKind::Courses : PurgeKind::Members;
}

std::string purgeQuestion(PurgeKind kind, int marked) {
    const char* noun = kind == PurgeKind::Members ? "Member" : "Course";
    if (marked <= 0) return std::string("No ") + noun + "s Marked. Remove Empty Records Only?";
    return "Purge " + std::to_string(marked) + " Marked " + noun + (marked == 1 ? "?" : "s?");
}

namespace {

std::string withRecordNumber(std::string line, int recordNo) { return line + " " + std::to_string(recordNo); }

std::string rightTrimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string rightAligned(int value, std::size_t width) {
    std::string s = std::to_string(value);
    return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

// The whole file, or nothing when it cannot be read to its end: a purge must never take a short
// read for the whole membership.
std::optional<Bytes> readAll(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    auto bytes = core::readWholeFile(path);
    if (!bytes || bytes->size() != static_cast<std::size_t>(st.st_size)) return std::nullopt;
    return bytes;
}

std::int16_t le16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

// Which records (1 to count) the operator chose.
std::vector<bool> chosenSet(const std::vector<int>& chosenRecords, int count) {
    std::vector<bool> chosen(static_cast<std::size_t>(count) + 1, false);
    for (int n : chosenRecords)
        if (n >= 1 && n <= count) chosen[static_cast<std::size_t>(n)] = true;
    return chosen;
}

// Every whole record of `old` that `keep` accepts, in record order.
template <typename Keep>
Bytes keptRecords(const Bytes& old, std::size_t recordLength, int& kept, int& removed, Keep keep) {
    const int count = static_cast<int>(std::min<std::size_t>(old.size() / recordLength, core::MaxRecords));
    Bytes out;
    out.reserve(old.size());
    kept = removed = 0;
    for (int n = 1; n <= count; ++n) {
        const std::uint8_t* image = old.data() + static_cast<std::size_t>(n - 1) * recordLength;
        if (keep(n, image)) {
            out.insert(out.end(), image, image + recordLength);
            ++kept;
        } else {
            ++removed;
        }
    }
    return out;
}

}  // namespace

std::string memberPurgeLine(const core::MemberRecord& member, int recordNo) {
    return withRecordNumber(" " + rightAligned(member.MemberNumber, 4) + " " + rightTrimmed(member.LastName.str()) + " " +
                                member.FirstName.str() + std::string(22, ' '),
                            recordNo);
}

std::string coursePurgeLine(const core::CourseRecord& course, int recordNo) {
    return withRecordNumber(" " + course.CourseId.str() + " " + course.CourseName.str() + std::string(26, ' '),
                            recordNo);
}

int recordFromPurgeLine(std::string_view line) {
    std::string_view tail = line.size() > 5 ? line.substr(line.size() - 5) : line;
    return static_cast<int>(core::leadingValue(tail));
}

std::vector<std::string> fillPurgeList(core::ClubData& data, PurgeKind kind) {
    std::vector<std::string> lines;
    if (kind == PurgeKind::Members) {
        // Every member is visited: the file is seen in place, not read one member at a time.
        const auto records = data.members.images(data.members.count());
        for (const auto& entry : data.memberIndex.byName) {
            // An index entry pointing nowhere is passed over.
            if (entry.recordNo < 1 || entry.recordNo > records.count()) continue;
            auto member = std::optional<core::MemberRecord>(core::MemberRecord::decode(records.image(entry.recordNo)));
            if (member->PurgeMark.bytes[0] != ' ') {
                // Only the mark is cleared, on the record as it is under the lock.
                core::changeMember(data.members, entry.recordNo, [](core::MemberRecord& m) {
                    if (m.PurgeMark.bytes[0] == ' ') return false;
                    m.PurgeMark = " ";
                    return true;
                });
            }
            if (member->MemberNumber > 0) lines.push_back(memberPurgeLine(*member, entry.recordNo));
        }
        if (lines.empty()) lines.emplace_back(NoRecordsEntry);
        return lines;
    }
    for (const auto& entry : data.courseIndex.entries) {
        auto course = data.courses.read(entry.recordNo);
        if (!course) continue;
        if (course->PurgeMark.bytes[0] != ' ') {
            course->PurgeMark = " ";
            data.courses.write(entry.recordNo, *course);
        }
        if (!core::isBlank(course->CourseName.trimmed())) lines.push_back(coursePurgeLine(*course, entry.recordNo));
    }
    if (lines.empty() && !data.courseIndex.entries.empty()) lines.emplace_back(NoRecordsEntry);
    return lines;
}

void PurgeSelection::reset(std::vector<std::string> listing) {
    listing_ = std::move(listing);
    chosen_.clear();
}

bool PurgeSelection::choose(int fullRow) {
    if (fullRow < 0) return false;
    int row = 0;
    for (int i = 0; i < static_cast<int>(listing_.size()); ++i) {
        if (std::find(chosen_.begin(), chosen_.end(), i) != chosen_.end()) continue;
        if (row++ != fullRow) continue;
        if (recordFromPurgeLine(listing_[static_cast<std::size_t>(i)]) <= 0) return false;
        chosen_.push_back(i);
        return true;
    }
    return false;
}

bool PurgeSelection::unchoose(int purgeRow) {
    if (purgeRow < 0 || purgeRow >= count()) return false;
    chosen_.erase(chosen_.begin() + purgeRow);
    return true;
}

std::vector<std::string> PurgeSelection::fullList() const {
    std::vector<std::string> out;
    for (int i = 0; i < static_cast<int>(listing_.size()); ++i)
        if (std::find(chosen_.begin(), chosen_.end(), i) == chosen_.end()) out.push_back(listing_[static_cast<std::size_t>(i)]);
    return out;
}

std::vector<std::string> PurgeSelection::purgeList() const {
    std::vector<std::string> out;
    for (int i : chosen_) out.push_back(listing_[static_cast<std::size_t>(i)]);
    return out;
}

std::vector<int> PurgeSelection::chosenRecords() const {
    std::vector<int> out;
    for (int i : chosen_) out.push_back(recordFromPurgeLine(listing_[static_cast<std::size_t>(i)]));
    return out;
}

namespace {

// The locked part of a member purge: the new members.txt swapped in and its index files written.
PurgeResult swapMembers(core::ClubData& data, const std::vector<int>& chosenRecords) {
    PurgeResult result;
    core::SharedWriteLock lock(data.dataPath(""));  // finishes a member write a dead program left first
    if (!lock.held()) return result;
    const std::string path = data.dataPath(core::MembersFileName);
    const auto old = readAll(path);
    if (!old) return result;

    constexpr std::size_t length = core::MemberRecord::RecordSize;
    static const std::size_t numberAt = core::fieldOffset(&core::MemberRecord::MemberNumber);
    static const std::size_t markAt = core::fieldOffset(&core::MemberRecord::PurgeMark);
    const auto chosen = chosenSet(chosenRecords, static_cast<int>(old->size() / length));
    const Bytes kept = keptRecords(*old, length, result.kept, result.removed, [&](int n, const std::uint8_t* image) {
        return le16(image + numberAt) > 0 && image[markAt] != 'X' && !chosen[static_cast<std::size_t>(n)];
    });

    // Without index files a start-up rebuilds them from the members.txt it finds, so a stop
    // between here and the new index files leaves nothing that disagrees.
    const std::string numberIndex = data.dataPath(core::MemberNumberIndexFileName);
    const std::string nameIndex = data.dataPath(core::MemberNameIndexFileName);
    core::removeFile(numberIndex);
    core::removeFile(nameIndex);
    result.done = core::replaceFileKeepingBackup(path, data.dataPath("members.bak"), kept);
    if (!result.done) {
        result.kept = result.removed = 0;
        return result;
    }
    // The new file is a new inode: reopen it before building the indexes from it.
    data.members.close();
    data.members.open(path);
    core::MemberIndexes fresh;
    fresh.rebuild(data.members);
    core::replaceFile(numberIndex, fresh.numberFileImage());
    core::replaceFile(nameIndex, fresh.nameFileImage());
    return result;
}

PurgeResult swapCourses(core::ClubData& data, const std::vector<int>& chosenRecords) {
    PurgeResult result;
    core::SharedWriteLock lock(data.dataPath(""));  // finishes a member write a dead program left first
    if (!lock.held()) return result;
    const std::string path = data.dataPath(core::CoursesFileName);
    const auto old = readAll(path);
    if (!old) return result;

    constexpr std::size_t length = core::CourseRecord::RecordSize;
    static const std::size_t markAt = core::fieldOffset(&core::CourseRecord::PurgeMark);
    const auto chosen = chosenSet(chosenRecords, static_cast<int>(old->size() / length));
    const Bytes kept = keptRecords(*old, length, result.kept, result.removed, [&](int n, const std::uint8_t* image) {
        return image[markAt] != 'X' && !chosen[static_cast<std::size_t>(n)];
    });
    result.done = core::replaceFileKeepingBackup(path, data.dataPath("courses.bak"), kept);
    if (!result.done) result.kept = result.removed = 0;
    return result;
}

}  // namespace

// The files are reopened after the lock is let go: reading needs no lock.
PurgeResult purgeMembers(core::ClubData& data, const std::vector<int>& chosenRecords) {
    const PurgeResult result = swapMembers(data, chosenRecords);
    // Reads the index files just written; any that is missing is rebuilt from the file.
    data.reloadMembers();
    return result;
}

PurgeResult purgeCourses(core::ClubData& data, const std::vector<int>& chosenRecords) {
    const PurgeResult result = swapCourses(data, chosenRecords);
    data.reloadCourses();
    return result;
}

PurgeResult purge(core::ClubData& data, PurgeKind kind, const std::vector<int>& chosenRecords) {
    return kind == PurgeKind::Members ? purgeMembers(data, chosenRecords) : purgeCourses(data, chosenRecords);
}

void resetMemberForNewYear(core::MemberRecord& member) {
    member.Ringer.fill(0);
    member.reserved1063.fill(9);
    member.FeePaid = 0;
    member.Storage = 0;
    member.OtherPaid = 0;
    member.Games18 = 0;
    member.Games9 = 0;
    member.TeeTimeCount = 0;
}

void resetBookingStatistics(core::SettingsRecord& settings) {
    constexpr std::size_t months = 13;  // elements 0 to 12
    for (auto& row : settings.BookedPlayers) std::fill_n(row.begin(), months, 0);
    std::fill_n(settings.BookedCarts.begin(), months, 0);
    std::fill_n(settings.CancelledPlayers.begin(), months, 0);
}

namespace {

enum class ResetStep { Nothing, Members, Both };

// The locked part of the reset; how far it got.
ResetStep swapResetFiles(core::ClubData& data, core::SettingsRecord& settings) {
    core::SharedWriteLock lock(data.dataPath(""));  // finishes a member write a dead program left first
    if (!lock.held()) return ResetStep::Nothing;
    const std::string path = data.dataPath(core::MembersFileName);
    auto bytes = readAll(path);
    if (!bytes) return ResetStep::Nothing;

    constexpr std::size_t length = core::MemberRecord::RecordSize;
    const std::size_t count = std::min<std::size_t>(bytes->size() / length, core::MaxRecords);
    // A partial record at the end is nobody's: it stays as it is.
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* image = bytes->data() + i * length;
        core::MemberRecord member = core::MemberRecord::decode(image);
        resetMemberForNewYear(member);
        const auto encoded = member.encode();
        std::copy(encoded.begin(), encoded.end(), image);
    }
    if (!core::replaceFile(path, *bytes)) return ResetStep::Nothing;

    // Members first: a stop before the settings are swapped leaves a reset that simply runs again.
    resetBookingStatistics(settings);
    const auto image = settings.encode();
    if (!core::replaceFile(data.workPath(core::SettingsFileName), Bytes(image.begin(), image.end())))
        return ResetStep::Members;
    return ResetStep::Both;
}

}  // namespace

bool yearEndReset(core::ClubData& data) {
    core::SettingsRecord settings = data.settings;
    const ResetStep step = swapResetFiles(data, settings);
    if (step != ResetStep::Nothing) data.reloadMembers();
    if (step != ResetStep::Both) return false;
    data.settings = settings;
    data.settingsFile.close();
    data.settingsFile.open(data.workPath(core::SettingsFileName));
    return true;
}

}  // namespace club
