// "&Tournaments" in the club program starts the real tournament program built beside it; the
// club program waits, minimised and disabled, and comes back when the tournament program ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "club/screens/AccessScreen.h"
#include "club/screens/ClubApp.h"
#include "club/screens/MaintenanceMenu.h"
#include "club/screens/QuilletProgram.h"
#include "support/ClubFixture.h"

using namespace club;
using namespace club::screens;
using namespace testing_support;

namespace {
// The processes this test program started.
std::set<pid_t> children() {
    std::set<pid_t> pids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream list(task.path() / "children");
        pid_t pid;
        while (list >> pid) pids.insert(pid);
    }
    return pids;
}

pid_t lockHolder(const std::string& lockFile) {
    pid_t pid = 0;
    std::ifstream(lockFile) >> pid;
    return pid;
}

// The tournament program works in the club program's working folder; the test's own is put back.
struct WorkingFolder {
    explicit WorkingFolder(const std::string& folder) : before(QDir::currentPath()) { QDir::setCurrent(QString::fromStdString(folder)); }
    ~WorkingFolder() { QDir::setCurrent(before); }
    QString before;
};
}  // namespace

TEST(QuilletFromClub, TournamentsStartsTheBuiltProgramAndTheClubProgramWaits) {
    ClubFixture f;
    WorkingFolder work(f.dir.path());
    QuilletProgram quillet(QString(FAIRLOW_PROGRAM_DIR));
    ASSERT_TRUE(quillet.available()) << quillet.path().toStdString();
    RecorderHelp help;
    FolderPlaces places;
    ClubApp app(f.ctx, {quillet, help, places});
    app.start();
    QTest::keyClick(&app.access(), Qt::Key_M);
    ASSERT_TRUE(app.maintenance().isVisible());

    const std::set<pid_t> before = children();
    bool started = false, minimised = false, disabled = false;
    pid_t holder = 0;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++polls;
        std::set<pid_t> now = children();
        pid_t child = 0;
        for (pid_t p : now)
            if (!before.count(p)) child = p;
        holder = lockHolder(f.dir.file("quillet.lck"));
        // Started for good: it holds its single-instance lock and has written its settings file.
        started = child != 0 && holder == child && std::filesystem::exists(f.dir.file("tntset.txt"));
        if (started || polls > 600) {
            minimised = app.maintenance().isMinimized();
            disabled = !app.maintenance().isEnabled();
            poll.stop();
            if (child != 0) ::kill(child, SIGTERM);
        }
    });
    poll.start(50);
    app.maintenance().findChild<QAction*>("tournamentsItem")->trigger();

    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Start Quillet?"});
    EXPECT_TRUE(started) << "quillet did not start in the club folder";
    EXPECT_TRUE(minimised);
    EXPECT_TRUE(disabled);
    EXPECT_EQ(std::filesystem::file_size(f.dir.file("tntset.txt")), 504u);
    EXPECT_FALSE(app.maintenance().isMinimized());
    EXPECT_TRUE(app.maintenance().isEnabled());
    EXPECT_TRUE(f.data.members.isOpen());
}
