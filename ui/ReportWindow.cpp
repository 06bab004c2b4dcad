#include "ui/ReportWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/SafeFile.h"
#include "ui/Boxes.h"
#include "ui/ReportRenderer.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace ui {

ReportWindow::ReportWindow(const report::Report& report, core::Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window), prompts_(prompts) {
    setObjectName("shw");
    setWindowTitle(fromRecord(report.caption));
    list_ = new QListWidget(this);
    list_->setObjectName("reportList");
    QFont font = defaultReportFont();
    font.setPointSize(10);
    list_->setFont(font);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setTextElideMode(Qt::ElideNone);
    QFont boldFont = font;
    boldFont.setBold(true);
    QFont underlined = font;
    underlined.setUnderline(true);
    list_->setUpdatesEnabled(false);
    for (const auto& line : report.lines) {
        auto* item = new QListWidgetItem(fromRecord(line.text));
        if (line.bold || line.underline) {
            QFont f = font;
            f.setBold(line.bold);
            f.setUnderline(line.underline);
            item->setFont(f);
        }
        list_->addItem(item);
    }
    list_->setUpdatesEnabled(true);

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

    const int width = list_->fontMetrics().horizontalAdvance(QString(96, 'M'));
    resize(std::min(width, 1200), 560);
    centre(this);
    list_->setFocus();
}

QString ReportWindow::linesText() const {
    QString out;
    const bool some = !list_->selectedItems().isEmpty();
    for (int i = 0; i < list_->count(); ++i) {
        const QListWidgetItem* item = list_->item(i);
        if (some && !item->isSelected()) continue;
        out += item->text();
        out += '\n';
    }
    return out;
}

void ReportWindow::copyLines() const { QApplication::clipboard()->setText(linesText()); }

bool ReportWindow::saveLines(const QString& path) {
    const QByteArray bytes = linesText().toUtf8();
    if (!core::replaceFile(path.toStdString(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) {
        prompts_.tell("Could not save " + path.toStdString());
        return false;
    }
    return true;
}

void ReportWindow::saveAs() {
    const QString path = QFileDialog::getSaveFileName(this, "Save as Text", windowTitle().trimmed() + ".txt",
                                                      "Text files (*.txt);;All files (*)");
    if (!path.isEmpty()) saveLines(path);
}

void ReportWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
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
