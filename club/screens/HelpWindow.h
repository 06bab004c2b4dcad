#pragma once
// The real help-viewer seam: a browser window on the HTML help file shipped with the program.
#include <QString>
#include <QTextBrowser>
#include <memory>

#include "club/Platform.h"

namespace club::screens {

inline constexpr const char* HelpFileName = "Brackel.html";

class HelpWindow : public HelpViewer {
public:
    // helpFile: normally helpFileIn(QCoreApplication::applicationDirPath()).
    explicit HelpWindow(const QString& helpFile);
    ~HelpWindow() override;
    void showContents() override;
    void close() override;
    QTextBrowser* browser() const { return browser_.get(); }

    // Brackel.html beside the program in folder, or where an installation keeps it.
    static QString helpFileIn(const QString& folder);

private:
    QString file_;
    std::unique_ptr<QTextBrowser> browser_;
};

}  // namespace club::screens
