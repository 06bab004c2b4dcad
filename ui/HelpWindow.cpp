/*
 * Shows the HTML help in one browser window that is built at the first request and reused after
 * that. A request checks the section against the anchors of the file, loads the page or a
 * not-found text, then sets the modality and brings the window to the front. The section shown is
 * remembered for callers to read.
 */
#include "ui/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "ui/HelpFile.h"
#include "ui/HelpKey.h"
#include "ui/Screen.h"

namespace ui {

HelpWindow::HelpWindow(const QString& helpFile, const QString& title) : file_(helpFile), title_(title) {}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::helpFileIn(const QString& folder, const QString& fileName) {
    return helpFileFor(folder, fileName);
}

void HelpWindow::showContents() { showSection("contents"); }

void HelpWindow::showSection(const std::string& section) {
    if (!browser_) {
        browser_ = std::make_unique<QTextBrowser>();
        browser_->setObjectName("helpWindow");
        browser_->setWindowTitle(title_);
        // As large as reads well, never larger than the display, and centred on it.
        QSize size(760, 640);
        // On a display with 800 x 600 free, nine tenths is 720 x 540, so the window opens at that
        // size and not at 760 x 640.
        if (QScreen* display = browser_->screen() ? browser_->screen() : QGuiApplication::primaryScreen())
            size = size.boundedTo(display->availableGeometry().size() * 9 / 10);
        browser_->resize(size);
        ui::centre(browser_.get());
        ui::closeOnEscape(browser_.get());
    }
    if (QFileInfo(file_).isFile()) {
        shown_ = QString::fromStdString(section);
        // A file that cannot be read gives an empty list and so falls back to the contents too.
        if (!helpSections(file_).contains(shown_)) shown_ = "contents";
        QUrl url = QUrl::fromLocalFile(file_);
        url.setFragment(shown_);
        browser_->setSource(url);
        browser_->scrollToAnchor(shown_);
    } else {
        // With no file there is no section, so shownSection() returns an empty string.
        shown_.clear();
        const QFileInfo missing(file_);
        const QString installed = QDir::cleanPath(missing.absolutePath() + "/" + InstalledHelpFolder);
        browser_->setPlainText(QString("The help file %1 was not found: it is looked for beside the program, in %2, "
                                       "and in %3.")
                                   .arg(missing.fileName(), missing.absolutePath(), installed));
    }
    // Opened over a screen that holds the keyboard to itself, the help has to hold it too to be
    // read; over any other screen it leaves the screen free.
    const QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality modality = modal && modal != browser_.get() ? Qt::ApplicationModal : Qt::NonModal;
    // Qt applies a new modality only when a window is shown, so a visible browser is hidden first
    // and shown again below.
    if (browser_->windowModality() != modality) {
        browser_->hide();
        browser_->setWindowModality(modality);
    }
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
}

void HelpWindow::close() {
    // The browser object stays, so the next request reuses it with its size.
    if (browser_) browser_->close();
}

}  // namespace ui
