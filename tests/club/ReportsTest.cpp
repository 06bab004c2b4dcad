// The club's reports, line by line: margins, widths, blanks for 0, bold lines and page breaks.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "club/Courses.h"
#include "club/Reports.h"
#include "core/ClubData.h"
#include "handicap/Rules.h"
#include "handicap/WhsMember.h"
#include "report/Fields.h"
#include "report/Report.h"
#include "support/ClubBuilders.h"
#include "support/Doubles.h"

using namespace club;
using core::MemberRecord;
using report::Destination;

namespace {

// Fixed so that the date in printed headings can be compared as literal text: each "12-13-26"
// expected below comes from this value, passed to the reports by the fixture's run() or directly.
const core::Date Today{2026, 12, 13};

// Builds the padding of expected lines, so a column's width can be read as text length plus n. A
// negative n would turn into a huge size in the cast and make the string constructor throw, so
// callers subtract only lengths that fit the column.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Googletest builds a new fixture for each test, so members, courses and settings never carry
// over. The order of the two members matters: data is built from dir's path, so dir must come
// first, and it is then destroyed last, after data has finished with the directory.
struct ReportsFixture : ::testing::Test {
    testing_support::TempDir dir;
    core::ClubData data{dir.path()};

    // A fatal assertion here makes googletest skip the test body, so no report runs on data files
    // that did not open.
    void SetUp() override { ASSERT_TRUE(data.openDataFiles().ok()); }

    int add(const MemberRecord& m) { return testing_support::addMember(data, m); }
    // The tests name a course by its record number, and the first one added is number 1
    // (courseRecord = 1). The assertion leaves only this helper when it fails; the calling test
    // goes on without the course.
    void addCourse(const core::CourseRecord& c) { ASSERT_GT(appendCourse(data.courses, data.courseIndex, c), 0); }

    // Takes the request by value, so a test can change one field of its own copy and run again, as
    // several do to compare paper with display.
    report::Report run(ReportRequest r) { return clubReport(r, data, Today); }
};

// John Smith, 101, man, MEN, leagues A and B, with 18-hole figures.
MemberRecord smith() {
    // The fourth argument is the 18-hole index, which the summary prints as 12.4. Nine-hole and
    // tournament indexes are not set here; the tests that need them set them on their own copy.
    MemberRecord m = testing_support::memberRecord(101, "SMITH", "JOHN", 12.4f);
    m.Leagues = "AB";
    m.EscLimit18 = 7;
    m.AvgScore18 = 88;
    m.AvgPutts18 = 32;
    m.Games18 = 14;
    m.CourseHandicap18 = 14;
    return m;
}

// Differs from smith() in both Sex and ClassCode, because the reports use them separately: the
// class decides who is listed under MEN, the sex which slopes apply. No 18-hole averages are set.
MemberRecord lady(int number, const char* last) {
    MemberRecord m = testing_support::memberRecord(number, last, "ANN", 20.5f);
    m.Sex = 1;
    m.ClassCode = 1;
    m.Leagues = "A";
    return m;
}

// Fields not set here keep the defaults of ReportRequest. The tests rely on them: a bare request
// gives an 18-hole report on the class MEN, so whoever wants all classes, nine holes or a course
// must say so.
ReportRequest request(char kind, Destination to = Destination::Display) {
    ReportRequest r;
    r.kind = kind;
    r.to = to;
    return r;
}

// The last name fills 15 columns (5 + 10 blanks) and the first name 12 (4 + 8). The left margin is
// left out because it differs: one blank on the display, five on paper for the summary.
const std::string SmithName = "SMITH" + sp(10) + "JOHN" + sp(8) + " M M AB ";

// Members are added out of name order on purpose: the expected list runs ADAMS, SMITH, TURNER.
// JONES is missing because her class is not MEN, and NOBODY because the last name is empty.
TEST_F(ReportsFixture, HandicapSummaryOnTheDisplayListsTheClassWithBlanksForZero) {
    add(smith());
    add(lady(102, "JONES"));
    add(testing_support::memberRecord(103, "", "NOBODY"));  // no last name: never listed
    MemberRecord idle = testing_support::memberRecord(104, "ADAMS", "AL");
    add(idle);
    // Copied from smith() so that only the tournament index tells the two apart. With it set, the
    // label turns from HCINDEX to TNINDEX and 10.1 takes the first index column, while 12.4 stays
    // in the second.
    MemberRecord tour = smith();
    tour.MemberNumber = 105;
    tour.LastName = "TURNER";
    tour.TournamentIndex = 10.1f;
    add(tour);

    const auto rep = run(request('M'));
    EXPECT_EQ(rep.caption, "18 HOLE Handicap Summary MEN");
    // Three lines to a member: name, figures, blank. ADAMS shows which zeros vanish: averages,
    // games, indexes and handicap are blanks of the same width, but the stroke limit still prints
    // as "ESC: 0".
    const std::vector<std::string> want = {
        " MEMBER NAME",
        " -----------",
        " ADAMS" + sp(10) + "AL" + sp(10) + " M M    ",
        " " + std::string("   ESC: 0 AVG/PTT:    /   GAMES:     HCINDEX:           HCAP:   /  /  "),
        "",
        " " + SmithName,
        " " + std::string("   ESC: 7 AVG/PTT:  88/32 GAMES:  14 HCINDEX: 12.4 12.4 HCAP: 14/  /  "),
        "",
        " TURNER" + sp(9) + "JOHN" + sp(8) + " M M AB ",
        " " + std::string("   ESC: 7 AVG/PTT:  88/32 GAMES:  14 TNINDEX: 10.1 12.4 HCAP: 14/  /  "),
        "",
    };
    EXPECT_EQ(rep.texts(), want);
    EXPECT_TRUE(rep.lines[0].bold);
    EXPECT_TRUE(rep.lines[1].bold);
    EXPECT_FALSE(rep.lines[2].bold);

    // A class without members still gives the two heading lines, so an empty report is not an
    // empty list of lines.
    ReportRequest none = request('M');
    none.classIndex = 5;
    EXPECT_EQ(run(none).texts(), (std::vector<std::string>{" MEMBER NAME", " -----------"}));
}

// Under the World Handicap System a plus index and handicap print with "+", and in place of one
// stroke limit the summary names the net double bogey every hole stops at.
TEST_F(ReportsFixture, UnderTheWorldHandicapSystemTheSummaryShowsPlusFiguresAndNetDoubleBogey) {
    // The rules in force are read from the first byte of this setting, so it has to be set before
    // run() for the summary to print NDB and plus signs.
    data.settings.UsgaRules.bytes[0] = static_cast<std::uint8_t>(handicap::switchOf(handicap::Rules::Whs));
    MemberRecord plus = smith();
    // The index is given in tenths and a plus index is negative, so -21 prints as "+2.1". The
    // course handicap below is in whole strokes: -2 prints as "+2".
    handicap::whs::setMemberIndex(plus, -21);
    plus.CourseHandicap18 = -2;
    add(plus);
    const auto rep = run(request('M'));
    ASSERT_EQ(rep.lines.size(), 5u);
    EXPECT_EQ(rep.lines[3].text,
              " " + std::string("   ESC: NDB AVG/PTT:  88/32 GAMES:  14 HCINDEX: +2.1 +2.1 HCAP: +2/  /  "));
}

TEST_F(ReportsFixture, HandicapSummaryWithACourseComputesTheHandicapsFromItsStandardSlopes) {
    core::CourseRecord c;
    c.CourseName = "PINEHURST";
    c.RatingName[1] = "BLUE";
    // MenStdSet is an offset into MenRating, not a set number. A set takes six figures, so 6 is
    // the start of the second set, the one named by RatingName[1]. Within a set the front rating
    // comes first and its slope next, here at 6 and 7.
    c.MenStdSet = 6;
    c.MenRating[6] = 35.1f;
    c.MenRating[7] = 130;  // front slope; no back nine in this set: 113
    addCourse(c);
    add(smith());
    ReportRequest r = request('M', Destination::Printer);
    // Naming a course fills all three HCAP figures: front slope, back slope and average slope.
    // Without one, only the stored course handicap is printed and the other two stay blank, as in
    // "14/  /  ".
    r.courseRecord = 1;

    const auto rep = run(r);
    ASSERT_EQ(rep.lines.size(), 6u);
    EXPECT_EQ(rep.lines[0].text, "     18 PINEHURST HANDICAP SUMMARY: MEN 12-13-26");
    EXPECT_TRUE(rep.lines[0].bold);
    EXPECT_EQ(rep.lines[1].text, "     MEMBER NAME");
    // 12.4 x 130 / 113 = 14.3, 12.4 x 113 / 113 = 12.4, average slope round(121.5) = 122: 13.4
    EXPECT_EQ(rep.lines[4].text,
              "     " + std::string("   ESC: 7 AVG/PTT:  88/32 GAMES:  14 HCINDEX: 12.4 12.4 HCAP: 14/12/13"));
    // The run also leaves a title in the settings, one character code to an entry. A 25-character
    // title such as FAIRLOW GOLF HANDICAPPING takes entries 0 to 24, so entry 25 is the zero that
    // ends it.
    EXPECT_EQ(data.settings.TitleCodes[0], 'F');
    EXPECT_EQ(data.settings.TitleCodes[25], 0);

    // The second argument picks the set by sex, 0 for men and 1 for ladies. The average is (130 +
    // 113) / 2 = 121.5, rounded to 122. With the 124.5 that becomes 124 for the two-tee course
    // below, this shows halves going to the even number.
    const auto s = standardSlopes(c, 0);
    EXPECT_EQ(s.front, 130);
    EXPECT_EQ(s.back, 113);
    EXPECT_EQ(s.average, 122);
    EXPECT_EQ(standardSlopes(c, 1).average, 113);  // the ladies' set is empty
}

// A course whose men's and ladies' standard sets differ in the front slope: 120 and 123, both
// with a back slope of 126 (average 123 for the men, round(124.5) = 124 for the ladies).
core::CourseRecord twoTeeCourse() {
    // Neither standard set is chosen, so the figures at offset 0 are used: front rating, front
    // slope, back rating, back slope. Changing a slope here changes the handicaps worked out by
    // hand in both tests that use this course.
    core::CourseRecord c;
    c.CourseName = "OAKMONT";
    c.RatingName[0] = "WHITE";
    c.MenRating[0] = 35.5f;
    c.MenRating[1] = 120;
    c.MenRating[2] = 36;
    c.MenRating[3] = 126;
    c.LadyRating[0] = 37;
    c.LadyRating[1] = 123;
    c.LadyRating[2] = 37.5f;
    c.LadyRating[3] = 126;
    return c;
}

TEST_F(ReportsFixture, NineHoleSummaryWithACourseTakesTheLastHandicapFromTheEighteenHoleIndex) {
    addCourse(twoTeeCourse());
    // The fifth argument is the nine-hole index. Both are given so the sources can be told apart:
    // the nines come from 9.6 and the last figure from 20.0. Had 9.6 been used for it too, the
    // line would end in 10, not 22.
    MemberRecord both = testing_support::memberRecord(101, "BOTH", "AL", 20.0f, 9.6f);
    add(both);
    MemberRecord eighteenOnly = testing_support::memberRecord(102, "EIGHTEEN", "BO", 34.9f);
    add(eighteenOnly);
    // The 18-hole index of 30.0 is there to be passed over: it would give 30.0 x 123 / 113 = 32.7,
    // so 33 instead of 11. The nines still come from 4.5, which gives 4.8 and 5.0, both printed as
    // 5. The label stays HCINDEX9 despite the tournament index.
    MemberRecord tour = testing_support::memberRecord(103, "TOUR", "CY", 30.0f, 4.5f);
    tour.TournamentIndex = 10.0f;
    add(tour);
    ReportRequest r = request('M');
    r.holes = 9;
    r.courseRecord = 1;
    const auto rep = run(r);
    ASSERT_EQ(rep.lines.size(), 2u + 3 * 3);
    // 9.6 x 120 / 113 = 10.2, 9.6 x 126 / 113 = 10.7; the 18-hole 20.0 x 123 / 113 = 21.8.
    EXPECT_EQ(rep.lines[3].text, " " + std::string("   ESC: 0 AVG/PTT:    /   GAMES:     HCINDEX9:  9.6  9.6 HCAP: 10/11/22"));
    // No nine-hole index: blanks for the nines, 34.9 x 123 / 113 = 38.0 for the course.
    EXPECT_EQ(rep.lines[6].text, " " + std::string("   ESC: 0 AVG/PTT:    /   GAMES:     HCINDEX9:           HCAP:   /  /38"));
    // A tournament index takes the 18-hole index's place: 10.0 x 123 / 113 = 10.9.
    EXPECT_EQ(rep.lines[9].text, " " + std::string("   ESC: 0 AVG/PTT:    /   GAMES:     HCINDEX9:  4.5  4.5 HCAP:  5/ 5/11"));
}

TEST_F(ReportsFixture, SummaryWithACourseGivesEachMemberTheSlopesOfTheirOwnSex) {
    addCourse(twoTeeCourse());
    // An index of 34.9 is picked because it lies close to a rounding step: front slopes of 120 and
    // 123 give 37 and 38. A lower index could round to the same figure for both and hide a mix-up
    // of the two sets.
    MemberRecord man = testing_support::memberRecord(101, "MANN", "AL", 34.9f);
    add(man);
    MemberRecord woman = testing_support::memberRecord(102, "WOMAN", "BEA", 34.9f);
    // Only the sex is changed, and that alone must switch the slopes. The ladies' average also
    // tests the rounding: slope 124 gives 38.3 and prints 38, while 125 would give 38.6 and print
    // 39.
    woman.Sex = 1;
    add(woman);
    ReportRequest r = request('M');
    r.classIndex = AllClasses;
    r.courseRecord = 1;
    const auto rep = run(r);
    ASSERT_EQ(rep.lines.size(), 2u + 2 * 3);
    // Men: 34.9 x 120 / 113 = 37.06, x 126 / 113 = 38.9, x 123 / 113 = 37.99.
    EXPECT_EQ(rep.lines[3].text.substr(rep.lines[3].text.size() - 8), "37/39/38");
    // Ladies: x 123 / 113 = 37.99, x 126 / 113 = 38.9, x 124 / 113 = 38.3.
    EXPECT_EQ(rep.lines[6].text.substr(rep.lines[6].text.size() - 8), "38/39/38");
}

TEST_F(ReportsFixture, TwentyFiveMembersFillFourSummaryPagesOfEight) {
    for (int i = 0; i < 25; ++i) {
        MemberRecord m = smith();
        m.MemberNumber = static_cast<std::int16_t>(200 + i);
        // Numbers starting at 100 all have three digits, so name order is the same as the order of
        // adding, and the 25th member is known to be M124.
        m.LastName = "M" + std::to_string(100 + i);
        add(m);
    }
    const auto rep = run(request('M', Destination::Printer));
    const auto pages = report::paginate(rep);
    // 25 members at eight to a page make pages of 8, 8, 8 and 1. Each page repeats three heading
    // lines and each member takes three, so a full page has 3 + 24 = 27 lines and the last 3 + 3 =
    // 6.
    ASSERT_EQ(pages.size(), 4u);
    const std::string title = "     18 HOLE HANDICAP SUMMARY: MEN 12-13-26";
    EXPECT_EQ(pages[0].front().y, 3);
    for (std::size_t p = 0; p < 4; ++p) {
        EXPECT_EQ(pages[p].front().line.text, title);
        EXPECT_TRUE(pages[p].front().line.bold);
        EXPECT_EQ(pages[p].size(), p < 3 ? 3u + 8 * 3 : 3u + 3);
    }
    // Later pages start one line higher than the first, at 2 instead of 3.
    EXPECT_EQ(pages[1].front().y, 2);
    EXPECT_EQ(pages[3][3].line.text.substr(0, 9), "     M124");
}

TEST_F(ReportsFixture, SingleMemberOnPaperEndsWithTheCertification) {
    add(smith());
    ReportRequest r = request('M', Destination::Printer);
    r.scope = ReportScope::Single;
    r.memberNumber = 101;
    // The setting chooses the wording of the certification: "N" gives the RCGA/CLGA text. It is
    // read on each run, so the second run below, with the same request and "Y", gives the USGA
    // sentence.
    data.settings.UsgaRules = "N";
    auto rep = run(r);
    const std::vector<std::string> want = {
        "     FAIRLOW GOLF HANDICAPPING     12-13-26",
        "     MEMBER NAME",
        "     -----------",
        "     " + SmithName,
        "     " + std::string("   ESC: 7 AVG/PTT:  88/32 GAMES:  14 HCINDEX: 12.4 12.4 HCAP: 14/  /  "),
        "",
        "     This 18-hole handicap index has been calculated in accordance with",
        "     RCGA/CLGA rulings on an RCGA approved computerized handicap system.",
        "",
        "                                 Signed: ______________________________",
        "",
        "                                 Title:  ______________________________",
    };
    EXPECT_EQ(rep.texts(), want);
    data.settings.UsgaRules = "Y";
    EXPECT_EQ(run(r).lines[7].text, "     USGA rulings on a computerized handicap system.");
}

// Rounds newest first: 18-hole rounds, and nine-hole rounds flagged N.
MemberRecord withHistory(int eighteens, int nines) {
    // Slots alternate, with even ones for 18 holes and odd ones for nine until the nines run out.
    // withHistory(6, 2) puts nines in slots 1 and 3 and 18-hole rounds in 0, 2, 4, 5, 6 and 7.
    // With more nines than eighteens there are too few odd slots, and fewer nine-hole rounds come
    // out than asked, though Games9 still holds the number asked for.
    MemberRecord m = smith();
    m.HandicapIndex9 = 6.2f;
    m.EscLimit9 = 5;
    m.Games9 = static_cast<std::int16_t>(nines);
    int slot = 0;
    for (int i = 0; i < eighteens + nines; ++i, ++slot) {
        const bool nine = i % 2 == 1 && (i / 2) < nines;
        auto s = static_cast<std::size_t>(slot);
        m.Score[s] = static_cast<std::int16_t>(nine ? 42 : 85);
        // Each slot is one day older than the one before, and the differential below grows by a
        // tenth with it. An expected entry can thus be traced to its slot: slot 5 is 11-25-26 with
        // 10.5.
        m.ScoreDate[s] = core::dateText(core::dateKey(std::string("11-30-26")) - i);
        // Slot 0 is an 18-hole round, since nines take odd slots only, so the tournament mark T
        // lands on the newest 18-hole round.
        m.ScoreFlag[s] = nine ? "N" : (i == 0 ? "T" : " ");
        m.Differential[s] = nine ? 0.4f : 10.0f + static_cast<float>(i) / 10;
    }
    return m;
}

TEST_F(ReportsFixture, ScoresReportListsFourEntriesALineAndOnlyItsKindOfRound) {
    add(withHistory(6, 2));
    const auto rep = run(request('S', Destination::Printer));
    // An entry takes 15 columns: eight for the date, six for the differential, one for the flag.
    // The 18-hole report skips slots 1 and 3, the nines of 11-29 and 11-27. Six entries make one
    // line of four and one of two, and the two empty places are filled with 30 blanks.
    const std::vector<std::string> want = {
        "     18-HOLE HANDICAP SUMMARY: MEN FAIRLOW GOLF HANDICAPPING 12-13-26",
        "     SMITH        JOHN        ESC: 7 AVG/PTT:  88/32 GAMES: 14 HCINDEX: 12.4",
        "     11-30-26  10.0T11-28-26  10.2 11-26-26  10.4 11-25-26  10.5 ",
        "     11-24-26  10.6 11-23-26  10.7 " + sp(30),
        "",
    };
    EXPECT_EQ(rep.texts(), want);
    EXPECT_TRUE(rep.lines[0].bold);
    EXPECT_TRUE(rep.lines[1].bold);
    EXPECT_FALSE(rep.lines[2].bold);

    ReportRequest nine = request('S');
    nine.holes = 9;
    const auto shown = run(nine);
    EXPECT_EQ(shown.caption, "9 HOLE Handicap Summary MEN");
    // On the display the title goes to the caption and the lines start at once with the member.
    // Slots 1 and 3 are the two nines, and a differential below one prints without its leading
    // zero, as ".4".
    const std::vector<std::string> wantNine = {
        "  SMITH       JOHN       ESC: 5 AVG/PTT:    /   GAMES:  2 HCINDEX9:  6.2",
        "     11-29-26    .4N11-27-26    .4N" + sp(30),
        "",
    };
    EXPECT_EQ(shown.texts(), wantNine);
}

TEST_F(ReportsFixture, ScoresPagesHoldSevenMembersUnderTheirHeading) {
    for (int i = 0; i < 15; ++i) {
        // Twenty rounds at four to a line give five lines. With the name line and the blank after
        // it, a member takes seven lines, which is where the 7 * 7 below comes from. Fifteen
        // members make pages of 7, 7 and 1.
        MemberRecord m = withHistory(20, 0);
        m.MemberNumber = static_cast<std::int16_t>(300 + i);
        m.LastName = "S" + std::to_string(100 + i);
        add(m);
    }
    const auto pages = report::paginate(run(request('S', Destination::Printer)));
    ASSERT_EQ(pages.size(), 3u);
    for (const auto& page : pages) {
        EXPECT_EQ(page.front().y, 3);
        EXPECT_EQ(page.front().line.text.substr(0, 25), "     18-HOLE HANDICAP SUM");
        EXPECT_LT(page.back().y, 54);
    }
    EXPECT_EQ(pages[0].size(), 1u + 7 * 7);
    EXPECT_EQ(pages[2].size(), 1u + 7);
}

TEST_F(ReportsFixture, ByLeagueTakesMembersHoldingTheLetterAmongTheirLeagues) {
    add(smith());                           // AB
    add(lady(102, "JONES"));                // A
    // BROWN comes from lady(), so her class is not MEN, though the request keeps its default
    // class. She is listed all the same: by league, only the letter counts. SMITH qualifies
    // because B is the second letter of AB.
    MemberRecord b = lady(103, "BROWN");
    b.Leagues = "B";
    add(b);
    ReportRequest r = request('M');
    r.scope = ReportScope::ByLeague;
    r.league = 'B';
    const auto rep = run(r);
    EXPECT_EQ(rep.caption, "18 HOLE Handicap Summary BLEAGUE ");
    ASSERT_EQ(rep.lines.size(), 2u + 6);
    EXPECT_EQ(rep.lines[2].text.substr(0, 6), " BROWN");
    EXPECT_EQ(rep.lines[5].text.substr(0, 6), " SMITH");
}

TEST_F(ReportsFixture, MembershipListingWithTotalsOfTheListedMembers) {
    core::CourseRecord home;
    home.CourseName = "FAIRLOW LINKS";
    addCourse(home);
    MemberRecord a = smith();
    a.Phone1 = "555-1234";
    a.TeeTimeCount = 3;
    a.FeePaid = 450.5f;
    // A zero fee must print as nine blanks, not as 0.00, so that the columns after it stay in
    // place.
    a.Storage = 0;
    a.OtherPaid = 12.25f;
    add(a);
    // A four-digit number fills the code column, while 101 is set to the right in it. JONES is
    // added second but listed first.
    MemberRecord b = lady(1102, "JONES");
    b.FeePaid = 100;
    add(b);
    // A last name of one blank counts as no name, just as an empty one does, so neither the list
    // nor its totals include this record.
    add(testing_support::memberRecord(103, " ", "BLANK"));

    ReportRequest r = request('C', Destination::Printer);
    r.classIndex = AllClasses;
    const auto rep = run(r);
    const std::vector<std::string> want = {
        "   MEMBERSHIP LISTING:  TOTAL FAIRLOW LINKS" + sp(11) + "   12-13-26",
        "   CODE  MEMBER NAME                PHONE         TTMS   FEES",
        "   1102  JONES" + sp(10) + "ANN" + sp(9) + sp(12) + " " + sp(4) + " " + "   100.00" + " " + sp(9) + " " + sp(9),
        "    101  SMITH" + sp(10) + "JOHN" + sp(8) + "555-1234    " + " " + "   3" + " " + "   450.50" + " " + sp(9) +
            " " + "    12.25",
        sp(53) + "    550.50" + sp(10) + "     12.25",
    };
    EXPECT_EQ(rep.texts(), want);
    EXPECT_TRUE(rep.lines[0].bold);
    EXPECT_TRUE(rep.lines[1].bold);
    EXPECT_EQ(rep.rules.leftMargin, 5);

    // With the class back at MEN, the total falls from 550.50 to 450.50: only listed members are
    // added up.
    ReportRequest men = request('C');
    const auto shown = run(men);
    EXPECT_EQ(shown.caption, "Membership Listing MEN");
    ASSERT_EQ(shown.lines.size(), 3u);
    EXPECT_EQ(shown.lines[2].text, sp(53) + "    450.50" + sp(10) + "     12.25");
}

// The reports follow the name index whatever order members.txt holds the records in: a record
// the index names twice is listed twice, one it does not name or names past the file's end is
// left out, and the listing's totals add the members in the order they are listed.
TEST_F(ReportsFixture, ListingAndSummaryFollowTheNameIndexNotTheFile) {
    const auto member = [](int number, const char* last, float fee) {
        MemberRecord m = testing_support::memberRecord(number, last, "PAT");
        m.FeePaid = fee;
        return m;
    };
    add(member(301, "CARR", 0.1f));
    add(member(302, "ABEL", 0.2f));
    add(member(303, "BYRD", 0.3f));
    // The index below never names this record. Its fee is so large that the totals line would show
    // at once if the sum were taken over the file and not over the listed members.
    add(member(304, "DOWD", 1e8f));
    auto entry = [](int recordNo) {
        core::MemberNameEntry e;
        e.recordNo = static_cast<std::int16_t>(recordNo);
        return e;
    };
    // Set after the last add(), so that this is the index the reports see. Record numbers start at
    // 1 in the order of adding, so the entries mean ABEL, BYRD, ABEL, nothing (0), nothing (9,
    // past the four records) and CARR.
    data.memberIndex.byName = {entry(2), entry(3), entry(2), entry(0), entry(9), entry(1)};

    ReportRequest listing = request('C');
    listing.classIndex = AllClasses;
    const auto listed = run(listing);
    std::vector<std::string> codes;
    // Starts at 1 and stops one short of the end to skip the heading and the totals line. Position
    // 3 is where the four-column member code starts.
    for (std::size_t i = 1; i + 1 < listed.lines.size(); ++i) codes.push_back(listed.lines[i].text.substr(3, 4));
    EXPECT_EQ(codes, (std::vector<std::string>{" 302", " 303", " 302", " 301"}));
    double fees = 0;
    // Sums as double in listing order, with the repeated record counted twice. Floating-point
    // addition depends on its order, so the expected text is worked out the same way and not typed
    // in.
    for (float f : {0.2f, 0.3f, 0.2f, 0.1f}) fees += f;
    EXPECT_EQ(listed.lines.back().text, sp(53) + report::twoDecimals(fees, 10) + sp(10) + sp(10));

    ReportRequest summary = request('M');
    summary.classIndex = AllClasses;
    const auto shown = run(summary);
    ASSERT_EQ(shown.lines.size(), 2u + 4 * 3);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(shown.lines[2 + 3 * k].text.substr(1, 4), (std::vector<std::string>{"ABEL", "BYRD", "ABEL", "CARR"})[k]);
        EXPECT_EQ(shown.lines[4 + 3 * k].text, "");
    }
}

// The first name PAT and the postal code 12345 are relied on by expectWholeLabels, which finds a
// label's first line by one and its fourth line by the other. Changing either here breaks that
// search.
MemberRecord addressed(int number, const char* last, const char* street) {
    MemberRecord m = testing_support::memberRecord(number, last, "PAT");
    m.Street = street;
    m.City = "SPRINGFIELD";
    m.PostalCode = "12345";
    return m;
}

TEST_F(ReportsFixture, MailingLabelsTwoAcrossOnPaperLeaveOutMembersWithoutAStreet) {
    add(addressed(101, "ADAMS", "1 MAIN ST"));
    add(addressed(102, "BAKER", ""));
    add(addressed(103, "CLARK", "3 ELM ST"));
    add(addressed(104, "DAVIS", "4 OAK ST"));

    ReportRequest r = request('L', Destination::Printer);
    r.classIndex = AllClasses;
    r.labelSize = 0;
    const auto rep = run(r);
    EXPECT_EQ(rep.caption, "Membership Listing ALL");
    const std::string gap = sp(10);
    // The left label is padded to 32 columns, then comes the gap; the right one is not padded.
    // BAKER leaves no hole: CLARK moves up beside ADAMS. DAVIS, the odd one out, keeps the padding
    // and the gap with nothing on the right.
    const std::vector<std::string> want = {
        "  PAT ADAMS" + sp(23) + gap + "PAT CLARK",
        "  1 MAIN ST" + sp(23) + gap + "3 ELM ST",
        "  SPRINGFIELD" + sp(21) + gap + "SPRINGFIELD",
        "  12345" + sp(27) + gap + "12345",
        "",
        "  PAT DAVIS" + sp(23) + gap,
        "  4 OAK ST" + sp(24) + gap,
        "  SPRINGFIELD" + sp(21) + gap,
        "  12345" + sp(27) + gap,
        "",
    };
    EXPECT_EQ(rep.texts(), want);

    // On the display the gap is five and the member without a street is there.
    r.to = Destination::Display;
    const auto shown = run(r);
    ASSERT_EQ(shown.lines.size(), 10u);
    EXPECT_EQ(shown.lines[0].text, "  PAT ADAMS" + sp(23) + sp(5) + "PAT BAKER");
    EXPECT_EQ(shown.lines[1].text, "  1 MAIN ST" + sp(23) + sp(5));
}

TEST_F(ReportsFixture, SingleMemberWithoutALastNameIsNeitherListedNorLabelled) {
    add(addressed(101, "ADAMS", "1 MAIN ST"));
    add(addressed(102, " ", "2 MAIN ST"));
    // linesWithoutMember is what a report still holds when the one member asked for is left out:
    // two lines for the listing, none for labels. The same number then serves as the lower bound
    // that a named member must exceed.
    struct Case {
        char kind;
        Destination to;
        std::size_t linesWithoutMember;
    };
    for (const Case& c : {Case{'C', Destination::Display, 2}, Case{'C', Destination::Printer, 2},
                          Case{'L', Destination::Display, 0}, Case{'L', Destination::Printer, 0}}) {
        ReportRequest r = request(c.kind, c.to);
        r.scope = ReportScope::Single;
        // Stock 3 has one label across, so a label stands alone on its lines.
        r.labelSize = 3;
        r.memberNumber = 102;
        const auto blank = run(r);
        EXPECT_EQ(blank.lines.size(), c.linesWithoutMember) << c.kind;
        for (const auto& l : blank.lines) EXPECT_EQ(l.text.find("2 MAIN ST"), std::string::npos) << c.kind;
        r.memberNumber = 101;
        EXPECT_GT(run(r).lines.size(), c.linesWithoutMember) << c.kind;  // a named member is there
    }
}

// Every label on its page whole: its name line and the three lines after it on one page; all
// `labels` of them there, and every page starting with a label.
void expectWholeLabels(const report::Report& rep, int size, int labels) {
    // Works on the paginated lines, because only there does a line have its position y. An ASSERT
    // that fails ends this helper but not the calling loop, so the messages carry the stock size
    // and the page.
    const auto pages = report::paginate(rep);
    int names = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto& page = pages[p];
        ASSERT_FALSE(page.empty()) << "size " << size << " page " << p;
        EXPECT_NE(page.front().line.text.find("PAT "), std::string::npos) << "size " << size << " page " << p;
        for (std::size_t i = 0; i < page.size(); ++i) {
            const std::string& text = page[i].line.text;
            if (text.find("PAT ") == std::string::npos) continue;
            // Counts names within the line, since stock with two labels across has two of them on
            // one line. Counting lines would give about half of `labels`.
            for (std::size_t at = text.find("PAT "); at != std::string::npos; at = text.find("PAT ", at + 1)) ++names;
            // Must come before the checks below, which read the line three further on. It also
            // fails by itself when a page ends inside a label.
            ASSERT_LT(i + 3, page.size()) << "size " << size << " page " << p;
            EXPECT_EQ(page[i + 3].y, page[i].y + 3) << "size " << size << " page " << p;
            EXPECT_NE(page[i + 3].line.text.find("12345"), std::string::npos) << "size " << size << " page " << p;
            EXPECT_LE(page[i].y + 4, rep.rules.pageLines) << "size " << size << " page " << p;
        }
    }
    EXPECT_EQ(names, labels) << "size " << size;
}

TEST_F(ReportsFixture, NoLabelIsSplitAcrossTwoPagesOnAnyStock) {
    // The temporary string lives until the end of the statement, so its c_str() stays valid for
    // the whole call. The odd count of 45 leaves a row with only a left label on the stocks with
    // two across.
    for (int i = 0; i < 45; ++i) add(addressed(100 + i, ("N" + std::to_string(100 + i)).c_str(), "STREET"));
    ReportRequest r = request('L', Destination::Printer);
    r.classIndex = AllClasses;
    for (int size = 0; size < LabelSizeCount; ++size) {
        r.labelSize = size;
        expectWholeLabels(run(r), size, 45);
    }
    // 1.5-inch continuous labels from line 3: seven to the first page (the eighth would start at
    // line 59), and eight to each later page from its top (the eighth's lines 56 to 59).
    r.labelSize = 5;
    const auto pages = report::paginate(run(r));
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[0].back().y, 3 + 7 * 8 - 1);
    EXPECT_EQ(pages[1].front().y, 0);
    // Seven labels on the first page are N100 to N106, so the second begins with N107, and eight
    // more bring the third to N115.
    EXPECT_EQ(pages[1].front().line.text, "   PAT N107");
    EXPECT_EQ(pages[1].back().y, 59);
    EXPECT_EQ(pages[2].front().line.text, "   PAT N115");
}

TEST_F(ReportsFixture, LabelStocksSetTheirHeightsPagesAndContinuousForm) {
    for (int i = 0; i < 30; ++i) add(addressed(100 + i, ("N" + std::to_string(100 + i)).c_str(), "STREET"));
    ReportRequest r = request('L', Destination::Printer);
    r.classIndex = AllClasses;
    // firstY and laterY are the positions of the first line on the first page and on the second.
    // linesPerLabel counts the blank lines below the address as well.
    struct Case {
        int size;
        std::size_t pages;
        int firstY, laterY;
        std::size_t linesPerLabel;
        std::size_t gapsLeftOut;  // blank lines after a label that ends on a page's last line
    };
    // Continuous 1.33": 8 labels on the first page (from line 3), then 9 (0 to 56, the ninth's
    // lines end at 59 and its 3 blanks are left out). 1.5": 7, then 8 (the eighth from 56).
    for (const Case& c : {Case{0, 2, 3, 0, 5, 0}, Case{1, 3, 2, 2, 7, 0}, Case{2, 3, 3, 0, 8, 0},
                          Case{3, 3, 3, 0, 5, 0}, Case{4, 4, 3, 0, 7, 2 * 3}, Case{5, 4, 3, 0, 8, 2 * 4}}) {
        r.labelSize = c.size;
        const auto rep = run(r);
        // Stocks 0 to 2 have two labels across and 3 to 5 have one. For stock 4 the count is 30 /
        // 1 * 7 - 6 = 204 lines, for stock 0 it is 30 / 2 * 5 = 75.
        const std::size_t labelsAcross = c.size < 3 ? 2 : 1;
        EXPECT_EQ(rep.lines.size(), 30 / labelsAcross * c.linesPerLabel - c.gapsLeftOut) << c.size;
        const auto pages = report::paginate(rep);
        EXPECT_EQ(pages.size(), c.pages) << c.size;
        EXPECT_EQ(pages[0].front().y, c.firstY) << c.size;
        EXPECT_EQ(pages[1].front().y, c.laterY) << c.size;
        for (const auto& page : pages) EXPECT_LT(page.back().y, 60) << c.size;
    }
    r.labelSize = 3;
    EXPECT_EQ(run(r).lines[0].text, "   PAT N100");
}

TEST_F(ReportsFixture, RingerboardRanksBySumInTheExchangeSortsOrder) {
    auto ringer = [&](int number, const char* last, std::vector<int> holes) {
        MemberRecord m = testing_support::memberRecord(number, last, "X");
        for (std::size_t i = 0; i < holes.size(); ++i) m.Ringer[i] = static_cast<std::int16_t>(holes[i]);
        add(m);
    };
    // A zero in the first hole does not keep a member off the board: TIEA and ONE are listed.
    // NOHOLE2 has scores on holes 1 and 3 but a zero on the second, and is left out.
    ringer(1, "TIEA", {0, 3});
    ringer(2, "FIVE", {2, 3});
    ringer(3, "ONE", {0, 1});
    ringer(4, "TIEB", {1, 2});
    ringer(5, "NOHOLE2", {4, 0, 4});
    const auto rep = run(request('R'));
    EXPECT_EQ(rep.caption, "Ringerboard Scores MEN");
    // Lays out one row: last name in 15 columns, first name in 12, then two columns for each of 18
    // holes. The tests fill two holes, so 4 + 32 = 36, and the sum follows in three columns.
    auto line = [](const std::string& last, const std::string& holes, const std::string& sum) {
        return " " + last + sp(15 - static_cast<int>(last.size())) + " X" + sp(11) + holes + sp(32) + " " + sum;
    };
    // The gap-halving sort leaves the two members with 3 in the order TIEB, TIEA.
    const std::vector<std::string> want = {
        " MEMBER NAME", " -----------", line("ONE", "   1", "  1"), line("TIEB", " 1 2", "  3"),
        line("TIEA", "   3", "  3"),   line("FIVE", " 2 3", "  5"),
    };
    EXPECT_EQ(rep.texts(), want);

    core::CourseRecord home;
    home.CourseName = "HOME";
    addCourse(home);
    const auto printed = run(request('R', Destination::Printer));
    EXPECT_EQ(printed.lines[0].text, "     RINGERBOARD SCORES:  MEN HOME" + sp(20) + "   12-13-26");
    EXPECT_EQ(printed.lines[1].text, "     MEMBER NAME");
    EXPECT_EQ(printed.lines[3].text.substr(0, 9), "     ONE ");
}

TEST_F(ReportsFixture, ListingRingerboardAndCourseListingRepeatTheirHeadingsOnEveryPage) {
    core::CourseRecord home;
    home.CourseName = "HOME";
    home.RatingName[0] = "WHITE";
    home.MenRating[0] = 35;
    addCourse(home);
    for (int i = 0; i < 50; ++i) {
        core::CourseRecord c = home;
        c.CourseName = "C" + std::to_string(100 + i);
        addCourse(c);
    }
    for (int i = 0; i < 130; ++i) {
        MemberRecord m = testing_support::memberRecord(100 + i, ("N" + std::to_string(100 + i)).c_str(), "X");
        // A score on the second hole is needed for a place on the ringerboard. Without it the 'R'
        // report would have no rows and would not reach three pages.
        m.Ringer[1] = 3;
        add(m);
    }
    for (char kind : {'C', 'R', 'G'}) {
        const auto rep = run(request(kind, Destination::Printer));
        const auto pages = report::paginate(rep);
        ASSERT_GE(pages.size(), 3u) << kind;
        // The membership listing has a title and one line of column names; the other two also have
        // a line of dashes.
        const std::size_t headingLines = kind == 'C' ? 2 : 3;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // Rules out a page with nothing but its heading, and keeps the index h below within
            // the page.
            ASSERT_GT(pages[p].size(), headingLines) << kind << p;
            EXPECT_EQ(pages[p].front().y, 3) << kind << p;
            for (std::size_t h = 0; h < headingLines; ++h)
                EXPECT_EQ(pages[p][h].line, rep.lines[h]) << kind << " page " << p << " line " << h;
            EXPECT_LT(pages[p].back().y, 54) << kind << p;
        }
    }
    // On the display there are no pages and the heading is there once.
    const auto shown = run(request('C'));
    EXPECT_TRUE(shown.rules.repeatHeading.empty());
}

TEST_F(ReportsFixture, CourseListingPrintsBlanksForFiguresThatAreNotNumbersOrDoNotFit) {
    core::CourseRecord c;
    c.CourseName = "DAMAGED";
    c.RatingName[0] = "WHITE";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The ladies get the same six figures in reverse, so the only one that fits, 35.45, is last
    // for the men and first for the ladies. The two meet in the middle of the row, and a single
    // column out of place on either side would separate them or shift them.
    const float values[6] = {nan, 1e10f, std::numeric_limits<float>::infinity(), 100000, 72.125f, 35.45f};
    for (int i = 0; i < 6; ++i) {
        c.MenRating[static_cast<std::size_t>(i)] = values[i];
        c.LadyRating[static_cast<std::size_t>(i)] = values[5 - i];
    }
    addCourse(c);
    const auto rep = run(request('G'));
    ASSERT_EQ(rep.lines.size(), 2u + 3);
    // Too wide (1e+10, 100000, 72.125) or not a number: five blanks, the columns after stay put.
    EXPECT_EQ(rep.lines[3].text, "  WHITE" + sp(15) + sp(5 * 5) + "35.45" + "35.45" + sp(5 * 5));
}

TEST_F(ReportsFixture, CourseListingShowsTheSetsInUseInIndexOrder) {
    core::CourseRecord b;
    b.CourseName = "BRAMBLE";
    b.RatingName[0] = "WHITE";
    b.MenRating[0] = 35.4f;
    b.MenRating[1] = 121;
    b.MenRating[2] = 36;
    // Not zero, yet it prints as blanks: after 35.4, 121 and 36 the men's row has three empty
    // cells of five columns, and this is the first of them.
    b.MenRating[3] = 0.5f;
    b.LadyRating[0] = 37.2f;
    b.LadyRating[1] = 128;
    addCourse(b);
    // Added second but listed first, since the courses follow the name order. The title names
    // BRAMBLE all the same, the first course in the file. ASH has no named tees, so it gets a name
    // line and a blank only.
    core::CourseRecord a;
    a.CourseName = "ASH";
    addCourse(a);

    const auto rep = run(request('G', Destination::Printer));
    const std::vector<std::string> want = {
        "  GOLF COURSE LISTING:  BRAMBLE" + sp(17) + "     12-13-26",
        "  TEES" + sp(16) + "MEN " + sp(26) + "LADIES",
        "  ----" + sp(16) + "--- " + sp(26) + "------",
        "  ASH" + sp(21),
        "",
        "  BRAMBLE" + sp(17),
        "  WHITE" + sp(15) + "35.4 121  36   " + sp(5 * 3) + "37.2 128  " + sp(5 * 4),
        "",
    };
    EXPECT_EQ(rep.texts(), want);
    EXPECT_FALSE(rep.lines[0].bold);
    EXPECT_TRUE(rep.lines[1].bold);
    EXPECT_EQ(run(request('G')).caption, "Golf Course Ratings");
    EXPECT_EQ(run(request('G')).lines[0].text, want[1]);
}

TEST_F(ReportsFixture, TeeTimeSummaryByMonthAndClassWithBlanksForEmptyMonths) {
    core::CourseRecord home;
    home.CourseName = "HOME LINKS";
    addCourse(home);
    // A reference, not a copy, so figures changed later in the test reach the next report.
    // BookedPlayers is indexed by class column, then by month counted from 0 for January.
    auto& s = data.settings;
    s.BookedPlayers[0][0] = 12;  // men in January
    s.BookedPlayers[1][0] = 4;
    s.BookedPlayers[5][6] = 3;  // class B in July
    s.BookedPlayers[0][12] = 99;  // beyond December: not a month
    s.BookedCarts[0] = 5;
    s.BookedCarts[6] = 2;
    s.CancelledPlayers[3] = 4;

    const auto shown = teeTimeSummary(Destination::Display, data, Today);
    EXPECT_EQ(shown.caption, "Tee-Time Summary HOME LINKS");
    // One heading, twelve months, the players' totals, then a blank line, the carts and the
    // cancellations. Empty months keep their line, so a month's number is also its line index.
    ASSERT_EQ(shown.lines.size(), 1u + 12 + 1 + 3);
    EXPECT_EQ(shown.lines[0].text, "    MTH      M      L      J      S      A      B  TOTAL");
    EXPECT_TRUE(shown.lines[0].bold);
    EXPECT_EQ(shown.lines[1].text, "    JAN     12      4" + sp(7 * 4) + "     16");
    EXPECT_EQ(shown.lines[2].text, "    FEB" + sp(7 * 7));
    EXPECT_EQ(shown.lines[7].text, "    JUL" + sp(7 * 5) + "      3      3");
    // The men's total is 12, not 111, so entry 12 of the month row is not counted. The last column
    // adds 12 + 4 + 3 = 19.
    EXPECT_EQ(shown.lines[13].text, " PLAYERS    12      4" + sp(7 * 3) + "      3     19");
    EXPECT_EQ(shown.lines[14].text, "");
    EXPECT_EQ(shown.lines[15].text, " TOTAL CARTS BOOKED      7");
    EXPECT_EQ(shown.lines[16].text, " TOTAL CANCELLATIONS     4");

    // Column by column: every figure of the totals line ends where its month column ends.
    for (std::size_t c = 0; c < 6; ++c) s.BookedPlayers[c][2] = static_cast<std::int16_t>(10 * (c + 1));  // March
    const auto full = teeTimeSummary(Destination::Display, data, Today);
    const std::string month = full.lines[3].text;
    ASSERT_EQ(month, "    MAR     10     20     30     40     50     60    210");
    const std::string totalsLine = full.lines[13].text;
    ASSERT_EQ(totalsLine.size(), month.size());
    for (std::size_t col = 0; col < 7; ++col) {
        // For the first column this is 14, just past the "10" of March; for the last it is 56, the
        // length of the line.
        const std::size_t end = 7 + 7 * (col + 1);  // "    JAN" then a blank pair and five for each
        EXPECT_NE(month[end - 1], ' ') << col;
        EXPECT_NE(totalsLine[end - 1], ' ') << col;
        // The length is tested first because past the last column there is no blank to find:
        // reading a string at its own size gives a null character, which would fail the
        // comparison.
        EXPECT_TRUE(end == month.size() || totalsLine[end] == ' ') << col;
    }
    // The earlier bookings are still there: 12 + 10 = 22, 4 + 20 = 24 and 3 + 60 = 63, and the
    // grand total is 19 + 210 = 229.
    EXPECT_EQ(totalsLine, " PLAYERS    22     24     30     40     50     63    229");

    const auto printed = teeTimeSummary(Destination::Printer, data, Today);
    EXPECT_EQ(printed.lines[0].text, "    TEE-TIME SUMMARY:  HOME LINKS" + sp(14) + "   12-13-26");
    EXPECT_TRUE(printed.lines[0].bold);
    // The extra line is the title, which the display shows as its caption instead.
    EXPECT_EQ(printed.lines.size(), shown.lines.size() + 1);
}

}  // namespace
