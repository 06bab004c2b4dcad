#include "core/ClubData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <span>
#include <utility>

#include "core/Journal.h"
#include "core/SafeFile.h"
#include "core/StagedFiles.h"

namespace core {

std::string StartupReport::message() const {
    switch (outcome) {
    case Outcome::Ok: return {};
    case Outcome::WrongPath: return WrongPathMessage;
    case Outcome::Error: return "Error Number " + std::to_string(errorNumber);
    }
    return {};
}

namespace {
// Leading spaces, and trailing spaces and NULs, are padding.
std::string withoutPadding(const std::string& hostDir) {
    std::size_t b = 0, e = hostDir.size();
    while (b < e && hostDir[b] == ' ') ++b;
    while (e > b && (hostDir[e - 1] == ' ' || hostDir[e - 1] == '\0')) --e;
    return hostDir.substr(b, e - b);
}
}  // namespace

std::string dataFolderFrom(const std::string& hostDir) {
    std::string dir = withoutPadding(hostDir);
    // Blank below "1" as the settings are read, except that a folder of this machine may begin with "/".
    if (dir.empty() || static_cast<unsigned char>(dir[0]) < ' ' || (isBlank(dir) && dir[0] != '/')) return {};
    // A NUL left inside would end every file name formed from it early; it shows as "?" instead
    // (the start-up check refuses such a setting anyway).
    for (char& c : dir)
        if (c == '\0') c = '?';
    if (dir.back() == '\\') dir.back() = '/';
    if (dir.back() != '/') dir += '/';
    return dir;
}

bool hostDirUnusable(const std::string& hostDir) {
    const std::string dir = withoutPadding(hostDir);
    return !dataFolderFrom(hostDir).empty() && dir.find('\0') != std::string::npos;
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
    case EINVAL:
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

std::span<const std::uint8_t> bytesOf(const FileView& view) {
    return {view.data(), static_cast<std::size_t>(view.size())};
}

ClubData::FileStamp stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Step 5 for one index file: creates it empty when missing, and takes it only when it is a
// regular file of exactly the size `expected` entries take. A file of another kind (a FIFO
// would block the read for ever) or of any other size is not read at all: it gets rebuilt. The
// file is seen in place, so its entries are decoded straight from it with no buffer between.
int readIndexFile(const std::string& path, std::size_t expected, std::optional<FileView>& image) {
    image.reset();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return errno;
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return errno == 0 ? EIO : errno;
        ::close(fd);
        if (expected == 0) image.emplace();
        return 0;
    }
    if (!S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) != expected) return 0;
    if (expected == 0) {
        image.emplace();
        return 0;
    }
    // Unreadable, or changed size meanwhile: rebuilt, and replaced when that is allowed.
    FileView view = viewOfFile(path, static_cast<std::int64_t>(expected));
    if (view.size() == static_cast<std::int64_t>(expected)) image = std::move(view);
    return 0;
}

// An index of a record file of `count` records, taken from its file image when that fits, else
// rebuilt. True when it was rebuilt (and its file should be rewritten).
bool teeIndexFrom(TeeTimeIndex& index, const RecordFile<TeeTimeRecord>& teeTimes, int count,
                  const std::optional<FileView>& image) {
    index.entries.clear();
    if (count <= 0) return false;
    if (image) {
        index.entries = TeeTimeIndex::entriesFrom(bytesOf(*image));
        if (TeeTimeIndex::usable(index.entries, count)) return false;
    }
    index.rebuild(teeTimes, count);
    return true;
}
}  // namespace

StartupReport ClubData::openDataFiles(IndexFiles indexFiles) {
    // A restore cut short while it put its files in place is finished first (settings.txt may be
    // one of them), and every index is then built from the restored record files, never taken
    // from index files that may belong to the club restored over.
    const MoveList restore = finishMoveList(workPath(RestoreListName));
    if (restore != MoveList::None) indexFiles = IndexFiles::RebuildAll;
    const bool rebuildAll = indexFiles == IndexFiles::RebuildAll;
    // 1. Settings always come from the working folder.
    if (int err = openOnce(settingsFile, workPath(SettingsFileName))) return failure(err);
    settings = settingsFile.read(1).value_or(SettingsRecord::blank());
    // 2.
    dataFolder_ = dataFolderFrom(settings.HostDir.str());
    if (hostDirUnusable(settings.HostDir.str())) return failure(EINVAL);
    // What rewrites of a program that died left behind: temporaries as large as the file.
    removeStaleTemporaries(workPath(""), restore == MoveList::Incomplete);
    if (dataPath("") != workPath("")) removeStaleTemporaries(dataPath(""), restore == MoveList::Incomplete);
    // 3.
    if (int err = openOnce(members, dataPath(MembersFileName))) return failure(err);
    if (int err = openOnce(courses, dataPath(CoursesFileName))) return failure(err);
    if (int err = openOnce(teeTimes, dataPath(TeeTimesFileName))) return failure(err);
    if (int err = openOnce(restrictedTimes, dataPath(RestrictedFileName))) return failure(err);
    // A member write cut short is finished from its journal before anything is counted.
    recoverInterruptedWrites(dataPath(""));
    // 4. Each count is taken once: another computer may append meanwhile, and every array below
    // is sized from, and filled up to, exactly these counts.
    const int bookings = teeTimes.count();
    const int memberCount = members.count();
    // 5. Only index files that fit their counts are read; a reset reads none.
    IndexImage teeFile, numberFile, nameFile;
    auto expected = [&](int count, std::size_t entrySize) {
        return rebuildAll ? std::size_t{1} << 62 : static_cast<std::size_t>(count) * entrySize;
    };
    if (int err = readIndexFile(dataPath(TeeIndexFileName), expected(bookings, TeeTimeIndex::EntrySize), teeFile))
        return failure(err);
    if (int err = readIndexFile(dataPath(MemberNumberIndexFileName), expected(memberCount, MemberIndexes::NumberEntrySize),
                                numberFile))
        return failure(err);
    if (int err = readIndexFile(dataPath(MemberNameIndexFileName), expected(memberCount, MemberIndexes::NameEntrySize),
                                nameFile))
        return failure(err);
    // 6, 7.
    loadMemberIndexes(memberCount, numberFile, nameFile);
    // 8.
    courseIndex.rebuild(courses);
    // 9 needs nothing kept: the restricted-time count is always taken from the file.
    // 10, 11.
    if (teeIndexFrom(teeTimeIndex, teeTimes, bookings, teeFile) || (bookings <= 0 && !teeFile))
        rewriteTeeTimeIndexFile();
    // Every file of the restore is in place and every index built from it: the list has done its work.
    if (restore == MoveList::Finished) removeMoveList(workPath(RestoreListName));
    return {};
}

void ClubData::loadMemberIndexes(int count, const IndexImage& numberFile, const IndexImage& nameFile) {
    memberIndex.clear();
    if (count > 0) {
        // A file is taken only when it fits the record file: one entry per record, each record once,
        // in key order. Anything else would let a lookup land on a record that is not the member.
        bool numberOk = false, nameOk = false;
        if (numberFile) {
            memberIndex.byNumber = MemberIndexes::numberEntriesFrom(bytesOf(*numberFile));
            numberOk = MemberIndexes::usableNumberEntries(memberIndex.byNumber, count);
        }
        if (nameFile) {
            memberIndex.byName = MemberIndexes::nameEntriesFrom(bytesOf(*nameFile));
            nameOk = MemberIndexes::usableNameEntries(memberIndex.byName, count);
        }
        if (!numberOk || !nameOk) {
            MemberIndexes built;
            built.rebuild(members, count);
            if (!numberOk) {
                memberIndex.byNumber = std::move(built.byNumber);
                replaceIndexFile(MemberNumberIndexFileName, memberIndex.numberFileImage());
            }
            if (!nameOk) {
                memberIndex.byName = std::move(built.byName);
                replaceIndexFile(MemberNameIndexFileName, memberIndex.nameFileImage());
            }
        }
    } else {
        // No members: both files end up empty (a reset, or a file left over from another folder).
        if (!numberFile) replaceIndexFile(MemberNumberIndexFileName, {});
        if (!nameFile) replaceIndexFile(MemberNameIndexFileName, {});
    }
    noteMemberIndexFiles(count);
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
    const int count = members.count();
    // Read once at start-up and kept current here; only a change by another computer (which
    // replaces the files) or to the member count calls for reading them again.
    if (count == indexedMembers_ && stampOf(dataPath(MemberNumberIndexFileName)) == numberStamp_ &&
        stampOf(dataPath(MemberNameIndexFileName)) == nameStamp_)
        return;
    IndexImage numberFile, nameFile;
    readIndexFile(dataPath(MemberNumberIndexFileName), static_cast<std::size_t>(count) * MemberIndexes::NumberEntrySize,
                  numberFile);
    readIndexFile(dataPath(MemberNameIndexFileName), static_cast<std::size_t>(count) * MemberIndexes::NameEntrySize,
                  nameFile);
    loadMemberIndexes(count, numberFile, nameFile);
}

void ClubData::reloadCourses() {
    courses.close();
    courses.open(dataPath(CoursesFileName));
    courseIndex.rebuild(courses);
}

bool ClubData::replaceIndexFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = dataPath(name);
    // Index files are not flushed to disk one by one, as record files are: each is put in place
    // whole (temporary name, then rename), and one that a power cut leaves damaged or of the wrong
    // size fails the start-up check and is rebuilt from its record file, so nothing is lost. One
    // left older than its records (the rename never reached the disk) still fits them: lookups by
    // number check the record and rebuild, and a name list shows what the records hold.
    if (replaceFile(path, bytes, Durability::LeftToSystem)) return true;
    // The old file no longer fits the records; gone, it is rebuilt at the next start.
    removeFile(path);
    return false;
}

void ClubData::noteMemberIndexFiles(int count) {
    indexedMembers_ = count;
    numberStamp_ = stampOf(dataPath(MemberNumberIndexFileName));
    nameStamp_ = stampOf(dataPath(MemberNameIndexFileName));
}

bool ClubData::rewriteMemberIndexFiles() {
    const int count = members.count();
    if (count <= 0) return true;
    bool ok = replaceIndexFile(MemberNumberIndexFileName, memberIndex.numberFileImage());
    ok = replaceIndexFile(MemberNameIndexFileName, memberIndex.nameFileImage()) && ok;
    noteMemberIndexFiles(static_cast<int>(memberIndex.byNumber.size()));
    return ok;
}

bool ClubData::rewriteTeeTimeIndexFile() { return replaceIndexFile(TeeIndexFileName, teeTimeIndex.fileImage()); }

void ClubData::rebuildMemberIndexes() {
    const int count = members.count();
    memberIndex.rebuild(members, count);
    if (count > 0) {
        replaceIndexFile(MemberNumberIndexFileName, memberIndex.numberFileImage());
        replaceIndexFile(MemberNameIndexFileName, memberIndex.nameFileImage());
    }
    noteMemberIndexFiles(static_cast<int>(memberIndex.byNumber.size()));
}

std::optional<int> ClubData::findMember(int memberNumber) {
    NumberLookup found = lookUpMemberNumber(memberIndex, members, memberNumber);
    if (found.indexStale) rebuildMemberIndexes();
    return found.recordNo;
}

}  // namespace core
