/*
 * Sends a report to a window of its own or to paper, and keeps three choices (font, PDF folder,
 * printer) as strings. The choices are read from the memory file once, on first need, and written
 * back together after a change. print() asks for the destination first, then sets up one QPrinter
 * for it; the printer and PDF paths end in printOn(), which reports failures, while the preview
 * calls the renderer directly whenever it wants pages.
 */
#include "ui/PrintedReports.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "ui/ReportRenderer.h"
#include "ui/ReportWindow.h"
#include "ui/ResultsGridWindow.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace ui {

QString reportFileName(const QString& caption) {
    QString name;
    // A refused character becomes a blank, so the words around it stay apart: "Club: A/B" turns
    // into "Club  A B", and simplified() below makes that "Club A B".
    for (const QChar c : caption) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)) name += ' ';
        else name += c;
    }
    // Must come before the dots are stripped: "/.x" is " .x" at this point, and its dot leads the
    // name only once the blank is gone.
    name = name.simplified();
    while (name.startsWith('.')) name = name.mid(1).trimmed();
    return name.isEmpty() ? QStringLiteral("report") : name;
}

QString defaultPrintMemoryFile() {
    // With no writable location the result is empty, and an empty name turns off both load() and
    // save().
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + "/fairlow/printing.ini";
}

// The prompts are held by reference and must outlive this object.
PrintedReports::PrintedReports(core::Prompts& prompts, QString memoryFile)
    : prompts_(prompts), memoryFile_(std::move(memoryFile)) {}

// Runs once, so a later call cannot put the stored values back over choices made since. A key that
// is absent reads as an empty string, which stands for "nothing chosen yet".
void PrintedReports::load() {
    if (loaded_) return;
    loaded_ = true;
    if (memoryFile_.isEmpty()) return;
    QSettings memory(memoryFile_, QSettings::IniFormat);
    font_ = memory.value("printerFont").toString();
    folder_ = memory.value("pdfFolder").toString();
    printer_ = memory.value("printer").toString();
}

// Writes all three values, so load() must have run before: otherwise a choice not yet read would
// be stored as empty. chooseFont() loads through printerFont(), and print() loads at its start.
void PrintedReports::save() {
    if (memoryFile_.isEmpty()) return;
    // Only a convenience: a folder that cannot be written leaves the choices for this run.
    QSettings memory(memoryFile_, QSettings::IniFormat);
    memory.setValue("printerFont", font_);
    memory.setValue("pdfFolder", folder_);
    memory.setValue("printer", printer_);
    memory.sync();
}

QFont PrintedReports::printerFont() {
    load();
    QFont font = defaultReportFont();
    if (!font_.isEmpty()) {
        QFont chosen;
        // Parsed into a separate font, so stored text that QFont cannot read leaves the default in
        // place.
        if (chosen.fromString(font_)) font = chosen;
    }
    return font;
}

QString PrintedReports::pdfFolder() {
    load();
    // The folder may have been removed or renamed since it was stored, hence the check on each
    // call.
    return !folder_.isEmpty() && QFileInfo(folder_).isDir() ? folder_ : QDir::homePath();
}

namespace {

enum class PaperChoice { Print, Preview, Pdf, Cancel };

QString fontText(const QFont& font) { return font.family(); }

}  // namespace

// The window has no parent and deletes itself when closed. Its closed handler uses this object,
// which therefore has to live at least as long as the window.
void PrintedReports::display(const report::Report& report) {
    auto* window = new ReportWindow(report, prompts_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &ReportWindow::closed, window, [this] {
        if (displayClosed) displayClosed();
    });
    // Called after the closed handler is connected and before the window is shown.
    if (displayOpened) displayOpened();
    window->show();
    window->raise();
    window->activateWindow();
}

// Follows the same order and lifetime rules as display().
void PrintedReports::displayGrid(const report::Grid& grid) {
    auto* window = new ResultsGridWindow(grid, prompts_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &ResultsGridWindow::closed, window, [this] {
        if (displayClosed) displayClosed();
    });
    if (displayOpened) displayOpened();
    window->show();
    window->raise();
    window->activateWindow();
}

bool PrintedReports::chooseFont(QWidget* parent) {
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, printerFont(), parent, "Printer Font", QFontDialog::MonospacedFonts);
    if (!ok) return false;
    // Stored in the form that printerFont() reads back with fromString(). A cancelled dialog has
    // returned before this and changes nothing.
    font_ = font.toString();
    save();
    return true;
}

report::PrintOutcome PrintedReports::printOn(const report::Report& report, QPrinter& printer, const QFont& font,
                                             Target target) {
    // Each pass renders the whole report again from its first page, so trying again after a
    // failure partway repeats the pages already sent.
    for (;;) {
        bool done;
        {
            // The inner block ends the busy cursor before a question is asked.
            BusyCursor busy;
            done = renderReport(report, printer, font);
        }
        if (done) return report::PrintOutcome::Printed;
        // A file is not tried again: the message has just an OK button and the outcome is Failed.
        if (target == Target::PdfFile) {
            prompts_.ask("Could not write " + printer.outputFileName().toStdString(), core::PromptButtons::Ok,
                         core::PromptIcon::Exclamation, " Error Number ");
            return report::PrintOutcome::Failed;
        }
        // Giving up here counts as Failed; Cancelled is kept for leaving one of the dialogs in
        // print().
        if (prompts_.ask("", core::PromptButtons::OkCancel, core::PromptIcon::Exclamation, " Check Printer! ") !=
            core::PromptAnswer::Ok)
            return report::PrintOutcome::Failed;
    }
}

report::PrintOutcome PrintedReports::print(const report::Report& report) {
    load();
    const QString caption = fromRecord(report.caption).trimmed();
    // Taken before the choice dialog opens, so the dialogs after it belong to the window that
    // asked and not to one already destroyed.
    QWidget* parent = QApplication::activeWindow();

    // One dialog: where the report goes, with the printer font shown and changed only on request.
    PaperChoice choice = PaperChoice::Cancel;
    {
        QDialog dialog(parent);
        dialog.setObjectName("paperChoice");
        dialog.setWindowTitle("Print");
        auto* text = new QLabel(caption.isEmpty() ? QString("Print the report") : caption, &dialog);
        auto* fontLabel = new QLabel("Printer font:", &dialog);
        auto* fontButton = new QPushButton(fontText(printerFont()), &dialog);
        fontButton->setObjectName("fontButton");
        // Push buttons in a dialog are auto-default; without this, Enter on the font button would
        // open the font dialog instead of printing.
        fontButton->setAutoDefault(false);
        fontLabel->setBuddy(fontButton);
        fontLabel->setText("Printer &font:");
        QObject::connect(fontButton, &QPushButton::clicked, &dialog, [&] {
            if (chooseFont(&dialog)) fontButton->setText(fontText(printerFont()));
        });
        auto* box = new QDialogButtonBox(&dialog);
        auto* print = box->addButton("&Print...", QDialogButtonBox::AcceptRole);
        auto* preview = box->addButton("Pre&view...", QDialogButtonBox::ActionRole);
        auto* pdf = box->addButton("Save as P&DF...", QDialogButtonBox::ActionRole);
        box->addButton(QDialogButtonBox::Cancel);
        print->setObjectName("printChoice");
        preview->setObjectName("previewChoice");
        pdf->setObjectName("pdfChoice");
        print->setDefault(true);  // Enter prints, as the plain printer set-up would
        // Listens to clicked because buttons with ActionRole do not make the box emit accepted or
        // rejected. The font button is outside the box, so changing the font leaves the dialog
        // open.
        QObject::connect(box, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton* b) {
            choice = b == print ? PaperChoice::Print
                   : b == preview ? PaperChoice::Preview
                   : b == pdf ? PaperChoice::Pdf
                              : PaperChoice::Cancel;
            dialog.done(choice == PaperChoice::Cancel ? QDialog::Rejected : QDialog::Accepted);
        });
        auto* fontRow = new QHBoxLayout;
        fontRow->addWidget(fontLabel);
        fontRow->addWidget(fontButton, 1);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(text);
        layout->addLayout(fontRow);
        layout->addWidget(box);
        print->setFocus();
        // Escape or closing the window ends the dialog without a button click, and counts as
        // Cancel.
        if (dialog.exec() != QDialog::Accepted) choice = PaperChoice::Cancel;
    }
    if (choice == PaperChoice::Cancel) return report::PrintOutcome::Cancelled;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(caption);
    // Read after the dialog has closed, so a font changed in it is used for this report.
    const QFont font = printerFont();
    switch (choice) {
        case PaperChoice::Print: {
            // A remembered printer that is no longer installed is passed over, and the set-up
            // dialog starts on the default one.
            if (!printer_.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printer_))
                printer.setPrinterName(printer_);
            QPrintDialog setup(&printer, parent);
            setup.setObjectName("printSetup");
            // The renderer draws all pages of the report, so a page range could not be honoured.
            setup.setOption(QAbstractPrintDialog::PrintPageRange, false);
            setup.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
            if (setup.exec() != QDialog::Accepted) return report::PrintOutcome::Cancelled;
            // Output that the dialog sends to a file has another format and does not replace the
            // remembered printer.
            if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
                printer_ = printer.printerName();
                save();
            }
            return printOn(report, printer, font);
        }
        case PaperChoice::Preview: {
            QPrintPreviewDialog preview(&printer, parent);
            preview.setObjectName("printPreview");
            preview.setWindowTitle(caption.isEmpty() ? QString("Print Preview") : caption);
            // The preview asks for the pages again when its page set-up changes, so the drawing
            // must be repeatable. The references stay valid because exec() returns before they go
            // out of scope.
            QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                             [&](QPrinter* p) { renderReport(report, *p, font); });
            preview.resize(900, 1000);
            // The preview is accepted when the user prints from it; just closing it is Cancelled.
            return preview.exec() == QDialog::Accepted ? report::PrintOutcome::Printed
                                                       : report::PrintOutcome::Cancelled;
        }
        case PaperChoice::Pdf: {
            QFileDialog files(parent, "Save as PDF", pdfFolder(), "PDF files (*.pdf)");
            files.setObjectName("pdfFileDialog");
            files.setAcceptMode(QFileDialog::AcceptSave);
            files.setFileMode(QFileDialog::AnyFile);
            files.setDefaultSuffix("pdf");
            files.selectFile(reportFileName(caption) + ".pdf");
            if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
                return report::PrintOutcome::Cancelled;
            QString path = files.selectedFiles().first();
            // The default suffix is added to names without one. This covers the others:
            // "scores.txt" becomes "scores.txt.pdf", while "scores.PDF" stays.
            if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            const report::PrintOutcome done = printOn(report, printer, font, Target::PdfFile);
            // The folder is remembered after a successful write, so one that failed is not offered
            // next time.
            if (done == report::PrintOutcome::Printed) {
                folder_ = QFileInfo(path).absolutePath();
                save();
            }
            return done;
        }
        case PaperChoice::Cancel: break;
    }
    return report::PrintOutcome::Cancelled;
}

}  // namespace ui
