#pragma once
// What a club screen test stands on: a folder of its own, the club data on it, the context over it
// with the test doubles, the navigator a screen reports to, and finding and showing the real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "club/ClubContext.h"
#include "club/screens/ClubApp.h"
#include "club/screens/Navigator.h"
#include "core/ClubData.h"
#include "support/ClubDoubles.h"
#include "support/Doubles.h"
#include "support/ScreenHelpers.h"
#include "support/ReportDoubles.h"

namespace testing_support {

// The seams a context is made of, and the folder its data lives in.
struct ClubSeams {
    TempDir dir;
    FakePrompts prompts;
    FixedClock clock;
    FixedRandom random;
};

// The club data on that folder (its files not opened yet), the context over it and the navigator.
struct ClubFixture : ClubSeams {
    core::ClubData data{dir.path()};
    club::ClubContext ctx{data, prompts, clock, random};
    club::screens::Navigator nav;
};

// The club program as main() wires it over that folder, with recording platform doubles; its
// navigator is the program's own. Nothing is opened before app.start().
struct ClubProgramFixture : ClubFixture {
    RecorderTournament tournament;
    RecorderHelp help;
    FolderPlaces places;
    RecordedReports reports;  // what the program would show or print
    club::screens::ClubApp app{ctx, {tournament, help, places, &reports}};
    ~ClubProgramFixture() { deleteSelfDeletingScreens(); }
};

// An access key with Alt: the button shows itself pressed first and clicks a moment later, so this
// waits until no button of the screen is down.
inline void pressAccessKey(QWidget* screen, Qt::Key key) {
    QTest::keyClick(screen, key, Qt::AltModifier);
    const auto buttons = screen->findChildren<QPushButton*>();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::none_of(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->isDown(); }); }));
}

}  // namespace testing_support
