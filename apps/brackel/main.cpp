// The club program: works in its club folder and opens on the access screen.
#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "club/ClubContext.h"
#include "core/ClubFolder.h"
#include "club/SeededRandom.h"
#include "club/screens/ClubApp.h"
#include "club/screens/QuilletProgram.h"
#include "core/ClubData.h"
#include "core/RemovableDrives.h"
#include "core/Seams.h"
#include "ui/HelpWindow.h"
#include "ui/QtPrompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Brackel");
    // The desktop matches the windows to the installed desktop entry (and its icon) by this name.
    QGuiApplication::setDesktopFileName("org.fairlow.Brackel");
    // The access screen and the menu hand over to each other; hiding one is not the end.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::QtPrompts prompts;
    // The user's club folder, made on first use, so the program finds the same club however it
    // is started (from the desktop, a terminal or ./run). It is also the working folder, which
    // the tournament program started from here shares.
    const QString clubFolder = QString::fromLocal8Bit(core::clubFolderFrom(
        std::getenv(core::ClubFolderVariable), std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    if (clubFolder.isEmpty() || !QDir().mkpath(clubFolder) || !QDir::setCurrent(clubFolder)) {
        prompts.tell(("Club Folder Not Available: " + clubFolder).toStdString());
        return 1;
    }
    core::ClubData data(QDir::currentPath().toStdString());
    core::SystemClock clock;
    club::SeededRandom random;
    club::ClubContext context(data, prompts, clock, random);

    const QString programFolder = QCoreApplication::applicationDirPath();
    club::screens::QuilletProgram quillet(programFolder);
    ui::HelpWindow help(ui::HelpWindow::helpFileIn(programFolder, "Brackel.html"), "Brackel Help");
    core::RemovableDrives drives;

    club::screens::ClubApp club(context, {quillet, help, drives});
    club.start();
    return QApplication::exec();
}
