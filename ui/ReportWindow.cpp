/*
 * Shows a report's lines in a list and hands them out as plain text, to the clipboard or to a
 * file. The constructor copies the lines into a list model, so the report is not read once it
 * returns, while the prompts are kept by reference and must outlive the window. Copying and saving
 * both take their text from linesText(), which reads it back through the model, so what leaves the
 * window is the text the list displays.
 */
#include "ui/ReportWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/SafeFile.h"
#include "ui/Boxes.h"
#include "ui/PrintedReports.h"
#include "ui/ReportRenderer.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace ui {

namespace {
// The report's lines as list rows, converted as they are drawn: a long report opens at once.
// The window keeps its own copy of the lines (the report may go before it does), held end to end
// in one text: a copy line by line would allocate once per line, tens of thousands of times at a
// large club, and scatter the lines over memory.
class ReportLines : public QAbstractListModel {
public:
    // Goes over the lines twice: the first pass adds up their lengths so that text_ can be
    // reserved in one piece, the second appends them. The three fonts start as copies of the
    // list's own font, so a marked line keeps its family and size.
    ReportLines(const std::vector<report::Line>& lines, const QFont& font, QObject* parent)
        : QAbstractListModel(parent), bold_(font), underline_(font), both_(font) {
        std::size_t size = 0;
        for (const report::Line& line : lines) size += line.text.size();
        text_.reserve(size);
        ends_.reserve(lines.size());
        looks_.reserve(lines.size());
        for (const report::Line& line : lines) {
            text_ += line.text;
            ends_.push_back(text_.size());
            // Two bits per line: 0 is plain, and a line both bold and underlined is stored as 3.
            looks_.push_back(static_cast<unsigned char>((line.bold ? Bold : 0) | (line.underline ? Underline : 0)));
        }
        bold_.setBold(true);
        underline_.setUnderline(true);
        both_.setBold(true);
        both_.setUnderline(true);
    }
    // The list is flat: a valid parent is itself a row and has no children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(ends_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(ends_.size())) return {};
        const auto row = static_cast<std::size_t>(index.row());
        if (role == Qt::DisplayRole) {
            // A line begins where the one before it ends. The lines "AB", "" and "CDE" give ends_
            // of 2, 2 and 5: row 1 has length 2 - 2 = 0, and row 2 starts at 2 with length 3.
            const std::size_t begin = row == 0 ? 0 : ends_[row - 1];
            return fromRecord(std::string_view(text_).substr(begin, ends_[row] - begin));
        }
        const unsigned char look = looks_[row];
        // A plain line gives no font of its own, so the view draws it in the list's font.
        if (role == Qt::FontRole && look != 0)
            return look == (Bold | Underline) ? both_ : look == Bold ? bold_ : underline_;
        return {};
    }

private:
    enum : unsigned char { Bold = 1, Underline = 2 };
    std::string text_;                // every line's text, one after another
    std::vector<std::size_t> ends_;   // where each line ends in text_
    std::vector<unsigned char> looks_;
    QFont bold_, underline_, both_;
};
}  // namespace

ReportWindow::ReportWindow(const report::Report& report, core::Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window), prompts_(prompts) {
    setObjectName("shw");
    setWindowTitle(fromRecord(report.caption));
    list_ = new QListView(this);
    list_->setObjectName("reportList");
    QFont font = defaultReportFont();
    font.setPointSize(10);
    list_->setFont(font);
    // Lets the view measure one row and use that height throughout, instead of asking the model
    // about each line of a long report.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setTextElideMode(Qt::ElideNone);
    // The view does not take ownership of its model; passing list_ as the parent is what gets it
    // deleted.
    list_->setModel(new ReportLines(report.lines, font, list_));

    auto* copy = makeButton("&Copy", "copyButton", this);
    auto* save = makeButton("&Save as Text...", "saveTextButton", this);
    auto* close = makeButton("Close", "closeButton", this);
    connect(copy, &QPushButton::clicked, this, &ReportWindow::copyLines);
    connect(save, &QPushButton::clicked, this, &ReportWindow::saveAs);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // Room for 96 wide letters, up to 1200 pixels: an advance of 8 gives 768, while 13 would give
    // 1248 and is held to 1200. The size has to be set before centre(), which works from the
    // current width and height.
    const int width = list_->fontMetrics().horizontalAdvance(QString(96, 'M'));
    resize(std::min(width, 1200), 560);
    centre(this);
    closeOnAltF4(this);
    list_->setFocus();
}

QString ReportWindow::linesText() const {
    QString out;
    const QAbstractItemModel* model = list_->model();
    QModelIndexList rows = list_->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    auto add = [&](int row) {
        out += model->data(model->index(row, 0), Qt::DisplayRole).toString();
        // The last line gets its newline too, so text pasted or saved ends with a complete line.
        out += '\n';
    };
    if (rows.isEmpty())
        for (int i = 0; i < model->rowCount(); ++i) add(i);
    else
        for (const QModelIndex& index : rows) add(index.row());
    return out;
}

void ReportWindow::copyLines() const { QApplication::clipboard()->setText(linesText()); }

bool ReportWindow::saveLines(const QString& path) {
    // The file is written in UTF-8, not in the record's own Windows-1252 bytes.
    const QByteArray bytes = linesText().toUtf8();
    if (!core::replaceFile(path.toStdString(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) {
        prompts_.tell("Could not save " + path.toStdString());
        return false;
    }
    return true;
}

void ReportWindow::saveAs() {
    const QString path = QFileDialog::getSaveFileName(this, "Save as Text",
                                                      QDir::homePath() + "/" + reportFileName(windowTitle()) + ".txt",
                                                      "Text files (*.txt);;All files (*)");
    // An empty path means the dialog was cancelled. The result of saveLines() can be dropped here
    // because it tells the user about a failure itself.
    if (!path.isEmpty()) saveLines(path);
}

void ReportWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Going through close() brings Esc to closeEvent(), so closed() is emitted just as it is
        // for the Close button.
        close();
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        copyLines();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ReportWindow::closeEvent(QCloseEvent* e) {
    emit closed();
    e->accept();
}

}  // namespace ui
