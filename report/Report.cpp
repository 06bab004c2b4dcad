/*
 * Places a report's lines on numbered page lines, or joins them as plain text without regard to
 * pages. A line's own page break takes precedence over the automatic one.
 */
#include "report/Report.h"

namespace report {

std::vector<std::string> Report::texts() const {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const Line& l : lines) out.push_back(l.text);
    return out;
}

std::vector<Page> paginate(const Report& report) {
    const PageRules& r = report.rules;
    std::vector<Page> pages(1);
    int current = r.firstLine;
    auto newPage = [&](int at) {
        pages.emplace_back();
        current = at;
    };
    auto place = [&](const Line& line) { pages.back().push_back({current++, line}); };
    for (const Line& line : report.lines) {
        if (line.newPage) {
            // A report's own break on a page that is still empty only moves the current line.
            if (pages.back().empty()) current = line.pageLine;
            else newPage(line.pageLine);
        } else if (current >= r.breakAt) {
            newPage(r.firstLine);
            // Headings are placed without testing `breakAt`, so they cannot start another page
            // themselves.
            for (const Line& h : r.repeatHeading) place(h);
        }
        place(line);
    }
    if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
    return pages;
}

std::string plainText(const Report& report) {
    std::string out;
    for (const Line& l : report.lines) {
        out += l.text;
        out += '\n';
    }
    return out;
}

}  // namespace report
