// The club program: works in the folder it is started in and opens on the access screen.
#include <QApplication>
#include <QDir>

#include "club/ClubContext.h"
#include "club/SeededRandom.h"
#include "club/screens/ClubApp.h"
#include "core/ClubData.h"
#include "core/Seams.h"
#include "ui/QtPrompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Brackel");

    core::ClubData data(QDir::currentPath().toStdString());
    ui::QtPrompts prompts;
    core::SystemClock clock;
    club::SeededRandom random;
    club::ClubContext context(data, prompts, clock, random);

    club::screens::ClubApp club(context);
    club.start();
    return QApplication::exec();
}
