/*
 * Builds the round-robin and season lists, each in two forms at once: a grid of text cells for
 * display and a page with bold spans for paper. Each report sets up its captions and headings
 * through a page helper, then walks an order of players and adds a grid row and printed lines for
 * each one. Record numbers count from 1 and are turned into vector places by playerAt. The reports
 * only read the players; recountHiddenHoleSeasons changes them and has to run before
 * hiddenHoleSeasonReport, which takes the stored totals as they are.
 */
#include "tournament/SeasonReports.h"

#include <algorithm>
#include <cmath>


namespace tournament {

namespace {

using namespace competition;

// Round robin, first page.
const char* const GroupedHeading1 = " NAME                                                               SCR HC PTS";
const char* const GroupedHeading2 = " ----                                                               --- -- ---";
const char* const TotalsHeading1 = " NAME                                                              ";
const char* const TotalsHeading2 = " ----                       HCAP    TOTAL";
const int RoundRobinPageLimit = 53;

// Seasonal totals.
const char* const SeasonHeading1 = "   GR  NT  NAME                                                  GRS   NET";
const char* const SeasonHeading2 = "  --- ---  ----                                                 ----  ----";
const int SeasonPageLimit = 54;
// Round values per printed line: a player with more rounds has the rest on a second line, each
// round keeping its column; the totals end the player's last line.
const int ValuesPerLine = 13;
const int ValuesColumn = 10;
// Thirteen values of width 4 starting at column 10 end at column 61, which leaves room before the
// totals. Changing ValuesPerLine or the value width moves that end and may call for another column
// here.
const int TotalsColumn = 64;

// Record n lives at index n - 1; a number outside the list gives null. The pointer leads into the
// caller's vector, so it holds only while that vector is not resized.
const PlayerRecord* playerAt(const std::vector<PlayerRecord>& players, int record) {
    if (record < 1 || record > static_cast<int>(players.size())) return nullptr;
    return &players[static_cast<std::size_t>(record - 1)];
}

// A damaged float that is NaN or infinite would otherwise print as a word in a column of numbers.
float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

// A number for the grid: no leading blanks, nothing for 0.
std::string cell(int value) { return value == 0 ? std::string() : number(value); }
// Round-robin points with one decimal in their width and the leading 0 kept ("0.5", "0.0"): a
// lost match prints as 0.0, not as blanks.
std::string pointsText(float value, int width) {
    char buf[32];
    // The width is a minimum: 0.5 in width 5 becomes two blanks and "0.5", while a longer number
    // pushes the line wider. snprintf cuts the text at the buffer's size.
    std::snprintf(buf, sizeof buf, "%*.1f", width, static_cast<double>(finiteOrZero(value)));
    return buf;
}
// The grid's cell: blank for 0, otherwise as printed without the leading blanks.
std::string pointsCell(float value, int width) {
    // The test is on the value before rounding, so 0.04 is not blank but shows as "0.0".
    return finiteOrZero(value) == 0 ? std::string() : report::trimLeft(pointsText(value, width));
}

// Stored net scores can carry a tie-break fraction, so totals pass through here to become whole
// strokes before they are shown.
int wholeTotal(double stored) { return wholeStrokes(sortKey(stored)); }

std::string sortWord(ScoreBasis basis) { return basis == ScoreBasis::Gross ? " Gross " : " Net "; }

// A line of which the part from `boldFrom` on prints in bold.
report::Line boldFrom(std::string text, std::size_t from) {
    report::Line line{std::move(text)};
    // A start at or past the end of the text adds no span, which also keeps the unsigned
    // subtraction from wrapping round.
    if (from < line.text.size())
        line.boldSpans.push_back({static_cast<int>(from), static_cast<int>(line.text.size() - from)});
    return line;
}

report::Report roundRobinPage(const CompetitionRun& run, const std::string& caption, const std::string& listing,
                              const char* heading1, const char* heading2) {
    report::Report r;
    r.caption = caption;
    // Later pages repeat the headings of the first, so every column keeps its title.
    pageSetUp(r, RoundRobinPageLimit, {heading1, heading2});
    r.addBold(" " + upper(run.productTitle) + " " + upper(sortWord(run.basis)) + " ROUND ROBIN " + listing +
              blanks(5) + printedDate(run.today));
    r.addBold(heading1);
    r.addBold(heading2);
    return r;
}

std::string roundRobinCaption(const CompetitionRun& run, const char* listing) {
    return sortWord(run.basis) + " Round Robin " + listing;
}

CompetitionGrid roundRobinGrid(const std::string& caption) {
    CompetitionGrid g;
    g.caption = caption;
    g.titles[0] = "PT";
    g.titles[1] = "TP";
    return g;
}

// The round values of a player's line 2 (and 3): from column 10, each in width 4, blank for 0;
// then, in bold, a blank and the two totals at column 64.
void addRoundValues(report::Report& r, const std::vector<int>& values, bool secondLine, int grossType,
                    int netType) {
    auto valuesFrom = [&](int first) {
        std::string line = blanks(ValuesColumn - 1);
        // Places past the end of the list count as 0 and print blank, so the line has the same
        // length however many rounds there are.
        for (int i = first; i < first + ValuesPerLine; ++i)
            line += report::whole(i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : 0, 4);
        return line;
    };
    std::string line = valuesFrom(0);
    // The first thirteen values go out as a plain line, and the line is begun again at the
    // fourteenth value. The totals below are thus added once, to whichever line comes last.
    if (secondLine) {
        r.add(line);
        line = valuesFrom(ValuesPerLine);
    }
    // Measured before the blank is added, so the bold part starts at that blank and covers both
    // totals.
    const std::size_t bold = line.size();
    line += " ";
    at(line, TotalsColumn, report::whole(grossType, 5) + report::whole(netType, 6));
    r.add(boldFrom(std::move(line), bold));
}

// Line 1 of a seasonal entry, in bold: the rank under "GR" or "NT", the name at column 12.
void addRankLine(report::Report& r, int rank, ScoreBasis basis, const PlayerRecord& p) {
    // After two blanks, width 3 ends the rank at column 5, under "GR", and width 7 ends it at
    // column 9, under "NT".
    std::string line = blanks(2) + report::whole(rank, basis == ScoreBasis::Gross ? 3 : 7);
    at(line, 12, lastName(p) + " " + firstName(p));
    r.addBold(std::move(line));
}

report::Report seasonPage(const CompetitionRun& run, const std::string& label, const std::string& caption) {
    report::Report r;
    r.caption = caption;
    pageSetUp(r, SeasonPageLimit, {SeasonHeading1, SeasonHeading2});
    r.add(titleLine(2, run, label, 2));
    r.addBold(SeasonHeading1);
    r.addBold(SeasonHeading2);
    return r;
}

std::string seasonCaption(ScoreBasis basis, const std::string& label, int flight) {
    return basisWord(basis) + " Sort - " + label + flightText(flight);
}

// The round values a player's line shows, slot 1 first.
std::vector<int> roundValues(const PlayerRecord& p, SeasonCompetition competition, ScoreBasis basis) {
    // One value for each slot, zeros included, so that a value's index remains its round and
    // therefore its printed column.
    std::vector<int> out;
    for (std::size_t i = 0; i < RoundSlots; ++i) {
        switch (competition) {
        case SeasonCompetition::Standard:
            out.push_back(wholeTotal(basis == ScoreBasis::Gross ? p.GrossRound[i] : p.NetRound[i]));
            break;
        case SeasonCompetition::QuotaPoints:
            out.push_back(basis == ScoreBasis::Gross ? p.QuotaGrossRound[i] : p.QuotaNetRound[i]);
            break;
        // Callaway has a single set of round values, so the basis plays no part.
        case SeasonCompetition::Callaway: out.push_back(p.CallawayRound[i]); break;
        }
    }
    return out;
}

// Rounds played: the count kept in the record, or the last slot holding a value when a damaged
// count is lower, so no round played goes unprinted.
int roundsPlayed(const PlayerRecord& p, const std::vector<int>& values) {
    // The clamp keeps a damaged count within the slots. With a count of 2 and a last value in slot
    // 5 the answer is 5; with a count of 6 it stays 6, as the loop looks only at slots above the
    // count.
    int played = std::clamp<int>(p.RoundsAdded, 0, RoundSlots);
    for (int i = static_cast<int>(values.size()); i > played; --i)
        if (values[static_cast<std::size_t>(i - 1)] != 0) return i;
    return played;
}

}  // namespace

// Prints the rows in the order given, without sorting them. Each player's line has the hole values
// and score of the run's basis, while the grid shows gross and net side by side.
CompetitionReport roundRobinGroupedReport(const std::vector<PlayerRecord>& players,
                                          const std::vector<RoundRobinRow>& rows, const CompetitionRun& run) {
    const bool gross = run.basis == ScoreBasis::Gross;
    CompetitionReport out;
    out.display = roundRobinGrid(roundRobinCaption(run, "Grouped"));
    out.printed = roundRobinPage(run, out.display.caption, "GROUPED", GroupedHeading1, GroupedHeading2);
    report::Report& r = out.printed;
    for (const RoundRobinRow& row : rows) {
        const PlayerRecord* p = playerAt(players, row.record);
        if (!p) continue;
        // Positions count from 1, so partners stand at 1 and 2, 3 and 4, and so on; a blank row
        // after each even position sets the pairs apart.
        const bool pairEnds = row.position % 2 == 0;

        CompetitionCells cells{};
        cells[0] = pointsCell(p->RoundRobinPoints, 4);
        cells[1] = pointsCell(p->RoundRobinTotal, 5);
        cells[2] = gridName(*p);
        cells[3] = competitionFlag(*p);
        cells[4] = cell(wholeTotal(p->GrossScore));
        cells[5] = number(p->Handicap);
        cells[6] = cell(wholeTotal(p->NetScore));
        out.display.rows.push_back(cells);
        if (pairEnds) out.display.rows.push_back({});

        std::string line = " " + report::fit(p->LastName.str(), 9) + " " + std::string(1, p->FirstName.bytes[0]) + ".";
        for (std::size_t h = 0; h < HoleCount; ++h) line += report::whole(holeValue(*p, h, run.basis), 3);
        report::Line printed{line};
        // Paper has one score column, which follows the run's basis just as the hole values before
        // it do.
        const int score = wholeTotal(gross ? p->GrossScore : p->NetScore);
        std::string scorePart = " " + report::whole(score, 3) + " ";
        // The span is recorded before its text is appended, because the current length is where
        // that text will start. The handicap added between the two spans stays in plain type.
        printed.boldSpans.push_back({static_cast<int>(printed.text.size()), static_cast<int>(scorePart.size())});
        printed.text += scorePart + report::whole(p->Handicap, 2);
        std::string pointsPart = " " + pointsText(p->RoundRobinPoints, 5);
        printed.boldSpans.push_back({static_cast<int>(printed.text.size()), static_cast<int>(pointsPart.size())});
        printed.text += pointsPart;
        r.add(std::move(printed));
        if (pairEnds) r.add("");
    }
    return out;
}

// Lists the season's points in standings order. The grid shows both this round's points and the
// total, while paper shows the total only.
CompetitionReport roundRobinTotalsReport(const std::vector<PlayerRecord>& players, const CompetitionRun& run) {
    CompetitionReport out;
    out.display = roundRobinGrid(roundRobinCaption(run, "Totals"));
    out.printed = roundRobinPage(run, out.display.caption, "TOTALS", TotalsHeading1, TotalsHeading2);
    // The number of rounds is taken from the first player's record, so an empty list has to leave
    // here, with headings but no rows.
    if (players.empty()) return out;
    // The record numbers are used below without a null test, so the standings must name only
    // records within players.
    for (int record : roundRobinStandings(players, players.front().RoundsTotal)) {
        const PlayerRecord& p = *playerAt(players, record);
        CompetitionCells cells{};
        cells[0] = pointsCell(p.RoundRobinPoints, 4);
        cells[1] = pointsCell(p.RoundRobinTotal, 5);
        cells[2] = gridName(p);
        cells[3] = competitionFlag(p);
        // Cells 4 and 6, which hold the scores in the grouped list, stay blank here.
        cells[5] = number(p.Handicap);
        out.display.rows.push_back(cells);

        std::string line = " " + report::fit(p.LastName.str(), 15) + " " + report::fit(p.FirstName.str(), 12);
        const std::size_t bold = line.size();
        line += " " + report::whole(p.Handicap, 2) + " " + pointsText(p.RoundRobinTotal, 5);
        out.printed.add(boldFrom(std::move(line), bold));
    }
    return out;
}

// The blank at the front matters because captions join this text directly to the words before it.
std::string seasonLabel(SeasonCompetition competition) {
    switch (competition) {
    case SeasonCompetition::Standard: return " Standard Total ";
    case SeasonCompetition::Callaway: return " Callaway Total ";
    case SeasonCompetition::QuotaPoints: return " Quota Points Total";
    }
    return {};
}

// Ranks the season totals of one competition on gross or net and prints each player's rank line
// followed by the round values and both totals.
CompetitionReport multiRoundReport(const std::vector<PlayerRecord>& players, SeasonCompetition competition,
                                   const CompetitionRun& asked) {
    // A copy, because the basis may have to change and the title, caption, ranking and columns
    // must all follow the changed one.
    CompetitionRun run = asked;
    // Callaway keeps net totals only.
    if (competition == SeasonCompetition::Callaway) run.basis = ScoreBasis::Net;
    const bool gross = run.basis == ScoreBasis::Gross;
    const std::string label = seasonLabel(competition);
    CompetitionReport out;
    out.display.caption = seasonCaption(run.basis, label, run.flight);
    out.printed = seasonPage(run, label, out.display.caption);

    for (const SeasonRow& row : seasonStandings(players, competition, resultSort(run.basis), run.flight)) {
        const PlayerRecord& p = *playerAt(players, row.record);
        // A row holds the total it was ranked on and the other one beside it. In a net run with
        // ranking 290 and companion 330, gross is 330 and net is 290, so the columns keep their
        // meaning whichever way the list is sorted.
        const int grossType = gross ? row.ranking : row.companion;
        const int netType = gross ? row.companion : row.ranking;
        CompetitionCells cells{};
        cells[gross ? 0 : 1] = number(row.rank);
        cells[2] = gridName(p);
        cells[3] = competitionFlag(p);
        cells[4] = number(grossType);
        cells[6] = number(netType);
        out.display.rows.push_back(cells);

        addRankLine(out.printed, row.rank, run.basis, p);
        const std::vector<int> values = roundValues(p, competition, run.basis);
        // A player with 14 rounds gets rounds 1 to 13 on one line and round 14 on the next, with
        // the totals. The test uses rounds played, not the number of values, as the list covers
        // unused slots too.
        addRoundValues(out.printed, values, roundsPlayed(p, values) > ValuesPerLine, grossType, netType);
    }
    return out;
}

// Updates the players in place and returns the record numbers, counted from 1, of those that
// changed, so the caller can write just these. Use the same counted here as for the report, or the
// printed rounds may not match the total.
std::vector<int> recountHiddenHoleSeasons(std::vector<PlayerRecord>& players, int counted) {
    std::vector<int> changed;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (recountHiddenHoleSeason(players[i], counted)) changed.push_back(static_cast<int>(i) + 1);
    return changed;
}

// Ranks on the stored Hidden Hole totals, lowest first, and shows the seasonal gross beside them.
// The basis is net whatever was asked.
CompetitionReport hiddenHoleSeasonReport(const std::vector<PlayerRecord>& players, int counted,
                                         const CompetitionRun& asked) {
    CompetitionRun run = asked;
    run.basis = ScoreBasis::Net;
    const std::string label = " Hidden Hole Total";
    CompetitionReport out;
    out.display.caption = seasonCaption(ScoreBasis::Net, label, run.flight);
    out.printed = seasonPage(run, label, out.display.caption);

    std::vector<RankedPlayer> order;
    for (std::size_t i = 0; i < players.size(); ++i)
        order.push_back({static_cast<int>(i) + 1, static_cast<double>(players[i].HiddenHoleTotal)});
    // Players were added in record order, so equal totals stay in that order.
    sortAscendingKeepingTies(order, [](const RankedPlayer& e) { return e.total; });

    std::vector<const PlayerRecord*> listed;
    for (const RankedPlayer& e : order) {
        const PlayerRecord& p = *playerAt(players, e.record);
        // Players without a total and those of other flights are dropped after sorting, which
        // leaves the order intact and lets the ranks run from 1 within the flight.
        if (p.HiddenHoleTotal < 1 || !inFlight(p, run.flight)) continue;
        listed.push_back(&p);
    }
    int rank = 0, grossSum = 0, hiddenSum = 0;
    for (const PlayerRecord* p : listed) {
        // Ties do not share a rank: two players on 60 at the top become 1 and 2.
        ++rank;
        const int grossTotal = seasonalStrokes(p->GrossRoundTotal, p->GrossRound);
        CompetitionCells cells{};
        cells[1] = number(rank);
        cells[2] = gridName(*p);
        cells[3] = competitionFlag(*p);
        cells[4] = number(grossTotal);
        cells[6] = number(p->HiddenHoleTotal);
        out.display.rows.push_back(cells);

        std::vector<int> values;
        // The rounds come as countedHiddenHoleRounds returns them, so the length of this list
        // decides whether a second line is needed.
        for (const CountedRound& c : countedHiddenHoleRounds(*p, counted)) values.push_back(c.hidden);
        addRankLine(out.printed, rank, ScoreBasis::Net, *p);
        addRoundValues(out.printed, values, static_cast<int>(values.size()) > ValuesPerLine, grossTotal,
                       p->HiddenHoleTotal);
        grossSum += grossTotal;
        hiddenSum += p->HiddenHoleTotal;
    }
    // Flight 0 means All and gets no sum. A single flight ends with a total row even when no
    // player was listed, and its sums are then 0.
    if (run.flight != 0) {
        CompetitionCells cells{};
        cells[2] = "Total";
        cells[4] = number(grossSum);
        cells[6] = number(hiddenSum);
        out.display.rows.push_back(cells);
        std::string line = " ";
        // Same column and widths as the players' totals, so the sums stand right under them.
        at(line, TotalsColumn, report::whole(grossSum, 5) + report::whole(hiddenSum, 6));
        out.printed.addBold(std::move(line));
    }
    return out;
}

}  // namespace tournament
