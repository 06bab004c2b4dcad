#pragma once
// The tournament program's files in its folder: the settings record of tntset.txt, the course
// settings of tntcrs.txt and the one open tournament file with its in-memory player indexes.
// One instance serves the whole program.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RecordFile.h"
#include "tournament/Records.h"
#include "tournament/TeeOrder.h"

namespace tournament {

inline constexpr int MaxPlayersLimit = 500;
inline constexpr int MaxSettingsLimit = 500;

// Elements of the in-memory indexes; record numbers count from 1.
struct NameIndexEntry {
    int record = 0;
    std::string key;  // first five characters of LastName, as stored
    bool operator==(const NameIndexEntry&) const = default;
};
struct HandicapIndexEntry {
    int record = 0;
    int handicap = 0;
    bool operator==(const HandicapIndexEntry&) const = default;
};
struct ScoreIndexEntry {
    int record = 0;
    double score = 0;  // never NaN
    bool operator==(const ScoreIndexEntry&) const = default;
};

struct PlayerIndexes {
    std::vector<NameIndexEntry> name;          // PlayerNameIndex
    std::vector<HandicapIndexEntry> handicap;  // PlayerHandicapIndex
    std::vector<ScoreIndexEntry> net;          // NetScoreIndex
    std::vector<ScoreIndexEntry> gross;        // GrossScoreIndex
    std::vector<TeeOrderEntry> teeOrder;       // TeeOrderList
};

// The gap-halving exchange sorts of the four indexes and the bubble sort of the tee order.
void sortNameIndex(std::vector<NameIndexEntry>& index);
void sortHandicapIndex(std::vector<HandicapIndexEntry>& index);
void sortScoreIndex(std::vector<ScoreIndexEntry>& index);
void sortTeeOrder(std::vector<TeeOrderEntry>& list);

// The start-up normalisations of the settings record: HelpTips other than "N" becomes "Y";
// MaxPlayers and MaxSettings become 500.
void normaliseAtStart(TournamentSettingsRecord& settings);
// EntryOrder 0 or above 2 becomes 2; true when it changed.
bool normaliseEntryOrder(TournamentSettingsRecord& settings);

// The program title, as held in TitleCodes.
inline constexpr const char* ProgramTitle = "Fairlow Quillet ";
void fillTitleCodes(TournamentSettingsRecord& settings);
std::string titleFromCodes(const TournamentSettingsRecord& settings);

// The text a player stands for in every list: trimmed LastName, a space, the 12-character
// FirstName, 50 spaces, then the record number with one leading space.
std::string playerListEntry(const PlayerRecord& player, int record);
// The record number of a list entry (course settings or players): the value of its last 5 characters.
int recordOfEntry(std::string_view entry);

class TournamentData {
public:
    // folder: where tntset.txt, tntcrs.txt and the tournament files lie ("" for the working folder).
    explicit TournamentData(std::string folder);

    std::string path(const std::string& fileName) const { return folder_ + fileName; }
    const std::string& folder() const { return folder_; }

    // Start-up: opens tntset.txt, reads and normalises record 1 and writes it back, opens tntcrs.txt.
    // Errors are ignored: a file that cannot be opened stays closed.
    void openProgramFiles();
    void closeAll();
    bool writeSettings();
    // Flushes every open file to disk; false when the system reports a failed write.
    bool flush();

    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    core::RecordFile<TournamentSettingsRecord> settingsFile;
    core::RecordFile<CourseSettingRecord> courseSettings;

    int settingCount() const { return courseSettings.count(); }
    std::optional<CourseSettingRecord> readSetting(int number) const { return courseSettings.read(number); }

    // The open tournament. Open and create return 0 or the errno of the failure.
    int openTournament(const std::string& fileName, int courseSettingNo);
    int createTournament(const std::string& fileName, int courseSettingNo);
    void closeTournament();
    bool tournamentOpen() const { return players_.isOpen(); }
    const std::string& tournamentName() const { return tournamentName_; }
    int courseSettingNo() const { return courseSettingNo_; }
    void setCourseSettingNo(int number) { courseSettingNo_ = number; }
    // The attached course setting, when it exists.
    std::optional<CourseSettingRecord> attachedSetting() const;

    int playerCount() const { return players_.count(); }
    std::optional<PlayerRecord> readPlayer(int number) const { return players_.read(number); }

    enum class AppendResult { Added, Full, Failed };
    // rebuild false: many players are being added; the caller calls rebuildIndexes() after the last.
    AppendResult appendPlayer(const PlayerRecord& player, bool rebuild = true);
    // Every index, count and the tee order built again from the file.
    void rebuildIndexes() { rebuildAll(false); }
    // Written in place; the index elements of this player whose key changed are replaced and re-sorted.
    bool updatePlayer(int number, const PlayerRecord& player);
    // Rewrites the file without that record (the old file kept as NAME.bak); false on any error,
    // the file then being as it was.
    bool deletePlayer(int number);

    // One entry per matching player in name-index order; "XX" lists all (skipping grouped players
    // when asked), other prefixes (trimmed, at most 5) match the start of the trimmed name key.
    std::vector<std::string> playerList(std::string_view prefix, bool skipGrouped) const;

    const PlayerIndexes& indexes() const { return indexes_; }
    // TeeOrderList as the groupings screen keeps it while players are placed and removed.
    void setTeeOrderList(std::vector<TeeOrderEntry> list) { indexes_.teeOrder = std::move(list); }

    // Reopens the tournament file (after its file was replaced on disk), keeping the indexes.
    int reopenTournament();

private:
    void rebuildAll(bool stampSetting);
    void rebuildNameAndHandicap();
    void recount(const std::vector<PlayerRecord>& all);
    std::vector<PlayerRecord> readAll() const;

    std::string folder_;
    core::RecordFile<PlayerRecord> players_;
    std::string tournamentName_;
    int courseSettingNo_ = 0;
    PlayerIndexes indexes_;
};

}  // namespace tournament
