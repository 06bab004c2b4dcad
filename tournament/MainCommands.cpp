/*
 * Gates the main form's commands on what is loaded and checks the member folder named in the
 * settings. commandGate only returns a verdict and shows nothing itself, while checkMemberFolder
 * also puts the warning on screen.
 */
#include "tournament/MainCommands.h"

#include <sys/stat.h>

#include <cctype>

#include "core/ClubData.h"

namespace tournament {

CommandGate commandGate(CommandNeed need, const TournamentContext& ctx) {
    switch (need) {
    case CommandNeed::Nothing: return CommandGate::Open;
    case CommandNeed::CourseSetting:
        return ctx.data.settingCount() > 0 ? CommandGate::Open : CommandGate::EnterRatingFirst;
    case CommandNeed::Tournament: return ctx.tournamentLoaded ? CommandGate::Open : CommandGate::LoadFirst;
    case CommandNeed::Players:
        // Asked before the player count, so that with no tournament loaded the answer is LoadFirst
        // and not the Beep of an empty player list.
        if (!ctx.tournamentLoaded) return CommandGate::LoadFirst;
        return ctx.data.playerCount() > 0 ? CommandGate::Open : CommandGate::Beep;
    }
    return CommandGate::Open;
}

std::string panelName(const std::string& name) {
    std::string out = core::trimSpaces(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        // Bytes from 128 up stay as they are. Only the first character is raised, so "ANN LEE"
        // becomes "Ann lee".
        if (c < 128) out[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

std::string memberFolder(const TournamentSettingsRecord& settings) { return core::dataFolderFrom(settings.HostDir.str()); }

bool memberFolderMissing(const TournamentSettingsRecord& settings, const std::string& workFolder) {
    std::string folder = memberFolder(settings);
    if (folder.empty()) return false;
    // The two parts are joined without a separator, so workFolder has to end in a slash.
    if (folder.front() != '/') folder = workFolder + folder;
    struct stat st {};
    return ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
}

bool checkMemberFolder(const TournamentSettingsRecord& settings, const std::string& workFolder, core::Prompts& prompts) {
    if (!memberFolderMissing(settings, workFolder)) return true;
    prompts.ask(WrongPathMessage, core::PromptButtons::OkCancel, core::PromptIcon::Critical);
    return false;
}

}  // namespace tournament
