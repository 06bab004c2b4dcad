#include "report/Grid.h"

#include <algorithm>

#include "report/Fields.h"

namespace report {

namespace {
std::string csvField(const std::string& raw) {
    const std::string text = trimLeft(trimRight(raw));
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

void csvLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) out += ',';
        out += csvField(cells[i]);
    }
    out += "\r\n";
}
}  // namespace

std::string gridCsv(const Grid& grid) {
    std::string out;
    std::vector<std::string> titles;
    for (const GridColumn& c : grid.columns) {
        const std::string name = c.csvTitle.empty() ? c.title : c.csvTitle;
        std::string unique = name;
        for (int n = 2; std::find(titles.begin(), titles.end(), unique) != titles.end(); ++n)
            unique = name + " " + std::to_string(n);
        titles.push_back(unique);
    }
    csvLine(out, titles);
    for (const auto& row : grid.rows) csvLine(out, row);
    return out;
}

}  // namespace report
