#include "club/BackupFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/SafeFile.h"

namespace club {

namespace {
bool folderExists(const std::string& filePath) {
    const auto slash = filePath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : filePath.substr(0, slash == 0 ? 1 : slash);
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

CopyError copyErrorFrom(int err) {
    switch (err) {
    case 0: return CopyError::None;
    case ENOENT: case ENOTDIR: return CopyError::PathNotFound;
    case ENXIO: case ENODEV: case EIO: return CopyError::DeviceUnavailable;
    case ENOMEDIUM: return CopyError::DiskNotReady;
    case EACCES: case EPERM: case EROFS: case EBUSY: case ETXTBSY: return CopyError::PermissionDenied;
    default: return CopyError::Other;
    }
}

CopyError copyWholeFile(const std::string& from, const std::string& to) {
    Fd in;
    in.fd = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in.fd < 0) {
        const int err = errno;
        if (err == ENOENT && folderExists(from)) return CopyError::FileNotFound;
        return copyErrorFrom(err);
    }
    struct stat source {};
    if (::fstat(in.fd, &source) != 0) return copyErrorFrom(errno);
    if (!S_ISREG(source.st_mode)) return CopyError::Other;
    // Replacing the destination would do nothing useful when both are the same file.
    struct stat target {};
    if (::stat(to.c_str(), &target) == 0 && target.st_dev == source.st_dev && target.st_ino == source.st_ino)
        return CopyError::None;
    if (!folderExists(to)) return CopyError::PathNotFound;
    // Through a small buffer into a file under another name, flushed, then renamed over the
    // destination: a copy is never half written, and a big file never sits whole in memory.
    errno = 0;
    if (core::copyFileSafely(from, to)) return CopyError::None;
    const CopyError error = copyErrorFrom(errno);
    return error == CopyError::None ? CopyError::Other : error;
}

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

std::string placeFromTyped(std::string_view typed) {
    std::string dir = core::trimSpaces(typed);
    if (dir.empty()) return dir;
    if (dir.back() == '\\') dir.back() = '/';
    if (dir.back() != '/') dir += '/';
    return dir;
}

namespace {
// OK skips the file and goes on; Cancel stops.
bool askToContinue(core::Prompts& prompts, const char* text) {
    return prompts.ask(text, core::PromptButtons::OkCancel) == core::PromptAnswer::Ok;
}

// True when the copies may go on after this result.
bool goOn(CopyError error, core::Prompts& prompts) {
    switch (error) {
    case CopyError::None: return true;
    case CopyError::DeviceUnavailable: return askToContinue(prompts, "Device Unavailable! Continue? ");
    case CopyError::DiskNotReady: return askToContinue(prompts, "Disk Not Ready! Continue?");
    case CopyError::PathNotFound: return askToContinue(prompts, "Drive Unavailable! Continue?");
    case CopyError::PermissionDenied:
        prompts.tell("File Networked. Exit Other Program!");
        return false;
    case CopyError::FileNotFound:
    case CopyError::Other:
        prompts.beep();
        return false;
    }
    return false;
}
}  // namespace

std::string stagedNameFor(const std::string& path) { return path + ".copy"; }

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
