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
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "club/Membership.h"
#include "club/SampleData.h"
#include "core/ClubData.h"
#include "core/Journal.h"
#include "support/Doubles.h"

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
    Child one = start({"shared", club.path(), logs.file("one"), "10000", std::to_string(Adds), std::to_string(Shared)});
    Child two = start({"shared", club.path(), logs.file("two"), "20000", std::to_string(Adds), std::to_string(Shared)});
    ASSERT_GT(one.pid, 0);
    ASSERT_GT(two.pid, 0);
    EXPECT_EQ(finish(one), 0);
    EXPECT_EQ(finish(two), 0);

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
