/*
 * Adds, edits and deletes course settings: pars, handicap holes, ratings and slopes, with one tab
 * for the men and one for the ladies. Text moves from the boxes into the working copy copy_ as a
 * box is left, by way of eventFilter() and left(), and save() reads both tabs again before it
 * stores. A name in the new-setting box makes save() add a record; with that box blank it updates
 * the record numbered chosen_. The flags changed_, saved_ and asked_ decide together whether
 * closing asks about unsaved entries.
 */
#include "tournament/screens/CourseSettingsScreen.h"

#include <QCloseEvent>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Rounding.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace tournament::screens {

namespace {
const char* const Parts[3] = {"Front", "Back", "Total"};

// Cuts to a whole number and gives an empty text for 0 or less, so an unset field looks blank: 36
// shows as "36", 0 as "".
QString shown(double value) { return value > 0 ? QString::number(static_cast<int>(value)) : QString(); }
QString shownRating(double value) { return value > 0 ? QString::fromStdString(ratingText(value)) : QString(); }
double ratingOf(const QLineEdit* box) { return box->text().trimmed().toDouble(); }
}  // namespace

// Qt::Window makes this a window of its own even when it has a parent. ctx_ and nav_ are kept as
// references, so both objects must outlive the screen.
CourseSettingsScreen::CourseSettingsScreen(TournamentContext& ctx, const Navigator& nav, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav) {
    setObjectName("tcrs");
    setWindowTitle("Ratings, Pars & Handicap Holes");
    ui::centreOnFirstShow(this);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("sideTabs");
    tabs_->addTab(buildSide("men", men_, false), "Men's Pars and Handicap Holes");
    tabs_->addTab(buildSide("lady", ladies_, true), "Ladie's Pars and Handicap Holes");

    auto* frame = new QGroupBox(this);
    frame->setObjectName("settingFrame");
    newName_ = ui::makeBox("newSettingBox", 25, core::KeyMode::Upper, ctx_.prompts, ui::TournamentTyping, frame);
    editList_ = new QComboBox(frame);
    editList_->setObjectName("editSettingList");
    editList_->setMinimumContentsLength(25);
    editList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* editFrame = new QGroupBox("Edit Setting", frame);
    editFrame->setObjectName("editSettingFrame");
    auto* editLayout = new QVBoxLayout(editFrame);
    editLayout->addWidget(editList_);
    auto* frameLayout = new QHBoxLayout(frame);
    auto* newColumn = new QVBoxLayout;
    newColumn->addWidget(ui::makeCaption("&Add New Setting", newName_));
    newColumn->addWidget(newName_);
    frameLayout->addLayout(newColumn, 1);
    frameLayout->addWidget(editFrame, 1);

    saveButton_ = ui::makeButton("&Save", "saveButton", this);
    deleteButton_ = ui::makeButton("&Delete", "deleteButton", this);
    exitButton_ = ui::makeButton("E&xit", "exitButton", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton_);
    buttons->addWidget(deleteButton_);
    buttons->addWidget(exitButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    hintPanel_ = new ui::HintPanel(this, ctx_.data.settings.helpTipsOn());
    layout->addWidget(hintPanel_);

    for (const auto* side : {&men_, &ladies_}) {
        const bool lady = side == &ladies_;
        const QString who = lady ? "ladies'" : "men's";
        for (QLineEdit* b : side->par) hintPanel_->setHint(b, QString(" Enter or edit the %1 par holes ").arg(who));
        hintPanel_->setHint(side->parTotal, QString(" Enter or edit the %1 par holes ").arg(who));
        for (QLineEdit* b : side->hcp)
            hintPanel_->setHint(b, QString(" Enter or edit the %1 handicap holes. Enter 1{TAB} for 1st handicap hole rating").arg(who));
        for (int i = 0; i < 3; ++i) {
            hintPanel_->setHint(side->rating[static_cast<std::size_t>(i)], QString(" Enter or edit the %1 ratings. ").arg(who));
            hintPanel_->setHint(side->slope[static_cast<std::size_t>(i)], QString(" Enter or edit the %1 ratings. ").arg(who));
        }
    }
    hintPanel_->setHint(newName_, " Enter a new course or descriptive setting name. (eg.) Identify course and/or tee name");
    hintPanel_->setHint(editFrame, " Select a course setting for editing or display");
    hintPanel_->setHint(editList_, " Select a course setting for editing or display");
    hintPanel_->setHint(deleteButton_, " Deletes the selected setting (if previously saved)");
    hintPanel_->setHint(saveButton_, " Saves a new or edited course setting and clears the form");

    // activated comes from a choice by the user, not from setCurrentIndex(), so fillList() and
    // newNameLeft() can drop the selection without running settingChosen().
    connect(editList_, &QComboBox::activated, this, &CourseSettingsScreen::settingChosen);
    connect(saveButton_, &QPushButton::clicked, this, &CourseSettingsScreen::save);
    connect(deleteButton_, &QPushButton::clicked, this, &CourseSettingsScreen::deleteSetting);
    connect(exitButton_, &QPushButton::clicked, this, &CourseSettingsScreen::exitScreen);
    newName_->installEventFilter(this);

    fillList();
    clearAll();
    changed_ = false;
}

// Builds one tab and puts its boxes into `boxes`. The connections made here keep a reference to
// that struct, so it has to be men_ or ladies_ and not a temporary.
QWidget* CourseSettingsScreen::buildSide(const QString& prefix, SideBoxes& boxes, bool ladies) {
    auto* page = new QWidget;
    page->setObjectName(prefix + "Page");
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(2);
    for (int h = 1; h <= 18; ++h) grid->addWidget(new QLabel(QString::number(h), page), 0, h, Qt::AlignCenter);
    grid->addWidget(new QLabel("TOT", page), 0, 19, Qt::AlignCenter);
    grid->addWidget(new QLabel("P", page), 1, 0);
    grid->addWidget(new QLabel("H", page), 2, 0);
    // The event filter reports that a box is left. textEdited reports typing but not setText(), so
    // filling the boxes from a record does not set changed_. The handler takes box by value
    // because the local variable is gone when it runs.
    auto makeNumber = [&](const QString& name, int digits, core::KeyMode mode) {
        QLineEdit* box = ui::makeBox(name, digits + 1, mode, ctx_.prompts, ui::TournamentTyping, page);
        ui::fitNumberBox(box, digits);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, box, &boxes] { typed(boxes, box); });
        return box;
    };
    // Tab runs along a row as the tips describe ("Enter 1{TAB}"): all pars, then all rankings,
    // then the ratings; the boxes are made in that order because Tab follows creation.
    for (int h = 0; h < 18; ++h) {
        boxes.par[static_cast<std::size_t>(h)] = makeNumber(prefix + "Par" + QString::number(h + 1), 2, core::KeyMode::Digits);
        grid->addWidget(boxes.par[static_cast<std::size_t>(h)], 1, h + 1);
    }
    for (int h = 0; h < 18; ++h) {
        boxes.hcp[static_cast<std::size_t>(h)] = makeNumber(prefix + "Hcp" + QString::number(h + 1), 2, core::KeyMode::Digits);
        grid->addWidget(boxes.hcp[static_cast<std::size_t>(h)], 2, h + 1);
    }
    // Made without makeNumber because it holds a calculated sum: it gets no event filter and no
    // typed() handler, and NoFocus keeps it out of the Tab order.
    boxes.parTotal = ui::fitNumberBox(new QLineEdit(page), 3);
    boxes.parTotal->setObjectName(prefix + "ParTotal");
    boxes.parTotal->setReadOnly(true);
    boxes.parTotal->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(boxes.parTotal, 1, 19);

    auto* ratings = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto at = static_cast<std::size_t>(i);
        boxes.rating[at] = makeNumber(prefix + "Rating" + Parts[i], 4, core::KeyMode::SignedDecimal);
        boxes.slope[at] = makeNumber(prefix + "Slope" + Parts[i], 3, core::KeyMode::Digits);
        ratings->addWidget(new QLabel(i == 0 ? "Rating/Slope    Front" : Parts[i], page));
        ratings->addWidget(boxes.rating[at]);
        ratings->addWidget(boxes.slope[at]);
    }
    ratings->addStretch(1);
    // The ratings row spans the 20 columns used above it: 0 for the row letter, 1 to 18 for the
    // holes and 19 for the total.
    grid->addLayout(ratings, 3, 0, 1, 20);
    (void)ladies;
    return page;
}

// Compares addresses, not contents: a copy of men_ would be taken for the ladies' side. Pass the
// boxes by reference down to here.
CourseSide& CourseSettingsScreen::sideOf(const SideBoxes& boxes) { return &boxes == &men_ ? copy_.men : copy_.ladies; }

// Looks for the box in the par and handicap rows, lets afterTyping() judge the value and the hole
// number, and moves the cursor accordingly. A rating or slope box is in neither row, so for it
// nothing happens beyond setting changed_.
void CourseSettingsScreen::typed(const SideBoxes& boxes, QLineEdit* box) {
    changed_ = true;
    for (std::size_t h = 0; h < 18; ++h) {
        const bool isPar = boxes.par[h] == box;
        if (!isPar && boxes.hcp[h] != box) continue;
        switch (afterTyping(ui::boxValue(box), static_cast<int>(h) + 1)) {
        case CursorMove::Stay: return;
        // From hole 4 (h = 3) the cursor goes to index 4, the box of hole 5. The index stays
        // inside the 18 boxes as long as afterTyping() does not answer NextHole for hole 18.
        case CursorMove::NextHole: (isPar ? boxes.par : boxes.hcp)[h + 1]->setFocus(Qt::TabFocusReason); return;
        // The rows follow one another as pars, handicap holes, ratings: the par row leads to the
        // first handicap box and the handicap row to the front rating.
        case CursorMove::NextRow: (isPar ? boxes.hcp[0] : boxes.rating[0])->setFocus(Qt::TabFocusReason); return;
        }
    }
}

// Reads the whole row even when one box was left, so that the total is worked out from what the
// boxes show now.
void CourseSettingsScreen::takePars(const SideBoxes& boxes) {
    CourseSide& side = sideOf(boxes);
    for (std::size_t h = 0; h < 18; ++h) side.par[h] = core::toInt16(ui::boxValue(boxes.par[h]));
    const int total = parTotal(side.par);
    boxes.parTotal->setText(total > 0 ? QString::number(total) : QString());
}

// The total rating and slope are worked out from Front and Back and written over their boxes, so
// text typed into those two does not last. The side is filled from the calculated values, not read
// back from the shown text.
void CourseSettingsScreen::takeRatings(const SideBoxes& boxes) {
    CourseSide& side = sideOf(boxes);
    const double front = ratingOf(boxes.rating[0]), back = ratingOf(boxes.rating[1]);
    const double total = totalRating(front, back);
    boxes.rating[2]->setText(shownRating(total));
    const int slope = totalSlope(ui::boxValue(boxes.slope[0]), ui::boxValue(boxes.slope[1]));
    boxes.slope[2]->setText(shown(slope));
    side.rating = {core::toFloat32(front), core::toFloat32(back), core::toFloat32(total)};
    side.slope = {core::toInt16(ui::boxValue(boxes.slope[0])), core::toInt16(ui::boxValue(boxes.slope[1])),
                  core::toInt16(slope)};
}

// One par affects the total, so the whole row is taken; a handicap hole stands alone. What is in
// neither row must be a rating or a slope, because eventFilter() calls this just for boxes of this
// side.
void CourseSettingsScreen::left(const SideBoxes& boxes, QLineEdit* box) {
    for (std::size_t h = 0; h < 18; ++h) {
        if (boxes.par[h] == box) return takePars(boxes);
        if (boxes.hcp[h] == box) {
            sideOf(boxes).hcpHole[h] = core::toInt16(ui::boxValue(box));
            return;
        }
    }
    takeRatings(boxes);
}

// A box that still has the focus has not been through left(), so copy_ can lag behind the screen.
// save() calls this first to close that gap.
void CourseSettingsScreen::takeAll() {
    for (const SideBoxes* boxes : {&men_, &ladies_}) {
        takePars(*boxes);
        for (std::size_t h = 0; h < 18; ++h) sideOf(*boxes).hcpHole[h] = core::toInt16(ui::boxValue(boxes->hcp[h]));
        takeRatings(*boxes);
    }
}

// The par total is worked out again here, while the total rating and slope are shown as the side
// holds them.
void CourseSettingsScreen::showSide(const SideBoxes& boxes, const CourseSide& side) {
    for (std::size_t h = 0; h < 18; ++h) {
        boxes.par[h]->setText(shown(side.par[h]));
        boxes.hcp[h]->setText(shown(side.hcpHole[h]));
    }
    const int total = parTotal(side.par);
    boxes.parTotal->setText(total > 0 ? QString::number(total) : QString());
    for (std::size_t i = 0; i < 3; ++i) {
        boxes.rating[i]->setText(shownRating(side.rating[i]));
        boxes.slope[i]->setText(shown(side.slope[i]));
    }
}

// Empties the working copy and the boxes together so that they agree. The new name, nameLeft_ and
// chosen_ are not touched; a caller that starts afresh resets those itself.
void CourseSettingsScreen::clearAll() {
    copy_ = {};
    buffer_ = {};
    showSide(men_, copy_.men);
    showSide(ladies_, copy_.ladies);
    changed_ = false;
}

void CourseSettingsScreen::fillList() {
    editList_->clear();
    // The row shows the first 25 characters and keeps the whole entry as its data. settingChosen()
    // finds the record number in that data, so sorting the rows cannot mix up the records.
    for (const std::string& entry : settingEntries(ctx_.data))
        editList_->addItem(ui::fromRecordTrimmed(entry.substr(0, 25)), ui::fromRecord(entry));
    editList_->model()->sort(0);
    // save() and deleteSetting() go by chosen_ and not by the list, so the two are reset together.
    editList_->setCurrentIndex(-1);
    chosen_ = 0;
}

void CourseSettingsScreen::settingChosen(int index) {
    if (index < 0) return;
    // The blank name is what makes save() update the chosen setting instead of adding one. With
    // nameLeft_ blank as well, passing through the name box asks nothing.
    newName_->clear();
    nameLeft_.clear();
    clearAll();
    chosen_ = recordOfEntry(ui::toRecord(editList_->itemData(index).toString()));
    // clearAll() has already run, so a record that cannot be read leaves empty boxes and not the
    // values of the setting shown before.
    if (std::optional<CourseSettingRecord> rec = ctx_.data.readSetting(chosen_)) {
        buffer_ = *rec;
        copy_ = CourseWorkingCopy::from(*rec);
    }
    showSide(men_, copy_.men);
    showSide(ladies_, copy_.ladies);
    tabs_->setFocus();
}

void CourseSettingsScreen::newNameLeft() {
    // The question belongs to starting a new setting: it comes once, when the box is left with a
    // name it did not hold the last time it was left, not whenever the focus passes through it
    // (a change of tab moves the focus through the box).
    const QString name = newName_->text().trimmed();
    if (name == nameLeft_) return;
    nameLeft_ = name;
    if (name.isEmpty()) return;
    // A new name and a chosen setting exclude each other. The values stay in the boxes, so a
    // chosen setting can be the start of a new one unless the question below is answered Yes.
    editList_->setCurrentIndex(-1);
    chosen_ = 0;
    if (!copy_.hasEntries()) return;
    // Yes empties every box typed so far: the question starts on No.
    if (ctx_.prompts.ask("Adding New Setting. Clear Entries?", core::PromptButtons::YesNo, core::PromptIcon::Question,
                         "Attention", core::PromptDefault::Second) == core::PromptAnswer::Yes)
        clearAll();
}

// A refused or failed save returns early with the name and the boxes as they were, so the user can
// try again. Clearing the form and reloading the list come after a successful store.
void CourseSettingsScreen::save() {
    takeAll();
    const std::string name = ui::toRecord(newName_->text());
    SettingSave result;
    if (!core::isBlank(core::trimSpaces(name))) {
        result = addSetting(ctx_.data, copy_, name);
        if (result == SettingSave::Full) {
            ctx_.prompts.tell("Maximum Courses Exceeded");
            ctx_.prompts.beep();
            return;
        }
    } else {
        result = updateSetting(ctx_.data, chosen_, copy_);
        // Without a name and without a chosen setting there is no record to write to, and the
        // entries stay on the screen.
        if (result == SettingSave::NothingChosen) return;
    }
    if (result == SettingSave::Failed) {
        ctx_.prompts.tell("Course Setting Not Saved!");
        return;
    }
    saved_ = true;
    newName_->clear();
    nameLeft_.clear();
    clearAll();
    fillList();
}

void CourseSettingsScreen::deleteSetting() {
    if (chosen_ < 1) {
        ctx_.prompts.tell("Select a Course");
        return;
    }
    if (ctx_.prompts.ask("Delete Selected Course?", core::PromptButtons::OkCancel, core::PromptIcon::Critical) !=
        core::PromptAnswer::Ok)
        return;
    // The namespace is needed: inside the class the plain name means this method, which hides the
    // free function.
    const SettingDelete result = tournament::deleteSetting(ctx_.data, chosen_);
    if (!result.message().empty()) ctx_.prompts.tell(result.message());
    if (result.outcome != SettingDelete::Outcome::Deleted) return;
    clearAll();
    fillList();
}

// asked_ is set before close() because close() runs closeEvent(), which would otherwise put the
// same question a second time.
void CourseSettingsScreen::exitScreen() {
    if (!asked_ && changed_ && !saved_ && ui::askSaveEntries(ctx_.prompts)) save();
    asked_ = true;
    close();
}

// Finds out which tab the left box belongs to and passes it to left(). The event goes on to
// QWidget afterwards, so the box still does its own focus handling.
bool CourseSettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) {
        if (watched == newName_) {
            newNameLeft();
        } else if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            for (const SideBoxes* boxes : {&men_, &ladies_}) {
                const bool mine = std::find(boxes->par.begin(), boxes->par.end(), box) != boxes->par.end() ||
                                  std::find(boxes->hcp.begin(), boxes->hcp.end(), box) != boxes->hcp.end() ||
                                  std::find(boxes->rating.begin(), boxes->rating.end(), box) != boxes->rating.end() ||
                                  std::find(boxes->slope.begin(), boxes->slope.end(), box) != boxes->slope.end();
                if (mine) left(*boxes, box);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CourseSettingsScreen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        asked_ = true;  // Esc leaves without the question
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void CourseSettingsScreen::closeEvent(QCloseEvent* e) {
    // The title bar's close is the Exit button.
    if (!asked_ && changed_ && !saved_ && ui::askSaveEntries(ctx_.prompts)) save();
    asked_ = true;
    QWidget::closeEvent(e);
    emit closed();
    // The slot may be empty, and calling an empty std::function throws.
    if (nav_.showMain) nav_.showMain();
}

}  // namespace tournament::screens
