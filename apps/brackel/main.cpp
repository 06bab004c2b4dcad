// The club program: works in the folder it is started in and opens on the access screen.
#include <QApplication>
#include <QDir>

#include "club/ClubContext.h"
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
    // The access screen and the menu hand over to each other; hiding one is not the end.
    QApplication::setQuitOnLastWindowClosed(false);

    core::ClubData data(QDir::currentPath().toStdString());
    ui::QtPrompts prompts;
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
