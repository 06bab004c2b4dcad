/*
 * Scores a quota points competition and lays out the results by player and by tee group.
 * computeQuotaPoints comes first: its QuotaResult holds the points by record number and a ranking,
 * and storing, reporting and grouping all draw on it. quotaGroupReport also needs the entries
 * quotaGroups makes. Both reports fill a display grid and a printed page side by side, with gross
 * or net deciding the columns. A gross report takes its net column from the player records, so
 * that column is as current as the last net result stored there.
 */
#include "tournament/QuotaPoints.h"

#include <algorithm>
#include <map>

#include "core/Rounding.h"

namespace tournament {

namespace {

using namespace competition;

const char* const Heading1 = "   GR  NT NAME                              GRS    NET";
const char* const Heading2 = "  --- --- ----                              ---    ---";

// Record numbers count from 1 while the vector counts from 0. A number outside the players gives
// null, which callers test before use.
const PlayerRecord* playerAt(const std::vector<PlayerRecord>& players, int record) {
    if (record < 1 || record > static_cast<int>(players.size())) return nullptr;
    return &players[static_cast<std::size_t>(record - 1)];
}

int pointsOf(const QuotaResult& result, int record) {
    if (record < 1 || record > static_cast<int>(result.points.size())) return 0;
    return result.points[static_cast<std::size_t>(record - 1)];
}

// The stored points of the other sorting, shown beside this run's; nothing without a score.
int storedPoints(const PlayerRecord& p, ScoreBasis basis) {
    if (!scored(p)) return 0;
    return basis == ScoreBasis::Gross ? p.QuotaGross : p.QuotaNet;
}

report::Report pageFor(const CompetitionRun& run, const std::string& label, const std::string& caption) {
    report::Report r;
    r.caption = caption;
    pageSetUp(r, 53, {Heading1, Heading2});
    r.add(titleLine(2, run, label, 2));
    r.addBold(Heading1);
    r.addBold(Heading2);
    return r;
}

}  // namespace

// A setting of 0 means the standard value for one over down to three under, but for two over it
// really means 0. With only the fourth setting filled, as 4, a birdie earns 4 and a par still
// earns 2. Scores outside that range earn nothing.
int quotaPointsFor(int overPar, const std::array<std::int16_t, 6>& s) {
    switch (overPar) {
        case 2: return s[0];
        case 1: return s[1] != 0 ? s[1] : 1;
        case 0: return s[2] != 0 ? s[2] : 2;
        case -1: return s[3] != 0 ? s[3] : 3;
        case -2: return s[4] != 0 ? s[4] : 4;
        case -3: return s[5] != 0 ? s[5] : 5;
        default: return 0;
    }
}

int quotaPointsOf(const PlayerRecord& p, const HoleArray& pars, ScoreBasis basis,
                  const std::array<std::int16_t, 6>& settingPoints) {
    int sum = 0;
    for (std::size_t h = 0; h < HoleCount; ++h) {
        // An unplayed hole must be left out: a score of 0 on a par 3 would read as three under and
        // earn 5 points. With standard values, a 4, a 5 and a 3 on three par fours add up to 2 + 1
        // + 3 = 6.
        if (!holePlayed(p, h)) continue;
        sum += quotaPointsFor(holeValue(p, h, basis) - pars[h], settingPoints);
    }
    return sum;
}

QuotaResult computeQuotaPoints(const std::vector<PlayerRecord>& players, const std::vector<ScoreIndexEntry>& grossIndex,
                               const TournamentSettingsRecord& settings, const CourseSettingRecord& course,
                               ScoreBasis basis) {
    QuotaResult out;
    out.basis = basis;
    // One place per player record, so points can be looked up by record number; those passed over
    // below keep 0 and do not enter the ranking.
    out.points.assign(players.size(), 0);
    for (const ScoreIndexEntry& e : grossIndex) {
        const PlayerRecord* p = playerAt(players, e.record);
        if (!p || !(e.score > 0) || !inCompetition(*p)) continue;
        // Pars are fetched for each player, since they can differ within the field.
        const int points = core::toInt16(quotaPointsOf(*p, parsOf(course, *p), basis, settings.QuotaPoints));
        out.points[static_cast<std::size_t>(e.record - 1)] = points;
        out.order.push_back({e.record, static_cast<double>(points)});
    }
    // Equal points keep the order of grossIndex, so when that runs from the lowest gross, the
    // better gross stands first.
    sortDescendingKeepingTies(out.order, [](const RankedPlayer& e) { return e.total; });
    return out;
}

// Changes the players in memory only and returns the records touched. Only the field of the
// result's basis is set, and players outside the ranking keep their earlier points.
std::vector<int> storeQuotaPoints(const QuotaResult& result, std::vector<PlayerRecord>& players) {
    std::vector<int> changed;
    for (const RankedPlayer& e : result.order) {
        if (e.record < 1 || e.record > static_cast<int>(players.size())) continue;
        PlayerRecord& p = players[static_cast<std::size_t>(e.record - 1)];
        const auto points = core::toInt16(e.total);
        if (result.basis == ScoreBasis::Gross) p.QuotaGross = points;
        else p.QuotaNet = points;
        changed.push_back(e.record);
    }
    // The ranking runs by points, so the list is put back into record order for the caller.
    std::sort(changed.begin(), changed.end());
    return changed;
}

CompetitionReport quotaReport(const std::vector<PlayerRecord>& players, const QuotaResult& result,
                              const CompetitionRun& run) {
    const bool gross = run.basis == ScoreBasis::Gross;
    CompetitionReport out;
    out.display.caption = basisWord(run.basis) + " Quota Points " + flightText(run.flight);
    out.printed = pageFor(run, " QUOTA POINTS", out.display.caption);
    report::Report& r = out.printed;

    int rank = 0, flightTotal = 0;
    for (const RankedPlayer& e : result.order) {
        const int points = static_cast<int>(e.total);
        // Players without points are left out before the rank is counted.
        if (points < 1) continue;
        const PlayerRecord* p = playerAt(players, e.record);
        if (!p || !inCompetition(*p) || !inFlight(*p, run.flight)) continue;
        // The rank counts only the players shown, so each flight starts again at 1. Ties are not
        // shared: two players on 30 points take consecutive ranks.
        ++rank;
        CompetitionCells row{};
        row[gross ? 0 : 1] = number(rank);
        row[2] = gridName(*p);
        row[3] = competitionFlag(*p);
        if (gross) row[4] = number(points);
        // In a gross run this cell shows the stored net points; the printed line below carries the
        // run's own points only.
        row[6] = number(gross ? storedPoints(*p, ScoreBasis::Net) : points);
        out.display.rows.push_back(row);

        std::string line;
        // The wider field for net moves the rank from under GR to under NT.
        at(line, 3, report::whole(rank, gross ? 3 : 7));
        at(line, 11, lastName(*p) + " " + firstName(*p));
        at(line, gross ? 45 : 52, report::whole(points, 3));
        r.add(line);
        if (run.flight != 0) flightTotal += points;
    }
    if (run.flight != 0 && flightTotal > 0) {
        CompetitionCells row{};
        row[2] = "Total";
        row[gross ? 4 : 6] = number(flightTotal);
        out.display.rows.push_back(row);
        std::string line;
        at(line, 11, "TOTAL");
        // The total is one digit wider than a player's points and starts one column earlier, so
        // the last digits line up.
        at(line, gross ? 44 : 51, report::whole(flightTotal, 4));
        r.add(line);
    }
    return out;
}

// Adds up points while walking the tee order and closes an entry when the group number changes.
// The tee order must therefore keep a group's players together; a group met again later would get
// a second entry.
std::vector<QuotaGroupEntry> quotaGroups(const std::vector<PlayerRecord>& players,
                                         const std::vector<TeeOrderEntry>& teeOrder, const QuotaResult& result,
                                         int flight) {
    std::vector<QuotaGroupEntry> entries;
    // Counting starts in group 1 whatever comes first. If the first player is in group 3, an entry
    // for group 1 with 0 points is closed, which quotaGroupReport passes over.
    QuotaGroupEntry current{1, 0};
    for (const TeeOrderEntry& e : teeOrder) {
        const PlayerRecord* p = playerAt(players, e.record);
        if (!p || e.TeeOrder <= 0 || !inCompetition(*p) || !inFlight(*p, flight)) continue;
        if (p->GroupNumber != current.group) {
            entries.push_back(current);
            current = {p->GroupNumber, 0};
        }
        current.points += pointsOf(result, e.record);
    }
    // The last group has no change of number after it, so it is closed here. With nobody to count,
    // this leaves group 1 with 0 points.
    entries.push_back(current);
    sortDescendingKeepingTies(entries, [](const QuotaGroupEntry& g) { return g.points; });
    return entries;
}

CompetitionReport quotaGroupReport(const std::vector<PlayerRecord>& players, const std::vector<QuotaGroupEntry>& groups,
                                   const QuotaResult& result, const CompetitionRun& run) {
    const bool gross = run.basis == ScoreBasis::Gross;
    CompetitionReport out;
    out.display.caption = basisWord(run.basis) + " Sort -" + " Quota Points " + flightText(run.flight);
    out.printed = pageFor(run, " Quota Points ", out.display.caption);
    report::Report& r = out.printed;

    // Collects each group's record numbers in one pass, so the loop below need not search all
    // players for every group. Within a group they stay in record order.
    std::map<int, std::vector<int>> byGroup;
    for (std::size_t i = 0; i < players.size(); ++i) byGroup[players[i].GroupNumber].push_back(static_cast<int>(i) + 1);

    for (const QuotaGroupEntry& g : groups) {
        // Also drops the empty entry quotaGroups may begin with.
        if (g.points <= 0) continue;
        const auto it = byGroup.find(g.group);
        if (it != byGroup.end()) {
            for (int record : it->second) {
                const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
                const int points = pointsOf(result, record);
                CompetitionCells row{};
                row[2] = lastName(p) + " " + p.FirstName.str();
                row[3] = competitionFlag(p);
                if (gross) row[4] = number(points);
                row[6] = number(gross ? storedPoints(p, ScoreBasis::Net) : points);
                out.display.rows.push_back(row);

                std::string line;
                at(line, 11, lastName(p) + " " + firstName(p));
                at(line, gross ? 45 : 52, report::whole(points, 3));
                r.add(line);
            }
        }
        CompetitionCells summary{};
        summary[2] = "SUMMARY GROUP  " + number(g.group);
        summary[gross ? 4 : 6] = number(g.points);
        out.display.rows.push_back(summary);
        // An empty row sets the groups apart in the grid, as the blank line does on the page.
        out.display.rows.push_back({});

        std::string line = " " + report::whole(g.group, gross ? 3 : 8) + " ";
        at(line, 11, "SUMMARY");
        r.addBold(line);
        // The group's points go on a bold line of their own below the summary, in the same column
        // as the players' points.
        std::string points;
        at(points, gross ? 45 : 52, report::whole(g.points, 3));
        r.addBold(points);
        r.add("");
    }
    return out;
}

}  // namespace tournament
