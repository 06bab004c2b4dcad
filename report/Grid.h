#pragma once
// A report shown as a grid of columns (the tournament's results window): column titles, widths,
// alignment and one row of cell texts per entry. The grid grows with its rows; nothing is cut off.
#include <string>
#include <vector>

namespace report {

struct GridColumn {
    std::string title;
    int twips = 600;          // width on screen, in twips (1/1440 inch)
    bool rightAligned = false;
};

struct Grid {
    std::string caption;
    std::vector<GridColumn> columns;
    std::vector<std::vector<std::string>> rows;  // each row has one text per column

    // A row of empty cells, appended; returns it for filling.
    std::vector<std::string>& addRow() {
        rows.emplace_back(columns.size());
        return rows.back();
    }
};

// The grid as CSV (core/Csv.h): a title row, then one line per row; fields holding a comma, a quote or a line
// break are quoted (quotes doubled), leading and trailing blanks of each cell removed. Lines end
// in CRLF, as spreadsheets expect.
std::string gridCsv(const Grid& grid);

}  // namespace report
