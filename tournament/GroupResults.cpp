/*
 * Turns players and the tee order into ranked group results and their reports, on screen and in
 * print. Both kinds of result walk the tee order, skip ineligible entries and finish a group when
 * the next eligible player has another group number, so a group's members must stand together
 * there. Group totals work hole by hole and can pass through a scratch file; group summaries add
 * up each member's finished Callaway or Hidden Hole figures. The reports then list everyone with
 * the group's number, whether or not they counted towards its total.
 */
#include "tournament/GroupResults.h"

#include <map>

#include "core/RecordFile.h"

#include "core/Rounding.h"
#include "tournament/Callaway.h"

namespace tournament {

namespace {

using namespace competition;

// Record numbers count from 1, so record 1 is players[0]. Number 0 or one past the end gives null,
// and the walks over the tee order skip that entry. The pointer refers into the vector and holds
// only while that is not resized.
const PlayerRecord* playerAt(const std::vector<PlayerRecord>& players, int record) {
    if (record < 1 || record > static_cast<int>(players.size())) return nullptr;
    return &players[static_cast<std::size_t>(record - 1)];
}

// Shared by closeGroups and groupSummary, so that both count the same players for a flight.
bool eligible(const TeeOrderEntry& e, const PlayerRecord& p, int flight) {
    return e.TeeOrder > 0 && inCompetition(p) && inFlight(p, flight);
}

// The records of each group number, in record order.
std::map<int, std::vector<int>> membersByGroup(const std::vector<PlayerRecord>& players) {
    std::map<int, std::vector<int>> out;
    for (std::size_t i = 0; i < players.size(); ++i) out[players[i].GroupNumber].push_back(static_cast<int>(i) + 1);
    return out;
}

// A group without players gives the shared empty list, so callers can loop over the result without
// a test. Otherwise the reference points into byGroup, which must outlive it.
const std::vector<int>& membersOf(const std::map<int, std::vector<int>>& byGroup, int group) {
    static const std::vector<int> none;
    const auto it = byGroup.find(group);
    return it == byGroup.end() ? none : it->second;
}

std::string initialsName(const PlayerRecord& p, const char* after) {
    return " " + report::fit(p.LastName.str(), 9) + " " + std::string(1, p.FirstName.bytes[0]) + after;
}

// A member's printed line: the name and holes given, then gross (bold), HC and net (bold).
report::Line figuresLine(std::string text, int gross, int handicap, int net) {
    report::Line line;
    text += " ";
    line.boldSpans.push_back({static_cast<int>(text.size()), 3});
    text += report::whole(gross, 3) + " " + report::whole(handicap, 2) + " ";
    line.boldSpans.push_back({static_cast<int>(text.size()), 3});
    text += report::whole(net, 3);
    line.text = std::move(text);
    return line;
}

const char* totalsLabel(GroupForm form) { return form == GroupForm::BestBall ? " Best Ball " : " Standard "; }
const char* summaryLabel(SummaryCompetition c) { return c == SummaryCompetition::Callaway ? " Callaway " : " Hidden Hole "; }

const char* const TotalsHeading1 = " NAME                                                               GRS HC NET";
const char* const TotalsHeading2 = " ----                                                               --- -- ---";
const char* const TotalsNextHeading1 = "   NAME                                                             GRS HC NET";
const char* const TotalsNextHeading2 = "   ----                                                             --- -- ---";

}  // namespace

// --- Group totals ------------------------------------------------------------------------------

std::vector<GroupScore> closeGroups(const std::vector<PlayerRecord>& players, const std::vector<TeeOrderEntry>& teeOrder,
                                    GroupForm form, ScoreBasis basis, int flight) {
    const bool bestBall = form == GroupForm::BestBall;
    std::vector<GroupScore> closed;
    // A best ball hole starts at NoBestBall, so that a lower score replaces it; a team total
    // starts at 0 and is added to.
    auto fresh = [&](int group) {
        GroupScore g;
        g.group = group;
        g.holes.fill(static_cast<std::int16_t>(bestBall ? NoBestBall : 0));
        return g;
    };
    // Group 1 is only a starting value. If the first eligible player is in group 3, close finds no
    // members and adds nothing, and a fresh group 3 takes over.
    GroupScore current = fresh(1);
    int members = 0;
    // The total is summed from the holes when the group ends. Best ball leaves out holes still at
    // NoBestBall: with 4 and 5 on two holes and the rest unplayed the total is 9, not 329.
    auto close = [&] {
        if (members == 0) return;
        current.total = 0;
        for (std::int16_t v : current.holes)
            if (!bestBall || v < NoBestBall) current.total += v;
        closed.push_back(current);
    };
    for (const TeeOrderEntry& e : teeOrder) {
        const PlayerRecord* p = playerAt(players, e.record);
        if (!p || !eligible(e, *p, flight)) continue;
        // Only a change of number ends a group. A number that comes back later in the tee order
        // would start a second entry for the same group.
        if (p->GroupNumber != current.group) {
            close();
            current = fresh(p->GroupNumber);
            members = 0;
        }
        // Counted before the holes are looked at, so a group whose eligible members have no played
        // hole is still reported, with a total of 0.
        ++members;
        for (std::size_t h = 0; h < HoleCount; ++h) {
            // Played is decided by the gross strokes, so an ace netting 0 counts and a cleared
            // member's old net values never do.
            if (!holePlayed(*p, h)) continue;
            const int score = holeValue(*p, h, basis);
            if (bestBall) {
                if (score < current.holes[h]) current.holes[h] = static_cast<std::int16_t>(score);
            } else {
                current.holes[h] = core::toInt16(current.holes[h] + score);
            }
        }
    }
    // No further change of number follows the last group, so it is closed here; with no eligible
    // player at all this adds nothing.
    close();
    return closed;
}

void rankGroups(std::vector<GroupScore>& groups) {
    sortAscendingKeepingTies(groups, [](const GroupScore& g) { return g.total; });
}

std::vector<GroupScore> groupTotals(const std::vector<PlayerRecord>& players, const std::vector<TeeOrderEntry>& teeOrder,
                                    GroupForm form, ScoreBasis basis, int flight) {
    std::vector<GroupScore> groups = closeGroups(players, teeOrder, form, basis, flight);
    rankGroups(groups);
    return groups;
}

// --- Scratch file ------------------------------------------------------------------------------

bool writeGroupScratch(const std::string& path, const std::vector<GroupScore>& groups) {
    // Records an interrupted run left behind would be read back with this run's groups.
    if (core::fileExists(path) && !core::removeFile(path)) return false;
    core::RecordFile<GroupScoreRecord> file;
    if (file.open(path) != 0) return false;
    for (const GroupScore& g : groups) {
        GroupScoreRecord rec;
        // The record's fields are 16 bits wide while GroupScore keeps group and total as int, so
        // both are narrowed here.
        rec.GroupNumber = core::toInt16(g.group);
        rec.GroupTotal = core::toInt16(g.total);
        rec.HoleValue = g.holes;
        // A record number of 0 means the append failed. The records written before it stay in the
        // file; passThroughGroupScratch removes them.
        if (file.append(rec) == 0) return false;
    }
    return true;
}

std::vector<GroupScore> readGroupScratch(const std::string& path) {
    std::vector<GroupScore> out;
    core::RecordFile<GroupScoreRecord> file;
    // The existence test comes first because opening a missing path would create the file. A
    // missing or unopenable file gives an empty list, just like a file without records, so the
    // caller has to compare counts.
    if (!core::fileExists(path) || file.open(path) != 0) return out;
    file.forEachImage([&](int, const std::uint8_t* image) {
        const GroupScoreRecord rec = GroupScoreRecord::decode(image);
        out.push_back({rec.GroupNumber, rec.GroupTotal, rec.HoleValue});
    });
    return out;
}

std::optional<std::vector<GroupScore>> passThroughGroupScratch(const std::string& path,
                                                               const std::vector<GroupScore>& groups) {
    // The destructor removes the file on every way out of the function. It is set up before the
    // write so that a half-written file goes too. An empty list of groups is no failure: it comes
    // back as an empty list, not as nullopt.
    struct DeleteAtEnd {
        const std::string& path;
        ~DeleteAtEnd() { core::removeFile(path); }
    } deleteAtEnd{path};
    if (!writeGroupScratch(path, groups)) return std::nullopt;
    std::vector<GroupScore> back = readGroupScratch(path);
    // Fewer records than were written: the file is not what this run wrote.
    if (back.size() != groups.size()) return std::nullopt;
    return back;
}

CompetitionReport groupTotalsReport(const std::vector<PlayerRecord>& players, const std::vector<GroupScore>& groups,
                                    GroupForm form, const CompetitionRun& run) {
    const bool gross = run.basis == ScoreBasis::Gross;
    const bool bestBall = form == GroupForm::BestBall;
    CompetitionReport out;
    out.display.caption = basisWord(run.basis) + " Sort -" + totalsLabel(form) + flightText(run.flight);
    report::Report& r = out.printed;
    r.caption = out.display.caption;
    pageSetUp(r, 53, {TotalsNextHeading1, TotalsNextHeading2});
    r.add(titleLine(1, run, totalsLabel(form), 5));
    r.addBold(TotalsHeading1);
    r.addBold(TotalsHeading2);

    const auto byGroup = membersByGroup(players);
    for (const GroupScore& g : groups) {
        // Everyone with the group number is listed, also players of another flight, so the members
        // shown need not add up to the group's total.
        for (int record : membersOf(byGroup, g.group)) {
            // The numbers come from membersByGroup over this same vector, so they are in range and
            // need no check.
            const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
            const int grossShown = wholeStrokes(p.GrossScore);
            const int netShown = wholeStrokes(p.NetScore);
            out.display.rows.push_back(
                {"", "", lastName(p) + " " + p.FirstName.str(), competitionFlag(p), number(grossShown),
                 number(p.Handicap), number(netShown)});
            std::string line = initialsName(p, ".");
            for (std::size_t h = 0; h < HoleCount; ++h) line += report::whole(holeValue(p, h, run.basis), 3);
            r.add(figuresLine(std::move(line), grossShown, p.Handicap, netShown));
        }
        CompetitionCells summary{};
        summary[2] = "SUMMARY GROUP  " + number(g.group);
        summary[3] = " ";
        // Cells 4 and 6 are the gross and net columns of the member rows above, so the total
        // stands under the figure the groups are sorted by.
        summary[gross ? 4 : 6] = number(g.total);
        out.display.rows.push_back(summary);
        out.display.rows.push_back({});

        std::string line = " " + report::whole(g.group, 3) + " SUMMARY ";
        // A hole nobody scored is passed on as 0, so that the marker 20 does not appear as a
        // score.
        for (std::int16_t v : g.holes) line += report::whole(bestBall && v >= NoBestBall ? 0 : v, 3);
        // The seven spaces equal the width of gross, HC and the blanks after them (3 + 1 + 2 + 1),
        // which moves a net total under the net column.
        line += " " + std::string(gross ? "" : "       ") + report::whole(g.total, 3);
        r.addBold(line);
        r.add("");
    }
    return out;
}

// --- Group summary -----------------------------------------------------------------------------

SummaryMember summaryMember(const PlayerRecord& p, SummaryCompetition competition) {
    SummaryMember m;
    // Without a score all figures stay 0, so the player is listed but adds nothing to the group.
    if (!scored(p)) return m;
    m.gross = wholeStrokes(p.GrossScore);
    if (competition == SummaryCompetition::Callaway) {
        bool anyHole = false;
        // One hole above 0 is enough to treat the round as entered by holes. With none, a gross of
        // 95 gives handicap 0 and net 95, and the player is marked totalOnly for the note at the
        // end of the report.
        for (std::int16_t s : p.HoleScore) anyHole = anyHole || s > 0;
        m.totalOnly = !anyHole;
        m.handicap = m.totalOnly ? 0 : p.CallawayDeduction;
        // No deduction can be worked out from a total: the whole gross counts.
        m.net = m.totalOnly ? m.gross : callawayNetShown(p);
    } else if (inCompetition(p)) {
        // A scored player outside the competition does not get here and shows gross strokes with
        // handicap and net at 0.
        m.handicap = p.HiddenHoleHandicap;
        m.net = hiddenHoleNetShown(p);
    }
    return m;
}

std::vector<GroupSummaryEntry> groupSummary(const std::vector<PlayerRecord>& players,
                                            const std::vector<TeeOrderEntry>& teeOrder, SummaryCompetition competition,
                                            ScoreBasis basis, int flight) {
    std::vector<GroupSummaryEntry> entries;
    GroupSummaryEntry current;  // group 0 until the first member: never reported
    for (const TeeOrderEntry& e : teeOrder) {
        const PlayerRecord* p = playerAt(players, e.record);
        if (!p || !eligible(e, *p, flight)) continue;
        if (p->GroupNumber != current.group) {
            // Group 0 means that no group has begun, so the first change of number pushes nothing.
            if (current.group != 0) entries.push_back(current);
            current = {p->GroupNumber, 0, 0};
        }
        const SummaryMember m = summaryMember(*p, competition);
        current.total += basis == ScoreBasis::Gross ? m.gross : m.net;
        // The reduction is gathered for either basis, though the report shows it only for net.
        if (competition == SummaryCompetition::Callaway && scored(*p)) current.reduction += p->DoubleParReduction;
    }
    // The last group is added before sorting, as no later player would push it.
    if (current.group != 0) entries.push_back(current);
    sortAscendingKeepingTies(entries, [](const GroupSummaryEntry& g) { return g.total; });
    return entries;
}

CompetitionReport groupSummaryReport(const std::vector<PlayerRecord>& players,
                                     const std::vector<GroupSummaryEntry>& groups, SummaryCompetition competition,
                                     const CompetitionRun& run) {
    const bool gross = run.basis == ScoreBasis::Gross;
    const bool callaway = competition == SummaryCompetition::Callaway;
    CompetitionReport out;
    out.display.caption = basisWord(run.basis) + " Sort -" + summaryLabel(competition) + flightText(run.flight);
    report::Report& r = out.printed;
    r.caption = out.display.caption;
    pageSetUp(r, 53, {TotalsHeading1, TotalsHeading2});
    r.add(titleLine(1, run, summaryLabel(competition), 2));
    r.addBold(TotalsHeading1);
    r.addBold(TotalsHeading2);

    std::vector<int> totalOnly;
    const auto byGroup = membersByGroup(players);
    for (const GroupSummaryEntry& g : groups) {
        for (int record : membersOf(byGroup, g.group)) {
            const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
            const SummaryMember m = summaryMember(p, competition);
            // Collected while the members are listed, so the note at the end names players in the
            // order of the ranked groups.
            if (m.totalOnly) totalOnly.push_back(record);
            out.display.rows.push_back({"", "", lastName(p) + " " + p.FirstName.str(), competitionFlag(p),
                                        number(m.gross), number(m.handicap), number(m.net)});
            // Initials as in the group totals, so gross, HC and net stand under their headings.
            std::string line = initialsName(p, ".");
            for (std::int16_t s : p.HoleScore) line += report::whole(s, 3);
            r.add(figuresLine(std::move(line), m.gross, m.handicap, m.net));
        }
        // Shown only in a net Callaway report, and only when the group has a reduction above 0.
        const bool reduction = callaway && !gross && g.reduction > 0;
        CompetitionCells summary{};
        summary[2] = "SUMMARY GROUP " + number(g.group) + (reduction ? "   RED:" + number(g.reduction) : "");
        summary[gross ? 4 : 6] = number(g.total);
        out.display.rows.push_back(summary);
        out.display.rows.push_back({});

        std::string line = " " + report::whole(g.group, 3) + " SUMMARY";
        if (reduction) line += "       DOUBLE PAR REDUCTION " + report::whole(g.reduction, 3);
        // The line's length depends on whether the reduction text is there, so the total is set at
        // a fixed column instead of being appended. Columns 69 and 76 are where gross and net
        // begin in the members' lines.
        at(line, gross ? 69 : 76, report::whole(g.total, 3));
        r.addBold(line);
        r.add("");
    }
    if (callaway && !totalOnly.empty()) {
        // A result holding nothing but the totalOnly records is enough to get the note's lines for
        // print and its rows for the screen. They follow after the last group.
        CallawayResult note;
        note.totalOnly = totalOnly;
        for (const report::Line& l : totalOnlyLines(note, players)) r.add(l);
        for (const CompetitionCells& row : totalOnlyRows(note, players)) out.display.rows.push_back(row);
    }
    return out;
}

}  // namespace tournament
