#include "club/screens/QuilletProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace club::screens {

QuilletProgram::QuilletProgram(const QString& folder) : path_(QDir(folder).filePath("quillet")) {}

bool QuilletProgram::available() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly);
}

void QuilletProgram::runAndWait() {
    QProcess process;
    process.setProgram(path_);
    // It shares this program's console and working folder, and is told that folder is the club
    // folder, so it works where this program works however that was chosen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BRACKEL_CLUB_DIR", QDir::currentPath());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    if (!process.waitForStarted(-1)) return;
    // Windows keep repainting while we wait; input stays queued for windows that are disabled meanwhile.
    while (process.state() != QProcess::NotRunning) {
        if (process.waitForFinished(50)) break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace club::screens
