// Reports on real widgets and real printing: a PDF rendered offscreen, and the display window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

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
    p.start(tool, {"-layout", path, "-"});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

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
    if (pages.isEmpty()) GTEST_SKIP() << "pdftotext is not installed: the text is not read back";
    ASSERT_EQ(pages.size(), 3);
    // pdftotext rebuilds the blanks between words from their positions, so only words are compared.
    auto words = [](QString s) { return s.replace(QRegularExpression("\\s+"), " "); };
    EXPECT_TRUE(words(pages[0]).contains("CODE MEMBER NAME 1 MEMBER1 1.50 2 MEMBER2 3.00"));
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
    prompts.answers = {core::PromptAnswer::Ok, core::PromptAnswer::Cancel};
    ui::PrintedReports out(prompts);
    EXPECT_EQ(out.printOn(sample(), printer, ui::defaultReportFont()), report::PrintOutcome::Failed);
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[0].title, " Check Printer! ");
    EXPECT_EQ(prompts.asked[1].title, " Check Printer! ");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
}

TEST(ReportWindow, ShowsTheLinesUnderTheCaptionAndEscCloses) {
    FakePrompts prompts;
    auto* window = new ui::ReportWindow(sample(), prompts);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy closed(window, &ui::ReportWindow::closed);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->objectName(), "shw");
    EXPECT_EQ(window->windowTitle(), "Membership Listing MEN");
    auto* list = window->findChild<QListView*>("reportList");
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel* rows = list->model();
    ASSERT_EQ(rows->rowCount(), 121);
    auto row = [&](int i, int role) { return rows->data(rows->index(i, 0), role); };
    EXPECT_TRUE(row(0, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(row(1, Qt::FontRole).isValid());  // the list's own font
    EXPECT_EQ(list->font().family(), ui::defaultReportFont().family());
    EXPECT_EQ(row(1, Qt::DisplayRole).toString(), "      1  MEMBER1            1.50");

    // Nothing selected: every line is copied; a selection copies only itself.
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("   CODE  MEMBER NAME\n      1  MEMBER1"));
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 121);
    list->selectionModel()->select(rows->index(2, 0), QItemSelectionModel::Select);
    window->copyLines();
    EXPECT_EQ(QApplication::clipboard()->text(), "      2  MEMBER2            3.00\n");

    TempDir dir;
    ASSERT_TRUE(window->saveLines(QString::fromStdString(dir.file("lines.txt"))));
    QFile saved(QString::fromStdString(dir.file("lines.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("      2  MEMBER2            3.00\n"));
    EXPECT_FALSE(window->saveLines(QString::fromStdString(dir.file("no/such/lines.txt"))));
    EXPECT_EQ(prompts.asked.size(), 1u);

    QPointer<ui::ReportWindow> alive(window);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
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
    for (QWidget* w : {static_cast<QWidget*>(&lines), static_cast<QWidget*>(&cells)}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    EXPECT_EQ(linesClosed.count(), 1);
    EXPECT_EQ(cellsClosed.count(), 1);
}
}  // namespace
