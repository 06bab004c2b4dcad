#pragma once
// The results display window (disp): one grid of the report's columns under the report's caption.
// Esc closes it; the grid can be saved as CSV for a web page or a spreadsheet.
#include <QWidget>

#include "core/Seams.h"
#include "report/Grid.h"

class QTableWidget;

namespace ui {

class ResultsGridWindow : public QWidget {
    Q_OBJECT
public:
    ResultsGridWindow(const report::Grid& grid, core::Prompts& prompts, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    // Writes the grid as CSV (UTF-8); false (and says so) when the file could not be written.
    bool saveCsv(const QString& path);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void saveAs();
    report::Grid grid_;
    QTableWidget* table_;
    core::Prompts& prompts_;
};

}  // namespace ui
