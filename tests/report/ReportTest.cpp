#include <gtest/gtest.h>

#include "report/Fields.h"
#include "report/Grid.h"
#include "report/LabelSheet.h"
#include "report/Report.h"

namespace {

using report::Line;
using report::Report;

// Page number and line of every placed text, in order.
struct Spot {
    // Counted from 1, while the vector paginate returns is indexed from 0.
    std::size_t page;
    int y;
    std::string text;
    bool operator==(const Spot&) const = default;
};
std::vector<Spot> spots(const Report& r) {
    std::vector<Spot> out;
    const auto pages = report::paginate(r);
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const auto& placed : pages[p]) out.push_back({p + 1, placed.y, placed.line.text});
    return out;
}

TEST(NumberFields, BlankForZeroNoLeadingZeroAndTooWideKeepsTheField) {
    struct Case {
        std::string got;
        std::string want;
    };
    // A number too wide for its field gives blanks, or the third argument when there is one:
    // 1234567.5 needs ten characters with two decimals, so a field of nine stays blank. Text is
    // cut instead, and 99.9 shows that an exact fit is kept.
    const Case cases[] = {
        {report::whole(0, 4), "    "},
        {report::whole(17, 4), "  17"},
        {report::whole(-3, 3), " -3"},
        {report::oneDecimal(0.4, 4), "  .4"},
        {report::oneDecimal(12.35, 5), " 12.3"},  // the float's value, as printf rounds it
        {report::oneDecimal(0, 4), "    "},
        {report::twoDecimals(150, 9), "   150.00"},
        {report::twoDecimals(0.5, 9), "      .50"},
        {report::twoDecimals(0, 9), "         "},
        {report::whole(12345, 4), "    "},
        {report::whole(12345, 4, "abcd"), "abcd"},
        {report::twoDecimals(1234567.5, 9), "         "},
        {report::oneDecimal(99.9, 4), "99.9"},
        {report::fit("ABCDEFGH", 4), "ABCD"},
        {report::fit("AB", 4), "AB  "},
        {report::trimRight("  AB  "), "  AB"},
        {report::trimLeft("  AB  "), "AB  "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

Report numbered(int count) {
    Report r;
    for (int i = 1; i <= count; ++i) r.add(std::to_string(i));
    return r;
}

TEST(PageModel, StartsAtLineThreeAndBreaksAtLineFiftyFour) {
    const auto s = spots(numbered(52));
    ASSERT_EQ(s.size(), 52u);
    EXPECT_EQ(s[0], (Spot{1, 3, "1"}));
    EXPECT_EQ(s[50], (Spot{1, 53, "51"}));  // lines 3..53 are 51 lines
    EXPECT_EQ(s[51], (Spot{2, 3, "52"}));
    EXPECT_EQ(report::paginate(numbered(51)).size(), 1u);
    // 102 is exactly two pages of 51, so a full last page must not open an empty one after it.
    EXPECT_EQ(report::paginate(numbered(102)).size(), 2u);
    EXPECT_EQ(report::paginate(numbered(103)).size(), 3u);
}

TEST(PageModel, OwnBreaksRepeatedHeadingsAndAnEmptyReport) {
    Report r;
    r.add("a");
    // The last two values ask for a new page and name the line to land on, here 2 instead of the
    // usual 3.
    r.add(Line{"b", true, false, true, 2});
    EXPECT_EQ(spots(r), (std::vector<Spot>{{1, 3, "a"}, {2, 2, "b"}}));

    // A break asked for on the still empty first page only moves the line.
    Report first;
    first.add(Line{"x", false, false, true, 0});
    EXPECT_EQ(spots(first), (std::vector<Spot>{{1, 0, "x"}}));

    Report headed = numbered(53);
    headed.rules.breakAt = 53;
    headed.rules.repeatHeading = {Line{"HEAD", true}};
    const auto s = spots(headed);
    EXPECT_EQ(s[49], (Spot{1, 52, "50"}));
    EXPECT_EQ(s[50], (Spot{2, 3, "HEAD"}));
    EXPECT_EQ(s[51], (Spot{2, 4, "51"}));
    EXPECT_TRUE(report::paginate(headed)[1][0].line.bold);

    // Even a report without lines yields one page.
    EXPECT_EQ(report::paginate(Report{}).size(), 1u);
    EXPECT_EQ(report::plainText(numbered(2)), "1\n2\n");
}

std::vector<std::vector<std::string>> labels(int count) {
    std::vector<std::vector<std::string>> out;
    for (int i = 1; i <= count; ++i)
        out.push_back({"NAME " + std::to_string(i), "STREET " + std::to_string(i), "CITY", ""});
    return out;
}

TEST(Labels, TwoAcrossWithAnOddLastLabelAndLongTextCut) {
    report::LabelStock stock{2, 4, 5, 10, 3, 0, 32, 10};
    auto input = labels(3);
    input[0][0] = std::string(40, 'L');
    const auto lines = report::labelLines(input, stock);
    // Three labels two across make two rows, each five lines high.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].text, "  " + std::string(32, 'L') + std::string(10, ' ') + "NAME 2");
    // The left label is padded to its 32 characters (8 + 24) and followed by the gap of 10; the
    // right one gets no padding.
    EXPECT_EQ(lines[1].text, "  STREET 1" + std::string(24 + 10, ' ') + "STREET 2");
    EXPECT_EQ(lines[3].text, " ");  // blank on both sides
    EXPECT_EQ(lines[4].text, "");   // filler to the label height
    EXPECT_EQ(lines[5].text, "  NAME 3" + std::string(26 + 10, ' '));
    EXPECT_EQ(lines[8].text, " ");
    EXPECT_TRUE(lines[0].newPage);
    EXPECT_EQ(lines[0].pageLine, 3);
    EXPECT_FALSE(lines[5].newPage);
}

TEST(Labels, SheetsBreakAfterTheirRowsAndARollBeforeALabelThatWouldNotFit) {
    report::LabelStock sheet{2, 4, 7, 7, 2, 2, 32, 10};
    Report r;
    r.rules = report::labelPageRules(sheet);
    r.lines = report::labelLines(labels(16), sheet);  // 8 rows: 7 on page 1, 1 on page 2
    const auto pages = report::paginate(r);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].front().y, 2);
    EXPECT_EQ(pages[0].size(), 49u);
    EXPECT_EQ(pages[1].front().y, 2);
    EXPECT_EQ(pages[1].front().line.text.substr(0, 9), "  NAME 15");

    report::LabelStock roll{1, 4, 6, 0, 3, 0, 32, 0};
    const auto cont = report::labelLines(labels(2), roll);
    ASSERT_EQ(cont.size(), 12u);
    EXPECT_EQ(cont[0].text, "   NAME 1");
    EXPECT_EQ(cont[3].text, "   ");
    EXPECT_EQ(cont[4].text, "");
    EXPECT_EQ(cont[6].text, "   NAME 2");
    EXPECT_FALSE(cont[6].newPage);

    // Ten labels of six lines from line 3: nine end at line 56, the tenth's four lines would run
    // to 60 and it starts the next page whole.
    Report rolled;
    rolled.rules = report::labelPageRules(roll);
    rolled.lines = report::labelLines(labels(10), roll);
    const auto rollPages = report::paginate(rolled);
    ASSERT_EQ(rollPages.size(), 2u);
    EXPECT_EQ(rollPages[0].back().y, 3 + 9 * 6 - 1);
    EXPECT_EQ(rollPages[1].front().y, 0);
    EXPECT_EQ(rollPages[1].front().line.text, "   NAME 10");
    EXPECT_EQ(rollPages[1].size(), 6u);

    // Labels of eight lines from the top: the eighth's four lines end on the page's last line, so
    // the page holds eight; the gap after it is not printed, and no page of blank lines follows.
    report::LabelStock tall{1, 4, 8, 0, 0, 0, 32, 0};
    Report tallRoll;
    tallRoll.rules = report::labelPageRules(tall);
    tallRoll.lines = report::labelLines(labels(17), tall);
    const auto tallPages = report::paginate(tallRoll);
    ASSERT_EQ(tallPages.size(), 3u);
    for (std::size_t p = 0; p < 2; ++p) {
        ASSERT_EQ(tallPages[p].size(), 8u * 8 - 4) << p;
        EXPECT_EQ(tallPages[p].front().y, 0) << p;
        EXPECT_EQ(tallPages[p][7 * 8].line.text, "   NAME " + std::to_string(8 * p + 8)) << p;
        EXPECT_EQ(tallPages[p][7 * 8].y, 56) << p;
        EXPECT_EQ(tallPages[p].back().y, 59) << p;
    }
    EXPECT_EQ(tallPages[2].front().line.text, "   NAME 17");
    EXPECT_EQ(tallPages[2].front().y, 0);
}

}  // namespace

// The CSV title row names every column once: a column's CSV name when it has one, its title
// otherwise, and a name met again numbered, so a spreadsheet can address each column.
TEST(GridCsv, EveryColumnHasANameOfItsOwn) {
    report::Grid grid;
    // The number counts uses of the name, not columns: the fourth column is the third "Hol" and
    // becomes "Hol 3".
    grid.columns = {{"Hol", 500, true}, {"Hol", 500, true}, {"GR", 500, true, "Gross"}, {"Hol", 500, true}};
    grid.addRow() = {" 1", "2 ", "72", "a, b"};
    EXPECT_EQ(report::gridCsv(grid), "Hol,Hol 2,Gross,Hol 3\r\n1,2,72,\"a, b\"\r\n");
}
