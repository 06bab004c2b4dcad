/*
 * Turns player records into round-robin matches, round-robin standings and seasonal rankings. A
 * round goes from tee order to paired rows to points, which storeRoundRobin writes into the
 * records and, on request, adds to their totals; roundRobinStandings later sorts by those totals.
 * The seasonal rankings read the gross and net totals through seasonalStrokes, which removes the
 * tie-break fractions. A Hidden Hole recount replaces two totals in the record itself, so rankings
 * made afterwards see the recounted gross.
 */
#include "tournament/SeasonResults.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"
#include "tournament/Strokes.h"

namespace tournament {

namespace {

// Null stands for a record number outside the list, so numbers taken from a tee order can be
// tested before use. The pointer looks into the caller's vector and lasts only until that vector
// is reallocated.
const PlayerRecord* at(const std::vector<PlayerRecord>& players, int record) {
    if (record < 1 || record > static_cast<int>(players.size())) return nullptr;
    return &players[static_cast<std::size_t>(record - 1)];
}

bool hasScore(const PlayerRecord& p) { return sortKey(p.GrossScore) > 0; }

// Without the fraction 71.3 and 71.8 both count as 71, so a tie-break never decides a match.
int scoreOf(const PlayerRecord& p, ResultSort sort) {
    return wholeStrokes(sortKey(sort == ResultSort::Gross ? p.GrossScore : p.NetScore));
}

// Neighbour exchanges until none: equal keys never move past each other.
template <typename T, typename Before>
void stableExchange(std::vector<T>& v, Before before) {
    std::stable_sort(v.begin(), v.end(), before);
}

}  // namespace

std::vector<RoundRobinRow> roundRobinMatches(const std::vector<PlayerRecord>& players,
                                             const std::vector<TeeOrderEntry>& teeOrder, int n, ResultSort sort) {
    const int positions = std::max(0, std::min({n, static_cast<int>(teeOrder.size())}));
    std::vector<RoundRobinRow> rows;
    for (int pos = 1; pos <= positions; ++pos) {
        const int record = teeOrder[static_cast<std::size_t>(pos - 1)].record;
        // A position with an unknown record gets no row, but later rows keep their own positions,
        // so the pairs stay as the tee order made them.
        if (!at(players, record)) continue;
        rows.push_back({record, pos, 0});
    }
    // The pointers returned go into rows, so rows must not grow once the pairing has begun.
    auto rowAt = [&](int pos) -> RoundRobinRow* {
        for (auto& r : rows)
            if (r.position == pos) return &r;
        return nullptr;
    };
    // With five positions the pairs are 1-2 and 3-4, and the row of position 5 keeps its initial 0
    // points.
    for (int pos = 1; pos + 1 <= positions; pos += 2) {
        RoundRobinRow* a = rowAt(pos);
        RoundRobinRow* b = rowAt(pos + 1);
        if (!a || !b) continue;
        const PlayerRecord& pa = *at(players, a->record);
        const PlayerRecord& pb = *at(players, b->record);
        // The gross score decides who has played, even when net scores are compared. A lone scorer
        // takes the full point; two players without scores get 0 each.
        if (!hasScore(pa) || !hasScore(pb)) {
            a->points = hasScore(pa) ? 1.0f : 0.0f;
            b->points = hasScore(pb) ? 1.0f : 0.0f;
            continue;
        }
        const int sa = scoreOf(pa, sort), sb = scoreOf(pb, sort);
        a->points = sa < sb ? 1.0f : sa == sb ? 0.5f : 0.0f;
        b->points = sb < sa ? 1.0f : sa == sb ? 0.5f : 0.0f;
    }
    return rows;
}

bool roundRobinAlreadyAdded(const std::vector<PlayerRecord>& players) {
    return std::any_of(players.begin(), players.end(),
                       [](const PlayerRecord& p) { return p.RoundRobinAdded.bytes[0] == 'Y'; });
}

// The round's points are overwritten, but the total grows on each call with addToTotals, so the
// caller must ask roundRobinAlreadyAdded first.
RoundRobinScored storeRoundRobin(std::vector<PlayerRecord>& players, const std::vector<TeeOrderEntry>& teeOrder,
                                 ResultSort sort, bool addToTotals) {
    RoundRobinScored out;
    if (players.empty()) return out;
    out.rows = roundRobinMatches(players, teeOrder, players.front().RoundsTotal, sort);
    for (const RoundRobinRow& row : out.rows) {
        PlayerRecord& p = players[static_cast<std::size_t>(row.record - 1)];
        p.RoundRobinPoints = row.points;
        if (addToTotals) {
            p.RoundRobinAdded = "Y";
            // A NaN or infinite total restarts from 0, since adding points to it would never make
            // it finite again.
            const double total = std::isfinite(p.RoundRobinTotal) ? p.RoundRobinTotal : 0.0;
            p.RoundRobinTotal = core::toFloat32(total + row.points);
        }
        out.changed.push_back(row.record);
    }
    // unique removes only adjacent repeats, hence the sort before it; a record standing twice in
    // the tee order is listed once.
    std::sort(out.changed.begin(), out.changed.end());
    out.changed.erase(std::unique(out.changed.begin(), out.changed.end()), out.changed.end());
    return out;
}

std::vector<int> roundRobinStandings(const std::vector<PlayerRecord>& players, int n) {
    std::vector<int> records;
    for (int r = 1; r <= std::min(n, static_cast<int>(players.size())); ++r) records.push_back(r);
    auto total = [&](int r) {
        // NaN compares false with every number, which would break the ordering the sort relies on,
        // so it ranks as 0.
        const float t = at(players, r)->RoundRobinTotal;
        return std::isnan(t) ? 0.0f : t;
    };
    stableExchange(records, [&](int a, int b) { return total(a) > total(b); });
    return records;
}

// Rounds of 72.5 and 72.25 total 144.75; their fractions add up to 0.75, which leaves 144, where
// plain rounding would show 145.
int seasonalStrokes(double total, const std::array<double, RoundSlots>& rounds) {
    if (!std::isfinite(total)) return 0;
    double sum = 0, fractions = 0;
    for (double r : rounds) {
        if (!std::isfinite(r)) continue;
        sum += r;
        fractions += r - wholeStrokes(r);
    }
    // The tolerance absorbs floating-point differences between a stored total and the sum made
    // here.
    const double whole = std::fabs(total - sum) < 1e-6 ? total - fractions : total;
    return core::toInt16(core::roundHalfEven(whole));
}

std::vector<CountedRound> countedHiddenHoleRounds(const PlayerRecord& p, int counted) {
    std::vector<CountedRound> rounds;
    for (std::size_t i = 0; i < RoundSlots; ++i)
        if (p.HiddenHoleRound[i] >= 1) rounds.push_back({p.HiddenHoleRound[i], wholeStrokes(p.GrossRound[i])});
    // Values 70, 0, 68, 70 with counted 2 leave 68 and the first 70. Which 70 stays matters,
    // because its gross strokes are counted with it.
    stableExchange(rounds, [](const CountedRound& a, const CountedRound& b) { return a.hidden < b.hidden; });
    // A negative count must become 0 before the conversion, or it would turn into a huge unsigned
    // number and keep every round.
    const auto taken = static_cast<std::size_t>(std::max(counted, 0));
    if (rounds.size() > taken) rounds.resize(taken);
    return rounds;
}

std::vector<SeasonRow> seasonStandings(const std::vector<PlayerRecord>& players, SeasonCompetition competition,
                                       ResultSort sort, int flight) {
    std::vector<SeasonRow> rows;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& p = players[i];
        SeasonRow row;
        row.record = static_cast<int>(i) + 1;
        const int gross = seasonalStrokes(p.GrossRoundTotal, p.GrossRound);
        const int net = seasonalStrokes(p.NetRoundTotal, p.NetRound);
        switch (competition) {
        case SeasonCompetition::Standard:
            row.ranking = sort == ResultSort::Gross ? gross : net;
            row.companion = sort == ResultSort::Gross ? net : gross;
            break;
        case SeasonCompetition::QuotaPoints:
            row.ranking = sort == ResultSort::Gross ? p.QuotaGrossTotal : p.QuotaNetTotal;
            row.companion = sort == ResultSort::Gross ? p.QuotaNetTotal : p.QuotaGrossTotal;
            break;
        // Callaway has a single total, so sort has no effect here.
        case SeasonCompetition::Callaway:
            row.ranking = p.CallawayTotal;
            row.companion = gross;
            break;
        }
        rows.push_back(row);
    }
    const bool highestFirst = competition == SeasonCompetition::QuotaPoints;
    stableExchange(rows, [&](const SeasonRow& a, const SeasonRow& b) {
        return highestFirst ? a.ranking > b.ranking : a.ranking < b.ranking;
    });
    std::vector<SeasonRow> listed;
    for (SeasonRow row : rows) {
        if (row.ranking < 1) continue;
        if (flight > 0 && players[static_cast<std::size_t>(row.record - 1)].Flight != flight) continue;
        // Ranks are given after the filters, so a flight starts at 1 without gaps. Equal totals do
        // not share a rank: 140, 142, 142 become 1, 2, 3.
        row.rank = static_cast<int>(listed.size()) + 1;
        listed.push_back(row);
    }
    return listed;
}

// The round slots are left untouched, so a later recount with another count starts from the same
// rounds. A player with a gross total but no Hidden Hole round ends with both totals at 0 and
// still counts as changed.
bool recountHiddenHoleSeason(PlayerRecord& p, int counted) {
    if (counted <= 0 || !(sortKey(p.GrossRoundTotal) > 0)) return false;
    int hidden = 0, gross = 0;
    for (const CountedRound& r : countedHiddenHoleRounds(p, counted)) {
        hidden += r.hidden;
        gross += r.gross;
    }
    p.HiddenHoleTotal = core::toInt16(hidden);
    p.GrossRoundTotal = gross;
    return true;
}

}  // namespace tournament
