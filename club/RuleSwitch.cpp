/*
 * Carries members over when a club moves into or out of the World Handicap System. switchMembersTo
 * takes the write lock, passes each stored record through convertedMember and replaces the members
 * file in one step. convertedMember rescales the nine-hole differentials with toWhs or fromWhs and
 * then recalculates the indexes. A mark bit in the record tells whether the differentials are
 * already in 18-hole form, so the order is always test, rescale, recalculate.
 */
#include "club/RuleSwitch.h"

#include <vector>

#include "core/Journal.h"
#include "core/SafeFile.h"
#include "handicap/History.h"
#include "handicap/Recalculation.h"
#include "handicap/StandardRatings.h"
#include "handicap/WhsMember.h"

namespace club {

namespace whs = handicap::whs;
using handicap::Rules;

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The index the expected other nine is worked out for.
std::optional<whs::Tenths> nineHoleBasis(const core::MemberRecord& m) {
    std::vector<whs::Tenths> eighteen;
    for (int i = 0; i < core::HistorySlots; ++i)
        if (handicap::isEighteenHoleRound(m, i)) eighteen.push_back(whs::tenthsOf(m.Differential[at(i)]));
    if (const auto index = whs::calculatedIndex(eighteen)) return index;
    // A stored index of 0 counts as none, so the search moves on. A nine-hole index of 6.3 is
    // doubled to 126 tenths.
    if (m.HandicapIndex18 != 0) return whs::tenthsOf(m.HandicapIndex18);
    if (m.HandicapIndex9 != 0) return 2 * whs::tenthsOf(m.HandicapIndex9);
    return std::nullopt;
}

void toWhs(core::MemberRecord& m) {
    const std::optional<whs::Tenths> basis = nineHoleBasis(m);
    for (int i = 0; i < core::HistorySlots; ++i) {
        if (!handicap::isNineHoleRound(m, i) || m.Score[at(i)] == 0) continue;
        const whs::Tenths nine = whs::tenthsOf(m.Differential[at(i)]);
        // Tenths times 100 gives thousandths, the unit of the expected differential. A nine of 5.2
        // with 8440 expected is 5200 + 8440 = 13640, which rounds to 136 tenths, or 13.6.
        const std::int64_t d = basis ? whs::roundHalfUp(std::int64_t{nine} * 100 +
                                                            whs::expectedNineHoleDifferentialThousandths(*basis), 100)
                                     : 2 * std::int64_t{nine};
        m.Differential[at(i)] = static_cast<float>(static_cast<double>(d) / 10.0);
    }
    // A nine held under the older rules keeps a whole-number rating; it is read as such.
}

void fromWhs(core::MemberRecord& m) {
    // Taken once before the loop, so every nine has the same expected differential removed.
    const std::optional<whs::Tenths> basis = whs::memberIndex(m);
    for (int i = 0; i < core::HistorySlots; ++i) {
        if (!handicap::isNineHoleRound(m, i) || m.Score[at(i)] == 0) continue;
        const whs::Tenths d = whs::tenthsOf(m.Differential[at(i)]);
        const std::int64_t nine = basis ? whs::roundHalfUp(std::int64_t{d} * 100 -
                                                               whs::expectedNineHoleDifferentialThousandths(*basis), 100)
                                        : whs::roundHalfUp(d, 2);
        m.Differential[at(i)] = static_cast<float>(static_cast<double>(nine) / 10.0);
    }
    // Values from 100 up are taken as tenths and brought back to whole strokes: 355 becomes 36,
    // while a 36 stays as it is.
    if (m.HeldNineRating >= 100) m.HeldNineRating = static_cast<std::int16_t>(whs::roundHalfUp(m.HeldNineRating, 10));
    // The reserved bytes go back to what a record of the older rules holds.
    m.reserved1139 = core::FixedText<10>();
    m.reserved1149 = 0;
    m.reserved1151 = 0;
    m.reserved1155 = core::RawBytes<4>();
}

// The mark is the top bit of the first byte. Testing it before toWhs keeps the expected
// differential from being added twice.
bool convertedUnderWhs(const core::MemberRecord& m) { return (m.reserved1155.bytes[0] & 0x80) != 0; }

}  // namespace

bool switchRecomputes(Rules from, Rules to) { return from != to && (from == Rules::Whs || to == Rules::Whs); }

core::MemberRecord convertedMember(const core::MemberRecord& member, Rules to, const core::CourseRecord& home,
                                   core::Date today) {
    core::MemberRecord m = member;
    // A record without a positive member number passes through unchanged, but switchMembersTo
    // still writes it and counts it.
    if (m.MemberNumber <= 0) return m;
    if (to == Rules::Whs) {
        if (!convertedUnderWhs(m)) toWhs(m);
        m.TournamentIndex = 0;
        whs::recalculate(m, home, today, handicap::Variant::Club);
        return m;
    }
    if (convertedUnderWhs(m)) fromWhs(m);
    handicap::recalculate(m, home, handicap::Kind::Nine, to, today);
    handicap::recalculate(m, home, handicap::Kind::Eighteen, to, today);
    return m;
}

RuleSwitchResult switchMembersTo(core::ClubData& data, Rules to, core::Date today) {
    RuleSwitchResult result;
    {
        core::SharedWriteLock lock(data.dataPath(""));
        if (!lock.held()) return result;
        const core::CourseRecord home = handicap::homeCourse(data.courses);
        std::vector<std::uint8_t> bytes;
        bytes.reserve(static_cast<std::size_t>(data.members.count()) * core::MemberRecord::RecordSize);
        // Images are appended in the order they are visited, one output record for each input
        // record.
        data.members.forEachImage([&](int, const std::uint8_t* image) {
            const core::MemberRecord m = convertedMember(core::MemberRecord::decode(image), to, home, today);
            const auto out = m.encode();
            bytes.insert(bytes.end(), out.begin(), out.end());
            ++result.members;
        });
        result.done = core::replaceFile(data.dataPath(core::MembersFileName), bytes);
    }
    // The new file is a new inode; reading needs no lock.
    if (result.done) data.reloadMembers();
    return result;
}

}  // namespace club
