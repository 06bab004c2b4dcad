#pragma once
// A report as data: fixed-pitch lines with their bold and underline switches and the page rules
// the printer follows. The same report goes to a display list, a printer, a preview or a PDF.
#include <string>
#include <vector>

namespace report {

// Where a report's lines go; reports lay out their lines a little differently for each.
enum class Destination { Display, Printer };

// Characters [from, from + length) of a line printed in bold although the rest is not.
struct BoldSpan {
    int from = 0;
    int length = 0;
    bool operator==(const BoldSpan&) const = default;
};

struct Line {
    std::string text;           // single-byte text (Windows-1252), as the records hold it
    bool bold = false;
    bool underline = false;
    // On paper: this line starts a new page, printed at line `pageLine`. Ignored on the display.
    bool newPage = false;
    int pageLine = 3;
    // Parts of a line that is not bold as a whole printed in bold (a name, a total).
    std::vector<BoldSpan> boldSpans;

    // True when character i prints in bold.
    bool boldAt(std::size_t i) const {
        if (bold) return true;
        for (const BoldSpan& s : boldSpans)
            if (static_cast<int>(i) >= s.from && static_cast<int>(i) < s.from + s.length) return true;
        return false;
    }

    bool operator==(const Line&) const = default;
};

// The printed page: a user scale of `pageLines` units (one unit = one line), printing starts at
// `firstLine`; before each line, when the current line is `breakAt` or more, a new page starts at
// `firstLine` again and the `repeatHeading` lines (if any) are printed first.
struct PageRules {
    int pageLines = 60;
    int firstLine = 3;
    int breakAt = 54;
    int leftMargin = 0;  // blank character columns before every printed line
    std::vector<Line> repeatHeading;
};

struct Report {
    std::string caption;  // the display window's caption
    PageRules rules;
    std::vector<Line> lines;

    // Builders that keep report code short.
    Report& add(std::string text) { lines.push_back({std::move(text)}); return *this; }
    Report& addBold(std::string text) { lines.push_back({std::move(text), true}); return *this; }
    Report& add(Line line) { lines.push_back(std::move(line)); return *this; }
    std::vector<std::string> texts() const;
};

// A line placed on a printed page.
struct PlacedLine {
    int y = 0;  // line number on the page (0 = top of the 60-line scale)
    Line line;
};
using Page = std::vector<PlacedLine>;

// The printer page model applied to the report's lines: where each line lands, page by page.
std::vector<Page> paginate(const Report& report);

// The lines as plain text, one per line ending in "\n", trailing blanks kept.
std::string plainText(const Report& report);

}  // namespace report
