// What the start-up check does with the leftovers of a program that died while rewriting files:
// temporaries of its rewrites, and a restore cut short among the moves that put its files in place.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/ClubData.h"
#include "core/SafeFile.h"
#include "core/StagedFiles.h"
#include "support/Doubles.h"

using namespace core;
using testing_support::TempDir;

namespace {

std::string hostName() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// The id of a process that has ended (and been reaped), so no process runs under it now.
pid_t deadProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

MemberRecord member(int number, const char* last) {
    MemberRecord m;
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.LastName = last;
    return m;
}

std::vector<std::uint8_t> membersImage(const std::vector<MemberRecord>& ms) {
    std::vector<std::uint8_t> bytes;
    for (const auto& m : ms) {
        const auto image = m.encode();
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return bytes;
}

// The members a start finds by the first letters of a name.
std::vector<int> listedFor(ClubData& data, const char* letters) {
    std::vector<int> numbers;
    for (const auto& line : fillMemberPickList(letters, PickListMode::Plain, data.memberIndex, data.members).lines)
        numbers.push_back(memberNumberFromLine(line));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

TEST(StartupCheck, RemovesTemporariesOfRewritesWhoseProcessIsGoneAndNoOthers) {
    TempDir dir;
    const std::string host = hostName();
    const std::string dead = std::to_string(deadProcess()), alive = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"members.txt." + host + "." + dead + ".new", true},    // a purge or index rewrite cut short
        {"settings.txt." + host + "." + dead + ".new", true},
        {"members.txt." + host + "." + dead + ".copy", true},   // a restore killed while copying
        {"members.txt." + host + "." + alive + ".new", false},  // a rewrite still going on
        {"members.txt.otherhost." + dead + ".new", false},      // another computer's: it may be running
        {"members.txt.new", false},                             // not a temporary of ours
        {"notes." + host + ".x" + dead + ".new", false},
    };
    for (const auto& c : cases) ASSERT_TRUE(writeWholeFile(dir.file(c.name), {1, 2, 3}));
    // A folder under such a name is never touched.
    std::filesystem::create_directory(dir.file("memix.txt." + host + "." + dead + ".new"));

    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    for (const auto& c : cases) EXPECT_EQ(fileExists(dir.file(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("memix.txt." + host + "." + dead + ".new")));
}

// Killed after members.txt was moved into place and before the index files were: the folder holds
// the restored members beside the old club's index files of the same size. The start finishes the
// moves from the list and builds every index from the restored records.
TEST(StartupCheck, ARestoreCutShortAmongItsMovesIsFinishedAndItsIndexesBuiltFromTheRecords) {
    TempDir dir;
    const std::vector<MemberRecord> oldClub = {member(1, "SMITH"), member(2, "SMITHERS"), member(3, "JONES")};
    const std::vector<MemberRecord> restored = {member(7, "BROWN"), member(8, "SMITHSON"), member(9, "ADAMS")};
    ASSERT_TRUE(writeWholeFile(dir.file(MembersFileName), membersImage(oldClub)));
    {
        ClubData old(dir.path());
        ASSERT_TRUE(old.openDataFiles().ok());  // the old club's index files
    }
    // The restore had staged every file and listed the moves; members.txt went into place.
    std::vector<StagedMove> moves;
    for (const char* name : {MembersFileName, CoursesFileName, MemberNumberIndexFileName, MemberNameIndexFileName})
        moves.push_back({stagedNameFor(dir.file(name)), dir.file(name)});
    ASSERT_TRUE(writeWholeFile(moves[0].from, membersImage(restored)));
    ASSERT_TRUE(writeWholeFile(moves[1].from, {}));
    {  // the backup's own index files, as the restore copied them
        TempDir place;
        ASSERT_TRUE(writeWholeFile(place.file(MembersFileName), membersImage(restored)));
        ClubData backup(place.path());
        ASSERT_TRUE(backup.openDataFiles().ok());
        ASSERT_TRUE(copyFileSafely(place.file(MemberNumberIndexFileName), moves[2].from));
        ASSERT_TRUE(copyFileSafely(place.file(MemberNameIndexFileName), moves[3].from));
    }
    ASSERT_TRUE(writeMoveList(dir.file(RestoreListName), moves));
    ASSERT_TRUE(renameIntoPlace(moves[0].from, moves[0].to));

    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    EXPECT_EQ(listedFor(data, "SMI"), std::vector<int>{8});
    EXPECT_EQ(listedFor(data, "B"), std::vector<int>{7});
    for (const auto& m : restored) {
        const auto at = data.findMember(m.MemberNumber);
        ASSERT_TRUE(at);
        EXPECT_EQ(data.members.read(*at)->MemberNumber, m.MemberNumber);
    }
    for (const auto& m : moves) EXPECT_FALSE(fileExists(m.from)) << m.from;
    EXPECT_FALSE(fileExists(dir.file(RestoreListName)));
    EXPECT_TRUE(MemberIndexes::usableNumberEntries(
        MemberIndexes::numberEntriesFrom(*readWholeFile(dir.file(MemberNumberIndexFileName))), 3));
}

// A list that was never written whole is not followed: the moves it may name were never begun.
TEST(StartupCheck, AMoveListThatIsNotWholeIsDroppedAndNothingMoves) {
    TempDir dir;
    ASSERT_TRUE(writeWholeFile(dir.file(MembersFileName), membersImage({member(1, "SMITH")})));
    const std::string staged = stagedNameFor(dir.file(MembersFileName));
    ASSERT_TRUE(writeWholeFile(staged, membersImage({member(7, "BROWN")})));
    const std::string text = "FAIRLOW MOVES\n" + staged + "\n" + dir.file(MembersFileName) + "\n";  // no end line
    ASSERT_TRUE(writeWholeFile(dir.file(RestoreListName), std::vector<std::uint8_t>(text.begin(), text.end())));

    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    EXPECT_EQ(data.members.read(1)->MemberNumber, 1);
    EXPECT_FALSE(fileExists(dir.file(RestoreListName)));
    EXPECT_TRUE(fileExists(staged));  // this process still runs: its file is not a leftover
}
