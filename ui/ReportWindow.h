#pragma once
// The report display window (shw): the report's lines in a fixed-pitch list under the report's
// caption. Esc closes it; the lines can be copied or saved as plain text.
#include <QWidget>
#include <functional>

#include "core/Seams.h"
#include "report/Report.h"

class QListView;

namespace ui {

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow(const report::Report& report, core::Prompts& prompts, QWidget* parent = nullptr);

    // The lines as plain text: the selected ones, or all when none is selected.
    QString linesText() const;
    void copyLines() const;
    // Writes the lines to a file; false (and says so) when it could not be written.
    bool saveLines(const QString& path);

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void saveAs();
    QListView* list_;
    core::Prompts& prompts_;
};

}  // namespace ui
