#pragma once
// Import Members (imp): a spreadsheet file's columns mapped to member fields, the first members as
// they will be stored, and every refused line with its reasons, all before anything is written;
// then "Import" adds the members the screen shows, all at once.
#include <QWidget>
#include <array>

#include "club/ClubContext.h"
#include "club/MemberExport.h"
#include "club/MemberImport.h"
#include "club/screens/Navigator.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace ui {
class HintPanel;
}

namespace club::screens {

class MemberImportScreen : public QWidget {
    Q_OBJECT
public:
    MemberImportScreen(ClubContext& context, const Navigator& navigator, QWidget* parent = nullptr);

    // Reads the file and matches its columns by their headers; false (and says so) when it cannot be read.
    bool loadFile(const QString& path);
    // The plan the screen shows (what "Import" adds).
    const ImportPlan& plan() const { return plan_; }
    // Rows of the preview: the first members as they will be stored.
    static constexpr int PreviewRows = 10;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void browse();
    void replan();
    void importMembers();
    void clearFile();

    ClubContext& ctx_;
    const Navigator& nav_;
    ImportFile file_;
    ImportPlan plan_;
    bool filling_ = false;
    QLineEdit* fileBox_;
    QPushButton* browseButton_;
    QLabel* fileInfo_;
    std::array<QComboBox*, ImportFieldCount> columns_{};
    QTableWidget* preview_;
    QLabel* summary_;
    QListWidget* refusals_;
    QPushButton* importButton_;
    QPushButton* exitButton_;
    ui::HintPanel* hints_;
};

// "E&xport Members..." and "Export Score &Histories...": asks where (a save dialog), then writes.
void exportToSpreadsheet(ClubContext& context, MemberExport what);
// The writing and the word on it, without the dialog.
void exportToFile(ClubContext& context, MemberExport what, const QString& path);

}  // namespace club::screens
