#include "core/ClubData.h"

#include <cerrno>
#include <utility>

#include "core/SafeFile.h"

namespace core {

std::string StartupReport::message() const {
    switch (outcome) {
    case Outcome::Ok: return {};
    case Outcome::WrongPath: return WrongPathMessage;
    case Outcome::Error: return "Error Number " + std::to_string(errorNumber);
    }
    return {};
}

std::string dataFolderFrom(const std::string& hostDir) {
    std::string dir = trimSpaces(hostDir);
    // Blank below "1" as the settings are read, except that a folder of this machine may begin with "/".
    if (dir.empty() || static_cast<unsigned char>(dir[0]) < ' ' || (isBlank(dir) && dir[0] != '/')) return {};
    if (dir.back() == '\\') dir.back() = '/';
    if (dir.back() != '/') dir += '/';
    return dir;
}

ClubData::ClubData(std::string workDir) : workDir_(std::move(workDir)) {
    if (!workDir_.empty() && workDir_.back() != '/') workDir_ += '/';
}

std::string ClubData::workPath(const std::string& fileName) const { return workDir_ + fileName; }

std::string ClubData::dataPath(const std::string& fileName) const {
    if (dataFolder_.empty()) return workPath(fileName);
    if (dataFolder_.front() == '/') return dataFolder_ + fileName;
    return workDir_ + dataFolder_ + fileName;
}

namespace {
StartupReport failure(int err) {
    switch (err) {
    case ENOENT: case ENOTDIR: case EACCES: case EPERM: case ENAMETOOLONG: case EROFS: case EISDIR: case ELOOP:
        return {StartupReport::Outcome::WrongPath, err};
    default:
        return {StartupReport::Outcome::Error, err};
    }
}

// Opens a record file unless it is open already (the check may run again with files open).
template <typename Rec>
int openOnce(RecordFile<Rec>& file, const std::string& path) {
    return file.isOpen() ? 0 : file.open(path);
}

// Opens (creating) an index file and reads it whole.
int readIndexFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    BlockFile f;
    if (int err = f.open(path)) return err;
    bytes.resize(static_cast<std::size_t>(f.length()));
    bytes.resize(static_cast<std::size_t>(f.readAt(0, bytes.data(), static_cast<std::int64_t>(bytes.size()))));
    return 0;
}
}  // namespace

StartupReport ClubData::openDataFiles() {
    // 1. Settings always come from the working folder.
    if (int err = openOnce(settingsFile, workPath(SettingsFileName))) return failure(err);
    settings = settingsFile.read(1).value_or(SettingsRecord::blank());
    // 2.
    dataFolder_ = dataFolderFrom(settings.HostDir.str());
    // 3, 4.
    if (int err = openOnce(members, dataPath(MembersFileName))) return failure(err);
    if (int err = openOnce(courses, dataPath(CoursesFileName))) return failure(err);
    if (int err = openOnce(teeTimes, dataPath(TeeTimesFileName))) return failure(err);
    if (int err = openOnce(restrictedTimes, dataPath(RestrictedFileName))) return failure(err);
    // 5.
    std::vector<std::uint8_t> teeFile, numberFile, nameFile;
    if (int err = readIndexFile(dataPath(TeeIndexFileName), teeFile)) return failure(err);
    if (int err = readIndexFile(dataPath(MemberNumberIndexFileName), numberFile)) return failure(err);
    if (int err = readIndexFile(dataPath(MemberNameIndexFileName), nameFile)) return failure(err);
    // 6, 7.
    loadMemberIndexes(numberFile, nameFile);
    // 8.
    courseIndex.rebuild(courses);
    // 9 needs nothing kept: the restricted-time count is always taken from the file.
    // 10, 11. An index.txt whose size disagrees with the booking count is rebuilt like a missing one.
    teeTimeIndex.entries.clear();
    const int bookings = teeTimes.count();
    if (bookings > 0) {
        if (teeFile.size() == static_cast<std::size_t>(bookings) * TeeTimeIndex::EntrySize) {
            teeTimeIndex.entries = TeeTimeIndex::entriesFrom(teeFile);
        } else {
            teeTimeIndex.rebuild(teeTimes);
            rewriteTeeTimeIndexFile();
        }
    }
    return {};
}

void ClubData::loadMemberIndexes(const std::vector<std::uint8_t>& numberFile, const std::vector<std::uint8_t>& nameFile) {
    memberIndex.clear();
    const auto count = static_cast<std::size_t>(members.count());
    if (count == 0) return;
    // An index file whose size disagrees with the member count is rebuilt as if it were missing:
    // a short read would leave entries that point nowhere.
    const bool numberOk = numberFile.size() == count * MemberIndexes::NumberEntrySize;
    const bool nameOk = nameFile.size() == count * MemberIndexes::NameEntrySize;
    if (!numberOk || !nameOk) {
        MemberIndexes built;
        built.rebuild(members);
        if (!numberOk) memberIndex.byNumber = std::move(built.byNumber);
        if (!nameOk) memberIndex.byName = std::move(built.byName);
    }
    if (numberOk) memberIndex.byNumber = MemberIndexes::numberEntriesFrom(numberFile);
    else writeWholeFile(dataPath(MemberNumberIndexFileName), memberIndex.numberFileImage());
    if (nameOk) memberIndex.byName = MemberIndexes::nameEntriesFrom(nameFile);
    else writeWholeFile(dataPath(MemberNameIndexFileName), memberIndex.nameFileImage());
}

void ClubData::closeAll() {
    settingsFile.close();
    members.close();
    courses.close();
    teeTimes.close();
    restrictedTimes.close();
}

bool ClubData::saveSettings() { return settingsFile.write(1, settings); }

void ClubData::reloadMembers() {
    members.close();
    members.open(dataPath(MembersFileName));
    loadMemberIndexes(readWholeFile(dataPath(MemberNumberIndexFileName)).value_or(std::vector<std::uint8_t>{}),
                      readWholeFile(dataPath(MemberNameIndexFileName)).value_or(std::vector<std::uint8_t>{}));
}

void ClubData::reloadCourses() {
    courses.close();
    courses.open(dataPath(CoursesFileName));
    courseIndex.rebuild(courses);
}

void ClubData::rewriteMemberIndexFiles() {
    if (members.count() <= 0) return;
    writeWholeFile(dataPath(MemberNumberIndexFileName), memberIndex.numberFileImage());
    writeWholeFile(dataPath(MemberNameIndexFileName), memberIndex.nameFileImage());
}

void ClubData::rewriteTeeTimeIndexFile() { replaceFile(dataPath(TeeIndexFileName), teeTimeIndex.fileImage()); }

}  // namespace core
