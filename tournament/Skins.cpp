/*
 * Finds the holes won outright and lays them out for the results window and for paper.
 * computeSkins first gathers the eligible contestants, then scans them hole by hole for a single
 * lowest score. skinsReport takes that list and fills a grid row and a printed line for each skin,
 * with the basis of the run choosing the columns.
 */
#include "tournament/Skins.h"

#include "tournament/Strokes.h"

namespace tournament {

namespace {
using namespace competition;

// The printed lines place their cells at fixed columns, so these headings and the positions in
// skinsReport must change together.
const char* const Heading1 = "  HOLE  NAME                                 GRS    NET";
const char* const Heading2 = "  ----  ----                                 ---    ---";
// The search starts from this value and only a lower score can win, so 18 is the highest winning
// score.
constexpr int NoLowScore = 19;
}  // namespace

std::vector<Skin> computeSkins(const std::vector<PlayerRecord>& players, const std::vector<ScoreIndexEntry>& index,
                               ScoreBasis basis, int flight) {
    // The contestants in the order the index takes them.
    std::vector<const PlayerRecord*> contestants;
    std::vector<int> records;
    // Each record should stand in the index once, as a player taken twice would tie with himself.
    // The order of the index does not affect who wins.
    for (const ScoreIndexEntry& e : index) {
        if (e.record < 1 || e.record > static_cast<int>(players.size())) continue;
        const PlayerRecord& p = players[static_cast<std::size_t>(e.record - 1)];
        if (!inCompetition(p) || !inFlight(p, flight)) continue;
        contestants.push_back(&p);
        records.push_back(e.record);
    }
    std::vector<Skin> out;
    for (std::size_t h = 0; h < HoleCount; ++h) {
        int low = NoLowScore, winner = 0;
        bool tie = false;
        for (std::size_t i = 0; i < contestants.size(); ++i) {
            const PlayerRecord& p = *contestants[i];
            if (!holePlayed(p, h)) continue;
            const int score = holeValue(p, h, basis);
            // Scores 5, 4, 4 end in a tie at 4 and give no skin; a following 3 clears the tie and
            // wins.
            if (score == low) {
                tie = true;
            } else if (score < low) {
                low = score;
                tie = false;
                winner = records[i];
            }
        }
        // The winner is still 0 when nobody played the hole or no score came below the starting
        // value.
        if (!tie && winner != 0) out.push_back({static_cast<int>(h) + 1, winner, low});
    }
    return out;
}

CompetitionReport skinsReport(const std::vector<PlayerRecord>& players, const std::vector<Skin>& skins,
                              const CompetitionRun& run) {
    // The basis must match the one given to computeSkins, since it only selects columns here and
    // the scores are printed as they come.
    const bool gross = run.basis == ScoreBasis::Gross;
    CompetitionReport out;
    out.display.caption = basisWord(run.basis) + " Skins Competition " + flightText(run.flight);
    out.display.titles[0] = "Hol";
    out.display.titles[1] = "Hol";
    report::Report& r = out.printed;
    r.caption = out.display.caption;
    pageSetUp(r, 54, {Heading1, Heading2});
    r.add(titleLine(2, run, " SKINS", 2));
    r.addBold(Heading1);
    r.addBold(Heading2);
    for (const Skin& s : skins) {
        if (s.record < 1 || s.record > static_cast<int>(players.size())) continue;
        const PlayerRecord& p = players[static_cast<std::size_t>(s.record - 1)];
        CompetitionCells row{};
        row[gross ? 0 : 1] = number(s.hole);
        row[2] = gridName(p);
        row[3] = competitionFlag(p);
        row[gross ? 4 : 6] = number(s.score);
        out.display.rows.push_back(row);

        std::string line;
        at(line, 2, report::whole(s.hole, 4));
        at(line, 9, lastName(p) + " " + firstName(p));
        // A winning net 0 is a score like any other, so it is printed.
        at(line, gross ? 45 : 52, s.score == 0 ? "  0" : report::whole(s.score, 3));
        r.add(line);
    }
    return out;
}

}  // namespace tournament
