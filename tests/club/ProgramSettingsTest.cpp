// Saving the program default settings: only the screen's own fields change, and the data files are
// opened again exactly when the host directory changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "club/ProgramSettings.h"
#include "core/RecordFile.h"
#include "handicap/Rules.h"
#include "support/Doubles.h"

using namespace club;
using core::ClubData;
using core::SettingsRecord;
using testing_support::TempDir;

namespace {
std::vector<std::uint8_t> bytesOf(const std::string& path) {
    return core::readWholeFile(path).value_or(std::vector<std::uint8_t>{});
}

// Byte spans of settings.txt the screen writes: code and switches, host directory, putt rule,
// the five comments, hints, bulletin, hide desktop and rule set.
bool owned(std::size_t offset) {
    const std::pair<std::size_t, std::size_t> spans[] = {{0, 53}, {53, 55}, {57, 257}, {259, 260}, {1391, 1711}};
    for (auto [from, to] : spans)
        if (offset >= from && offset < to) return true;
    return false;
}

// A settings.txt of arbitrary bytes everywhere (a folder-free host directory aside), as years of use leave it.
std::vector<std::uint8_t> noisySettings(unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> bytes(SettingsRecord::RecordSize);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(gen());
    for (std::size_t i = 13; i < 53; ++i) bytes[i] = ' ';
    return bytes;
}

ProgramSettingsEntries everythingChanged() {
    ProgramSettingsEntries e;
    e.memberEntry = false;
    e.fourDigitCodes = true;
    e.manualCodes = true;
    e.totalOnly = true;
    e.puttMode = 2;
    e.operatorCode = " 4711 ";
    e.hideDesktop = true;
    e.hostDir = "";
    e.comments = {"WELL DONE", "GREAT", "SUPERB", "HARD LUCK", "KEEP AT IT"};
    e.bulletin = "CLUB DINNER FRIDAY\nBRING A FRIEND";
    e.usga = true;
    e.hints = true;
    return e;
}

// A folder with the settings file and a members.txt of `members` blank records.
void writeMembers(const std::string& path, int members) {
    core::RecordFile<core::MemberRecord> file;
    ASSERT_EQ(file.open(path), 0);
    for (int i = 1; i <= members; ++i) {
        core::MemberRecord m;
        m.MemberNumber = static_cast<std::int16_t>(100 + i);
        m.LastName = "MEMBER";
        file.append(m);
    }
}
}  // namespace

TEST(ProgramSettingsSave, ChangesOnlyTheScreensOwnFields) {
    for (unsigned seed : {1u, 2u, 3u}) {
        TempDir dir;
        const auto before = noisySettings(seed);
        ASSERT_TRUE(core::writeWholeFile(dir.file("settings.txt"), before));
        ClubData data(dir.path());
        ASSERT_TRUE(data.openDataFiles().ok());
        std::string opened = hostDirShown(data.settings);

        auto result = saveProgramSettings(data, everythingChanged(), opened);
        ASSERT_FALSE(result.codeRefused);

        const auto after = bytesOf(dir.file("settings.txt"));
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (owned(i)) continue;
            ASSERT_EQ(after[i], before[i]) << "offset " << i << " seed " << seed;
        }

        const auto saved = SettingsRecord::decode(after.data());
        EXPECT_EQ(saved.OperatorCode.str(), "4711    ");
        EXPECT_EQ(saved.EntryMode.str(), "C");
        EXPECT_EQ(saved.CodeDigits, 4);
        EXPECT_EQ(saved.CodeSelection.str(), "M");
        EXPECT_EQ(saved.TotalOnly.str(), "Y");
        EXPECT_EQ(saved.PuttMode, 2);
        EXPECT_EQ(saved.HostDir.str(), std::string(40, ' '));
        EXPECT_EQ(saved.Comment[3].trimmed(), "HARD LUCK");
        EXPECT_EQ(saved.Bulletin.str().substr(0, 34), "CLUB DINNER FRIDAY\r\nBRING A FRIEND");
        EXPECT_EQ(saved.StatusHints.str() + saved.HideDesktop.str() + saved.UsgaRules.str(), "YYY");
    }
}

TEST(ProgramSettingsSave, OpeningValuesOfAFreshRecordAreTheDefaults) {
    const auto e = programSettingsShown(SettingsRecord::blank());
    EXPECT_TRUE(e.memberEntry);
    EXPECT_FALSE(e.fourDigitCodes);
    EXPECT_FALSE(e.manualCodes);
    EXPECT_FALSE(e.totalOnly);
    EXPECT_EQ(e.puttMode, 0);
    EXPECT_EQ(e.operatorCode, "");
    EXPECT_EQ(e.hostDir, "");
    EXPECT_EQ(e.comments[0], "");
    EXPECT_EQ(e.bulletin, "");
    EXPECT_FALSE(e.hideDesktop || e.usga || e.hints);
}

TEST(ProgramSettingsSave, SavedValuesShowAgainAsTyped) {
    SettingsRecord s = SettingsRecord::blank();
    auto typed = everythingChanged();
    typed.hostDir = "/srv/club";
    typed.comments[1] = "  ";  // only blanks: shown empty
    applyProgramSettings(typed, s);
    const auto shown = programSettingsShown(s);
    EXPECT_FALSE(shown.memberEntry);
    EXPECT_TRUE(shown.fourDigitCodes && shown.manualCodes && shown.totalOnly);
    EXPECT_EQ(shown.puttMode, 2);
    EXPECT_EQ(shown.operatorCode, "4711");
    EXPECT_EQ(shown.hostDir, "/srv/club/");
    EXPECT_EQ(shown.comments[0], "WELL DONE");
    EXPECT_EQ(shown.comments[1], "");
    EXPECT_EQ(shown.bulletin, typed.bulletin);
    EXPECT_TRUE(shown.hideDesktop && shown.usga && shown.hints);
}

// The rule set is one switch byte: "Y" USGA, "N" RCGA as they always were, "W" the World
// Handicap System. A club that keeps USGA or RCGA saves the very bytes it saved before.
TEST(ProgramSettingsSave, RuleSetChoiceKeepsTheOlderSwitchBytes) {
    struct Case {
        bool usga, whs;
        char stored;
        handicap::Rules rules;
    };
    const Case cases[] = {{true, false, 'Y', handicap::Rules::Usga},
                          {false, false, 'N', handicap::Rules::Rcga},
                          {false, true, 'W', handicap::Rules::Whs},
                          {true, true, 'W', handicap::Rules::Whs}};
    for (const Case& c : cases) {
        SettingsRecord s = SettingsRecord::blank();
        auto typed = everythingChanged();
        typed.usga = c.usga;
        typed.whs = c.whs;
        applyProgramSettings(typed, s);
        EXPECT_EQ(s.UsgaRules.bytes[0], c.stored);
        EXPECT_EQ(handicap::rulesOf(s), c.rules);
        const auto shown = programSettingsShown(s);
        EXPECT_EQ(shown.whs, c.whs);
        EXPECT_EQ(shown.usga, c.usga && !c.whs);
        // Saving the screen again as shown stores the same byte.
        SettingsRecord again = s;
        applyProgramSettings(shown, again);
        EXPECT_EQ(again.encode(), s.encode());
    }
    // A file written before the third choice existed reads as it did: blank and "N" are RCGA.
    EXPECT_EQ(handicap::rulesOf(SettingsRecord::blank()), handicap::Rules::Rcga);
    EXPECT_FALSE(programSettingsShown(SettingsRecord::blank()).whs);
}

TEST(ProgramSettingsSave, HostDirectoryGetsItsClosingSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"    ", ""},
        {"/srv/club", "/srv/club/"},
        {"  /srv/club/  ", "/srv/club/"},
        {"D:\\HOST\\DATA\\", "D:\\HOST\\DATA\\"},  // a typed closing backslash is kept as it is
        {"D:\\HOST\\DATA", "D:\\HOST\\DATA/"},
        {"shared", "shared/"},
    };
    for (auto [typed, stored] : cases) EXPECT_EQ(hostDirToStore(typed), stored) << typed;
}

TEST(ProgramSettingsSave, BulletinKeepsTheFilesLineBreaks) {
    EXPECT_EQ(bulletinForRecord("ONE\nTWO\n\nFOUR"), "ONE\r\nTWO\r\n\r\nFOUR");
    std::string stored = "ONE\r\nTWO" + std::string(20, ' ');
    EXPECT_EQ(bulletinShown(stored), "ONE\nTWO");
    EXPECT_EQ(bulletinShown(std::string(318, '\0')), "");
}

TEST(ProgramSettingsSave, CodeOfNineCharactersIsRefusedAndNothingIsWritten) {
    TempDir dir;
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    std::string opened = hostDirShown(data.settings);
    auto entries = everythingChanged();
    entries.operatorCode = "123456789";
    EXPECT_TRUE(operatorCodeTooLong(entries.operatorCode));
    auto result = saveProgramSettings(data, entries, opened);
    EXPECT_TRUE(result.codeRefused);
    EXPECT_TRUE(bytesOf(dir.file("settings.txt")).empty());
    EXPECT_FALSE(operatorCodeTooLong(" 12345678 "));
}

// The access screen takes a code sorting below "1" for no code: whatever screen calls the save,
// such a code is never stored.
TEST(ProgramSettingsSave, ACodeBeginningWithZeroIsRefusedAndNothingIsWritten) {
    for (const char* code : {"0", "0123", " 0999 ", "-12"}) {
        TempDir dir;
        ClubData data(dir.path());
        ASSERT_TRUE(data.openDataFiles().ok());
        std::string opened = hostDirShown(data.settings);
        auto entries = everythingChanged();
        entries.operatorCode = code;
        const auto result = saveProgramSettings(data, entries, opened);
        EXPECT_TRUE(result.codeRefused) << code;
        EXPECT_EQ(result.codeCheck, OperatorCodeCheck::LeavesMaintenanceOpen) << code;
        EXPECT_TRUE(bytesOf(dir.file("settings.txt")).empty()) << code;
        EXPECT_NE(data.settings.OperatorCode.trimmed(), core::trimSpaces(code)) << code;
    }
}

TEST(ProgramSettingsSave, SavedCodeIsWhatTheAccessScreenCompares) {
    TempDir dir;
    {
        ClubData data(dir.path());
        ASSERT_TRUE(data.openDataFiles().ok());
        std::string opened = hostDirShown(data.settings);
        auto entries = everythingChanged();
        entries.operatorCode = " 12345678";
        ASSERT_FALSE(saveProgramSettings(data, entries, opened).codeRefused);
    }
    ClubData next(dir.path());
    ASSERT_TRUE(next.openDataFiles().ok());
    EXPECT_EQ(next.settings.OperatorCode.trimmed(), "12345678");
}

TEST(ProgramSettingsSave, CommentsOnlyDoNotReopenTheFiles) {
    TempDir dir;
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    std::string opened = hostDirShown(data.settings);
    auto entries = programSettingsShown(data.settings);
    entries.comments[0] = "NICE ROUND";
    // A reopening would create the files again; these stay gone.
    std::filesystem::remove(dir.file("members.txt"));
    std::filesystem::remove(dir.file("memix.txt"));

    auto result = saveProgramSettings(data, entries, opened);
    EXPECT_FALSE(result.reopened);
    EXPECT_FALSE(std::filesystem::exists(dir.file("members.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("memix.txt")));
    EXPECT_EQ(data.settings.Comment[0].trimmed(), "NICE ROUND");
}

TEST(ProgramSettingsSave, ChangedHostDirectoryReopensFromTheNewFolder) {
    TempDir dir;
    const std::string host = dir.file("host");
    std::filesystem::create_directory(host);
    writeMembers(host + "/members.txt", 3);
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    ASSERT_EQ(data.members.count(), 0);
    std::string opened = hostDirShown(data.settings);

    auto entries = programSettingsShown(data.settings);
    entries.hostDir = host;
    auto result = saveProgramSettings(data, entries, opened);

    EXPECT_TRUE(result.reopened);
    EXPECT_TRUE(result.report.ok());
    EXPECT_EQ(data.dataFolder(), host + "/");
    EXPECT_EQ(data.members.count(), 3);
    EXPECT_EQ(data.memberIndex.findRecord(102), 2);
    EXPECT_TRUE(std::filesystem::exists(host + "/memix.txt"));
    EXPECT_EQ(opened, host + "/");
    // The settings stay in the working folder.
    EXPECT_FALSE(std::filesystem::exists(host + "/settings.txt"));
    ClubData next(dir.path());
    ASSERT_TRUE(next.openDataFiles().ok());
    EXPECT_EQ(next.settings.HostDir.trimmed(), host + "/");
}

TEST(ProgramSettingsSave, MissingHostDirectoryIsReportedAndCanBeCorrected) {
    TempDir dir;
    writeMembers(dir.file("members.txt"), 2);
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    std::string opened = hostDirShown(data.settings);
    auto entries = programSettingsShown(data.settings);

    entries.hostDir = dir.file("nowhere");
    auto wrong = saveProgramSettings(data, entries, opened);
    EXPECT_TRUE(wrong.reopened);
    EXPECT_EQ(wrong.report.message(), "Wrong Path! Enter New Path in Default Settings");
    // The setting itself is saved, so the screen shows it again to be corrected.
    ClubData reread(dir.path());
    reread.openDataFiles();
    EXPECT_EQ(programSettingsShown(reread.settings).hostDir, dir.file("nowhere") + "/");

    // Back to the working folder: the files open again from there.
    entries.hostDir = "";
    auto fixed = saveProgramSettings(data, entries, opened);
    EXPECT_TRUE(fixed.reopened);
    EXPECT_TRUE(fixed.report.ok());
    EXPECT_EQ(data.members.count(), 2);
    EXPECT_EQ(data.memberIndex.findRecord(101), 1);
}

TEST(OperatorCodeCheck, OnlyCodesTheNumberPanelTakesAndThatProtectSomething) {
    using C = club::OperatorCodeCheck;
    struct Case {
        const char* typed;
        const char* repeated;
        const char* stored;
        C result;
    } cases[] = {
        {"", "", "1357", C::Accepted},               // no code: Maintenance open on purpose
        {"   ", "", "1357", C::Accepted},
        {"1357", "", "1357", C::Accepted},           // unchanged: no repeat needed
        {" 1357 ", "", "1357", C::Accepted},
        {"2468", "2468", "1357", C::Accepted},
        {"2468", "", "1357", C::NotRepeated},
        {"2468", "2469", "1357", C::NotRepeated},
        {"0123", "0123", "1357", C::LeavesMaintenanceOpen},  // sorts below "1": counts as no code
        {"0", "0", "", C::LeavesMaintenanceOpen},
        {"10", "10", "", C::Accepted},
        {"12AB", "12AB", "", C::NotDigits},          // the number panel takes digits only
        {"ABC", "", "ABC", C::NotDigits},            // an old stored code the panel cannot take
        {"123456789", "123456789", "", C::TooLong},
        {"12345678", "12345678", "", C::Accepted},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(club::checkOperatorCode(c.typed, c.repeated, c.stored), c.result) << c.typed << "/" << c.repeated;
        EXPECT_EQ(std::string(club::operatorCodeMessage(c.result)).empty(), c.result == C::Accepted);
    }
}
