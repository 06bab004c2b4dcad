/*
 * Turns the tournament's players into a listing, on screen or printed, and into mailing labels.
 * The listing is first built as a flat sequence of items, where an item with record 0 stands for a
 * group heading and the others name a player; the grid and the printed report then walk such a
 * sequence. Labels take their own route: the records are picked first, then laid out with a stock
 * description that depends on the label size and on whether a single player is printed.
 */
#include "tournament/Listings.h"

#include <cctype>

#include "report/Fields.h"
#include "tournament/Results.h"

namespace tournament {

// From Groupings.h, whose own TeeOrderEntry cannot be seen beside TournamentData.h's.
std::string teeOffText(int group, int StartTime, double TeeInterval);

namespace {
// Records count from 1, and one outside the list gives null. The pointer leads into the caller's
// vector, so it must not outlive a change to it.
const PlayerRecord* at(const std::vector<PlayerRecord>& players, int record) {
    if (record < 1 || record > static_cast<int>(players.size())) return nullptr;
    return &players[static_cast<std::size_t>(record) - 1];
}
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n < 0 ? 0 : n), ' '); }
// Columns count from 1. A 20-character line sent to column 32 is padded to 31 characters, so the
// next text starts at 32; a 33-character line just gets one blank and the next text starts at 35.
void toColumn(std::string& s, int column) {
    if (static_cast<int>(s.size()) < column - 1) s.resize(static_cast<std::size_t>(column - 1), ' ');
    else if (static_cast<int>(s.size()) > column - 1) s += ' ';  // a text past the column keeps a blank before the next
}
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
bool blankText(const std::string& s) { return report::trimRight(s).empty(); }
// Without a stored group number the group follows from the tee order: 6 gives 5 / 4 + 1 = 2.
int groupOf(const PlayerRecord& p) { return p.GroupNumber > 0 ? p.GroupNumber : (p.TeeOrder - 1) / 4 + 1; }
}  // namespace

// The first three sizes are page stock and the last three continuous; labelStock relies on that
// order through its tests for below 3 and its % 3.
std::string labelSizeText(int size) {
    static const char* const sizes[LabelSizeCount] = {"4\"x1\"x2 Page",  "4\"x1.33\"x2 Page",  "4\"x1.5\"x2 Page",
                                                      "3-4\"x1\" Cont.", "3-4\"x1.33\" Cont.", "3-4\"x1.5\" Cont."};
    return size >= 0 && size < LabelSizeCount ? sizes[size] : "";
}

ListingStart listingStart(const ListingRequest& r) {
    if (r.range == ListingRange::SinglePlayer) {
        // A single player is only a label, and only once one is picked.
        if (r.order != ListingOrder::MailingLabels || r.singleRecord < 1) return ListingStart::Beep;
        return ListingStart::Run;
    }
    if (r.range == ListingRange::ByFlight && r.flight <= 0) return ListingStart::NoFlight;
    return ListingStart::Run;
}

std::vector<ListingItem> playerListing(const ListingRequest& r, const std::vector<PlayerRecord>& players,
                                       const PlayerIndexes& indexes) {
    std::vector<ListingItem> out;
    if (r.range == ListingRange::SinglePlayer) return out;
    auto wanted = [&](int record) {
        const PlayerRecord* p = at(players, record);
        // The null test comes first, so an index entry that points outside the list is dropped
        // before its flight is read.
        return p && (r.range == ListingRange::All || p->Flight == r.flight);
    };
    switch (r.order) {
    case ListingOrder::Alphabetical:
        for (const auto& e : indexes.name)
            if (wanted(e.record)) out.push_back({e.record, 0});
        break;
    case ListingOrder::ByHandicap:
        for (const auto& e : indexes.handicap)
            if (wanted(e.record)) out.push_back({e.record, 0});
        break;
    case ListingOrder::ByGrouping: {
        int lastGroup = 0;
        std::vector<char> listed(players.size() + 1, 0);
        for (const auto& e : indexes.teeOrder) {
            // wanted has to run before the look into listed, because it is what proves the record
            // is in range. A record that the index holds twice is listed once.
            if (e.TeeOrder < 1 || !wanted(e.record) || listed[static_cast<std::size_t>(e.record)]) continue;
            listed[static_cast<std::size_t>(e.record)] = 1;
            const int g = groupOf(*at(players, e.record));
            // A heading goes in whenever the group changes; lastGroup starts at 0, so group 1 gets
            // one too. Players left out by flight bring no heading with them.
            if (g != lastGroup) out.push_back({0, g});
            lastGroup = g;
            out.push_back({e.record, 0});
        }
        break;
    }
    case ListingOrder::MailingLabels: break;
    }
    return out;
}

std::string groupTeeTime(int group, const TournamentSettingsRecord& settings) {
    return teeOffText(group, settings.StartTime, settings.TeeInterval);
}

report::Grid listingGrid(const std::vector<ListingItem>& items, const std::vector<PlayerRecord>& players,
                         const TournamentSettingsRecord& settings) {
    report::Grid g = resultsGrid("Player Listing");
    g.rows.reserve(items.size());
    for (const ListingItem& item : items) {
        if (item.record == 0) {
            g.addRow()[2] = blanks(18) + report::whole(item.group, 3) + "  " + groupTeeTime(item.group, settings);
            continue;
        }
        const PlayerRecord* p = at(players, item.record);
        if (!p) continue;
        auto& row = g.addRow();
        row[2] = report::trimRight(p->LastName.str()) + " " + report::trimRight(p->FirstName.str());
        row[3] = p->InCompetition.str();
        row[5] = std::to_string(p->Handicap);
    }
    return g;
}

report::Report listingReport(const std::vector<ListingItem>& items, const std::vector<PlayerRecord>& players,
                             const TournamentSettingsRecord& settings, bool doubleSpace, const core::Date& today) {
    const char* const h1 = "   NAME                        FLT  HC INDEX IC  GROUP  PAID ";
    const char* const h2 = "   ----                        ---  -- ----- --  -----  ---- ";
    report::Report out;
    out.caption = "Player Listing";
    out.rules.breakAt = 54;
    out.rules.repeatHeading = {report::Line{h1, true}, report::Line{h2, true}};
    TournamentSettingsRecord titled = settings;
    fillTitleCodes(titled);
    out.addBold("   " + upper(titleFromCodes(titled)) + "     " + longDate(today));
    out.addBold(h1);
    out.addBold(h2);
    for (const ListingItem& item : items) {
        if (item.record == 0) {
            out.add("   " + groupTeeTime(item.group, settings) + "  " + report::whole(item.group, 3));
            out.add("");
            continue;
        }
        const PlayerRecord* p = at(players, item.record);
        if (!p) continue;
        std::string line = "   " + report::trimRight(p->LastName.str()) + " " + p->FirstName.str();
        toColumn(line, 32);
        line += report::whole(p->Flight, 3);
        toColumn(line, 37);
        line += report::whole(p->Handicap, 2);
        toColumn(line, 41);
        line += report::oneDecimal(p->HandicapIndex, 4) + "  " + p->InCompetition.str();
        toColumn(line, 67);
        line += p->Phone.str();
        out.add(line);
        // Double spacing follows player lines only; a group heading has its own blank line in
        // either case.
        if (doubleSpace) out.add("");
    }
    return out;
}

std::vector<int> labelPlayers(const ListingRequest& r, const std::vector<PlayerRecord>& players,
                              const PlayerIndexes& indexes) {
    std::vector<int> out;
    if (r.range == ListingRange::SinglePlayer) {
        // A picked player is taken even with no last name or street; those tests apply to the
        // longer runs below.
        if (at(players, r.singleRecord)) out.push_back(r.singleRecord);
        return out;
    }
    for (const auto& e : indexes.name) {
        const PlayerRecord* p = at(players, e.record);
        if (!p) continue;
        if (r.range == ListingRange::ByFlight && p->Flight != r.flight) continue;
        if (blankText(p->LastName.str()) || blankText(p->Street.str())) continue;
        if (r.guestsOnly && p->MemberNumber != 0) continue;
        out.push_back(e.record);
    }
    return out;
}

report::LabelStock labelStock(int labelSize, bool single) {
    // A size out of range falls back to 0, which keeps the pitch index valid; a negative size
    // would otherwise give a negative remainder.
    if (labelSize < 0 || labelSize >= LabelSizeCount) labelSize = 0;
    // Six lines to the inch: 1" labels take 6 lines, 1.33" take 8, 1.5" take 9.
    static const int pitch[3] = {6, 8, 9};
    report::LabelStock s;
    s.textLines = 4;
    s.columnWidth = 32;
    s.gap = 10;
    if (single) {
        // One label: an empty line, the four lines, and on continuous stock the lines to the next label.
        s.across = 1;
        s.textLines = 5;
        // On continuous stock size 4 gives 4 % 3 = 1 and so 8 lines: the five text lines and three
        // to reach the next label.
        s.labelLines = labelSize < 3 ? 5 : pitch[labelSize % 3];
        s.rowsPerPage = 0;
        s.firstPageLine = 0;
        return s;
    }
    s.across = 2;
    s.labelLines = pitch[labelSize % 3];
    // Size 0 fills 10 * 6 = 60 lines, size 1 fills 7 * 8 = 56 and size 2 fills 7 * 9 = 63, each
    // after the one empty line at the top. Continuous stock has no sheet, hence 0.
    s.rowsPerPage = labelSize < 3 ? (labelSize == 0 ? 10 : 7) : 0;
    // Each sheet begins with one empty line.
    s.firstPageLine = labelSize < 3 ? 1 : 0;
    s.nextPageLine = s.firstPageLine;
    s.gapAfterLastRowOfSheet = false;
    return s;
}

report::Report labelReport(const ListingRequest& r, const std::vector<int>& records,
                           const std::vector<PlayerRecord>& players) {
    const bool single = r.range == ListingRange::SinglePlayer;
    std::vector<std::vector<std::string>> labels;
    for (int record : records) {
        const PlayerRecord* p = at(players, record);
        if (!p) continue;
        auto line = [](const std::string& s) {
            const std::string t = report::trimRight(s);
            return t.empty() ? std::string(" ") : t;
        };
        std::vector<std::string> label{
            report::trimRight(p->FirstName.str()) + " " + report::trimRight(p->LastName.str()), line(p->Street.str()),
            line(p->City.str()), line(p->PostalCode.str())};
        // The leading empty line makes five, matching the textLines of 5 that labelStock sets for
        // a single label.
        if (single) label.insert(label.begin(), std::string());
        labels.push_back(std::move(label));
    }
    const report::LabelStock stock = labelStock(r.labelSize, single);
    report::Report out;
    out.caption = "Mailing Labels";
    out.rules = report::labelPageRules(stock);
    if (single) {
        // The empty first line is printed as such, not as three blanks.
        out.lines = report::labelLines(labels, stock);
        // front() on an empty vector is undefined, and labels stays empty when the record is not
        // in the list.
        if (!out.lines.empty()) out.lines.front().text.clear();
    } else {
        out.lines = report::labelLines(labels, stock);
    }
    return out;
}

}  // namespace tournament
