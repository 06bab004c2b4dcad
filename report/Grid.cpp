/*
 * Turns a grid into CSV text by passing the titles and then every row through one trimming step.
 */
#include "report/Grid.h"

#include "core/Csv.h"
#include "report/Fields.h"

namespace report {

std::string gridCsv(const Grid& grid) {
    std::string out;
    // The cells are taken by value, so trimming changes a copy and not the const grid.
    auto addRow = [&out](std::vector<std::string> cells) {
        for (std::string& cell : cells) cell = trimLeft(trimRight(cell));
        core::appendCsvRow(out, cells);
    };
    std::vector<std::string> titles;
    for (const GridColumn& c : grid.columns) titles.push_back(c.title);
    addRow(std::move(titles));
    for (const auto& row : grid.rows) addRow(row);
    return out;
}

}  // namespace report
