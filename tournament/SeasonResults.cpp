#include "tournament/SeasonResults.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "core/Rounding.h"
#include "tournament/Strokes.h"

namespace tournament {

namespace {

const PlayerRecord* at(const std::vector<PlayerRecord>& players, int record) {
    if (record < 1 || record > static_cast<int>(players.size())) return nullptr;
    return &players[static_cast<std::size_t>(record - 1)];
}

bool hasScore(const PlayerRecord& p) { return sortKey(p.GrossScore) > 0; }

int scoreOf(const PlayerRecord& p, ResultSort sort) {
    return wholeStrokes(sortKey(sort == ResultSort::Gross ? p.GrossScore : p.NetScore));
}

// Neighbour exchanges until none: equal keys never move past each other.
template <typename T, typename Before>
void stableExchange(std::vector<T>& v, Before before) {
    std::stable_sort(v.begin(), v.end(), before);
}

std::string fixed(const std::string& s, std::size_t width) {
    std::string out = s.substr(0, std::min(width, s.size()));
    out.resize(width, ' ');
    return out;
}

}  // namespace

std::vector<RoundRobinRow> roundRobinMatches(const std::vector<PlayerRecord>& players,
                                             const std::vector<TeeOrderEntry>& teeOrder, int n, ResultSort sort) {
    const int positions = std::max(0, std::min({n, static_cast<int>(teeOrder.size())}));
    std::vector<RoundRobinRow> rows;
    for (int pos = 1; pos <= positions; ++pos) {
        const int record = teeOrder[static_cast<std::size_t>(pos - 1)].record;
        if (!at(players, record)) continue;
        rows.push_back({record, pos, 0});
    }
    auto rowAt = [&](int pos) -> RoundRobinRow* {
        for (auto& r : rows)
            if (r.position == pos) return &r;
        return nullptr;
    };
    for (int pos = 1; pos + 1 <= positions; pos += 2) {
        RoundRobinRow* a = rowAt(pos);
        RoundRobinRow* b = rowAt(pos + 1);
        if (!a || !b) continue;
        const PlayerRecord& pa = *at(players, a->record);
        const PlayerRecord& pb = *at(players, b->record);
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

std::vector<RoundRobinRow> scoreRoundRobin(TournamentData& data, ResultSort sort, bool addToTotals) {
    std::vector<PlayerRecord> players;
    for (int r = 1; r <= data.playerCount(); ++r) players.push_back(data.readPlayer(r).value_or(PlayerRecord{}));
    if (players.empty()) return {};
    const std::vector<RoundRobinRow> rows =
        roundRobinMatches(players, data.indexes().teeOrder, players.front().RoundsTotal, sort);
    for (const RoundRobinRow& row : rows) {
        PlayerRecord p = players[static_cast<std::size_t>(row.record - 1)];
        p.RoundRobinPoints = row.points;
        if (addToTotals) {
            p.RoundRobinAdded = "Y";
            p.RoundRobinTotal = core::toFloat32(static_cast<double>(p.RoundRobinTotal) + row.points);
        }
        data.updatePlayer(row.record, p);
    }
    data.flush();
    return rows;
}

std::vector<int> roundRobinStandings(const std::vector<PlayerRecord>& players, int n) {
    std::vector<int> records;
    for (int r = 1; r <= std::min(n, static_cast<int>(players.size())); ++r) records.push_back(r);
    auto total = [&](int r) {
        const float t = at(players, r)->RoundRobinTotal;
        return std::isnan(t) ? 0.0f : t;
    };
    stableExchange(records, [&](int a, int b) { return total(a) > total(b); });
    return records;
}

std::vector<report::Line> roundRobinGroupedLines(const std::vector<PlayerRecord>& players,
                                                 const std::vector<RoundRobinRow>& rows, ResultSort sort) {
    std::vector<report::Line> lines;
    for (const RoundRobinRow& row : rows) {
        const PlayerRecord& p = *at(players, row.record);
        std::string text = " " + fixed(p.LastName.str(), 9) + " " + std::string(1, p.FirstName.bytes[0]) + ".";
        const auto& holes = sort == ResultSort::Gross ? p.HoleScore : p.NetHoleScore;
        for (std::int16_t h : holes) text += core::padLeft(std::to_string(h), 3);
        text += " " + core::padLeft(std::to_string(scoreOf(p, sort)), 3) + " ";
        text += core::padLeft(std::to_string(p.Handicap), 2);
        text += " " + core::formatOneDecimal(row.points, 5);
        lines.push_back({text});
        if (row.position % 2 == 0) lines.push_back({""});
    }
    return lines;
}

std::vector<SeasonRow> seasonStandings(const std::vector<PlayerRecord>& players, SeasonCompetition competition,
                                       ResultSort sort, int flight) {
    auto rounded = [](double v) { return core::toInt16(core::roundHalfEven(sortKey(v))); };
    std::vector<SeasonRow> rows;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& p = players[i];
        SeasonRow row;
        row.record = static_cast<int>(i) + 1;
        const int gross = rounded(p.GrossRoundTotal), net = rounded(p.NetRoundTotal);
        switch (competition) {
        case SeasonCompetition::Standard:
            row.ranking = sort == ResultSort::Gross ? gross : net;
            row.companion = sort == ResultSort::Gross ? net : gross;
            break;
        case SeasonCompetition::QuotaPoints:
            row.ranking = sort == ResultSort::Gross ? p.QuotaGrossTotal : p.QuotaNetTotal;
            row.companion = sort == ResultSort::Gross ? p.QuotaNetTotal : p.QuotaGrossTotal;
            break;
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
        row.rank = static_cast<int>(listed.size()) + 1;
        listed.push_back(row);
    }
    return listed;
}

bool recountHiddenHoleSeason(PlayerRecord& p, int counted) {
    if (counted <= 0 || !(sortKey(p.GrossRoundTotal) > 0)) return false;
    struct Round {
        int hidden;
        int gross;
    };
    std::vector<Round> rounds;
    for (std::size_t i = 0; i < RoundSlots; ++i)
        rounds.push_back({p.HiddenHoleRound[i], core::toInt16(core::roundHalfEven(sortKey(p.GrossRound[i])))});
    stableExchange(rounds, [](const Round& a, const Round& b) { return a.hidden < b.hidden; });
    int hidden = 0, gross = 0, taken = 0;
    for (const Round& r : rounds) {
        if (taken == counted) break;
        if (r.hidden < 1) continue;
        hidden += r.hidden;
        gross += r.gross;
        ++taken;
    }
    p.HiddenHoleTotal = core::toInt16(hidden);
    p.GrossRoundTotal = gross;
    return true;
}

}  // namespace tournament
