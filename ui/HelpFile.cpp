/*
 * Tests two paths on disk in turn; the result may name a file that does not exist, so the caller
 * still has to check.
 */
#include "ui/HelpFile.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

QString helpFileFor(const QString& programFolder, const QString& fileName) {
    const QDir folder(programFolder);
    const QString beside = folder.filePath(fileName);
    if (QFileInfo(beside).isFile()) return beside;
    // From /usr/bin this cleans to /usr/share/fairlow/ and the file name.
    const QString installed = QDir::cleanPath(folder.filePath(QString(InstalledHelpFolder) + "/" + fileName));
    if (QFileInfo(installed).isFile()) return installed;
    return beside;
}

}  // namespace ui
