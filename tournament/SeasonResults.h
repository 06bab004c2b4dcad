#pragma once
// Round-robin matches and the multi-round (seasonal) standings: who scores what and in which
// order, worked out from the player records. Their reports are in SeasonReports.h.
#include <array>
#include <string>
#include <vector>

#include "tournament/Records.h"
#include "tournament/TournamentData.h"

namespace tournament {

enum class ResultSort { Gross, Net };

// --- Round robin -------------------------------------------------------------------------------

struct RoundRobinRow {
    int record = 0;
    int position = 0;  // place in the tee order, from 1
    float points = 0;  // of this round: 1, 0.5 or 0
};

// The matches of the round: tee-order positions 1 and 2, 3 and 4, ... up to n, never beyond the
// tee-order list or the players. The lower whole-stroke score (gross or net) takes 1 point, equal
// scores 0.5 each; a player without a score wins no match, and an odd last player gets 0.
// players[i] is record i + 1.
std::vector<RoundRobinRow> roundRobinMatches(const std::vector<PlayerRecord>& players,
                                             const std::vector<TeeOrderEntry>& teeOrder, int n, ResultSort sort);

// Whether any player's round-robin points were already added to the seasonal totals.
bool roundRobinAlreadyAdded(const std::vector<PlayerRecord>& players);

struct RoundRobinScored {
    std::vector<RoundRobinRow> rows;  // the matches, in tee order
    std::vector<int> changed;         // records whose fields were changed, ascending
};

// The round's points into each player record of a match, and with addToTotals onto the seasonal
// total (marked added). n is RoundsTotal of record 1; nothing is done without players.
RoundRobinScored storeRoundRobin(std::vector<PlayerRecord>& players, const std::vector<TeeOrderEntry>& teeOrder,
                                 ResultSort sort, bool addToTotals);

// "Totals": records 1 to n (n from record 1, at most the players) by seasonal total, highest
// first, equal totals in record order.
std::vector<int> roundRobinStandings(const std::vector<PlayerRecord>& players, int n);

// --- Seasonal totals ---------------------------------------------------------------------------

enum class SeasonCompetition { Standard, Callaway, QuotaPoints };

struct SeasonRow {
    int record = 0;
    int rank = 0;
    int ranking = 0;    // the total ranked on
    int companion = 0;  // the other total shown beside it
};

// Players with a ranking total of at least 1, ranked (quota points highest first, the others
// lowest first; equal totals in record order). flight 0 lists every flight.
std::vector<SeasonRow> seasonStandings(const std::vector<PlayerRecord>& players, SeasonCompetition competition,
                                       ResultSort sort, int flight = 0);

// The whole strokes of a seasonal gross or net total. The total is the sum of the round slots,
// each carrying its tie-break fraction; those fractions are taken off first, so that a season
// never shows strokes nobody played. A total that is not the sum of the slots (the Hidden Hole
// recount leaves whole strokes of some rounds) is only rounded.
int seasonalStrokes(double total, const std::array<double, RoundSlots>& rounds);

// The rounds a Hidden Hole recount counts: (Hidden Hole net, whole gross strokes) of the slots
// with a Hidden Hole value of at least 1, lowest first (equal values in slot order), at most
// `counted` of them.
struct CountedRound {
    int hidden = 0;
    int gross = 0;
    bool operator==(const CountedRound&) const = default;
};
std::vector<CountedRound> countedHiddenHoleRounds(const PlayerRecord& player, int counted);

// Hidden Hole: the player's seasonal Hidden Hole total and seasonal gross total become the sums
// over the lowest `counted` rounds (Hidden Hole values of 0 skipped). False (the player as it was)
// for a player without a gross total or when nothing is to be counted.
bool recountHiddenHoleSeason(PlayerRecord& player, int counted);

}  // namespace tournament
