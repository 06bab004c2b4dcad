#pragma once
// The real help-viewer seam of both programs: a browser window on the HTML help file shipped
// beside the program.
#include <QString>
#include <QTextBrowser>
#include <memory>
#include <string>

#include "core/Platform.h"

namespace ui {

class HelpWindow : public core::HelpViewer {
public:
    // helpFile: normally helpFileIn(QCoreApplication::applicationDirPath(), "Brackel.html");
    // title: the window's caption.
    HelpWindow(const QString& helpFile, const QString& title);
    ~HelpWindow() override;
    void showContents() override;
    // Opens at the part named section; a file without that part opens at its contents.
    void showSection(const std::string& section) override;
    void close() override;
    // The part the window was last opened at ("contents" for the contents page).
    QString shownSection() const { return shown_; }
    QTextBrowser* browser() const { return browser_.get(); }

    static QString helpFileIn(const QString& folder, const QString& fileName);

private:
    QString file_;
    QString title_;
    QString shown_;
    std::unique_ptr<QTextBrowser> browser_;
};

}  // namespace ui
