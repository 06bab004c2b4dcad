#pragma once
// The member and course purges and the year-end reset.
//
// A purge never rewrites a file where it stands: the kept records are put together in memory,
// written whole under another name and swapped in, and the file as it was before becomes the
// .bak. members.txt (or courses.txt) is therefore at every moment the whole old file or the whole
// new one, whenever the program is stopped. The member index files are removed before the swap
// and written again after it, so that a start-up after a stop in between rebuilds them from the
// file it finds instead of trusting an index of the other file. The year-end reset is all or
// nothing in the same way: every member is reset in a new file that is swapped in.
#include <string>
#include <string_view>
#include <vector>

#include "core/ClubData.h"

namespace club {

enum class PurgeKind { Members, Courses };

// "M" purges members, "G" courses (the maintenance menu's mode codes for the purge screen).
PurgeKind purgeKindFromMode(std::string_view modeCode);

inline constexpr const char* NoRecordsEntry = "No Records on File!";
inline constexpr const char* PurgeSharingWarning = "Discontinue Sharing Files Before Purging";
inline constexpr const char* YearEndResetWarning = "This resets the ringerboard and number of games played to zero!";
// Said when a purge or the reset could not be carried out; the files are then as they were.
inline constexpr const char* PurgeFailedMessage = "Records Not Purged! Files Unchanged.";
inline constexpr const char* ResetFailedMessage = "Year-End Reset Not Completed! Run It Again.";

// The question before a purge, naming how many records go: "Purge 12 Marked Members?",
// "Purge 1 Marked Course?". With none marked the purge only compacts the file, and says so.
std::string purgeQuestion(PurgeKind kind, int marked);

// " number(4) LastName FirstName(12)", 22 spaces, then " " and the record number.
std::string memberPurgeLine(const core::MemberRecord& member, int recordNo);
// " CourseId(3) CourseName(24)", 26 spaces, then " " and the record number.
std::string coursePurgeLine(const core::CourseRecord& course, int recordNo);
// The record number an entry carries in its last five characters; 0 for "No Records on File!".
int recordFromPurgeLine(std::string_view line);

// Fills the full list: walks the name index (members) or the course index (courses), clears every
// purge mark left in the file (an interrupted purge of old left them) and lists the members
// numbered above 0, or the courses with a name. When nothing is listed the list is the single
// entry "No Records on File!", except for a course file without any record, whose list stays empty.
std::vector<std::string> fillPurgeList(core::ClubData& data, PurgeKind kind);

// The operator's choice on the screen: entries move from the full list to the end of the purge
// list and back to their old place, so an entry is never chosen twice.
class PurgeSelection {
public:
    // A fresh listing: nothing chosen.
    void reset(std::vector<std::string> listing);
    // Chooses the entry at row of the full list as it is shown; false when that row holds no
    // record (the "No Records on File!" entry) or is out of range.
    bool choose(int fullRow);
    // Takes the entry at row of the purge list back; false when out of range.
    bool unchoose(int purgeRow);

    std::vector<std::string> fullList() const;  // the listing without the chosen entries
    std::vector<std::string> purgeList() const;  // the chosen entries, in the order chosen
    std::vector<int> chosenRecords() const;
    int count() const { return static_cast<int>(chosen_.size()); }

private:
    std::vector<std::string> listing_;
    std::vector<int> chosen_;  // positions in listing_
};

struct PurgeResult {
    bool done = false;  // false: the swap did not happen and the file is as it was
    int kept = 0;
    int removed = 0;
};

// Rewrites members.txt without the chosen records (record numbers), the records marked "X" and
// the records numbered 0 or less, keeping the file before as members.bak; rebuilds, sorts and
// writes both member index files and reopens the members. With nothing chosen the file is only
// compacted. Runs under the data folder's lock.
PurgeResult purgeMembers(core::ClubData& data, const std::vector<int>& chosenRecords);
// The same for courses.txt and courses.bak; courses with a blank name are kept. The course index
// is rebuilt from the new file.
PurgeResult purgeCourses(core::ClubData& data, const std::vector<int>& chosenRecords);
PurgeResult purge(core::ClubData& data, PurgeKind kind, const std::vector<int>& chosenRecords);

// One member as the reset leaves it: ringerboard 0, the reserved array after it 9, payments and
// the game and tee-time counters 0.
void resetMemberForNewYear(core::MemberRecord& member);
// Months 0 to 12 of the six class rows, the cart row and the cancellation row become 0.
void resetBookingStatistics(core::SettingsRecord& settings);

// Resets every member (a new members.txt swapped in whole) and then the booking statistics of
// settings.txt (swapped in whole as well). False when a step failed: nothing of the failed file
// has changed, and since the reset only sets values, running it again finishes it. Runs under
// the data folder's lock.
bool yearEndReset(core::ClubData& data);

}  // namespace club
