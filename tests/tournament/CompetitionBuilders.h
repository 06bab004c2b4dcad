#pragma once
// Scored players, indexes and runs for the competition tests.
#include <initializer_list>
#include <string>
#include <vector>

#include "TournamentBuilders.h"
#include "tournament/CompetitionOutput.h"
#include "tournament/TournamentData.h"

namespace testing_support {

// 18 hole values, hole 1 first.
inline tournament::HoleArray holes(std::initializer_list<int> values) {
    tournament::HoleArray h{};
    std::size_t i = 0;
    for (int v : values) h[i++] = static_cast<std::int16_t>(v);
    return h;
}
inline tournament::HoleArray allHoles(int value) {
    tournament::HoleArray h{};
    h.fill(static_cast<std::int16_t>(value));
    return h;
}

// A player who played these holes: GrossScore is their sum; net values are the same holes unless given.
inline tournament::PlayerRecord scoredPlayer(const char* last, const char* first, const tournament::HoleArray& gross,
                                             int sex = 0) {
    tournament::PlayerRecord p = player(last, first, 0, sex);
    p.HoleScore = gross;
    p.NetHoleScore = gross;
    int sum = 0;
    for (auto v : gross) sum += v;
    p.GrossScore = sum;
    p.NetScore = sum;
    return p;
}

// Places a player in a group at a tee order.
inline tournament::PlayerRecord grouped(tournament::PlayerRecord p, int group, int teeOrder) {
    p.GroupNumber = static_cast<std::int16_t>(group);
    p.TeeOrder = static_cast<std::int16_t>(teeOrder);
    return p;
}

// TeeOrderList of the players, in tee order (ties in record order).
inline std::vector<tournament::TeeOrderEntry> teeOrderOf(const std::vector<tournament::PlayerRecord>& players) {
    std::vector<tournament::TeeOrderEntry> out;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].TeeOrder > 0) out.push_back({players[i].TeeOrder, static_cast<int>(i) + 1});
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.TeeOrder < b.TeeOrder; });
    return out;
}

// A score index taking the records in the order given.
inline std::vector<tournament::ScoreIndexEntry> indexOf(const std::vector<tournament::PlayerRecord>& players,
                                                        std::initializer_list<int> records, bool net = false) {
    std::vector<tournament::ScoreIndexEntry> out;
    for (int r : records) {
        const auto& p = players[static_cast<std::size_t>(r - 1)];
        out.push_back({r, net ? p.NetScore : p.GrossScore});
    }
    return out;
}
// GrossScoreIndex: ascending gross, ties in record order.
inline std::vector<tournament::ScoreIndexEntry> grossIndexOf(const std::vector<tournament::PlayerRecord>& players) {
    std::vector<tournament::ScoreIndexEntry> out;
    for (std::size_t i = 0; i < players.size(); ++i) out.push_back({static_cast<int>(i) + 1, players[i].GrossScore});
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.score < b.score; });
    return out;
}

inline tournament::CompetitionRun competitionRun(tournament::ScoreBasis basis, int flight = 0) {
    return {basis, flight, "Fairlow Quillet ", {2026, 12, 13}};
}

inline std::string pad(const std::string& s, std::size_t width) {
    std::string out = s;
    out.resize(width, ' ');
    return out;
}

}  // namespace testing_support
