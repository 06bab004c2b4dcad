#pragma once
// The real report output: the display window, and paper through Qt's printing (printer, print
// preview or a PDF file). One dialog chooses where the report goes and shows the printer font;
// the font, the folder a PDF was saved in and the printer last used are remembered.
#include <QString>
#include <functional>

#include "core/Seams.h"
#include "report/Output.h"

class QFont;
class QPrinter;
class QWidget;

namespace ui {

// A report's caption as a file name: runs of blanks made one, characters that no file system
// takes (/ \ : * ? " < > | and control characters) left out, no leading dot; "report" when
// nothing is left. Without the extension.
QString reportFileName(const QString& caption);

// The file both programs keep their paper choices in, in the user's configuration folder.
QString defaultPrintMemoryFile();

class PrintedReports : public report::Output {
public:
    // `memoryFile` keeps the choices between runs; an empty name keeps them for this run only.
    explicit PrintedReports(core::Prompts& prompts, QString memoryFile = defaultPrintMemoryFile());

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

    // The printer font reports print in: the one last chosen, else the fixed-pitch default.
    QFont printerFont();
    // The folder the next PDF file is offered in: the one last saved in, else the home folder.
    QString pdfFolder();

private:
    void load();
    void save();
    bool chooseFont(QWidget* parent);

    core::Prompts& prompts_;
    QString memoryFile_;
    bool loaded_ = false;
    QString font_;     // QFont::toString() of the chosen font, empty for the default
    QString folder_;   // the folder of the last PDF file
    QString printer_;  // the printer last printed on
};

}  // namespace ui
