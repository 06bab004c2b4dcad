#include "core/Csv.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "core/LargePages.h"
#include "core/Parallel.h"

namespace core {

namespace {

// 0x80-0x9F of Windows-1252; 0 marks the five codes it leaves undefined.
constexpr std::array<char32_t, 32> High1252{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character starting at s[i] and its length in bytes; length 0 when the bytes there are not
// well-formed UTF-8.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char lead = b(0);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t n = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        n = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4, c = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(k) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

std::string utf8FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? static_cast<char32_t>(a << 8 | b) : static_cast<char32_t>(b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone half of a pair
        appendUtf8(out, c);
    }
    return out;
}

// End of the physical line that starts at `from` (one past its line break: CR LF, a lone LF or a
// lone CR, as libcsv ends rows on them). memchr, as a file of megabytes is mostly not line breaks.
std::size_t lineEnd(std::string_view s, std::size_t from) {
    const char* begin = s.data() + from;
    const std::size_t left = s.size() - from;
    const void* lf = std::memchr(begin, '\n', left);
    const std::size_t upToLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : left;
    const void* cr = std::memchr(begin, '\r', upToLf);
    const std::size_t i = from + (cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - begin) : upToLf);
    if (i == s.size()) return i;
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') return i + 2;
    return i + 1;
}

char separatorOf(std::string_view text) {
    // The first line with anything but blanks on it.
    std::size_t from = 0;
    std::string_view line;
    while (from < text.size()) {
        const std::size_t end = lineEnd(text, from);
        line = text.substr(from, end - from);
        if (line.find_first_not_of(" \t\r\n") != std::string_view::npos) break;
        line = {};
        from = end;
    }
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

// Blanks libcsv trims around an unquoted field: spaces, and tabs unless they separate the fields.
// libcsv's own test (without a function to call per character) takes both spaces and tabs.
int isSpaceNotTab(unsigned char c) { return c == ' '; }

// Below this a file is read in one piece: a thread costs more than it saves.
constexpr std::size_t BytesPerThread = 256 * 1024;

// A stretch of the file read as a file of its own (from its line 1). Its fields' bytes go into the
// table's text from where the stretch begins in the file (quotes undone and blanks trimmed, a
// field never takes more bytes than it had in the file); the rest is its own until joined.
struct Stretch {
    std::vector<CsvIndex> ends;     // where each of its fields ends in the table's text
    std::vector<CsvRow> rows;       // first: into ends; line: from the stretch's first line
    std::size_t textEnd = 0;        // where its fields' bytes end in the table's text
    int lines = 0;
    bool endsBetweenRows = false;   // every quoted field closed and the last row ended
    bool failed = false;
};

struct Collector {
    Stretch* out;
    char* text;           // the table's text
    std::size_t at;       // where the next field's bytes go
    std::size_t limit;    // the end of the stretch's room in the text
    std::size_t fields = 0;  // fields of the row so far
    int rowLine = 0;         // the stretch's line the row being read began on
    bool unterminated = false;
};

void onField(void* data, std::size_t size, void* context) {
    auto* c = static_cast<Collector*>(context);
    if (size > c->limit - c->at) {  // never, as a field is no longer than its bytes in the file
        c->out->failed = true;
        return;
    }
    if (size > 0) std::memcpy(c->text + c->at, data, size);
    c->at += size;
    c->out->ends.push_back(static_cast<CsvIndex>(c->at));
    ++c->fields;
}

void onRow(int, void* context) {
    auto* c = static_cast<Collector*>(context);
    CsvRow row;
    row.line = c->rowLine;
    row.first = static_cast<CsvIndex>(c->out->ends.size() - c->fields);
    row.count = static_cast<CsvIndex>(c->fields);
    row.unterminated = c->unterminated;
    c->out->rows.push_back(row);
    c->fields = 0;
}

// The stretch [begin, end) of the file's text read into its own rows and the table's text; the
// last stretch of the file also has the file's end to close.
void readStretch(std::string_view file, std::size_t begin, std::size_t end, char* text, char separator, bool last,
                 Stretch& out) {
    const std::string_view stretch = file.substr(begin, end - begin);
    csv_parser parser{};
    if (csv_init(&parser, 0) != 0) {
        out.failed = true;
        return;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    if (separator == '\t') csv_set_space_func(&parser, isSpaceNotTab);
    Collector collector{&out, text, begin, end};
    // There are fewer fields than bytes; address space only, as pages are touched as used.
    out.ends.reserve(stretch.size() / 2 + 16);
    // A spreadsheet of a whole club is megabytes of fields: large pages save thousands of faults.
    preferLargePages(out.ends.data(), out.ends.capacity() * sizeof(CsvIndex));
    // Fed a line at a time: a line fed while no row is begun (ROW_NOT_BEGUN, 0 in libcsv) is the
    // one any row begun on it starts on; a line inside a quoted field carries on the row before.
    int line = 0;
    for (std::size_t from = 0; from < stretch.size() && !out.failed;) {
        const std::size_t lineStop = lineEnd(stretch, from);
        ++line;
        if (parser.pstate == 0) collector.rowLine = line;
        if (csv_parse(&parser, stretch.data() + from, lineStop - from, onField, onRow, &collector) != lineStop - from)
            out.failed = true;
        from = lineStop;
    }
    out.lines = line;
    out.endsBetweenRows = parser.pstate == 0;
    if (last) {
        // A file that ends inside a quoted field: libcsv's own check of this needs its strict mode,
        // which would also refuse the stray quotes spreadsheets leave in unquoted fields (5'10"),
        // so its state is read instead: a quoted field begun (FIELD_BEGUN, 2 in libcsv) and not
        // closed. The row is kept, marked, for its reader to refuse.
        collector.unterminated = parser.quoted != 0 && parser.pstate == 2;
        if (!out.failed && csv_fini(&parser, onField, onRow, &collector) != 0) out.failed = true;
    }
    out.textEnd = collector.at;
    csv_free(&parser);
}

// The stretches' rows one after another in the table, each row's line and first field counted on
// from the stretches before it. Between two stretches' fields an end of no field marks where the
// next stretch's bytes begin, so that its first field starts there.
void joinStretches(CsvTable& table, std::vector<Stretch>& stretches, const std::vector<std::size_t>& cuts) {
    if (stretches.size() == 1) {
        table.ends = std::move(stretches[0].ends);
        table.rows = std::move(stretches[0].rows);
    } else {
        std::size_t ends = 0, rows = 0;
        for (const Stretch& s : stretches) {
            ends += s.ends.size() + 1;
            rows += s.rows.size();
        }
        table.ends.reserve(ends);
        preferLargePages(table.ends.data(), table.ends.capacity() * sizeof(CsvIndex));
        table.rows.reserve(rows);
        int lines = 0;
        for (std::size_t p = 0; p < stretches.size(); ++p) {
            if (p > 0) table.ends.push_back(static_cast<CsvIndex>(cuts[p]));
            const auto endsBefore = static_cast<CsvIndex>(table.ends.size());
            table.ends.insert(table.ends.end(), stretches[p].ends.begin(), stretches[p].ends.end());
            for (CsvRow row : stretches[p].rows) {
                row.first += endsBefore;
                row.line += lines;
                table.rows.push_back(row);
            }
            lines += stretches[p].lines;
        }
    }
    table.text.resize(stretches.back().textEnd);
}

}  // namespace

std::vector<std::string> CsvTable::fields(std::size_t row) const {
    std::vector<std::string> out;
    const CsvRow& r = rows.at(row);
    for (std::size_t i = 0; i < r.count; ++i) out.emplace_back(field(r, i));
    return out;
}

const char* encodingName(CsvEncoding encoding) {
    switch (encoding) {
        case CsvEncoding::Utf8: return "UTF-8";
        case CsvEncoding::Utf16: return "UTF-16";
        case CsvEncoding::Windows1252: return "Windows-1252";
    }
    return "";
}

CsvTable readCsv(const std::vector<std::uint8_t>& bytes) {
    return readCsv(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

CsvTable readCsv(std::string_view bytes) {
    CsvTable table;
    std::string converted;
    std::string_view text = bytes;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        table.byteOrderMark = true;
        text = bytes.substr(3);
    } else if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        table.byteOrderMark = true;
        table.encoding = CsvEncoding::Utf16;
        converted = utf8FromUtf16(bytes.substr(2), bytes[0] == '\xFE');
        text = converted;
    } else if (!validUtf8(bytes)) {
        table.encoding = CsvEncoding::Windows1252;
        converted = utf8From1252(bytes);
        text = converted;
    }
    table.separator = separatorOf(text);
    // Places in the text and the field list are four bytes (there are no more fields than bytes).
    if (text.size() >= std::numeric_limits<CsvIndex>::max()) {
        table.failed = true;
        return table;
    }

    // The fields take at most what the file holds: room for them all, each stretch's bytes where
    // the stretch begins.
    table.text.reserve(text.size());
    preferLargePages(table.text.data(), table.text.capacity());
    table.text.resize(text.size());
    // A file of megabytes is read in pieces side by side, each cut at a line break and read as if
    // it were a file of its own. A piece is right when the piece before it ends between rows; a
    // cut inside a quoted field of several lines makes it wrong, and the whole file is read again
    // in one piece.
    const std::size_t pieces = piecesFor(text.size(), BytesPerThread);
    std::vector<std::size_t> cuts{0};
    for (std::size_t p = 1; p < pieces; ++p)  // after the line break ending the line an even share ends in
        cuts.push_back(lineEnd(text, std::max(cuts.back(), text.size() * p / pieces)));
    cuts.push_back(text.size());
    std::vector<Stretch> stretches(pieces);
    inPieces(pieces, 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t p = begin; p < end; ++p)
            readStretch(text, cuts[p], cuts[p + 1], table.text.data(), table.separator, p + 1 == pieces, stretches[p]);
    });
    bool whole = true;
    for (std::size_t p = 0; p < pieces; ++p)
        if (stretches[p].failed || (p + 1 < pieces && !stretches[p].endsBetweenRows)) whole = false;
    if (!whole && pieces > 1) {
        stretches.assign(1, Stretch{});
        cuts = {0, text.size()};
        readStretch(text, 0, text.size(), table.text.data(), table.separator, true, stretches[0]);
    }
    table.failed = stretches.size() == 1 && stretches[0].failed;
    joinStretches(table, stretches, cuts);
    return table;
}

std::string csvField(std::string_view text, char separator) {
    const bool plain = text.find_first_of(std::string{'"', '\r', '\n', separator}) == std::string_view::npos &&
                       (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain) return std::string(text);
    std::string out(csv_write(nullptr, 0, text.data(), text.size()), '\0');
    csv_write(out.data(), out.size(), text.data(), text.size());
    return out;
}

void appendCsvRow(std::string& out, const std::vector<std::string>& fields, char separator) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += separator;
        out += csvField(fields[i], separator);
    }
    out += "\r\n";
}

std::string csvRow(const std::vector<std::string>& fields, char separator) {
    std::string out;
    appendCsvRow(out, fields, separator);
    return out;
}

bool validUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // Eight ASCII bytes at a time: most of a spreadsheet's bytes are.
        std::uint64_t word = 0;
        if (i + sizeof word <= bytes.size()) {
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t n = decodeUtf8(bytes, i, c);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void appendUtf8From1252(std::string& out, std::string_view bytes) {
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
            continue;
        }
        char32_t c = b;
        if (b <= 0x9F && High1252[b - 0x80] != 0) c = High1252[b - 0x80];
        appendUtf8(out, c);
    }
}

std::string utf8From1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    appendUtf8From1252(out, bytes);
    return out;
}

bool utf8To1252(std::string_view utf8, std::string& out, std::string& bad) {
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            result += utf8[i++];
            continue;
        }
        char32_t c = 0;
        const std::size_t n = decodeUtf8(utf8, i, c);
        if (n == 0) {
            bad = std::string(utf8.substr(i, 1));
            return false;
        }
        int code = -1;
        if (c >= 0xA0 && c <= 0xFF) {
            code = static_cast<int>(c);
        } else {
            for (std::size_t k = 0; k < High1252.size(); ++k)
                if (High1252[k] == c) code = static_cast<int>(0x80 + k);
        }
        if (code < 0) {
            bad = std::string(utf8.substr(i, n));
            return false;
        }
        result += static_cast<char>(code);
        i += n;
    }
    out = std::move(result);
    return true;
}

}  // namespace core
