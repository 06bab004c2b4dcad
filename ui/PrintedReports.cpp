#include "ui/PrintedReports.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ReportRenderer.h"
#include "ui/ReportWindow.h"
#include "ui/ResultsGridWindow.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace ui {

namespace {

enum class PaperChoice { Print, Preview, Pdf, Cancel };

// Paper, a preview first, or a PDF file: Enter prints, as the plain printer set-up would.
PaperChoice askPaperChoice(const QString& caption) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName("paperChoice");
    dialog.setWindowTitle("Print");
    auto* text = new QLabel(caption.trimmed().isEmpty() ? QString("Print the report") : caption.trimmed(), &dialog);
    auto* box = new QDialogButtonBox(&dialog);
    auto* print = box->addButton("&Print...", QDialogButtonBox::AcceptRole);
    auto* preview = box->addButton("Pre&view...", QDialogButtonBox::ActionRole);
    auto* pdf = box->addButton("Save as P&DF...", QDialogButtonBox::ActionRole);
    box->addButton(QDialogButtonBox::Cancel);
    print->setObjectName("printChoice");
    preview->setObjectName("previewChoice");
    pdf->setObjectName("pdfChoice");
    print->setDefault(true);
    PaperChoice choice = PaperChoice::Cancel;
    QObject::connect(box, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton* b) {
        if (b == print) choice = PaperChoice::Print;
        else if (b == preview) choice = PaperChoice::Preview;
        else if (b == pdf) choice = PaperChoice::Pdf;
        dialog.done(choice == PaperChoice::Cancel ? QDialog::Rejected : QDialog::Accepted);
    });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(box);
    dialog.exec();
    return choice;
}

}  // namespace

void PrintedReports::display(const report::Report& report) {
    auto* window = new ReportWindow(report, prompts_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &ReportWindow::closed, window, [this] {
        if (displayClosed) displayClosed();
    });
    if (displayOpened) displayOpened();
    window->show();
    window->raise();
    window->activateWindow();
}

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

bool PrintedReports::chooseFont(QFont& font) {
    bool ok = false;
    font = QFontDialog::getFont(&ok, defaultReportFont(), QApplication::activeWindow(), "Printer Font",
                                QFontDialog::MonospacedFonts);
    return ok;
}

report::PrintOutcome PrintedReports::printOn(const report::Report& report, QPrinter& printer, const QFont& font,
                                             Target target) {
    for (;;) {
        bool done;
        {
            BusyCursor busy;
            done = renderReport(report, printer, font);
        }
        if (done) return report::PrintOutcome::Printed;
        if (target == Target::PdfFile) {
            prompts_.ask("Could not write " + printer.outputFileName().toStdString(), core::PromptButtons::Ok,
                         core::PromptIcon::Exclamation, " Error Number ");
            return report::PrintOutcome::Failed;
        }
        if (prompts_.ask("", core::PromptButtons::OkCancel, core::PromptIcon::Exclamation, " Check Printer! ") !=
            core::PromptAnswer::Ok)
            return report::PrintOutcome::Failed;
    }
}

report::PrintOutcome PrintedReports::print(const report::Report& report) {
    const QString caption = fromRecord(report.caption);
    const PaperChoice choice = askPaperChoice(caption);
    if (choice == PaperChoice::Cancel) return report::PrintOutcome::Cancelled;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(caption.trimmed());
    QFont font;
    switch (choice) {
        case PaperChoice::Print: {
            QPrintDialog setup(&printer, QApplication::activeWindow());
            setup.setOption(QAbstractPrintDialog::PrintPageRange, false);
            setup.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
            if (setup.exec() != QDialog::Accepted || !chooseFont(font)) return report::PrintOutcome::Cancelled;
            return printOn(report, printer, font);
        }
        case PaperChoice::Preview: {
            if (!chooseFont(font)) return report::PrintOutcome::Cancelled;
            QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
            preview.setObjectName("printPreview");
            preview.setWindowTitle(caption.trimmed().isEmpty() ? QString("Print Preview") : caption.trimmed());
            QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                             [&](QPrinter* p) { renderReport(report, *p, font); });
            preview.resize(900, 1000);
            return preview.exec() == QDialog::Accepted ? report::PrintOutcome::Printed
                                                       : report::PrintOutcome::Cancelled;
        }
        case PaperChoice::Pdf: {
            const QString folder = lastPdfFolder_.isEmpty() ? QDir::homePath() : lastPdfFolder_;
            QString name = caption.trimmed().isEmpty() ? QString("report") : caption.trimmed();
            QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), "Save as PDF",
                                                        folder + "/" + name + ".pdf", "PDF files (*.pdf)");
            if (path.isEmpty() || !chooseFont(font)) return report::PrintOutcome::Cancelled;
            if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
            lastPdfFolder_ = QFileInfo(path).absolutePath();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return printOn(report, printer, font, Target::PdfFile);
        }
        case PaperChoice::Cancel: break;
    }
    return report::PrintOutcome::Cancelled;
}

}  // namespace ui
