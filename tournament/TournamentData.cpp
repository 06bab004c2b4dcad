/*
 * Player records live on disk, and the sorted indexes and the counts in settings are derived from
 * them in memory. Opening a tournament reads the whole file and builds every index; adding a
 * player refreshes the name and handicap indexes, editing moves the elements whose key changed,
 * and deleting rewrites the file and indexes it afresh. A record number is a position in the file
 * counted from 1, and it is what ties an index element to its player. Call openProgramFiles before
 * opening a tournament, since it replaces settings, counts included, with what the disk holds.
 */
#include "tournament/TournamentData.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/Dates.h"
#include "core/ExchangeSort.h"
#include "core/SafeFile.h"

namespace tournament {

void sortNameIndex(std::vector<NameIndexEntry>& index) {
    // Binary character comparison: bytes compare unsigned.
    core::exchangeSort(index, [](const NameIndexEntry& a, const NameIndexEntry& b) {
        // The operands are swapped on purpose: the test is true when b sorts before a, which marks
        // a pair to exchange, just as a > b does in the sorts below.
        return std::lexicographical_compare(b.key.begin(), b.key.end(), a.key.begin(), a.key.end(),
                                            [](char x, char y) {
                                                // Where char is signed, a byte such as 0xE9 would be
                                                // negative and sort before "A"; as unsigned it is
                                                // 233 and sorts after "Z".
                                                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                            });
    });
}

void sortHandicapIndex(std::vector<HandicapIndexEntry>& index) {
    core::exchangeSort(index, [](const HandicapIndexEntry& a, const HandicapIndexEntry& b) { return a.handicap > b.handicap; });
}

// Serves net and gross alike. A NaN would break the order, as a > b is false for it on either
// side.
void sortScoreIndex(std::vector<ScoreIndexEntry>& index) {
    core::exchangeSort(index, [](const ScoreIndexEntry& a, const ScoreIndexEntry& b) { return a.score > b.score; });
}

// Neighbours change places only when strictly out of order, so entries with equal TeeOrder keep
// the order they came in. The loop ends after a pass without an exchange: 3, 1, 2 becomes 1, 2, 3
// in the first pass and the second confirms it.
void sortTeeOrder(std::vector<TeeOrderEntry>& list) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (list[i].TeeOrder < list[i - 1].TeeOrder) {
                std::swap(list[i], list[i - 1]);
                exchanged = true;
            }
        }
    }
}

void normaliseAtStart(TournamentSettingsRecord& settings) {
    // Looks at the first byte alone, so a blank or damaged switch turns the tips on.
    if (settings.HelpTips.bytes[0] != 'N') settings.HelpTips = "Y";
    // Both limits are overwritten whatever the file held, so another value stored there does not
    // outlast a start.
    settings.MaxPlayers = MaxPlayersLimit;
    settings.MaxSettings = MaxSettingsLimit;
}

// Changes the record in memory only; the result tells the caller whether there is something to
// write.
bool normaliseEntryOrder(TournamentSettingsRecord& settings) {
    if (settings.EntryOrder == 1 || settings.EntryOrder == 2) return false;
    settings.EntryOrder = 2;
    return true;
}

void fillTitleCodes(TournamentSettingsRecord& settings) {
    // The zeros left behind the title are what ends it when titleFromCodes reads it back.
    settings.TitleCodes.fill(0);
    const std::string_view title = ProgramTitle;
    for (std::size_t i = 0; i < title.size() && i < settings.TitleCodes.size(); ++i)
        settings.TitleCodes[i] = static_cast<std::int16_t>(static_cast<unsigned char>(title[i]));
}

std::string titleFromCodes(const TournamentSettingsRecord& settings) {
    std::string title;
    for (std::int16_t code : settings.TitleCodes) {
        // The first code outside 1 to 255 ends the title, so a record never filled gives an empty
        // string. A trailing space is an ordinary code and is kept.
        if (code <= 0 || code > 255) break;
        title += static_cast<char>(code);
    }
    return title;
}

// The number must stay at the very end, because recordOfEntry finds the player again from the text
// alone. Record 42 ends the entry in "   42", which reads back as 42; a number of more than five
// digits would be cut.
std::string playerListEntry(const PlayerRecord& player, int record) {
    return player.LastName.trimmed() + " " + player.FirstName.str() + std::string(50, ' ') + " " +
           std::to_string(record);
}

int recordOfEntry(std::string_view entry) {
    std::string_view tail = entry.size() > 5 ? entry.substr(entry.size() - 5) : entry;
    while (!tail.empty() && tail.front() == ' ') tail.remove_prefix(1);
    return static_cast<int>(core::leadingValue(tail));
}

TournamentData::TournamentData(std::string folder) : folder_(std::move(folder)) {
    // path() simply joins folder and name, so the slash has to be there. An empty folder stays
    // empty, or the files would be looked for in the root.
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

void TournamentData::openProgramFiles() {
    if (!settingsFile.isOpen()) settingsFile.open(path(SettingsFileName));
    // When record 1 cannot be read, as in a new file, blank settings take its place and are
    // normalised and written like stored ones.
    settings = settingsFile.read(1).value_or(TournamentSettingsRecord::blank());
    normaliseAtStart(settings);
    writeSettings();
    if (!courseSettings.isOpen()) courseSettings.open(path(CourseSettingsFileName));
}

// The tournament's name and indexes are left in place, so reopenTournament can open the same file
// again; closeTournament is the one that forgets them.
void TournamentData::closeAll() {
    settingsFile.close();
    courseSettings.close();
    players_.close();
}

bool TournamentData::writeSettings() { return settingsFile.write(1, settings); }

bool TournamentData::flush() {
    bool ok = true;
    // flush() stands before "&& ok" so that it runs even after an earlier file failed; the other
    // way round, the first failure would leave the later files unflushed.
    if (settingsFile.isOpen()) ok = settingsFile.flush() && ok;
    if (courseSettings.isOpen()) ok = courseSettings.flush() && ok;
    if (players_.isOpen()) ok = players_.flush() && ok;
    return ok;
}

std::optional<CourseSettingRecord> TournamentData::attachedSetting() const {
    return courseSettings.read(courseSettingNo_);
}

// Callers take element i as record i + 1, so the images must arrive in file order with none left
// out.
std::vector<PlayerRecord> TournamentData::readAll() const {
    std::vector<PlayerRecord> all;
    all.reserve(static_cast<std::size_t>(players_.count()));
    players_.forEachImage([&](int, const std::uint8_t* image) { all.push_back(PlayerRecord::decode(image)); });
    return all;
}

// Needs the whole file's players, since the counts and the tee order start again from nothing.
// GroupCount is the highest group number, not the number of different groups: players in groups 0,
// 3 and 1 give 3. It is at least 1 as soon as there is a player.
void TournamentData::recount(const std::vector<PlayerRecord>& all) {
    int men = 0, ladies = 0, groups = 1;
    indexes_.teeOrder.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const PlayerRecord& p = all[i];
        if (p.Sex == 0) ++men; else ++ladies;
        groups = std::max(groups, static_cast<int>(p.GroupNumber));
        if (p.TeeOrder > 0) indexes_.teeOrder.push_back({p.TeeOrder, static_cast<int>(i) + 1});
    }
    sortTeeOrder(indexes_.teeOrder);
    settings.MenCount = static_cast<std::int16_t>(men);
    settings.LadiesCount = static_cast<std::int16_t>(ladies);
    settings.GroupCount = static_cast<std::int16_t>(all.empty() ? 0 : groups);
    writeSettings();
}

void TournamentData::rebuildAll(bool stampSetting) {
    std::vector<PlayerRecord> all = readAll();
    indexes_ = {};
    for (std::size_t i = 0; i < all.size(); ++i) {
        PlayerRecord& p = all[i];
        const int record = static_cast<int>(i) + 1;
        // Only players holding another course setting are written, so opening a file already
        // stamped leaves its records untouched.
        if (stampSetting && p.CourseSettingNo != courseSettingNo_) {
            p.CourseSettingNo = static_cast<std::int16_t>(courseSettingNo_);
            players_.write(record, p);
        }
        indexes_.name.push_back({record, p.nameKey()});
        indexes_.handicap.push_back({record, p.Handicap});
        indexes_.net.push_back({record, sortKey(p.NetScore)});
        indexes_.gross.push_back({record, sortKey(p.GrossScore)});
    }
    sortNameIndex(indexes_.name);
    sortHandicapIndex(indexes_.handicap);
    sortScoreIndex(indexes_.net);
    sortScoreIndex(indexes_.gross);
    // Comes last because it fills the tee order, which the reset above emptied, and saves the new
    // counts.
    recount(all);
}

// Enough after an append: no earlier record number has moved, so the net and gross elements still
// point to the right players. Everyone is read all the same, because recount needs them.
void TournamentData::rebuildNameAndHandicap() {
    std::vector<PlayerRecord> all = readAll();
    indexes_.name.clear();
    indexes_.handicap.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
        indexes_.name.push_back({static_cast<int>(i) + 1, all[i].nameKey()});
        indexes_.handicap.push_back({static_cast<int>(i) + 1, all[i].Handicap});
    }
    sortNameIndex(indexes_.name);
    sortHandicapIndex(indexes_.handicap);
    recount(all);
}

int TournamentData::openTournament(const std::string& fileName, int courseSettingNo) {
    closeTournament();
    // The earlier tournament is already closed here, so a failure leaves none open and no name
    // set.
    if (int err = players_.open(path(fileName))) return err;
    tournamentName_ = fileName;
    courseSettingNo_ = courseSettingNo;
    // The course setting number must be in place by now, as this stamps it into the players.
    rebuildAll(true);
    return 0;
}

namespace {
// A tournament file lives beside the settings: a name that reaches into another folder (or is
// none at all) is refused here, whatever screen or caller it came from.
bool plainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}
}  // namespace

int TournamentData::createTournament(const std::string& fileName, int courseSettingNo) {
    // Checked before anything is closed: a refused name leaves the current tournament open, while
    // a failed open below does not.
    if (!plainFileName(fileName)) return EINVAL;
    closeTournament();
    if (int err = players_.open(path(fileName))) return err;
    tournamentName_ = fileName;
    courseSettingNo_ = courseSettingNo;
    // An existing file can only come here when it is empty; its indexes are empty too.
    indexes_ = {};
    if (players_.count() > 0) rebuildAll(true);
    return 0;
}

void TournamentData::closeTournament() {
    players_.close();
    tournamentName_.clear();
    indexes_ = {};
}

int TournamentData::reopenTournament() {
    // 0 also comes back when no tournament is named, so it does not prove that one is open.
    if (tournamentName_.empty()) return 0;
    return players_.open(path(tournamentName_));
}

TournamentData::AppendResult TournamentData::appendPlayer(const PlayerRecord& player, bool rebuild) {
    // A limit of 0 or less falls back to 500. With 500, the player who makes 500 is accepted and
    // the next is Full.
    const int maxPlayers = settings.MaxPlayers > 0 ? settings.MaxPlayers : MaxPlayersLimit;
    if (players_.count() + 1 > maxPlayers) return AppendResult::Full;
    if (players_.append(player) == 0) return AppendResult::Failed;
    if (rebuild) rebuildNameAndHandicap();
    return AppendResult::Added;
}

bool TournamentData::updatePlayer(int number, const PlayerRecord& player) {
    // The old record is read before it is overwritten, because comparing the two shows which
    // indexes must move. Counts and tee order are not refreshed here: after a change of Sex,
    // GroupNumber or TeeOrder they stay as they were until rebuildIndexes or setTeeOrderList.
    const std::optional<PlayerRecord> before = players_.read(number);
    if (!before || !players_.write(number, player)) return false;
    if (before->nameKey() != player.nameKey()) {
        for (auto& e : indexes_.name)
            if (e.record == number) e.key = player.nameKey();
        sortNameIndex(indexes_.name);
    }
    if (before->Handicap != player.Handicap) {
        for (auto& e : indexes_.handicap)
            if (e.record == number) e.handicap = player.Handicap;
        sortHandicapIndex(indexes_.handicap);
    }
    // A net or gross worked out again (a changed handicap, a saved score) moves in its index too.
    // A player added since the file was opened has no element yet (adding one rebuilds only the
    // name and handicap indexes): the first score gives it one, or the round would never be ranked
    // nor posted until the file is opened again.
    auto rescore = [number](std::vector<ScoreIndexEntry>& index, double before, double after) {
        // Compares sortKey, the form the index holds. When it is unchanged nothing is added
        // either, so a player without a new score stays out of the index.
        if (sortKey(before) == sortKey(after)) return;
        bool found = false;
        for (auto& e : index) {
            if (e.record != number) continue;
            e.score = sortKey(after);
            found = true;
        }
        if (!found) index.push_back({number, sortKey(after)});
        sortScoreIndex(index);
    };
    rescore(indexes_.net, before->NetScore, player.NetScore);
    rescore(indexes_.gross, before->GrossScore, player.GrossScore);
    return true;
}

// Records after the deleted one move down by one: deleting 3 of 5 turns 4 and 5 into 3 and 4. A
// record number held elsewhere must be looked up again.
bool TournamentData::deletePlayer(int number) {
    const int count = players_.count();
    if (number < 1 || number > count) return false;
    const std::string file = path(tournamentName_);
    const auto old = core::readWholeFile(file);
    constexpr auto length = static_cast<std::size_t>(PlayerRecord::RecordSize);
    // A file shorter than its record count is refused, since the copying below would read past the
    // end of the buffer.
    if (!old || old->size() < static_cast<std::size_t>(count) * length) return false;
    std::vector<std::uint8_t> kept;
    kept.reserve(static_cast<std::size_t>(count - 1) * length);
    for (int r = 1; r <= count; ++r) {
        if (r == number) continue;
        const auto* image = old->data() + static_cast<std::size_t>(r - 1) * length;
        kept.insert(kept.end(), image, image + length);
    }
    // The last four characters give way to the new ending: "ABC.TNT" is kept as "ABC.bak".
    const std::string backup = file.substr(0, file.size() >= 4 ? file.size() - 4 : 0) + ".bak";
    const bool ok = core::replaceFileKeepingBackup(file, backup, kept);
    // The file was replaced by a new one on disk: the open handle must follow it.
    players_.open(file);
    // Runs whether or not the replacement worked, so the indexes follow the file that is there
    // now.
    rebuildAll(true);
    return ok;
}

std::vector<std::string> TournamentData::playerList(std::string_view prefix, bool skipGrouped) const {
    std::string wanted = core::trimSpaces(prefix);
    // Name keys hold five characters, so a longer prefix could never match.
    if (wanted.size() > 5) wanted.resize(5);
    std::vector<std::string> out;
    for (const auto& e : indexes_.name) {
        if (e.record < 1) continue;
        if (wanted == "XX") {
            std::optional<PlayerRecord> p = players_.read(e.record);
            if (!p) continue;
            // Grouped players are skipped only in this branch; a name prefix lists them whatever
            // skipGrouped says.
            if (skipGrouped && p->TeeOrder > 0) continue;
            out.push_back(playerListEntry(*p, e.record));
        } else {
            const std::string key = core::trimSpaces(e.key);
            // The size test refuses a key shorter than the prefix: "SMI" finds "SMITH" but not
            // "SM". Case counts, and an empty prefix matches every key.
            if (key.compare(0, wanted.size(), wanted) != 0 || key.size() < wanted.size()) continue;
            if (std::optional<PlayerRecord> p = players_.read(e.record)) out.push_back(playerListEntry(*p, e.record));
        }
    }
    return out;
}

}  // namespace tournament
