/*
 * Shows a local help file in a text browser that is made on the first call and then reused;
 * closing only hides it, so the next call brings the same window back.
 */
#include "club/screens/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "ui/HelpFile.h"

namespace club::screens {

HelpWindow::HelpWindow(const QString& helpFile) : file_(helpFile) {}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::helpFileIn(const QString& folder) { return ui::helpFileFor(folder, HelpFileName); }

void HelpWindow::showContents() {
    if (!browser_) {
        browser_ = std::make_unique<QTextBrowser>();
        browser_->setObjectName("helpWindow");
        browser_->setWindowTitle("Brackel Help");
        browser_->resize(720, 560);
    }
    // Tested on each call, so a file put in place later is found; a folder or missing path gives
    // the message.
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
