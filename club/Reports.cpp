#include "club/Reports.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

#include "club/ProgramInfo.h"
#include "core/ExchangeSort.h"
#include "core/Format.h"
#include "core/Rounding.h"
#include "handicap/Rules.h"
#include "handicap/StandardRatings.h"
#include "handicap/WhsMember.h"
#include "report/Fields.h"
#include "report/LabelSheet.h"

namespace club {

using report::Destination;
using report::Line;
using report::Report;

namespace {

bool printer(const ReportRequest& r) { return r.to == Destination::Printer; }

std::string spaces(int n) { return std::string(static_cast<std::size_t>(n < 0 ? 0 : n), ' '); }

template <std::size_t N>
std::string text(const core::FixedText<N>& f) {
    return f.str();
}

bool hasLeague(const core::MemberRecord& m, char league) {
    if (league < 'A' || league > 'Z') return false;
    for (char c : m.Leagues.bytes)
        if (c == league) return true;
    return false;
}

// The member qualifies for the chosen class or league (Single is decided by the caller).
bool inGroup(const ReportRequest& r, const core::MemberRecord& m) {
    if (r.scope == ReportScope::ByLeague) return hasLeague(m, r.league);
    return r.classIndex == AllClasses || m.ClassCode == r.classIndex;
}

// The member of a record image when the request takes it: decoded whole only once the fields that
// choose it (last name, class, leagues) say the report takes it; false for one it leaves out.
bool takenWhole(const ReportRequest& r, const std::uint8_t* image, core::MemberRecord& m) {
    static const std::size_t lastNameAt = core::fieldOffset(&core::MemberRecord::LastName);
    static const std::size_t classAt = core::fieldOffset(&core::MemberRecord::ClassCode);
    static const std::size_t leaguesAt = core::fieldOffset(&core::MemberRecord::Leagues);
    core::FieldReader(image + lastNameAt)(m.LastName);
    if (core::isBlank(m.LastName.trimmed())) return false;
    core::FieldReader(image + classAt)(m.ClassCode);
    core::FieldReader(image + leaguesAt)(m.Leagues);
    if (!inGroup(r, m)) return false;
    core::FieldReader whole(image);
    core::MemberRecord::fields(whole, m);
    return true;
}

// Members in the name index order that the request takes: a last name that is not blank, and the
// class, the league or the single member chosen.
void forEachSelected(const ReportRequest& r, const core::ClubData& data,
                     const std::function<void(const core::MemberRecord&)>& visit) {
    if (r.scope == ReportScope::Single) {
        core::NumberLookup found = core::lookUpMemberNumber(data.memberIndex, data.members, r.memberNumber);
        if (!found.recordNo) return;
        const auto m = found.member ? std::move(found.member) : data.members.read(*found.recordNo);
        if (m && m->MemberNumber == r.memberNumber) visit(*m);
        return;
    }
    // The file is seen in place (no read per member, no copy of it), visited in name order.
    const auto records = data.members.images(data.members.count());
    core::MemberRecord m;
    for (const auto& entry : data.memberIndex.byName) {
        if (entry.recordNo < 1 || entry.recordNo > records.count()) continue;
        const std::uint8_t* image = records.image(entry.recordNo);
        if (!takenWhole(r, image, m)) continue;
        visit(m);
    }
}

// What `make` gives for each member the request takes, in the name index order forEachSelected
// visits them in; nullopt in the places of the members it leaves out. The records are decoded in
// the order members.txt holds them: a pass in name order jumps about the whole file, and at a
// large club, whose file outgrows the processor's caches, every member then waits on memory and
// the time per member grows with the club. What `make` gives must not depend on the members made
// before it; whatever follows the order (page headings, totals) is the caller's, in name order.
template <typename Make>
auto selectedInNameOrder(const ReportRequest& r, const core::ClubData& data, Make make)
    -> std::vector<std::optional<std::invoke_result_t<Make&, const core::MemberRecord&>>> {
    using Made = std::invoke_result_t<Make&, const core::MemberRecord&>;
    std::vector<std::optional<Made>> out;
    if (r.scope == ReportScope::Single) {
        forEachSelected(r, data, [&](const core::MemberRecord& m) { out.emplace_back(make(m)); });
        return out;
    }
    const auto& byName = data.memberIndex.byName;
    const auto records = data.members.images(data.members.count());
    const auto count = static_cast<std::size_t>(records.count());
    auto recordOf = [&](std::size_t place) {
        const int rec = byName[place].recordNo;
        return rec >= 1 && static_cast<std::size_t>(rec) <= count ? static_cast<std::size_t>(rec) : 0;
    };
    // The name index's places by record (a record may be named twice, or not at all): record n's
    // are places[first[n]] up to places[first[n + 1]]. Both stay small: a record number and a
    // place each fit 32 bits.
    std::vector<std::uint32_t> first(count + 2, 0);
    for (std::size_t place = 0; place < byName.size(); ++place)
        if (const std::size_t rec = recordOf(place)) ++first[rec + 1];
    for (std::size_t n = 1; n < first.size(); ++n) first[n] += first[n - 1];
    std::vector<std::uint32_t> places(first.back());
    {
        std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
        for (std::size_t place = 0; place < byName.size(); ++place)
            if (const std::size_t rec = recordOf(place)) places[next[rec]++] = static_cast<std::uint32_t>(place);
    }
    out.resize(byName.size());
    // The places a record's results go to are spread over the whole list; at a large club the list
    // outgrows the processor's nearer caches and each store would wait on memory. The place of a
    // record a little ahead is asked for while this one is made.
    constexpr std::size_t Ahead = 4;
    core::MemberRecord m;
    for (std::size_t n = 1; n <= count; ++n) {
        if (n + Ahead <= count && first[n + Ahead] != first[n + Ahead + 1])
            __builtin_prefetch(&out[places[first[n + Ahead]]], 1);
        if (first[n] == first[n + 1]) continue;
        const std::uint8_t* image = records.image(static_cast<int>(n));
        if (!takenWhole(r, image, m)) continue;
        for (std::uint32_t k = first[n]; k < first[n + 1]; ++k) out[places[k]].emplace(make(m));
    }
    return out;
}

// Room for the report's lines before they are added: at a large club the lines are tens of
// thousands, and a list that grows as they come copies all it holds each time it outgrows its
// room, into memory not touched before.
void reserveLines(Report& out, const ReportRequest& r, const core::ClubData& data, std::size_t perMember,
                  std::size_t perPage = 0, std::size_t pageMembers = 1) {
    const std::size_t members = r.scope == ReportScope::Single ? 1 : data.memberIndex.byName.size();
    out.lines.reserve(out.lines.size() + members * perMember + (perPage ? members / pageMembers * perPage : 0) + 8);
}

// The listing and the labels leave out a record without a last name in every scope, a single
// member chosen by number included: such a record is an empty or deleted place in the file.
bool hasLastName(const core::MemberRecord& m) { return !core::isBlank(m.LastName.trimmed()); }

// "MEN", ..., the word for every class, or the league letter followed by "LEAGUE ".
std::string groupText(const ReportRequest& r, const char* all) {
    if (r.scope == ReportScope::Single) return "";
    if (r.scope == ReportScope::ByLeague) return std::string(1, r.league) + "LEAGUE ";
    if (r.classIndex == AllClasses) return all;
    return core::className(r.classIndex);
}

std::string homeCourseName(const core::ClubData& data) {
    const auto home = data.courses.read(1);
    return home ? text(home->CourseName) : spaces(24);
}

// ESC as a plain number with a leading blank for a value that is not negative.
std::string plainNumber(int n) { return std::string(n >= 0 ? " " : "") + std::to_string(n); }

// The stroke limit after "ESC:". The World Handicap System has no one limit for a member: each
// hole stops at net double bogey, so the stored limit of the older rulings would mislead.
std::string escField(int esc, bool whs) { return whs ? " NDB" : plainNumber(esc); }

struct Figures {
    int esc, avgScore, avgPutts, games;
    std::string indexLabel;
    double shownIndex, regularIndex;
    double index18;  // the 18-hole or tournament index, for the course handicap on the whole course
    int storedCourseHandicap;
};

Figures figuresOf(const core::MemberRecord& m, int holes) {
    const bool tournament = m.TournamentIndex != 0;
    // The last course handicap is an 18-hole figure in both reports: a member without a nine-hole
    // index still has one.
    if (holes == 9)
        return {m.EscLimit9, m.AvgScore9, m.AvgPutts9, m.Games9, " HCINDEX9: ", m.HandicapIndex9, m.HandicapIndex9,
                tournament ? m.TournamentIndex : m.HandicapIndex18, m.CourseHandicap9};
    return {m.EscLimit18,
            m.AvgScore18,
            m.AvgPutts18,
            m.Games18,
            tournament ? " TNINDEX: " : " HCINDEX: ",
            tournament ? m.TournamentIndex : m.HandicapIndex18,
            m.HandicapIndex18,
            tournament ? m.TournamentIndex : m.HandicapIndex18,
            m.CourseHandicap18};
}

// An index in a report column: under the World Handicap System a plus index prints as "+2.1"
// (one character wider than the column when it needs five: the line grows, nothing is cut); an
// index of 0.0 prints, blank means no index.
std::string indexField(const core::MemberRecord& m, double index, int width, bool whs, bool nine = false) {
    if (!whs) return report::oneDecimal(index, width);
    const auto held = handicap::whs::memberIndex(m);
    if (!held) return spaces(width);
    return handicap::whs::indexText(nine ? handicap::whs::nineHoleIndex(*held) : *held, width);
}

std::string holesText(const ReportRequest& r) { return std::to_string(r.holes) + " HOLE "; }

std::string titleLine(const std::string& title, const std::string& date) {
    return "     " + title + "     " + date;
}

void certification(Report& out, int holes, handicap::Rules rules) {
    out.add("     This " + std::to_string(holes) + "-hole handicap index has been calculated in accordance with");
    out.add(rules == handicap::Rules::Whs    ? "     the Rules of Handicapping of the World Handicap System."
            : rules == handicap::Rules::Usga ? "     USGA rulings on a computerized handicap system."
                                             : "     RCGA/CLGA rulings on an RCGA approved computerized handicap system.");
    out.add("");
    out.add("                                 Signed: ______________________________");
    out.add("");
    out.add("                                 Title:  ______________________________");
}

Line bold(std::string t) { return Line{std::move(t), true}; }

// A float's shortest decimal text ("35.4", "121").
std::string shortest(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

std::string placeProgramTitle(core::SettingsRecord& settings) {
    const std::string title = ProgramTitle;
    settings.TitleCodes.fill(0);
    for (std::size_t i = 0; i < title.size() && i < settings.TitleCodes.size(); ++i)
        settings.TitleCodes[i] = static_cast<std::int16_t>(static_cast<unsigned char>(title[i]));
    std::string back;
    for (std::int16_t code : settings.TitleCodes)
        if (code != 0) back += static_cast<char>(code);
    return back;
}

StandardSlopes standardSlopes(const core::CourseRecord& course, int sex) {
    const auto& ratings = sex != 0 ? course.LadyRating : course.MenRating;
    int s = sex != 0 ? course.LadyStdSet : course.MenStdSet;
    if (s < 0 || s > 24) s = 0;
    auto slope = [](double v) {
        const int r = static_cast<int>(core::roundHalfEven(v));
        return r == 0 ? 113 : r;
    };
    StandardSlopes out;
    out.front = slope(ratings[static_cast<std::size_t>(s + 1)]);
    out.back = slope(ratings[static_cast<std::size_t>(s + 3)]);
    out.average = slope((out.front + out.back) / 2.0);
    return out;
}

Report handicapSummary(const ReportRequest& r, core::ClubData& data, const core::Date& today) {
    const bool print = printer(r);
    const std::string title = placeProgramTitle(data.settings);
    const std::string date = core::dateText(today);
    const std::string g = groupText(r, "ALL");
    const std::string m = print ? spaces(5) : spaces(1);
    std::optional<core::CourseRecord> course;
    if (r.courseRecord > 0) course = data.courses.read(r.courseRecord);
    std::string h = holesText(r);
    std::string headingHoles = h;
    if (course) headingHoles = std::to_string(r.holes) + " " + course->CourseName.trimmed() + " ";

    Report out;
    out.caption = h + "Handicap Summary " + g;
    const bool single = r.scope == ReportScope::Single;
    auto heading = [&](bool newPage) {
        Line first = single ? bold(titleLine(title, date))
                            : bold(spaces(5) + headingHoles + "HANDICAP SUMMARY: " + g + " " + date);
        if (newPage) {
            first.newPage = true;
            first.pageLine = 2;
        }
        if (print) out.add(first);
        out.add(bold(m + "MEMBER NAME"));
        out.add(bold(m + "-----------"));
    };
    heading(false);
    reserveLines(out, r, data, 3, print ? 3 : 0, static_cast<std::size_t>(SummaryMembersPerPage));
    // Each member's two lines are made in file order into one text, end to end, and copied into
    // the report in name order: a string of its own per line would be allocated in file order and
    // then read and freed in name order, all over memory at a large club.
    std::string made;
    made.reserve((r.scope == ReportScope::Single ? 1 : data.memberIndex.byName.size()) * 160);
    struct MemberLines {
        std::size_t at;
        std::uint32_t names, figures;  // lengths of the two lines at `at` in `made`
    };
    auto members = selectedInNameOrder(r, data, [&](const core::MemberRecord& mem) {
        const Figures f = figuresOf(mem, r.holes);
        std::string names = m + report::fit(text(mem.LastName), 15) + report::fit(text(mem.FirstName), 12) + " " +
                            (mem.Sex != 0 ? "L" : "M") + " " + report::fit(core::classLetter(mem.ClassCode), 1) +
                            " " + text(mem.Leagues);
        std::string hcap;
        const bool whs = handicap::rulesOf(data.settings) == handicap::Rules::Whs;
        if (whs) {
            // Course handicaps with course rating - par: the two nines off the nine-hole index, the
            // 18 holes off the index; "+n" for a plus handicap.
            namespace w = handicap::whs;
            const auto index = w::memberIndex(mem);
            auto shown = [&](std::optional<int> ch) { return ch ? w::handicapText(*ch, 2) : spaces(2); };
            if (course && index) {
                const handicap::RatingSet set = handicap::standardRatings(*course, mem.Sex);
                const w::TeeRating front = w::nineTee(*course, set, mem.Sex, 0);
                const w::TeeRating back = w::nineTee(*course, set, mem.Sex, 1);
                const w::TeeRating all = w::eighteenHoleTee(*course, set, mem.Sex);
                auto nine = [&](const w::TeeRating& t) {
                    return t.slope > 0 ? std::optional<int>(w::nineHoleCourseHandicap(*index, t)) : std::nullopt;
                };
                hcap = shown(nine(front)) + "/" + shown(nine(back)) + "/" +
                       shown(all.slope > 0 ? std::optional<int>(w::courseHandicap(*index, all)) : std::nullopt);
            } else {
                const int stored = r.holes == 9 ? mem.CourseHandicap9 : mem.CourseHandicap18;
                hcap = shown(index ? std::optional<int>(stored) : std::nullopt) + "/  /  ";
            }
        } else if (course) {
            // Each member's own tees: a lady's figures never come from the men's set, whatever
            // record was read before the report.
            const StandardSlopes slopes = standardSlopes(*course, mem.Sex);
            const double nine = r.holes == 9 ? mem.HandicapIndex9 : f.index18;
            auto ch = [](double index, int slope) { return report::whole(core::roundHalfEven(index * slope / 113.0), 2); };
            hcap = ch(nine, slopes.front) + "/" + ch(nine, slopes.back) + "/" + ch(f.index18, slopes.average);
        } else {
            hcap = report::whole(f.storedCourseHandicap, 2) + "/  /  ";
        }
        const std::size_t at = made.size();
        made += names;
        made += m + "   ESC:" + escField(f.esc, whs) + " AVG/PTT: " + report::whole(f.avgScore, 3) + "/" +
                report::whole(f.avgPutts, 2) + " GAMES: " + report::whole(f.games, 3) + f.indexLabel +
                indexField(mem, f.shownIndex, 4, whs, r.holes == 9) + " " +
                indexField(mem, f.regularIndex, 4, whs, r.holes == 9) + " HCAP: " + hcap;
        return MemberLines{at, static_cast<std::uint32_t>(names.size()),
                           static_cast<std::uint32_t>(made.size() - at - names.size())};
    });
    int listed = 0;
    const std::string_view madeText(made);
    for (const auto& member : members) {
        if (!member) continue;
        if (print && listed > 0 && listed % SummaryMembersPerPage == 0) heading(true);
        ++listed;
        out.add(std::string(madeText.substr(member->at, member->names)));
        out.add(std::string(madeText.substr(member->at + member->names, member->figures)));
        out.add("");
    }
    if (print && single && listed > 0) certification(out, r.holes, handicap::rulesOf(data.settings));
    return out;
}

Report scoresAndSummary(const ReportRequest& r, core::ClubData& data, const core::Date& today) {
    const bool print = printer(r);
    const std::string title = placeProgramTitle(data.settings);
    const std::string date = core::dateText(today);
    const std::string g = groupText(r, "ALL");
    const bool single = r.scope == ReportScope::Single;

    Report out;
    out.caption = holesText(r) + "Handicap Summary " + g;
    auto heading = [&](bool newPage) {
        Line l = bold(single ? titleLine(title, date)
                             : spaces(5) + std::to_string(r.holes) + "-HOLE HANDICAP SUMMARY: " + g + " " + title +
                                   " " + date);
        l.newPage = newPage;
        l.pageLine = 3;
        out.add(l);
    };
    if (print) heading(false);
    int listed = 0;
    forEachSelected(r, data, [&](const core::MemberRecord& mem) {
        if (print && listed > 0 && listed % ScoresMembersPerPage == 0) heading(true);
        ++listed;
        const Figures f = figuresOf(mem, r.holes);
        // Only a page with a title line has room for the longer names.
        const std::string names = print ? spaces(5) + report::fit(text(mem.LastName), 12) + " " +
                                              report::fit(text(mem.FirstName), 10)
                                        : spaces(2) + report::fit(text(mem.LastName), 11) + " " +
                                              report::fit(text(mem.FirstName), 9);
        out.add(bold(names + "  ESC:" + escField(f.esc, handicap::rulesOf(data.settings) == handicap::Rules::Whs) +
                     " AVG/PTT: " + report::whole(f.avgScore, 3) + "/" +
                     report::whole(f.avgPutts, 2) + " GAMES:" + report::whole(f.games, 3) + f.indexLabel +
                     indexField(mem, f.shownIndex, 4, handicap::rulesOf(data.settings) == handicap::Rules::Whs,
                                r.holes == 9)));
        std::vector<std::string> cells;
        for (int i = 0; i < core::HistorySlots && cells.size() < 20; ++i) {
            if (!mem.slotUsed(i)) continue;
            const bool nine = mem.ScoreFlag[static_cast<std::size_t>(i)].bytes[0] == 'N';
            if (nine != (r.holes == 9)) continue;
            cells.push_back(text(mem.ScoreDate[static_cast<std::size_t>(i)]) + "  " +
                            report::oneDecimal(mem.Differential[static_cast<std::size_t>(i)], 4) +
                            text(mem.ScoreFlag[static_cast<std::size_t>(i)]));
        }
        for (std::size_t row = 0; row * 4 < cells.size(); ++row) {
            std::string line = spaces(5);
            for (std::size_t c = row * 4; c < row * 4 + 4; ++c) line += c < cells.size() ? cells[c] : spaces(15);
            out.add(line);
        }
        out.add("");
    });
    if (print && single && listed > 0) certification(out, r.holes, handicap::rulesOf(data.settings));
    return out;
}

Report membershipListing(const ReportRequest& r, const core::ClubData& data, const core::Date& today) {
    const bool print = printer(r);
    const std::string g = groupText(r, "TOTAL");
    Report out;
    out.caption = "Membership Listing " + g;
    if (print) out.rules.leftMargin = 5;
    if (print && r.scope != ReportScope::Single)
        out.add(bold("   MEMBERSHIP LISTING:  " + g + " " + report::fit(homeCourseName(data), 24) + "   " +
                     core::dateText(today)));
    out.add(bold("   CODE  MEMBER NAME                PHONE         TTMS   FEES"));
    // Every printed page starts with the title and the column heading, as the summary's do.
    if (print) out.rules.repeatHeading = out.lines;
    reserveLines(out, r, data, 1);
    // The fields the line shows, taken in file order; the line itself is made in name order, so
    // the lines' text lies in memory in the order the display copies it.
    struct Listed {
        bool named;
        std::int16_t number, teeTimes;
        decltype(core::MemberRecord::LastName) lastName;
        decltype(core::MemberRecord::FirstName) firstName;
        decltype(core::MemberRecord::Phone1) phone;
        decltype(core::MemberRecord::FeePaid) fee;
        decltype(core::MemberRecord::Storage) storage;
        decltype(core::MemberRecord::OtherPaid) other;
    };
    auto members = selectedInNameOrder(r, data, [](const core::MemberRecord& m) {
        return Listed{hasLastName(m), m.MemberNumber, m.TeeTimeCount, m.LastName, m.FirstName,
                      m.Phone1, m.FeePaid, m.Storage, m.OtherPaid};
    });
    double fees = 0, storage = 0, other = 0;
    for (const auto& m : members) {
        if (!m || !m->named) continue;
        fees += m->fee;
        storage += m->storage;
        other += m->other;
        out.add("   " + report::whole(m->number, 4) + "  " + text(m->lastName) + text(m->firstName) +
                text(m->phone) + " " + report::whole(m->teeTimes, 4) + " " + report::twoDecimals(m->fee, 9) + " " +
                report::twoDecimals(m->storage, 9) + " " + report::twoDecimals(m->other, 9));
    }
    out.add(spaces(53) + report::twoDecimals(fees, 10) + report::twoDecimals(storage, 10) +
            report::twoDecimals(other, 10));
    return out;
}

namespace {
// Lines a label takes on a 60-line page of 11 inches: 1" gives 5, 1.33" gives 7, 1.5" gives 8.
constexpr int LabelPitch[3] = {5, 7, 8};

report::LabelStock stockFor(int size, bool print) {
    if (size < 0 || size >= LabelSizeCount) size = 0;
    report::LabelStock s;
    s.labelLines = LabelPitch[size % 3];
    if (size < 3) {
        s.across = 2;
        s.rowsPerPage = size == 0 ? 10 : 7;
        s.firstPageLine = size == 1 ? 2 : 3;
        s.nextPageLine = size == 1 ? 2 : 0;
        s.gap = print ? 10 : 5;
    } else {
        s.across = 1;
        s.rowsPerPage = 0;
        s.firstPageLine = 3;
    }
    return s;
}
}  // namespace

Report mailingLabels(const ReportRequest& r, const core::ClubData& data) {
    const bool print = printer(r);
    std::vector<std::vector<std::string>> labels;
    forEachSelected(r, data, [&](const core::MemberRecord& m) {
        if (!hasLastName(m) || (print && core::isBlank(m.Street.trimmed()))) return;
        labels.push_back({report::trimRight(text(m.FirstName)) + " " + report::trimRight(text(m.LastName)),
                          report::trimRight(text(m.Street)), report::trimRight(text(m.City)),
                          report::trimRight(text(m.PostalCode))});
    });
    const report::LabelStock stock = stockFor(r.labelSize, print);
    Report out;
    out.caption = "Membership Listing " + groupText(r, "ALL");
    out.rules = report::labelPageRules(stock);
    out.lines = report::labelLines(labels, stock);
    return out;
}

Report ringerboardScores(const ReportRequest& r, const core::ClubData& data, const core::Date& today) {
    const bool print = printer(r);
    const std::string g = groupText(r, "ALL");
    struct Entry {
        int recordNo;
        int sum;
    };
    std::vector<Entry> board;
    // One look at every record where it lies; only the members on the board are decoded whole.
    static const std::size_t ringerAt = core::fieldOffset(&core::MemberRecord::Ringer);
    const auto records = data.members.images(data.members.count());
    for (int n = 1; n <= records.count(); ++n) {
        std::int16_t second = 0;
        core::FieldReader(records.image(n) + ringerAt + 2)(second);
        if (second < 1) continue;
        const core::MemberRecord m = core::MemberRecord::decode(records.image(n));
        const bool wanted = r.scope == ReportScope::Single ? m.MemberNumber == r.memberNumber : inGroup(r, m);
        if (!wanted) continue;
        int sum = 0;
        for (auto v : m.Ringer) sum += v;
        board.push_back({n, sum});
    }
    core::exchangeSort(board, [](const Entry& a, const Entry& b) { return a.sum > b.sum; });

    Report out;
    out.caption = "Ringerboard Scores " + g;
    const std::string margin = print ? spaces(5) : spaces(1);
    if (print)
        out.add(bold("     RINGERBOARD SCORES:  " + g + " " + report::fit(homeCourseName(data), 24) + "   " +
                     core::dateText(today)));
    out.add(bold(margin + "MEMBER NAME"));
    out.add(bold(margin + "-----------"));
    if (print) out.rules.repeatHeading = out.lines;
    for (const Entry& e : board) {
        const core::MemberRecord m = core::MemberRecord::decode(records.image(e.recordNo));
        std::string line = margin + text(m.LastName) + " " + text(m.FirstName);
        for (auto v : m.Ringer) line += report::whole(v, 2);
        out.add(line + " " + report::whole(e.sum, 3));
    }
    return out;
}

Report courseListing(const ReportRequest& r, const core::ClubData& data, const core::Date& today) {
    Report out;
    out.caption = "Golf Course Ratings";
    if (printer(r)) out.add("  GOLF COURSE LISTING:  " + report::fit(homeCourseName(data), 24) + "     " + core::dateText(today));
    out.add(bold("  TEES" + spaces(16) + "MEN " + spaces(26) + "LADIES"));
    out.add(bold("  ----" + spaces(16) + "--- " + spaces(26) + "------"));
    if (printer(r)) out.rules.repeatHeading = out.lines;
    // A damaged record's NaN, infinity or huge value prints as any figure too wide for its
    // field: blanks, never a cut-off or scientific notation.
    auto value = [](float v) {
        if (!std::isfinite(v) || v < 1) return spaces(5);
        const std::string t = shortest(v);
        return t.size() > 5 || t.find('e') != std::string::npos ? spaces(5) : report::fit(t, 5);
    };
    for (const auto& entry : data.courseIndex.entries) {
        const auto c = data.courses.read(entry.recordNo);
        if (!c) continue;
        out.add("  " + text(c->CourseName));
        for (int k = 0; k < core::RatingSets; ++k) {
            if (core::isBlank(c->RatingName[static_cast<std::size_t>(k)].trimmed())) continue;
            std::string line = "  " + text(c->RatingName[static_cast<std::size_t>(k)]);
            for (int i = 0; i < 6; ++i) line += value(c->MenRating[static_cast<std::size_t>(6 * k + i)]);
            for (int i = 0; i < 6; ++i) line += value(c->LadyRating[static_cast<std::size_t>(6 * k + i)]);
            out.add(line);
        }
        out.add("");
    }
    return out;
}

Report teeTimeSummary(Destination to, const core::ClubData& data, const core::Date& today) {
    const core::SettingsRecord& s = data.settings;
    const std::string home = homeCourseName(data);
    Report out;
    out.caption = "Tee-Time Summary " + core::trimSpaces(home);
    if (to == Destination::Printer)
        out.add(bold("    TEE-TIME SUMMARY:  " + report::fit(home, 24) + "   " + core::dateText(today)));
    // One column per class under its letter, then the month's total.
    std::string heading = "    MTH";
    for (int c = 0; c < core::ClassCount; ++c) heading += "  " + core::padLeft(core::classLetter(c), 5);
    out.add(bold(heading + "  TOTAL"));
    std::array<long, core::ClassCount> classTotals{};
    for (int month = 0; month < 12; ++month) {
        std::string line = "    " + core::monthAbbrev(month);
        long monthTotal = 0;
        for (int c = 0; c < core::ClassCount; ++c) {
            const int players = s.BookedPlayers[static_cast<std::size_t>(c)][static_cast<std::size_t>(month)];
            line += "  " + report::whole(players, 5);
            monthTotal += players;
            classTotals[static_cast<std::size_t>(c)] += players;
        }
        out.add(line + "  " + report::whole(static_cast<double>(monthTotal), 5));
    }
    // " PLAYERS" is one wider than a month's lead, so the first total follows it directly and
    // every total ends under its month column.
    std::string totals = " PLAYERS";
    long grand = 0, carts = 0, cancelled = 0;
    for (std::size_t c = 0; c < classTotals.size(); ++c) {
        totals += (c == 0 ? "" : " ") + report::whole(static_cast<double>(classTotals[c]), 6);
        grand += classTotals[c];
    }
    out.add(totals + " " + report::whole(static_cast<double>(grand), 6));
    for (int month = 0; month < 12; ++month) {
        carts += s.BookedCarts[static_cast<std::size_t>(month)];
        cancelled += s.CancelledPlayers[static_cast<std::size_t>(month)];
    }
    out.add("");
    out.add(" TOTAL CARTS BOOKED  " + report::whole(static_cast<double>(carts), 5));
    out.add(" TOTAL CANCELLATIONS " + report::whole(static_cast<double>(cancelled), 5));
    return out;
}

Report clubReport(const ReportRequest& r, core::ClubData& data, const core::Date& today) {
    switch (r.kind) {
        case 'M': return handicapSummary(r, data, today);
        case 'S': return scoresAndSummary(r, data, today);
        case 'C': return membershipListing(r, data, today);
        case 'L': return mailingLabels(r, data);
        case 'R': return ringerboardScores(r, data, today);
        case 'G': return courseListing(r, data, today);
        default: return {};
    }
}

}  // namespace club
