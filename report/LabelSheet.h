#pragma once
// Labels laid out as report lines: sheets of labels two across, or continuous stock one across.
#include <string>
#include <vector>

#include "report/Report.h"

namespace report {

struct LabelStock {
    int across = 2;           // 1 (continuous stock) or 2
    int textLines = 4;        // text lines of a label
    int labelLines = 5;       // lines from the top of one label row to the next
    int rowsPerPage = 0;      // rows of a sheet; 0 for continuous stock (no sheet of its own)
    int firstPageLine = 3;    // line of the first row on the first page
    int nextPageLine = 0;     // line of the first row on every later page
    int columnWidth = 32;     // two across: each label's text is cut or padded to this
    int gap = 10;             // two across: blanks between the two labels
    // The blank lines after the last row of a sheet; without them a sheet whose rows fill the
    // page exactly does not spill one blank line onto an extra page.
    bool gapAfterLastRowOfSheet = true;
    // Lines of the printed page: on continuous stock a label that would run past its end starts
    // the next page.
    int pageLines = 60;
};

// The label lines: two across, "  " + left + gap + right with leading blanks of each side removed
// and a line blank on both sides printed as " "; one across, "   " + text. Blank lines fill each
// label's height; a sheet starts a new page after rowsPerPage rows. Continuous stock is still
// printed on pages: a label that does not fit below the last one starts the next page at
// nextPageLine, so no label is ever split across two pages.
std::vector<Line> labelLines(const std::vector<std::vector<std::string>>& labels, const LabelStock& stock);

// Page rules for label output: labels place their own page breaks, so only the end of the
// physical page breaks a page.
PageRules labelPageRules(const LabelStock& stock);

}  // namespace report
