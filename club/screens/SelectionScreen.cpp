/*
 * Collects the choices for one club report and runs it. The first letter of the context's mode
 * code, read once at construction, decides which controls are visible and which parts of the
 * request apply. Changes of scope or destination pass through scopeChanged and destinationChanged,
 * which keep visibility and the Display/Print pair consistent. Continue gathers the controls into
 * a ReportRequest, builds the report while the screen is still open, then closes and sends the
 * lines to the display or printer. Leaving without a report clears the mode code and returns to
 * the maintenance menu through closeEvent.
 */
#include "club/screens/SelectionScreen.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <new>

#include "club/Courses.h"
#include "club/Membership.h"
#include "core/MemberIndex.h"
#include "ui/Boxes.h"
#include "ui/PickList.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {

// Fixes the height so that every entry shows without scrolling: 7 rows of 17 pixels with a 1-pixel
// frame give 7 * 17 + 2 + 2 = 123. The row height is taken from the first entry, so a list created
// empty must be sized again once it has been filled.
QListWidget* makeChoiceList(const char* name, const QStringList& entries, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->addItems(entries);
    list->setCurrentRow(0);
    list->setFixedHeight(list->sizeHintForRow(0) * static_cast<int>(entries.size()) + 2 * list->frameWidth() + 2);
    return list;
}

}  // namespace

// An empty mode code is treated as 'M'. Because the letter is copied into kind_, clearing
// ctx_.modeCode later does not change what this screen asks for.
SelectionScreen::SelectionScreen(ClubContext& ctx, const Navigator& nav, report::Output& output, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav), output_(output),
      kind_(ctx.modeCode.empty() ? 'M' : ctx.modeCode[0]) {
    setObjectName("sel");
    setWindowTitle("Selection");

    scopeList_ = makeChoiceList("scopeList", {"By Class", "By League", "Single"}, this);
    classList_ = makeChoiceList("classList", {"Men", "Ladies", "Juniors", "Seniors", "A Class", "B Class", "Total"}, this);

    leagueRow_ = new QWidget(this);
    auto* leagueLayout = new QHBoxLayout(leagueRow_);
    leagueLayout->setContentsMargins(0, 0, 0, 0);
    leaguePanel_ = new QLabel(" ", leagueRow_);
    leaguePanel_->setObjectName("leaguePanel");
    leaguePanel_->setFrameShape(QFrame::Panel);
    leaguePanel_->setFrameShadow(QFrame::Sunken);
    leaguePanel_->setAlignment(Qt::AlignCenter);
    // Room for two wide letters keeps the row from shifting as the league letter changes.
    leaguePanel_->setFixedWidth(leaguePanel_->fontMetrics().horizontalAdvance("WW") + 8);
    auto* up = new QToolButton(leagueRow_);
    up->setObjectName("leagueUp");
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(leagueRow_);
    down->setObjectName("leagueDown");
    down->setArrowType(Qt::DownArrow);
    leagueLayout->addWidget(new QLabel("League [A-Z]", leagueRow_));
    leagueLayout->addWidget(leaguePanel_);
    leagueLayout->addWidget(up);
    leagueLayout->addWidget(down);
    leagueLayout->addStretch(1);
    connect(up, &QToolButton::clicked, this, [this] { stepLeague(true); });
    connect(down, &QToolButton::clicked, this, [this] { stepLeague(false); });

    memberRow_ = new QWidget(this);
    auto* memberLayout = new QVBoxLayout(memberRow_);
    memberLayout->setContentsMargins(0, 0, 0, 0);
    memberBox_ = ui::makeBox("memberBox", 5, core::KeyMode::Upper, ctx_.prompts, memberRow_);
    memberBox_->installEventFilter(this);
    auto* memberLine = new QHBoxLayout;
    memberLine->addWidget(ui::makeCaption("&Member", memberBox_));
    memberLine->addWidget(memberBox_, 1);
    memberList_ = ui::makePickList("memberList", 6, 28, memberRow_);
    memberLayout->addLayout(memberLine);
    memberLayout->addWidget(memberList_);
    // Activation covers the keyboard and itemClicked covers a single mouse click. Where one click
    // raises both signals, memberChosen runs twice with the same outcome.
    connect(memberList_, &QListWidget::itemActivated, this, &SelectionScreen::memberChosen);
    connect(memberList_, &QListWidget::itemClicked, this, &SelectionScreen::memberChosen);

    holesList_ = makeChoiceList("holesList", {"18 Hole", " 9 Hole"}, this);
    courseList_ = ui::makePickList("courseList", 6, 24, this);
    labelSizeList_ = makeChoiceList("labelSizeList", {}, this);
    for (const char* name : LabelSizeNames) labelSizeList_->addItem(name);
    // The list was created empty, so the row selection and height set by makeChoiceList had
    // nothing to work on; both are done again here.
    labelSizeList_->setCurrentRow(0);
    labelSizeList_->setFixedHeight(labelSizeList_->sizeHintForRow(0) * LabelSizeCount + 2 * labelSizeList_->frameWidth() + 2);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("destinationFrame");
    displayOption_ = new QRadioButton("&Display", frame);
    displayOption_->setObjectName("displayOption");
    printOption_ = new QRadioButton("&Print", frame);
    printOption_->setObjectName("printOption");
    displayOption_->setChecked(true);
    auto* outputLayout = new QHBoxLayout(frame);
    outputLayout->addWidget(displayOption_);
    outputLayout->addWidget(printOption_);
    connect(displayOption_, &QRadioButton::toggled, this, &SelectionScreen::destinationChanged);

    continueButton_ = ui::makeButton("&Continue", "continueButton", this);
    exitButton_ = ui::makeButton("E&xit", "exitButton", this);
    connect(continueButton_, &QPushButton::clicked, this, &SelectionScreen::runReport);
    connect(exitButton_, &QPushButton::clicked, this, &SelectionScreen::exitScreen);

    auto* status = new QLabel(" Use monospaced 12 point fonts", this);
    status->setObjectName("statusPanel");
    status->setFrameShape(QFrame::Panel);
    status->setFrameShadow(QFrame::Sunken);

    auto* left = new QVBoxLayout;
    left->addWidget(scopeList_);
    left->addWidget(classList_);
    left->addWidget(leagueRow_);
    left->addWidget(memberRow_);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(holesList_);
    right->addWidget(courseList_);
    right->addWidget(labelSizeList_);
    right->addWidget(frame);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(continueButton_);
    buttons->addWidget(exitButton_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    layout->addWidget(status);

    // Connected after the list has its first row, so no signal reports the initial scope; the
    // direct calls to scopeChanged and destinationChanged below set the starting visibility.
    connect(scopeList_, &QListWidget::currentRowChanged, this, &SelectionScreen::scopeChanged);

    const bool handicapReport = kind_ == 'M' || kind_ == 'S';
    holesList_->setVisible(handicapReport);
    courseList_->setVisible(handicapReport);
    if (handicapReport) {
        // If no list comes back, courseList_ stays empty and request() leaves courseRecord at its
        // default.
        if (auto list = fillCoursePickList("XX", ctx_.data.courses)) ui::showLines(courseList_, list->lines, list->selected);
    }
    if (kind_ == 'G') {
        scopeList_->hide();
        classList_->hide();
    }
    scopeChanged();
    destinationChanged();
    setMinimumWidth(620);
    adjustSize();
    ui::centre(this);
    if (handicapReport) courseList_->setFocus();
    else if (kind_ == 'G') continueButton_->setFocus();
    else scopeList_->setFocus();
}

// Shows the one selector that belongs to the scope: row 0 class, row 1 league, row 2 member. For
// 'G' the scope becomes -1, which matches none of them, so all three are hidden.
void SelectionScreen::scopeChanged() {
    const int scope = kind_ == 'G' ? -1 : scopeList_->currentRow();
    classList_->setVisible(scope == 0);
    leagueRow_->setVisible(scope == 1);
    memberRow_->setVisible(scope == 2);
    if (scope == 2 && kind_ == 'L') printOption_->setChecked(true);
    // Needed even after the line above, since setChecked emits nothing when Print was already
    // selected.
    destinationChanged();
}

// Also runs when the operator clicks Display with Single chosen for kind 'L', and turns the choice
// straight back to Print. The blockers stop that switch from re-entering this slot through
// toggled; the radio buttons' exclusivity does not depend on signals, so Display is still
// unchecked.
void SelectionScreen::destinationChanged() {
    if (kind_ == 'L' && displayOption_->isChecked() && scopeList_->currentRow() == 2) {
        // A single member's label is for paper only.
        const QSignalBlocker blockDisplay(displayOption_);
        const QSignalBlocker blockPrint(printOption_);
        printOption_->setChecked(true);
    }
    labelSizeList_->setVisible(kind_ == 'L' && printOption_->isChecked());
}

void SelectionScreen::stepLeague(bool forward) {
    // The club:: prefix is required, because the plain name would find this member function
    // instead.
    league_ = club::stepLeague(league_, forward);
    leaguePanel_->setText(QString(QChar(league_)));
}

void SelectionScreen::lookUpMember() {
    const std::string typed = ui::toRecord(memberBox_->text());
    // An empty box, or a scope other than Single, leaves the existing pick list as it was.
    if (typed.empty() || scopeList_->currentRow() != 2) return;
    const core::PickList list =
        core::fillMemberPickList(typed, core::PickListMode::Plain, ctx_.data.memberIndex, ctx_.data.members);
    if (list.beep) ctx_.prompts.beep();
    ui::showLines(memberList_, list.lines, list.selected);
}

// A line that yields no positive number is ignored. Otherwise the number goes into the box, which
// is where request() reads it, even if the lookup then fails. The context's current member changes
// only after the record has been both found and read, so record and number always change together.
void SelectionScreen::memberChosen() {
    QListWidgetItem* item = memberList_->currentItem();
    if (!item) return;
    const int number = core::memberNumberFromLine(ui::toRecord(item->text()));
    if (number <= 0) return;
    memberBox_->setText(QString::number(number));
    if (const auto rec = ctx_.data.findMember(number)) {
        if (ctx_.data.members.read(*rec)) {
            ctx_.currentMemberRecord = *rec;
            ctx_.currentMemberNumber = number;
        }
    }
}

// Reads hidden controls too, so r.scope tells which of classIndex, league and memberNumber
// matters. A list with no current row gives -1, which becomes index 0, scope ByClass or 18 holes.
ReportRequest SelectionScreen::request() const {
    ReportRequest r;
    r.kind = kind_;
    r.to = printOption_->isChecked() ? report::Destination::Printer : report::Destination::Display;
    const int scope = scopeList_->currentRow();
    r.scope = scope == 1 ? ReportScope::ByLeague : scope == 2 ? ReportScope::Single : ReportScope::ByClass;
    if (kind_ == 'G') r.scope = ReportScope::ByClass;
    r.classIndex = classList_->currentRow() < 0 ? 0 : classList_->currentRow();
    r.league = league_;
    r.memberNumber = ui::boxValue(memberBox_);
    r.holes = holesList_->currentRow() == 1 ? 9 : 18;
    if (QListWidgetItem* course = courseList_->currentItem(); course && (kind_ == 'M' || kind_ == 'S'))
        r.courseRecord = courseRecordFromLine(ui::toRecord(course->text()));
    r.labelSize = labelSizeList_->currentRow() < 0 ? 0 : labelSizeList_->currentRow();
    return r;
}

void SelectionScreen::runReport() {
    const ReportRequest r = request();
    report::Report lines;
    // The report is built before anything closes, so a failure leaves the screen open with its
    // choices intact. The bad_alloc handler must come first because that type derives from
    // std::exception. The busy cursor object is destroyed before either handler runs, so it is
    // gone when the prompt appears.
    try {
        ui::BusyCursor busy;
        lines = clubReport(r, ctx_.data, ctx_.clock.today());
    } catch (const std::bad_alloc&) {
        return;
    } catch (const std::exception& e) {
        ctx_.prompts.ask("", core::PromptButtons::Ok, core::PromptIcon::Exclamation,
                         std::string(" Error Number ") + e.what());
        return;
    }
    // The Selection screen is gone once the report starts; the display window or the printer
    // hands back to the menu.
    reportStarted_ = true;
    // The flag has to be set before this call: close() delivers closeEvent at once, which would
    // otherwise clear the mode code and open the maintenance menu ahead of the report. Members are
    // still used afterwards, so the object must outlive the call.
    close();
    if (r.to == report::Destination::Display) {
        output_.display(lines);
        return;
    }
    // A cancelled print clears the mode code, as leaving the screen does; any other outcome keeps
    // it. Both paths go on to the menu.
    if (output_.print(lines) == report::PrintOutcome::Cancelled) ctx_.modeCode.clear();
    if (nav_.showMaintenance) nav_.showMaintenance();
}

void SelectionScreen::exitScreen() {
    ctx_.modeCode.clear();
    close();
}

bool SelectionScreen::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed, then passed on, so the box still does its own focus handling.
    if (watched == memberBox_ && event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) lookUpMember();
    return QWidget::eventFilter(watched, event);
}

void SelectionScreen::keyPressEvent(QKeyEvent* e) {
    // A plain QWidget does not close on Escape as a QDialog does, so the key is handled here.
    if (e->key() == Qt::Key_Escape) {
        exitScreen();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Closing from the window frame arrives here without exitScreen, so the mode code is cleared here
// as well.
void SelectionScreen::closeEvent(QCloseEvent* e) {
    if (!reportStarted_) {
        ctx_.modeCode.clear();
        if (nav_.showMaintenance) nav_.showMaintenance();
    }
    e->accept();
}

}  // namespace club::screens
