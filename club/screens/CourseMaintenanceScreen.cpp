/*
 * Enters or edits one golf course over two pages: name and hole pars on the first, rating sets on
 * the second. The boxes are only a work area; the nine buttons and Accept move their contents into
 * editor_.entry, and save() then has editor_ store the course. In edit mode a course is first
 * picked from a list, opened through editor_ and copied into the boxes. Each change the user makes
 * marks the editor as changed, and leaving by the exit button or the title bar then offers to
 * save.
 */
#include "club/screens/CourseMaintenanceScreen.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Dates.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {

// The order must match the values of Nine, since the button loop casts its index to that type.
const char* const NineNames[3] = {"front", "back", "other"};
// Ratings and slopes alternate, so an odd index is a slope. The men's and ladies' box arrays and
// the set's figures use the same order.
const char* const ElementNames[6] = {"FrontRating", "FrontSlope", "BackRating", "BackSlope", "OtherRating", "OtherSlope"};

QString text(const std::string& recordText) { return ui::fromRecord(recordText); }

}  // namespace

// The mode is read from the mode code once, here, so the code must be set before the screen is
// built.
CourseMaintenanceScreen::CourseMaintenanceScreen(ClubContext& context, const Navigator& navigator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(context),
      navigator_(navigator),
      editor_(context.data.courses, context.data.courseIndex, context.modeCode == "E") {
    setObjectName("gcr");
    setWindowTitle("Golf Course Data");

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("pages");
    // The course page must be added first: ratingPageShowing and showPage count on index 0 for
    // pars and 1 for ratings.
    pages_->addWidget(buildCoursePage());
    pages_->addWidget(buildRatingPage());

    pageButton_ = ui::makeButton("&Next", "pageButton", this);
    saveButton_ = ui::makeButton("Sa&ve", "saveButton", this);
    exitButton_ = ui::makeButton("E&xit", "exitButton", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pageButton_);
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(exitButton_);

    hints_ = new ui::HintPanel(this, context.data.settings.hintsOn());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    layout->addWidget(hints_);

    connect(pageButton_, &QPushButton::clicked, this, &CourseMaintenanceScreen::switchPage);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    connect(exitButton_, &QPushButton::clicked, this, &CourseMaintenanceScreen::exitScreen);
    // Esc leaves at once, without questions; the title bar and Alt+F4 act as "E&xit".
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        leaving_ = true;
        close();
    });
    ui::closeOnAltF4(this);

    // These calls need the widgets of both pages, so they come after the pages and buttons are
    // built. The focus is set later still, because showPage moves it to the name box.
    setHints();
    chainTabOrder();
    clearScreen();
    showPage(false);

    if (editMode()) {
        // With Display on, the first press of a nine button shows the stored pars instead of
        // storing what is in the boxes.
        displayBox_->setChecked(true);
        lettersBox_->setFocus();
    } else {
        // The hidden check box stays off, so when a new course is entered the nine buttons store
        // and typed pars count as entries.
        displayBox_->hide();
        lettersBox_->hide();
        pickList_->hide();
        nameBox_->setFocus();
    }
    adjustSize();
    ui::centre(this);
    if (!editMode() && editor_.noCourses()) context_.prompts.tell(FirstCourseMessage);
}

bool CourseMaintenanceScreen::ratingPageShowing() const { return pages_->currentIndex() == 1; }

QLineEdit* CourseMaintenanceScreen::numberBox(const QString& name, int maxLength, core::KeyMode mode) {
    return ui::fitNumberBox(ui::makeBox(name, maxLength, mode, context_.prompts), maxLength);
}

QWidget* CourseMaintenanceScreen::buildCoursePage() {
    auto* page = new QWidget;
    page->setObjectName("coursePage");

    displayBox_ = new QCheckBox("Display");
    displayBox_->setObjectName("displayBox");
    lettersBox_ = ui::makeBox("lettersBox", 0, core::KeyMode::Upper, context_.prompts);
    // The filter lets eventFilter see the box lose focus, which is when the list is filled.
    lettersBox_->installEventFilter(this);
    pickList_ = ui::makePickList("coursePickList", 5);
    connect(pickList_, &QListWidget::itemClicked, this, &CourseMaintenanceScreen::chooseCourse);
    // Activation covers the keyboard, so Enter on a line opens the course as a click does.
    connect(pickList_, &QListWidget::itemActivated, this, &CourseMaintenanceScreen::chooseCourse);

    auto* lookup = new QGridLayout;
    lookup->addWidget(displayBox_, 0, 0);
    lookup->addWidget(lettersBox_, 1, 0);
    lookup->addWidget(pickList_, 0, 1, 2, 1);

    nameBox_ = ui::makeBox("courseNameBox", 24, core::KeyMode::Upper, context_.prompts);
    nameBox_->installEventFilter(this);
    // The identification follows the name; it is shown beside it, never typed over.
    idBox_ = ui::makeBox("courseIdBox", 3, core::KeyMode::Upper, context_.prompts);
    idBox_->setReadOnly(true);
    idBox_->setFocusPolicy(Qt::NoFocus);
    QPalette shown = idBox_->palette();
    // The window's colour as background makes the box look like a label, in keeping with its being
    // read-only.
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    idBox_->setPalette(shown);
    idBox_->setFixedWidth(idBox_->fontMetrics().horizontalAdvance("WWWW") + 8);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel("Course Name");
    nameLabel->setBuddy(nameBox_);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(nameBox_, 1);
    nameRow->addWidget(idBox_);

    auto* pars = new QGroupBox("Hole Pars");
    pars->setObjectName("parPanel");
    parPanel_ = pars;
    auto* grid = new QGridLayout(pars);
    for (int h = 0; h < 9; ++h) grid->addWidget(new QLabel(QString::number(h + 1)), 0, h + 1, Qt::AlignCenter);
    grid->addWidget(new QLabel("Total"), 0, 10, Qt::AlignCenter);
    grid->addWidget(new QLabel("Men"), 1, 0);
    grid->addWidget(new QLabel("Ladies"), 2, 0);
    // One array holds both rows: 0 to 8 are the men's pars, 9 to 17 the ladies'. Box 12, for
    // example, is ladiesPar4, in grid row 2 under hole 4.
    for (int i = 0; i < 18; ++i) {
        const bool ladies = i >= 9;
        auto* box = numberBox(QString(ladies ? "ladiesPar%1" : "menPar%1").arg(i % 9 + 1), 2, core::KeyMode::Digits);
        box->installEventFilter(this);
        // textEdited comes from typing only, not from setText, so showing stored pars neither
        // marks a change nor makes the focus jump.
        connect(box, &QLineEdit::textEdited, this, [this, i] { parEdited(i); });
        parBoxes_[static_cast<std::size_t>(i)] = box;
        grid->addWidget(box, ladies ? 2 : 1, i % 9 + 1);
    }
    menTotal_ = new QLineEdit;
    menTotal_->setObjectName("menTotalBox");
    ladiesTotal_ = new QLineEdit;
    ladiesTotal_->setObjectName("ladiesTotalBox");
    for (auto* total : {menTotal_, ladiesTotal_}) {
        total->setReadOnly(true);
        total->setFocusPolicy(Qt::NoFocus);
        total->setAlignment(Qt::AlignRight);
        total->setFixedWidth(total->fontMetrics().horizontalAdvance("00000") + 8);
    }
    grid->addWidget(menTotal_, 1, 10);
    grid->addWidget(ladiesTotal_, 2, 10);

    const char* captions[3] = {"&Front", "&Back", "&Other"};
    auto* nineRow = new QHBoxLayout;
    nineRow->addStretch();
    for (int n = 0; n < 3; ++n) {
        auto* button = ui::makeButton(captions[n], QString(NineNames[n]) + "Button");
        connect(button, &QPushButton::clicked, this, [this, n] { nineButton(static_cast<Nine>(n)); });
        nineButtons_[static_cast<std::size_t>(n)] = button;
        nineRow->addWidget(button);
    }
    grid->addLayout(nineRow, 3, 0, 1, 11);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(lookup);
    layout->addLayout(nameRow);
    layout->addWidget(pars);
    layout->addStretch();

    connect(nameBox_, &QLineEdit::textEdited, this, [this] { editor_.markChanged(); });
    return page;
}

QWidget* CourseMaintenanceScreen::buildRatingPage() {
    auto* page = new QWidget;
    page->setObjectName("ratingPage");

    auto* title = new QLabel("Extended Course and Slope Ratings");
    title->setObjectName("ratingTitle");
    ratingIdPanel_ = new QLabel;
    ratingIdPanel_->setObjectName("ratingIdPanel");
    ratingIdPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ratingIdPanel_->setMinimumWidth(ratingIdPanel_->fontMetrics().horizontalAdvance("WWWW") + 8);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title, 1);
    titleRow->addWidget(ratingIdPanel_);

    grid_ = new QTableWidget(core::RatingSets, 1);
    grid_->setObjectName("ratingGrid");
    grid_->setHorizontalHeaderLabels({"Name"});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setTabKeyNavigation(false);
    // Each row gets its item once, here, so later code can set the text of item(r, 0) without
    // testing for null.
    for (int r = 0; r < core::RatingSets; ++r) grid_->setItem(r, 0, new QTableWidgetItem);
    // The height fits the header and all the rows, so the sets can be seen without scrolling.
    grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + grid_->rowHeight(0) * core::RatingSets + 4);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    connect(grid_, &QTableWidget::cellActivated, this, [this](int row, int) { rowClicked(row); });

    setNameBox_ = ui::makeBox("setNameBox", 20, core::KeyMode::Upper, context_.prompts);
    connect(setNameBox_, &QLineEdit::textEdited, this, [this] { editor_.markChanged(); });
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel("Name");
    nameLabel->setBuddy(setNameBox_);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(setNameBox_, 1);

    auto* ratings = new QGroupBox("Rating/Slope");
    ratings->setObjectName("ratingPanel");
    auto* grid = new QGridLayout(ratings);
    const char* nineHeads[3] = {"F", "B", "O"};
    // Each heading spans the rating and slope columns of its nine: "B" starts at column 3 and
    // covers boxes 2 and 3, which sit in columns 3 and 4.
    for (int n = 0; n < 3; ++n) grid->addWidget(new QLabel(nineHeads[n]), 0, 1 + 2 * n, 1, 2, Qt::AlignCenter);
    for (int sex = 0; sex < 2; ++sex) {
        const bool ladies = sex == 1;
        grid->addWidget(new QLabel(ladies ? "Ladies" : "Men"), 1 + sex, 0);
        auto& boxes = ladies ? ladiesRatings_ : menRatings_;
        for (int e = 0; e < 6; ++e) {
            // Slopes take up to 3 characters, ratings up to 5.
            const bool slope = e % 2 == 1;
            auto* box = numberBox(QString(ladies ? "ladies" : "men") + ElementNames[e] + "Box", slope ? 3 : 5,
                                  core::KeyMode::SignedDecimal);
            connect(box, &QLineEdit::textEdited, this, [this] { editor_.markChanged(); });
            boxes[static_cast<std::size_t>(e)] = box;
            grid->addWidget(box, 1 + sex, 1 + e);
        }
        auto* standard = new QCheckBox("Standard");
        standard->setObjectName(ladies ? "ladiesStandardBox" : "menStandardBox");
        // clicked is not sent by setChecked, so filling the boxes from a stored set does not count
        // as a change.
        connect(standard, &QCheckBox::clicked, this, [this] { editor_.markChanged(); });
        (ladies ? ladiesStandard_ : menStandard_) = standard;
        grid->addWidget(standard, 1 + sex, 7);
    }

    acceptButton_ = ui::makeButton("&Accept", "acceptButton");
    connect(acceptButton_, &QPushButton::clicked, this, &CourseMaintenanceScreen::acceptSet);
    auto* acceptRow = new QHBoxLayout;
    acceptRow->addStretch();
    acceptRow->addWidget(acceptButton_);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(titleRow);
    layout->addWidget(grid_);
    layout->addLayout(nameRow);
    layout->addWidget(ratings);
    layout->addLayout(acceptRow);
    layout->addStretch();
    return page;
}

void CourseMaintenanceScreen::setHints() {
    hints_->setHint(pickList_, " Course listing. Click to select");
    hints_->setHint(displayBox_, " Click [On] to display hole scores, [Off] to edit");
    hints_->setHint(lettersBox_, " Enter up to 4 letters of course name. Click list to select");
    hints_->setHint(idBox_, " Course identification. Displayed on scoresheet for reference");
    hints_->setHint(nameBox_, " Enter or edit course name");
    const QString parHint = " Enter mens/ladies hole pars and click appropriate button";
    hints_->setHint(parPanel_, parHint);
    hints_->setHint(menTotal_, parHint);
    hints_->setHint(ladiesTotal_, parHint);
    for (auto* box : parBoxes_) hints_->setHint(box, parHint);
    for (auto* button : nineButtons_)
        hints_->setHint(button, " Retains appropriate 9 hole pars. (Other) is used for 27 hole courses");
    hints_->setHint(grid_, " To Edit, click rating name, change or clear entries, then [ACCEPT]");
    hints_->setHint(menStandard_, " Identifies the men/ladies default course ratings");
    hints_->setHint(ladiesStandard_, " Identifies the men/ladies default course ratings");
    hints_->setHint(setNameBox_, " Enter or edit name. Place men/ladies standard (most used) ratings first");
    hints_->setHint(saveButton_, " Save data and clear screen for next course entry");
    for (auto* box : menRatings_) hints_->setHint(box, " Enter ratings for each nine. Click accept button to hold and clear");
    for (auto* box : ladiesRatings_) hints_->setHint(box, " Enter ratings for each nine. Click accept button to hold and clear");
    hints_->setHint(acceptButton_, " Holds information for subsequent [Save]");
}

// Links each widget to the one before it, so the order of the vector is the order of the Tab key.
// Qt wants both widgets of a pair in the same window, so the pages must already be in the stack.
void CourseMaintenanceScreen::chainTabOrder() {
    std::vector<QWidget*> chain{displayBox_, lettersBox_, pickList_, nameBox_};
    for (auto* box : parBoxes_) chain.push_back(box);
    for (auto* button : nineButtons_) chain.push_back(button);
    chain.push_back(grid_);
    chain.push_back(setNameBox_);
    for (auto* box : menRatings_) chain.push_back(box);
    chain.push_back(menStandard_);
    for (auto* box : ladiesRatings_) chain.push_back(box);
    chain.push_back(ladiesStandard_);
    chain.push_back(acceptButton_);
    chain.push_back(pageButton_);
    chain.push_back(saveButton_);
    chain.push_back(exitButton_);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Work that depends on finished text is done when a box loses focus. Qt also sends FocusOut when
// the whole window is deactivated, so these handlers may run again on unchanged text. The event is
// passed on, since the box needs it as well.
bool CourseMaintenanceScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == lettersBox_) fillPickList();
        else if (watched == nameBox_) courseNameLeft();
        else if (std::find(parBoxes_.begin(), parBoxes_.end(), watched) != parBoxes_.end()) updateTotals();
    }
    return QWidget::eventFilter(watched, event);
}

void CourseMaintenanceScreen::closeEvent(QCloseEvent* event) {
    // leaving_ means that the question was already settled, or skipped with Esc. Otherwise the
    // window stays open if the user wanted to save and the save failed.
    if (!leaving_ && !confirmLeaving()) {
        event->ignore();
        return;
    }
    event->accept();
    if (navigator_.showMaintenance) navigator_.showMaintenance();
}

// ---- course page -------------------------------------------------------------------------------

void CourseMaintenanceScreen::fillPickList() {
    // The list is built inside the block so that the busy cursor is gone before it is shown. An
    // empty result leaves the lines on screen untouched.
    std::optional<CoursePickList> list;
    {
        ui::BusyCursor busy;
        list = editor_.pickList(ui::toRecord(lettersBox_->text()));
    }
    if (!list) return;
    ui::showLines(pickList_, list->lines, list->selected);
}

void CourseMaintenanceScreen::chooseCourse(QListWidgetItem* item) {
    // The record number is recovered from the text of the line itself, so the line format and
    // courseRecordFromLine must stay in step. If the course cannot be opened, the screen keeps
    // what it had.
    if (!item || !editor_.open(courseRecordFromLine(ui::toRecord(item->text())))) return;
    showCourse();
    nameBox_->setFocus();
}

// Fills both pages from the course editor_ has just opened, so open() must have succeeded first.
// The front nine is shown to begin with; the other nines come up through their buttons.
void CourseMaintenanceScreen::showCourse() {
    const core::CourseRecord& course = editor_.loaded();
    nameBox_->setText(text(course.CourseName.trimmed()));
    idBox_->setText(text(course.CourseId.trimmed()));
    ratingIdPanel_->setText(idBox_->text());
    showNine(editor_.entry.ninePars(Nine::Front));
    for (int r = 0; r < core::RatingSets; ++r) grid_->item(r, 0)->setText(text(editor_.entry.setNames[static_cast<std::size_t>(r)]));
    // Only the names of the sets are listed at first. The figure boxes start blank and are filled
    // when a row is clicked.
    showRatingBoxes(RatingSetBoxes{});
    showSelection();
}

// The identification is worked out from the name each time the name box loses focus, and both
// pages show the result. save() sends the text of idBox_, so this has to run after the last change
// to the name.
void CourseMaintenanceScreen::courseNameLeft() {
    idBox_->setText(text(courseIdFromName(ui::toRecord(nameBox_->text()))));
    ratingIdPanel_->setText(idBox_->text());
}

void CourseMaintenanceScreen::parEdited(int box) {
    editor_.markChanged();
    // parsTyped records that the boxes hold typed pars rather than ones called up for display;
    // showing a nine sets it back.
    if (!displayBox_->isChecked()) editor_.entry.parsTyped = true;
    // The focus moves on only once the box holds a complete par, so a first digit that may need a
    // second waits for it.
    if (!parBoxComplete(ui::toRecord(parBoxes_[static_cast<std::size_t>(box)]->text()))) return;
    // Typing runs through the men's row and straight into the ladies', since box 8 is followed by
    // box 9. After box 17 the focus goes to the nine button that is due next.
    if (box < 17) parBoxes_[static_cast<std::size_t>(box + 1)]->setFocus();
    else nineButtons_[static_cast<std::size_t>(editor_.entry.nextNineButton())]->setFocus();
}

// Splits the single array into its two rows: hole 4 takes the men's par from box 3 and the ladies'
// from box 12.
NineParBoxes CourseMaintenanceScreen::parBoxes() const {
    NineParBoxes out;
    for (std::size_t h = 0; h < 9; ++h) {
        out.men[h] = ui::boxValue(parBoxes_[h]);
        out.ladies[h] = ui::boxValue(parBoxes_[9 + h]);
    }
    return out;
}

// The totals are added up from the boxes, not from the stored nines, so they include pars that no
// nine button has taken yet.
void CourseMaintenanceScreen::updateTotals() {
    const ParTotals totals = parTotals(parBoxes());
    menTotal_->setText(text(parText(totals.men)));
    ladiesTotal_->setText(text(parText(totals.ladies)));
}

void CourseMaintenanceScreen::showNine(const NineParBoxes& pars) {
    for (std::size_t h = 0; h < 9; ++h) {
        parBoxes_[h]->setText(text(parText(pars.men[h])));
        parBoxes_[9 + h]->setText(text(parText(pars.ladies[h])));
    }
    // setText does not cause a FocusOut, so the totals would stay old without this call.
    updateTotals();
}

void CourseMaintenanceScreen::clearParBoxes() {
    for (auto* box : parBoxes_) box->clear();
    menTotal_->clear();
    ladiesTotal_->clear();
}

// The button works in two directions. With Display on it copies a stored nine into the boxes,
// replacing what was there; with Display off it stores the boxes as that nine.
void CourseMaintenanceScreen::nineButton(Nine nine) {
    if (displayBox_->isChecked()) {
        showNine(editor_.entry.ninePars(nine));
        editor_.entry.parsTyped = false;
        return;
    }
    const NineStore result = editor_.entry.storeNine(nine, parBoxes());
    switch (result.outcome) {
    case NineStore::Outcome::Refused:
        context_.prompts.tell(result.message);
        return;
    // An entry with a missing par stores nothing and keeps the boxes as typed. The beep is the
    // only message, and the focus goes to the start of the row concerned: box 0 for the men, box 9
    // for the ladies.
    case NineStore::Outcome::MenNinthMissing:
        context_.prompts.beep();
        parBoxes_[0]->setFocus();
        return;
    case NineStore::Outcome::LadiesNinthMissing:
        context_.prompts.beep();
        parBoxes_[9]->setFocus();
        return;
    case NineStore::Outcome::Stored:
        // Empty boxes and the focus on the first one make the screen ready for the pars of the
        // next nine.
        clearParBoxes();
        parBoxes_[0]->setFocus();
        return;
    }
}

// ---- rating page -------------------------------------------------------------------------------

void CourseMaintenanceScreen::rowClicked(int row) {
    // The entry decides whether a row may be selected and returns its set if so. showSelection
    // follows in either case, because the click has already moved the grid's own highlight and it
    // must match selectedRow again.
    if (auto set = editor_.entry.selectRow(row)) showRatingBoxes(*set);
    showSelection();
}

// The grid shows the row being edited, and only that one.
void CourseMaintenanceScreen::showSelection() {
    grid_->clearSelection();
    // A negative selectedRow means that no row is being edited, and the highlight is then simply
    // removed.
    if (editor_.entry.selectedRow >= 0) grid_->selectRow(editor_.entry.selectedRow);
}

// Reads the boxes as they stand, without checking them; judging whether the figures are complete
// is left to accept().
RatingSetBoxes CourseMaintenanceScreen::ratingBoxes() const {
    RatingSetBoxes set;
    set.name = ui::toRecord(setNameBox_->text());
    for (std::size_t e = 0; e < 6; ++e) {
        set.men[e] = decimalValue(ui::toRecord(menRatings_[e]->text()));
        set.ladies[e] = decimalValue(ui::toRecord(ladiesRatings_[e]->text()));
    }
    set.menStandard = menStandard_->isChecked();
    set.ladiesStandard = ladiesStandard_->isChecked();
    return set;
}

void CourseMaintenanceScreen::showRatingBoxes(const RatingSetBoxes& set) {
    setNameBox_->setText(text(set.name));
    for (std::size_t e = 0; e < 6; ++e) {
        menRatings_[e]->setText(text(ratingText(static_cast<float>(set.men[e]))));
        ladiesRatings_[e]->setText(text(ratingText(static_cast<float>(set.ladies[e]))));
    }
    menStandard_->setChecked(set.menStandard);
    ladiesStandard_->setChecked(set.ladiesStandard);
}

// Hands the boxes to the entry together with a function that asks the user about a set without a
// name. The entry decides whether the question is needed, and its answer counts as yes only for
// Yes.
void CourseMaintenanceScreen::acceptSet() {
    const AcceptResult result = editor_.entry.accept(ratingBoxes(), [this] {
        return context_.prompts.ask(NoSetNameQuestion, core::PromptButtons::YesNo, core::PromptIcon::Question) ==
               core::PromptAnswer::Yes;
    });
    switch (result.outcome) {
    // element is an index from 0 to 5 into the six boxes of one row, so the focus lands on the
    // very figure the message is about.
    case AcceptResult::Outcome::IncompleteNine:
        context_.prompts.tell(result.message);
        (result.ladies ? ladiesRatings_ : menRatings_)[static_cast<std::size_t>(result.element)]->setFocus();
        return;
    // Nothing was stored, so the boxes keep their contents and the user can go on from there.
    case AcceptResult::Outcome::Kept:
    case AcceptResult::Outcome::NoFreeRow:
        return;
    case AcceptResult::Outcome::Stored:
        // The name is read back from the entry, so the grid shows what was stored and not what was
        // typed. Only then are the boxes blanked for the next set.
        grid_->item(result.row, 0)->setText(text(editor_.entry.setNames[static_cast<std::size_t>(result.row)]));
        showRatingBoxes(RatingSetBoxes{});
        showSelection();
        setNameBox_->setFocus();
        return;
    }
}

// ---- both pages --------------------------------------------------------------------------------

bool CourseMaintenanceScreen::save() {
    // Only the name and identification are passed from the boxes. Pars and ratings come from
    // editor_.entry, so figures still waiting for a nine button or Accept are not handed over
    // here.
    const CourseSave result = editor_.save(ui::toRecord(nameBox_->text()), ui::toRecord(idBox_->text()));
    if (result.outcome != CourseSave::Outcome::Saved) {
        context_.prompts.tell(result.message);
        if (result.outcome == CourseSave::Outcome::ParsNotStored) {
            // The page must be switched first, because showPage puts the focus on the name box and
            // would undo the line after it.
            showPage(false);
            nineButtons_[static_cast<std::size_t>(editor_.entry.nextNineButton())]->setFocus();
        }
        return false;
    }
    hints_->showStatus(CourseSavedStatus);
    // This blanks the widgets only; the editor's own state is not touched by it.
    clearScreen();
    // After an edit the lookup is emptied for the next course. After a new course the rating page
    // comes up, unless it is the one already showing.
    if (editMode()) {
        lettersBox_->clear();
        pickList_->clear();
        lettersBox_->setFocus();
    } else if (!ratingPageShowing()) {
        showPage(true);
    }
    return true;
}

bool CourseMaintenanceScreen::confirmLeaving() {
    // The tests run from left to right: nothing changed means no question, and save() runs only
    // after a yes. The result is false in just one case, when the user chose to save and the save
    // did not succeed.
    return !(editor_.changed() && ui::askSaveEntries(context_.prompts) && !save());
}

void CourseMaintenanceScreen::exitScreen() {
    if (!confirmLeaving()) return;
    // Set only after the question is settled, so that closeEvent does not ask it a second time.
    leaving_ = true;
    close();
}

void CourseMaintenanceScreen::switchPage() { showPage(!ratingPageShowing()); }

// Switches the page and adapts the button's caption and hint to it. It also moves the focus, so a
// caller that wants it elsewhere has to set it afterwards, as the constructor and save() do.
void CourseMaintenanceScreen::showPage(bool ratings) {
    pages_->setCurrentIndex(ratings ? 1 : 0);
    pageButton_->setText(ratings ? "&Previous" : "&Next");
    const char* hint = editMode() ? (ratings ? " Save course tee placement and slope rating changes to appropriate name"
                                             : " Save hole par changes to appropriate 9")
                                  : (ratings ? " Enter course tee placement and slope ratings." : " Enter hole pars");
    hints_->setHint(pageButton_, hint);
    if (ratings) setNameBox_->setFocus();
    else nameBox_->setFocus();
}

// Also gives the grid items their first text when the constructor calls it. Setting text from code
// sends no textEdited, so clearing the screen does not mark the course as changed.
void CourseMaintenanceScreen::clearScreen() {
    nameBox_->clear();
    idBox_->clear();
    ratingIdPanel_->clear();
    clearParBoxes();
    for (int r = 0; r < core::RatingSets; ++r) grid_->item(r, 0)->setText({});
    showRatingBoxes(RatingSetBoxes{});
    showSelection();
}

}  // namespace club::screens
