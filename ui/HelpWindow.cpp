#include "ui/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ui {

HelpWindow::HelpWindow(const QString& helpFile, const QString& title) : file_(helpFile), title_(title) {}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::helpFileIn(const QString& folder, const QString& fileName) {
    return QDir(folder).filePath(fileName);
}

void HelpWindow::showContents() {
    if (!browser_) {
        browser_ = std::make_unique<QTextBrowser>();
        browser_->setObjectName("helpWindow");
        browser_->setWindowTitle(title_);
        browser_->resize(720, 560);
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

}  // namespace ui
