#pragma once
// The club's open data files, its settings buffer and in-memory indexes, and the start-up check
// that opens them. One instance serves the whole club program.
#include <string>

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
// A trailing backslash, as the settings screen stores it, is taken as the separator.
std::string dataFolderFrom(const std::string& hostDir);

class ClubData {
public:
    explicit ClubData(std::string workDir);

    // The start-up check: settings, data folder, record files, member, course and tee-time indexes.
    StartupReport openDataFiles();
    void closeAll();
    bool saveSettings();

    // Close and reopen members.txt and read both member index files whole (screen activation).
    void reloadMembers();
    // Close and reopen courses.txt and rebuild the course index.
    void reloadCourses();
    // Delete both member index files and write the in-memory arrays whole (when there are members).
    void rewriteMemberIndexFiles();
    // Delete index.txt and write the in-memory tee-time index whole.
    void rewriteTeeTimeIndexFile();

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

private:
    void loadMemberIndexes(const std::vector<std::uint8_t>& numberFile, const std::vector<std::uint8_t>& nameFile);
    std::string workDir_;
    std::string dataFolder_;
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
