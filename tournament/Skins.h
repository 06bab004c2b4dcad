#pragma once
// Skins: each hole goes to the one contestant with the lowest score on it; a shared lowest score
// leaves the hole without a winner, and nothing carries over. Gross or net hole scores.
#include <vector>

#include "tournament/CompetitionOutput.h"
#include "tournament/Records.h"
#include "tournament/TournamentData.h"

namespace tournament {

struct Skin {
    int hole = 0;    // 1..18
    int record = 0;  // the winner
    int score = 0;   // the winning score
    bool operator==(const Skin&) const = default;
};

// The holes won, in hole order. index is GrossScoreIndex (gross) or NetScoreIndex (net): the order
// in which contestants are taken. Contestants are in competition and of the flight (0 = all). A hole
// counts as played by its gross score, so a net 0 can win; a score of 19 or more never wins.
std::vector<Skin> computeSkins(const std::vector<PlayerRecord>& players, const std::vector<ScoreIndexEntry>& index,
                               ScoreBasis basis, int flight);

CompetitionReport skinsReport(const std::vector<PlayerRecord>& players, const std::vector<Skin>& skins,
                              const CompetitionRun& run);

}  // namespace tournament
