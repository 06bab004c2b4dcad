#pragma once
// Player groupings and tee-off times: placing players by hand, the automatic methods (by
// handicap, random, one round of a round robin, each optionally man/lady), clearing all groups,
// the counts recomputed on leaving, and the order of score entry. A group always occupies tee
// orders 4g-3 .. 4g, whatever its size; players are found by scanning their fields, never by
// using a tee order as a position.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Seams.h"
#include "tournament/TeeOrder.h"
#include "tournament/TournamentData.h"

namespace tournament {

// The fields of one player record that grouping reads and writes. A list of them holds player
// record n at position n - 1.
struct PlayerGroupFields {
    int Sex = 0;  // read only: 0 man, anything else lady
    int TeeOrder = 0;
    int GroupNumber = 0;
    int GroupPosition = 0;
    int RoundsTotal = 0;
    int RoundNumber = 0;
    char RoundRobinAdded = ' ';  // 'Y' once this round's points were added; blank otherwise
};
using PlayerGroupList = std::vector<PlayerGroupFields>;


// --- Groups and tee orders -------------------------------------------------------------------

// Tee order of the k-th player taken (k from 1) in groups of `size`:
// size 4: 1, 2, 3, 4, 5, ...; size 3: 1, 2, 3, 5, 6, 7, 9, ...; size 2: 1, 2, 5, 6, 9, ...
int teeOrderOf(int k, int size);
// The group of a tee order (1..4 -> 1, 5..8 -> 2, ...), 0 for tee order 0.
int groupOfTeeOrder(int teeOrder);

// The largest group number that may be shown: round((players + 1) / 2), at least 1.
int largestGroupShown(int playerCount);

// The group-size spin: up 2, 3, 4, 2, ...; down 4, 3, 2, 4, ...
int nextGroupSize(int size, bool up);

// The group shown after the group spin: up by one but not above largestGroupShown, down by one
// but not below 1. Stepping up raises GroupCount to the shown group when it is lower.
int stepGroup(int current, bool up, int playerCount);

// What the screen shows on opening from the stored grouping.
struct GroupingsOpening {
    int groupSize = 4;        // detectGroupSize
    bool roundRobin = false;  // the first grouped player (in tee order) has RoundsTotal above 0
    int group = 1;            // GroupCount when players are grouped (not above the largest), else 1
};
GroupingsOpening openGroupings(const PlayerGroupList& players, int GroupCount);

// The group size a stored grouping was made with (TeeOrderList in tee order): 2 when the third
// player has tee order 5, 3 when the fourth has 5, otherwise 4.
int detectGroupSize(const std::vector<TeeOrderEntry>& teeOrderList);

// The records in places 1..4 of group g (0 for an empty place).
std::array<int, 4> groupMembers(const PlayerGroupList& players, int group);

// Placing a player by hand: the first empty place of the group takes it (TeeOrder, GroupNumber,
// GroupPosition). Returns the place, or 0 when the group is full (nothing changes).
int placeByHand(PlayerGroupList& players, int record, int group);

// Taking a player out of their group: TeeOrder, GroupNumber and GroupPosition become 0.
// Returns false for a record outside the list.
bool removeFromGroup(PlayerGroupList& players, int record);

// Clear All: TeeOrder, GroupNumber and RoundsTotal of every player become 0 (group 1 is shown).
void clearAllGroups(PlayerGroupList& players);

// TeeOrderList from the records: the players with TeeOrder above 0, in ascending tee order
// (a bubble sort, so equal tee orders keep record order).
std::vector<TeeOrderEntry> teeOrderList(const PlayerGroupList& players);

// What leaving the screen after placing by hand recomputes and writes into the settings record.
struct GroupTally {
    int MenCount = 0;
    int LadiesCount = 0;
    int GroupCount = 0;  // largest GroupNumber, at least 1; 0 without players
    std::vector<TeeOrderEntry> TeeOrderList;
};
GroupTally tallyGroups(const PlayerGroupList& players);

// --- The grouping fields on file ---------------------------------------------------------------

// The grouping fields of every player of the open tournament, record n at position n - 1.
PlayerGroupList readGroupFields(const TournamentData& data);
// The players whose grouping fields differ from `before` written back (each record read again,
// only those fields changed), TeeOrderList taken from the fields and every file flushed; false
// when a write or the flush failed.
bool writeGroupFields(TournamentData& data, const PlayerGroupList& players, const PlayerGroupList& before);

// --- Automatic grouping ("Sort") -------------------------------------------------------------

enum class GroupMethod { ByHandicap, RandomSort, RoundRobin };
enum class GroupMix { Standard, ManLady };

struct SortOptions {
    GroupMethod method = GroupMethod::ByHandicap;
    GroupMix mix = GroupMix::Standard;
    int groupSize = 4;    // 2, 3 or 4
    int RoundsTotal = 0;  // round robin: the "Total" box
    int RoundNumber = 0;  // round robin: the "Round" box
};

struct SortResult {
    bool refused = false;       // beep, nothing changed (fewer than 2 players, no round robin to pair)
    int groupSize = 4;          // the size used (Man/Lady turns 3 into 4; round robin pairs)
    int GroupCount = 0;         // the group counter: last group's number, plus one when it is full
    int shownGroup = 1;         // the group to show: GroupCount, not above largestGroupShown
    std::vector<int> placed;    // records in the order they were taken
};

// Sort: every player's TeeOrder and GroupNumber first become 0, then players are taken one after
// another and get TeeOrder, GroupNumber and GroupPosition; players not taken stay ungrouped.
// - By Handicap: in `handicapOrder` (the records of PlayerHandicapIndex, lowest handicap first).
// - Random Sort: in an order drawn from `random` (see randomRecordOrder).
// - Man/Lady: a man and a lady alternately (men in odd places), each sex in handicap order (By
//   Handicap) or record order (Random Sort), while both have a player left.
// - Round Robin (mix ignored, size 2): every player gets RoundsTotal, RoundNumber, a blank
//   RoundRobinAdded and no group; then the pairs of roundRobinPairs form groups 1, 2, ...
SortResult sortGroups(PlayerGroupList& players, const SortOptions& options, const std::vector<int>& handicapOrder,
                      core::Random& random);

// Sort on the open tournament: sortGroups over PlayerHandicapIndex, the changed records written
// (writeGroupFields) and GroupCount stored in the settings record. Nothing is written when the
// sort is refused.
struct StoredSort {
    SortResult result;
    bool written = true;  // false: a player record or the flush failed
};
StoredSort sortAndStore(TournamentData& data, PlayerGroupList& players, const SortOptions& options, core::Random& random);

// A random order of the records 1..n: for each place, candidate int((n - 1) r + 1), r from
// the seam, stepping up (from n back to 1) past records already drawn. One draw per place.
std::vector<int> randomRecordOrder(int n, core::Random& random);

// The pairs (lower, higher record) of round `round` of a round robin of `total` players, in order
// of the lower record. With M = total - 1: x < y <= M meet when x + y - (round + 1) is divisible
// by M; x meets `total` when 2x - (round + 1) is.
std::vector<std::array<int, 2>> roundRobinPairs(int total, int round);

// The round-robin boxes. When Round Robin is chosen, "Total" comes from player record 1's
// RoundsTotal, or the player count made even; 0 means refused (beep: fewer than 4 players and no
// round robin stored). "Round" is record 1's RoundNumber, or 1.
int roundRobinTotalShown(int recordOneRoundsTotal, int playerCount);
int roundRobinRoundShown(int recordOneRoundNumber);
// Leaving "Total": cut to the player count and made even. Leaving "Round": held to 1 .. total - 1.
int cutRoundRobinTotal(int typed, int playerCount);
int cutRoundRobinRound(int typed, int total);

// --- Tee-off times ---------------------------------------------------------------------------

// StartTime 0 is taken as 360 (6:00 AM), TeeInterval 0 as 7.5.
int effectiveStartTime(int StartTime);
double effectiveTeeInterval(double TeeInterval);
// Tee-off time of group g in minutes after midnight: round(start + (g - 1) x interval + 0.01).
int teeOffTime(int group, int StartTime, double TeeInterval);
// The same, as shown: "08:15 AM".
std::string teeOffText(int group, int StartTime, double TeeInterval);

// A start time typed on the 12-hour clock: what is stored (minutes, before 6:00 taken as the
// afternoon) and the text shown for it, which is always the stored time.
struct StartTimeEntry {
    int StartTime = 0;
    std::string shown;  // empty when no time
};
StartTimeEntry startTimeFromTyped(std::string_view typed);

// --- Score entry order -----------------------------------------------------------------------

// EntryOrder as kept: 1 (by foursome) stays, anything else becomes 2 (alphabetical).
int normalEntryOrder(int EntryOrder);

// The records of the score-entry list: by tee order (EntryOrder 1) or in name order; tee order
// falls back to name order only when no player is grouped.
std::vector<int> scoreEntryOrder(int EntryOrder, const std::vector<TeeOrderEntry>& teeOrderList,
                                 const std::vector<int>& nameOrder);

}  // namespace tournament
