#pragma once
// The club's open data files, its settings buffer and in-memory indexes, and the start-up check
// that opens them. One instance serves the whole club program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CourseIndex.h"
#include "core/CourseRecord.h"
#include "core/MemberIndex.h"
#include "core/MemberRecord.h"
#include "core/RecordFile.h"
#include "core/SettingsRecord.h"
#include "core/TeeTimeRecord.h"

namespace core {

inline constexpr const char* WrongPathMessage = "Wrong Path! Enter New Path in Default Settings";

// How the start-up check ended; the screen that ran it shows the message.
struct StartupReport {
    enum class Outcome { Ok, WrongPath, Error };
    Outcome outcome = Outcome::Ok;
    int errorNumber = 0;
    bool ok() const { return outcome == Outcome::Ok; }
    std::string message() const;  // empty when ok
};

// The data folder prefix from HostDir: empty when blank or below "1"; always ends in a separator.
// A trailing backslash, as the settings screen stores it, is taken as the separator. Trailing NULs
// pad like spaces (a fresh settings record holds NULs).
std::string dataFolderFrom(const std::string& hostDir);
// A HostDir that names no usable folder: a NUL inside the text would cut every file name short
// and quietly open some other file, so such a setting is refused as a wrong path.
bool hostDirUnusable(const std::string& hostDir);

// How the start-up check treats index files it finds.
enum class IndexFiles {
    TrustWhenConsistent,  // take a file that fits the record file, rebuild the others
    RebuildAll,           // rebuild every index from its record file and rewrite its file
};

class ClubData {
public:
    explicit ClubData(std::string workDir);

    // The start-up check: settings, data folder, record files, member, course and tee-time indexes.
    // It writes nothing but missing files (created empty) and index files it rebuilds.
    StartupReport openDataFiles(IndexFiles indexFiles = IndexFiles::TrustWhenConsistent);
    void closeAll();
    bool saveSettings();

    // Close and reopen members.txt; the member index files are read again only when they or the
    // member count changed since they were last read or written here.
    void reloadMembers();
    // Close and reopen courses.txt and rebuild the course index.
    void reloadCourses();
    // Replace both member index files with the in-memory arrays (when there are members). A file
    // that could not be replaced is deleted, so the next start rebuilds it instead of trusting
    // it; false then.
    bool rewriteMemberIndexFiles();
    // Replace index.txt with the in-memory tee-time index; on failure as above.
    bool rewriteTeeTimeIndexFile();
    // Both member indexes from members.txt, and their files rewritten.
    void rebuildMemberIndexes();
    // The record holding this member number, checked against the record itself; when the indexes
    // disagree with members.txt they are rebuilt (and their files rewritten) first.
    std::optional<int> findMember(int memberNumber);

    std::string dataPath(const std::string& fileName) const;
    std::string workPath(const std::string& fileName) const;
    const std::string& workDir() const { return workDir_; }
    const std::string& dataFolder() const { return dataFolder_; }

    SettingsRecord settings = SettingsRecord::blank();
    RecordFile<SettingsRecord> settingsFile;
    RecordFile<MemberRecord> members;
    RecordFile<CourseRecord> courses;
    RecordFile<TeeTimeRecord> teeTimes;
    RecordFile<RestrictedTimeRecord> restrictedTimes;
    MemberIndexes memberIndex;
    CourseIndex courseIndex;
    TeeTimeIndex teeTimeIndex;

    // Which version of a file the in-memory copy was taken from.
    struct FileStamp {
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = -1, modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

private:
    // Index file images as step 5 found them: nothing when the file is missing, empty, of the
    // wrong kind or of a size that does not fit the record count (never read whole then).
    using IndexImage = std::optional<FileView>;
    void loadMemberIndexes(int count, const IndexImage& numberFile, const IndexImage& nameFile);
    bool replaceIndexFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
    void noteMemberIndexFiles(int count);
    std::string workDir_;
    std::string dataFolder_;
    FileStamp numberStamp_, nameStamp_;
    int indexedMembers_ = -1;  // member count the in-memory indexes were loaded for
};

inline constexpr const char* SettingsFileName = "settings.txt";
inline constexpr const char* MembersFileName = "members.txt";
inline constexpr const char* CoursesFileName = "courses.txt";
inline constexpr const char* TeeTimesFileName = "ttimes.txt";
inline constexpr const char* RestrictedFileName = "rtimes.txt";
inline constexpr const char* TeeIndexFileName = "index.txt";
inline constexpr const char* MemberNumberIndexFileName = "memix.txt";
inline constexpr const char* MemberNameIndexFileName = "memnx.txt";

}  // namespace core
