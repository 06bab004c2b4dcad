#pragma once
// The real report output: the display window, and paper through Qt's printing (printer, print
// preview or a PDF file), with the printer set-up and fixed-pitch font dialogs before it.
#include <QString>
#include <functional>

#include "core/Seams.h"
#include "report/Output.h"

class QFont;
class QPrinter;
class QWidget;

namespace ui {

class PrintedReports : public report::Output {
public:
    explicit PrintedReports(core::Prompts& prompts) : prompts_(prompts) {}

    // Called when a display window opens, and when it closes (the program hides and brings back
    // the window that asked for it).
    std::function<void()> displayOpened;
    std::function<void()> displayClosed;

    void display(const report::Report& report) override;
    void displayGrid(const report::Grid& grid) override;
    report::PrintOutcome print(const report::Report& report) override;

    enum class Target { Printer, PdfFile };
    // Renders onto a printer that is set up. A printer that does not answer asks " Check Printer! ":
    // OK tries again, Cancel gives up; a PDF file that cannot be written says so (" Error Number ").
    report::PrintOutcome printOn(const report::Report& report, QPrinter& printer, const QFont& font,
                                 Target target = Target::Printer);

private:
    bool chooseFont(QFont& font);
    core::Prompts& prompts_;
    QString lastPdfFolder_;
};

}  // namespace ui
