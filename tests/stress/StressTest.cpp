// Real club processes on one data folder (tools/club_stress): one killed at random moments while
// it adds members, changes their numbers, posts rounds and resets the indexes; two working at
// once. After each, the folder starts cleanly, no member and no posting is lost or doubled, and
// every lookup by number lands on the member with that number.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <filesystem>
#include <map>
#include <set>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "club/Membership.h"
#include "club/Posting.h"
#include "club/SampleData.h"
#include "club/TeeTimeBooking.h"
#include "core/ClubData.h"
#include "core/Journal.h"
#include "core/StagedFiles.h"
#include "handicap/StandardRatings.h"
#include "support/Doubles.h"
#include "tournament/TournamentData.h"

using testing_support::TempDir;

namespace {

constexpr core::Date Today{2026, 12, 13};

// A running club_stress; its standard output is readable through `out`.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child start(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    std::vector<char*> argv;
    std::string program = CLUB_STRESS_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        return {};
    }
    return {pid, pipeFds[0]};
}

// The exit status, or -1 when it did not exit normally.
int finish(Child& c) {
    int status = 0;
    while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (c.out >= 0) ::close(c.out);
    c = {};
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Blocks until the child has written its "ready" line (false when it ended first).
bool awaitReady(const Child& c) {
    std::string got;
    char ch;
    while (got.size() < 6) {
        const ssize_t n = ::read(c.out, &ch, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += ch;
    }
    return got == "ready\n";
}

// Two club_stress runs on one folder at the same time; both must end well.
void runTogether(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    Child a = start(first), b = start(second);
    ASSERT_GT(a.pid, 0);
    ASSERT_GT(b.pid, 0);
    EXPECT_EQ(finish(a), 0);
    EXPECT_EQ(finish(b), 0);
}

// One action of the log: what it was and how it ended ('o' ok, 'n' refused, ' ' killed before the end).
struct Action {
    std::string kind;
    int a = 0, b = 0;
    char end = ' ';
};

std::vector<Action> readLog(const std::string& path) {
    std::vector<Action> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "ok" || line == "no") {
            if (!out.empty()) out.back().end = line[0];
            continue;
        }
        std::istringstream words(line);
        Action act;
        words >> act.kind >> act.a >> act.b;
        out.push_back(act);
    }
    return out;
}

// What the folder holds, as a start of the club program sees it.
struct Observed {
    bool started = false;
    std::map<int, int> games;  // member number -> Games18
    int records = 0;
    std::vector<std::string> faults;
};

Observed observe(const std::string& folder) {
    Observed o;
    core::ClubData data(folder);
    o.started = data.openDataFiles().ok();
    o.records = data.members.count();
    if (core::fileExists(core::journalPathFor(data.dataPath(core::MembersFileName))))
        o.faults.push_back("a journal was left after the start");
    if (static_cast<int>(data.memberIndex.byNumber.size()) != o.records ||
        static_cast<int>(data.memberIndex.byName.size()) != o.records)
        o.faults.push_back("an index does not have one entry per record");
    for (int r = 1; r <= o.records; ++r) {
        const auto m = data.members.read(r);
        if (!m) {
            o.faults.push_back("record " + std::to_string(r) + " cannot be read");
            continue;
        }
        const int number = m->MemberNumber;
        if (!o.games.emplace(number, m->Games18).second) o.faults.push_back("number " + std::to_string(number) + " twice");
        const auto found = data.memberIndex.findRecord(number);
        const auto landed = found ? data.members.read(*found) : std::nullopt;
        if (!landed || landed->MemberNumber != number)
            o.faults.push_back("number " + std::to_string(number) + " does not land on its member");
        // Every member here starts without rounds and every posting is an 18-hole round, so a
        // record whose count and history disagree was torn between the two.
        int used = 0;
        for (int i = 0; i < core::HistorySlots; ++i) used += m->Score[static_cast<std::size_t>(i)] != 0;
        if (used != std::min<int>(m->Games18, core::HistorySlots) || m->Games9 != 0)
            o.faults.push_back("record " + std::to_string(r) + " has a history that disagrees with its game count");
    }
    return o;
}

// The members (by number) and their 18-hole game counts the actions that ended have made; the
// one action a kill cut short is taken as done exactly when the folder shows it done.
void apply(std::map<int, int>& model, const std::vector<Action>& log, const Observed& seen) {
    for (const Action& act : log) {
        bool done = act.end == 'o';
        if (act.end == ' ') {
            if (act.kind == "add") done = seen.games.count(act.a) == 1;
            else if (act.kind == "renumber") done = seen.games.count(act.b) == 1 && seen.games.count(act.a) == 0;
            else if (act.kind == "post")
                done = seen.games.count(act.a) == 1 && model.count(act.a) == 1 && seen.games.at(act.a) == model[act.a] + 1;
        }
        if (!done) continue;
        if (act.kind == "add") model[act.a] = 0;
        else if (act.kind == "renumber") {
            model[act.b] = model[act.a];
            model.erase(act.a);
        } else if (act.kind == "post") ++model[act.a];
    }
}

// The days club_stress books on: 28 to a month from 01-04-27.
std::int32_t stressDay(int day) { return core::dateKey(core::Date{2027, 1 + day / 28, 4 + day % 28}); }

// A club folder with the sample settings and courses and no members.
void prepare(const std::string& folder) {
    ASSERT_TRUE(club::writeSampleClub(folder, club::makeSampleClub(0, 7)));
    core::ClubData data(folder);
    ASSERT_TRUE(data.openDataFiles().ok());
}

}  // namespace

// A few hundred kills at random moments of a process adding members, changing their numbers,
// posting rounds and resetting the indexes, continuing each time on what the last one left.
TEST(KilledAtRandomMoments, NoMemberOrPostingIsLostAndEveryLookupLandsRight) {
    constexpr int Kills = 200;
    TempDir club, logs;
    prepare(club.path());
    std::map<int, int> model;
    {
        const Observed first = observe(club.path());
        ASSERT_TRUE(first.faults.empty());
        model = first.games;
    }
    std::mt19937 random(20261213);
    for (int kill = 0; kill < Kills; ++kill) {
        const std::string log = logs.file("log" + std::to_string(kill));
        Child c = start({"mixed", club.path(), log, std::to_string(kill + 1), "1000000"});
        ASSERT_GT(c.pid, 0);
        ASSERT_TRUE(awaitReady(c)) << "kill " << kill;
        // The moment of the kill: anywhere in the first few dozen actions.
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 40000)(random)));
        ::kill(c.pid, SIGKILL);
        finish(c);

        const Observed seen = observe(club.path());
        ASSERT_TRUE(seen.started) << "kill " << kill;
        for (const auto& f : seen.faults) ADD_FAILURE() << "kill " << kill << ": " << f;
        apply(model, readLog(log), seen);
        ASSERT_EQ(seen.games, model) << "kill " << kill;
        ASSERT_EQ(seen.records, static_cast<int>(model.size())) << "kill " << kill;
        if (!seen.faults.empty()) break;
    }
}

// Two programs on one folder, each adding members and posting a round after every add for the
// same four members: every add and every posting is there afterwards.
TEST(TwoProgramsOnOneFolder, NoAddAndNoPostingIsLost) {
    constexpr int Adds = 120;
    constexpr int Shared = 4;
    TempDir club, logs;
    prepare(club.path());
    {
        core::ClubData data(club.path());
        ASSERT_TRUE(data.openDataFiles().ok());
        for (int n = 1; n <= Shared; ++n) {
            club::MemberEntries e;
            e.lastName = "SHARED";
            e.memberNumber = std::to_string(n);
            club::MembershipEditor editor(data, false);
            ASSERT_TRUE(editor.save(e, Today).saved());
        }
    }
    runTogether({"shared", club.path(), logs.file("one"), "10000", std::to_string(Adds), std::to_string(Shared)},
                {"shared", club.path(), logs.file("two"), "20000", std::to_string(Adds), std::to_string(Shared)});

    const Observed seen = observe(club.path());
    ASSERT_TRUE(seen.started);
    for (const auto& f : seen.faults) ADD_FAILURE() << f;
    EXPECT_EQ(seen.records, Shared + 2 * Adds);
    std::map<int, int> expected;
    for (int i = 0; i < Adds; ++i) {
        expected[10000 + i] = 0;
        expected[20000 + i] = 0;
        expected[1 + i % Shared] += 2;
    }
    EXPECT_EQ(seen.games, expected);
}

// One program books tee times for a member while another posts rounds for the same member: each
// writes its own field of the one record (the booking count, the history), and neither may write
// back a record it read before the other's write. Every booking and every round is kept.
TEST(TwoProgramsOnOneMember, EveryBookingCountAndEveryRoundIsKept) {
    constexpr int Bookings = 60;
    constexpr int Postings = 60;
    TempDir club, logs;
    prepare(club.path());
    {
        core::ClubData data(club.path());
        ASSERT_TRUE(data.openDataFiles().ok());
        club::MemberEntries e;
        e.lastName = "SHARED";
        e.memberNumber = "1";
        club::MembershipEditor editor(data, false);
        ASSERT_TRUE(editor.save(e, Today).saved());
    }
    runTogether({"book", club.path(), logs.file("book"), "1", std::to_string(Bookings)},
                {"posts", club.path(), logs.file("post"), "1", std::to_string(Postings)});

    const Observed seen = observe(club.path());
    ASSERT_TRUE(seen.started);
    for (const auto& f : seen.faults) ADD_FAILURE() << f;
    EXPECT_EQ(seen.games, (std::map<int, int>{{1, Postings}}));
    core::ClubData data(club.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    const auto member = data.members.read(1);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->TeeTimeCount, Bookings);
    int booked = 0;
    for (int r = 1; r <= data.teeTimes.count(); ++r) {
        const auto t = data.teeTimes.read(r);
        booked += t && t->BookerNumber == 1 && t->Status.bytes[0] != 'C';
    }
    EXPECT_EQ(booked, Bookings);
}

// Two programs each add a pair to the same twosomes at the same moments: a booking never holds
// more than four players, and each pair either joined whole, as its program was told, or was refused.
TEST(TwoProgramsOnOneTwosome, NeverMoreThanFourAndEachPairWholeOrRefused) {
    constexpr int Days = 40;
    TempDir club, logs;
    prepare(club.path());
    {
        core::ClubData data(club.path());
        ASSERT_TRUE(data.openDataFiles().ok());
        for (auto [number, name] : {std::pair{"1", "HOST"}, std::pair{"2", "ALPHA"}, std::pair{"3", "BRAVO"}}) {
            club::MemberEntries e;
            e.lastName = name;
            e.memberNumber = number;
            club::MembershipEditor editor(data, false);
            ASSERT_TRUE(editor.save(e, Today).saved());
        }
        testing_support::FixedRandom random;
        for (int day = 0; day < Days; ++day) {
            const club::DaySheet sheet =
                club::drawDay(data, club::ReservationMode::OperatorEdit, 1, stressDay(day), core::dateKey(Today));
            ASSERT_FALSE(sheet.rows.empty());
            club::BookingEntry e;
            e.mode = club::ReservationMode::OperatorEdit;
            e.currentNumber = 1;
            e.time = sheet.rows.front().time;
            e.party = 2;
            ASSERT_EQ(club::addBooking(data, sheet, e, random).outcome, club::AddOutcome::Booked);
        }
    }
    runTogether({"join", club.path(), logs.file("alpha"), "2", std::to_string(Days)},
                {"join", club.path(), logs.file("bravo"), "3", std::to_string(Days)});

    auto told = [&](const char* log) {
        std::map<int, char> out;
        for (const Action& act : readLog(logs.file(log)))
            if (act.kind == "join") out[act.a] = act.end;
        return out;
    };
    const auto alphaTold = told("alpha"), bravoTold = told("bravo");
    core::ClubData data(club.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    for (int day = 0; day < Days; ++day) {
        SCOPED_TRACE(day);
        std::vector<core::TeeTimeRecord> active;
        for (int r = 1; r <= data.teeTimes.count(); ++r)
            if (auto t = data.teeTimes.read(r); t && t->TeeDate == stressDay(day) && t->Status.bytes[0] != 'C')
                active.push_back(*t);
        ASSERT_EQ(active.size(), 1u);
        const core::TeeTimeRecord& t = active[0];
        EXPECT_EQ(t.Players, 4);
        EXPECT_EQ(t.Name1.trimmed(), "HOST");
        const bool alphaIn = t.Name3.trimmed() == "ALPHA" && t.Name4.trimmed() == "FOURTH2";
        const bool bravoIn = t.Name3.trimmed() == "BRAVO" && t.Name4.trimmed() == "FOURTH3";
        EXPECT_TRUE(alphaIn != bravoIn) << t.Name3.trimmed() << " " << t.Name4.trimmed();
        EXPECT_EQ(alphaTold.count(day) ? alphaTold.at(day) : ' ', alphaIn ? 'o' : 'n');
        EXPECT_EQ(bravoTold.count(day) ? bravoTold.at(day) : ' ', bravoIn ? 'o' : 'n');
    }
}

namespace {

// Members 1 to n, named SHARED, added as the membership screen adds them.
void addMembers(const std::string& folder, int n) {
    core::ClubData data(folder);
    ASSERT_TRUE(data.openDataFiles().ok());
    for (int number = 1; number <= n; ++number) {
        club::MemberEntries e;
        e.lastName = "SHARED";
        e.memberNumber = std::to_string(number);
        club::MembershipEditor editor(data, false);
        ASSERT_TRUE(editor.save(e, Today).saved());
    }
}

constexpr const char* TournamentFile = "KILL.TNT";

// Round `round` of the tournament: every player (the member of the same number) gets a new
// whole round and is not yet posted.
void enterRound(const std::string& folder, int players, int round) {
    tournament::TournamentData t(folder);
    t.openProgramFiles();
    if (t.settingCount() == 0) {
        tournament::CourseSettingRecord c;
        c.SettingName = "OAKS";
        for (std::size_t h = 0; h < 18; ++h) c.MenPar[h] = c.LadyPar[h] = 4;
        c.MenRating = c.LadyRating = {35.5f, 36.0f, 71.5f};
        c.MenSlope = c.LadySlope = {121, 125, 123};
        ASSERT_EQ(t.courseSettings.append(c), 1);
    }
    if (!core::fileExists(folder + "/" + TournamentFile)) {
        ASSERT_EQ(t.createTournament(TournamentFile, 1), 0);
        for (int n = 1; n <= players; ++n) {
            tournament::PlayerRecord p;
            p.LastName = "SHARED";
            p.MemberNumber = static_cast<std::int16_t>(n);
            p.CourseSettingNo = 1;
            ASSERT_EQ(t.appendPlayer(p), tournament::TournamentData::AppendResult::Added);
        }
    } else {
        ASSERT_EQ(t.openTournament(TournamentFile, 1), 0);
    }
    for (int r = 1; r <= players; ++r) {
        auto p = t.readPlayer(r);
        ASSERT_TRUE(p);
        p->HoleScore.fill(4);
        p->HoleScore[0] = static_cast<std::int16_t>(3 + (round + r) % 5);
        int gross = 0;
        for (auto s : p->HoleScore) gross += s;
        p->GrossScore = gross;
        p->MemberPosted = " ";
        ASSERT_TRUE(t.updatePlayer(r, *p));
    }
    ASSERT_TRUE(t.flush());
}

// A round posted by the club program for the member (the home course, 18 holes).
bool clubPosting(core::ClubData& data, int number, int score) {
    const auto recordNo = data.findMember(number);
    const auto shown = recordNo ? data.members.read(*recordNo) : std::nullopt;
    if (!shown) return false;
    const core::CourseRecord home = handicap::homeCourse(data.courses);
    club::EnteredRound round;
    round.part = club::CoursePart::Eighteen;
    round.ratings = handicap::standardRatings(home, *shown);
    round.total = score;
    round.date = "12-13-26";
    round.courseRecord = club::HomeCourseRecord;
    round.courseId = home.CourseId;
    return club::saveRound(data.members, *recordNo, *shown, round, home, handicap::rulesOf(data.settings), Today).written;
}

}  // namespace

// Post to Members killed at random moments, the club program posting rounds for the same members
// before the update is run again: the update goes on where it stopped, and every tournament round
// and every club round is in each member's history exactly once.
TEST(PostToMembersKilled, EveryRoundIsInTheHistoryExactlyOnce) {
    constexpr int Players = 6;
    constexpr int Rounds = 12;
    TempDir club, logs;
    prepare(club.path());
    addMembers(club.path(), Players);
    std::map<int, int> clubRounds;
    int betweenWrites = 0;  // kills that left a posting under way (its journal written, the player not marked)
    std::mt19937 random(20261214);
    for (int round = 0; round < Rounds; ++round) {
        enterRound(club.path(), Players, round);
        Child killed = start({"tntpost", club.path(), logs.file("killed"), TournamentFile});
        ASSERT_GT(killed.pid, 0);
        ASSERT_TRUE(awaitReady(killed)) << "round " << round;
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 300000)(random)));
        ::kill(killed.pid, SIGKILL);
        finish(killed);
        betweenWrites += core::fileExists(club.file(std::string(TournamentFile) + ".pst"));
        {
            core::ClubData data(club.path());
            ASSERT_TRUE(data.openDataFiles().ok());
            for (int i = 0; i < 2; ++i) {
                const int number = std::uniform_int_distribution<int>(1, Players)(random);
                ASSERT_TRUE(clubPosting(data, number, 85 + i)) << "round " << round;
                ++clubRounds[number];
            }
        }
        Child resumed = start({"tntpost", club.path(), logs.file("resumed"), TournamentFile});
        ASSERT_GT(resumed.pid, 0);
        ASSERT_EQ(finish(resumed), 0) << "round " << round;

        core::ClubData data(club.path());
        ASSERT_TRUE(data.openDataFiles().ok());
        for (int number = 1; number <= Players; ++number) {
            const auto recordNo = data.findMember(number);
            ASSERT_TRUE(recordNo);
            const auto m = data.members.read(*recordNo);
            ASSERT_TRUE(m);
            int tournamentRounds = 0, others = 0;
            for (int i = 0; i < core::HistorySlots; ++i) {
                if (m->Score[static_cast<std::size_t>(i)] == 0) continue;
                ++(m->ScoreCourseId[static_cast<std::size_t>(i)].trimmed() == "TNT" ? tournamentRounds : others);
            }
            EXPECT_EQ(tournamentRounds, round + 1) << "member " << number << ", round " << round;
            EXPECT_EQ(others, clubRounds[number]) << "member " << number << ", round " << round;
            EXPECT_EQ(m->Games18, round + 1 + clubRounds[number]) << "member " << number << ", round " << round;
        }
        if (HasFailure()) break;
    }
    RecordProperty("KilledWithAPostingUnderWay", betweenWrites);
}

namespace {

// A whole club in a folder of its own, as a backup place holds it (all eight files).
struct BackupPlace {
    TempDir dir;
    club::SampleClub club;
    BackupPlace(int members, std::uint64_t seed) : club(club::makeSampleClub(members, seed)) {
        EXPECT_TRUE(club::writeSampleClub(dir.path(), club));
        core::ClubData data(dir.path());
        EXPECT_TRUE(data.openDataFiles().ok());
    }
    std::string place() const { return dir.path() + "/"; }
};

std::string lastNameOf(const core::MemberRecord& m) { return m.LastName.trimmed(); }

// The folder as a start sees it is exactly one of the two clubs, and every lookup by number and
// by the first letters of a name lands on the right members.
void expectOneWholeClub(const std::string& folder, const std::vector<const BackupPlace*>& clubs, int kill) {
    core::ClubData data(folder);
    ASSERT_TRUE(data.openDataFiles().ok()) << "kill " << kill;
    const int count = data.members.count();
    const BackupPlace* which = nullptr;
    const auto first = data.members.read(1);
    for (const auto* c : clubs)
        if (first && !c->club.members.empty() && first->encode() == c->club.members[0].encode()) which = c;
    ASSERT_TRUE(which) << "kill " << kill << ": the first member belongs to neither club";
    ASSERT_EQ(count, static_cast<int>(which->club.members.size())) << "kill " << kill;
    for (int r = 1; r <= count; ++r)
        ASSERT_EQ(data.members.read(r)->encode(), which->club.members[static_cast<std::size_t>(r - 1)].encode())
            << "kill " << kill << ", record " << r;
    EXPECT_EQ(core::readWholeFile(data.dataPath(core::CoursesFileName)),
              core::readWholeFile(which->dir.file(core::CoursesFileName)))
        << "kill " << kill << ": the courses of the other club";
    for (int r = 1; r <= count; ++r) {
        const int number = which->club.members[static_cast<std::size_t>(r - 1)].MemberNumber;
        const auto list = core::fillMemberPickList(std::to_string(number), core::PickListMode::Plain, data.memberIndex,
                                                   data.members);
        ASSERT_EQ(list.lines.size(), 1u) << "kill " << kill << ", number " << number;
        EXPECT_EQ(core::memberNumberFromLine(list.lines[0]), number) << "kill " << kill;
    }
    for (const char* prefix : {"SMI", "B", "JO", "MA", "W"}) {
        std::multiset<int> expected, listed;
        for (const auto& m : which->club.members)
            if (lastNameOf(m).rfind(prefix, 0) == 0) expected.insert(m.MemberNumber);
        for (const auto& line :
             core::fillMemberPickList(prefix, core::PickListMode::Plain, data.memberIndex, data.members).lines)
            listed.insert(core::memberNumberFromLine(line));
        EXPECT_EQ(listed, expected) << "kill " << kill << ", prefix " << prefix;
    }
    // Nothing of the interrupted restore is left beside the files.
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name.find(".copy") == std::string::npos && name.find(".new") == std::string::npos &&
                    name != core::RestoreListName)
            << "kill " << kill << ": " << name << " left";
    }
}

}  // namespace

// A restore killed at any moment, alternating between two backups of different clubs of the same
// size (so the index files of one fit the members of the other): the next start always finds one
// club whole, with indexes that fit it.
TEST(RestoreKilled, TheNextStartHasOneWholeClubAndEveryLookupLandsRight) {
    constexpr int Kills = 30;
    BackupPlace a(300, 3), b(300, 4);
    ASSERT_NE(a.club.members[0].encode(), b.club.members[0].encode());
    int amongMoves = 0;
    TempDir club, logs;
    ASSERT_TRUE(club::writeSampleClub(club.path(), a.club));
    expectOneWholeClub(club.path(), {&a, &b}, -1);
    std::mt19937 random(20261215);
    for (int kill = 0; kill < Kills; ++kill) {
        Child c = start({"restore", club.path(), logs.file("restore"), a.place(), b.place()});
        ASSERT_GT(c.pid, 0);
        ASSERT_TRUE(awaitReady(c)) << "kill " << kill;
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 400000)(random)));
        ::kill(c.pid, SIGKILL);
        finish(c);
        amongMoves += core::fileExists(club.file(core::RestoreListName));
        expectOneWholeClub(club.path(), {&a, &b}, kill);
        if (HasFailure()) break;
    }
    RecordProperty("KilledAmongTheMoves", amongMoves);
}
