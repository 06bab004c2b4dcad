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
};

// A control below `root` by its object name; a missing one fails the test with its name.
template <typename W = QWidget>
W* find(const QObject* root, const QString& name) {
    W* w = root->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// The shown top-level window of that object name, if there is one.
inline QWidget* visibleWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Shows a screen and waits until it has the keyboard; false when it never got it.
inline bool showActive(QWidget* screen) {
    screen->show();
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen);
}

// An access key with Alt: the button shows itself pressed first and clicks a moment later, so this
// waits until no button of the screen is down.
inline void pressAccessKey(QWidget* screen, Qt::Key key) {
    QTest::keyClick(screen, key, Qt::AltModifier);
    const auto buttons = screen->findChildren<QPushButton*>();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::none_of(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->isDown(); }); }));
}

}  // namespace testing_support
