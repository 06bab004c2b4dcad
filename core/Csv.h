#pragma once
// Spreadsheet files (CSV): reading one whatever its encoding and separator, and writing fields
// and rows. Quoted fields are read and written by libcsv (RFC 4180); this file adds only what
// libcsv leaves to its caller: the encoding, the separator, and the file line each row starts on.
// Text comes out and goes in as UTF-8; record text (Windows-1252) is converted with the helpers
// at the end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class CsvEncoding { Utf8, Utf16, Windows1252 };

// Places in a table's text and field list: four bytes, as a spreadsheet of a club is megabytes,
// not gigabytes (a larger file is not read), and a table of a whole club is millions of them.
using CsvIndex = std::uint32_t;

struct CsvRow {
    int line = 0;               // file line (from 1) the row starts on
    CsvIndex first = 0;         // its first field in the table's field list
    CsvIndex count = 0;         // how many fields it has
    bool unterminated = false;  // the file ends inside this row's quoted field
};

// The fields of all rows are kept end to end in one text (a large file is a few allocations, not
// one per field); a row names its stretch of them. A large file is read in pieces, each piece's
// fields from where the piece begins in the file: between two pieces the text has room nothing
// uses, and `ends` an entry of no row's that marks where the next piece's fields begin.
struct CsvTable {
    CsvEncoding encoding = CsvEncoding::Utf8;
    bool byteOrderMark = false;
    char separator = ',';
    std::vector<CsvRow> rows;  // every row, the header included; lines of nothing are not rows
    bool failed = false;       // the parser gave up (out of memory, or a file of 4 GB or more); rows then
                               // holds what came before

    // Field i of a row (UTF-8, as the file holds it, quotes undone); empty past the row's end.
    std::string_view field(const CsvRow& row, std::size_t i) const {
        if (i >= row.count) return {};
        const std::size_t n = row.first + i;
        const std::size_t begin = n == 0 ? 0 : ends[n - 1];
        return std::string_view(text).substr(begin, ends[n] - begin);
    }
    std::vector<std::string> fields(std::size_t row) const;

    std::string text;               // every field's bytes, one after another
    std::vector<CsvIndex> ends;  // where each field ends in text (and where each piece's fields begin)
};

// The encoding is taken from a byte-order mark, else UTF-8 when the bytes are valid UTF-8, else
// Windows-1252. The separator is the one of comma, semicolon and tab that the first line with
// anything on it holds most often outside quotes (a comma when it holds none).
CsvTable readCsv(const std::vector<std::uint8_t>& bytes);
CsvTable readCsv(std::string_view bytes);
const char* encodingName(CsvEncoding encoding);

// One field as a spreadsheet reads it back: quoted (by libcsv) when it holds the separator, a
// quote, a line break or blanks at either end, else as it is.
std::string csvField(std::string_view text, char separator = ',');
// A row of fields, separated, ending in CRLF as spreadsheets expect.
std::string csvRow(const std::vector<std::string>& fields, char separator = ',');
void appendCsvRow(std::string& out, const std::vector<std::string>& fields, char separator = ',');

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool validUtf8(std::string_view bytes);
// Windows-1252 bytes as UTF-8. The five codes Windows-1252 leaves undefined become the C1
// controls of the same value.
std::string utf8From1252(std::string_view bytes);
void appendUtf8From1252(std::string& out, std::string_view bytes);
// UTF-8 text as Windows-1252 bytes. False when a character has no Windows-1252 code (or the text
// is not UTF-8); `bad` then holds the first such character (its UTF-8 bytes) and `out` is unset.
bool utf8To1252(std::string_view utf8, std::string& out, std::string& bad);

}  // namespace core
