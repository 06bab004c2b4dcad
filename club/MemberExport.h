#pragma once
// Members and their score histories written out as spreadsheet files (CSV, UTF-8, a header row),
// for the club's own letters and for its association. The member file is read in one pass; rows
// come in member-number order. The members file reads back through the import as the same
// records (the fields it carries).
#include <string>

#include "core/ClubData.h"

namespace club {

enum class MemberExport { Members, ScoreHistories };

// The file's text: a byte-order mark (so that spreadsheets take it as UTF-8), the header row, then
// one row per member (Members) or per round of a history (ScoreHistories).
std::string memberExportText(const core::ClubData& data, MemberExport what, int* rows = nullptr);

struct ExportResult {
    bool written = false;
    int rows = 0;  // members or rounds written
    std::string message;
};

// Writes the file at path (crash-safely: a file already there is replaced whole or kept).
ExportResult exportMembers(const core::ClubData& data, MemberExport what, const std::string& path);

}  // namespace club
