/*
 * Turns a member's typed entries into a stored member record and back, draws free member codes,
 * and works out the handicap figures a new or edited member starts with. The editor holds one
 * member: open() loads it, entriesFor() gives its box texts, the check and "left" methods tidy
 * single boxes, and save() writes the result. For a new member save() runs takeEntries(), then
 * fillStartingHistory(), then the handicap figures, and that order matters because each step reads
 * fields the one before has set. Both kinds of save reload the member files inside the write
 * callback and bring the member indexes into line after it.
 */
#include "club/Membership.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "club/CourseEntry.h"
#include "core/Format.h"
#include "core/MemberWrite.h"
#include "core/Rounding.h"
#include "handicap/CourseHandicap.h"
#include "handicap/Differential.h"
#include "handicap/Esc.h"
#include "handicap/Recalculation.h"
#include "handicap/StandardRatings.h"
#include "handicap/WhsMember.h"

namespace club {

using handicap::Kind;

namespace {

// The largest value the record's 16-bit member number can hold, so a checked number can be
// narrowed without loss.
constexpr int HighestMemberNumber = 32767;

// Returns a view into the caller's text, not a copy. Trailing spaces stay, and text of nothing but
// spaces becomes empty.
std::string_view withoutLeadingSpaces(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// Capitals A to Z only: a lower-case letter counts as a blank league cell everywhere below.
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }

// A slope or differential figure is read from the record as a float; this is the value it holds.
double asStored(float v) { return static_cast<double>(v); }

}  // namespace

// ---- league cells --------------------------------------------------------------------------------

char stepLeague(char cell, bool up) {
    // A blank cell becomes A in either direction, so stepping down runs C, B, A, blank and then A
    // again; stepping up passes from Z to blank.
    if (!isLetter(cell)) return 'A';
    if (up) return cell == 'Z' ? ' ' : static_cast<char>(cell + 1);
    return cell == 'A' ? ' ' : static_cast<char>(cell - 1);
}

// Letters are packed to the left in cell order, so blank, B, C is stored as "BC" and the gap is
// gone when the member is next shown. Repeated letters are kept.
core::FixedText<3> leaguesField(const LeagueCells& cells) {
    std::string letters;
    for (char c : cells)
        if (isLetter(c)) letters += c;
    return core::FixedText<3>(letters);
}

// Reads position by position without packing; any byte that is not a capital letter shows as a
// blank cell.
LeagueCells leagueCells(const core::FixedText<3>& leagues) {
    LeagueCells out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = isLetter(leagues.bytes[i]) ? leagues.bytes[i] : ' ';
    return out;
}

// ---- box values ----------------------------------------------------------------------------------

int memberNumberValue(std::string_view typed) {
    // 0 stands for "no usable number" throughout: 32767 is accepted, while 0, negative values and
    // 32768 all give 0.
    long v = core::leadingValue(typed);
    return v >= 1 && v <= HighestMemberNumber ? static_cast<int>(v) : 0;
}

std::string memberNumberText(int number) { return number == 0 ? std::string{} : std::to_string(number); }

// The limit is applied while the value is still a long, so a huge entry becomes MaxStartingGames
// instead of being cut down to some other int.
int startingGames(std::string_view typed) {
    long v = core::leadingValue(typed);
    return static_cast<int>(std::clamp<long>(v, 0, MaxStartingGames));
}

std::string indexText(float index) { return core::trimSpaces(core::formatOneDecimal(index, 0)); }
std::string paymentText(float amount) { return core::trimSpaces(core::formatTwoDecimals(amount, 0)); }
// A count of zero shows as an empty box, not as "0".
std::string countText(int count) { return count == 0 ? std::string{} : std::to_string(count); }

// ---- member codes --------------------------------------------------------------------------------

CodeRange codeRange(int codeDigits) { return codeDigits == 4 ? CodeRange{1000, 9999} : CodeRange{100, 999}; }

// Marks every code of the range that is in use, then draws at random among the rest. Gives no
// value only when the whole range is taken.
std::optional<int> drawMemberCode(int codeDigits, const core::MemberIndexes& indexes, core::Random& random) {
    const CodeRange range = codeRange(codeDigits);
    const int size = range.high - range.low + 1;
    std::vector<bool> taken(static_cast<std::size_t>(size), false);
    int free = size;
    for (const auto& e : indexes.byNumber) {
        // Numbers outside the range, such as 1500 when codes have three digits, use up none of its
        // codes. This test also keeps the slot index within the vector.
        if (e.memberNumber < range.low || e.memberNumber > range.high) continue;
        auto slot = static_cast<std::size_t>(e.memberNumber - range.low);
        // A number listed twice must lower the count once only, or free could reach 0 while codes
        // are still left.
        if (!taken[slot]) {
            taken[slot] = true;
            --free;
        }
    }
    if (free == 0) return std::nullopt;
    for (int draw = 0; draw < MaxCodeDraws; ++draw) {
        double r = random.next();
        // NaN or infinity cannot be converted to int, so such a draw is passed over; it still
        // counts towards MaxCodeDraws, which keeps the loop finite.
        if (!std::isfinite(r)) continue;
        // For three digits size is 900, so a draw of 0.5 gives 900 x 0.5 + 100 = 550. A draw of
        // exactly 1 would give 1000, and the clamp brings it back to 999.
        int code = std::clamp(static_cast<int>(std::floor(size * r + range.low)), range.low, range.high);
        if (!taken[static_cast<std::size_t>(code - range.low)]) return code;
    }
    // A range so nearly full that the draws keep missing: take the lowest free code.
    for (int i = 0; i < size; ++i)
        if (!taken[static_cast<std::size_t>(i)]) return range.low + i;
    return std::nullopt;
}

// ---- entries and the record ----------------------------------------------------------------------

std::string kindIndexText(const core::MemberRecord& m, Kind kind) {
    return indexText(kind == Kind::Nine ? m.HandicapIndex9 : m.HandicapIndex18);
}

std::string kindGamesText(const core::MemberRecord& m, Kind kind) {
    return countText(kind == Kind::Nine ? m.Games9 : m.Games18);
}

// Index and games are those of the given kind only, so switching between nine and eighteen holes
// needs kindIndexText() and kindGamesText() for the other pair.
MemberEntries entriesFor(const core::MemberRecord& m, Kind kind) {
    MemberEntries e;
    e.lastName = m.LastName.trimmed();
    e.firstName = m.FirstName.trimmed();
    e.street = m.Street.trimmed();
    e.city = m.City.trimmed();
    e.postalCode = m.PostalCode.trimmed();
    e.creditCard = m.CreditCard.trimmed();
    e.phone1 = m.Phone1.trimmed();
    e.phone2 = m.Phone2.trimmed();
    e.memberNumber = memberNumberText(m.MemberNumber);
    e.feePaid = paymentText(m.FeePaid);
    e.storage = paymentText(m.Storage);
    e.otherPaid = paymentText(m.OtherPaid);
    e.kind = kind;
    e.index = kindIndexText(m, kind);
    e.games = kindGamesText(m, kind);
    e.sex = m.Sex != 0 ? 1 : 0;
    // A stored class outside 0 to ClassCount - 1 shows as class 0, and saving the member then
    // stores that 0.
    e.classCode = m.ClassCode >= 0 && m.ClassCode < core::ClassCount ? m.ClassCode : 0;
    e.puttEntry = m.PuttEntry != 0 ? 1 : 0;
    e.leagues = leagueCells(m.Leagues);
    e.teeTimes = countText(m.TeeTimeCount);
    return e;
}

// Overwrites only the fields the boxes show, leaving history, tee times and the other kind's
// figures alone. The index is taken for a new member only; for an existing one the typed index is
// ignored.
void takeEntries(core::MemberRecord& m, const MemberEntries& e, bool newMember) {
    m.LastName = withoutLeadingSpaces(e.lastName);
    m.FirstName = withoutLeadingSpaces(e.firstName);
    m.Street = withoutLeadingSpaces(e.street);
    m.City = withoutLeadingSpaces(e.city);
    m.PostalCode = withoutLeadingSpaces(e.postalCode);
    m.CreditCard = withoutLeadingSpaces(e.creditCard);
    m.Phone1 = withoutLeadingSpaces(e.phone1);
    m.Phone2 = withoutLeadingSpaces(e.phone2);
    // An unusable number would be stored as 0 here; save() refuses that case before it calls this.
    m.MemberNumber = static_cast<std::int16_t>(memberNumberValue(e.memberNumber));
    m.FeePaid = core::toFloat32(decimalValue(e.feePaid));
    m.Storage = core::toFloat32(decimalValue(e.storage));
    m.OtherPaid = core::toFloat32(decimalValue(e.otherPaid));
    m.Sex = static_cast<std::int16_t>(e.sex != 0 ? 1 : 0);
    m.ClassCode = static_cast<std::int16_t>(e.classCode);
    m.PuttEntry = static_cast<std::int16_t>(e.puttEntry != 0 ? 1 : 0);
    m.Leagues = leaguesField(e.leagues);

    const bool nine = e.kind == Kind::Nine;
    std::int16_t& games = nine ? m.Games9 : m.Games18;
    // Compared before any limit is applied, so a stored count above MaxStartingGames survives an
    // edit that leaves it as shown. Only a changed count is brought into the starting range.
    const long typedGames = core::leadingValue(e.games);
    if (newMember) {
        (nine ? m.HandicapIndex9 : m.HandicapIndex18) = core::toFloat32(decimalValue(e.index));
        games = static_cast<std::int16_t>(startingGames(e.games));
    } else if (typedGames != games) {
        games = static_cast<std::int16_t>(startingGames(e.games));
    }
}

// Gives a new member a history of equal rounds that matches the typed index. Sex, index and game
// count must already be in the record, since the ratings and the number of rounds come from them.
void fillStartingHistory(core::MemberRecord& m, const core::CourseRecord& home, Kind kind, core::Date today) {
    const bool nine = kind == Kind::Nine;
    const int rounds = std::clamp<int>(nine ? m.Games9 : m.Games18, 0, MaxStartingGames);
    // With no starting games the score history stays empty and the typed index stands alone.
    if (rounds == 0) return;

    const handicap::RatingSet set = handicap::standardRatings(home, m.Sex);
    // A home course of nine holes counts its front nine twice, as an 18-hole entry there does.
    double rating = handicap::eighteenHoles(set.front, set.back).rating;
    // A nine-hole round is measured against half the eighteen-hole rating: 71.4 becomes 35.7.
    if (nine) rating = core::roundTenths(rating / 2);
    const double slope = handicap::homeSlope(home, m.Sex);
    // The index is 96 percent of the average differential; 0.96 as the single-precision value.
    const double index = asStored(nine ? m.HandicapIndex9 : m.HandicapIndex18);
    // Dividing by 0.96 undoes the percentage, so an index of 12.0 asks for a differential of about
    // 12.5.
    const float differential = handicap::storedDifferential(index / static_cast<double>(0.96f));
    // The differential formula solved for the score. With rating 70.0, differential 12.5 and slope
    // 113 the sum is 82.5, which half-even rounding takes to 82.
    const std::int16_t score = core::toInt16(core::roundHalfEven(rating + asStored(differential) * slope / 113));
    const std::string date = core::dateText(today);

    // Slots are filled from 0 without a gap, all with the same date and score; startUnderWhs()
    // relies on this when it counts the rounds.
    for (int i = 0; i < rounds; ++i) {
        const auto s = static_cast<std::size_t>(i);
        m.ScoreDate[s] = date;
        m.Differential[s] = differential;
        m.ScoreFlag[s] = nine ? "N" : " ";
        m.Score[s] = score;
        m.ScoreCourseId[s] = home.CourseId;
    }
}

// Runs after fillStartingHistory() and replaces its differentials and scores, keeping its dates,
// flags and course, because the World Handicap System derives an index differently from the 96
// percent rule.
void startUnderWhs(core::MemberRecord& m, const core::CourseRecord& home, core::Date today) {
    namespace whs = handicap::whs;
    const std::optional<whs::Tenths> typed = whs::memberIndex(m);
    // Without an index there is nothing to work back from, and the record stays as
    // fillStartingHistory() left it.
    if (!typed) return;
    // The first score of 0 ends the history, so this finds the number of rounds just filled in.
    int rounds = 0;
    while (rounds < core::HistorySlots && m.Score[static_cast<std::size_t>(rounds)] != 0) ++rounds;
    // Values are in tenths. Taking the adjustment off beforehand lets the recalculation put it
    // back: with an adjustment of -20, a typed 100 (10.0) gives differentials of 120, and 120 - 20
    // is 100 again.
    const whs::Tenths differential = *typed - (rounds >= 3 ? whs::indexRule(rounds).adjustment : 0);
    const whs::TeeRating tee = whs::homeTee(home, m.Sex);
    // 113 is the standard slope, used when the home tee has none.
    const int slope = tee.slope > 0 ? tee.slope : 113;
    // The score that differential stands for on the home course: rating + differential x slope / 113.
    const auto score = static_cast<std::int16_t>(
        whs::roundHalfUp(std::int64_t{tee.courseRating} * 113 + std::int64_t{differential} * slope, 1130));
    for (int i = 0; i < rounds; ++i) {
        m.Differential[static_cast<std::size_t>(i)] = static_cast<float>(differential / 10.0);
        m.Score[static_cast<std::size_t>(i)] = score;
    }
    // Three scores are the least the system computes an index from. With fewer, the typed index is
    // set directly and the course handicaps and averages follow from it.
    if (rounds >= 3) {
        whs::recalculate(m, home, today, handicap::Variant::Club);
        return;
    }
    whs::setMemberIndex(m, typed);
    whs::setClubCourseHandicaps(m, home, typed);
    handicap::updateAverages(m, Kind::Eighteen);
}

// Expects the record's index, sex and history to be final, since everything here is derived from
// them.
void setHandicapFigures(core::MemberRecord& m, const core::CourseRecord& home, Kind kind, handicap::Rules rules) {
    // The average of the kind's most recent scores: for a new member's history of equal rounds
    // that is slot 0's score; an edited member keeps the true average of its history.
    handicap::updateAverages(m, kind);
    // Under these rules the course handicaps come straight from the index, and the score limits
    // below are not touched.
    if (rules == handicap::Rules::Whs) {
        handicap::whs::setClubCourseHandicaps(m, home, handicap::whs::memberIndex(m));
        return;
    }

    const std::int16_t starting = handicap::startingEscValue(rules);
    // An empty fifth slot means fewer than five rounds: both limits get the starting value and the
    // course handicaps stay as they are. A fifth differential of exactly 0 is treated the same
    // way.
    if (m.Differential[4] == 0) {
        m.EscLimit18 = starting;
        m.EscLimit9 = starting;
        return;
    }
    const bool nine = kind == Kind::Nine;
    if (nine) m.CourseHandicap9 = handicap::courseHandicap9(m, home);
    else m.CourseHandicap18 = handicap::courseHandicap18(m, home);
    // With no round count given, a course handicap of 0 never gives the RCGA value 1.
    if (auto v = handicap::escValue(rules, kind, nine ? m.CourseHandicap9 : m.CourseHandicap18, 0))
        (nine ? m.EscLimit9 : m.EscLimit18) = *v;
    // Both kinds are tested whichever was entered, so a member with only eighteen-hole figures
    // still gets a nine-hole limit. It comes last because it overrides the limit just computed
    // when the course handicap is 0.
    if (m.CourseHandicap9 == 0) m.EscLimit9 = starting;
    if (m.CourseHandicap18 == 0) m.EscLimit18 = starting;
}

// ---- the editor ----------------------------------------------------------------------------------

MembershipEditor::MembershipEditor(core::ClubData& data, bool editMode) : data_(data), editMode_(editMode) {}

bool MembershipEditor::randomCodes() const { return data_.settings.CodeSelection.bytes[0] == 'A'; }
int MembershipEditor::codeDigits() const { return data_.settings.codeDigits(); }

// Record 0 means that no member is chosen, and save() in edit mode refuses on it.
void MembershipEditor::clear() {
    member_ = core::MemberRecord{};
    currentRecord_ = 0;
    firstNumber_ = 0;
}

// Nothing is assigned until the read has succeeded, so a failed open leaves the member chosen
// before in place.
bool MembershipEditor::open(int recordNo) {
    auto m = data_.members.read(recordNo);
    if (!m) return false;
    member_ = *m;
    currentRecord_ = recordNo;
    // The number the member came with: checkNumber() falls back to it, and save() skips the in-use
    // test while it is unchanged.
    firstNumber_ = m->MemberNumber;
    return true;
}

core::PickList MembershipEditor::pickList(std::string_view typed) const {
    return core::fillMemberPickList(typed, core::PickListMode::Plain, data_.memberIndex, data_.members);
}

std::optional<int> MembershipEditor::recordOfLine(std::string_view line) const {
    return core::lookUpMemberNumber(data_.memberIndex, data_.members, core::memberNumberFromLine(line)).recordNo;
}

bool MembershipEditor::numberInUse(int number) const {
    // An empty or unusable box gives 0, which must not be reported as taken.
    if (number <= 0) return false;
    // Every entry is looked at, not only the one a binary search meets: a number given twice by
    // an older file must still count as in use for both records.
    for (const auto& e : data_.memberIndex.byNumber)
        if (e.memberNumber == number && (!editMode_ || e.recordNo != currentRecord_)) return true;
    return false;
}

NumberCheck MembershipEditor::checkNumber(std::string_view typed) const {
    NumberCheck out;
    const int number = memberNumberValue(typed);
    // True for a positive entry that is too large: 40000 beeps, while an empty box or 0 does not.
    out.beep = number == 0 && core::leadingValue(typed) > 0;
    if (editMode_) {
        if (number != firstNumber_ && numberInUse(number)) {
            out.inUse = true;
            // In edit mode a taken number is replaced by the member's own; for a new member the
            // box gets no number back.
            out.text = memberNumberText(firstNumber_);
            return out;
        }
    } else if (numberInUse(number)) {
        out.inUse = true;
        return out;
    }
    out.text = memberNumberText(number);
    return out;
}

// An existing member's index box goes back to the stored value, in line with takeEntries(), which
// does not take it. No value means the box is not to be changed.
std::optional<std::string> MembershipEditor::indexLeft(Kind kind) const {
    if (!editMode_) return std::nullopt;
    return kindIndexText(member_, kind);
}

std::string MembershipEditor::gamesLeft(std::string_view typed, Kind kind) const {
    if (editMode_ && currentRecord_ > 0) {
        const int stored = kind == Kind::Nine ? member_.Games9 : member_.Games18;
        // An unchanged count is shown as stored, even above the starting limit; any other entry is
        // limited just as saving would limit it.
        if (core::leadingValue(typed) == stored) return countText(stored);
    }
    return countText(startingGames(typed));
}

std::optional<int> MembershipEditor::drawCode(core::Random& random) const {
    return drawMemberCode(codeDigits(), data_.memberIndex, random);
}

// Refusals that need no file access come first, in the order name, number, chosen member. After
// them a new member is appended and an existing one changed in place, each through a callback that
// can still call the write off.
MemberSave MembershipEditor::save(const MemberEntries& entries, core::Date today) {
    MemberSave out;
    auto refuse = [&out](MemberSave::Outcome outcome, const char* message) {
        out.outcome = outcome;
        out.message = message;
        return out;
    };
    if (core::trimSpaces(entries.lastName).empty()) return refuse(MemberSave::Outcome::NameMissing, EnterNameMessage);
    const int number = memberNumberValue(entries.memberNumber);
    if (number == 0) return refuse(MemberSave::Outcome::CodeMissing, EnterCodeMessage);
    if (editMode_ && currentRecord_ <= 0) return refuse(MemberSave::Outcome::NoMember, SelectMemberMessage);

    const core::CourseRecord home = handicap::homeCourse(data_.courses);
    const handicap::Rules rules = handicap::rulesOf(data_.settings);

    // Everything from here reads and writes members.txt and its indexes as another computer
    // sharing the folder may have left them: the number check, the new record number and the
    // record an edit starts from are all taken under the lock, after reading the files again.
    bool numberTaken = false;
    auto numberStillFree = [&] {
        data_.reloadMembers();
        // The number is checked again here: the box may be saved without being left, and another
        // computer may have given the number away meanwhile.
        numberTaken = (!editMode_ || number != firstNumber_) && numberInUse(number);
        return !numberTaken;
    };

    if (!editMode_) {
        core::MemberRecord added;
        const int recordNo = core::appendMember(
            data_.members,
            [&](core::MemberRecord& m) {
                // Returning false before the record is touched calls the append off; numberTaken
                // remembers why.
                if (!numberStillFree()) return false;
                takeEntries(m, entries, true);
                fillStartingHistory(m, home, entries.kind, today);
                // The WHS start covers eighteen-hole entries only. A nine-hole entry under the
                // same rules goes through setHandicapFigures().
                if (rules == handicap::Rules::Whs && entries.kind == Kind::Eighteen) startUnderWhs(m, home, today);
                else setHandicapFigures(m, home, entries.kind, rules);
                // The index callback receives only the record number, so the name and number it
                // needs are kept here.
                added = m;
                return true;
            },
            [&](int at) {
                data_.memberIndex.add(at, added.MemberNumber, added.LastName);
                data_.rewriteMemberIndexFiles();
            });
        // Tested before the write result, so that a number given away meanwhile is not reported as
        // a failed write.
        if (numberTaken) return refuse(MemberSave::Outcome::NumberInUse, NumberInUseMessage);
        if (recordNo == 0) return refuse(MemberSave::Outcome::WriteFailed, MemberNotSavedMessage);
        clear();
        out.recordNo = recordNo;
        return out;
    }

    // The record as it is now: rounds posted and tee times booked since the member was chosen
    // are kept; only what the boxes show is taken from them.
    core::FixedText<15> oldName, newName;
    int oldNumber = 0, newNumber = 0;
    const core::MemberWrite write = core::changeMember(
        data_.members, currentRecord_,
        [&](core::MemberRecord& m) {
            if (!numberStillFree()) return false;
            // Taken from the record just read again, not from member_, because the index entry to
            // be changed carries the name and number as they are now.
            oldName = m.LastName;
            oldNumber = m.MemberNumber;
            const bool nine = entries.kind == Kind::Nine;
            // Saved before takeEntries() overwrites it. If the box shows 12 and a round posted
            // elsewhere has made it 13, takeEntries() would write 12, and the 13 is then put back.
            const std::int16_t gamesNow = nine ? m.Games9 : m.Games18;
            takeEntries(m, entries, false);
            // A game count shown unchanged keeps the count as it is now, postings made meanwhile included.
            if (core::leadingValue(entries.games) == (nine ? member_.Games9 : member_.Games18))
                (nine ? m.Games9 : m.Games18) = gamesNow;
            setHandicapFigures(m, home, entries.kind, rules);
            newName = m.LastName;
            newNumber = m.MemberNumber;
            return true;
        },
        [&] {
            data_.memberIndex.change(currentRecord_, oldNumber, newNumber, oldName, newName);
            data_.rewriteMemberIndexFiles();
        });
    if (numberTaken) return refuse(MemberSave::Outcome::NumberInUse, NumberInUseMessage);
    if (!write.written()) return refuse(MemberSave::Outcome::WriteFailed, MemberNotSavedMessage);
    const core::MemberRecord& m = write.member;
    // The editor goes on from the record as written, so a second save compares against the new
    // number and game count. After a refusal or a failed write these members keep their former
    // values.
    member_ = m;
    firstNumber_ = m.MemberNumber;
    out.recordNo = currentRecord_;
    return out;
}

}  // namespace club
