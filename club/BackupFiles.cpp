#include "club/BackupFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/SafeFile.h"
#include "core/StagedFiles.h"

namespace club {


BackupOperation backupOperationFromMode(std::string_view modeCode) {
    if (modeCode == "RE") return BackupOperation::Restore;
    if (modeCode == "SE") return BackupOperation::SaveAndExit;
    return BackupOperation::Save;
}

const std::array<BackupFileName, 8>& clubBackupFiles() {
    static const std::array<BackupFileName, 8> files{{
        {core::MembersFileName, false},
        {core::CoursesFileName, false},
        {core::SettingsFileName, true},
        {core::TeeTimesFileName, false},
        {core::RestrictedFileName, false},
        {core::TeeIndexFileName, false},
        {core::MemberNumberIndexFileName, false},
        {core::MemberNameIndexFileName, false},
    }};
    return files;
}

namespace {
// True when the copies may go on after this result; a failure with no message of its own beeps.
bool goOn(CopyError error, core::Prompts& prompts) {
    const bool go = core::continueAfterCopyError(error, prompts);
    if (error == CopyError::FileNotFound || error == CopyError::Other) prompts.beep();
    return go;
}
}  // namespace

std::string stagedNameFor(const std::string& path) { return core::stagedNameFor(path); }

std::string missingFileMessage(const std::string& name) { return name + " Missing! Nothing Restored."; }

namespace {
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
}  // namespace

BackupOutcome runClubBackup(core::ClubData& data, core::Prompts& prompts, BackupOperation op,
                            const std::optional<std::string>& place, const FileCopier& copy) {
    BackupOutcome outcome;
    // The folders are those the files were opened from; a restored settings.txt may name another
    // data folder, which the reopening below then uses.
    struct Copy {
        std::string from, to, name;
        bool staged = false;  // a full copy waits under the staged name
        bool inPlace = false;  // nothing to do: source and destination are one file
    };
    std::vector<Copy> copies;
    const bool restore = op == BackupOperation::Restore;
    for (const auto& f : clubBackupFiles()) {
        const std::string home = f.inWorkFolder ? data.workPath(f.name) : data.dataPath(f.name);
        const std::string there = place ? *place + f.name : std::string();
        copies.push_back({restore ? there : home, restore ? home : there, f.name});
    }
    data.closeAll();

    // OK destroys the current files: Enter alone must not.
    if (restore && prompts.ask(OverprintWarning, core::PromptButtons::OkCancel, core::PromptIcon::Critical, "Warning!",
                               core::PromptDefault::Second) != core::PromptAnswer::Ok) {
        outcome.end = BackupOutcome::End::Cancelled;
    } else {
        // Every file is copied under another name first; only when all are copied do they take
        // their real names, so a stop, a failure or a killed program never leaves files of two
        // different backups side by side.
        for (auto& c : copies) {
            CopyError error = CopyError::PathNotFound;  // the chosen drive is not there
            if (place && sameFile(c.from, c.to)) {
                c.inPlace = true;
                error = CopyError::None;
            } else if (place) {
                error = copy(c.from, stagedNameFor(c.to));
                c.staged = error == CopyError::None;
            }
            if (restore && error == CopyError::FileNotFound) {
                prompts.tell(missingFileMessage(c.name));
                outcome.end = BackupOutcome::End::Stopped;
                break;
            }
            if (!goOn(error, prompts)) {
                outcome.end = BackupOutcome::End::Stopped;
                break;
            }
        }
        // A restore lists its moves before the first one: killed among them, the next start
        // finishes them, so the folder never holds files of two clubs side by side.
        const std::string restoreList = data.workPath(core::RestoreListName);
        bool listed = false;
        if (restore && outcome.end == BackupOutcome::End::Done) {
            std::vector<core::StagedMove> moves;
            for (const auto& c : copies)
                if (c.staged) moves.push_back({stagedNameFor(c.to), c.to});
            listed = core::writeMoveList(restoreList, moves);
            if (!listed) {
                prompts.beep();
                outcome.end = BackupOutcome::End::Stopped;
            }
        }
        if (outcome.end == BackupOutcome::End::Done) {
            for (auto& c : copies) {
                if (c.inPlace) outcome.copied.push_back(c.name);
                if (!c.staged) continue;
                if (!core::renameIntoPlace(stagedNameFor(c.to), c.to)) {
                    prompts.beep();
                    outcome.end = BackupOutcome::End::Stopped;
                    break;
                }
                c.staged = false;
                outcome.copied.push_back(c.name);
            }
        }
        // Listed copies not yet in place stay for the start-up check below to move.
        if (!listed)
            for (const auto& c : copies)
                if (c.staged) core::removeFile(stagedNameFor(c.to));
    }

    // Restored index files may not fit the restored record files (a file skipped, a backup made
    // by an older program): every index is rebuilt from its record file.
    const bool restored = restore && !outcome.copied.empty();
    outcome.reopen = data.openDataFiles(restored ? core::IndexFiles::RebuildAll : core::IndexFiles::TrustWhenConsistent);
    if (!outcome.reopen.ok()) prompts.tell(outcome.reopen.message());
    outcome.endProgram = op == BackupOperation::SaveAndExit && outcome.end == BackupOutcome::End::Done;
    return outcome;
}

}  // namespace club
