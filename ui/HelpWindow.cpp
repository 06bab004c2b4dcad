#include "ui/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "ui/HelpFile.h"
#include "ui/Screen.h"

namespace ui {

HelpWindow::HelpWindow(const QString& helpFile, const QString& title) : file_(helpFile), title_(title) {}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::helpFileIn(const QString& folder, const QString& fileName) {
    return helpFileFor(folder, fileName);
}

void HelpWindow::showContents() {
    if (!browser_) {
        browser_ = std::make_unique<QTextBrowser>();
        browser_->setObjectName("helpWindow");
        browser_->setWindowTitle(title_);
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

}  // namespace ui
