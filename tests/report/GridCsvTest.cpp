// The results grid saved as CSV: cells trimmed, quoted only where a spreadsheet needs it, CRLF
// lines, and every row read back the same by the suite's own reader.
#include <gtest/gtest.h>

#include "core/Csv.h"
#include "report/Grid.h"

namespace {

TEST(GridCsv, RowsTrimmedQuotedWhereNeededAndReadBackTheSame) {
    report::Grid grid;
    grid.columns = {{"Pos"}, {"Player's Name"}, {"Note"}};
    grid.addRow() = {" 1", " SMITH, JO ", "said \"fore\""};
    grid.addRow() = {"2", "BROWN", ""};
    const std::string csv = report::gridCsv(grid);
    EXPECT_EQ(csv,
              "Pos,Player's Name,Note\r\n"
              "1,\"SMITH, JO\",\"said \"\"fore\"\"\"\r\n"
              "2,BROWN,\r\n");
    const core::CsvTable t = core::readCsv(csv);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.fields(1), (std::vector<std::string>{"1", "SMITH, JO", "said \"fore\""}));
    EXPECT_EQ(t.fields(2), (std::vector<std::string>{"2", "BROWN", ""}));
}

}  // namespace
