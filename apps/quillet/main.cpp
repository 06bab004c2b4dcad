// The tournament program: works in the club folder (the club program's working folder, which
// it inherits when started from there), one copy at a time, and opens on its main form.
#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "club/SeededRandom.h"
#include "core/ClubFolder.h"
#include "core/InstanceLock.h"
#include "core/RemovableDrives.h"
#include "core/Seams.h"
#include "tournament/TournamentContext.h"
#include "tournament/TournamentData.h"
#include "tournament/screens/QuilletApp.h"
#include "ui/HelpWindow.h"
#include "ui/QtPrompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillet");
    // Screens hide the main form while they are open; that is not the end.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName("org.fairlow.Quillet");

    ui::QtPrompts prompts;
    // Started from the desktop it goes to the same club folder the club program uses.
    const QString clubFolder = QString::fromLocal8Bit(core::clubFolderFrom(
        std::getenv(core::ClubFolderVariable), std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    if (clubFolder.isEmpty() || !QDir().mkpath(clubFolder) || !QDir::setCurrent(clubFolder)) {
        prompts.tell(("Club Folder Not Available: " + clubFolder).toStdString());
        return 1;
    }
    const std::string folder = QDir::currentPath().toStdString() + "/";
    core::InstanceLock single(folder + "quillet.lck");
    if (!single.held()) {
        prompts.tell("Program Already Activated!");
        return 0;
    }

    tournament::TournamentData data(folder);
    core::SystemClock clock;
    club::SeededRandom random;
    tournament::TournamentContext context(data, prompts, clock, random);

    const QString programFolder = QCoreApplication::applicationDirPath();
    ui::HelpWindow help(ui::HelpWindow::helpFileIn(programFolder, "Quillet.html"), "Quillet Help");
    core::RemovableDrives drives;

    tournament::screens::QuilletApp quillet(context, {help, drives});
    quillet.start();
    return QApplication::exec();
}
