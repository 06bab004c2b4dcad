/*
 * Exports the members, or the rounds in their score history, as CSV text in member number order.
 * memberExportText gathers the valid records in memory, sorts them and passes each to memberRow or
 * historyRows; exportMembers then writes the finished text in one go and words the result. The row
 * functions give their fields in the order of the header lists, so a column has to be added or
 * moved in both places. Record text is converted from Windows-1252 to UTF-8 on the way.
 */
#include "club/MemberExport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Csv.h"
#include "core/Dates.h"
#include "core/Format.h"
#include "core/SafeFile.h"

namespace club {

namespace {

// Twenty-seven headings, matched to the fields of memberRow by position alone.
const std::vector<std::string> MemberHeaders{
    "Member No",        "Last Name",       "First Name",       "Street",    "City",     "Postal Code",
    "Phone 1",          "Phone 2",         "Sex",              "Class",     "Leagues",  "Enter Putts",
    "Fee Paid",         "Storage",         "Other",            "Tee Times", "Index 18", "Tournament Index",
    "Course Handicap 18", "Average Score 18", "Average Putts 18", "Games 18", "Index 9",  "Course Handicap 9",
    "Average Score 9",  "Average Putts 9", "Games 9"};

const std::vector<std::string> HistoryHeaders{"Member No", "Date", "Flag", "Course", "Score", "Differential", "Putts"};

template <std::size_t N>
std::string text(const core::FixedText<N>& field) {
    return core::utf8From1252(field.trimmed());
}

// A count or average of 0 becomes an empty cell.
std::string whole(int v) { return v == 0 ? std::string() : std::to_string(v); }

// One decimal; a plus index (held below zero) written with its plus sign, as clubs write it.
std::string index(float stored) {
    const double v = static_cast<double>(stored);
    if (v == 0) return {};
    char out[24];
    // The minus sign is dropped by fabs and replaced: -2.3 is written as +2.3, while 12.4 stays
    // 12.4.
    std::snprintf(out, sizeof out, "%s%.1f", v < 0 ? "+" : "", std::fabs(v));
    return out;
}

std::string money(float stored) {
    const double v = static_cast<double>(stored);
    if (v == 0) return {};
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", v);
    return out;
}

// Unlike index and money this writes a 0 as 0.0, because a round that is exported can have a
// differential of 0.
std::string decimal(float stored) {
    char out[24];
    std::snprintf(out, sizeof out, "%.1f", static_cast<double>(stored));
    return out;
}

std::string className(int code) {
    const std::string name = core::className(code);
    // A code without a name is exported as its number, so the cell still tells such codes apart.
    return name.empty() ? std::to_string(code) : name;
}

// A history date as a spreadsheet reads a date (yyyy-mm-dd); a slot without a valid date keeps
// its text.
std::string historyDate(const core::FixedText<8>& stored) {
    const std::string raw = stored.trimmed();
    // Text that is not eight characters long gets key 0 and so falls through to being exported as
    // it stands.
    const std::int32_t key = raw.size() == 8 ? core::dateKey(raw) : 0;
    // The key is taken apart as year * 420 + month * 32 + day. For 850287 the year is 2024,
    // leaving 207, which gives month 6 and day 15. Month and day together reach at most 415, so
    // they never spill into the year.
    const int year = key / 420, month = (key - year * 420) / 32, day = key - year * 420 - month * 32;
    if (key <= 0 || month < 1 || month > 12 || day < 1 || day > 31) return core::utf8From1252(raw);
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", year, month, day);
    return out;
}

void memberRow(std::string& out, const core::MemberRecord& m) {
    core::appendCsvRow(out, {std::to_string(m.MemberNumber), text(m.LastName), text(m.FirstName), text(m.Street),
                             text(m.City), text(m.PostalCode), text(m.Phone1), text(m.Phone2),
                             m.Sex == 1 ? "Lady" : "Man", className(m.ClassCode), text(m.Leagues),
                             m.PuttEntry == 1 ? "Yes" : "No", money(m.FeePaid), money(m.Storage), money(m.OtherPaid),
                             whole(m.TeeTimeCount), index(m.HandicapIndex18), index(m.TournamentIndex),
                             whole(m.CourseHandicap18), whole(m.AvgScore18), whole(m.AvgPutts18), whole(m.Games18),
                             index(m.HandicapIndex9), whole(m.CourseHandicap9), whole(m.AvgScore9),
                             whole(m.AvgPutts9), whole(m.Games9)});
}

int historyRows(std::string& out, const core::MemberRecord& m) {
    int rows = 0;
    const std::string number = std::to_string(m.MemberNumber);
    for (std::size_t i = 0; i < m.Score.size(); ++i) {
        // A score of 0 marks an unused slot. The loop goes on past it, so rounds in later slots
        // are still found; the other history arrays are read at the same position.
        if (m.Score[i] == 0) continue;
        core::appendCsvRow(out, {number, historyDate(m.ScoreDate[i]), text(m.ScoreFlag[i]), text(m.ScoreCourseId[i]),
                                 std::to_string(m.Score[i]), decimal(m.Differential[i]), whole(m.Putts[i])});
        ++rows;
    }
    return rows;
}

}  // namespace

std::string memberExportText(const core::ClubData& data, MemberExport what, int* rows) {
    // Member numbers and record numbers first (two fields a record), then each record decoded in
    // number order: one pass over the file, in blocks.
    std::vector<std::pair<int, int>> order;
    order.reserve(static_cast<std::size_t>(data.members.count()));
    std::vector<core::MemberRecord> records;
    records.reserve(order.capacity());
    data.members.forEachImage([&](int, const std::uint8_t* image) {
        core::MemberRecord m = core::MemberRecord::decode(image);
        if (m.MemberNumber <= 0) return;  // not a valid member
        // The second number is the place the record is about to take in records, not its number in
        // the file, since skipped records would make the two differ. It must therefore be taken
        // before the push_back.
        order.emplace_back(m.MemberNumber, static_cast<int>(records.size()));
        records.push_back(std::move(m));
    });
    // Sorting the small pairs leaves the large records where they are. The stable sort keeps
    // records that share a member number in the order they were read.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding, so accented
    // names read correctly.
    std::string out = "\xEF\xBB\xBF";
    int written = 0;
    if (what == MemberExport::Members) {
        core::appendCsvRow(out, MemberHeaders);
        for (const auto& [number, at] : order) {
            memberRow(out, records[static_cast<std::size_t>(at)]);
            ++written;
        }
    } else {
        core::appendCsvRow(out, HistoryHeaders);
        // A member without rounds adds no row, so the count is of rounds here and of members in
        // the other branch.
        for (const auto& [number, at] : order) written += historyRows(out, records[static_cast<std::size_t>(at)]);
    }
    if (rows) *rows = written;
    return out;
}

ExportResult exportMembers(const core::ClubData& data, MemberExport what, const std::string& path) {
    ExportResult result;
    const std::string text = memberExportText(data, what, &result.rows);
    result.written = core::replaceFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    if (!result.written) {
        // The count was set while the text was built, before the write, so it is taken back when
        // no file came of it.
        result.rows = 0;
        result.message = "Could not write " + path;
    } else {
        const bool members = what == MemberExport::Members;
        const bool one = result.rows == 1;
        // The noun follows the count: 1 gives "1 Round Exported", 0 gives "0 Rounds Exported".
        result.message = std::to_string(result.rows) + (members ? (one ? " Member" : " Members") : (one ? " Round" : " Rounds")) +
                         " Exported";
    }
    return result;
}

}  // namespace club
