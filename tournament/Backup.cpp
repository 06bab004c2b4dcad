/*
 * Copies the open tournament file and the two settings files to or from a place while all of them
 * are closed. The tournament's name and course setting number are read before closeAll, because
 * the reopening at the end needs both. Once a tournament is known to be open, finished, stopped
 * and cancelled runs all pass through that same reopening, and the outcome carries the result of
 * each stage.
 */
#include "tournament/Backup.h"

#include "tournament/TournamentFiles.h"

namespace tournament {

TournamentBackupOutcome runTournamentBackup(TournamentData& data, core::Prompts& prompts, BackupMode mode,
                                            const std::optional<std::string>& place, const BackupCopier& copy) {
    TournamentBackupOutcome outcome;
    const std::string tournamentFile = data.tournamentName();
    if (!data.tournamentOpen() || tournamentFile.empty()) {
        prompts.tell(NoTournamentMessage);
        outcome.end = TournamentBackupOutcome::End::NoTournament;
        return outcome;
    }
    const int setting = data.courseSettingNo();
    data.closeAll();

    const bool restore = mode == BackupMode::Restore;
    // Restoring starts with the tournament file and saving ends with it, so a restore stopped at a
    // later file may already have replaced the tournament.
    const std::vector<std::string> files =
        restore ? std::vector<std::string>{tournamentFile, CourseSettingsFileName, SettingsFileName}
                : std::vector<std::string>{CourseSettingsFileName, SettingsFileName, tournamentFile};
    bool go = true;
    if (restore) {
        // The second question is asked only after Ok to the first. A refusal skips the loop but
        // not the reopening below.
        go = prompts.ask(core::OverprintWarningText, core::PromptButtons::OkCancel, core::PromptIcon::Critical,
                         "Warning!") == core::PromptAnswer::Ok &&
             prompts.ask("Are You Sure?", core::PromptButtons::OkCancel, core::PromptIcon::Critical, "Attention") ==
                 core::PromptAnswer::Ok;
        if (!go) outcome.end = TournamentBackupOutcome::End::Cancelled;
    }
    for (std::size_t i = 0; go && i < files.size(); ++i) {
        const std::string& name = files[i];
        core::CopyError error = core::CopyError::PathNotFound;  // the chosen drive is not there
        if (place) error = restore ? copy(*place + name, data.path(name)) : copy(data.path(name), *place + name);
        // Only successful copies are listed. End stays Done when a failed file is passed over, so
        // this list tells which files went through.
        if (error == core::CopyError::None) outcome.copied.push_back(name);
        if (!core::continueAfterCopyError(error, prompts)) {
            outcome.end = TournamentBackupOutcome::End::Stopped;
            break;
        }
    }

    // A restored tntset.txt brings its own counts and switches; the tournament's are then rebuilt.
    data.openProgramFiles();
    // A restored tournament file keeps the course setting its records name.
    const int bound = restore && !outcome.copied.empty() ? courseSettingOf(data.path(tournamentFile)).value_or(setting) : setting;
    outcome.reopenError = data.openTournament(tournamentFile, bound);
    return outcome;
}

}  // namespace tournament
