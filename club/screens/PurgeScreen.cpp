/*
 * Drives the purging of members or golf courses through two lists, and also holds the year-end
 * reset, which needs no screen of its own. Clicking or pressing Enter on an entry changes the
 * selection object first, and both lists are then redrawn from it, so the widgets never hold state
 * of their own beyond the current row. The purge takes its record numbers from that same selection
 * and the lists are read afresh afterwards. Closing the window clears the mode code and brings the
 * maintenance menu back.
 */
#include "club/screens/PurgeScreen.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/Screen.h"

namespace club::screens {

namespace {
// Entries show their number and names within this many characters; the record number an entry
// ends with comes at least 42 characters in.
constexpr int VisibleChars = 36;

// Accepts both the main Return key and the keypad Enter, which Qt reports as different keys. The
// type test must come first, as the cast is valid only for key events.
bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

// The kind of purge is fixed here from the mode code, so clearing that code on closing does not
// affect a purge already under way on this screen.
PurgeScreen::PurgeScreen(ClubContext& context, const Navigator& navigator, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(context), nav_(navigator), kind_(purgeKindFromMode(context.modeCode)) {
    setObjectName("pgm");
    setWindowTitle(kind_ == PurgeKind::Members ? "Purge Membership Records" : "Purge Golf Courses");
    ui::centreOnFirstShow(this, true);
    ui::closeOnEscape(this);

    // Wide enough for number and names; the record number at the end of an entry stays out of sight.
    fullList_ = ui::makePickList("fullList", 14, VisibleChars, this);
    purgeList_ = ui::makePickList("purgeList", 7, VisibleChars, this);
    // The kit's width already holds the frame and the scroll bar.
    for (QListWidget* list : {fullList_, purgeList_}) list->setFixedWidth(list->minimumWidth());
    counter_ = new QLabel(this);
    counter_->setObjectName("counterPanel");
    counter_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    counter_->setAlignment(Qt::AlignCenter);
    // Reserves room for six digits, so the side column keeps its width as the count grows.
    counter_->setMinimumWidth(counter_->fontMetrics().horizontalAdvance("000000") + 8);
    displayButton_ = ui::makeButton("&Display", "displayButton", this);
    redoButton_ = ui::makeButton("&Redo", "redoButton", this);
    purgeButton_ = ui::makeButton("&Purge", "purgeButton", this);
    exitButton_ = ui::makeButton("E&xit", "exitButton", this);

    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* lists = new QVBoxLayout;
    lists->addWidget(fullList_);
    lists->addWidget(purgeList_);
    body->addLayout(lists);
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {displayButton_, redoButton_, purgeButton_}) side->addWidget(b);
    side->addStretch(1);
    side->addWidget(counter_);
    side->addWidget(exitButton_);
    body->addLayout(side);
    layout->addLayout(body);
    hints_ = new ui::HintPanel(this, ctx_.data.settings.hintsOn());
    layout->addWidget(hints_);
    hints_->setHint(fullList_, " Click item to transfer to purge listing ");
    hints_->setHint(purgeList_, " Click to remove from purge listing ");
    hints_->setHint(redoButton_, " Redo from start (before purging only)");
    hints_->setHint(displayButton_, " Display all items for selection ");
    hints_->setHint(purgeButton_, " Purges all selected items. Creates [.bak] file ");

    connect(fullList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(fullList_->row(item)); });
    connect(purgeList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { unchoose(purgeList_->row(item)); });
    // The filters let Enter on a list act like a click; eventFilter() tells the two lists apart by
    // the watched object.
    fullList_->installEventFilter(this);
    purgeList_->installEventFilter(this);
    // Display and Redo share one slot: reading the records again also drops whatever was chosen.
    connect(displayButton_, &QPushButton::clicked, this, &PurgeScreen::fillLists);
    connect(redoButton_, &QPushButton::clicked, this, &PurgeScreen::fillLists);
    connect(purgeButton_, &QPushButton::clicked, this, &PurgeScreen::purgeChosen);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
    // Each call places its second widget right after its first, so the pairs have to be made in
    // chain order.
    setTabOrder(fullList_, purgeList_);
    setTabOrder(purgeList_, displayButton_);
    setTabOrder(displayButton_, redoButton_);
    setTabOrder(redoButton_, purgeButton_);
    setTabOrder(purgeButton_, exitButton_);
    // The lists stay empty until fillLists() runs, so the focus starts on the button that fills
    // them.
    displayButton_->setFocus();
}

void PurgeScreen::fillLists() {
    // Both start afresh, the counter with them: nothing is chosen any more.
    std::vector<std::string> listing;
    {
        ui::BusyCursor busy;
        listing = fillPurgeList(ctx_.data, kind_);
    }
    selection_.reset(std::move(listing));
    // Asks for the first row of the full list and, with -1, for no row in the purge list.
    showSelection(0, -1);
    counter_->clear();
    fullList_->setFocus();
}

// Redraws both lists from the selection and keeps the wanted rows within them. Row 4 wanted in a
// list that now has 4 entries becomes row 3, so working down to the end still leaves a current
// row; an empty list gets -1.
void PurgeScreen::showSelection(int fullRow, int purgeRow) {
    const auto full = selection_.fullList();
    ui::showLines(fullList_, full, full.empty() ? -1 : std::min(fullRow, static_cast<int>(full.size()) - 1));
    const auto chosen = selection_.purgeList();
    ui::showLines(purgeList_, chosen, chosen.empty() ? -1 : std::min(purgeRow, static_cast<int>(chosen.size()) - 1));
}

// A row the selection refuses changes nothing on screen. Otherwise the full list stays at the same
// row, ready for the next entry, and the purge list moves to its last row: with 3 chosen, row 2.
void PurgeScreen::choose(int row) {
    if (!selection_.choose(row)) return;
    showSelection(row, selection_.count() - 1);
    counter_->setNum(selection_.count());
}

void PurgeScreen::unchoose(int row) {
    if (!selection_.unchoose(row)) return;
    // The full list's current row is read before the redraw replaces its contents, so the
    // operator's place there is kept.
    showSelection(fullList_->currentRow(), row);
    counter_->setNum(selection_.count());
}

// Works in a fixed order: ask, purge, drop the current member, report a failure, read the lists
// again. Any answer but Ok leaves the selection as it was.
void PurgeScreen::purgeChosen() {
    // A purge cannot be undone from the screen (only from the .bak copy): ask, Cancel first.
    if (ctx_.prompts.ask(purgeQuestion(kind_, selection_.count()), core::PromptButtons::OkCancel,
                         core::PromptIcon::Critical, "Attention", core::PromptDefault::Second) != core::PromptAnswer::Ok)
        return;
    // Declared outside the block so that it outlives the busy cursor, which ends before any
    // message appears.
    PurgeResult result;
    {
        ui::BusyCursor busy;
        result = purge(ctx_.data, kind_, selection_.chosenRecords());
    }
    // Record numbers have changed: no member stays current by an old one.
    if (result.done && kind_ == PurgeKind::Members) ctx_.currentMemberRecord = 0;
    if (!result.done) ctx_.prompts.tell(PurgeFailedMessage);
    // Done after a failure as well, so no selection made from the earlier listing remains to be
    // purged again by its old record numbers.
    fillLists();
}

// Returning true consumes Enter on the lists, so the list widget does not handle it too. Other
// events, and Enter on any other watched object, go on to the base class.
bool PurgeScreen::eventFilter(QObject* watched, QEvent* event) {
    if (isEnter(event)) {
        if (watched == fullList_) {
            choose(fullList_->currentRow());
            return true;
        }
        if (watched == purgeList_) {
            unchoose(purgeList_->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PurgeScreen::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    ctx_.modeCode.clear();
    // The slot is tested first because calling an empty std::function throws; unlike
    // Navigator::go, an empty slot passes silently here.
    if (nav_.showMaintenance) nav_.showMaintenance();
}

// Asks with Cancel as the default, resets under a busy cursor, and speaks up only on failure. It
// works on the context alone, so the caller needs no purge screen open.
void runYearEndReset(ClubContext& context) {
    // Nothing brings the season's figures back: Enter alone must not clear them.
    if (context.prompts.ask(YearEndResetWarning, core::PromptButtons::OkCancel, core::PromptIcon::Critical, "Attention",
                            core::PromptDefault::Second) != core::PromptAnswer::Ok)
        return;
    bool done;
    {
        ui::BusyCursor busy;
        done = yearEndReset(context.data);
    }
    if (!done) context.prompts.tell(ResetFailedMessage);
}

}  // namespace club::screens
