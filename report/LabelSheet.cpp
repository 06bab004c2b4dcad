#include "report/LabelSheet.h"

#include "report/Fields.h"

namespace report {

namespace {
// A label with fewer texts than the stock has lines gives empty strings for the rest.
std::string textOf(const std::vector<std::string>& label, int i) {
    return i < static_cast<int>(label.size()) ? label[static_cast<std::size_t>(i)] : std::string();
}
}  // namespace

std::vector<Line> labelLines(const std::vector<std::vector<std::string>>& labels, const LabelStock& stock) {
    std::vector<Line> out;
    const int across = stock.across == 2 ? 2 : 1;
    const int blanks = stock.labelLines > stock.textLines ? stock.labelLines - stock.textLines : 0;
    int row = 0;
    int current = stock.firstPageLine;  // the line the next row starts on
    for (std::size_t first = 0; first < labels.size(); first += static_cast<std::size_t>(across), ++row) {
        const bool sheetStart = stock.rowsPerPage > 0 && row % stock.rowsPerPage == 0;
        // A label fits when its printed lines do; the blank lines after it are only the gap to the
        // next label, and a gap that would run past the page end is left out.
        const bool rollFull = stock.rowsPerPage <= 0 && current + stock.textLines > stock.pageLines;
        const bool pageStart = row == 0 || sheetStart || rollFull;
        if (row > 0 && pageStart) current = stock.nextPageLine;
        for (int t = 0; t < stock.textLines; ++t) {
            Line line;
            if (across == 2) {
                // Left-justified first, then padded, so the right label keeps its column.
                const std::string left = fit(trimLeft(textOf(labels[first], t)), stock.columnWidth);
                std::string right;
                if (first + 1 < labels.size())
                    right = trimRight(trimLeft(fit(textOf(labels[first + 1], t), stock.columnWidth)));
                if (trimLeft(left).empty() && right.empty()) line.text.assign(1, ' ');
                else line.text = "  " + left + std::string(static_cast<std::size_t>(stock.gap), ' ') + right;
            } else {
                line.text = std::string("   ") + textOf(labels[first], t);
            }
            if (t == 0 && pageStart) {
                line.newPage = true;
                line.pageLine = row == 0 ? stock.firstPageLine : stock.nextPageLine;
            }
            out.push_back(std::move(line));
            ++current;
        }
        const bool lastOnSheet =
            !stock.gapAfterLastRowOfSheet && stock.rowsPerPage > 0 && (row + 1) % stock.rowsPerPage == 0;
        if (!lastOnSheet)
            for (int b = 0; b < blanks && current < stock.pageLines; ++b, ++current) out.push_back({});
    }
    return out;
}

PageRules labelPageRules(const LabelStock& stock) {
    PageRules rules;
    rules.firstLine = stock.rowsPerPage > 0 ? stock.nextPageLine : 0;
    rules.pageLines = stock.pageLines;
    rules.breakAt = rules.pageLines;
    return rules;
}

}  // namespace report
