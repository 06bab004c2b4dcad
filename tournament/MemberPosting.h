#pragma once
// Carrying a tournament round into the club's member file, and the tournament's own totals kept
// after a round: the seasonal (multi-round) slots, clearing scores and totals, and the players'
// handicaps worked out again from their members' current indexes.
//
// One player's posting is one call that returns the whole new member record; the pass over the
// players writes each member once through the member file's journal, under the data folder's
// lock, and marks the player posted only once the member is on disk. A small posting journal
// beside the tournament file ties the two writes together, so a program killed in the middle
// leaves every member either posted and marked or untouched, and the next update posts only the
// players not yet marked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CourseRecord.h"
#include "core/Dates.h"
#include "core/MemberIndex.h"
#include "core/MemberRecord.h"
#include "core/RecordFile.h"
#include "handicap/Rules.h"
#include "handicap/Whs.h"
#include "tournament/Players.h"
#include "tournament/Records.h"
#include "tournament/Strokes.h"
#include "tournament/TournamentData.h"

namespace tournament {

inline constexpr const char* MembersUpdatedRepeatQuestion = "Members' Records Were Updated. Repeat?";
inline constexpr const char* UpdateMembersQuestion = "Ok to Update Members' Records?";
inline constexpr const char* PrintBeforeClearingQuestion = "Print Before Clearing\nContinue With Update?";
inline constexpr const char* NoSlopeRatingsMessage = "No Slope Ratings Entered";
// A course setting without slopes for a player's nine cannot give a differential.
inline constexpr const char* SlopeMissingMessage = "No Slope Ratings Entered. Some Members Were Not Updated";
// Rounds entered as a total only tell neither which nine was played nor the strokes per hole.
inline constexpr const char* TotalOnlyNotPostedMessage = "Rounds Entered as a Total Only Were Not Posted";
inline constexpr const char* MembersNotWrittenMessage = "Member Records Not Saved!";
inline constexpr const char* SeasonFullMessage = "26 Rounds Already Added. Clear Multi/Seasonal Totals First";

// The round kind the member update posts a whole round as (at most one of the three boxes).
enum class PostAs { Plain, NineHole, Tournament, Away };

struct MemberUpdateChoices {
    PostAs postAs = PostAs::Plain;
    bool ringerboard = false;
    // World Handicap System: the day's PCC. Unset, the update reads the club's PCC book for the day
    // at the club's home course, where the rounds are played.
    std::optional<int> pcc;
    // The rules the club program recalculates its members under. The round is posted under the
    // tournament's rules, but the recalculation that follows is the club's, so the ESC values and
    // course handicaps the club program reads next are in its own terms. Unset: the update reads
    // the club's settings (clubRules); not found there, the tournament's rules serve.
    std::optional<handicap::Rules> clubRules;
};

// A part of the attached setting (0 front, 1 back, 2 the 18 holes) as the World Handicap System
// takes it: ratings of the member's sex, the given pars; 18 holes without figures of their own
// are the two nines together.
handicap::whs::TeeRating settingTee(const CourseSettingRecord& setting, bool ladiesRating, const HoleArray& pars,
                                    std::size_t part);

// Which holes were played, from holes 9 and 18.
enum class PlayedPart { None, Full, Front, Back };
PlayedPart playedPart(const HoleArray& holeScores);

// The strokes over the limit E (the player's EscLimit) summed over the played holes. Under USGA
// rulings a limit of 7 or more is the most strokes a hole counts; a smaller one (2, par plus two)
// and every RCGA limit count strokes over par, where a hole without a par adds nothing. A limit
// of 0 or less removes nothing.
int strokeControlRemoved(handicap::Rules rules, const HoleArray& holeScores, const HoleArray& pars, int limit);

// The gross posted: the hole scores added (GrossScore carries the tie-break fraction).
int postedGross(const HoleArray& holeScores);

enum class MemberPostOutcome {
    Posted,     // a round went into the history and the indexes were recalculated
    Held,       // a nine kept in the record for pairing with the next
    NoSlope,    // the setting has no slope for what was played: nothing changes
    TotalOnly,  // no hole scores: nothing changes
};

struct MemberPost {
    MemberPostOutcome outcome = MemberPostOutcome::TotalOnly;
    core::MemberRecord member;  // the record to write (as given when nothing changes)
    handicap::Kind kind = handicap::Kind::Eighteen;
    double differential = 0;
    int adjustedScore = 0;      // the gross less the strokes removed

    bool changed() const { return outcome == MemberPostOutcome::Posted || outcome == MemberPostOutcome::Held; }
};

// One player's round posted to the member record, with the recalculation the club program's
// posting runs, course handicaps (on the club's home course), ESC values and averages included:
// the member is left as a posting of the same round at the club would leave it.
MemberPost postToMember(const core::MemberRecord& member, const PlayerRecord& player, const CourseSettingRecord& setting,
                        const MemberUpdateChoices& choices, handicap::Rules rules, core::Date today,
                        const core::CourseRecord& home);

// The club's home course (course record 1 of courses.txt beside the member file), or a blank
// course when there is none.
core::CourseRecord clubHomeCourse(const std::string& membersPath);

// The rules of the club program's settings.txt: the one in this program's folder (where the club
// program works when it starts this one), else the one beside the member file; nullopt when
// neither is there.
std::optional<handicap::Rules> clubRules(const std::string& programFolder, const std::string& membersPath);

// The rules a round is posted to a member under: the tournament's, unless the club keeps its
// members under the other kind of rules (the World Handicap System against the older USGA and
// RCGA rulings), whose stored rounds and figures mean other things (a nine-hole round, the low
// index and caps): then the club's, so that no member holds rounds of both kinds.
handicap::Rules postingRules(handicap::Rules tournament, std::optional<handicap::Rules> club);

// Whether any player record is marked posted, and whether every player with a score is.
struct PostedState {
    bool anyMarked = false;
    bool allScoredMarked = false;
};
PostedState postedState(const TournamentData& data);

struct MemberUpdate {
    int posted = 0;      // members whose round went in
    int held = 0;        // members whose nine is held
    int passedOver = 0;  // guests and players whose member is not in the file: marked only
    int noSlope = 0;     // refused for want of a slope: left unmarked
    int totalOnly = 0;   // left unmarked
    bool failed = false; // a write failed: that player stays unmarked and the pass stops
};

// The journal that ties a member write to its player's mark, beside the tournament file.
std::string postingJournalPath(const TournamentData& data);
// The member as it was before the write and as the write left it.
std::vector<std::uint8_t> postingJournalImage(int playerRecord, int memberRecord, const core::MemberRecord& before,
                                              const core::MemberRecord& after);
// Finishes an update a dead program left: a player whose member already carries the round (found
// in the history by its date, flag, differential and score, or as the held nine) is marked posted,
// whatever else was written to the member since; otherwise the journal is dropped (the member was
// never written). True when a player was marked.
bool finishInterruptedUpdate(TournamentData& data, const core::RecordFile<core::MemberRecord>& members);

// The posting pass, players in GrossScoreIndex order (lowest gross first), those without a gross
// skipped. repeatAll posts players already marked again (the operator asked to repeat a finished
// update); otherwise they are passed over, so an interrupted update goes on with the rest.
MemberUpdate updateMembers(TournamentData& data, const core::RecordFile<core::MemberRecord>& members,
                           const core::MemberIndexes& memberIndexes, const MemberUpdateChoices& choices,
                           handicap::Rules rules, core::Date today, bool repeatAll);

// --- Tournament totals ---------------------------------------------------------------------

struct TotalsChoices {
    bool updateHandicaps = false;
    bool addToSeason = false;
    bool clearScores = false;
    bool clearSeason = false;
    HoleSelector selector = HoleSelector::Eighteen;
};

// The round's results into seasonal slot `slot` and onto the totals; RoundsAdded = slot + 1.
// False (nothing changed) when the slot lies beyond the 26 a season holds.
bool addRoundToSeason(PlayerRecord& player, int slot);
void clearRoundScores(PlayerRecord& player);
// The 26 slots and six totals emptied; RoundsAdded back to 0, so the next round fills slot 1.
void clearSeason(PlayerRecord& player);

// The player's handicap from the member's current indexes, or false when the member has neither
// index (nothing is computed). The percentage is applied to the new handicap.
bool handicapFromMember(PlayerRecord& player, const core::MemberRecord& member, HoleSelector selector,
                        const CourseSettingRecord& setting, const TournamentSettingsRecord& settings);

// True when neither sex has a slope above 0 in the setting.
bool settingHasNoSlopes(const CourseSettingRecord& setting);

enum class TotalsOutcome { Done, NoSlopes, SeasonFull, Failed };
struct TotalsUpdate {
    TotalsOutcome outcome = TotalsOutcome::Done;
    int handicapsUpdated = 0;
};
// The totals update, each player in record order; every checked step in turn, the record written
// once per player. members may be closed (no member file): handicaps are then left alone.
TotalsUpdate updateTotals(TournamentData& data, const core::RecordFile<core::MemberRecord>& members,
                          const core::MemberIndexes& memberIndexes, const TotalsChoices& choices);

}  // namespace tournament
