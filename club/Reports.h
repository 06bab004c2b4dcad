#pragma once
// The club's member and course reports as report lines: handicap summary, scores and summary,
// membership listing, mailing labels, ringerboard scores and the course listing.
#include <string>

#include "core/ClubData.h"
#include "core/Dates.h"
#include "report/Report.h"

namespace club {

enum class ReportScope { ByClass, ByLeague, Single };

// Position of "Total" in the Selection screen's class list: every class.
inline constexpr int AllClasses = 6;

// The label stocks, in the order of the Selection screen's list.
inline constexpr const char* LabelSizeNames[] = {
    "4\"x1\"x2 Page", "4\"x1.33\"x2 Page", "4\"x1.5\"x2 Page",
    "3-4\"x1\" Cont.", "3-4\"x1.33\" Cont.", "3-4\"x1.5\" Cont.",
};
inline constexpr int LabelSizeCount = 6;

// What the maintenance menu and the Selection screen chose.
struct ReportRequest {
    char kind = 'M';  // 'C' listing, 'L' labels, 'M' summary, 'S' scores, 'R' ringerboard, 'G' courses
    report::Destination to = report::Destination::Display;
    ReportScope scope = ReportScope::ByClass;
    int classIndex = 0;    // 0-5 a class, AllClasses for every class
    char league = ' ';     // 'A'-'Z', or blank
    int memberNumber = 0;  // for Single
    int holes = 18;        // 18 or 9 (kinds 'M' and 'S')
    int courseRecord = 0;  // the chosen course's record number, 0 for none (kinds 'M' and 'S')
    int labelSize = 0;     // 0-5, LabelSizeNames
};

// The report the request asks for. The handicap reports also place the program title's
// character codes in the settings buffer.
report::Report clubReport(const ReportRequest& request, core::ClubData& data, const core::Date& today);

report::Report handicapSummary(const ReportRequest& request, core::ClubData& data, const core::Date& today);
report::Report scoresAndSummary(const ReportRequest& request, core::ClubData& data, const core::Date& today);
report::Report membershipListing(const ReportRequest& request, const core::ClubData& data, const core::Date& today);
report::Report mailingLabels(const ReportRequest& request, const core::ClubData& data);
report::Report ringerboardScores(const ReportRequest& request, const core::ClubData& data, const core::Date& today);
report::Report courseListing(const ReportRequest& request, const core::ClubData& data, const core::Date& today);

// The monthly booking statistics of the settings record: players booked per class and month,
// the year's totals, carts and cancellations.
report::Report teeTimeSummary(report::Destination to, const core::ClubData& data, const core::Date& today);

// The program title, its character codes put into TitleCodes (zeros after them) and read back.
std::string placeProgramTitle(core::SettingsRecord& settings);

// Front, back and average slope of the course's standard set for that sex; 113 where not entered.
struct StandardSlopes {
    int front = 113;
    int back = 113;
    int average = 113;
};
StandardSlopes standardSlopes(const core::CourseRecord& course, int sex);

// Members on a printed page of the handicap summary and of the scores report (a scores block
// takes up to seven lines, so seven blocks and the heading fit above line 54).
inline constexpr int SummaryMembersPerPage = 8;
inline constexpr int ScoresMembersPerPage = 7;

}  // namespace club
