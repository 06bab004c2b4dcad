#pragma once
// What a tournament screen test stands on: a folder of its own with the program's files, the
// context over it with the test doubles, and the program wired as main() wires it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <optional>
#include <vector>

#include "support/ClubDoubles.h"
#include "support/Doubles.h"
#include "support/ScreenHelpers.h"
#include "tournament/TournamentContext.h"
#include "tournament/TournamentData.h"
#include "tournament/screens/QuilletApp.h"
#include "../TournamentBuilders.h"

namespace tournament_testing {

using namespace testing_support;

struct TournamentSeams {
    TempDir dir;
    FakePrompts prompts;
    FixedClock clock;
    FixedRandom random;
    RecorderHelp help;
    FolderPlaces places;
};

struct TournamentFixture : TournamentSeams {
    tournament::TournamentData data{dir.path()};
    tournament::TournamentContext ctx{data, prompts, clock, random};
    tournament::screens::Navigator nav;

    // Course settings and tournament files as an earlier session left them.
    void seedSettings(const std::vector<const char*>& names) {
        std::vector<tournament::CourseSettingRecord> records;
        for (const char* n : names) records.push_back(setting(n));
        ASSERT_TRUE(writeRecords(dir.file(tournament::CourseSettingsFileName), records));
    }
    void seedTournament(const char* file, int settingNo, const std::vector<tournament::PlayerRecord>& players) {
        std::vector<tournament::PlayerRecord> stamped = players;
        for (auto& p : stamped) p.CourseSettingNo = static_cast<std::int16_t>(settingNo);
        ASSERT_TRUE(writeRecords(dir.file(file), stamped));
    }
};

// The program as main() wires it over the fixture's folder.
struct QuilletFixture : TournamentFixture {
    std::optional<tournament::screens::QuilletApp> app;
    void start() {
        app.emplace(ctx, tournament::screens::QuilletPlatform{help, places});
        app->start();
    }
    ~QuilletFixture() {
        testing_support::deleteSelfDeletingScreens();
        app.reset();
        QCoreApplication::processEvents();
    }
};

}  // namespace tournament_testing
