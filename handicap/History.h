#pragma once
// The member's 40-round score history and the RCGA tournament list: kinds of round, date order,
// and putting a new round in.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/MemberRecord.h"

namespace handicap {

// One round of the history: element i of the six history arrays.
struct HistorySlot {
    float differential = 0;
    core::FixedText<8> date;
    core::FixedText<1> flag;
    std::int16_t putts = 0;
    core::FixedText<3> courseId;
    std::int16_t score = 0;
};

HistorySlot historySlot(const core::MemberRecord& m, int i);
void putHistorySlot(core::MemberRecord& m, int i, const HistorySlot& slot);
// Spaces in the texts, 0 in the numbers: an empty slot.
void clearHistorySlot(core::MemberRecord& m, int i);

char scoreFlag(const core::MemberRecord& m, int i);
// ScoreFlag "N".
bool isNineHoleRound(const core::MemberRecord& m, int i);
// ScoreFlag not "N" and a score of at least 1.
bool isEighteenHoleRound(const core::MemberRecord& m, int i);
// Date key of the slot's ScoreDate; 0 or less means the round has no readable date.
std::int32_t roundDateKey(const core::MemberRecord& m, int i);

// Rounds of each kind in slots 0-38, and whether one of the 18-hole rounds there is marked "T".
struct RoundCounts {
    int eighteen = 0;
    int nine = 0;
    bool tournamentSeen = false;
};
inline constexpr int CountedSlots = 39;
RoundCounts countRounds(const core::MemberRecord& m);

// Puts the dated rounds newest first into slots 0, 1, ... (equal dates keep their order), each
// date rewritten from its key as "mm-dd-yy", and empties the slots after the last of them, so no
// stale copy of a round that moved up stays behind. Returns the number of dated rounds.
int orderHistoryByDate(core::MemberRecord& m);

// A round being posted into the history.
struct PostedRound {
    double differential = 0;  // stored rounded to tenths
    std::string date;         // "mm-dd-yy" as typed; trimmed when stored
    char flag = ' ';          // ' ', 'A', 'T' or 'N'
    int putts = 0;
    std::string courseId;
    int score = 0;
};

// With slot 39 in use and both kinds of round present, the more numerous kind (nine-hole rounds
// on a tie) is moved behind the other, each kind keeping its order, so the round that falls off
// next is the oldest of that kind. Does nothing while slot 39 is empty.
void regroupFullHistory(core::MemberRecord& m);
// Every slot moves one place down (slot 39 falls off) and the round goes into slot 0.
void shiftInRound(core::MemberRecord& m, const PostedRound& round);
// The club program's insertion: regroupFullHistory, then shiftInRound.
void insertRound(core::MemberRecord& m, const PostedRound& round);

// RCGA tournament list: the first free slot (date key below 1) takes the round; slot 40 when all
// 41 are in use. Returns the slot used.
int addToTournamentList(core::MemberRecord& m, double differential, std::int32_t dateKey);

}  // namespace handicap
