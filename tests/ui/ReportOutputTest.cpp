// Reports on real widgets and real printing: a PDF rendered offscreen, and the display window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <functional>

#include "support/Doubles.h"
#include "ui/PrintedReports.h"
#include "ui/ReportRenderer.h"
#include "ui/ReportWindow.h"
#include "ui/ResultsGridWindow.h"

using testing_support::FakePrompts;
using testing_support::TempDir;

namespace {

// A bold heading and 120 body lines in columns: three pages at the break at line 54.
report::Report sample() {
    report::Report r;
    r.caption = "Membership Listing MEN";
    r.addBold("   CODE  MEMBER NAME");
    for (int i = 1; i <= 120; ++i) {
        char buf[64];
        // Every line is 3 + 4 + 2 + 6 + 9 + 8 = 32 characters wide, well within buf. For i = 2 the
        // amount is 2 * 1.5, printed as 3.00.
        std::snprintf(buf, sizeof buf, "   %4d  MEMBER%-9d%8.2f", i, i, i * 1.5);
        r.add(buf);
    }
    return r;
}

// The PDF's pages as text, split at form feeds; empty when pdftotext is not installed.
QStringList pdfPages(const QString& path) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return {};
    QProcess p;
    // The final "-" sends the text to standard output, where it is read below; -layout keeps the
    // columns side by side.
    p.start(tool, {"-layout", path, "-"});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    // pdftotext ends each page with a form feed, so three pages split into four pieces, the last
    // one empty.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Counts the page objects in the raw bytes, so it works without pdftotext. [^s] keeps the /Type
// /Pages nodes of the page tree out of the count, and Latin-1 turns each byte into one character,
// so binary data does no harm. A file that cannot be opened gives -1, which no page count equals.
int pdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString bytes = QString::fromLatin1(f.readAll());
    return static_cast<int>(bytes.count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST(ReportRenderer, PdfHasThePagesAndTheAlignedText) {
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("listing.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    FakePrompts prompts;
    ui::PrintedReports out(prompts);
    ASSERT_EQ(out.printOn(sample(), printer, ui::defaultReportFont(), ui::PrintedReports::Target::PdfFile),
              report::PrintOutcome::Printed);
    EXPECT_TRUE(prompts.asked.empty());

    // 121 lines from line 3 with a break at 54: 51 + 51 + 19.
    EXPECT_EQ(pdfPageCount(path), 3);
    const QStringList pages = pdfPages(path);
    // The page count above has been checked by now; only the comparison of the text is skipped.
    if (pages.isEmpty()) GTEST_SKIP() << "pdftotext is not installed: the text is not read back";
    ASSERT_EQ(pages.size(), 3);
    // pdftotext rebuilds the blanks between words from their positions, so only words are compared.
    auto words = [](QString s) { return s.replace(QRegularExpression("\\s+"), " "); };
    EXPECT_TRUE(words(pages[0]).contains("CODE MEMBER NAME 1 MEMBER1 1.50 2 MEMBER2 3.00"));
    // The heading takes one of the 51 lines, so page one ends at member 50, page two holds 51 to
    // 101 and page three 102 to 120.
    EXPECT_TRUE(words(pages[0]).contains("MEMBER50 75.00"));
    EXPECT_FALSE(pages[0].contains("MEMBER51 "));
    EXPECT_TRUE(words(pages[1]).trimmed().startsWith("51 MEMBER51 76.50"));
    EXPECT_TRUE(words(pages[2]).trimmed().startsWith("102 MEMBER102 153.00"));
    EXPECT_TRUE(words(pages[2]).trimmed().endsWith("120 MEMBER120 180.00"));
}

TEST(ReportRenderer, AFileThatCannotBeWrittenIsAnErrorNotAPrintedReport) {
    TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folders are never created, so the printer cannot open its output file.
    printer.setOutputFileName(QString::fromStdString(dir.file("missing/folder/out.pdf")));
    FakePrompts prompts;
    ui::PrintedReports out(prompts);
    EXPECT_EQ(out.printOn(sample(), printer, ui::defaultReportFont(), ui::PrintedReports::Target::PdfFile),
              report::PrintOutcome::Failed);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, " Error Number ");
}

TEST(ReportRenderer, APrinterThatDoesNotAnswerAsksCheckPrinterUntilCancelled) {
    // A real printer device that cannot start, standing for a printer switched off.
    TempDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("off/line.pdf")));
    FakePrompts prompts;
    // Ok tries the printer again, which fails again and asks a second time; Cancel then ends it.
    // That is why two prompts are expected, and the outcome is still Failed.
    prompts.answers = {core::PromptAnswer::Ok, core::PromptAnswer::Cancel};
    ui::PrintedReports out(prompts);
    // Without a Target argument the failure is handled as a printer's, with a question that can be
    // repeated, and not as the single error message a PdfFile gets.
    EXPECT_EQ(out.printOn(sample(), printer, ui::defaultReportFont()), report::PrintOutcome::Failed);
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[0].title, " Check Printer! ");
    EXPECT_EQ(prompts.asked[1].title, " Check Printer! ");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
}

// Characters a file system may refuse become blanks, runs of blanks shrink to one, and blanks at
// the ends and leading dots go. "Gross/Net: A*B?" turns into "Gross Net  A B " and then "Gross Net
// A B". When nothing is left, the name is "report".
TEST(ReportFileName, IsTheCaptionCleanedForAFileSystem) {
    const std::pair<const char*, const char*> cases[] = {
        {"Net  Round Robin Grouped", "Net Round Robin Grouped"},
        {" Membership Listing BLEAGUE ", "Membership Listing BLEAGUE"},
        {"Gross/Net: A*B?", "Gross Net A B"},
        {"a\tb\\c\"d<e>f|g", "a b c d e f g"},
        {"..hidden", "hidden"},
        {"", "report"},
        {"  / ", "report"},
    };
    for (const auto& [caption, name] : cases) EXPECT_EQ(ui::reportFileName(caption), name) << caption;
}

// Answers the modal dialogs of a print as they come up, by their object names, and keeps the
// order they came in; a dialog no step expects is cancelled, so a test fails instead of waiting.
class DialogScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    // Taken strictly in order: only the next step is compared with a dialog, so one that comes up
    // early is cancelled and the step stays waiting.
    std::vector<std::pair<QString, Step>> steps;
    // Holds the unexpected dialogs too, so comparing it with the full list also shows that no
    // extra dialog came up.
    QStringList seen;

    // print does not return while its dialogs are open, so the test cannot act on them itself. The
    // timer keeps firing in the dialogs' own event loop and finds them there.
    DialogScript() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        // A dialog stays in front for many polls but is handled once. After another dialog has
        // been in front it counts as new, which is how paperChoice can be seen twice around the
        // font dialog.
        if (!w || w == last_) return;
        last_ = w;
        // The font dialog is recognised by its class, and the steps call it fontDialog.
        const QString name = qobject_cast<QFontDialog*>(w) ? QString("fontDialog") : w->objectName();
        seen << name;
        if (next_ < steps.size() && steps[next_].first == name) {
            Step step = steps[next_++].second;
            // Runs from the event loop after poll has returned, so a step that opens a further
            // dialog does not hold poll up. With w as the context the call is dropped if the
            // dialog is destroyed first.
            QTimer::singleShot(0, w, [w, step] { step(w); });
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            QTimer::singleShot(0, d, &QDialog::reject);
        }
    }
    QTimer timer_;
    // A QPointer turns null when the dialog is destroyed, so a later dialog at the same address is
    // not taken for the old one.
    QPointer<QWidget> last_;
    std::size_t next_ = 0;
};

void click(QWidget* dialog, const char* button) {
    auto* b = dialog->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// The caption matters for the PDF tests because the offered file name is made from it.
report::Report captioned(const char* caption) {
    report::Report r = sample();
    r.caption = caption;
    return r;
}

TEST(PaperDialogs, APdfTakesTwoDialogsWithACleanNameAndTheLastFolderIsOfferedNextTime) {
    TempDir dir;
    // Both PrintedReports objects below are given this file; it is the only thing that carries the
    // folder from one to the other.
    const QString memory = QString::fromStdString(dir.file("printing.ini"));
    const QString folder = QString::fromStdString(dir.file("pdfs"));
    ASSERT_TRUE(QDir().mkpath(folder));
    FakePrompts prompts;
    QString offeredFolder, offeredName;
    // Makes a step that notes what the dialog offers and then accepts path instead. path is
    // captured by copy because the step runs after saveIn has returned; the offered values are
    // captured by reference so the test can read them.
    auto saveIn = [&](const QString& path) {
        return [&, path](QWidget* w) {
            auto* files = static_cast<QFileDialog*>(w);
            offeredFolder = files->directory().absolutePath();
            // The name box is a child widget of Qt's own file dialog; a native dialog would not
            // have it.
            auto* nameBox = files->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nameBox, nullptr);
            // Has to be read before setText replaces the offered name.
            offeredName = nameBox->text();
            nameBox->setText(path);  // as a user types a whole path
            // accept is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(files)->accept();
        };
    };
    {
        ui::PrintedReports out(prompts, memory);
        DialogScript script;
        script.steps = {{"paperChoice", [](QWidget* w) { click(w, "pdfChoice"); }},
                        {"pdfFileDialog", saveIn(folder + "/first.pdf")}};
        EXPECT_EQ(out.print(captioned("Net  Round Robin Grouped")), report::PrintOutcome::Printed);
        EXPECT_EQ(script.seen, QStringList({"paperChoice", "pdfFileDialog"}));  // no font dialog in between
        EXPECT_EQ(offeredName, "Net Round Robin Grouped.pdf");
        EXPECT_TRUE(QFileInfo::exists(folder + "/first.pdf"));
    }
    {
        // Another run of the program: the folder of the last PDF is offered.
        ui::PrintedReports out(prompts, memory);
        // Already known from the memory file, before any dialog has been shown.
        EXPECT_EQ(out.pdfFolder(), folder);
        DialogScript script;
        script.steps = {{"paperChoice", [](QWidget* w) { click(w, "pdfChoice"); }},
                        {"pdfFileDialog", saveIn(folder + "/second.pdf")}};
        EXPECT_EQ(out.print(captioned("18 HOLE Handicap Summary MEN")), report::PrintOutcome::Printed);
        // Canonical paths are compared so that a temporary folder reached through a symbolic link
        // still matches.
        EXPECT_EQ(QFileInfo(offeredFolder).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
        EXPECT_EQ(offeredName, "18 HOLE Handicap Summary MEN.pdf");
        EXPECT_TRUE(QFileInfo::exists(folder + "/second.pdf"));
    }
    EXPECT_TRUE(prompts.asked.empty());
}

TEST(PaperDialogs, TheFontIsChangedOnlyOnRequestAndRemembered) {
    TempDir dir;
    const QString memory = QString::fromStdString(dir.file("printing.ini"));
    FakePrompts prompts;
    // A fixed-pitch family other than the default when the machine has one.
    QString family = ui::defaultReportFont().family();
    // If the machine has no other fixed-pitch family, family stays the default and the rest of the
    // test runs with that.
    for (const QString& f : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(f) && f != family) {
            family = f;
            break;
        }
    QString shown;
    {
        ui::PrintedReports out(prompts, memory);
        EXPECT_EQ(out.printerFont().family(), ui::defaultReportFont().family());
        DialogScript script;
        script.steps = {{"paperChoice", [](QWidget* w) { click(w, "fontButton"); }},
                        {"fontDialog",
                         [&](QWidget* w) {
                             auto* fonts = static_cast<QFontDialog*>(w);
                             fonts->setCurrentFont(QFont(family, 12));
                             static_cast<QDialog*>(fonts)->accept();
                         }},
                        {"paperChoice", [&](QWidget* w) {
                             // The paper dialog is back after the font dialog, and its button now
                             // carries the chosen family. The text is copied out while the dialog
                             // still exists.
                             shown = w->findChild<QPushButton*>("fontButton")->text();
                             static_cast<QDialog*>(w)->reject();
                         }}};
        // Only the print is cancelled: the font accepted before that is kept, as the next object
        // shows.
        EXPECT_EQ(out.print(sample()), report::PrintOutcome::Cancelled);
        EXPECT_EQ(script.seen, QStringList({"paperChoice", "fontDialog", "paperChoice"}));
    }
    // A second object over the same memory file stands for the next run of the program.
    ui::PrintedReports next(prompts, memory);
    EXPECT_EQ(next.printerFont().family(), family);
    EXPECT_EQ(shown, family);
}

TEST(ReportWindow, ShowsTheLinesUnderTheCaptionAndEscCloses) {
    FakePrompts prompts;
    auto* window = new ui::ReportWindow(sample(), prompts);
    // The window deletes itself on closing, so the test never deletes it and must not use the
    // pointer after Esc.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy closed(window, &ui::ReportWindow::closed);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->objectName(), "shw");
    EXPECT_EQ(window->windowTitle(), "Membership Listing MEN");
    auto* list = window->findChild<QListView*>("reportList");
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel* rows = list->model();
    // The heading and the 120 body lines.
    ASSERT_EQ(rows->rowCount(), 121);
    auto row = [&](int i, int role) { return rows->data(rows->index(i, 0), role); };
    EXPECT_TRUE(row(0, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(row(1, Qt::FontRole).isValid());  // the list's own font
    EXPECT_EQ(list->font().family(), ui::defaultReportFont().family());
    EXPECT_EQ(row(1, Qt::DisplayRole).toString(), "      1  MEMBER1            1.50");

    // Nothing selected: every line is copied; a selection copies only itself.
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("   CODE  MEMBER NAME\n      1  MEMBER1"));
    // Every line ends in a newline, the last one included, so there are as many newlines as rows.
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 121);
    // Row 0 is the heading, so row 2 is member 2.
    list->selectionModel()->select(rows->index(2, 0), QItemSelectionModel::Select);
    window->copyLines();
    EXPECT_EQ(QApplication::clipboard()->text(), "      2  MEMBER2            3.00\n");

    TempDir dir;
    // Saving follows the same rule as copying: with one row selected, only that row is written.
    ASSERT_TRUE(window->saveLines(QString::fromStdString(dir.file("lines.txt"))));
    QFile saved(QString::fromStdString(dir.file("lines.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("      2  MEMBER2            3.00\n"));
    EXPECT_FALSE(window->saveLines(QString::fromStdString(dir.file("no/such/lines.txt"))));
    // The one prompt comes from the save into a folder that does not exist; the save that worked
    // asked nothing.
    EXPECT_EQ(prompts.asked.size(), 1u);

    QPointer<ui::ReportWindow> alive(window);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    // Deletion on close is deferred to the event loop, so the test has to let it run until the
    // QPointer turns null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }));
}

}  // namespace

namespace {
// Alt+F4 closes the report windows as their title bar does, also on a kiosk display with no window
// manager to take the key.
TEST(ReportWindows, AltF4Closes) {
    FakePrompts prompts;
    report::Grid grid;
    grid.caption = "Gross Sort";
    grid.columns = {{"GR", 590, true}};
    ui::ReportWindow lines(sample(), prompts);
    ui::ResultsGridWindow cells(grid, prompts);
    QSignalSpy linesClosed(&lines, &ui::ReportWindow::closed);
    QSignalSpy cellsClosed(&cells, &ui::ResultsGridWindow::closed);
    // The casts give both windows one type, without which the braced list could not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(&lines), static_cast<QWidget*>(&cells)}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // Sent to the widget with the focus, where a real key press would arrive, so the window
        // must catch the key from its child. focusWidget is null until a window is active, hence
        // the wait before it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    // Exactly one closed signal from each window, as with a single close from the title bar.
    EXPECT_EQ(linesClosed.count(), 1);
    EXPECT_EQ(cellsClosed.count(), 1);
}
}  // namespace
