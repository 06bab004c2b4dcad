#include "club/Scoresheet.h"

#include "handicap/WhsMember.h"

#include <algorithm>
#include <vector>

#include "club/CourseEntry.h"
#include "core/ExchangeSort.h"
#include "core/Format.h"
#include "core/MemberWrite.h"
#include "core/Rounding.h"
#include "handicap/Differential.h"
#include "handicap/History.h"
#include "handicap/Recalculation.h"
#include "handicap/StandardRatings.h"

namespace club {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string wholeOrBlank(int value) { return value == 0 ? std::string{} : std::to_string(value); }

FiguresRow figuresRow(int esc, int avgScore, int avgPutts, int games, double index, int courseHandicap) {
    FiguresRow row;
    if (esc > 0) row.esc = std::to_string(esc);
    // A member who never entered putts has an average of 0: blanks, as every zero figure here.
    if (avgScore > 0) row.averages = core::padLeft(std::to_string(avgScore), 3) + "/" + core::formatWhole(avgPutts, 2);
    row.games = core::formatWhole(games, 3);
    row.index = core::formatOneDecimal(index, 5);
    row.courseHandicap = core::formatWhole(courseHandicap, 3);
    return row;
}

bool ofKind(const core::MemberRecord& m, int slot, handicap::Kind kind) {
    return handicap::isNineHoleRound(m, slot) == (kind == handicap::Kind::Nine);
}

// Stored differentials hold one decimal; compared in whole tenths so float noise never decides.
bool sameTenths(double a, double b) { return core::roundHalfEven(10 * a) == core::roundHalfEven(10 * b); }

// The tournament-list slot in use that holds this round, or -1.
int tournamentListSlot(const core::MemberRecord& m, std::int32_t dateKey, double differential) {
    if (dateKey < 1) return -1;
    for (int i = 0; i < core::TournamentListSlots; ++i)
        if (m.TournDateKey[at(i)] == dateKey && sameTenths(m.TournDiff[at(i)], differential)) return i;
    return -1;
}

// RCGA keeps tournament rounds in the list beside the history, so a change of a round's flag,
// date or differential is carried into it. A round the list does not hold leaves it unchanged.
void updateTournamentList(core::MemberRecord& m, const handicap::HistorySlot& before, const handicap::HistorySlot& after) {
    const bool wasTournament = before.flag.bytes[0] == 'T';
    const bool isTournament = after.flag.bytes[0] == 'T';
    const std::int32_t newKey = core::dateKey(after.date.str());
    if (wasTournament) {
        const int i = tournamentListSlot(m, core::dateKey(before.date.str()), before.differential);
        if (i < 0) return;
        m.TournDiff[at(i)] = isTournament ? after.differential : 0.0f;
        m.TournDateKey[at(i)] = isTournament ? newKey : 0;
    } else if (isTournament) {
        handicap::addToTournamentList(m, after.differential, newKey);
    }
}

// The round in the slot is gone: the later rounds move up and the last slot is emptied.
void removeSlot(core::MemberRecord& m, int slot) {
    for (int i = slot; i < core::HistorySlots - 1; ++i) handicap::putHistorySlot(m, i, handicap::historySlot(m, i + 1));
    handicap::clearHistorySlot(m, core::HistorySlots - 1);
}

}  // namespace

ScoresheetFigures scoresheetFigures(const core::MemberRecord& m, handicap::Rules rules) {
    ScoresheetFigures f;
    f.memberName = trimRight(m.FirstName.str()) + " " + trimRight(m.LastName.str());
    f.sexLetter = m.Sex != 0 ? "L" : "M";
    f.classLetter = core::classLetter(m.ClassCode);
    f.leagues = m.Leagues.str();
    f.tournamentIndexShown = m.TournamentIndex != 0;
    const double index18 = f.tournamentIndexShown ? m.TournamentIndex : m.HandicapIndex18;
    f.eighteen = figuresRow(m.EscLimit18, m.AvgScore18, m.AvgPutts18, m.Games18, index18, m.CourseHandicap18);
    f.nine = figuresRow(m.EscLimit9, m.AvgScore9, m.AvgPutts9, m.Games9, m.HandicapIndex9, m.CourseHandicap9);
    for (std::size_t i = 0; i < f.tournamentBest.size(); ++i) f.tournamentBest[i] = core::formatOneDecimal(m.TournamentBest[i], 4);
    f.tournamentPanels = rules == handicap::Rules::Usga ? 2 : 6;
    if (rules == handicap::Rules::Whs) {
        // Plus figures show as "+n"; an index of 0.0 is an index, not a blank.
        namespace whs = handicap::whs;
        f.tournamentPanels = 0;
        const auto index = whs::memberIndex(m);
        f.eighteen.index = index ? whs::indexText(*index, 5) : std::string();
        f.nine.index = index ? whs::indexText(whs::nineHoleIndex(*index), 5) : std::string();
        f.eighteen.courseHandicap = index ? whs::handicapText(m.CourseHandicap18, 3) : std::string();
        f.nine.courseHandicap = index ? whs::handicapText(m.CourseHandicap9, 3) : std::string();
        f.eighteen.esc.clear();
        f.nine.esc.clear();
    }
    for (std::size_t h = 0; h < f.ringer.size(); ++h)
        if (m.Ringer[h] >= 1) f.ringer[h] = std::to_string(m.Ringer[h]);
    return f;
}

WhsSheet whsSheet(const core::MemberRecord& m) {
    namespace whs = handicap::whs;
    WhsSheet sheet;
    const whs::MemberState state = whs::memberState(m);
    if (const auto index = whs::memberIndex(m)) sheet.index = whs::indexText(*index);
    if (state.lowDateKey > 0) sheet.lowIndex = whs::indexText(state.lowIndex);
    sheet.cap = state.cap == whs::Cap::Soft ? SoftCapText : state.cap == whs::Cap::Hard ? HardCapText : "";
    struct Scored {
        whs::Tenths differential;
        int slot;
    };
    std::vector<Scored> recent;
    for (int i = 0; i < core::HistorySlots && static_cast<int>(recent.size()) < whs::ScoresConsidered; ++i)
        if (m.Score[at(i)] != 0) recent.push_back({whs::tenthsOf(m.Differential[at(i)]), i});
    const int used = whs::indexRule(static_cast<int>(recent.size())).lowestUsed;
    // Among equal differentials the newer rounds are the ones marked.
    std::stable_sort(recent.begin(), recent.end(), [](const Scored& a, const Scored& b) { return a.differential < b.differential; });
    for (int k = 0; k < used && k < static_cast<int>(recent.size()); ++k)
        if (recent[at(k)].slot < ScoresheetCells) sheet.counts[at(recent[at(k)].slot)] = true;
    for (int i = 0; i < ScoresheetCells; ++i) sheet.exceptional[at(i)] = m.Score[at(i)] != 0 && whs::exceptionalSlot(m, i);
    return sheet;
}

GridCells gridCells(const core::MemberRecord& m, int slot) {
    const auto k = at(slot);
    GridCells c;
    c.date = m.ScoreDate[k].trimmed();
    c.differential = core::trimSpaces(core::formatOneDecimal(m.Differential[k], 0));
    c.score = wholeOrBlank(m.Score[k]);
    c.putts = wholeOrBlank(m.Putts[k]);
    c.flag = m.ScoreFlag[k].trimmed();
    c.courseId = m.ScoreCourseId[k].trimmed();
    return c;
}

ScoreGrid historyGrid(const core::MemberRecord& m) {
    ScoreGrid grid;
    for (int i = 0; i < ScoresheetCells; ++i) grid[at(i)] = gridCells(m, i);
    return grid;
}

std::optional<ScoreGrid> sortedGrid(const core::MemberRecord& m, handicap::Kind kind) {
    struct Round {
        float differential;
        int slot;
    };
    std::vector<Round> rounds;
    for (int i = 0; i < core::HistorySlots && static_cast<int>(rounds.size()) < ScoresheetCells; ++i)
        if (ofKind(m, i, kind) && m.Differential[at(i)] != 0) rounds.push_back({m.Differential[at(i)], i});
    if (rounds.empty()) return std::nullopt;
    core::exchangeSort(rounds, [](const Round& a, const Round& b) { return a.differential > b.differential; });
    ScoreGrid grid;
    for (std::size_t n = 0; n < rounds.size(); ++n) grid[n] = gridCells(m, rounds[n].slot);
    return grid;
}

int slotOfCell(int row, int column) { return column <= LeftHalfLastColumn ? row : row + ScoresheetRows; }

int commentNumber(const core::MemberRecord& m) {
    const bool nine = handicap::isNineHoleRound(m, 0);
    const double index = nine ? m.HandicapIndex9 : m.HandicapIndex18;
    if (index == 0) return 0;
    // The difference in whole tenths: both figures hold one decimal.
    // Clamped: a damaged record's NaN or huge figure must not reach the conversion; any value
    // beyond the 16-bit range falls in the same outer band as it would unclamped.
    const int x = core::toInt16(core::roundHalfEven(10 * (static_cast<double>(m.Differential[0]) - index)));
    struct Band {
        int low, high;  // tenths, inclusive
    };
    constexpr int Far = 100000;
    // Comments 1-5 for 18-hole rounds, then for nine-hole rounds.
    constexpr Band eighteen[5] = {{-30, -13}, {-60, -32}, {-Far, -62}, {10, 40}, {42, Far}};
    constexpr Band nineHole[5] = {{-15, -7}, {-30, -17}, {-Far, -32}, {6, 20}, {22, Far}};
    const Band* bands = nine ? nineHole : eighteen;
    for (int c = 0; c < 5; ++c)
        if (x >= bands[c].low && x <= bands[c].high) return c + 1;
    return 0;
}

std::string commentLine(const core::MemberRecord& m, const core::SettingsRecord& settings) {
    const int n = commentNumber(m);
    if (n == 0) return {};
    const std::string comment = settings.Comment[at(n - 1)].str();
    if (trimLeft(comment) < std::string("1")) return {};
    return std::string(7, ' ') + core::trimSpaces(comment) + ", " + m.FirstName.str();
}

RoundBoxes roundBoxesFrom(const GridCells& c) { return {c.date, c.differential, c.score, c.putts, c.flag, c.courseId}; }

bool flagAccepted(std::string_view flagBox) {
    const std::string f = core::trimSpaces(flagBox);
    return f.empty() || f == "A" || f == "T" || f == "N";
}

FillRatings fillRatings(const ScoresheetEdit& edit, const core::MemberRecord& m, const core::CourseRecord& home) {
    FillRatings r{decimalValue(core::trimSpaces(edit.rating)), decimalValue(core::trimSpaces(edit.slope))};
    if (r.rating != 0 && r.slope != 0) return r;
    const handicap::RatingSet set = handicap::standardRatings(home, m);
    // The small addend sends halves upward. A home course without a back nine is played twice,
    // as every 18-hole rating of such a course is formed, rather than averaged with nothing.
    r.slope = set.back.slope < 1 ? set.front.slope : core::roundHalfEven((set.front.slope + set.back.slope + 0.001) / 2);
    r.rating = set.back.rating < 1 ? 2 * set.front.rating : set.front.rating + set.back.rating;
    if (core::trimSpaces(edit.boxes.flag) == "N") r.rating /= 2;
    return r;
}

EditedRound editedRound(const RoundBoxes& boxes, const FillRatings& ratings) {
    EditedRound round;
    round.date = core::trimSpaces(boxes.date);
    round.differential = decimalValue(core::trimSpaces(boxes.differential));
    round.score = static_cast<int>(core::leadingValue(core::trimSpaces(boxes.score)));
    round.putts = static_cast<int>(core::leadingValue(core::trimSpaces(boxes.putts)));
    const std::string flag = core::trimSpaces(boxes.flag);
    round.flag = flag.empty() ? ' ' : flag[0];
    round.courseId = core::trimSpaces(boxes.courseId);
    // A differential below 0 is a round too: it is filled in like any other, not taken for a
    // deletion because its score box was left empty.
    if (round.differential != 0 && round.score == 0)
        round.score = core::toInt16(core::roundHalfEven(round.differential * ratings.slope / 113 + ratings.rating));
    else if (round.score > 0 && round.differential == 0)
        round.differential = handicap::differential(round.score, ratings.rating, ratings.slope);
    return round;
}

bool applyScoresheetEdit(core::MemberRecord& m, const ScoresheetEdit& edit, const core::CourseRecord& home,
                         handicap::Rules rules, core::Date today) {
    bool changed = false;
    if (edit.ringerHole >= 1 && edit.ringerHole <= 18) {
        m.Ringer[at(edit.ringerHole - 1)] = core::toInt16(static_cast<double>(core::leadingValue(core::trimSpaces(edit.ringerValue))));
        changed = true;
    }
    if (edit.slot < 0 || edit.slot >= core::HistorySlots) return changed;

    const EditedRound round = editedRound(edit.boxes, fillRatings(edit, m, home));
    const handicap::HistorySlot before = handicap::historySlot(m, edit.slot);
    handicap::HistorySlot after;
    after.differential = handicap::storedDifferential(round.differential);
    after.date = round.date;
    after.flag = std::string(1, round.flag);
    after.putts = core::toInt16(round.putts);
    after.courseId = round.courseId;
    after.score = core::toInt16(round.score);
    handicap::putHistorySlot(m, edit.slot, after);

    if (rules == handicap::Rules::Rcga) updateTournamentList(m, before, after);

    const bool nine = round.flag == 'N';
    if (after.score == 0) {
        removeSlot(m, edit.slot);
        // Only a round that was there is taken off the count, and a count never goes below 0
        // (the year-end reset zeroes the counts but keeps the history).
        std::int16_t& games = nine ? m.Games9 : m.Games18;
        if (before.score != 0 && games > 0) --games;
    }
    handicap::recalculate(m, home, nine ? handicap::Kind::Nine : handicap::Kind::Eighteen, rules, today);
    return true;
}

int slotOfSelectedRound(const core::MemberRecord& m, const ScoresheetEdit& edit) {
    if (edit.slot < 0 || edit.slot >= core::HistorySlots) return -1;
    if (!edit.selectedCells || gridCells(m, edit.slot) == *edit.selectedCells) return edit.slot;
    // New rounds go in at the top, so the round is looked for below its old place first.
    for (int i = edit.slot + 1; i < core::HistorySlots; ++i)
        if (gridCells(m, i) == *edit.selectedCells) return i;
    for (int i = edit.slot - 1; i >= 0; --i)
        if (gridCells(m, i) == *edit.selectedCells) return i;
    return -1;
}

bool saveScoresheetEdit(const core::RecordFile<core::MemberRecord>& members, int recordNo, const ScoresheetEdit& edit,
                        const core::CourseRecord& home, handicap::Rules rules, core::Date today) {
    if (!members.isOpen()) return false;
    return core::changeMember(members, recordNo, [&](core::MemberRecord& member) {
               ScoresheetEdit following = edit;
               if (edit.slot >= 0) following.slot = slotOfSelectedRound(member, edit);
               return applyScoresheetEdit(member, following, home, rules, today);
           })
        .written();
}

}  // namespace club
