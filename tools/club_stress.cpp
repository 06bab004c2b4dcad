// club_stress: works a club data folder the way the club program does, in a loop, for the tests
// that kill it at random moments or run two of it on one folder.
//
//   club_stress mixed <folder> <log> <seed> <actions>
//       adds members, changes member numbers, posts rounds and resets the indexes, in random
//       order. Writes "ready" to standard output once the folder is open.
//   club_stress shared <folder> <log> <first-number> <adds> <shared-members>
//       adds members first-number, first-number + 1, ..., and after each add posts a round for
//       the member with number 1, 2, ..., shared-members in turn (so those must exist).
//   club_stress book <folder> <log> <member-number> <bookings>
//       books that many tee times for the member (a foursome each, on the first free time of a day
//       from 01-04-27 on, as the operator books them), one after the other.
//   club_stress join <folder> <log> <member-number> <days>
//       on each of that many days from 01-04-27 on, adds a pair (the member and a fourth player
//       named after the member's number) to the day's first twosome, as the member joins one
//       from the reservation screen. Logs "join <day>", then "ok" or "no" (refused).
//   club_stress posts <folder> <log> <member-number> <postings>
//       posts that many 18-hole rounds for the member.
//   club_stress tntpost <folder> <log> <tournament-file>
//       the tournament program's Post to Members for the tournament file in the folder (its first
//       course setting attached, posted as tournament rounds), once, going on where an earlier
//       run stopped. Writes "ready" once the files are open.
//   club_stress restore <folder> <log> <place-a> <place-b>
//       restores the club from place-a, then place-b, then place-a... until it is killed.
//       Writes "ready" once the folder is open.
//
// Each action is written to the log before it starts ("add 1234", "renumber 12 345",
// "post 1234", "reset") and is followed by "ok" once it has reached the files, or "no" when it
// was refused. The log is written straight to the file, so whatever the process had written is
// there after a kill.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "club/Maintenance.h"
#include "club/Membership.h"
#include "club/Posting.h"
#include "club/BackupFiles.h"
#include "club/SeededRandom.h"
#include "club/TeeTimeBooking.h"
#include "core/ClubData.h"
#include "handicap/StandardRatings.h"
#include "tournament/MemberPosting.h"
#include "tournament/Players.h"
#include "tournament/TournamentData.h"

namespace {

constexpr core::Date Today{2026, 12, 13};
constexpr const char* TodayText = "12-13-26";
const char* const LastNames[] = {"SMITH", "SMITHERS", "JONES", "BROWN", "BROWNING", "LEE", "CLARK", "ADAMS"};

class Log {
public:
    explicit Log(const std::string& path) : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666)) {}
    ~Log() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    void line(const std::string& text) {
        const std::string l = text + "\n";
        ssize_t n;
        do {
            n = ::write(fd_, l.data(), l.size());
        } while (n < 0 && errno == EINTR);
    }
    void outcome(bool done) { line(done ? "ok" : "no"); }

private:
    int fd_;
};

// The days the booking loops use: 28 to a month from 01-04-27.
std::int32_t stressDay(int day) { return core::dateKey(core::Date{2027, 1 + day / 28, 4 + day % 28}); }

struct Stress {
    core::ClubData data;
    Log log;
    std::mt19937_64 random;
    club::SeededRandom drawKeys;

    Stress(const std::string& folder, const std::string& logPath, std::uint64_t seed)
        : data(folder), log(logPath), random(seed) {}

    int below(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }

    // A number no member has, as far as this program's indexes know.
    int freeNumber() {
        for (;;) {
            const int n = 1 + below(32767);
            if (!data.memberIndex.findRecord(n)) return n;
        }
    }

    bool add(int number) {
        log.line("add " + std::to_string(number));
        club::MemberEntries e;
        e.lastName = LastNames[below(8)];
        e.firstName = "PAT";
        e.memberNumber = std::to_string(number);
        club::MembershipEditor editor(data, false);
        const bool saved = editor.save(e, Today).saved();
        log.outcome(saved);
        return saved;
    }

    void renumber() {
        const int count = data.members.count();
        if (count == 0) return;
        const int recordNo = 1 + below(count);
        club::MembershipEditor editor(data, true);
        if (!editor.open(recordNo)) return;
        const int newNumber = freeNumber();
        log.line("renumber " + std::to_string(editor.firstNumber()) + " " + std::to_string(newNumber));
        club::MemberEntries e = club::entriesFor(editor.member(), handicap::Kind::Eighteen);
        e.memberNumber = std::to_string(newNumber);
        log.outcome(editor.save(e, Today).saved());
    }

    // The member is found by number, as score entry finds them.
    bool post(int number) {
        log.line("post " + std::to_string(number));
        const auto recordNo = data.memberIndex.findRecord(number);
        const auto shown = recordNo ? data.members.read(*recordNo) : std::nullopt;
        if (!shown || shown->MemberNumber != number) {
            log.outcome(false);
            return false;
        }
        const core::CourseRecord home = handicap::homeCourse(data.courses);
        club::EnteredRound round;
        round.part = club::CoursePart::Eighteen;
        round.ratings = handicap::standardRatings(home, *shown);
        round.total = 80 + below(20);
        round.date = TodayText;
        round.courseRecord = club::HomeCourseRecord;
        round.courseId = home.CourseId;
        const club::SavedPosting saved =
            club::saveRound(data.members, *recordNo, *shown, round, home, handicap::rulesOf(data.settings), Today);
        log.outcome(saved.written);
        return saved.written;
    }

    // A foursome on the first free time of the day, or of a later day when the day is full.
    bool book(int number) {
        log.line("book " + std::to_string(number));
        for (; bookingDay_ < 12 * 28; ++bookingDay_) {
            const std::int32_t dayKey = stressDay(bookingDay_);
            const club::DaySheet sheet =
                club::drawDay(data, club::ReservationMode::OperatorEdit, number, dayKey, core::dateKey(Today));
            for (const club::SheetRow& row : sheet.rows) {
                if (row.players != 0 || row.recordNo != 0 || !row.mark.empty() || row.time == 0) continue;
                club::BookingEntry e;
                e.mode = club::ReservationMode::OperatorEdit;
                e.currentNumber = number;
                e.time = row.time;
                e.party = 4;
                const club::AddResult added = club::addBooking(data, sheet, e, drawKeys);
                // Taken by the other program between drawing and booking: the next free time.
                if (added.refusal.message == club::TimeReservedMessage) continue;
                const bool booked = added.outcome == club::AddOutcome::Booked;
                log.outcome(booked);
                return booked;
            }
        }
        log.outcome(false);
        return false;
    }

    // The member and a fourth player join the day's first twosome.
    bool join(int number, int day) {
        log.line("join " + std::to_string(day));
        const club::DaySheet sheet = club::drawDay(data, club::ReservationMode::Member, number, stressDay(day),
                                                   core::dateKey(Today));
        for (const club::SheetRow& row : sheet.rows) {
            if (row.recordNo == 0 || row.players != 2) continue;
            club::BookingEntry e;
            e.mode = club::ReservationMode::Member;
            e.currentNumber = number;
            e.time = row.time;
            e.party = 4;
            e.name4 = "FOURTH" + std::to_string(number);
            e.selectedRecord = row.recordNo;
            e.oldParty = row.players;
            const bool joined = club::addBooking(data, sheet, e, drawKeys).outcome == club::AddOutcome::Merged;
            log.outcome(joined);
            return joined;
        }
        log.outcome(false);
        return false;
    }

    void postAtRandom() {
        const int count = data.members.count();
        if (count == 0) return;
        auto m = data.members.read(1 + below(count));
        if (m) post(m->MemberNumber);
    }

    void reset() {
        log.line("reset");
        log.outcome(club::resetIndexes(data).ok());
    }

private:
    int bookingDay_ = 0;  // days from 01-04-27, 28 to a month
};

// The operator answers OK to every question.
class AnswerOk : public core::Prompts {
public:
    core::PromptAnswer ask(const std::string&, core::PromptButtons, core::PromptIcon, const std::string&,
                           core::PromptDefault) override {
        return core::PromptAnswer::Ok;
    }
    void beep() override {}
};

int postToMembers(const std::string& folder, Log& log, const std::string& fileName) {
    tournament::TournamentData data(folder);
    data.openProgramFiles();
    if (data.openTournament(fileName, 1) != 0) return 1;
    core::RecordFile<core::MemberRecord> members;
    if (members.open(folder + "/" + core::MembersFileName) != 0) return 1;
    const core::MemberIndexes indexes = tournament::tournamentMemberIndexes(members);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    log.line("tntpost");
    const tournament::MemberUpdate done = tournament::updateMembers(
        data, members, indexes, {tournament::PostAs::Tournament, false}, handicap::Rules::Usga, Today, false);
    log.outcome(!done.failed);
    return done.failed ? 1 : 0;
}

int restoreInTurn(Stress& s, const std::string& a, const std::string& b) {
    AnswerOk ok;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (long long i = 0;; ++i) {
        const bool first = i % 2 == 0;
        s.log.line(first ? "restore a" : "restore b");
        const club::BackupOutcome done = club::runClubBackup(s.data, ok, club::BackupOperation::Restore,
                                                             club::placeFromTyped(first ? a : b));
        s.log.outcome(done.end == club::BackupOutcome::End::Done && done.reopen.ok());
    }
}

bool number(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s mixed <folder> <log> <seed> <actions>\n"
                 "       %s shared <folder> <log> <first-number> <adds> <shared-members>\n"
                 "       %s book <folder> <log> <member-number> <bookings>\n"
                 "       %s join <folder> <log> <member-number> <days>\n"
                 "       %s posts <folder> <log> <member-number> <postings>\n"
                 "       %s tntpost <folder> <log> <tournament-file>\n"
                 "       %s restore <folder> <log> <place-a> <place-b>\n",
                 program, program, program, program, program, program, program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage(argv[0]);
    const std::string mode = argv[1];
    long long a = 0, b = 0, c = 0;
    if (mode == "mixed") {
        if (argc != 6 || !number(argv[4], 0, 0x7fffffffffffffffLL, a) || !number(argv[5], 0, 10000000, b))
            return usage(argv[0]);
    } else if (mode == "shared") {
        if (argc != 7 || !number(argv[4], 1, 32767, a) || !number(argv[5], 0, 32767, b) ||
            !number(argv[6], 1, 32767, c) || a + b > 32768)
            return usage(argv[0]);
    } else if (mode == "tntpost") {
        if (argc != 5) return usage(argv[0]);
        Log log(argv[3]);
        return log.ok() ? postToMembers(argv[2], log, argv[4]) : 1;
    } else if (mode == "restore") {
        if (argc != 6) return usage(argv[0]);
    } else if (mode == "book" || mode == "posts" || mode == "join") {
        if (argc != 6 || !number(argv[4], 1, 32767, a) || !number(argv[5], 0, 32767, b)) return usage(argv[0]);
    } else {
        return usage(argv[0]);
    }

    Stress s(argv[2], argv[3], static_cast<std::uint64_t>(a));
    if (!s.log.ok()) {
        std::fprintf(stderr, "%s: cannot write the log %s\n", argv[0], argv[3]);
        return 1;
    }
    if (!s.data.openDataFiles().ok()) {
        std::fprintf(stderr, "%s: the start-up check failed on %s\n", argv[0], argv[2]);
        return 1;
    }

    if (mode == "shared") {
        int failures = 0;
        for (long long i = 0; i < b; ++i) {
            failures += !s.add(static_cast<int>(a + i));
            failures += !s.post(static_cast<int>(1 + i % c));
        }
        return failures == 0 ? 0 : 1;
    }

    if (mode == "restore") return restoreInTurn(s, argv[4], argv[5]);
    if (mode == "join") {
        // Refusals are expected here: the other program may join first.
        for (long long i = 0; i < b; ++i) s.join(static_cast<int>(a), static_cast<int>(i));
        return 0;
    }
    if (mode == "book" || mode == "posts") {
        int failures = 0;
        for (long long i = 0; i < b; ++i)
            failures += mode == "book" ? !s.book(static_cast<int>(a)) : !s.post(static_cast<int>(a));
        return failures == 0 ? 0 : 1;
    }

    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (long long i = 0; i < b; ++i) {
        const int pick = s.below(10);
        if (pick < 4) s.add(s.freeNumber());
        else if (pick < 6) s.renumber();
        else if (pick < 9) s.postAtRandom();
        else s.reset();
    }
    return 0;
}
