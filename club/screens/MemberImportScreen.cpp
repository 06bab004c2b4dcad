/*
 * Turns a spreadsheet file into an import plan, shows the plan and stores it once the operator
 * agrees. loadFile reads the file and presets the column lists, replan derives plan_ from those
 * lists and redraws the results, and importMembers hands that same plan_ to addImportedMembers.
 * clearFile returns the screen to its empty state between files, and filling_ keeps list changes
 * made by the code from starting a new plan. The two export functions at the end work without the
 * screen.
 */
#include "club/screens/MemberImportScreen.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/RecordFile.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {

// Object names of the column lists, in the order of the fields.
constexpr std::array<const char*, ImportFieldCount> ColumnBoxNames{
    "numberColumn", "lastNameColumn", "firstNameColumn", "streetColumn",  "street2Column",
    "cityColumn",   "stateColumn",    "postalCodeColumn", "phone1Column", "phone2Column",
    "sexColumn",    "classColumn",    "leaguesColumn",   "indexColumn"};

// Must match previewRow title for cell, as the table gets its column count from this list. A new
// column needs an entry in both.
const QStringList PreviewTitles{"Member No", "Last Name", "First Name", "Street", "City", "Postal Code",
                                "Phone 1",   "Phone 2",   "Sex",        "Class",  "Leagues", "Index"};

// An index below zero is shown with a plus sign, as golf writes a plus handicap: -1.2 gives "+1.2"
// and 12.3 gives "12.3". Zero gives an empty cell.
QString indexText(float index) {
    if (index == 0) return {};
    return (index < 0 ? "+" : "") + QString::number(static_cast<double>(index < 0 ? -index : index), 'f', 1);
}

// "1 member", "2 members".
QString counted(std::size_t n, const char* what) {
    // Zero takes the plural too: "0 lines". The plural is made by adding an s, so pass words for
    // which that is right.
    return QString("%1 %2%3").arg(n).arg(what).arg(n == 1 ? "" : "s");
}

// The cells come from the record the plan builds for this member, not from the text of the file,
// so they show what will be stored. A drawn number carries a star, as in "1234 *". The index i
// must be below plan.members.size().
QStringList previewRow(const ImportPlan& plan, std::size_t i) {
    const ImportedMember& m = plan.members[i];
    const core::MemberRecord r = plan.record(i);
    return {QString::number(r.MemberNumber) + (m.numberDrawn ? " *" : ""),
            ui::fromRecordTrimmed(r.LastName.str()),
            ui::fromRecordTrimmed(r.FirstName.str()),
            ui::fromRecordTrimmed(r.Street.str()),
            ui::fromRecordTrimmed(r.City.str()),
            ui::fromRecordTrimmed(r.PostalCode.str()),
            ui::fromRecordTrimmed(r.Phone1.str()),
            ui::fromRecordTrimmed(r.Phone2.str()),
            r.Sex == 1 ? "Lady" : "Man",
            QString::fromStdString(core::className(r.ClassCode)),
            ui::fromRecordTrimmed(r.Leagues.str()),
            indexText(r.HandicapIndex18)};
}

}  // namespace

// Qt::Window makes this a window of its own even when it has a parent. The context and the
// navigator are kept by reference and must outlive it.
MemberImportScreen::MemberImportScreen(ClubContext& context, const Navigator& navigator, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(context), nav_(navigator) {
    setObjectName("imp");
    setWindowTitle("Import Members");
    ui::centreOnFirstShow(this);
    ui::closeOnEscape(this);
    ui::closeOnAltF4(this);

    fileBox_ = new QLineEdit(this);
    fileBox_->setObjectName("fileBox");
    browseButton_ = ui::makeButton("&Browse...", "browseButton", this);
    fileInfo_ = new QLabel(this);
    fileInfo_->setObjectName("fileInfo");

    auto* columnsBox = new QGroupBox("Columns", this);
    auto* grid = new QGridLayout(columnsBox);
    // The field number f is the index into the object names, the captions and columns_ alike, so
    // all three must keep the order of ImportField.
    for (int f = 0; f < ImportFieldCount; ++f) {
        auto* combo = new QComboBox(columnsBox);
        combo->setObjectName(ColumnBoxNames[static_cast<std::size_t>(f)]);
        combo->setMinimumContentsLength(18);
        // The width follows the fixed minimum and not the items, so a long header in a file cannot
        // stretch the window.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        columns_[static_cast<std::size_t>(f)] = combo;
        grid->addWidget(ui::makeCaption(importFieldName(static_cast<ImportField>(f)), combo), f, 0);
        grid->addWidget(combo, f, 1);
        // The signal also fires when the code clears or fills a list. Without the flag, loading
        // one file could plan the import again for one list after another.
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_) replan();
        });
    }

    preview_ = new QTableWidget(0, static_cast<int>(PreviewTitles.size()), this);
    preview_->setObjectName("previewTable");
    preview_->setHorizontalHeaderLabels(PreviewTitles);
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->verticalHeader()->setVisible(false);
    summary_ = new QLabel(this);
    summary_->setObjectName("summaryLabel");
    summary_->setWordWrap(true);
    refusals_ = new QListWidget(this);
    refusals_->setObjectName("refusalList");
    importButton_ = ui::makeButton("&Import", "importButton", this);
    exitButton_ = ui::makeButton("E&xit", "exitButton", this);

    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(ui::makeCaption("&File", fileBox_));
    fileRow->addWidget(fileBox_, 1);
    fileRow->addWidget(browseButton_);
    layout->addLayout(fileRow);
    layout->addWidget(fileInfo_);
    auto* body = new QHBoxLayout;
    body->addWidget(columnsBox);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("First members as they will be stored (* number drawn):", this));
    right->addWidget(preview_, 3);
    right->addWidget(summary_);
    right->addWidget(new QLabel("Refused lines:", this));
    right->addWidget(refusals_, 2);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(importButton_);
    buttons->addWidget(exitButton_);
    layout->addLayout(buttons);
    hints_ = new ui::HintPanel(this, ctx_.data.settings.hintsOn());
    layout->addWidget(hints_);
    hints_->setHint(fileBox_, " Spreadsheet file (CSV) with a header line; press Enter to read it");
    hints_->setHint(columnsBox, " Column of the file that fills each member field");
    hints_->setHint(refusals_, " Lines that will not be imported, and why");
    hints_->setHint(importButton_, " Adds the members shown, all at once");

    connect(fileBox_, &QLineEdit::returnPressed, this, [this] { loadFile(fileBox_->text()); });
    connect(browseButton_, &QPushButton::clicked, this, &MemberImportScreen::browse);
    connect(importButton_, &QPushButton::clicked, this, &MemberImportScreen::importMembers);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
    resize(1100, 640);
    // Comes after the widgets are built because it touches the lists, labels and tables. It also
    // gives each list its "(none)" entry and disables Import.
    clearFile();
    fileBox_->setFocus();
}

// Leaves the path in fileBox_ alone, as loadFile puts the new path there and importMembers empties
// the box itself.
void MemberImportScreen::clearFile() {
    file_ = ImportFile{};
    plan_ = ImportPlan{};
    filling_ = true;
    for (QComboBox* c : columns_) {
        c->clear();
        // Entry 0 stands for no column, so a list position is the column of the file plus one.
        c->addItem("(none)");
    }
    filling_ = false;
    fileInfo_->clear();
    preview_->setRowCount(0);
    refusals_->clear();
    summary_->clear();
    importButton_->setEnabled(false);
}

bool MemberImportScreen::loadFile(const QString& path) {
    // The screen is cleared whether or not the read succeeds. After a failure nothing of an
    // earlier file is left to import, while the path stays in the box to be corrected.
    const auto bytes = core::readWholeFile(path.toStdString());
    clearFile();
    fileBox_->setText(path);
    if (!bytes) {
        ctx_.prompts.tell("Cannot read " + path.toStdString());
        return false;
    }
    file_ = readImportFile(*bytes);
    const ColumnMap suggested = suggestColumns(file_.headers);
    filling_ = true;
    for (int f = 0; f < ImportFieldCount; ++f) {
        QComboBox* c = columns_[static_cast<std::size_t>(f)];
        for (std::size_t col = 0; col < file_.headers.size(); ++col)
            c->addItem(QString::number(col + 1) + ": " + QString::fromStdString(file_.headers[col]));
        // A suggestion of -1 selects "(none)". Column 2, counted from zero, selects entry 3, whose
        // caption also begins with "3:".
        c->setCurrentIndex(suggested[static_cast<std::size_t>(f)] + 1);
    }
    filling_ = false;
    // A separator that is neither a semicolon nor a tab is reported as commas.
    const QString separator = file_.table.separator == ';' ? "semicolons" : file_.table.separator == '\t' ? "tabs" : "commas";
    fileInfo_->setText(QString("%1, separated by %2, %3 columns")
                           .arg(core::encodingName(file_.table.encoding), separator)
                           .arg(file_.headers.size()));
    // One plan for all the lists, now that they are filled and filling_ is off.
    replan();
    return true;
}

void MemberImportScreen::replan() {
    if (file_.headerRow < 0 && fileBox_->text().isEmpty()) return;  // no file read yet
    ColumnMap map;
    for (int f = 0; f < ImportFieldCount; ++f) map[static_cast<std::size_t>(f)] = columns_[static_cast<std::size_t>(f)]->currentIndex() - 1;
    {
        ui::BusyCursor busy;
        // The random source serves the numbers the plan draws. The plan is kept, and
        // addImportedMembers gets no random source, so the numbers in the preview are the ones
        // handed over for storing.
        plan_ = planImport(file_, map, ctx_.data, ctx_.random);
    }
    // With 250 members 10 rows are shown, with 3 members 3. The limit affects the preview alone;
    // the import takes the whole plan.
    const int shown = std::min<int>(PreviewRows, static_cast<int>(plan_.members.size()));
    preview_->setRowCount(shown);
    for (int r = 0; r < shown; ++r) {
        const QStringList cells = previewRow(plan_, static_cast<std::size_t>(r));
        // The table owns its items and deletes the one a new item replaces.
        for (int c = 0; c < cells.size(); ++c) preview_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    preview_->resizeColumnsToContents();
    refusals_->clear();
    for (const ImportRefusal& f : plan_.refused) refusals_->addItem(QString::fromStdString(f.text()));
    // A problem with the plan as a whole takes the place of the counts.
    if (!plan_.problem.empty()) {
        summary_->setText(QString::fromStdString(plan_.problem));
    } else {
        QString text = counted(plan_.members.size(), "member") + " will be added, " +
                       counted(plan_.refused.size(), "line") + " refused.";
        // A full summary reads "12 members will be added, 1 line refused. 2 empty lines skipped."
        if (plan_.skipped > 0) text += " " + counted(static_cast<std::size_t>(plan_.skipped), "empty line") + " skipped.";
        summary_->setText(text);
    }
    // Refused lines do not prevent the import of the others; one accepted member is enough.
    importButton_->setEnabled(!plan_.members.empty());
}

// Cancelling the dialog returns an empty path, and the file already loaded stays as it is.
void MemberImportScreen::browse() {
    const QString path = QFileDialog::getOpenFileName(this, "Import Members", QDir::homePath(),
                                                      "Spreadsheet files (*.csv *.txt);;All files (*)");
    if (!path.isEmpty()) loadFile(path);
}

void MemberImportScreen::importMembers() {
    if (plan_.members.empty()) return;
    const QString count = counted(plan_.members.size(), "member");
    // With 12 members and one refusal the question reads "Add 12 members to the member file? 1
    // line will be left out."
    std::string question = "Add " + count.toStdString() + " to the member file?";
    if (!plan_.refused.empty())
        question += " " + counted(plan_.refused.size(), "line").toStdString() + " will be left out.";
    if (ctx_.prompts.ask(question, core::PromptButtons::OkCancel, core::PromptIcon::Question) != core::PromptAnswer::Ok)
        return;
    ImportResult result;
    {
        ui::BusyCursor busy;
        result = addImportedMembers(ctx_.data, plan_);
    }
    std::string message = result.message;
    // These refusals come from the storing itself and are separate from those of the plan listed
    // on the screen.
    for (const ImportRefusal& f : result.refused) message += "\n" + f.text();
    ctx_.prompts.tell(message);
    // After another outcome the file and the plan stay on the screen, so the operator can try
    // again.
    if (result.outcome != ImportResult::Outcome::Added) return;
    // The file is done with: importing it again would only refuse every line as in use.
    const QString path = fileBox_->text();
    clearFile();
    fileBox_->clear();
    // Must follow clearFile, which empties this label.
    summary_->setText(QString::fromStdString(result.message) + " from " + path);
}

// The mode code is cleared before the maintenance menu comes back, so that it does not carry over
// to the next screen.
void MemberImportScreen::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    ctx_.modeCode.clear();
    if (nav_.showMaintenance) nav_.showMaintenance();
}

// The result's message is shown for success and failure alike.
void exportToFile(ClubContext& context, MemberExport what, const QString& path) {
    ExportResult result;
    {
        ui::BusyCursor busy;
        result = exportMembers(context.data, what, path.toStdString());
    }
    context.prompts.tell(result.message);
}

void exportToSpreadsheet(ClubContext& context, MemberExport what) {
    const bool members = what == MemberExport::Members;
    QString path = QFileDialog::getSaveFileName(nullptr, members ? "Export Members" : "Export Score Histories",
                                                QDir::homePath() + (members ? "/members.csv" : "/scores.csv"),
                                                "CSV files (*.csv);;All files (*)");
    if (path.isEmpty()) return;
    // Looks at the file name alone, so a dot in a folder name does not count: "members" becomes
    // "members.csv", while "members.txt" is kept.
    if (!QFileInfo(path).fileName().contains('.')) path += ".csv";
    exportToFile(context, what, path);
}

}  // namespace club::screens
