// Spreadsheet files: encodings and separators found once for every file, quoted fields with
// separators and line breaks, the line each row starts on, and fields written so that they read
// back the same.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/Csv.h"

using core::CsvEncoding;
using core::readCsv;

namespace {

std::vector<std::string> fields(const core::CsvTable& t, std::size_t row) { return t.fields(row); }

TEST(CsvRead, SpreadsheetExportWithQuotedSeparatorsAndLineBreaks) {
    // As a spreadsheet saves it: CRLF lines, quotes only where needed, an address of two lines,
    // a doubled quote, an empty last field.
    const std::string file =
        "Member No,Last Name,First Name,Street\r\n"
        "101,\"O'Neil, Jr\",Pat,\"12 Main St\r\nApt 3\"\r\n"
        "102,Smith,\"Jo \"\"JJ\"\"\",\r\n"
        "\r\n"
        "103,Brown,Al,\"1 Elm\nRear\"\r\n";
    const core::CsvTable t = readCsv(file);
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.separator, ',');
    EXPECT_EQ(t.encoding, CsvEncoding::Utf8);
    EXPECT_EQ(fields(t, 1), (std::vector<std::string>{"101", "O'Neil, Jr", "Pat", "12 Main St\r\nApt 3"}));
    EXPECT_EQ(fields(t, 2), (std::vector<std::string>{"102", "Smith", "Jo \"JJ\"", ""}));
    EXPECT_EQ(fields(t, 3), (std::vector<std::string>{"103", "Brown", "Al", "1 Elm\nRear"}));
    // Each row is named by the line it starts on, past the line breaks inside quotes and the blank line.
    EXPECT_EQ(t.rows[0].line, 1);
    EXPECT_EQ(t.rows[1].line, 2);
    EXPECT_EQ(t.rows[2].line, 4);
    EXPECT_EQ(t.rows[3].line, 6);
    EXPECT_FALSE(t.rows[3].unterminated);
}

TEST(CsvRead, EncodingFromMarkElseUtf8ElseWindows1252) {
    struct Case {
        const char* what;
        std::string bytes;
        CsvEncoding encoding;
        std::string name;  // the second field of the second row, as UTF-8
    };
    const std::vector<Case> cases{
        {"UTF-8 with its mark", "\xEF\xBB\xBFN,Name\n1,Ren\xC3\xA9\n", CsvEncoding::Utf8, "Ren\xC3\xA9"},
        {"UTF-8 without a mark", "N,Name\n1,Ren\xC3\xA9\n", CsvEncoding::Utf8, "Ren\xC3\xA9"},
        {"plain ASCII", "N,Name\n1,Rene\n", CsvEncoding::Utf8, "Rene"},
        {"Windows-1252: not valid UTF-8", "N;Name\n1;Ren\xE9 \x80\n", CsvEncoding::Windows1252, "Ren\xC3\xA9 \xE2\x82\xAC"},
        {"UTF-16 little-endian", std::string("\xFF\xFEN\0,\0N\0\n\0001\0,\0\xE9\0\n\0", 18), CsvEncoding::Utf16,
         "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::CsvTable t = readCsv(c.bytes);
        EXPECT_EQ(t.encoding, c.encoding);
        ASSERT_EQ(t.rows.size(), 2u);
        ASSERT_EQ(t.rows[1].count, 2u);
        EXPECT_EQ(t.field(t.rows[1], 1), c.name);
    }
}

TEST(CsvRead, SeparatorFromTheHeaderLine) {
    struct Case {
        std::string bytes;
        char separator;
        std::size_t columns;
    };
    const std::vector<Case> cases{
        {"a,b,c\n1,2,3\n", ',', 3},
        {"a;b;c\n1;2,5;3\n", ';', 3},
        {"\"x, y\";b\n1;2\n", ';', 2},      // a comma inside quotes is no separator
        {"a\tb\tc\n1\t\t3\n", '\t', 3},  // an empty field between two tabs
        {"name\nSmith\n", ',', 1},           // one column: nothing to count
        {"\n\n a;b\n1;2\n", ';', 2},         // blank lines before the header
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const core::CsvTable t = readCsv(c.bytes);
        EXPECT_EQ(t.separator, c.separator);
        ASSERT_FALSE(t.rows.empty());
        EXPECT_EQ(t.rows.back().count, c.columns);
    }
}

TEST(CsvRead, BlanksAroundAnUnquotedFieldGoButThoseInsideQuotesStay) {
    // Spaces and tabs padding a cell are the spreadsheet's layout, not the member's text; a tab
    // that separates the fields is no padding.
    const core::CsvTable commas = readCsv("a,b,c\n \t1 , \tSmith\t ,\" Jo \"\n");
    ASSERT_EQ(commas.rows.size(), 2u);
    EXPECT_EQ(fields(commas, 1), (std::vector<std::string>{"1", "Smith", " Jo "}));
    const core::CsvTable tabs = readCsv("a\tb\tc\n 1 \t\t Smith \n");
    ASSERT_EQ(tabs.rows.size(), 2u);
    EXPECT_EQ(fields(tabs, 1), (std::vector<std::string>{"1", "", "Smith"}));
}

// Old Macintosh files end lines in a lone CR, some exports mix CR LF with a lone LF, and a line
// of blanks is no row: each row still carries the line it starts on.
TEST(CsvRead, RowsKnowTheirLineWhateverEndsTheLines) {
    struct Case {
        const char* file;
        std::vector<int> lines;
    };
    const std::vector<Case> cases{
        {"a,b\r1,2\r\r3,4\r", {1, 2, 4}},
        {"a,b\r\n1,2\n3,4\r\n", {1, 2, 3}},
        {"a,b\n   \n1,2\n", {1, 3}},
        {"a,b\n1,\"x\ry\"\n2,z", {1, 2, 4}},
        {"a,b\n1,\"x\r\n\r\ny\"\r\n2,z\r\n", {1, 2, 5}},
        {"\n\na,b\n1,\"\"\n", {3, 4}},
    };
    for (const auto& c : cases) {
        const core::CsvTable t = readCsv(std::string(c.file));
        std::vector<int> lines;
        for (const auto& row : t.rows) lines.push_back(row.line);
        EXPECT_EQ(lines, c.lines) << c.file;
    }
}

// A file of megabytes is read in pieces cut at line breaks: whether a cut falls between rows or
// inside a quoted field of several lines, every row comes out once, whole, on its own line.
TEST(CsvRead, LargeFileReadsTheSameWhereverItIsCut) {
    struct Layout {
        const char* name;
        const char* lineBreak;
        int blankEvery;      // a blank line after every so many rows (0: none)
        int quotedBreakEvery;  // a quoted field of two lines in every so many rows (0: none)
    };
    for (const Layout& layout : {Layout{"LF", "\n", 0, 0}, Layout{"CRLF, blank lines", "\r\n", 97, 0},
                                 Layout{"every row two lines", "\n", 0, 1}, Layout{"some rows two lines", "\r\n", 0, 13}}) {
        constexpr int Rows = 40000;
        std::string file = "Number,Name,Note\n";
        std::vector<int> expectedLines{1};
        int line = 2;
        for (int i = 0; i < Rows; ++i) {
            expectedLines.push_back(line);
            const bool twoLines = layout.quotedBreakEvery && i % layout.quotedBreakEvery == 0;
            file += std::to_string(i) + ",Member " + std::to_string(i) + ",";
            file += twoLines ? "\"first" + std::string(layout.lineBreak) + "second\"" : "plain";
            file += layout.lineBreak;
            line += twoLines ? 2 : 1;
            if (layout.blankEvery && i % layout.blankEvery == 0) {
                file += layout.lineBreak;
                ++line;
            }
        }
        const core::CsvTable t = readCsv(file);
        SCOPED_TRACE(layout.name);
        ASSERT_FALSE(t.failed);
        ASSERT_EQ(t.rows.size(), static_cast<std::size_t>(Rows + 1));
        for (int i = 0; i < Rows; ++i) {
            const auto& row = t.rows[static_cast<std::size_t>(i + 1)];
            const bool twoLines = layout.quotedBreakEvery && i % layout.quotedBreakEvery == 0;
            ASSERT_EQ(row.line, expectedLines[static_cast<std::size_t>(i + 1)]) << "row " << i;
            ASSERT_EQ(fields(t, static_cast<std::size_t>(i + 1)),
                      (std::vector<std::string>{std::to_string(i), "Member " + std::to_string(i),
                                                twoLines ? "first" + std::string(layout.lineBreak) + "second" : "plain"}))
                << "row " << i;
        }
    }
}

// Random spreadsheets of every kind of field and line break, each a small stretch repeated into a
// file of megabytes: the large file, read in pieces wherever they are cut, holds the stretch's rows
// over and over, each on the stretch's line counted on by the stretches before it.
TEST(CsvRead, LargeFileOfRandomFieldsIsItsStretchOverAndOver) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const char* breaks[] = {"\n", "\r\n", "\r"};
        std::string stretch;
        int lines = 0;
        for (int row = 0; row < 40; ++row) {
            const int columns = 1 + pick(5);
            for (int c = 0; c < columns; ++c) {
                if (c > 0) stretch += ',';
                // A row of one empty field would be a blank line.
                switch (columns == 1 ? 1 + pick(6) : pick(7)) {
                    case 0: break;  // empty
                    case 1: stretch += "word" + std::to_string(pick(1000)); break;
                    case 2: stretch += "\"a, b\""; break;
                    case 3: stretch += "\"say \"\"hi\"\"\""; break;
                    case 4: {
                        const char* inside = breaks[pick(3)];
                        stretch += "\"one" + std::string(inside) + "two\"";
                        lines += 1;
                        break;
                    }
                    case 5: stretch += "5'10\""; break;  // a stray quote inside an unquoted field
                    case 6: stretch += "  padded  "; break;
                }
            }
            const char* lineBreak = breaks[pick(3)];
            stretch += lineBreak;
            ++lines;
            if (pick(10) == 0) {  // a blank line, ended as the line before (a LF after a CR would join it)
                stretch += lineBreak;
                ++lines;
            }
        }
        const core::CsvTable one = readCsv(stretch);
        std::string file;
        int times = 0;
        while (file.size() < 1100000) {
            file += stretch;
            ++times;
        }
        const core::CsvTable all = readCsv(file);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_FALSE(all.failed);
        ASSERT_EQ(all.rows.size(), one.rows.size() * static_cast<std::size_t>(times));
        for (std::size_t r = 0; r < all.rows.size(); ++r) {
            const std::size_t k = r / one.rows.size(), j = r % one.rows.size();
            ASSERT_EQ(all.rows[r].line, one.rows[j].line + static_cast<int>(k) * lines) << "row " << r;
            ASSERT_EQ(fields(all, r), fields(one, j)) << "row " << r;
        }
    }
}

TEST(CsvRead, FileEndingInsideQuotesMarksTheRow) {
    const core::CsvTable t = readCsv("a,b\n1,\"open\n2,x\n");
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_TRUE(t.rows[1].unterminated);
    EXPECT_EQ(t.rows[1].line, 2);
}

TEST(CsvWrite, FieldsAreQuotedOnlyWhereNeededAndReadBackTheSame) {
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases{
        {"SMITH", "SMITH"},
        {"", ""},
        {"SMITH, JO", "\"SMITH, JO\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {" padded", "\" padded\""},
        {"a;b", "a;b"},
    };
    std::vector<std::string> row;
    for (const Case& c : cases) {
        EXPECT_EQ(core::csvField(c.text), c.written) << c.text;
        row.push_back(c.text);
    }
    EXPECT_EQ(core::csvField("a;b", ';'), "\"a;b\"");
    for (char separator : {',', ';'}) {
        const std::string file = core::csvRow({"h1", "h2", "h3", "h4", "h5", "h6", "h7"}, separator) +
                                 core::csvRow(row, separator);
        const core::CsvTable t = readCsv(file);
        ASSERT_EQ(t.rows.size(), 2u);
        EXPECT_EQ(t.separator, separator);
        // libcsv trims blanks outside quotes only, so the quoted leading blank survives.
        EXPECT_EQ(t.fields(1), row);
    }
}

TEST(CsvText, Windows1252BothWays) {
    std::string out, bad;
    ASSERT_TRUE(core::utf8To1252("Ren\xC3\xA9 \xE2\x82\xAC \xC5\x92", out, bad));
    EXPECT_EQ(out, "Ren\xE9 \x80 \x8C");
    EXPECT_EQ(core::utf8From1252(out), "Ren\xC3\xA9 \xE2\x82\xAC \xC5\x92");
    // Polish L with stroke and a CJK character have no Windows-1252 code: the first is named.
    out = "unchanged";
    EXPECT_FALSE(core::utf8To1252("Wa\xC5\x82\xC4\x99sa \xE7\x8E\x8B", out, bad));
    EXPECT_EQ(bad, "\xC5\x82");
    EXPECT_EQ(out, "unchanged");
    EXPECT_FALSE(core::utf8To1252("\xE9t\xE9", out, bad));  // not UTF-8 at all
    EXPECT_TRUE(core::validUtf8("plain"));
    EXPECT_FALSE(core::validUtf8("\xC0\xAF"));  // an overlong slash
    EXPECT_FALSE(core::validUtf8("\xED\xA0\x80"));  // a surrogate
}

}  // namespace
