/*
 * Lets the user open, create or delete a tournament file, working through the shared
 * TournamentContext. Choosing a file copies its name to a panel, and Delete and Continue act on
 * that panel, not on the list selection. The choice also moves the settings list to the setting
 * the file is bound to. Continue prefers a typed new name to the panel and hands the name and the
 * setting's record number to the data layer. Success marks a tournament as loaded and closes the
 * window, which brings back the main form.
 */
#include "tournament/screens/SelectFileScreen.h"

#include <QComboBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "tournament/CourseSettings.h"
#include "tournament/TournamentFiles.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace tournament::screens {

// Qt::Window makes this a window of its own even when it has a parent. ctx and nav are kept as
// references, so both must outlive the screen.
SelectFileScreen::SelectFileScreen(TournamentContext& ctx, const Navigator& nav, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav) {
    setObjectName("tfil");
    setWindowTitle("Select Tournament File");
    ui::centreOnFirstShow(this);
    ui::closeOnEscape(this);

    selectedPanel_ = new QLabel(this);
    selectedPanel_->setObjectName("selectedFilePanel");
    selectedPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    selectedPanel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fileList_ = ui::makePickList("fileList", 10, 14, this);

    auto* newFrame = new QGroupBox("Add New Tournament File", this);
    newFrame->setObjectName("newFileFrame");
    newName_ = ui::makeBox("newNameBox", 12, core::KeyMode::Upper, ctx_.prompts, ui::TournamentTyping, newFrame);
    auto* newLayout = new QVBoxLayout(newFrame);
    newLayout->addWidget(ui::makeCaption("New &Filename", newName_));
    newLayout->addWidget(newName_);

    auto* settingFrame = new QGroupBox("Select Course Setting", this);
    settingFrame->setObjectName("settingFrame");
    settingList_ = new QComboBox(settingFrame);
    settingList_->setObjectName("settingList");
    // The 25 matches the characters fillSettings takes from each entry; the policy below sizes the
    // list by this figure, not by its items.
    settingList_->setMinimumContentsLength(25);
    settingList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* settingLayout = new QVBoxLayout(settingFrame);
    settingLayout->addWidget(settingList_);

    deleteButton_ = ui::makeButton("&Delete File", "deleteButton", this);
    continueButton_ = ui::makeButton("&Continue", "continueButton", this);
    newSettingButton_ = ui::makeButton("&New Setting", "newSettingButton", this);
    newSettingButton_->hide();

    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(selectedPanel_);
    left->addWidget(fileList_);
    auto* right = new QVBoxLayout;
    right->addWidget(newFrame);
    right->addWidget(settingFrame);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deleteButton_);
    buttons->addWidget(continueButton_);
    buttons->addWidget(newSettingButton_);
    right->addLayout(buttons);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    layout->addLayout(columns);
    hintPanel_ = new ui::HintPanel(this, ctx_.data.settings.helpTipsOn());
    layout->addWidget(hintPanel_);

    hintPanel_->setHint(fileList_, " Click on tournament filename to select");
    hintPanel_->setHint(settingFrame, " Attach a course setting to the selected tournament file");
    hintPanel_->setHint(settingList_, " Attach a course setting to the selected tournament file");
    hintPanel_->setHint(newFrame, " Enter a new filename. Maximum 8 letters. Extension not required  ");
    hintPanel_->setHint(newName_, " Enter a new filename. Maximum 8 letters. Extension not required  ");
    hintPanel_->setHint(deleteButton_, " Deletes tournament file. Use with caution!");
    hintPanel_->setHint(selectedPanel_, " Displays selected tournament filename");
    hintPanel_->setHint(continueButton_, " Return to main entry screen");

    // A click or the arrow keys choose a file; the list taking the focus does not.
    connect(fileList_, &QListWidget::itemSelectionChanged, this, &SelectFileScreen::fileClicked);
    // activated fires only when the user chooses, so code that sets the index calls settingChosen
    // itself.
    connect(settingList_, &QComboBox::activated, this, &SelectFileScreen::settingChosen);
    connect(deleteButton_, &QPushButton::clicked, this, &SelectFileScreen::deleteFile);
    connect(continueButton_, &QPushButton::clicked, this, &SelectFileScreen::continueClicked);
    newName_->installEventFilter(this);

    fillFiles();
    fillSettings();
    resize(560, 320);
}

void SelectFileScreen::fillFiles() {
    // Keeps selection changes during the refill from reaching fileClicked, which writes to the
    // panel.
    const QSignalBlocker quiet(fileList_);
    ui::showLines(fileList_, tournamentFiles(ctx_.data.folder()));
}

void SelectFileScreen::fillSettings() {
    settingList_->clear();
    // The list shows the name; the whole entry, number included, rides along with it.
    for (const std::string& entry : settingEntries(ctx_.data))
        settingList_->addItem(ui::fromRecordTrimmed(entry.substr(0, 25)), ui::fromRecord(entry));
    // Each item's data moves with its row, so the sort keeps names and record numbers together. It
    // comes before the first row is chosen because it decides which entry that is.
    settingList_->model()->sort(0);
    if (settingList_->count() > 0) settingList_->setCurrentIndex(0);
    settingChosen();
}

// The record number is read from the whole entry kept as item data. With nothing chosen the index
// is -1 and the result is 0.
int SelectFileScreen::chosenSetting() const {
    return settingList_->currentIndex() < 0 ? 0 : recordOfEntry(ui::toRecord(settingList_->currentData().toString()));
}

// The choice binds the tournament only on Continue, so leaving with Esc changes nothing.
void SelectFileScreen::settingChosen() {}

// An empty selection keeps the panel's text. When courseSettingOf gives no number, or no row has
// that number, the file is still selected and the settings list stays where it was. Rows are
// sorted by name, so a file bound to 7 needs a search for the row whose entry yields 7.
void SelectFileScreen::fileClicked() {
    const QList<QListWidgetItem*> chosen = fileList_->selectedItems();
    if (chosen.isEmpty()) return;
    QListWidgetItem* item = chosen.front();
    selectedPanel_->setText(item->text());
    // A look at record 1 only: the loaded tournament stays open until Continue.
    const std::optional<int> bound = courseSettingOf(ctx_.data.path(ui::toRecord(item->text())));
    if (!bound) return;
    for (int i = 0; i < settingList_->count(); ++i) {
        if (recordOfEntry(ui::toRecord(settingList_->itemData(i).toString())) == *bound) {
            settingList_->setCurrentIndex(i);
            settingChosen();
            return;
        }
    }
}

void SelectFileScreen::deleteFile() {
    const std::string name = ui::toRecord(selectedPanel_->text());
    if (name.empty()) return;
    if (ctx_.prompts.ask("Are You Sure You Want To Delete " + name + "?", core::PromptButtons::YesNo,
                         core::PromptIcon::Critical, "Attention!") != core::PromptAnswer::Yes)
        return;
    // Worked out before the delete, so that it does not depend on what deleteTournamentFile does
    // to the open tournament.
    const bool wasLoaded = ctx_.data.tournamentOpen() && ctx_.data.tournamentName() == name;
    if (int err = deleteTournamentFile(ctx_.data, name)) {
        ctx_.prompts.tell(fileErrorMessage(err));
        return;
    }
    if (wasLoaded) ctx_.tournamentLoaded = false;
    // Otherwise Continue could still try to open the deleted name.
    selectedPanel_->clear();
    fillFiles();
}

// Ends both opening and creating. A nonzero code is shown and the screen stays for another try.
// The loaded flag is set before close(), which runs closeEvent at once, so showMain already finds
// it set.
bool SelectFileScreen::finish(int err) {
    if (err) {
        ctx_.prompts.tell(fileErrorMessage(err));
        return false;
    }
    hintPanel_->setHintsEnabled(false);
    ctx_.tournamentLoaded = true;
    done_ = true;
    close();
    return true;
}

void SelectFileScreen::continueClicked() {
    const std::string typed = ui::toRecord(newName_->text());
    const std::string selected = ui::toRecord(selectedPanel_->text());
    // A name made only of spaces counts as no name, both here and for the panel.
    const bool noName = core::isBlank(core::trimSpaces(typed));
    if (noName && core::isBlank(core::trimSpaces(selected))) {
        if (ctx_.prompts.ask("No File Selected. Exit Anyway?", core::PromptButtons::YesNo,
                             core::PromptIcon::Question) == core::PromptAnswer::Yes)
            close();
        return;
    }
    // Only a new file is stopped by an empty settings list; an existing one goes on with record
    // number 0.
    if (!noName && settingList_->currentIndex() < 0) {
        if (ctx_.prompts.ask("No Course Setting. Exit Anyway?", core::PromptButtons::YesNo,
                             core::PromptIcon::Question) == core::PromptAnswer::Yes)
            close();
        return;
    }
    if (noName) {
        if (!isTournamentFileName(selected)) {
            ctx_.prompts.beep();
            return;
        }
        finish(ctx_.data.openTournament(selected, chosenSetting()));
        return;
    }
    const NewFileName made = newTournamentName(ctx_.data, typed);
    // Only Ok creates a file, under the name newTournamentName returned rather than the raw text.
    // Bad leaves the typed text in place to be corrected, while InUse empties the box.
    switch (made.outcome) {
    case NewFileName::Outcome::Blank: ctx_.prompts.beep(); return;
    case NewFileName::Outcome::Bad: ctx_.prompts.tell("Bad Filename!"); return;
    case NewFileName::Outcome::InUse:
        ctx_.prompts.tell("Filename In Use");
        newName_->clear();
        newName_->setFocus();
        return;
    case NewFileName::Outcome::Ok: finish(ctx_.data.createTournament(made.name, chosenSetting())); return;
    }
}

bool SelectFileScreen::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the new-name box puts the listed file aside.
    if (watched == newName_ && event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event) &&
        !newName_->text().trimmed().isEmpty()) {
        selectedPanel_->clear();
        const QSignalBlocker quiet(fileList_);
        fileList_->clearSelection();
    }
    // The base class does not consume the event, so the box still does its own focus handling.
    return QWidget::eventFilter(watched, event);
}

// Runs for Continue and Esc alike, so the main form returns even when no tournament was opened.
void SelectFileScreen::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    emit closed();
    if (nav_.showMain) nav_.showMain();
}

}  // namespace tournament::screens
