/*
 * Turns a course handicap into the ESC limit kept with a member, fills in limits that are still 0,
 * and counts the strokes on a nine that go past a limit. escValue sends USGA and RCGA to separate
 * tables and gives nothing for WHS. nineEscAdjustment sums the positive results of holeEscExcess;
 * its limit comes from the caller, so the two halves share no state.
 */
#include "handicap/Esc.h"

namespace handicap {

namespace {

struct Band {
    int from;  // lowest course handicap of the band
    std::int16_t value;
};

std::optional<std::int16_t> usgaValue(int ch, bool nine) {
    // Nine-hole course handicaps use bands half as wide.
    static constexpr Band eighteen[] = {{40, 10}, {30, 9}, {20, 8}, {10, 7}, {1, 2}};
    static constexpr Band nineHoles[] = {{20, 10}, {15, 9}, {10, 8}, {5, 7}, {1, 2}};
    const int top = nine ? 24 : 49;
    // A value outside the bands gives nullopt, so recalculate keeps the limit already stored.
    if (ch < 1 || ch > top) return std::nullopt;
    // The bands run from high to low and the first one reached wins: an 18-hole 25 fails 40 and
    // 30, stops at 20 and gives 8.
    for (const Band& b : nine ? nineHoles : eighteen)
        if (ch >= b.from) return b.value;
    return std::nullopt;
}

std::optional<std::int16_t> rcgaValue(int ch, bool nine, int rounds) {
    if (ch >= (nine ? 19 : 33)) return 4;
    if (ch >= (nine ? 10 : 19)) return 3;
    if (ch >= 1) return 2;
    if (ch < 0) return 0;
    if (rounds > 4) return 1;
    return std::nullopt;
}

}  // namespace

std::optional<std::int16_t> escValue(Rules rules, Kind kind, int courseHandicap, int roundsOfKind) {
    bool nine = kind == Kind::Nine;
    // The World Handicap System has no ESC value: its hole maximum follows from the course handicap.
    if (rules == Rules::Whs) return std::nullopt;
    return rules == Rules::Usga ? usgaValue(courseHandicap, nine) : rcgaValue(courseHandicap, nine, roundsOfKind);
}

std::int16_t startingEscValue(Rules rules) { return rules == Rules::Usga ? 10 : 4; }

bool applyStartingEsc(core::MemberRecord& member, Rules rules, EntryMode mode) {
    if (rules == Rules::Whs) return false;
    const std::int16_t esc18 = member.EscLimit18, esc9 = member.EscLimit9;
    if (mode == EntryMode::Member) {
        // Only members with fewer than six rounds start from the default.
        bool fewRounds = member.Score[5] == 0;
        if (member.EscLimit18 == 0 && fewRounds) member.EscLimit18 = startingEscValue(rules);
        // Copies the 18-hole limit after the line above may have filled it, so the order of the
        // two matters.
        if (member.EscLimit9 == 0 && fewRounds) member.EscLimit9 = member.EscLimit18;
    } else {
        if (member.EscLimit18 == 0) member.EscLimit18 = startingEscValue(rules);
        if (member.EscLimit9 == 0)
            member.EscLimit9 = rules == Rules::Rcga ? member.EscLimit18 : startingEscValue(rules);
    }
    return member.EscLimit18 != esc18 || member.EscLimit9 != esc9;
}

int holeEscExcess(Rules rules, int score, int par, int limit, int courseHandicap18) {
    // With limit 7 a score of 9 is 2 over here, whatever the par; in the other form, par 4 with
    // limit 2 makes a score of 8 also 2 over.
    if (rules == Rules::Usga && courseHandicap18 > 9) return score - limit;
    if (par <= 0) return 0;
    return score - par - limit;
}

int nineEscAdjustment(Rules rules, std::span<const std::int16_t> scores, std::span<const std::int16_t> pars,
                      int limit, int courseHandicap18) {
    if (limit <= 0) return 0;
    int adjustment = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (scores[i] <= 0) continue;
        int par = i < pars.size() ? pars[i] : 0;
        int excess = holeEscExcess(rules, scores[i], par, limit, courseHandicap18);
        if (excess > 0) adjustment += excess;
    }
    return adjustment;
}

}  // namespace handicap
