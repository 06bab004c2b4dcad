#include "club/screens/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "ui/Screen.h"

namespace club::screens {

HelpWindow::HelpWindow(const QString& helpFile) : file_(helpFile) {}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::helpFileIn(const QString& folder) { return QDir(folder).filePath(HelpFileName); }

void HelpWindow::showContents() {
    if (!browser_) {
        browser_ = std::make_unique<QTextBrowser>();
        browser_->setObjectName("helpWindow");
        browser_->setWindowTitle("Brackel Help");
        // As large as reads well, never larger than the display, and centred on it.
        QSize size(760, 640);
        if (QScreen* display = browser_->screen() ? browser_->screen() : QGuiApplication::primaryScreen())
            size = size.boundedTo(display->availableGeometry().size() * 9 / 10);
        browser_->resize(size);
        ui::centre(browser_.get());
    }
    if (QFileInfo(file_).isFile()) {
        browser_->setSource(QUrl::fromLocalFile(file_));
        browser_->scrollToAnchor("contents");
    } else {
        browser_->setPlainText(QString("The help file %1 was not found beside the program.").arg(file_));
    }
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
}

void HelpWindow::close() {
    if (browser_) browser_->close();
}

}  // namespace club::screens
