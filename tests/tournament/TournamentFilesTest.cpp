// File names typed for a new tournament, the list of tournament files, deleting one.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Doubles.h"
#include "tournament/TournamentFiles.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

// Typed text is trimmed, cut at the first dot, stripped of characters not allowed, put in
// capitals, cut to eight characters and given .TNT. "  spring_open-2 " becomes SPRING_O.TNT, and
// "etc/../../x" is just "etc/" before the dot, so ETC.TNT. No slash is left to lead out of the
// folder.
TEST(NewTournamentName, TypedTextBecomesAFileNameOfTheFolder) {
    using O = NewFileName::Outcome;
    // The Blank cases are empty or start with a character that sorts below "1", which is why
    // 0SPRING is among them. ~ and \xC9 sort above it, and with no usable character left they are
    // Bad.
    const struct { const char* typed; O outcome; const char* name; } cases[] = {
        {"abc", O::Ok, "ABC.TNT"},
        {"ABCDEFGHIJ", O::Ok, "ABCDEFGH.TNT"},
        {"ABC.TNT", O::Ok, "ABC.TNT"},
        {"ABC.", O::Ok, "ABC.TNT"},
        {"ABC.XYZ", O::Ok, "ABC.TNT"},
        {"abc.tnt", O::Ok, "ABC.TNT"},
        {"  spring_open-2 ", O::Ok, "SPRING_O.TNT"},
        {"../../etc/passwd", O::Blank, ""},
        {"etc/../../x", O::Ok, "ETC.TNT"},
        {"~/.ssh", O::Bad, ""},
        {"A/B\\C", O::Ok, "ABC.TNT"},
        {"MY CUP", O::Ok, "MYCUP.TNT"},
        {"0SPRING", O::Blank, ""},
        {"", O::Blank, ""},
        {"   ", O::Blank, ""},
        {"!!!", O::Blank, ""},
        {"%%%.TNT", O::Blank, ""},
        {"\xC9\xC9", O::Bad, ""},
    };
    for (const auto& c : cases) {
        const NewFileName made = fileNameFromTyped(c.typed);
        EXPECT_EQ(made.outcome, c.outcome) << c.typed;
        if (c.outcome == O::Ok) {
            EXPECT_EQ(made.name, c.name) << c.typed;
        }
    }
}

TEST(NewTournamentName, ExistingFileOfThatNameInAnyCaseIsInUse) {
    TempDir dir;
    TournamentData data(dir.path());
    ASSERT_TRUE(core::writeWholeFile(dir.file("abc.tnt"), {}));
    // The comparison ignores case, but the name handed back is the one on the disk, abc.tnt, which
    // a file system that tells case apart needs to find the file.
    const NewFileName made = newTournamentName(data, "ABC");
    EXPECT_EQ(made.outcome, NewFileName::Outcome::InUse);
    EXPECT_EQ(made.name, "abc.tnt");
    EXPECT_EQ(newTournamentName(data, "abc.xyz").outcome, NewFileName::Outcome::InUse);
    EXPECT_EQ(newTournamentName(data, "ABD").outcome, NewFileName::Outcome::Ok);
}

TEST(TournamentFileList, MatchesTntInAnyCaseAndNothingElse) {
    TempDir dir;
    for (const char* name : {"B.TNT", "a.tnt", "C.Tnt", "D.bak", "E.TNT.bak", "tntset.txt", "TNT"})
        ASSERT_TRUE(core::writeWholeFile(dir.file(name), {}));
    std::filesystem::create_directory(dir.file("F.TNT"));
    // Sorted by byte value, so capitals come before a. The folder F.TNT is left out although its
    // name fits.
    EXPECT_EQ(tournamentFiles(dir.path()), (std::vector<std::string>{"B.TNT", "C.Tnt", "a.tnt"}));
    EXPECT_TRUE(isTournamentFileName("a.tnt"));
    EXPECT_FALSE(isTournamentFileName("../x.TNT"));
    EXPECT_FALSE(isTournamentFileName("ABC.TXT"));
}

TEST(TournamentFileList, CourseSettingOfRecordOne) {
    TempDir dir;
    PlayerRecord p = player("A", "B");
    p.CourseSettingNo = 7;
    ASSERT_TRUE(writeRecords(dir.file("ONE.TNT"), std::vector<PlayerRecord>{p}));
    ASSERT_TRUE(core::writeWholeFile(dir.file("EMPTY.TNT"), {}));
    EXPECT_EQ(courseSettingOf(dir.file("ONE.TNT")), 7);
    // An empty file and a missing one both give nullopt, since neither has a record 1.
    EXPECT_EQ(courseSettingOf(dir.file("EMPTY.TNT")), std::nullopt);
    EXPECT_EQ(courseSettingOf(dir.file("NONE.TNT")), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dir.file("NONE.TNT"))) << "looking creates nothing";
}

TEST(TournamentFileList, DeletingTheLoadedTournamentUnloadsIt) {
    TempDir dir;
    TournamentData data(dir.path());
    data.openProgramFiles();
    ASSERT_TRUE(writeRecords(dir.file("GONE.TNT"), std::vector<PlayerRecord>{player("A", "B")}));
    ASSERT_TRUE(writeRecords(dir.file("STAY.TNT"), std::vector<PlayerRecord>{player("A", "B")}));
    ASSERT_EQ(data.openTournament("STAY.TNT", 1), 0);
    // Deleting a file that is not loaded leaves the open tournament alone; deleting the loaded
    // one, below, also closes it.
    EXPECT_EQ(deleteTournamentFile(data, "GONE.TNT"), 0);
    EXPECT_TRUE(data.tournamentOpen());
    EXPECT_EQ(deleteTournamentFile(data, "STAY.TNT"), 0);
    EXPECT_FALSE(data.tournamentOpen());
    EXPECT_EQ(tournamentFiles(dir.path()), std::vector<std::string>{});
    EXPECT_EQ(fileErrorMessage(deleteTournamentFile(data, "STAY.TNT")), "File Not Found!");
    // A name with a folder in it gets the same answer as a file that does not exist.
    EXPECT_EQ(fileErrorMessage(deleteTournamentFile(data, "../settings.txt")), "File Not Found!");
}
