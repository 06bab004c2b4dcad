/*
 * Turns ranked score orders into placed entries, and those entries into grid rows or printed
 * lines. The two result builders walk the orders of a ResultsInput and keep record numbers and
 * places; the grid and the report then look the players up again by record number, so both steps
 * need the same player list. Hole statistics are computed apart and handed to the report. Storing
 * them changes the settings record in memory, and writing it to disk is left to the caller.
 */
#include "tournament/Results.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/Rounding.h"
#include "report/Fields.h"
#include "tournament/Callaway.h"
#include "tournament/CompetitionOutput.h"
#include "tournament/Strokes.h"

namespace tournament {

// Record numbers start at 1: with three players, 3 gives index 2, while 0 and 4 give nullptr. The
// pointer leads into the caller's vector, so it ends with that vector or its next reallocation.
const PlayerRecord* ResultsInput::player(int record) const {
    if (record < 1 || record > static_cast<int>(players.size())) return nullptr;
    return &players[static_cast<std::size_t>(record) - 1];
}

std::vector<PlayerRecord> readPlayers(const TournamentData& data) {
    std::vector<PlayerRecord> out;
    const int n = data.playerCount();
    out.reserve(static_cast<std::size_t>(n));
    // A record that cannot be read stands as a cleared one, so record numbers stay in place.
    for (int r = 1; r <= n; ++r) out.push_back(data.readPlayer(r).value_or(PlayerRecord{}));
    return out;
}

namespace {

// A gross total of 0, below 0 or NaN means the player has no score and is left out of the lists
// and statistics.
bool scored(const PlayerRecord& p) { return sortKey(p.GrossScore) > 0; }
// A flight of 0 or less admits the whole field; otherwise the player's Flight must match exactly.
bool inFlight(const PlayerRecord& p, int flight) { return flight <= 0 || p.Flight == flight; }

std::string trimmed(const std::string& s) { return report::trimLeft(report::trimRight(s)); }
std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for the negative values
    // that accented characters can have in a signed char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// A negative count gives an empty text; converted straight to size_t it would ask for an enormous
// string.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n < 0 ? 0 : n), ' '); }
// Pads the text with blanks up to the 1-based column, so the next text starts there.
void toColumn(std::string& s, int column) {
    // Column 12 pads to 11 characters. Text that already reaches the column is not cut, so a long
    // name moves what follows to the right.
    if (static_cast<int>(s.size()) < column - 1) s.resize(static_cast<std::size_t>(column - 1), ' ');
}

// The HC and NET figures of a player for the competition.
int handicapOf(const PlayerRecord& p, Competition c) {
    if (c == Competition::Callaway) return p.CallawayDeduction;
    if (c == Competition::HiddenHole) return p.HiddenHoleHandicap;
    return p.Handicap;
}
// A stored total as shown: its whole strokes. The tie-break fraction can reach 0.5 on long rounds,
// and rounded it would show a stroke that was never played.
long shown(double total) { return wholeStrokes(total); }
// The NET figure shown. Hidden Hole shows whole gross less handicap: the men's 0.014 x handicap
// in the stored net only ranks, and shown it would add a stroke from handicap 36 on.
long netShown(const PlayerRecord& p, Competition c) {
    if (c == Competition::Callaway) return callawayNetShown(p);
    if (c == Competition::HiddenHole) return hiddenHoleNetShown(p);
    return shown(p.NetScore);
}
std::string number(long v) { return std::to_string(v); }

}  // namespace

StrokePlayResult individualResults(const ResultsInput& in, Sorting sorting, int flight) {
    StrokePlayResult r;
    r.competition = in.competition;
    // Sortings other than Net, GrossNet among them, are treated as Gross, so the stored sorting
    // always matches the order walked below.
    r.sorting = sorting == Sorting::Net ? Sorting::Net : Sorting::Gross;
    r.flight = flight;
    const auto& order = r.sorting == Sorting::Net ? in.netOrder : in.grossOrder;
    int place = 0;
    for (const ScoreIndexEntry& e : order) {
        const PlayerRecord* p = in.player(e.record);
        if (!p || !scored(*p) || !inFlight(*p, flight)) continue;
        // The place rises after the filters, so a flight's list runs 1, 2, 3 without gaps. Equal
        // scores get successive places in index order, not a shared one.
        r.entries.push_back({e.record, ++place, r.sorting == Sorting::Gross});
    }
    return r;
}

StrokePlayResult grossNetSplitResults(const ResultsInput& in, int flight) {
    StrokePlayResult r;
    r.competition = in.competition;
    r.sorting = Sorting::GrossNet;
    r.flight = flight;
    // Indexed by record number directly, hence the extra slot; slot 0 stays unused.
    std::vector<char> taken(in.players.size() + 1, 0);
    auto pick = [&](const std::vector<ScoreIndexEntry>& order) {
        for (const ScoreIndexEntry& e : order) {
            const PlayerRecord* p = in.player(e.record);
            // The null test must come first: it rejects record numbers outside the list before
            // they index taken. Flight is not tested here, because players of other flights still
            // use up places.
            if (!p || !scored(*p) || taken[static_cast<std::size_t>(e.record)]) continue;
            taken[static_cast<std::size_t>(e.record)] = 1;
            return e.record;
        }
        // 0 is no record number, so it tells the loop that the order has nobody left.
        return 0;
    };
    // Scans resume from the start each time, as the list is at most a few hundred players.
    int place = 0;
    // With gross order A, B, C and net order A, C, B, A takes gross 1, C net 1 and B gross 2; the
    // next net pick finds nobody and the loop ends. Each successful pick marks one more player, so
    // the loop cannot run forever.
    for (;;) {
        const int gross = pick(in.grossOrder);
        if (!gross) break;
        ++place;
        // The place was given before this test, so the list of one flight can show gaps such as 1,
        // 4, 5.
        if (inFlight(*in.player(gross), flight)) r.entries.push_back({gross, place, true});
        const int net = pick(in.netOrder);
        if (!net) break;
        if (inFlight(*in.player(net), flight)) r.entries.push_back({net, place, false});
    }
    return r;
}

HoleStatistics computeHoleStatistics(const ResultsInput& in, const CourseSettingRecord& course, int flight) {
    HoleStatistics s;
    std::array<double, 18> sum{};
    for (const ScoreIndexEntry& e : in.grossOrder) {
        const PlayerRecord* p = in.player(e.record);
        if (!p || !scored(*p) || !inFlight(*p, flight)) continue;
        // One hole above 0 is enough to count the round as entered by holes; without it the player
        // adds to totalOnly and to nothing else.
        const bool holes = std::any_of(p->HoleScore.begin(), p->HoleScore.end(), [](std::int16_t v) { return v > 0; });
        if (!holes) {
            ++s.totalOnly;
            continue;
        }
        ++s.players;
        const auto& par = ladySex(p->Sex) ? course.LadyPar : course.MenPar;
        for (std::size_t h = 0; h < 18; ++h) {
            const int score = p->HoleScore[h];
            // A hole without a score is left out of both the sum and the divisor.
            if (score <= 0) continue;
            sum[h] += score;
            ++s.counted[h];
            // Exact matches only. On a par 5, a 5 is a par, a 4 a birdie and a 3 an eagle; a 2, or
            // a score over par, is counted in none of them. A par left at 0 gives no par.
            if (par[h] == score) ++s.pars;
            else if (par[h] == score + 1) ++s.birdies;
            else if (par[h] == score + 2) ++s.eagles;
        }
    }
    // Scaling by ten around the rounding keeps one decimal: 13 strokes by 3 players give 4.333,
    // then 43.33, 43 and 4.3. A hole nobody played keeps 0 and avoids a division by zero.
    for (std::size_t h = 0; h < 18; ++h)
        if (s.counted[h] > 0)
            s.average[h] = static_cast<float>(core::roundHalfEven(sum[h] / s.counted[h] * 10) / 10);
    return s;
}

void storeHoleStatistics(TournamentSettingsRecord& settings, const HoleStatistics& stats) {
    settings.HoleAverage = stats.average;
    // The field has 16 bits; the clamp stops a larger count from wrapping to a negative number.
    settings.HoleAverageCount = static_cast<std::int16_t>(std::clamp(stats.players, 0, 32767));
}

std::string competitionLabel(Competition c) {
    if (c == Competition::Callaway) return " Callaway ";
    if (c == Competition::HiddenHole) return " Hidden Hole ";
    return " Standard ";
}

std::string flightLabel(int flight) { return flight <= 0 ? "  Flight All" : "  Flight " + std::to_string(flight); }

report::Grid resultsGrid(const std::string& caption, bool roundRobin) {
    report::Grid g;
    g.caption = caption;
    g.columns = {{roundRobin ? "PT" : "GR", 590, true}, {roundRobin ? "TP" : "NT", 630, true},
                 {"Player's Name", 3500, false},       {"IC", 300, false},
                 {"GR", 575, true},                     {"HC", 390, true},
                 {"NT", 575, true}};
    // GR and NT each head two columns in the usual grid, so the column index goes along with the
    // title to tell them apart.
    for (std::size_t i = 0; i < g.columns.size(); ++i) g.columns[i].csvTitle = resultsCsvName(i, g.columns[i].title);
    return g;
}

report::Grid strokePlayGrid(const StrokePlayResult& result, const ResultsInput& in) {
    const bool split = result.sorting == Sorting::GrossNet;
    const std::string caption = split ? "Gross/Net Sort - " + competitionLabel(result.competition) + flightLabel(result.flight)
                                      : sortingText(static_cast<int>(result.sorting)) + " Sort - " +
                                            competitionLabel(result.competition) + flightLabel(result.flight);
    report::Grid g = resultsGrid(caption);
    g.rows.reserve(result.entries.size());
    for (const ResultEntry& e : result.entries) {
        const PlayerRecord* p = in.player(e.record);
        if (!p) continue;
        auto& row = g.addRow();
        // The place goes under GR or NT according to the kind of place, and the other of the two
        // cells is left as addRow made it.
        row[e.grossPlace ? 0 : 1] = number(e.place);
        const std::string last = report::trimRight(p->LastName.str());
        const std::string first = report::trimRight(p->FirstName.str());
        // The split list shows the first name first, the individual lists the last name first.
        row[2] = split ? " " + first + " " + last : " " + last + " " + first;
        row[3] = p->InCompetition.str();
        row[4] = number(shown(p->GrossScore));
        row[5] = number(handicapOf(*p, result.competition));
        row[6] = number(netShown(*p, result.competition));
    }
    return g;
}

std::string longDate(const core::Date& d) {
    char buf[16];
    // The remainders bound the width of each part, so the text fits the 16-byte buffer even for a
    // damaged date. 5 March 2024 gives 03-05-2024.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
    return buf;
}

std::string resultsTitle(const TournamentSettingsRecord& settings, const std::string& competition, int flight,
                         int blanksBefore, int blanksBeforeDate, const core::Date& today) {
    // fillTitleCodes writes into the record it is given, so it gets a copy and the caller's
    // settings stay unchanged.
    TournamentSettingsRecord s = settings;
    fillTitleCodes(s);
    return blanks(blanksBefore) + upper(titleFromCodes(s)) + upper(competition) + upper(flightLabel(flight)) +
           blanks(blanksBeforeDate) + longDate(today);
}

namespace {

const char* const Heading1 = "   GR  NT  NAME                                                     GRS HC NET";
const char* const Heading2 = "  --- ---  ----                                                     --- -- ---";

void addPlayer(report::Report& out, const ResultEntry& e, const PlayerRecord& p, Competition c, bool split) {
    // Line 1: place under GR or NT, the name in bold, the home course.
    report::Line one;
    // Width 3 ends the number at column 5, under GR; width 7 ends it at column 9, under NT.
    one.text = "  " + report::whole(e.place, e.grossPlace ? 3 : 7);
    toColumn(one.text, 12);
    one.text += report::trimRight(p.LastName.str()) + " " + report::trimRight(p.FirstName.str());
    // The span is taken before the home course is added, so the bold type covers the place and the
    // name but not the course.
    one.boldSpans.push_back({0, static_cast<int>(one.text.size())});
    one.text += " " + trimmed(p.HomeCourse.str());
    // In a split list the reduction belongs to the gross place and is left off a net place, where
    // it follows the course directly instead of standing at column 68.
    if (c == Competition::Callaway && p.DoubleParReduction > 0 && (!split || e.grossPlace)) {
        if (!split) toColumn(one.text, 68);
        one.text += " RED: " + std::to_string(p.DoubleParReduction);
    }
    out.add(std::move(one));

    // Line 2: the hole scores, the front-nine sum in bold, gross (bold), HC, net (bold).
    report::Line two;
    two.text = blanks(9);
    int front = 0;
    for (std::size_t h = 0; h < 18; ++h) {
        two.text += report::whole(p.HoleScore[h], 3);
        if (h < 9) front += p.HoleScore[h];
        // The sum appears once, after the ninth hole, and is left out when the front nine has no
        // strokes.
        if (h == 8 && front > 0) {
            two.text += " ";
            two.boldSpans.push_back({static_cast<int>(two.text.size()), 3});
            two.text += report::whole(front, 3);
        }
    }
    two.text += " ";
    // With a front-nine sum the text is already 9 + 27 + 4 + 27 + 1 = 68 characters long. Without
    // it the line is four shorter, and this padding keeps the totals under their headings.
    if (!split) toColumn(two.text, 69);
    // Bold spans start at the current length, so each must be recorded before its number is
    // appended.
    two.boldSpans.push_back({static_cast<int>(two.text.size()), 3});
    two.text += report::whole(shown(p.GrossScore), 3) + " " + report::whole(handicapOf(p, c), 2) + " ";
    two.boldSpans.push_back({static_cast<int>(two.text.size()), 3});
    two.text += report::whole(netShown(p, c), 3);
    out.add(std::move(two));
}

std::string counted(int n) { return " " + std::to_string(n) + " "; }

void addHoleStatistics(report::Report& out, const HoleStatistics& s) {
    out.add("");
    // The count is of the players the averages are taken over; rounds entered as a total only
    // are named apart, since they add nothing to any hole.
    std::string heading = "           AVERAGE STROKES PER HOLE - PLAYERS:" + counted(s.players);
    if (s.totalOnly > 0) heading += "(" + std::to_string(s.totalOnly) + " TOTAL ONLY NOT COUNTED)";
    out.addBold(heading);
    out.add("");
    double all = 0;
    for (std::size_t nine = 0; nine < 2; ++nine) {
        std::string line = blanks(9);
        double sum = 0;
        for (std::size_t h = nine * 9; h < nine * 9 + 9; ++h) {
            line += report::oneDecimal(s.average[h], 5);
            sum += s.average[h];
        }
        all += sum;
        // The first line closes with the front nine's sum, the second with the sum of all eighteen
        // holes. The sums add averages already rounded to tenths, and rounding again removes the
        // residue of binary fractions.
        line += report::oneDecimal(core::roundTenths(nine == 0 ? sum : all), 7);
        out.add(line);
    }
    out.add("");
    out.add("           PARS:" + counted(s.pars) + "   BIRDIES:" + counted(s.birdies) + "   EAGLES" +
            counted(s.eagles));
}

}  // namespace

report::Report strokePlayReport(const StrokePlayResult& result, const ResultsInput& in,
                                const TournamentSettingsRecord& settings, const core::Date& today,
                                const HoleStatistics* holeStatistics) {
    const bool split = result.sorting == Sorting::GrossNet;
    report::Report out;
    // A grid without entries is built just for its caption, so the window and the printed report
    // carry the same wording.
    out.caption = strokePlayGrid(StrokePlayResult{result.competition, result.sorting, result.flight, {}}, in).caption;
    out.rules.breakAt = split ? 53 : 54;
    out.rules.repeatHeading = {report::Line{Heading1, true}, report::Line{Heading2, true}};
    out.addBold(resultsTitle(settings, competitionLabel(result.competition), result.flight, 2, split ? 5 : 2, today));
    out.addBold(Heading1);
    out.addBold(Heading2);
    for (const ResultEntry& e : result.entries)
        if (const PlayerRecord* p = in.player(e.record)) addPlayer(out, e, *p, result.competition, split);
    // Statistics passed with a net or split list are ignored.
    if (!split && result.sorting == Sorting::Gross && holeStatistics) addHoleStatistics(out, *holeStatistics);
    return out;
}

}  // namespace tournament
