/*
 * Treats one index across six parallel arrays of the member record as one round, and moves such
 * rounds as a unit. insertRound regroups a full history and then shifts the new round into slot 0;
 * orderHistoryByDate restores the newest-first order that the regrouping can break. All state
 * lives in the record passed in, and callers keep the slot index within 0 to 39.
 */
#include "handicap/History.h"

#include <vector>

#include "core/Dates.h"
#include "core/Rounding.h"
#include "handicap/Differential.h"

namespace handicap {

namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }
}  // namespace

HistorySlot historySlot(const core::MemberRecord& m, int i) {
    const auto k = at(i);
    return {m.Differential[k], m.ScoreDate[k], m.ScoreFlag[k], m.Putts[k], m.ScoreCourseId[k], m.Score[k]};
}

void putHistorySlot(core::MemberRecord& m, int i, const HistorySlot& s) {
    const auto k = at(i);
    m.Differential[k] = s.differential;
    m.ScoreDate[k] = s.date;
    m.ScoreFlag[k] = s.flag;
    m.Putts[k] = s.putts;
    m.ScoreCourseId[k] = s.courseId;
    m.Score[k] = s.score;
}

void clearHistorySlot(core::MemberRecord& m, int i) { putHistorySlot(m, i, HistorySlot{}); }

char scoreFlag(const core::MemberRecord& m, int i) { return m.ScoreFlag[at(i)].bytes[0]; }

bool isNineHoleRound(const core::MemberRecord& m, int i) { return scoreFlag(m, i) == 'N'; }

bool isEighteenHoleRound(const core::MemberRecord& m, int i) { return !isNineHoleRound(m, i) && m.Score[at(i)] >= 1; }

std::int32_t roundDateKey(const core::MemberRecord& m, int i) { return core::dateKey(m.ScoreDate[at(i)].str()); }

// A slot with score 0 and no N flag fails both tests, so empty slots count for neither kind.
RoundCounts countRounds(const core::MemberRecord& m) {
    RoundCounts c;
    for (int i = 0; i < CountedSlots; ++i) {
        if (isNineHoleRound(m, i)) {
            ++c.nine;
        } else if (isEighteenHoleRound(m, i)) {
            ++c.eighteen;
            if (scoreFlag(m, i) == 'T') c.tournamentSeen = true;
        }
    }
    return c;
}

int orderHistoryByDate(core::MemberRecord& m) {
    struct Dated {
        std::int32_t key;
        HistorySlot slot;
    };
    std::vector<Dated> rounds;
    for (int i = 0; i < core::HistorySlots; ++i) {
        std::int32_t key = roundDateKey(m, i);
        // A round whose date gives no key is not collected, and since the slots are rewritten from
        // this list it drops out of the history.
        if (key > 0) rounds.push_back({key, historySlot(m, i)});
    }
    // Adjacent exchanges, each pass ending where the previous one last exchanged; equal keys
    // are never exchanged.
    int limit = static_cast<int>(rounds.size()) - 1;
    // Keys 5, 9, 7 become 9, 7, 5 in one pass with the last exchange at 1, so the next pass
    // compares just the first pair, exchanges nothing and ends the loop.
    while (limit > 0) {
        int lastExchange = 0;
        for (int i = 0; i < limit; ++i) {
            if (rounds[at(i)].key < rounds[at(i + 1)].key) {
                std::swap(rounds[at(i)], rounds[at(i + 1)]);
                lastExchange = i;
            }
        }
        limit = lastExchange;
    }
    int n = static_cast<int>(rounds.size());
    for (int i = 0; i < n; ++i) {
        HistorySlot s = rounds[at(i)].slot;
        s.date = core::dateText(rounds[at(i)].key);
        putHistorySlot(m, i, s);
    }
    for (int i = n; i < core::HistorySlots; ++i) clearHistorySlot(m, i);
    return n;
}

void regroupFullHistory(core::MemberRecord& m) {
    if (m.Score[at(core::HistorySlots - 1)] == 0) return;
    int nine = 0, eighteen = 0;
    for (int i = 0; i < core::HistorySlots; ++i) {
        if (isNineHoleRound(m, i)) ++nine;
        else if (m.Score[at(i)] > 0) ++eighteen;
    }
    if (nine == 0 || eighteen == 0) return;
    // With 25 nine-hole and 15 eighteen-hole rounds, the latter take slots 0-14 and the nines
    // 15-39.
    const bool nineLast = nine >= eighteen;
    std::vector<HistorySlot> first, last;
    for (int i = 0; i < core::HistorySlots; ++i)
        (isNineHoleRound(m, i) == nineLast ? last : first).push_back(historySlot(m, i));
    int k = 0;
    for (const auto& s : first) putHistorySlot(m, k++, s);
    for (const auto& s : last) putHistorySlot(m, k++, s);
}

void shiftInRound(core::MemberRecord& m, const PostedRound& round) {
    // Works from the highest slot down so that a round is copied before its slot is overwritten;
    // the other direction would spread slot 0 over the whole history.
    for (int i = core::HistorySlots - 1; i > 0; --i) putHistorySlot(m, i, historySlot(m, i - 1));
    HistorySlot s;
    s.differential = storedDifferential(round.differential);
    s.date = core::trimSpaces(round.date);
    s.flag.bytes[0] = round.flag;
    s.putts = core::toInt16(round.putts);
    s.courseId = round.courseId;
    s.score = core::toInt16(round.score);
    putHistorySlot(m, 0, s);
}

void insertRound(core::MemberRecord& m, const PostedRound& round) {
    regroupFullHistory(m);
    shiftInRound(m, round);
}

int addToTournamentList(core::MemberRecord& m, double differential, std::int32_t dateKey) {
    // Stays at the last slot when none is free, so a full list loses that entry. After
    // rcgaTournamentIndex has sorted the list newest first, it is the oldest one.
    int slot = core::TournamentListSlots - 1;
    for (int i = 0; i < core::TournamentListSlots; ++i) {
        if (m.TournDateKey[at(i)] < 1) {
            slot = i;
            break;
        }
    }
    m.TournDiff[at(slot)] = storedDifferential(differential);
    m.TournDateKey[at(slot)] = dateKey;
    return slot;
}

}  // namespace handicap
