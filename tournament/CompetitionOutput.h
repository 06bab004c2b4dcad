#pragma once
// What the competition reports (Callaway, Hidden Hole, group results, quota points, skins) share:
// the run's choices, the results display window's grid rows, and the printed page's title,
// columns and order helpers. Each report is produced as data twice: grid rows for the display
// window and report lines for paper.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Dates.h"
#include "report/Fields.h"
#include "report/Grid.h"
#include "report/Report.h"
#include "tournament/Records.h"
#include "tournament/Strokes.h"
#include "tournament/TournamentData.h"

namespace tournament {

enum class ScoreBasis { Gross, Net };

// What one run of a competition report is asked for.
struct CompetitionRun {
    ScoreBasis basis = ScoreBasis::Gross;
    int flight = 0;            // 0 = all flights
    std::string productTitle;  // as read back from TitleCodes
    core::Date today;
};

// One row of the display window's seven columns.
using CompetitionCells = std::array<std::string, 7>;

struct CompetitionGrid {
    std::string caption;
    CompetitionCells titles{"GR", "NT", "Player's Name", "IC", "GR", "HC", "NT"};
    std::vector<CompetitionCells> rows;  // grid rows 1 downward
};

// The name a results column takes in a CSV file, where the window's short titles repeat ("GR"
// is the gross place and the gross score): a name a spreadsheet can use.
inline std::string resultsCsvName(std::size_t column, const std::string& title) {
    static const struct { std::size_t column; const char* title; const char* name; } names[] = {
        {0, "GR", "Gross Place"}, {0, "PT", "Points"},         {1, "NT", "Net Place"}, {1, "TP", "Total Points"},
        {2, "Player's Name", "Player"}, {3, "IC", "In Competition"}, {4, "GR", "Gross"}, {5, "HC", "Handicap"},
        {6, "NT", "Net"}};
    for (const auto& n : names)
        if (n.column == column && title == n.title) return n.name;
    return title;
}

// The results window's grid of a competition report: the same widths and alignment as every
// results list, with the report's own column titles.
inline report::Grid resultsWindowGrid(const CompetitionGrid& g) {
    static constexpr int twips[7] = {590, 630, 3500, 300, 575, 390, 575};
    static constexpr bool right[7] = {true, true, false, false, true, true, true};
    report::Grid out;
    out.caption = g.caption;
    for (std::size_t i = 0; i < 7; ++i)
        out.columns.push_back({g.titles[i], twips[i], right[i], resultsCsvName(i, g.titles[i])});
    out.rows.reserve(g.rows.size());
    for (const CompetitionCells& row : g.rows) out.rows.emplace_back(row.begin(), row.end());
    return out;
}

// A competition report for both destinations.
struct CompetitionReport {
    CompetitionGrid display;
    report::Report printed;
};

// (total, record) of a ranking array.
struct RankedPlayer {
    int record = 0;
    double total = 0;
    bool operator==(const RankedPlayer&) const = default;
};

// The players of the open tournament, player record n at [n - 1] (an unreadable record reads as
// a cleared one, so positions keep their record numbers).
inline std::vector<PlayerRecord> competitionPlayers(const TournamentData& data) {
    std::vector<PlayerRecord> out;
    out.reserve(static_cast<std::size_t>(data.playerCount() > 0 ? data.playerCount() : 0));
    for (int r = 1; r <= data.playerCount(); ++r) out.push_back(data.readPlayer(r).value_or(PlayerRecord{}));
    return out;
}
// Saves the changed records (the record numbers a store function returns), each in place; false when a
// write failed, the others still being written.
inline bool saveCompetitionFields(TournamentData& data, const std::vector<PlayerRecord>& players,
                               const std::vector<int>& changed) {
    bool ok = true;
    for (int r : changed) {
        if (r < 1 || r > static_cast<int>(players.size())) continue;
        ok = data.updatePlayer(r, players[static_cast<std::size_t>(r - 1)]) && ok;
    }
    return ok;
}

namespace competition {

// Repeated passes of neighbour exchanges until none is made, exchanging only a strictly
// out-of-order pair: that is a stable sort, so equal keys keep the order they were appended in.
template <typename T, typename Key>
void sortAscendingKeepingTies(std::vector<T>& v, Key key) {
    std::stable_sort(v.begin(), v.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
}
template <typename T, typename Key>
void sortDescendingKeepingTies(std::vector<T>& v, Key key) {
    std::stable_sort(v.begin(), v.end(), [&](const T& a, const T& b) { return key(a) > key(b); });
}

inline bool inCompetition(const PlayerRecord& p) { return p.InCompetition.bytes[0] == 'Y'; }
inline std::string competitionFlag(const PlayerRecord& p) { return std::string(1, p.InCompetition.bytes[0]); }
inline bool lady(const PlayerRecord& p) { return ladySex(p.Sex); }
inline const HoleArray& parsOf(const CourseSettingRecord& course, const PlayerRecord& p) {
    return lady(p) ? course.LadyPar : course.MenPar;
}
inline bool inFlight(const PlayerRecord& p, int flight) { return flight == 0 || p.Flight == flight; }
inline bool scored(const PlayerRecord& p) { return sortKey(p.GrossScore) > 0; }
// A hole counts as played by its gross strokes; a net value of 0 (an ace netting 0) still counts.
inline bool holePlayed(const PlayerRecord& p, std::size_t hole) { return p.HoleScore[hole] > 0; }
inline int holeValue(const PlayerRecord& p, std::size_t hole, ScoreBasis basis) {
    return basis == ScoreBasis::Gross ? p.HoleScore[hole] : p.NetHoleScore[hole];
}

inline std::string lastName(const PlayerRecord& p) { return report::trimRight(p.LastName.str()); }
inline std::string firstName(const PlayerRecord& p) { return report::trimRight(p.FirstName.str()); }
// The display grid's name: a blank, the last name, a blank, the first name.
inline std::string gridName(const PlayerRecord& p) {
    std::string s(1, ' ');
    return s.append(lastName(p)).append(1, ' ').append(firstName(p));
}
inline std::string number(int value) { return std::to_string(value); }

inline std::string basisWord(ScoreBasis b) { return b == ScoreBasis::Gross ? "Gross" : "Net"; }
inline std::string flightText(int flight) { return flight == 0 ? "  Flight All" : "  Flight " + std::to_string(flight); }
inline std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n < 0 ? 0 : n), ' '); }
// The printed date: mm-dd-yyyy.
inline std::string printedDate(const core::Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
    return buf;
}
// The printed title line (bold): blanks, the product title, the competition label and the flight
// label in capitals, blanks and the date.
inline report::Line titleLine(int before, const CompetitionRun& run, const std::string& label, int beforeDate) {
    return {blanks(before) + upper(run.productTitle) + upper(label) + upper(flightText(run.flight)) +
                blanks(beforeDate) + printedDate(run.today),
            true};
}
// Text placed at a 1-based column, the line padded with blanks up to it.
inline void at(std::string& line, int column, const std::string& text) {
    if (static_cast<int>(line.size()) < column - 1) line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
}
// The page: headings in bold, repeated after each new page, the break tested at `limit`.
inline void pageSetUp(report::Report& r, int limit, const std::vector<std::string>& headings) {
    r.rules.breakAt = limit;
    r.rules.repeatHeading.clear();
    for (const auto& h : headings) r.rules.repeatHeading.push_back({h, true});
}

}  // namespace competition
}  // namespace tournament
