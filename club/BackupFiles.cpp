#include "club/BackupFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
    in.fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0) {
        const int err = errno;
        if (err == ENOENT && folderExists(from)) return CopyError::FileNotFound;
        return copyErrorFrom(err);
    }
    struct stat source {};
    if (::fstat(in.fd, &source) != 0) return copyErrorFrom(errno);
    if (S_ISDIR(source.st_mode)) return CopyError::Other;
    // Truncating the destination would wipe the source when both are the same file.
    struct stat target {};
    if (::stat(to.c_str(), &target) == 0 && target.st_dev == source.st_dev && target.st_ino == source.st_ino)
        return CopyError::None;

    // The whole source is read before the destination is touched, so a failing source never
    // leaves a half-written copy behind.
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return copyErrorFrom(errno);
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }

    Fd out;
    out.fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out.fd < 0) return copyErrorFrom(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(out.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return copyErrorFrom(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    if (::close(out.fd) != 0) {
        out.fd = -1;
        return copyErrorFrom(errno);
    }
    out.fd = -1;
    return CopyError::None;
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

BackupOutcome runClubBackup(core::ClubData& data, core::Prompts& prompts, BackupOperation op,
                            const std::optional<std::string>& place, const FileCopier& copy) {
    BackupOutcome outcome;
    // The folders are those the files were opened from; a restored settings.txt may name another
    // data folder, which the reopening below then uses.
    std::vector<std::pair<std::string, std::string>> copies;  // home path, name
    for (const auto& f : clubBackupFiles())
        copies.emplace_back(f.inWorkFolder ? data.workPath(f.name) : data.dataPath(f.name), f.name);
    data.closeAll();

    const bool restore = op == BackupOperation::Restore;
    // OK destroys the current files: Enter alone must not.
    if (restore && prompts.ask(OverprintWarning, core::PromptButtons::OkCancel, core::PromptIcon::Critical, "Warning!",
                               core::PromptDefault::Second) != core::PromptAnswer::Ok) {
        outcome.end = BackupOutcome::End::Cancelled;
    } else {
        for (const auto& [home, name] : copies) {
            CopyError error = CopyError::PathNotFound;  // the chosen drive is not there
            if (place) error = restore ? copy(*place + name, home) : copy(home, *place + name);
            if (error == CopyError::None) outcome.copied.push_back(name);
            if (!goOn(error, prompts)) {
                outcome.end = BackupOutcome::End::Stopped;
                break;
            }
        }
    }

    outcome.reopen = data.openDataFiles();
    if (!outcome.reopen.ok()) prompts.tell(outcome.reopen.message());
    outcome.endProgram = op == BackupOperation::SaveAndExit && outcome.end == BackupOutcome::End::Done;
    return outcome;
}

}  // namespace club
