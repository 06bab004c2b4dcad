/*
 * Shows a report's grid as a read-only table and saves it as CSV. The constructor keeps its own
 * copy of the grid and fills the table from the one passed in, once. Saving works from that copy
 * and not from the table, so the file does not depend on how the cells are displayed. The prompts
 * are held by reference and must outlive the window.
 */
#include "ui/ResultsGridWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/SafeFile.h"
#include "ui/Boxes.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace ui {

namespace {
// There are 1440 twips to an inch, so the result follows the screen's resolution: 230 twips at 96
// dots per inch is 230 * 96 / 1440 = 15 pixels, the fraction being dropped.
int pixels(int twips, const QWidget* w) { return twips * w->logicalDpiX() / 1440; }
}  // namespace

ResultsGridWindow::ResultsGridWindow(const report::Grid& grid, core::Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window), grid_(grid), prompts_(prompts) {
    setObjectName("disp");
    setWindowTitle(fromRecord(grid.caption));

    const int columns = static_cast<int>(grid.columns.size());
    table_ = new QTableWidget(static_cast<int>(grid.rows.size()), columns, this);
    table_->setObjectName("resultsGrid");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->setVisible(false);
    // The text height sets a lower limit, so a large font is not cut off: with a font 17 pixels
    // high the row is 21 pixels, not 15.
    table_->verticalHeader()->setDefaultSectionSize(std::max(pixels(230, this), fontMetrics().height() + 4));
    table_->horizontalHeader()->setHighlightSections(false);
    int width = 0;
    for (int c = 0; c < columns; ++c) {
        const report::GridColumn& col = grid.columns[static_cast<std::size_t>(c)];
        auto* title = new QTableWidgetItem(fromRecord(col.title));
        title->setTextAlignment(col.rightAligned ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        table_->setHorizontalHeaderItem(c, title);
        // Twips of the original layout, but never narrower than the title and a few digits.
        const int w = std::max(pixels(col.twips, this), fontMetrics().horizontalAdvance(title->text() + "0000"));
        table_->setColumnWidth(c, w);
        // The sum of the widths finally used, not of the twips asked for; the window is sized from
        // it below.
        width += w;
    }
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
        const auto& row = grid.rows[static_cast<std::size_t>(r)];
        // A row may be shorter or longer than the column list: missing cells stay without an item
        // and show blank, and cells past the last column are left out.
        for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
            auto* item = new QTableWidgetItem(fromRecord(row[static_cast<std::size_t>(c)]));
            // Cells take the alignment of their column, so figures line up under their title.
            item->setTextAlignment(grid.columns[static_cast<std::size_t>(c)].rightAligned
                                       ? Qt::AlignRight | Qt::AlignVCenter
                                       : Qt::AlignLeft | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }

    auto* save = makeButton("Save as &CSV...", "saveCsvButton", this);
    auto* close = makeButton("Close", "closeButton", this);
    connect(save, &QPushButton::clicked, this, &ResultsGridWindow::saveAs);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    // Columns of 120, 80 and 80 pixels make a window 340 wide. This comes before centre(), which
    // needs the final size.
    resize(width + 60, 560);
    centre(this);
    closeOnEscape(this);
    closeOnAltF4(this);
    table_->setFocus();
}

bool ResultsGridWindow::saveCsv(const QString& path) {
    // The CSV is built as record bytes, so it is decoded first and then encoded again: an e-acute
    // goes from the single byte E9 to C3 A9 in the file.
    const QByteArray bytes = fromRecord(report::gridCsv(grid_)).toUtf8();
    if (!core::replaceFile(path.toStdString(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) {
        prompts_.tell("Could not save " + path.toStdString());
        return false;
    }
    return true;
}

void ResultsGridWindow::saveAs() {
    QString name = windowTitle().simplified();
    // A slash in the caption would be read as a folder separator: "Pairs 3/4" is offered as "Pairs
    // 3-4".
    name.replace('/', '-');
    QString path = QFileDialog::getSaveFileName(this, "Save as CSV", QDir::homePath() + "/" + name + ".csv",
                                                "CSV files (*.csv);;All files (*)");
    // Cancelling the dialog gives an empty path, and nothing is written.
    if (path.isEmpty()) return;
    if (!path.contains('.')) path += ".csv";
    saveCsv(path);
}

void ResultsGridWindow::closeEvent(QCloseEvent* e) {
    // Listeners hear of the closing before the base class accepts the event, while the window
    // still exists.
    emit closed();
    QWidget::closeEvent(e);
}

}  // namespace ui
