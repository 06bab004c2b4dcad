// Backup and restore of the tournament program's files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/BackupCopy.h"
#include "support/Doubles.h"
#include "tournament/Backup.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;
using core::CopyError;
using core::PromptAnswer;

namespace {
// Saves and restores the tournament program's files between two temporary folders and checks what
// the user is asked, what is copied and what is open afterwards. The fixture writes two course
// settings and a three-player CUP.TNT into dir and opens them through data, while place stands for
// the backup drive. The fixture tests pass both to runTournamentBackup, with answers queued in
// prompts where a question matters, and then compare the outcome, the questions and the files. The
// last test needs no fixture and calls the copy and path functions of core directly.
class TournamentBackup : public ::testing::Test {
protected:
    TempDir dir;
    TempDir place;
    FakePrompts prompts;
    // Stays below dir, because members are built in the order declared and the initialiser already
    // calls dir.path().
    TournamentData data{dir.path()};

    void SetUp() override {
        ASSERT_TRUE(writeRecords(dir.file(CourseSettingsFileName),
                                 std::vector<CourseSettingRecord>{setting("ONE"), setting("TWO")}));
        PlayerRecord p = player("HOME", "A");
        // The setting number that openTournament is given below; the restore test later brings in
        // a file on setting 1 to tell the two apart.
        p.CourseSettingNo = 2;
        ASSERT_TRUE(writeRecords(dir.file("CUP.TNT"), std::vector<PlayerRecord>{p, p, p}));
        data.openProgramFiles();
        ASSERT_EQ(data.openTournament("CUP.TNT", 2), 0);
    }
    // The place is handed over with its closing slash, the same form that backupPlaceFromTyped
    // produces.
    std::string placeFolder() const { return place.path() + "/"; }
};
}  // namespace

TEST_F(TournamentBackup, NoTournamentNoCopy) {
    data.closeTournament();
    const auto outcome = runTournamentBackup(data, prompts, BackupMode::Save, placeFolder());
    EXPECT_EQ(outcome.end, TournamentBackupOutcome::End::NoTournament);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"No Tournament File Selected!"});
    EXPECT_TRUE(std::filesystem::is_empty(place.path()));
    EXPECT_TRUE(data.settingsFile.isOpen()) << "nothing was closed";
}

TEST_F(TournamentBackup, SaveCopiesTheThreeFilesAndReopens) {
    const auto outcome = runTournamentBackup(data, prompts, BackupMode::Save, placeFolder());
    EXPECT_EQ(outcome.end, TournamentBackupOutcome::End::Done);
    // The order counts: saving copies the tournament last, restoring copies it first.
    EXPECT_EQ(outcome.copied, (std::vector<std::string>{"tntcrs.txt", "tntset.txt", "CUP.TNT"}));
    for (const char* name : {"tntcrs.txt", "tntset.txt", "CUP.TNT"})
        EXPECT_EQ(core::readWholeFile(place.file(name)), core::readWholeFile(dir.file(name))) << name;
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_TRUE(data.tournamentOpen());
    // The three players and three name entries show that the files were opened again and the
    // indexes filled after the copying.
    EXPECT_EQ(data.playerCount(), 3);
    EXPECT_EQ(data.indexes().name.size(), 3u);
    EXPECT_EQ(data.settingCount(), 2);
}

TEST_F(TournamentBackup, RestoreAsksTwiceAndCancelAtEitherCopiesNothing) {
    ASSERT_EQ(runTournamentBackup(data, prompts, BackupMode::Save, placeFolder()).end, TournamentBackupOutcome::End::Done);
    // The backup now differs from the live file, so a copy made despite the Cancel would show up
    // against the bytes kept in before.
    ASSERT_TRUE(writeRecords(place.file("CUP.TNT"), std::vector<PlayerRecord>{player("SAVED", "B")}));
    const auto before = core::readWholeFile(dir.file("CUP.TNT"));
    for (auto answers : {std::deque<PromptAnswer>{PromptAnswer::Cancel},
                         std::deque<PromptAnswer>{PromptAnswer::Ok, PromptAnswer::Cancel}}) {
        // Cleared on each pass, so the two questions examined after the loop are those of the
        // second pass, where Ok leads on to "Are You Sure?".
        prompts.asked.clear();
        prompts.answers = answers;
        const auto outcome = runTournamentBackup(data, prompts, BackupMode::Restore, placeFolder());
        EXPECT_EQ(outcome.end, TournamentBackupOutcome::End::Cancelled);
        EXPECT_TRUE(outcome.copied.empty());
        EXPECT_EQ(core::readWholeFile(dir.file("CUP.TNT")), before);
        EXPECT_TRUE(data.tournamentOpen());
    }
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[0].text, "This will overprint your current files!");
    EXPECT_EQ(prompts.asked[0].title, "Warning!");
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Critical);
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(prompts.asked[1].text, "Are You Sure?");
    EXPECT_EQ(prompts.asked[1].title, "Attention");
    EXPECT_EQ(prompts.asked[1].icon, core::PromptIcon::Critical);
}

TEST_F(TournamentBackup, RestoreBringsTheSavedFilesBackAndRebuildsTheIndexes) {
    ASSERT_EQ(runTournamentBackup(data, prompts, BackupMode::Save, placeFolder()).end, TournamentBackupOutcome::End::Done);
    PlayerRecord saved = player("SAVED", "B");
    // One player on setting 1 replaces three players on setting 2, so counts, index and setting
    // number must all change if the restored file is really read.
    saved.CourseSettingNo = 1;
    ASSERT_TRUE(writeRecords(place.file("CUP.TNT"), std::vector<PlayerRecord>{saved}));
    const auto outcome = runTournamentBackup(data, prompts, BackupMode::Restore, placeFolder());
    EXPECT_EQ(outcome.end, TournamentBackupOutcome::End::Done);
    EXPECT_EQ(outcome.copied, (std::vector<std::string>{"CUP.TNT", "tntcrs.txt", "tntset.txt"}));
    EXPECT_EQ(data.playerCount(), 1);
    EXPECT_EQ(data.readPlayer(1)->LastName.trimmed(), "SAVED");
    EXPECT_EQ(data.indexes().name.size(), 1u);
    EXPECT_EQ(data.courseSettingNo(), 1) << "the restored tournament keeps its own course setting";
    EXPECT_EQ(data.settings.MenCount, 1);
}

TEST_F(TournamentBackup, CopyErrorsAskOrStop) {
    // The first three errors ask once per file, and going on leads to the next file: three
    // questions, three copy calls. A denied permission gives its message and ends after one call;
    // any other error ends after one call without a word.
    const struct { CopyError error; std::vector<std::string> texts; std::size_t copies; } cases[] = {
        {CopyError::DiskNotReady, {"Disk Not Ready! Continue?", "Disk Not Ready! Continue?", "Disk Not Ready! Continue?"}, 3},
        {CopyError::DeviceUnavailable, {"Device Unavailable! Continue? ", "Device Unavailable! Continue? ",
                                        "Device Unavailable! Continue? "}, 3},
        {CopyError::PathNotFound, {"Drive Unavailable! Continue?", "Drive Unavailable! Continue?",
                                   "Drive Unavailable! Continue?"}, 3},
        {CopyError::PermissionDenied, {"File Networked. Exit Other Program!"}, 1},
        {CopyError::Other, {}, 1},
    };
    for (const auto& c : cases) {
        prompts.asked.clear();
        // No answer is queued in this loop, and the unscripted reply counts as consent to go on.
        int calls = 0;
        // Stands in for the real copy, so no file is touched and each attempt is counted.
        auto failing = [&](const std::string&, const std::string&) { ++calls; return c.error; };
        const auto outcome = runTournamentBackup(data, prompts, BackupMode::Save, placeFolder(), failing);
        EXPECT_EQ(prompts.texts(), c.texts);
        EXPECT_EQ(static_cast<std::size_t>(calls), c.copies);
        EXPECT_TRUE(data.tournamentOpen()) << "files are opened again however the copies ended";
        EXPECT_TRUE(outcome.copied.empty());
    }
    // Cancel at the first question stops there.
    prompts.asked.clear();
    prompts.answers = {PromptAnswer::Cancel};
    const auto stopped = runTournamentBackup(
        data, prompts, BackupMode::Save, placeFolder(),
        [](const std::string&, const std::string&) { return CopyError::DiskNotReady; });
    // Stopped means that copying was broken off at an error; refusing the restore warnings gives
    // Cancelled instead.
    EXPECT_EQ(stopped.end, TournamentBackupOutcome::End::Stopped);
    EXPECT_EQ(prompts.asked.size(), 1u);
}

TEST_F(TournamentBackup, MissingDriveIsADriveUnavailable) {
    prompts.answers = {PromptAnswer::Cancel};
    // Without a folder the user gets the same question as for CopyError::PathNotFound.
    const auto outcome = runTournamentBackup(data, prompts, BackupMode::Save, std::nullopt);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Drive Unavailable! Continue?"});
    EXPECT_EQ(outcome.end, TournamentBackupOutcome::End::Stopped);
}

TEST(BackupCopy, RealCopiesAndTheirErrors) {
    TempDir dir;
    ASSERT_TRUE(core::writeWholeFile(dir.file("a.txt"), {1, 2, 3}));
    EXPECT_EQ(core::copyForBackup(dir.file("a.txt"), dir.file("b.txt")), CopyError::None);
    EXPECT_EQ(core::readWholeFile(dir.file("b.txt")), (std::vector<std::uint8_t>{1, 2, 3}));
    // A missing file in an existing folder is told apart from a missing folder, which gives
    // PathNotFound on the source side as well as on the target side.
    EXPECT_EQ(core::copyForBackup(dir.file("missing.txt"), dir.file("c.txt")), CopyError::FileNotFound);
    EXPECT_EQ(core::copyForBackup(dir.file("nofolder/a.txt"), dir.file("c.txt")), CopyError::PathNotFound);
    EXPECT_EQ(core::copyForBackup(dir.file("a.txt"), dir.file("nofolder/a.txt")), CopyError::PathNotFound);
    // Emptying the target before reading the source would lose the contents here.
    EXPECT_EQ(core::copyForBackup(dir.file("a.txt"), dir.file("a.txt")), CopyError::None);
    EXPECT_EQ(core::readWholeFile(dir.file("a.txt")), (std::vector<std::uint8_t>{1, 2, 3})) << "onto itself: intact";
    EXPECT_EQ(core::backupPlaceFromTyped("  /media/stick "), "/media/stick/");
    EXPECT_EQ(core::backupPlaceFromTyped("/media/stick/"), "/media/stick/");
    // The closing backslash is replaced by a slash, not followed by one; the backslash inside the
    // path stays.
    EXPECT_EQ(core::backupPlaceFromTyped("D:\\BACKUP\\"), "D:\\BACKUP/");
    // Blank input stays empty; adding the slash would turn it into the root folder.
    EXPECT_EQ(core::backupPlaceFromTyped("   "), "");
}
