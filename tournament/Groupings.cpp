/*
 * Puts players into groups of two to four, works out tee-off times and the score entry order, and
 * stores the result. It works on a plain list in which record n sits at position n - 1, and the
 * tee order held there decides who belongs to which group. A sort first builds an order of
 * records, then one routine walks through it and numbers tee order, group and place together. When
 * a sort is stored, the list is copied beforehand and compared afterwards, so that only records
 * that differ are written.
 */
#include "tournament/Groupings.h"

#include <algorithm>

#include "core/Dates.h"
#include "core/Rounding.h"

namespace tournament {

namespace {

bool validRecord(const PlayerGroupList& players, int record) {
    return record >= 1 && record <= static_cast<int>(players.size());
}

// Does no range check: a record below 1 or past the end would index outside the list, so the
// caller must have bounded it first.
PlayerGroupFields& fieldsOf(PlayerGroupList& players, int record) {
    return players[static_cast<std::size_t>(record - 1)];
}

// A draw outside 0 up to but not including 1 counts as 0. That covers NaN too, as both comparisons
// are then false, and keeps the later conversion to int within range.
double unitDraw(core::Random& random) {
    const double r = random.next();
    return (r >= 0 && r < 1) ? r : 0.0;
}

int validSize(int size) { return size >= 2 && size <= 4 ? size : 4; }

// Takes the listed records one after another into groups of `size`.
void takeInOrder(PlayerGroupList& players, const std::vector<int>& order, int size, SortResult& result) {
    for (int record : order) {
        // k continues from what is already in result.placed. With size 3 the fourth record has k =
        // 4 and gets tee order 5, group 2, place 1. The size must already be valid, because the
        // divisions here do not correct it as teeOrderOf does.
        const int k = static_cast<int>(result.placed.size()) + 1;
        auto& p = fieldsOf(players, record);
        p.TeeOrder = teeOrderOf(k, size);
        p.GroupNumber = (k - 1) / size + 1;
        p.GroupPosition = (k - 1) % size + 1;
        result.placed.push_back(record);
    }
}

// The records of `order` that exist, each once.
std::vector<int> cleanOrder(const PlayerGroupList& players, const std::vector<int>& order) {
    std::vector<int> out;
    std::vector<bool> seen(players.size() + 1, false);
    for (int record : order) {
        if (!validRecord(players, record) || seen[static_cast<std::size_t>(record)]) continue;
        seen[static_cast<std::size_t>(record)] = true;
        out.push_back(record);
    }
    return out;
}

// A man, then a lady, while both sexes have a player left.
std::vector<int> manLadyOrder(const PlayerGroupList& players, const std::vector<int>& order) {
    // The order inside each sex is kept, and the surplus of the larger one is dropped: 5 men and 3
    // ladies give 6 records, so the last 2 men are not placed.
    std::vector<int> men, ladies;
    for (int record : order) (players[static_cast<std::size_t>(record - 1)].Sex == 0 ? men : ladies).push_back(record);
    std::vector<int> out;
    for (std::size_t i = 0; i < men.size() && i < ladies.size(); ++i) {
        out.push_back(men[i]);
        out.push_back(ladies[i]);
    }
    return out;
}

int positiveMod(int a, int m) { return ((a % m) + m) % m; }

}  // namespace

int teeOrderOf(int k, int size) {
    size = validSize(size);
    if (k < 1) return 0;
    // For k = 5 in threes, 4 / 3 * 4 is 4, plus 4 % 3 = 1, plus 1 makes 6, the second place of
    // group 2.
    return (k - 1) / size * 4 + (k - 1) % size + 1;
}

int groupOfTeeOrder(int teeOrder) { return teeOrder > 0 ? (teeOrder - 1) / 4 + 1 : 0; }

int largestGroupShown(int playerCount) {
    // Ties go to the even number, so the limit does not grow evenly: 4 players give 2.5 and so 2,
    // 6 players give 3.5 and so 4.
    const int n = static_cast<int>(core::roundHalfEven((playerCount + 1) / 2.0));
    return std::max(n, 1);
}

int nextGroupSize(int size, bool up) {
    size = validSize(size);
    if (up) return size == 4 ? 2 : size + 1;
    return size == 2 ? 4 : size - 1;
}

int stepGroup(int current, bool up, int playerCount) {
    const int largest = largestGroupShown(playerCount);
    // std::clamp needs its lower bound not above the upper one, which holds because
    // largestGroupShown returns at least 1.
    return std::clamp(up ? current + 1 : current - 1, 1, largest);
}

GroupingsOpening openGroupings(const PlayerGroupList& players, int GroupCount) {
    GroupingsOpening o;
    const auto list = teeOrderList(players);
    o.groupSize = detectGroupSize(list);
    if (list.empty()) return o;
    o.roundRobin = players[static_cast<std::size_t>(list.front().record - 1)].RoundsTotal > 0;
    o.group = stepGroup(GroupCount - 1, true, static_cast<int>(players.size()));
    return o;
}

int detectGroupSize(const std::vector<TeeOrderEntry>& teeOrderList) {
    // Works only on a list already in ascending tee order. Groups of two give 1, 2, 5, so the
    // third entry shows 5; groups of three give 1, 2, 3, 5. With just two players grouped there is
    // no third entry to look at, and the answer is 4.
    if (teeOrderList.size() >= 3 && teeOrderList[2].TeeOrder == 5) return 2;
    if (teeOrderList.size() >= 4 && teeOrderList[3].TeeOrder == 5) return 3;
    return 4;
}

std::array<int, 4> groupMembers(const PlayerGroupList& players, int group) {
    std::array<int, 4> out{};
    if (group < 1) return out;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int t = players[i].TeeOrder;
        if (groupOfTeeOrder(t) != group) continue;
        // Tee order 7 gives 6 % 4 = 2, the third place of group 2. If two players share a tee
        // order, the lower record keeps the place, because a filled one is not overwritten.
        auto& place = out[static_cast<std::size_t>((t - 1) % 4)];
        if (place == 0) place = static_cast<int>(i) + 1;
    }
    return out;
}

int placeByHand(PlayerGroupList& players, int record, int group) {
    if (!validRecord(players, record) || group < 1) return 0;
    const auto members = groupMembers(players, group);
    for (int place = 1; place <= 4; ++place) {
        if (members[static_cast<std::size_t>(place - 1)] != 0) continue;
        auto& p = fieldsOf(players, record);
        p.GroupPosition = place;
        p.GroupNumber = group;
        p.TeeOrder = (group - 1) * 4 + place;
        return place;
    }
    return 0;
}

bool removeFromGroup(PlayerGroupList& players, int record) {
    if (!validRecord(players, record)) return false;
    auto& p = fieldsOf(players, record);
    p.TeeOrder = 0;
    p.GroupNumber = 0;
    p.GroupPosition = 0;
    return true;
}

void clearAllGroups(PlayerGroupList& players) {
    for (auto& p : players) {
        p.TeeOrder = 0;
        p.GroupNumber = 0;
        p.RoundsTotal = 0;
    }
}

std::vector<TeeOrderEntry> teeOrderList(const PlayerGroupList& players) {
    std::vector<TeeOrderEntry> list;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].TeeOrder > 0) list.push_back({players[i].TeeOrder, static_cast<int>(i) + 1});
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (std::size_t i = 1; i < list.size(); ++i) {
            // The strict comparison matters: with <= two equal tee orders would be exchanged on
            // every pass and the loop would not end.
            if (list[i].TeeOrder < list[i - 1].TeeOrder) {
                std::swap(list[i], list[i - 1]);
                exchanged = true;
            }
        }
    }
    return list;
}

GroupTally tallyGroups(const PlayerGroupList& players) {
    GroupTally t;
    if (players.empty()) return t;
    t.GroupCount = 1;
    for (const auto& p : players) {
        (p.Sex == 0 ? t.MenCount : t.LadiesCount) += 1;
        t.GroupCount = std::max(t.GroupCount, p.GroupNumber);
    }
    t.TeeOrderList = teeOrderList(players);
    return t;
}

std::vector<int> randomRecordOrder(int n, core::Random& random) {
    std::vector<int> order;
    if (n < 1) return order;
    std::vector<bool> drawn(static_cast<std::size_t>(n) + 1, false);
    for (int j = 1; j <= n; ++j) {
        const double r = unitDraw(random);
        // With n = 10 and r = 0.5 this is int(9 * 0.5 + 1) = 5. If 5 is taken, the search moves on
        // to 6 and so on. It ends because at most n - 1 records are drawn before each place.
        int candidate = std::clamp(static_cast<int>((n - 1) * r + 1), 1, n);
        while (drawn[static_cast<std::size_t>(candidate)]) candidate = candidate == n ? 1 : candidate + 1;
        drawn[static_cast<std::size_t>(candidate)] = true;
        order.push_back(candidate);
    }
    return order;
}

std::vector<std::array<int, 2>> roundRobinPairs(int total, int round) {
    std::vector<std::array<int, 2>> pairs;
    if (total < 2 || total % 2 != 0) return pairs;
    // With 4 players m is 3. In round 1 record 1 meets 4, as 2 * 1 - 2 = 0, and 2 meets 3, as 2 +
    // 3 - 2 = 3. In round 2 the pairs are 1 with 2 and 3 with 4.
    const int m = total - 1;
    std::vector<bool> paired(static_cast<std::size_t>(total) + 1, false);
    for (int x = 1; x <= m; ++x) {
        if (paired[static_cast<std::size_t>(x)]) continue;
        int partner = 0;
        if (positiveMod(2 * x - (round + 1), m) == 0) {
            partner = total;
        } else {
            for (int y = x + 1; y <= m && partner == 0; ++y)
                if (positiveMod(x + y - (round + 1), m) == 0) partner = y;
        }
        if (partner == 0 || paired[static_cast<std::size_t>(partner)]) continue;
        paired[static_cast<std::size_t>(x)] = paired[static_cast<std::size_t>(partner)] = true;
        pairs.push_back({x, partner});
    }
    return pairs;
}

int roundRobinTotalShown(int recordOneRoundsTotal, int playerCount) {
    if (recordOneRoundsTotal > 0) return recordOneRoundsTotal;
    if (playerCount < 4) return 0;
    return playerCount - playerCount % 2;
}

int roundRobinRoundShown(int recordOneRoundNumber) { return recordOneRoundNumber != 0 ? recordOneRoundNumber : 1; }

int cutRoundRobinTotal(int typed, int playerCount) {
    int total = std::min(typed, playerCount);
    if (total < 0) total = 0;
    return total - total % 2;
}

int cutRoundRobinRound(int typed, int total) { return std::max(1, std::min(typed, total - 1)); }

SortResult sortGroups(PlayerGroupList& players, const SortOptions& options, const std::vector<int>& handicapOrder,
                      core::Random& random) {
    SortResult result;
    const int n = static_cast<int>(players.size());
    result.groupSize = validSize(options.groupSize);
    // Alternating in threes would start the second group with a lady (man, lady, man, then lady,
    // man, lady).
    if (options.method != GroupMethod::RoundRobin && options.mix == GroupMix::ManLady && result.groupSize == 3)
        result.groupSize = 4;
    // Both refusals happen before any player field is touched; sortAndStore relies on that when it
    // returns without writing.
    if (n < 2) {
        result.refused = true;
        return result;
    }

    if (options.method == GroupMethod::RoundRobin) {
        const int total = cutRoundRobinTotal(options.RoundsTotal, n);
        if (total < 2) {
            result.refused = true;
            return result;
        }
        const int round = cutRoundRobinRound(options.RoundNumber, total);
        result.groupSize = 2;
        for (auto& p : players) {
            p.RoundsTotal = total;
            p.RoundNumber = round;
            // The round-robin results add this round's points only to players not marked added.
            p.RoundRobinAdded = ' ';
            p.TeeOrder = 0;
            p.GroupNumber = 0;
        }
        std::vector<int> order;
        for (const auto& pair : roundRobinPairs(total, round)) {
            // The higher record goes first: the pair 1 and 4 puts record 4 in place 1 and record 1
            // in place 2.
            order.push_back(pair[1]);
            order.push_back(pair[0]);
        }
        takeInOrder(players, order, 2, result);
    } else {
        for (auto& p : players) {
            p.TeeOrder = 0;
            p.GroupNumber = 0;
        }
        std::vector<int> order;
        if (options.method == GroupMethod::ByHandicap) {
            // The handicap order comes from the caller, so bad and repeated records are dropped
            // here; takeInOrder does not check them. The other orders are built from 1 to n.
            order = cleanOrder(players, handicapOrder);
        } else if (options.mix == GroupMix::ManLady) {
            for (int r = 1; r <= n; ++r) order.push_back(r);
        } else {
            order = randomRecordOrder(n, random);
        }
        if (options.mix == GroupMix::ManLady) order = manLadyOrder(players, order);
        takeInOrder(players, order, result.groupSize, result);
    }

    // 7 placed in fours give 7 / 4 + 1 = 2; 8 placed give 3, one past the last full group.
    result.GroupCount = static_cast<int>(result.placed.size()) / result.groupSize + 1;
    result.shownGroup = std::min(result.GroupCount, largestGroupShown(n));
    return result;
}

int effectiveStartTime(int StartTime) { return StartTime == 0 ? 360 : StartTime; }

double effectiveTeeInterval(double TeeInterval) { return TeeInterval == 0 ? 7.5 : TeeInterval; }

int teeOffTime(int group, int StartTime, double TeeInterval) {
    // The 0.01 lifts exact halves so that they round up. With the defaults group 4 is at 360 +
    // 22.5 = 382.5, which half-even rounding would take to 382; with 0.01 added it becomes 383.
    const double t = effectiveStartTime(StartTime) + (group - 1) * effectiveTeeInterval(TeeInterval) + 0.01;
    return static_cast<int>(core::toInt16(core::roundHalfEven(t)));
}

std::string teeOffText(int group, int StartTime, double TeeInterval) {
    return core::timeText(teeOffTime(group, StartTime, TeeInterval));
}

StartTimeEntry startTimeFromTyped(std::string_view typed) {
    StartTimeEntry e;
    e.StartTime = core::timeFromTyped(typed);
    if (e.StartTime > 0) e.shown = core::timeText(e.StartTime);
    return e;
}

int normalEntryOrder(int EntryOrder) { return EntryOrder == 1 ? 1 : 2; }

std::vector<int> scoreEntryOrder(int EntryOrder, const std::vector<TeeOrderEntry>& teeOrderList,
                                 const std::vector<int>& nameOrder) {
    if (normalEntryOrder(EntryOrder) != 1 || teeOrderList.empty()) return nameOrder;
    std::vector<int> out;
    out.reserve(teeOrderList.size());
    for (const auto& e : teeOrderList) out.push_back(e.record);
    return out;
}

// --- The grouping fields on file ---------------------------------------------------------------

namespace {
PlayerGroupFields groupFieldsOf(const PlayerRecord& p) {
    PlayerGroupFields f;
    f.Sex = p.Sex;
    f.TeeOrder = p.TeeOrder;
    f.GroupNumber = p.GroupNumber;
    f.GroupPosition = p.GroupPosition;
    f.RoundsTotal = p.RoundsTotal;
    f.RoundNumber = p.RoundNumber;
    f.RoundRobinAdded = p.RoundRobinAdded.bytes[0];
    return f;
}
// Sex is left out of the comparison because writeGroupFields does not write it.
bool sameGroupFields(const PlayerGroupFields& a, const PlayerGroupFields& b) {
    return a.TeeOrder == b.TeeOrder && a.GroupNumber == b.GroupNumber && a.GroupPosition == b.GroupPosition &&
           a.RoundsTotal == b.RoundsTotal && a.RoundNumber == b.RoundNumber && a.RoundRobinAdded == b.RoundRobinAdded;
}
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
}  // namespace

PlayerGroupList readGroupFields(const TournamentData& data) {
    PlayerGroupList players;
    // A record that cannot be read still gets an entry with default fields, so the records after
    // it stay at position n - 1.
    for (int r = 1; r <= data.playerCount(); ++r) players.push_back(groupFieldsOf(data.readPlayer(r).value_or(PlayerRecord{})));
    return players;
}

bool writeGroupFields(TournamentData& data, const PlayerGroupList& players, const PlayerGroupList& before) {
    bool ok = true;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (i < before.size() && sameGroupFields(before[i], players[i])) continue;
        const int record = static_cast<int>(i) + 1;
        std::optional<PlayerRecord> p = data.readPlayer(record);
        if (!p) continue;
        const PlayerGroupFields& f = players[i];
        p->TeeOrder = i16(f.TeeOrder);
        p->GroupNumber = i16(f.GroupNumber);
        p->GroupPosition = i16(f.GroupPosition);
        p->RoundsTotal = i16(f.RoundsTotal);
        p->RoundNumber = i16(f.RoundNumber);
        p->RoundRobinAdded.bytes[0] = f.RoundRobinAdded;
        // updatePlayer stands left of && so that it still runs after an earlier failure.
        ok = data.updatePlayer(record, *p) && ok;
    }
    data.setTeeOrderList(teeOrderList(players));
    return data.flush() && ok;
}

StoredSort sortAndStore(TournamentData& data, PlayerGroupList& players, const SortOptions& options, core::Random& random) {
    StoredSort out;
    std::vector<int> handicapOrder;
    for (const auto& e : data.indexes().handicap) handicapOrder.push_back(e.record);
    // The copy has to be taken before the sort, which changes players in place.
    const PlayerGroupList before = players;
    out.result = sortGroups(players, options, handicapOrder, random);
    if (out.result.refused) return out;
    out.written = writeGroupFields(data, players, before);
    data.settings.GroupCount = i16(out.result.GroupCount);
    data.writeSettings();
    return out;
}

}  // namespace tournament
