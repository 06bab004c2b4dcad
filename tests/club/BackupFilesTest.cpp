// Backup and restore of the club's eight files, and every message the copies can give.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "club/BackupFiles.h"
#include "core/RecordFile.h"
#include "core/SafeFile.h"
#include "support/Doubles.h"

using namespace club;
using core::ClubData;
using core::PromptAnswer;
using testing_support::FakePrompts;
using testing_support::TempDir;

namespace {
// The order is part of the test: the round trip compares the list of copied files with this one
// element by element, so it must follow the order in which runClubBackup copies. Members and
// courses stand ahead of the index files, which other tests rely on.
const std::vector<std::string> kOrder{"members.txt", "courses.txt", "settings.txt", "ttimes.txt",
                                      "rtimes.txt",  "index.txt",   "memix.txt",    "memnx.txt"};

// A file that cannot be read gives an empty vector, the same as a file of no bytes. A test that
// compares two results must rule out the empty case itself if a missing file matters.
std::vector<std::uint8_t> bytesOf(const std::string& path) {
    return core::readWholeFile(path).value_or(std::vector<std::uint8_t>{});
}

using Snapshot = std::map<std::string, std::vector<std::uint8_t>>;

// Keyed by name, so two folders compare with one ==. Extra files in a folder do not show here;
// tests that care about leftovers walk the directory themselves.
Snapshot snapshot(const std::string& folder) {
    Snapshot s;
    for (const auto& name : kOrder) s[name] = bytesOf(folder + "/" + name);
    return s;
}

// A working club folder whose eight files all hold something and agree with one another.
struct ClubFolder {
    TempDir dir;
    // Must stay declared after dir: members are initialized in declaration order, and this
    // initializer calls dir.path().
    ClubData data{dir.path()};
    ClubFolder() {
        {
            // The inner block ends the life of these separate record files before data opens the
            // same paths below.
            core::RecordFile<core::MemberRecord> members;
            members.open(dir.file("members.txt"));
            // Deliberately out of number order, so record number and sorted place differ: 120 is
            // record 2 but comes first by number. A lookup that returned the sorted place would
            // give 1, and the tests expect 2.
            for (int n : {310, 120, 205}) {
                core::MemberRecord m;
                m.MemberNumber = static_cast<std::int16_t>(n);
                // Name order differs from number order too: 120 is first by number but last by
                // name, and the two ABBOT records share a name.
                m.LastName = n == 120 ? "ZIMMER" : "ABBOT";
                members.append(m);
            }
            core::RecordFile<core::CourseRecord> courses;
            courses.open(dir.file("courses.txt"));
            core::CourseRecord c;
            c.CourseName = "GLEN ARBOUR";
            courses.append(c);
            core::RecordFile<core::TeeTimeRecord> tee;
            tee.open(dir.file("ttimes.txt"));
            core::TeeTimeRecord t;
            t.TeeDate = 851000;
            tee.append(t);
            core::RecordFile<core::RestrictedTimeRecord> rt;
            rt.open(dir.file("rtimes.txt"));
            rt.append(core::RestrictedTimeRecord{});
            core::RecordFile<core::SettingsRecord> settings;
            settings.open(dir.file("settings.txt"));
            // HostDir stays blank, so all eight files live in this one folder and a single
            // snapshot covers them.
            core::SettingsRecord s = core::SettingsRecord::blank();
            s.Comment[0] = "WELL PLAYED";
            settings.write(1, s);
        }
        // The result is not checked here; the round trip test's check for empty files catches an
        // index file that was not written.
        data.openDataFiles();  // writes the three index files
    }
    // The returned path ends in a slash because the tests append file names to it directly.
    // Calling it again for the same name is harmless, as create_directories accepts an existing
    // folder.
    std::string place(const std::string& name) {
        std::filesystem::create_directories(dir.file(name));
        return dir.file(name) + "/";
    }
    // Three bytes in place of each file: any file a restore skipped would then differ from the
    // original snapshot.
    void damage() {
        for (const auto& name : kOrder) core::writeWholeFile(dir.file(name), {1, 2, 3});
    }
};
}  // namespace

TEST(BackupFiles, SaveThenRestoreRoundTripsAllEightFilesByteForByte) {
    ClubFolder club;
    const Snapshot original = snapshot(club.dir.path());
    // Without this, eight missing files would compare equal to eight missing copies and the round
    // trip would prove nothing.
    for (const auto& [name, bytes] : original) ASSERT_FALSE(bytes.empty()) << name;
    const std::string place = club.place("stick");
    FakePrompts prompts;

    auto saved = runClubBackup(club.data, prompts, BackupOperation::Save, place);
    EXPECT_EQ(saved.end, BackupOutcome::End::Done);
    EXPECT_EQ(saved.copied, kOrder);
    EXPECT_EQ(snapshot(place), original);
    // A plain save asks nothing. The same prompts object serves the restore below, so this also
    // makes asked[0] there the restore's own question.
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_FALSE(saved.endProgram);

    club.damage();
    auto restored = runClubBackup(club.data, prompts, BackupOperation::Restore, place);
    EXPECT_EQ(restored.end, BackupOutcome::End::Done);
    EXPECT_EQ(snapshot(club.dir.path()), original);
    // No answers were queued, and the restore still went ahead: FakePrompts answers OK when its
    // list is empty.
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "This will overprint your current files!");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Critical);
    EXPECT_EQ(prompts.asked[0].title, "Warning!");
    // The program goes on with the restored files.
    EXPECT_EQ(club.data.members.count(), 3);
    EXPECT_EQ(club.data.memberIndex.findRecord(120), 2);
    EXPECT_EQ(club.data.settings.Comment[0].trimmed(), "WELL PLAYED");
}

TEST(BackupFiles, CancelAtTheOverprintWarningCopiesNothing) {
    ClubFolder club;
    const std::string place = club.place("stick");
    // Every file in the place differs from the club's own, so even one copied file would change
    // the snapshot.
    for (const auto& name : kOrder) core::writeWholeFile(place + name, {9, 9, 9});
    const Snapshot current = snapshot(club.dir.path());
    FakePrompts prompts;
    prompts.answers = {PromptAnswer::Cancel};

    auto outcome = runClubBackup(club.data, prompts, BackupOperation::Restore, place);
    EXPECT_EQ(outcome.end, BackupOutcome::End::Cancelled);
    EXPECT_TRUE(outcome.copied.empty());
    EXPECT_EQ(snapshot(club.dir.path()), current);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"This will overprint your current files!"});
    // After a cancel the program carries on, so the data files must still be open and readable.
    EXPECT_TRUE(club.data.members.isOpen());
    EXPECT_EQ(club.data.members.count(), 3);
}

// Files of two backups side by side would let lookups land on wrong members: a place lacking
// one file restores none and names the file.
TEST(BackupFiles, RestoreFromAFolderLackingAFileRestoresNothingAndSaysWhichFile) {
    // The missing file, memix.txt, is seventh in the copy order. A restore that copied as it went
    // would already have replaced members.txt and courses.txt with the empty versions below before
    // noticing the gap.
    ClubFolder club;
    const std::string place = club.place("stick");
    FakePrompts quiet;
    ASSERT_EQ(runClubBackup(club.data, quiet, BackupOperation::Save, place).end, BackupOutcome::End::Done);
    std::filesystem::remove(place + "memix.txt");
    // What is in the backup differs from what is current, so a copied file would show.
    core::writeWholeFile(place + "courses.txt", {});
    core::writeWholeFile(place + "members.txt", {});
    const Snapshot current = snapshot(club.dir.path());
    FakePrompts prompts;

    auto outcome = runClubBackup(club.data, prompts, BackupOperation::Restore, place);
    EXPECT_EQ(outcome.end, BackupOutcome::End::Stopped);
    EXPECT_TRUE(outcome.copied.empty());
    EXPECT_EQ(snapshot(club.dir.path()), current);
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"This will overprint your current files!",
                                                         "memix.txt Missing! Nothing Restored."}));
    // Snapshots cover the eight names and would miss extra files. Any other extension fails here,
    // which includes a leftover restore.lst.
    for (const auto& entry : std::filesystem::directory_iterator(club.dir.path()))
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();  // no staged copy left
        }
    EXPECT_TRUE(club.data.members.isOpen());
    EXPECT_EQ(club.data.members.count(), 3);
    // Looks up through the index and the records together, so both must still belong to the old,
    // untouched set.
    EXPECT_EQ(club.data.findMember(120), 2);
}

// A backup made while members were added elsewhere can hold index files that do not fit its
// members.txt; after a restore every index is rebuilt from the restored records.
TEST(BackupFiles, RestoreRebuildsIndexesThatDoNotFitTheRestoredRecords) {
    ClubFolder club;
    const std::string place = club.place("stick");
    FakePrompts quiet;
    ASSERT_EQ(runClubBackup(club.data, quiet, BackupOperation::Save, place).end, BackupOutcome::End::Done);
    // Same size, each record once, in number order, but numbers that records 1-3 do not hold.
    core::MemberIndexes stale;
    // Pairs of record number and member number. The true order is 120 in record 2, 205 in record
    // 3, 310 in record 1, so a check of size, order or record numbers alone would accept this
    // image; comparing it with members.txt shows the mismatch.
    stale.byNumber = {{1, 100}, {2, 200}, {3, 300}};
    core::writeWholeFile(place + "memix.txt", stale.numberFileImage());

    auto outcome = runClubBackup(club.data, quiet, BackupOperation::Restore, place);
    EXPECT_EQ(outcome.end, BackupOutcome::End::Done);
    EXPECT_TRUE(club.data.memberIndex.agreesWith(club.data.members));
    // A second ClubData reads the folder from disk, so the check does not rest on what the first
    // one holds in memory.
    core::ClubData again(club.dir.path());
    ASSERT_TRUE(again.openDataFiles().ok());
    EXPECT_TRUE(again.memberIndex.agreesWith(again.members));
    EXPECT_EQ(again.memberIndex.findRecord(310), 1);
}

// An empty optional as the place stands for no drive. The three blocks cover OK throughout, Cancel
// partway through a save, and Cancel during a restore.
TEST(BackupFiles, NoDriveThereAsksOncePerFile) {
    ClubFolder club;
    const Snapshot current = snapshot(club.dir.path());
    {
        FakePrompts prompts;  // OK every time: each file is skipped in turn
        auto outcome = runClubBackup(club.data, prompts, BackupOperation::Save, std::nullopt);
        // Done means the run reached the last file, not that anything was copied; the copied list
        // tells that.
        EXPECT_EQ(outcome.end, BackupOutcome::End::Done);
        EXPECT_TRUE(outcome.copied.empty());
        EXPECT_EQ(prompts.texts(), std::vector<std::string>(8, "Drive Unavailable! Continue?"));
        EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    }
    {
        FakePrompts prompts;
        // OK skips the first file and Cancel at the second ends the run, so two questions are
        // asked instead of eight. A stopped run must not end the program, even in SaveAndExit.
        prompts.answers = {PromptAnswer::Ok, PromptAnswer::Cancel};
        auto outcome = runClubBackup(club.data, prompts, BackupOperation::SaveAndExit, std::nullopt);
        EXPECT_EQ(outcome.end, BackupOutcome::End::Stopped);
        EXPECT_EQ(prompts.asked.size(), 2u);
        EXPECT_FALSE(outcome.endProgram);
    }
    {
        FakePrompts prompts;
        prompts.answers = {PromptAnswer::Ok, PromptAnswer::Cancel};  // the warning, then the first file
        auto outcome = runClubBackup(club.data, prompts, BackupOperation::Restore, std::nullopt);
        EXPECT_EQ(outcome.end, BackupOutcome::End::Stopped);
        EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"This will overprint your current files!",
                                                             "Drive Unavailable! Continue?"}));
    }
    // Covers all three runs above, including the restore whose overprint warning was accepted.
    EXPECT_EQ(snapshot(club.dir.path()), current);
}

// Replaces the copy function with one that always fails, to pin down how each error is handled.
// The first three errors ask and can be skipped file by file; a denied permission shows one
// message and stops; the last two beep once and stop.
TEST(BackupFiles, EachCopyFailureGivesItsMessage) {
    struct Case {
        CopyError error;
        std::vector<std::string> texts;  // with OK answered to each question
        int beeps;
        // Whether the run continues to the next file after OK. It decides both the expected number
        // of copy attempts, 8 or 1, and whether SaveAndExit may end the program.
        bool goesOn;
    } cases[] = {
        {CopyError::DeviceUnavailable, std::vector<std::string>(8, "Device Unavailable! Continue? "), 0, true},
        {CopyError::DiskNotReady, std::vector<std::string>(8, "Disk Not Ready! Continue?"), 0, true},
        {CopyError::PathNotFound, std::vector<std::string>(8, "Drive Unavailable! Continue?"), 0, true},
        {CopyError::PermissionDenied, {"File Networked. Exit Other Program!"}, 0, false},
        {CopyError::FileNotFound, {}, 1, false},
        {CopyError::Other, {}, 1, false},
    };
    for (const auto& c : cases) {
        ClubFolder club;
        FakePrompts prompts;
        int calls = 0;
        // Counts its calls because the prompts alone cannot show how many files were tried: the
        // beeping errors leave no text.
        auto failing = [&](const std::string&, const std::string&) {
            ++calls;
            return c.error;
        };
        auto outcome = runClubBackup(club.data, prompts, BackupOperation::SaveAndExit, club.place("x"), failing);
        EXPECT_EQ(prompts.texts(), c.texts) << static_cast<int>(c.error);
        EXPECT_EQ(prompts.beeps, c.beeps) << static_cast<int>(c.error);
        EXPECT_EQ(calls, c.goesOn ? 8 : 1) << static_cast<int>(c.error);
        // With OK to all eight questions the program ends although nothing was copied, since the
        // user agreed to each skip.
        EXPECT_EQ(outcome.endProgram, c.goesOn) << static_cast<int>(c.error);
        EXPECT_TRUE(club.data.members.isOpen());
    }
}

TEST(BackupFiles, SaveAndExitEndsTheProgramOnlyAfterTheCopies) {
    ClubFolder club;
    FakePrompts prompts;
    auto outcome = runClubBackup(club.data, prompts, BackupOperation::SaveAndExit, club.place("stick"));
    EXPECT_TRUE(outcome.endProgram);
    EXPECT_EQ(outcome.copied.size(), 8u);
}

// Source and destination are the same files here. A copy that emptied its destination before
// reading the source would destroy the data.
TEST(BackupFiles, SavingOntoTheDataFolderItselfLeavesTheFilesWhole) {
    ClubFolder club;
    const Snapshot original = snapshot(club.dir.path());
    FakePrompts prompts;
    auto outcome = runClubBackup(club.data, prompts, BackupOperation::Save, club.dir.path() + "/");
    EXPECT_EQ(outcome.end, BackupOutcome::End::Done);
    EXPECT_EQ(snapshot(club.dir.path()), original);
}

// With HostDir set, settings.txt stays in the working folder while the other files live in the
// host folder. Save must gather from both, and restore must put each file back where it belongs.
TEST(BackupFiles, FilesComeFromTheDataFolderAndSettingsFromTheWorkingFolder) {
    TempDir work;
    const std::string host = work.file("host");
    std::filesystem::create_directory(host);
    core::RecordFile<core::SettingsRecord> settings;
    settings.open(work.file("settings.txt"));
    core::SettingsRecord s = core::SettingsRecord::blank();
    s.HostDir = host + "/";
    settings.write(1, s);
    settings.close();
    // 480 bytes make exactly one course record, which the count of 1 after the restore confirms.
    core::writeWholeFile(host + "/courses.txt", std::vector<std::uint8_t>(480, 'C'));
    ClubData data(work.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    const std::string place = work.file("stick");
    std::filesystem::create_directory(place);
    FakePrompts prompts;

    runClubBackup(data, prompts, BackupOperation::Save, place + "/");
    EXPECT_EQ(bytesOf(place + "/courses.txt"), bytesOf(host + "/courses.txt"));
    EXPECT_EQ(bytesOf(place + "/settings.txt"), bytesOf(work.file("settings.txt")));

    // Removing both originals means that whatever is found afterwards came from the backup.
    std::filesystem::remove(host + "/courses.txt");
    std::filesystem::remove(work.file("settings.txt"));
    prompts.answers.clear();
    runClubBackup(data, prompts, BackupOperation::Restore, place + "/");
    EXPECT_EQ(bytesOf(host + "/courses.txt"), std::vector<std::uint8_t>(480, 'C'));
    // A restore that ignored HostDir would have left courses.txt in the working folder.
    EXPECT_FALSE(std::filesystem::exists(work.file("courses.txt")));
    EXPECT_EQ(data.settings.HostDir.trimmed(), host + "/");
    EXPECT_EQ(data.courses.count(), 1);
}

// Outer blanks go, a closing backslash becomes a slash and a missing one is added. Blank input
// stays empty instead of becoming "/", which would name the root folder.
TEST(BackupFiles, TypedFolderWithOrWithoutItsSeparatorIsTheSamePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"/media/club/backup", "/media/club/backup/"}, {"/media/club/backup/", "/media/club/backup/"},
        {"  /media/club/backup  ", "/media/club/backup/"}, {"/media/club/backup\\", "/media/club/backup/"},
        {"", ""}, {"   ", ""},
    };
    for (auto [typed, place] : cases) EXPECT_EQ(placeFromTyped(typed), place) << typed;
}

TEST(BackupFiles, ModeCodesAndSystemErrors) {
    EXPECT_EQ(backupOperationFromMode("S"), BackupOperation::Save);
    EXPECT_EQ(backupOperationFromMode("SE"), BackupOperation::SaveAndExit);
    EXPECT_EQ(backupOperationFromMode("RE"), BackupOperation::Restore);
    // ENOENT alone cannot tell a missing file from a missing folder and maps to PathNotFound;
    // copyWholeFile makes the finer distinction, tested below. ENOSPC falls to Other, which beeps
    // and stops the run.
    const std::pair<int, CopyError> cases[] = {
        {ENOENT, CopyError::PathNotFound},    {ENOTDIR, CopyError::PathNotFound},
        {ENOMEDIUM, CopyError::DiskNotReady}, {ENXIO, CopyError::DeviceUnavailable},
        {EIO, CopyError::DeviceUnavailable},  {EACCES, CopyError::PermissionDenied},
        {EROFS, CopyError::PermissionDenied}, {EBUSY, CopyError::PermissionDenied},
        {ENOSPC, CopyError::Other},
    };
    for (auto [err, expected] : cases) EXPECT_EQ(copyErrorFrom(err), expected) << err;
}

// The difference matters to the user: PathNotFound asks whether to continue, while FileNotFound
// beeps and stops. A missing folder counts as PathNotFound on either side of the copy.
TEST(BackupFiles, CopyTellsAMissingFolderFromAMissingFile) {
    TempDir dir;
    core::writeWholeFile(dir.file("a.txt"), {1, 2});
    EXPECT_EQ(copyWholeFile(dir.file("none.txt"), dir.file("b.txt")), CopyError::FileNotFound);
    EXPECT_EQ(copyWholeFile(dir.file("gone/a.txt"), dir.file("b.txt")), CopyError::PathNotFound);
    EXPECT_EQ(copyWholeFile(dir.file("a.txt"), dir.file("gone/a.txt")), CopyError::PathNotFound);
    EXPECT_EQ(copyWholeFile(dir.file("a.txt"), dir.file("b.txt")), CopyError::None);
    EXPECT_EQ(bytesOf(dir.file("b.txt")), (std::vector<std::uint8_t>{1, 2}));
}

// A copy that fails at any step of writing leaves the destination as it was and no temporary
// file beside it; the failure reads as the disk error it is.
TEST(BackupFiles, CopyNeverLeavesAHalfWrittenDestination) {
    struct FailStep : core::RewriteFaults {
        core::RewriteStep step;
        explicit FailStep(core::RewriteStep s) : step(s) {}
        // Fails the chosen step for whatever path is being written, so the path is ignored.
        bool failAt(core::RewriteStep s, const std::string&) override { return s == step; }
    };
    TempDir dir;
    core::writeWholeFile(dir.file("a.txt"), std::vector<std::uint8_t>(300000, 7));
    core::writeWholeFile(dir.file("b.txt"), {1, 2, 3});
    for (auto step : {core::RewriteStep::Create, core::RewriteStep::Write, core::RewriteStep::Flush, core::RewriteStep::Rename}) {
        FailStep faults(step);
        // The faults hold for this scope only, which is why the same copy can succeed after the
        // loop.
        core::ScopedRewriteFaults guard(faults);
        EXPECT_EQ(copyWholeFile(dir.file("a.txt"), dir.file("b.txt")), CopyError::DeviceUnavailable) << static_cast<int>(step);
        EXPECT_EQ(bytesOf(dir.file("b.txt")), (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_FALSE(std::filesystem::exists(core::temporaryNameFor(dir.file("b.txt"))));
    }
    EXPECT_EQ(copyWholeFile(dir.file("a.txt"), dir.file("b.txt")), CopyError::None);
    EXPECT_EQ(bytesOf(dir.file("b.txt")), std::vector<std::uint8_t>(300000, 7));
}

// A restore stopped among the moves that put its files in place (here memix.txt cannot be moved):
// the program goes on with indexes built from the restored records, and the next start makes the
// remaining moves, so the folder ends as the backup, whole.
TEST(BackupFiles, ARestoreStoppedAmongItsMovesIsFinishedByTheNextStart) {
    // Fails the rename onto one path and lets the other moves through, leaving the restore partly
    // done. The match is on the exact string, so target must be spelled as the program builds it.
    struct FailIndexMove : core::RewriteFaults {
        std::string target;
        bool failAt(core::RewriteStep s, const std::string& path) override {
            return s == core::RewriteStep::Rename && path == target;
        }
    };
    ClubFolder club;
    const std::string place = club.place("stick");
    FakePrompts prompts;
    ASSERT_EQ(runClubBackup(club.data, prompts, BackupOperation::Save, place).end, BackupOutcome::End::Done);
    const Snapshot backup = snapshot(place);
    // The club moves on: other members, other index files.
    {
        core::RecordFile<core::MemberRecord> members;
        members.open(club.dir.file("members.txt"));
        core::MemberRecord m;
        m.MemberNumber = 999;
        m.LastName = "NEWCOMB";
        ASSERT_EQ(members.append(m), 4);
    }
    // The member was appended through a separate RecordFile, so the open ClubData has no index
    // entry for 999. Reopening with RebuildAll brings the index files in line with four members.
    club.data.closeAll();
    ASSERT_TRUE(club.data.openDataFiles(core::IndexFiles::RebuildAll).ok());
    // If the folder still matched the backup, the final comparison would pass without any restore.
    ASSERT_NE(snapshot(club.dir.path()), backup);

    FailIndexMove faults;
    faults.target = club.dir.file("memix.txt");
    {
        core::ScopedRewriteFaults guard(faults);
        const BackupOutcome stopped = runClubBackup(club.data, prompts, BackupOperation::Restore, place);
        EXPECT_EQ(stopped.end, BackupOutcome::End::Stopped);
    }
    // Three members, not four: members.txt was already moved into place when the move of memix.txt
    // failed.
    EXPECT_EQ(club.data.members.count(), 3);
    EXPECT_FALSE(club.data.memberIndex.findRecord(999));
    EXPECT_EQ(club.data.memberIndex.findRecord(120), 2);
    // The list stays behind as the sign of unfinished moves; the next start works from it and then
    // removes it.
    EXPECT_TRUE(std::filesystem::exists(club.dir.file("restore.lst")));

    // Opened after the fault guard's scope has ended, so the move that failed before can now
    // succeed.
    ClubData next(club.dir.path());
    ASSERT_TRUE(next.openDataFiles().ok());
    EXPECT_EQ(snapshot(club.dir.path()), backup);
    EXPECT_FALSE(std::filesystem::exists(club.dir.file("restore.lst")));
    for (const auto& e : std::filesystem::directory_iterator(club.dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".copy"), std::string::npos) << e.path();
}
