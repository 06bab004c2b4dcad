/*
 * Turns club members into tournament players, working out index, handicap and flight, and fills a
 * tournament from a league. The handicap path is memberIndex, then tournamentHandicap with
 * percentFor, then flightFor; playerFromMember runs it for one member and addLeague for each
 * member it appends. A stored 0 mostly means "not set" here, for percentages, indexes and flight
 * limits, so many branches begin by testing for it. Flight limits are read by flightFor and
 * playersInFlight with the same bounds, and autoSetLimits proposes them. Member lookups scan raw
 * record images and decode a record only when it is needed.
 */
#include "tournament/Players.h"

#include <algorithm>
#include <set>

#include "core/ClubData.h"
#include "core/Dates.h"
#include "core/Format.h"
#include "tournament/MainCommands.h"
#include "tournament/MemberPosting.h"
#include "tournament/TournamentSettings.h"
#include "handicap/Rules.h"
#include "core/Rounding.h"

namespace tournament {

// The Exclusive918 test takes a zero byte as well as a space, because a settings record read from
// a missing file is all zero bytes. The caller has to write the record when this returns true;
// nothing is saved here.
bool normaliseForPlayers(TournamentSettingsRecord& settings) {
    bool changed = false;
    const auto unset = static_cast<std::int16_t>(defaultPercent(settings));
    if (settings.MenPercent == 0) settings.MenPercent = unset, changed = true;
    if (settings.LadiesPercent == 0) settings.LadiesPercent = unset, changed = true;
    const char c = settings.Exclusive918.bytes[0];
    if (c == ' ' || c == '\0') settings.Exclusive918 = "N", changed = true;
    return changed;
}

// Falls back to the default by itself, so it also works on settings that normaliseForPlayers has
// not yet filled.
int percentFor(const TournamentSettingsRecord& settings, int sex) {
    const int p = ladySex(sex) ? settings.LadiesPercent : settings.MenPercent;
    return p == 0 ? defaultPercent(settings) : p;
}

int applyPercent(int handicap, int percent) {
    if (percent == 100 || percent == 0) return handicap;
    // The 0.01 tips exact halves upward before half-even rounding: 85 percent of 10 is 8.5, which
    // becomes 8.51 and gives 9, where 8.5 alone would give 8. Dividing by 100.0 keeps the fraction
    // that integer division would drop.
    return static_cast<int>(core::roundHalfEven(percent / 100.0 * handicap + 0.01));
}

// Two separate calculations: under the WHS rules the allowance goes into playingHandicap together
// with the tee, while the slope formula below rounds to a whole handicap first and then applies
// the percentage with a second rounding.
int tournamentHandicap(double index, HoleSelector selector, const CourseSettingRecord& setting, int sex,
                       const TournamentSettingsRecord& settings) {
    if (handicap::rulesOfSwitch(settings.UsgaRules.bytes[0]) == handicap::Rules::Whs) {
        // A playing handicap: the course handicap (rating - par included) times the allowance. A
        // nine is played off the nine-hole index the selector already took.
        namespace whs = handicap::whs;
        const HoleArray& pars = ladySex(sex) ? setting.LadyPar : setting.MenPar;
        // Index into the three-element rating and slope arrays: 0 front, 1 back, 2 the full
        // eighteen.
        const std::size_t part = selector == HoleSelector::Front ? 0 : selector == HoleSelector::Back ? 1 : 2;
        const whs::TeeRating tee = settingTee(setting, ladySex(sex), pars, part);
        // A tee without a slope cannot give a handicap, so the result is 0 and not an error.
        if (tee.slope <= 0) return 0;
        return whs::playingHandicap(whs::tenthsOf(index), tee, percentFor(settings, sex));
    }
    const auto& slope = ladySex(sex) ? setting.LadySlope : setting.MenSlope;
    const double front = slope[0], back = slope[1], total = slope[2];
    double h = 0;
    switch (selector) {
    case HoleSelector::Eighteen:
        // With both nines' slopes set, each nine takes half the index: index 12.4 on slopes 120
        // and 126 gives 6.584 + 6.913 + 0.01 = 13.507, so 14. If either is missing the total slope
        // is used; a total of 0 then yields 0.
        h = front >= 1 && back >= 1 ? core::roundHalfEven(front / 113 * index / 2 + back / 113 * index / 2 + 0.01)
                                    : core::roundHalfEven(total * index / 113 + 0.01);
        break;
    case HoleSelector::Front: h = core::roundHalfEven(index * front / 113 + 0.01); break;
    case HoleSelector::Back: h = core::roundHalfEven(index * back / 113 + 0.01); break;
    }
    return applyPercent(core::toInt16(h), percentFor(settings, sex));
}

double memberIndex(const core::MemberRecord& member, HoleSelector selector, bool exclusive918) {
    if (selector == HoleSelector::Eighteen) {
        // An index of 0 counts as missing. With exclusive918 it is returned as 0 and never derived
        // from the other index.
        if (member.HandicapIndex18 != 0 || exclusive918) return member.HandicapIndex18;
        return core::roundHalfEven((member.HandicapIndex9 * 2.0 + 0.01) * 10) / 10;
    }
    if (member.HandicapIndex9 != 0 || exclusive918) return member.HandicapIndex9;
    // Rounds to one decimal, again tipping halves up: 12.5 / 2 + 0.01 = 6.26, times 10 is 62.6,
    // rounded to 63, so 6.3.
    return core::roundHalfEven((member.HandicapIndex18 / 2.0 + 0.01) * 10) / 10;
}

std::optional<int> flightFor(int handicap, const FlightLimits& limits, bool withoutFirstLimit) {
    if (limits[0] == 0 && !withoutFirstLimit) return std::nullopt;
    // Flight 1 has no lower bound, so plus handicaps (below 0) land here too.
    if (handicap <= limits[0]) return 1;
    // Each further flight excludes the limit below it and includes its own. With limits 10, 18 and
    // the rest 0, handicap 18 is flight 2, while 19 matches nothing because the unset limits are
    // below it.
    for (std::size_t k = 1; k < limits.size(); ++k)
        if (limits[k - 1] < handicap && handicap <= limits[k]) return static_cast<int>(k) + 1;
    return std::nullopt;
}

int playersInFlight(const std::vector<HandicapIndexEntry>& handicaps, const FlightLimits& limits, int flight) {
    if (flight < 1 || flight > FlightSlots) return 0;
    // One unset limit up to this flight makes the count 0, even if the flight's own limit is set.
    for (int k = 0; k < flight; ++k)
        if (limits[static_cast<std::size_t>(k)] == 0) return 0;
    const int high = limits[static_cast<std::size_t>(flight - 1)];
    return static_cast<int>(std::count_if(handicaps.begin(), handicaps.end(), [&](const HandicapIndexEntry& e) {
        if (flight == 1) return e.handicap <= high;
        return limits[static_cast<std::size_t>(flight - 2)] < e.handicap && e.handicap <= high;
    }));
}

// Takes the entries by position and does not sort them, so they must arrive in ascending handicap
// order for the limits to rise. A flight count out of range returns all zeros.
FlightLimits autoSetLimits(const std::vector<HandicapIndexEntry>& handicaps, int flights) {
    FlightLimits limits{};
    const int n = static_cast<int>(handicaps.size());
    if (flights < 1 || flights > FlightSlots) return limits;
    // Subtracting 0.01 sends halves down: 10 players in 4 flights give 2.49, so step 2 and
    // positions 2, 4, 6, 8. With 11 players the step is 3, and position 12 lies outside the field,
    // so that limit waits for the highest handicap below.
    const int step = static_cast<int>(core::roundHalfEven(static_cast<double>(n) / flights - 0.01));
    for (int i = 1; i <= flights; ++i) {
        const int position = step * i;
        if (position >= 1 && position <= n)
            limits[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(handicaps[static_cast<std::size_t>(position - 1)].handicap);
    }
    // The top limit is the highest handicap of the field, whatever its sign: in a field of plus
    // handicaps only it stays below 0.
    auto& last = limits[static_cast<std::size_t>(flights - 1)];
    if (!handicaps.empty()) {
        int highest = handicaps.front().handicap;
        for (const auto& e : handicaps) highest = std::max(highest, e.handicap);
        if (highest > last) last = static_cast<std::int16_t>(highest);
    }
    // flightFor reads a first limit of 0 as no limits at all, so a genuine 0 has to be moved to 1.
    if (limits[0] == 0) limits[0] = 1;
    if (limits[1] == 0) limits[1] = 1;
    return limits;
}

core::MemberIndexes tournamentMemberIndexes(const core::RecordFile<core::MemberRecord>& members) {
    core::MemberIndexes indexes;
    const std::size_t numberAt = core::fieldOffset(&core::MemberRecord::MemberNumber);
    const int count = members.count();
    indexes.byNumber.reserve(static_cast<std::size_t>(count));
    indexes.byName.reserve(static_cast<std::size_t>(count));
    members.forEachImageUpTo(count, [&](int record, const std::uint8_t* image) {
        // The number is stored low byte first; the cast to 16 bits restores the sign, so negative
        // numbers are caught by the next test.
        const auto number = static_cast<std::int16_t>(image[numberAt] | (image[numberAt + 1] << 8));
        if (number <= 0) return;
        core::MemberNameEntry name;
        std::copy(image + 12, image + 17, name.key.begin());  // LastName starts at 12
        name.recordNo = static_cast<std::int16_t>(record);
        indexes.byNumber.push_back({static_cast<std::int16_t>(record), number});
        indexes.byName.push_back(name);
    });
    // Entries were added in record order. memberPickList shows byName exactly as it stands, so the
    // sort decides the order of its lines.
    indexes.sortByNumber();
    indexes.sortByName();
    return indexes;
}

std::string memberLine(const core::MemberRecord& member) {
    // A missing index becomes five blanks, the width of a printed one, so the columns after it
    // stay aligned.
    auto figure = [](float index) { return index == 0 ? std::string(5, ' ') : core::formatOneDecimal(index, 5); };
    return figure(member.HandicapIndex18) + figure(member.HandicapIndex9) + " " + member.LastName.trimmed() + " " +
           member.FirstName.str() + std::string(50, ' ') + " " + std::to_string(member.MemberNumber);
}

PlayerRecord playerFromMember(const core::MemberRecord& member, HoleSelector selector, const CourseSettingRecord& setting,
                              const TournamentSettingsRecord& settings, int courseSettingNo) {
    PlayerRecord p;
    p.FirstName = member.FirstName.str();
    p.LastName = member.LastName.str();
    p.Street = member.Street.str();  // 32 characters cut to 31
    p.City = member.City.str();
    p.PostalCode = member.PostalCode.str();
    p.Phone = member.Phone1.str();
    p.InCompetition = "Y";
    p.EscLimit = member.EscLimit18;
    p.Sex = member.Sex;
    p.MemberNumber = member.MemberNumber;
    p.CourseSettingNo = static_cast<std::int16_t>(courseSettingNo);
    // A member with neither index keeps the record's initial index and handicap of 0.
    if (member.HandicapIndex18 != 0 || member.HandicapIndex9 != 0) {
        const double index = memberIndex(member, selector, settings.Exclusive918.bytes[0] == 'Y');
        p.HandicapIndex = core::toFloat32(index);
        p.Handicap = core::toInt16(tournamentHandicap(index, selector, setting, member.Sex, settings));
    }
    p.Flight = static_cast<std::int16_t>(flightFor(p.Handicap, settings.FlightLimit).value_or(0));
    // flightFor gives nothing when the first limit is 0 or the handicap is above the last limit; a
    // new player then starts in flight 1, never in flight 0.
    if (p.Flight == 0) p.Flight = 1;
    return p;
}

int updateFlights(TournamentData& data) {
    int changed = 0;
    for (int r = 1; r <= data.playerCount(); ++r) {
        std::optional<PlayerRecord> p = data.readPlayer(r);
        if (!p) continue;
        const std::optional<int> flight = flightFor(p->Handicap, data.settings.FlightLimit, true);
        // Players that no limit covers keep their flight, and unchanged records are not rewritten,
        // so the count covers real changes only.
        if (!flight || *flight == p->Flight) continue;
        p->Flight = static_cast<std::int16_t>(*flight);
        // Stops at the first failed write; records updated before it stay updated.
        if (!data.updatePlayer(r, *p)) return -1;
        ++changed;
    }
    return changed;
}

bool openMembers(const TournamentData& data, core::RecordFile<core::MemberRecord>& members) {
    std::string folder = memberFolder(data.settings);
    // A relative folder is taken from the tournament's folder, not from the process's current
    // directory. The parts are joined as they are, with no separator added.
    if (!folder.empty() && folder.front() != '/') folder = data.folder() + folder;
    const std::string path = (folder.empty() ? data.folder() : folder) + core::MembersFileName;
    if (!core::fileExists(path)) return false;
    return members.open(path) == 0;
}

core::PickList memberPickList(std::string_view typed, const core::MemberIndexes& indexes,
                              const core::RecordFile<core::MemberRecord>& members) {
    core::PickList list;
    std::string text = core::trimSpaces(typed);
    // Name keys hold five characters, so longer text could never be a prefix of one.
    if (text.size() > 5) text.resize(5);
    const long number = core::leadingValue(text);
    if (number > 0) {
        if (std::optional<int> record = indexes.findRecord(static_cast<int>(number))) {
            if (std::optional<core::MemberRecord> m = members.read(*record)) {
                list.lines.push_back(memberLine(*m));
                list.selected = 0;
            }
        }
        return list;
    }
    // A long list visits many members: the file is seen in place, not read one member at a time.
    const auto records = members.images(members.count());
    for (const auto& e : indexes.byName) {
        // Guards against index entries that point beyond the records now in the file.
        if (e.recordNo <= 0 || e.recordNo > records.count()) continue;
        if (text != "XX") {
            const std::string key = core::trimSpaces(e.keyText());
            // A case-sensitive prefix test: "SM" finds "SMITH", but "LIN" does not find the
            // shorter key "LI". Empty text is a prefix of every key and filters nothing out.
            if (key.size() < text.size() || key.compare(0, text.size(), text) != 0) continue;
        }
        list.lines.push_back(memberLine(core::MemberRecord::decode(records.image(e.recordNo))));
    }
    return list;
}

// Stepping down from blank goes to A and not round to Z, so Z is reached only by stepping up from
// Y. A value outside 0 to 26 resets to blank.
int steppedLeague(int letter, bool up) {
    if (letter < 0 || letter > 26) return 0;
    if (up) return letter == 26 ? 0 : letter + 1;
    return letter == 0 ? 1 : letter - 1;
}

LeagueAdd addLeague(TournamentData& data, const core::RecordFile<core::MemberRecord>& members, char league,
                    HoleSelector selector) {
    LeagueAdd result;
    // Member numbers already playing. Players without a positive number, such as guests, are left
    // out, as they match no member.
    std::set<int> present;
    for (int r = 1; r <= data.playerCount(); ++r)
        if (auto p = data.readPlayer(r); p && p->MemberNumber > 0) present.insert(p->MemberNumber);
    // Without an attached setting the slopes are all 0, so the slope formula gives every added
    // player handicap 0.
    const CourseSettingRecord setting = data.attachedSetting().value_or(CourseSettingRecord{});
    // The members of the league in record order, judged by two fields where they lie; each is
    // decoded whole only when its turn comes, so a tournament that fills up stops decoding.
    static const std::size_t numberAt = core::fieldOffset(&core::MemberRecord::MemberNumber);
    static const std::size_t leaguesAt = core::fieldOffset(&core::MemberRecord::Leagues);
    const auto records = members.images(members.count());
    for (int n = 1; n <= records.count(); ++n) {
        const std::uint8_t* image = records.image(n);
        const auto number = static_cast<std::int16_t>(image[numberAt] | (image[numberAt + 1] << 8));
        const std::string_view leagues(reinterpret_cast<const char*>(image + leaguesAt), 3);
        // A member can belong to up to three leagues, one letter in each byte; a match in any
        // position is enough.
        if (number <= 0 || leagues.find(league) == std::string_view::npos) continue;
        if (present.count(number)) {
            ++result.skipped;
            continue;
        }
        const core::MemberRecord m = core::MemberRecord::decode(image);
        const auto outcome =
            data.appendPlayer(playerFromMember(m, selector, setting, data.settings, data.courseSettingNo()), false);
        if (outcome == TournamentData::AppendResult::Full) {
            result.full = true;
            break;
        }
        if (outcome == TournamentData::AppendResult::Failed) {
            result.failed = true;
            break;
        }
        // Keeps the set current, so a second member record with the same number is counted as
        // skipped and not added twice.
        present.insert(m.MemberNumber);
        ++result.added;
    }
    // Runs once after the loop, also when it stopped on a full tournament or a failed write,
    // because players appended before that remain in the file.
    data.rebuildIndexes();
    return result;
}

}  // namespace tournament
