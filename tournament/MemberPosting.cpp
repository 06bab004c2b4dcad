/*
 * Carries a tournament round from the player records to the club's member records, and keeps the
 * tournament's season totals. updateMembers walks the scored players, postToMember works out the
 * changed member on a copy, and core::changeMember stores it under the lock. A journal is written
 * just before the member and removed once the player is marked; finishInterruptedUpdate reads a
 * leftover one at the start of the next pass, so that an interrupted round is not posted twice.
 * updateTotals is a separate pass that adds the round, clears scores and refreshes handicaps, in
 * that order for each player.
 */
#include "tournament/MemberPosting.h"

#include <bit>
#include <cstring>

#include "core/ClubData.h"
#include "core/Journal.h"
#include "core/MemberWrite.h"
#include "core/Rounding.h"
#include "core/SafeFile.h"
#include "handicap/Differential.h"
#include "handicap/PccBook.h"
#include "handicap/Recalculation.h"
#include "handicap/RoundPosting.h"
#include "handicap/StandardRatings.h"
#include "handicap/WhsMember.h"

namespace tournament {

namespace {

// Zero-based positions of holes 9 and 18 in a HoleArray. playedPart looks at these two holes alone
// to tell which nines were played.
constexpr std::size_t FrontNinth = 8, BackNinth = 17;
// USGA limits from 7 up are the most strokes a hole counts; 2 means par plus two.
constexpr int LeastStrokeMaximum = 7;
// Stored as the course of each round posted here. sameRound compares it too, so changing it would
// keep a journal written earlier from matching rounds posted afterwards.
constexpr const char* TournamentCourseId = "TNT";

bool isYes(const FixedText<1>& flag) { return flag.bytes[0] == 'Y'; }

bool ladiesOf(int sex) { return ladySex(sex); }

// part is 0 for the front nine, 1 for the back, 2 for the total. A rating that is not finite
// becomes 0; the slope is passed on as stored, and postToMember tests it for being below 1 before
// using the figures.
handicap::NineRating ninth(const CourseSettingRecord& s, bool ladies, std::size_t part) {
    const auto& rating = ladies ? s.LadyRating : s.MenRating;
    const auto& slope = ladies ? s.LadySlope : s.MenSlope;
    const double r = rating[part];
    return {std::isfinite(r) ? r : 0.0, static_cast<double>(slope[part])};
}

// Takes a double because the caller splits an adjusted score in two: 85 gives 42.5 for each nine.
double halfRoundDifferential(double score, const handicap::NineRating& nine) {
    return handicap::differential(score, nine);
}

namespace whs = handicap::whs;

}  // namespace

// part is 0 front, 1 back, 2 eighteen holes, and par is summed over just those holes. The pars
// come from the caller, not from the setting's side chosen by ladiesRating, because pars follow
// the player's sex and ratings the member's.
whs::TeeRating settingTee(const CourseSettingRecord& s, bool ladiesRating, const HoleArray& pars, std::size_t part) {
    const auto& rating = ladiesRating ? s.LadyRating : s.MenRating;
    const auto& slope = ladiesRating ? s.LadySlope : s.MenSlope;
    whs::TeeRating t;
    const std::size_t first = part == 1 ? 9 : 0, holes = part == 2 ? 18 : 9;
    for (std::size_t h = first; h < first + holes; ++h) t.par += pars[h];
    if (part == 2 && slope[2] < 1) {
        // No 18-hole figures: the two nines together.
        t.courseRating = whs::tenthsOf(rating[0]) + whs::tenthsOf(rating[1]);
        // The mean of the two slopes with a half rounded up: 121 and 124 give 122.5, so 123.
        // postToMember lets a full round without a total slope through only when both nines have a
        // slope of at least 1, so neither term is 0 on that path.
        t.slope = static_cast<int>(whs::roundHalfUp(slope[0] + slope[1], 2));
        return t;
    }
    t.courseRating = whs::tenthsOf(rating[part]);
    t.slope = slope[part];
    return t;
}

namespace {

// The round as the World Handicap System posts it: every hole limited at net double bogey for the
// course handicap of the morning's index at the attached setting, strokes by its stroke indexes.
void postUnderWhs(MemberPost& out, const PlayerRecord& player, const CourseSettingRecord& setting,
                  const MemberUpdateChoices& choices, PlayedPart part, core::Date today,
                  const core::CourseRecord& home) {
    // A reference into out, so whatever whs::post changes lands in the result. Ringer scores have
    // already been lowered in it by postToMember.
    core::MemberRecord& m = out.member;
    const bool ladiesPars = ladiesOf(player.Sex);
    const HoleArray& pars = ladiesPars ? setting.LadyPar : setting.MenPar;
    const HoleArray& strokeIndex = ladiesPars ? setting.LadyHcpHole : setting.MenHcpHole;
    const std::size_t which = part == PlayedPart::Front ? 0 : part == PlayedPart::Back ? 1 : 2;
    const whs::TeeRating tee = settingTee(setting, ladiesOf(m.Sex), pars, which);
    const std::string date = core::dateText(today);
    // Read before whs::post changes the member, so the round is limited by the index it was played
    // under and not by the one it produces. Empty when the member has no index in force.
    const std::optional<whs::Tenths> morning = whs::indexInForceOn(m, core::dateKey(today));

    const bool full = part == PlayedPart::Full;
    const std::size_t first = which == 1 ? 9 : 0, holes = full ? 18 : 9;
    int courseHcp = 0;
    // Without an index or a slope the course handicap stays 0. Whether there was an index is also
    // passed to adjustedGrossScore, so that 0 is not mistaken for a real handicap of 0.
    if (morning && tee.slope > 0)
        courseHcp = full ? whs::courseHandicap(*morning, tee) : whs::nineHoleCourseHandicap(*morning, tee);
    std::vector<int> indexes;
    for (std::size_t h = first; h < first + holes; ++h) indexes.push_back(strokeIndex[h]);
    const std::vector<int> ranks = whs::nineRanks(indexes);
    std::vector<whs::HoleResult> results;
    int gross = 0;
    for (std::size_t h = first; h < first + holes; ++h) {
        // ranks starts at the first hole played, not at hole 1: on the back nine, hole 10 (h = 9)
        // reads ranks[0].
        const int rank = ranks[h - first];
        results.push_back({pars[h], whs::strokesReceived(courseHcp, rank, static_cast<int>(holes)), player.HoleScore[h]});
        if (player.HoleScore[h] > 0) gross += player.HoleScore[h];
    }
    // When no adjusted score can be given, the plain sum of the holes with a score is posted
    // instead.
    const int adjusted = whs::adjustedGrossScore(results, morning.has_value()).value_or(gross);
    out.adjustedScore = adjusted;

    whs::Played played;
    played.eighteen = full;
    // Matters for a nine: it is posted by itself only when the nine-hole choice was made.
    // Otherwise whs::post may hold it, which is the Held outcome below.
    played.standAlone = choices.postAs == PostAs::NineHole;
    played.tee = tee;
    played.adjustedScore = adjusted;
    played.pcc = choices.pcc.value_or(0);
    played.round.date = date;
    played.round.courseId = TournamentCourseId;
    played.round.putts = player.TotalPutts > 0 ? player.TotalPutts : 0;
    played.round.flag = choices.postAs == PostAs::Tournament ? 'T' : choices.postAs == PostAs::Away ? 'A' : ' ';
    // The club's recalculation, course handicaps on the home course and averages included: the
    // member is left as the club program's posting of the round would leave it.
    const whs::PostingResult r = whs::post(m, played, home, today, handicap::Variant::Club);
    // A held nine has no differential yet, so kind and differential keep their defaults. The
    // member has still changed and must be written.
    if (r.posted == whs::Posted::Held) {
        out.outcome = MemberPostOutcome::Held;
        return;
    }
    out.kind = r.posted == whs::Posted::Nine ? handicap::Kind::Nine : handicap::Kind::Eighteen;
    // The posting result counts in tenths: 123 becomes 12.3.
    out.differential = handicap::storedDifferential(r.differential / 10.0);
    out.outcome = MemberPostOutcome::Posted;
}

}  // namespace

// A nine counts as played when its last hole has a score. Scores on holes 1 to 8 with nothing on 9
// and 18 therefore give None, which postToMember reports as TotalOnly.
PlayedPart playedPart(const HoleArray& holes) {
    const bool nine = holes[FrontNinth] > 0, eighteen = holes[BackNinth] > 0;
    if (nine && eighteen) return PlayedPart::Full;
    if (nine) return PlayedPart::Front;
    if (eighteen) return PlayedPart::Back;
    return PlayedPart::None;
}

// Strokes to take off the gross, summed hole by hole; a limit of 0 or less takes off none. With
// USGA rules and limit 7, a 9 loses 2 whatever the par. With limit 2, an 8 on a par 4 loses 8 - 4
// - 2 = 2. Under other rules a limit of 7 is still counted above par. In the par form a hole
// without a par is not limited.
int strokeControlRemoved(handicap::Rules rules, const HoleArray& holes, const HoleArray& pars, int limit) {
    if (limit <= 0) return 0;
    const bool strokeMaximum = rules == handicap::Rules::Usga && limit >= LeastStrokeMaximum;
    int removed = 0;
    for (std::size_t h = 0; h < holes.size(); ++h) {
        const int s = holes[h];
        if (s <= 0) continue;
        if (strokeMaximum) {
            if (s - limit >= 1) removed += s - limit;
        } else if (pars[h] > 0 && s - pars[h] - limit > 0) {
            removed += s - pars[h] - limit;
        }
    }
    return removed;
}

// Sums the holes rather than using GrossScore, so that the figure matches the holes
// strokeControlRemoved goes through. Holes at 0 or below add nothing.
int postedGross(const HoleArray& holes) {
    int sum = 0;
    for (std::int16_t s : holes)
        if (s > 0) sum += s;
    return sum;
}

// Works on a copy of the member, so the caller's record stays as it was until it takes out.member.
// TotalOnly and NoSlope are returned before anything in the copy is changed; keep new checks above
// the ringer step to preserve that.
MemberPost postToMember(const core::MemberRecord& member, const PlayerRecord& player, const CourseSettingRecord& setting,
                        const MemberUpdateChoices& choices, handicap::Rules rules, core::Date today,
                        const core::CourseRecord& home) {
    MemberPost out;
    out.member = member;
    const PlayedPart part = playedPart(player.HoleScore);
    if (part == PlayedPart::None) {
        out.outcome = MemberPostOutcome::TotalOnly;
        return out;
    }
    // Ratings follow the member's sex, pars the player's.
    const bool ladies = ladiesOf(member.Sex);
    const handicap::NineRating front = ninth(setting, ladies, 0), back = ninth(setting, ladies, 1),
                               total = ninth(setting, ladies, 2);
    // A full round is rated by its two nines when both have a slope, otherwise by the total
    // figures. It is refused only when neither is possible; a nine needs the slope of the nine
    // played.
    const bool byNines = front.slope >= 1 && back.slope >= 1;
    const handicap::NineRating played = part == PlayedPart::Front ? front : part == PlayedPart::Back ? back : total;
    if (part == PlayedPart::Full ? !byNines && total.slope < 1 : played.slope < 1) {
        out.outcome = MemberPostOutcome::NoSlope;
        return out;
    }

    core::MemberRecord& m = out.member;
    // Uses the scores as played, before any stroke limit, and comes before the split by rules so
    // that it applies under WHS too, and also to a nine that is merely held.
    if (choices.ringerboard)
        for (std::size_t h = 0; h < player.HoleScore.size(); ++h) handicap::lowerRinger(m, h, player.HoleScore[h]);

    // Returns at once because whs::post has already recalculated the member; falling through would
    // post the round again.
    if (rules == handicap::Rules::Whs) {
        postUnderWhs(out, player, setting, choices, part, today, home);
        return out;
    }
    const HoleArray& pars = ladiesOf(player.Sex) ? setting.LadyPar : setting.MenPar;
    // Gross less the strokes above the player's EscLimit: 90 with 3 strokes removed posts as 87.
    const int a = postedGross(player.HoleScore) - strokeControlRemoved(rules, player.HoleScore, pars, player.EscLimit);
    out.adjustedScore = a;
    const int putts = player.TotalPutts > 0 ? player.TotalPutts : 0;

    handicap::PostedRound round;
    round.date = core::dateText(today);
    round.courseId = TournamentCourseId;
    round.score = a;
    round.putts = putts;
    round.flag = choices.postAs == PostAs::Tournament ? 'T' : choices.postAs == PostAs::Away ? 'A' : ' ';

    bool eighteen = true;
    if (part == PlayedPart::Full) {
        // Half the score is rated against each nine and the sum rounded to tenths, so an 85 is
        // 42.5 on the front figures plus 42.5 on the back. The actual scores of the nines play no
        // part.
        round.differential = byNines ? core::roundTenths(halfRoundDifferential(a / 2.0, front) +
                                                         halfRoundDifferential(a / 2.0, back))
                                     : handicap::differential(a, total);
    } else if (m.HeldNineScore > 0) {
        // A held rating or slope that was never kept takes this nine's.
        if (m.HeldNineRating == 0) m.HeldNineRating = core::toInt16(core::roundHalfEven(played.rating));
        if (m.HeldNineSlope == 0) m.HeldNineSlope = core::toInt16(played.slope);
        // A waiting nine is joined with this one even when the nine-hole choice was made, since
        // this branch is tested first. The held fields must still be filled here; they are cleared
        // further down, once the round is posted.
        const handicap::PostedRound combined = handicap::combinedWithHeldNine(m, a, putts, played);
        round.differential = combined.differential;
        round.score = combined.score;
        round.putts = combined.putts;
    } else if (choices.postAs == PostAs::NineHole) {
        round.differential = handicap::differential(a, played);
        eighteen = false;
    } else {
        // The first nine of a pair is kept with its own rating and slope, so the later nine may
        // come from another setting. Returning here skips the recalculation, as no round has
        // entered the history.
        handicap::holdNine(m, a, played.rating, played.slope, putts);
        out.outcome = MemberPostOutcome::Held;
        return out;
    }

    if (eighteen) {
        handicap::postEighteenHoleRound(m, round, rules, core::dateKey(today));
        // An eighteen made from anything but a full round used up the held nine, which must not be
        // joined a second time. A full round leaves a waiting nine where it is.
        if (part != PlayedPart::Full) handicap::clearHeldNine(m);
        out.kind = handicap::Kind::Eighteen;
    } else {
        handicap::postNineHoleRound(m, round);
        out.kind = handicap::Kind::Nine;
    }
    out.differential = handicap::storedDifferential(round.differential);
    // The club program's recalculation, under the club's rules: the new index comes with the
    // course handicap, ESC value and averages that go with it, so the scoresheet never shows a
    // half-updated member and the club's next posting reads an ESC value in its own terms.
    handicap::recalculate(m, home, out.kind, choices.clubRules.value_or(rules), today);
    out.outcome = MemberPostOutcome::Posted;
    return out;
}

// The home course from the courses file in the folder of the members file. Gives a default record
// when there is no members path, no such file, or it cannot be opened, so callers need no separate
// failure path.
core::CourseRecord clubHomeCourse(const std::string& membersPath) {
    const std::string path = core::folderOf(membersPath) + core::CoursesFileName;
    if (membersPath.empty() || !core::fileExists(path)) return core::CourseRecord{};
    core::RecordFile<core::CourseRecord> courses;
    if (courses.open(path) != 0) return core::CourseRecord{};
    return handicap::homeCourse(courses);
}

// Looks in the program folder first, then in the members' folder. An empty folder name, a missing
// file, or one that cannot be opened or has no record 1 moves the search on; nullopt means neither
// folder had an answer.
std::optional<handicap::Rules> clubRules(const std::string& programFolder, const std::string& membersPath) {
    for (const std::string& folder : {programFolder, membersPath.empty() ? std::string() : core::folderOf(membersPath)}) {
        const std::string path = folder + core::SettingsFileName;
        if (folder.empty() || !core::fileExists(path)) continue;
        core::RecordFile<core::SettingsRecord> settings;
        if (settings.open(path) != 0) continue;
        if (const std::optional<core::SettingsRecord> club = settings.read(1))
            return handicap::rulesOf(*club);
    }
    return std::nullopt;
}

// The club's rules win only when exactly one of the two sides is WHS. Tournament USGA with club
// WHS posts as WHS, and the reverse posts under the club's rules; when both are WHS or both are
// not, the tournament's own rules stand.
handicap::Rules postingRules(handicap::Rules tournament, std::optional<handicap::Rules> club) {
    const bool whs = tournament == handicap::Rules::Whs;
    if (club && (*club == handicap::Rules::Whs) != whs) return *club;
    return tournament;
}

// anyMarked counts a marked player even without a score, while allScoredMarked looks at players
// with a score and is false when there are none, so an empty tournament does not read as fully
// posted.
PostedState postedState(const TournamentData& data) {
    PostedState state;
    bool scored = false, allMarked = true;
    for (int r = 1; r <= data.playerCount(); ++r) {
        const std::optional<PlayerRecord> p = data.readPlayer(r);
        if (!p) continue;
        const bool marked = isYes(p->MemberPosted);
        state.anyMarked = state.anyMarked || marked;
        if (sortKey(p->GrossScore) > 0) {
            scored = true;
            allMarked = allMarked && marked;
        }
    }
    state.allScoredMarked = scored && allMarked;
    return state;
}

// --- The pass over the players ---------------------------------------------------------------

namespace {

// Member record number, then the member as it was before the write and as it was written.
constexpr std::size_t JournalBodySize = 4 + 2 * core::MemberRecord::RecordSize;

// Lowest byte first whatever the machine's own order, to match get32.
void put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Each byte is widened to 32 unsigned bits before the shift; otherwise a top byte of 128 or more
// would be shifted into the sign of an int.
std::uint32_t get32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Reads the player afresh and succeeds without writing when already marked, so it can be repeated.
// The flush is part of success because the posting journal is removed on the strength of it.
bool markPosted(TournamentData& data, int record) {
    std::optional<PlayerRecord> p = data.readPlayer(record);
    if (!p) return false;
    if (isYes(p->MemberPosted)) return true;
    p->MemberPosted = "Y";
    return data.updatePlayer(record, *p) && data.flush();
}

}  // namespace

// Named after the open tournament, so an interrupted update is picked up only when that same
// tournament is updated again.
std::string postingJournalPath(const TournamentData& data) { return data.path(data.tournamentName()) + ".pst"; }

// Body layout: member record number at offset 0, the member before at 4, the member after at 4 +
// RecordSize. The player's record number travels as the journal's own record number.
// finishInterruptedUpdate reads the same offsets, so change both together.
std::vector<std::uint8_t> postingJournalImage(int playerRecord, int memberRecord, const core::MemberRecord& before,
                                              const core::MemberRecord& after) {
    std::vector<std::uint8_t> body(JournalBodySize);
    put32(body.data(), static_cast<std::uint32_t>(memberRecord));
    const auto was = before.encode();
    const auto now = after.encode();
    std::memcpy(body.data() + 4, was.data(), was.size());
    std::memcpy(body.data() + 4 + was.size(), now.data(), now.size());
    return core::journalImage(playerRecord, body.data(), body.size());
}

namespace {

// One round of the history, as much of it as tells a tournament round from any other.
bool sameRound(const core::MemberRecord& a, int i, const core::MemberRecord& b, int j) {
    const auto si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
    return a.Score[si] == b.Score[sj] && std::bit_cast<std::uint32_t>(a.Differential[si]) == std::bit_cast<std::uint32_t>(b.Differential[sj]) &&
           a.ScoreDate[si].bytes == b.ScoreDate[sj].bytes && a.ScoreFlag[si].bytes == b.ScoreFlag[sj].bytes &&
           a.ScoreCourseId[si].bytes == b.ScoreCourseId[sj].bytes && a.Putts[si] == b.Putts[sj];
}

// How many filled history slots of m hold the round found in the given slot of the other record.
// Slots with score 0 are empty and not counted.
int roundsLike(const core::MemberRecord& m, const core::MemberRecord& of, int slot) {
    int n = 0;
    for (int i = 0; i < core::HistorySlots; ++i) n += m.Score[static_cast<std::size_t>(i)] != 0 && sameRound(m, i, of, slot);
    return n;
}

bool sameHeldNine(const core::MemberRecord& a, const core::MemberRecord& b) {
    return a.HeldNineScore == b.HeldNineScore && a.HeldNineRating == b.HeldNineRating &&
           a.HeldNineSlope == b.HeldNineSlope && a.HeldNinePutts == b.HeldNinePutts;
}

// Whether the member as it is now carries what the interrupted write put there. Another computer
// may have changed the record since (posted a club round, booked a tee time), so the whole record
// is not compared: a posted round is looked for in the history (by its date, flag, differential,
// score, putts and course), and counted, so that an older identical round does not pass for it;
// a held nine is looked for in the held fields.
bool carriesPosting(const core::MemberRecord& now, const core::MemberRecord& before, const core::MemberRecord& after) {
    // The new round is looked for in slot 0 of the written member, and a changed game count tells
    // that one was really added. If the member had one identical round before, two must be there
    // now; one alone means the write did not arrive.
    const bool roundAdded = after.Score[0] != 0 && (after.Games18 != before.Games18 || after.Games9 != before.Games9);
    if (roundAdded) return roundsLike(now, after, 0) > roundsLike(before, after, 0);
    return after.HeldNineScore > 0 && sameHeldNine(now, after);
}

}  // namespace

// True when the player of a leftover journal ends up marked. False covers having no journal as
// well as finding that the member does not carry the round.
bool finishInterruptedUpdate(TournamentData& data, const core::RecordFile<core::MemberRecord>& members) {
    const std::string path = postingJournalPath(data);
    if (!core::fileExists(path)) return false;
    bool marked = false;
    // Taking the lock first finishes a member write that its own journal still holds.
    core::SharedWriteLock lock(core::folderOf(members.path()));
    const auto bytes = core::readWholeFile(path);
    const auto entry = bytes ? core::parseJournal(*bytes, JournalBodySize) : std::nullopt;
    // A journal that does not parse, or names a player past the last record, marks nobody.
    if (entry && entry->recordNo <= data.playerCount()) {
        const int memberRecord = static_cast<int>(get32(entry->image.data()));
        const std::optional<core::MemberRecord> now = members.read(memberRecord);
        if (now) {
            constexpr std::size_t length = core::MemberRecord::RecordSize;
            core::MemberRecord::Image was{}, wrote{};
            std::memcpy(was.data(), entry->image.data() + 4, length);
            std::memcpy(wrote.data(), entry->image.data() + 4 + length, length);
            const core::MemberRecord before = core::MemberRecord::decode(was);
            const core::MemberRecord after = core::MemberRecord::decode(wrote);
            // The record may belong to another member by now, so the number is compared before its
            // history is trusted as evidence.
            if (now->MemberNumber == after.MemberNumber && carriesPosting(*now, before, after))
                marked = markPosted(data, entry->recordNo);
        }
    }
    // Otherwise the member never got the round: the player stays unmarked and is posted next time.
    core::removeFile(path);
    return marked;
}

// Stops at the first failure, keeping the counts reached so far. Going on would let the next
// player overwrite the one journal file while it may still be needed for this player.
MemberUpdate updateMembers(TournamentData& data, const core::RecordFile<core::MemberRecord>& members,
                           const core::MemberIndexes& memberIndexes, const MemberUpdateChoices& choices,
                           handicap::Rules rules, core::Date today, bool repeatAll) {
    MemberUpdate result;
    // Must come before the players are read: it may mark one whose round reached the member last
    // time, and the loop would otherwise post that round again.
    if (members.isOpen()) finishInterruptedUpdate(data, members);
    const CourseSettingRecord setting = data.attachedSetting().value_or(CourseSettingRecord{});
    const core::CourseRecord home = members.isOpen() ? clubHomeCourse(members.path()) : core::CourseRecord{};
    // A copy in which club rules and PCC are looked up once for the whole pass; values already set
    // by the caller are kept. The rules must be settled before the PCC, which is looked up under
    // WHS only and is 0 otherwise.
    MemberUpdateChoices posted = choices;
    if (!posted.clubRules) posted.clubRules = clubRules(data.folder(), members.isOpen() ? members.path() : std::string());
    rules = postingRules(rules, posted.clubRules);
    if (!posted.pcc)
        posted.pcc = rules == handicap::Rules::Whs && members.isOpen()
                         ? handicap::pccFor(core::folderOf(members.path()), core::dateKey(today), home.CourseId.str())
                         : 0;
    // GrossScoreIndex order, built here from the records: the index kept in memory may not yet
    // hold players added since it was last rebuilt.
    std::vector<ScoreIndexEntry> order;
    for (int r = 1; r <= data.playerCount(); ++r)
        if (const auto p = data.readPlayer(r)) order.push_back({r, sortKey(p->GrossScore)});
    sortScoreIndex(order);
    const std::string journal = postingJournalPath(data);
    for (const ScoreIndexEntry& e : order) {
        const std::optional<PlayerRecord> player = data.readPlayer(e.record);
        if (!player || !(sortKey(player->GrossScore) > 0)) continue;
        if (!repeatAll && isYes(player->MemberPosted)) continue;
        const std::optional<int> memberRecord =
            player->MemberNumber >= 1 && members.isOpen() ? memberIndexes.findRecord(player->MemberNumber) : std::nullopt;
        if (!memberRecord) {
            // Marked although nothing was posted, so that later passes skip this player unless
            // repeatAll is set. The comma expression sets failed and then returns the result.
            if (!markPosted(data, e.record)) return result.failed = true, result;
            ++result.passedOver;
            continue;
        }
        // The round goes onto the member as the record is under the lock; the posting journal
        // is written there too, just before the member, so that it always tells the truth.
        bool otherMember = false, journalFailed = false;
        MemberPost post;
        const core::MemberWrite write = core::changeMember(members, *memberRecord, [&](core::MemberRecord& member) {
            // The index lookup was made outside the lock, so the record may have changed hands;
            // the number is checked again on the record actually about to be written.
            if (member.MemberNumber != player->MemberNumber) {
                otherMember = true;
                return false;
            }
            post = postToMember(member, *player, setting, posted, rules, today, home);
            if (!post.changed()) return false;
            // The order matters. If the program stops after the journal but before the member, the
            // round is not found in the history and the player is simply posted next time. Writing
            // the member first could leave a posted round with no trace of it.
            if (!core::replaceFile(journal, postingJournalImage(e.record, *memberRecord, member, post.member))) {
                journalFailed = true;
                return false;
            }
            member = post.member;
            return true;
        });
        // The callback returns false for several reasons, so the flags it set are tested before
        // the general Refused outcome; a changed member would otherwise be counted as totalOnly or
        // noSlope.
        if (write.outcome == core::MemberWriteOutcome::NoRecord || otherMember) {
            if (!markPosted(data, e.record)) return result.failed = true, result;
            ++result.passedOver;
            continue;
        }
        if (journalFailed) return result.failed = true, result;
        if (write.outcome == core::MemberWriteOutcome::Refused) {
            // These players are left unmarked, so the next pass tries them again, for instance
            // once slopes or hole scores have been entered.
            ++(post.outcome == MemberPostOutcome::NoSlope ? result.noSlope : result.totalOnly);
            continue;
        }
        // A failed write may still be finished from the member's own journal by whoever takes the
        // lock next, so the posting journal stays: the next update looks in the history.
        if (!write.written()) return result.failed = true, result;
        // Should marking fail, the journal stays: the next update marks the player instead of
        // posting the round a second time.
        if (!markPosted(data, e.record)) return result.failed = true, result;
        // Removed only after the mark has been flushed. From then on the mark itself keeps the
        // round from being posted again.
        core::removeFile(journal);
        ++(post.outcome == MemberPostOutcome::Held ? result.held : result.posted);
    }
    return result;
}

// --- Tournament totals ---------------------------------------------------------------------

bool addRoundToSeason(PlayerRecord& p, int slot) {
    // slot counts from 0. A slot out of range changes nothing.
    if (slot < 0 || slot >= RoundSlots) return false;
    const auto i = static_cast<std::size_t>(slot);
    p.GrossRound[i] = p.GrossScore;
    p.NetRound[i] = p.NetScore;
    p.QuotaGrossRound[i] = p.QuotaGross;
    p.QuotaNetRound[i] = p.QuotaNet;
    // Halves go to the even number: 71.5 and 72.5 both become 72.
    p.CallawayRound[i] = core::toInt16(core::roundHalfEven(p.CallawayNet));
    p.HiddenHoleRound[i] = core::toInt16(core::roundHalfEven(p.HiddenHoleNet));
    p.GrossRoundTotal += p.GrossRound[i];
    p.NetRoundTotal += p.NetRound[i];
    p.QuotaGrossTotal = core::toInt16(p.QuotaGrossTotal + static_cast<double>(p.QuotaGrossRound[i]));
    p.QuotaNetTotal = core::toInt16(p.QuotaNetTotal + static_cast<double>(p.QuotaNetRound[i]));
    p.CallawayTotal = core::toInt16(p.CallawayTotal + static_cast<double>(p.CallawayRound[i]));
    p.HiddenHoleTotal = core::toInt16(p.HiddenHoleTotal + static_cast<double>(p.HiddenHoleRound[i]));
    // Set from the slot, not counted up, so players stay level: one with RoundsAdded 0 who is
    // given slot 2 ends at 3, with slots 0 and 1 untouched. The totals above do grow with each
    // call, so a round must be added just once.
    p.RoundsAdded = static_cast<std::int16_t>(slot + 1);
    return true;
}

// Blanks MemberPosted along with the scores, or the next round would be passed over by
// updateMembers. Season figures are not touched.
void clearRoundScores(PlayerRecord& p) {
    p.TotalPutts = 0;
    p.HoleScore.fill(0);
    p.NetHoleScore.fill(0);
    p.NetScore = 0;
    p.GrossScore = 0;
    p.QuotaGross = 0;
    p.QuotaNet = 0;
    p.CallawayNet = 0;
    p.HiddenHoleNet = 0;
    p.HiddenHoleHandicap = 0;
    p.CallawayDeduction = 0;
    p.DoubleParReduction = 0;
    p.MemberPosted = " ";
    p.RoundRobinAdded = " ";
    // Only a player in a round robin (RoundsTotal above 0) moves on to the next round, such as
    // from 2 to 3.
    if (p.RoundsTotal > 0) p.RoundNumber = core::toInt16(p.RoundNumber + 1.0);
}

// With RoundsAdded at 0 for each player, updateTotals starts the next season in slot 0.
void clearSeason(PlayerRecord& p) {
    p.GrossRound.fill(0);
    p.NetRound.fill(0);
    p.QuotaGrossRound.fill(0);
    p.QuotaNetRound.fill(0);
    p.CallawayRound.fill(0);
    p.HiddenHoleRound.fill(0);
    p.GrossRoundTotal = 0;
    p.NetRoundTotal = 0;
    p.QuotaGrossTotal = 0;
    p.QuotaNetTotal = 0;
    p.CallawayTotal = 0;
    p.HiddenHoleTotal = 0;
    p.RoundsAdded = 0;
}

// Returns false and leaves the player alone when the member has neither an 18-hole nor a 9-hole
// index.
bool handicapFromMember(PlayerRecord& p, const core::MemberRecord& m, HoleSelector selector,
                        const CourseSettingRecord& setting, const TournamentSettingsRecord& settings) {
    const double i18 = m.HandicapIndex18, i9 = m.HandicapIndex9;
    if (i18 == 0 && i9 == 0) return false;
    // Anything but 'N', a blank included, keeps the two indexes apart, so neither is derived from
    // the other.
    const bool exclusive = settings.Exclusive918.bytes[0] != 'N';
    double index = 0;
    if (selector == HoleSelector::Eighteen) {
        index = m.TournamentIndex != 0 ? m.TournamentIndex : i18;
        // Twice the 9-hole index, to one decimal: 7.3 gives 14.61, then 14.6.
        if (index == 0 && !exclusive) index = core::roundHalfEven((i9 * 2 + 0.01) * 10) / 10;
    } else {
        index = i9;
        // The 0.01 pushes a half upward: 14.5 / 2 is 7.25, which becomes 7.26 and rounds to 7.3,
        // where rounding half to even would give 7.2.
        if (index == 0 && !exclusive) index = core::roundHalfEven((i18 / 2 + 0.01) * 10) / 10;
    }
    const int sex = p.Sex;
    if (handicap::rulesOfSwitch(settings.UsgaRules.bytes[0]) == handicap::Rules::Whs) {
        // A playing handicap takes the allowance on the unrounded course handicap, once.
        p.Handicap = core::toInt16(tournamentHandicap(index, selector, setting, sex, settings));
        p.HandicapIndex = core::toFloat32(index);
        return true;
    }
    // With both percentages at 100, tournamentHandicap returns the full handicap, and applyPercent
    // then takes the allowance on that whole number. Passing settings directly would apply the
    // percentage twice.
    TournamentSettingsRecord whole = settings;
    whole.MenPercent = 100;
    whole.LadiesPercent = 100;
    const int handicap = tournamentHandicap(index, selector, setting, sex, whole);
    p.Handicap = core::toInt16(applyPercent(handicap, percentFor(settings, sex)));
    p.HandicapIndex = core::toFloat32(index);
    return true;
}

// A single slope above 0, of either sex and any part, is enough to make this false.
bool settingHasNoSlopes(const CourseSettingRecord& s) {
    for (std::size_t i = 0; i < 3; ++i)
        if (s.MenSlope[i] > 0 || s.LadySlope[i] > 0) return false;
    return true;
}

TotalsUpdate updateTotals(TournamentData& data, const core::RecordFile<core::MemberRecord>& members,
                          const core::MemberIndexes& memberIndexes, const TotalsChoices& choices) {
    TotalsUpdate result;
    const CourseSettingRecord setting = data.attachedSetting().value_or(CourseSettingRecord{});
    const bool handicaps = choices.updateHandicaps && members.isOpen() && members.count() > 0;
    // This refusal and the full-season one come before the first write, so a refused update leaves
    // the player records as they were.
    if (choices.updateHandicaps && settingHasNoSlopes(setting)) {
        result.outcome = TotalsOutcome::NoSlopes;
        return result;
    }
    // The highest RoundsAdded of any player is also the zero-based slot of the new round: after 2
    // rounds it is 2, the third slot. Each player gets this same slot, so rounds line up across
    // the field.
    int r = 0;
    for (int n = 1; n <= data.playerCount(); ++n)
        if (const auto p = data.readPlayer(n)) r = std::max<int>(r, p->RoundsAdded);
    if (choices.addToSeason && r >= RoundSlots) {
        result.outcome = TotalsOutcome::SeasonFull;
        return result;
    }
    for (int n = 1; n <= data.playerCount(); ++n) {
        std::optional<PlayerRecord> p = data.readPlayer(n);
        if (!p) continue;
        // Adding reads the scores that clearing sets to 0, so it has to come first. When the
        // season is cleared too, the round just added goes with it.
        if (choices.addToSeason) addRoundToSeason(*p, r);
        if (choices.clearScores) clearRoundScores(*p);
        if (choices.clearSeason) clearSeason(*p);
        if (handicaps && p->MemberNumber >= 1) {
            if (const auto record = memberIndexes.findRecord(p->MemberNumber)) {
                const auto member = members.read(*record);
                if (member && handicapFromMember(*p, *member, choices.selector, setting, data.settings))
                    ++result.handicapsUpdated;
            }
        }
        // Players before a failed one have already been updated, so running the update again after
        // Failed could add their round twice.
        if (!data.updatePlayer(n, *p)) {
            result.outcome = TotalsOutcome::Failed;
            return result;
        }
    }
    if (!data.flush()) result.outcome = TotalsOutcome::Failed;
    return result;
}

}  // namespace tournament
