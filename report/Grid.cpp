#include "report/Grid.h"

#include <algorithm>

#include "core/Csv.h"
#include "report/Fields.h"

namespace report {

std::string gridCsv(const Grid& grid) {
    std::string out;
    auto addRow = [&out](std::vector<std::string> cells) {
        for (std::string& cell : cells) cell = trimLeft(trimRight(cell));
        core::appendCsvRow(out, cells);
    };
    std::vector<std::string> titles;
    for (const GridColumn& c : grid.columns) {
        const std::string name = c.csvTitle.empty() ? c.title : c.csvTitle;
        std::string unique = name;
        for (int n = 2; std::find(titles.begin(), titles.end(), unique) != titles.end(); ++n)
            unique = name + " " + std::to_string(n);
        titles.push_back(unique);
    }
    addRow(std::move(titles));
    for (const auto& row : grid.rows) addRow(row);
    return out;
}

}  // namespace report
