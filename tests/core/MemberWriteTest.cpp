// The one member write: a change applied to the record as it is on disk under the folder lock,
// written through the journal. Two writers of different fields on one member keep both.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "core/ClubData.h"
#include "core/Journal.h"
#include "core/MemberWrite.h"
#include "support/Doubles.h"

using namespace core;
using testing_support::TempDir;

namespace {

MemberRecord member(int number, const char* last) {
    MemberRecord m;
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.LastName = last;
    return m;
}

// members.txt with three members, opened as a program opens it.
struct Members {
    TempDir dir;
    std::string path = dir.file(MembersFileName);
    RecordFile<MemberRecord> file;
    Members() {
        std::vector<std::uint8_t> bytes;
        for (const auto& m : {member(101, "ADAMS"), member(102, "BAKER"), member(103, "CLARK")}) {
            const auto image = m.encode();
            bytes.insert(bytes.end(), image.begin(), image.end());
        }
        writeWholeFile(path, bytes);
        file.open(path);
    }
    MemberRecord at(int n) const { return file.read(n).value_or(MemberRecord{}); }
};

bool addGame(MemberRecord& m) {
    ++m.Games18;
    return true;
}

}  // namespace

TEST(ChangeMember, AppliesTheChangeToTheRecordAsItIsOnDiskNotToAnEarlierCopy) {
    Members club;
    const MemberRecord chosen = club.at(2);  // a screen took the member up here
    // Another program books a tee time for the member meanwhile.
    RecordFile<MemberRecord> other;
    ASSERT_EQ(other.open(club.path), 0);
    MemberRecord booked = chosen;
    booked.TeeTimeCount = 1;
    ASSERT_TRUE(other.write(2, booked));

    const MemberWrite w = changeMember(club.file, 2, addGame);
    ASSERT_TRUE(w.written());
    EXPECT_EQ(club.at(2).Games18, 1);
    EXPECT_EQ(club.at(2).TeeTimeCount, 1);  // kept
    EXPECT_EQ(w.member.encode(), club.at(2).encode());
    EXPECT_EQ(club.at(1).encode(), member(101, "ADAMS").encode());
    EXPECT_FALSE(fileExists(journalPathFor(club.path)));
}

TEST(ChangeMember, ARefusedChangeOrAMissingRecordWritesNothing) {
    Members club;
    const auto before = readWholeFile(club.path);
    const MemberWrite refused = changeMember(club.file, 3, [](MemberRecord& m) {
        m.Games18 = 9;  // edited, then refused: none of it may reach the file
        return false;
    });
    EXPECT_EQ(refused.outcome, MemberWriteOutcome::Refused);
    EXPECT_EQ(refused.member.encode(), member(103, "CLARK").encode());
    bool called = false;
    for (int missing : {0, 4, -1}) {
        const MemberWrite none = changeMember(club.file, missing, [&](MemberRecord&) { return called = true; });
        EXPECT_EQ(none.outcome, MemberWriteOutcome::NoRecord) << missing;
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(readWholeFile(club.path), before);
}

TEST(ChangeMember, AWriteADeadProgramLeftInTheJournalIsFinishedBeforeTheChangeSeesTheRecord) {
    Members club;
    MemberRecord posted = club.at(1);
    posted.Games18 = 5;
    const auto image = posted.encode();
    writeWholeFile(journalPathFor(club.path), journalImage(1, image.data(), image.size()));

    ASSERT_TRUE(changeMember(club.file, 1, [](MemberRecord& m) {
                    ++m.TeeTimeCount;
                    return true;
                }).written());
    EXPECT_EQ(club.at(1).Games18, 5);
    EXPECT_EQ(club.at(1).TeeTimeCount, 1);
}

TEST(AppendMember, AddsAtTheCountTakenUnderTheLockOrNothingWhenTheFillRefuses) {
    Members club;
    int alongside = 0;
    const int added = appendMember(
        club.file,
        [](MemberRecord& m) {
            m = member(104, "DAVIS");
            return true;
        },
        [&](int at) { alongside = at; });
    EXPECT_EQ(added, 4);
    EXPECT_EQ(alongside, 4);
    EXPECT_EQ(club.at(4).MemberNumber, 104);
    EXPECT_EQ(appendMember(club.file, [](MemberRecord&) { return false; }), 0);
    EXPECT_EQ(club.file.count(), 4);
}

// Two processes at once on one member, each owning its own field: one counts tee-time bookings,
// the other plays rounds. Every change of both is there afterwards.
TEST(ChangeMember, TwoProcessesChangingDifferentFieldsOfOneMemberKeepBoth) {
    constexpr int Changes = 60;
    Members club;
    auto run = [&](bool bookings) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        RecordFile<MemberRecord> mine;  // a program of its own: its own open file
        int failures = mine.open(club.path) != 0;
        for (int i = 0; i < Changes; ++i) {
            failures += !changeMember(mine, 2, [bookings](MemberRecord& m) {
                             (bookings ? m.TeeTimeCount : m.Games18) += 1;
                             return true;
                         }).written();
        }
        ::_exit(failures == 0 ? 0 : 1);
    };
    const pid_t booker = run(true), poster = run(false);
    ASSERT_GT(booker, 0);
    ASSERT_GT(poster, 0);
    for (pid_t pid : {booker, poster}) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(club.at(2).TeeTimeCount, Changes);
    EXPECT_EQ(club.at(2).Games18, Changes);
    EXPECT_EQ(club.at(2).MemberNumber, 102);
}
