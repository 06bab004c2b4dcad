/*
 * Keeps the club's blocked times in two in-memory tables, a seven-day grid of start and end cells
 * by class and a list of four tournaments for one date, each on its own page of a stack. Text
 * typed in the boxes goes into a table by a click on a grid cell or by Accept, and the grid is
 * then redrawn from the table. Stored data changes when the page's Save runs. Leaving a time box
 * tidies the time and leaving the date box loads that date's tournaments. Page switches, Exit and
 * the title bar's close go through askAndSavePage first, while Esc skips it.
 */
#include "club/screens/RestrictedTimesScreen.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "club/TeeTimeBook.h"
#include "core/Dates.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {
// The position of a name is its grid row and also the first index into cells_, so the two orders
// have to stay the same.
constexpr const char* WeekdayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// The class at position k owns grid columns 2k+1 and 2k+2. Juniors is at 2, so its start is in
// column 5 and its end in column 6.
constexpr const char* ClassNames[6] = {"Men", "Ladies", "Juniors", "Seniors", "A", "B"};

// Cells cannot be edited in place, because values come in through the boxes. Scroll bars are off,
// so the caller has to set the column widths and then call fitGrid, or part of the table could not
// be reached.
QTableWidget* makeGrid(QWidget* parent, const char* name, int rows, int columns) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(false);
    return grid;
}

// The grid exactly as wide and high as its columns and rows, so nothing scrolls or is cut.
void fitGrid(QTableWidget* grid) {
    // Row heights have to settle before they are added up below.
    grid->resizeRowsToContents();
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
    int height = 2 * grid->frameWidth() + grid->horizontalHeader()->height();
    for (int r = 0; r < grid->rowCount(); ++r) height += grid->rowHeight(r);
    grid->setFixedSize(width, height);
}

// An item is created the first time its cell is filled and reused afterwards, so a redraw changes
// the text and leaves the item's flags alone.
void setCell(QTableWidget* grid, int row, int column, const std::string& text) {
    auto* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setText(ui::fromRecord(text));
}

// Gives the box text in the record's encoding without outer spaces, so a box holding nothing but
// blanks counts as empty.
std::string textOf(const QLineEdit* box) { return core::trimSpaces(ui::toRecord(box->text())); }
}  // namespace

RestrictedTimesScreen::RestrictedTimesScreen(ClubContext& ctx, const Navigator& nav, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav) {
    setObjectName("rtm");
    setWindowTitle("Restricted Times");
    ui::centreOnFirstShow(this);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("pages");
    // The hint panel comes before the pages because both page builders register their hints with
    // it.
    hints_ = new ui::HintPanel(this, ctx_.data.settings.hintsOn());
    hints_->setObjectName("hintPanel");
    standardPage_ = buildStandardPage();
    tournamentsPage_ = buildTournamentsPage();
    pages_->addWidget(tournamentsPage_);
    pages_->addWidget(standardPage_);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(pages_);
    outer->addWidget(hints_);

    // The tables are shown after both pages are built, since the show methods write into grids
    // which those builders create.
    cells_ = standardCells(ctx_.data.settings);
    showStandardCells();
    showTournamentRows();
    pages_->setCurrentWidget(tournamentsPage_);
    date_->setFocus();
}

QWidget* RestrictedTimesScreen::buildStandardPage() {
    auto* page = new QWidget(this);
    page->setObjectName("standardPage");
    auto& prompts = ctx_.prompts;
    // Seven weekdays down; across, the day name and six pairs of start and end, which makes 1 + 6
    // * 2 = 13 columns.
    standardGrid_ = makeGrid(page, "standardGrid", 7, 13);
    QStringList header{"Day"};
    for (int c = 0; c < 6; ++c) header << "Start" << "End";
    standardGrid_->setHorizontalHeaderLabels(header);
    const QFontMetrics fm(standardGrid_->font());
    const int timeWidth = fm.horizontalAdvance("00:00 AM") + 12;
    standardGrid_->setColumnWidth(0, fm.horizontalAdvance("Day ") + 14);
    for (int c = 1; c <= 12; ++c) standardGrid_->setColumnWidth(c, timeWidth);
    for (int r = 0; r < 7; ++r) {
        setCell(standardGrid_, r, 0, WeekdayNames[r]);
        // The day name is enabled but not selectable, so the cell selection stays on times.
        standardGrid_->item(r, 0)->setFlags(Qt::ItemIsEnabled);
    }
    fitGrid(standardGrid_);

    // The class names over their pairs of columns.
    auto* classes = new QHBoxLayout;
    classes->setSpacing(0);
    // The left margin equals the grid's frame plus the Day column, so the first class name begins
    // exactly over column 1. Each label is as wide as two time columns, which keeps the later ones
    // in step.
    classes->setContentsMargins(standardGrid_->frameWidth() + standardGrid_->columnWidth(0), 0, 0, 0);
    for (const char* name : ClassNames) {
        auto* label = new QLabel(name, page);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(2 * timeWidth);
        label->setFrameShape(QFrame::StyledPanel);
        classes->addWidget(label);
    }
    // The stretch takes up the spare width; without it the labels could drift away from their
    // columns.
    classes->addStretch(1);

    standardStart_ = ui::fitNumberBox(ui::makeBox("standardStartBox", 5, core::KeyMode::Digits, prompts, page), 5);
    standardEnd_ = ui::fitNumberBox(ui::makeBox("standardEndBox", 5, core::KeyMode::Digits, prompts, page), 5);
    tournamentsButton_ = ui::makeButton("&Tournaments", "tournamentsButton", page);
    standardSaveButton_ = ui::makeButton("Sa&ve", "standardSaveButton", page);
    standardExitButton_ = ui::makeButton("E&xit", "standardExitButton", page);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(ui::makeCaption("&Start/End Time", standardStart_));
    boxes->addWidget(standardStart_);
    boxes->addWidget(standardEnd_);
    boxes->addStretch(1);
    boxes->addWidget(tournamentsButton_);
    boxes->addWidget(standardSaveButton_);
    boxes->addWidget(standardExitButton_);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel("Members' Restricted Times by Class", page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addLayout(classes);
    layout->addWidget(standardGrid_);
    layout->addLayout(boxes);
    layout->addStretch(1);

    hints_->setHint(standardGrid_, " Start and end times for restricted periods");
    hints_->setHint(standardStart_, " To add or edit, enter time and click on selected row/column start-end box");
    hints_->setHint(standardEnd_, " To add or edit, enter time and click on selected row/column start-end box");
    hints_->setHint(tournamentsButton_, " Enter/display times for future tournaments");
    hints_->setHint(standardSaveButton_, " Saves restricted times ");

    // textEdited reports typing but not setText or clear, so filling or emptying a box from code
    // does not count as a change.
    for (QLineEdit* b : {standardStart_, standardEnd_}) {
        b->installEventFilter(this);
        connect(b, &QLineEdit::textEdited, this, &RestrictedTimesScreen::markChanged);
    }
    // The filter lets the keyboard do what cellClicked does for the mouse.
    standardGrid_->installEventFilter(this);
    connect(standardGrid_, &QTableWidget::cellClicked, this, &RestrictedTimesScreen::standardCellClicked);
    connect(tournamentsButton_, &QPushButton::clicked, this, &RestrictedTimesScreen::toTournamentsPage);
    connect(standardSaveButton_, &QPushButton::clicked, this, &RestrictedTimesScreen::saveStandard);
    connect(standardExitButton_, &QPushButton::clicked, this, &RestrictedTimesScreen::exitScreen);
    return page;
}

QWidget* RestrictedTimesScreen::buildTournamentsPage() {
    auto* page = new QWidget(this);
    page->setObjectName("tournamentsPage");
    auto& prompts = ctx_.prompts;
    date_ = ui::makeBox("dateBox", 8, core::KeyMode::Upper, prompts, page);
    date_->setFixedWidth(date_->fontMetrics().horizontalAdvance("00-00-0000") + 12);
    tournamentGrid_ = makeGrid(page, "tournamentGrid", 4, 5);
    tournamentGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tournamentGrid_->setHorizontalHeaderLabels({"Start", "End", "Tournament", "Plyrs", "Crts"});
    const QFontMetrics fm(tournamentGrid_->font());
    const int timeWidth = fm.horizontalAdvance("00:00 AM") + 12;
    tournamentGrid_->setColumnWidth(0, timeWidth);
    tournamentGrid_->setColumnWidth(1, timeWidth);
    // Room for 25 letters at three quarters of the width of a W. If 25 of them measure 300 pixels,
    // the column gets 300 * 3 / 4 + 12 = 237.
    tournamentGrid_->setColumnWidth(2, fm.horizontalAdvance(QString(25, 'W')) * 3 / 4 + 12);
    tournamentGrid_->setColumnWidth(3, fm.horizontalAdvance("Plyrs") + 16);
    // Measured on "Plyrs" as well, so the two number columns come out equally wide.
    tournamentGrid_->setColumnWidth(4, fm.horizontalAdvance("Plyrs") + 16);
    fitGrid(tournamentGrid_);

    start_ = ui::fitNumberBox(ui::makeBox("startBox", 8, core::KeyMode::Digits, prompts, page), 8);
    end_ = ui::fitNumberBox(ui::makeBox("endBox", 8, core::KeyMode::Digits, prompts, page), 8);
    name_ = ui::makeBox("nameBox", 25, core::KeyMode::Upper, prompts, page);
    // Takes the width of the Tournament column, so this has to follow the column setup above.
    name_->setFixedWidth(tournamentGrid_->columnWidth(2));
    players_ = ui::fitNumberBox(ui::makeBox("playersBox", 3, core::KeyMode::Upper, prompts, page), 3);
    carts_ = ui::fitNumberBox(ui::makeBox("cartsBox", 3, core::KeyMode::Digits, prompts, page), 3);
    acceptButton_ = ui::makeButton("&Accept", "acceptButton", page);
    byClassButton_ = ui::makeButton("By &Class", "byClassButton", page);
    tournamentSaveButton_ = ui::makeButton("Sa&ve", "tournamentSaveButton", page);
    tournamentExitButton_ = ui::makeButton("E&xit", "tournamentExitButton", page);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(ui::makeCaption("&Date", date_));
    dateRow->addWidget(date_);
    dateRow->addStretch(1);
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel("Start Time", page), 0, 0);
    boxes->addWidget(new QLabel("End Time", page), 0, 1);
    boxes->addWidget(new QLabel("Tournament", page), 0, 2);
    boxes->addWidget(new QLabel("Players/Carts", page), 0, 3, 1, 2);
    boxes->addWidget(start_, 1, 0);
    boxes->addWidget(end_, 1, 1);
    boxes->addWidget(name_, 1, 2);
    boxes->addWidget(players_, 1, 3);
    boxes->addWidget(carts_, 1, 4);
    boxes->setColumnStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {acceptButton_, byClassButton_, tournamentSaveButton_, tournamentExitButton_}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel("Scheduled Tournaments", page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addLayout(dateRow);
    layout->addWidget(tournamentGrid_);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    layout->addStretch(1);

    hints_->setHint(tournamentGrid_, " Scheduled tournaments for above date. To edit, click on row, modify, click [Accept]");
    for (QLineEdit* b : {start_, end_, name_})
        hints_->setHint(b, " Enter data and click [Accept]. To delete, click on row, clear text, click [Accept]");
    hints_->setHint(players_, " Number of players and carts reserved in tournament");
    hints_->setHint(carts_, " Number of players and carts reserved in tournament");
    hints_->setHint(date_, " Tournament date");
    hints_->setHint(byClassButton_, " Enter/display Members' restricted times by class ");
    hints_->setHint(tournamentSaveButton_, " Saves tournaments and clears text for next tournament date");
    hints_->setHint(acceptButton_, " Adds entry to list and clears text boxes for next tournament");

    // The date box is watched too: a typed date alone already counts as a change when the page is
    // left.
    for (QLineEdit* b : {date_, start_, end_, name_, players_, carts_}) {
        b->installEventFilter(this);
        connect(b, &QLineEdit::textEdited, this, &RestrictedTimesScreen::markChanged);
    }
    tournamentGrid_->installEventFilter(this);
    connect(tournamentGrid_, &QTableWidget::cellClicked, this, [this](int row, int) { tournamentRowClicked(row); });
    connect(acceptButton_, &QPushButton::clicked, this, &RestrictedTimesScreen::accept);
    connect(byClassButton_, &QPushButton::clicked, this, &RestrictedTimesScreen::toStandardPage);
    connect(tournamentSaveButton_, &QPushButton::clicked, this, [this] { saveTournaments(); });
    connect(tournamentExitButton_, &QPushButton::clicked, this, &RestrictedTimesScreen::exitScreen);
    return page;
}

// The stack itself is asked, so there is no separate page flag to keep in step.
bool RestrictedTimesScreen::onTournamentsPage() const { return pages_->currentWidget() == tournamentsPage_; }

void RestrictedTimesScreen::showStandardCells() {
    // Cell c sits in grid column c + 1, because column 0 holds the day name.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 12; ++c) setCell(standardGrid_, r, c + 1, cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void RestrictedTimesScreen::showTournamentRows() {
    for (int r = 0; r < 4; ++r) {
        const TournamentRow& row = rows_[static_cast<std::size_t>(r)];
        // The order here has to match the header labels Start, End, Tournament, Plyrs, Crts.
        const std::string* texts[5] = {&row.start, &row.end, &row.name, &row.players, &row.carts};
        for (int c = 0; c < 5; ++c) setCell(tournamentGrid_, r, c, *texts[c]);
    }
}

// A click on either half of a pair stores both boxes, start and end together. Column 4 is even, so
// the start column is 3 and the boxes go to cells 2 and 3 of that day, the Ladies pair. Empty
// boxes blank the pair in the table.
void RestrictedTimesScreen::standardCellClicked(int row, int column) {
    // Column 0 is the day name. The keyboard path can also pass -1 for row or column when the grid
    // has no current cell.
    if (row < 0 || row >= 7 || column < 1) return;
    const int startColumn = column % 2 == 1 ? column : column - 1;
    auto& day = cells_[static_cast<std::size_t>(row)];
    day[static_cast<std::size_t>(startColumn - 1)] = textOf(standardStart_);
    day[static_cast<std::size_t>(startColumn)] = textOf(standardEnd_);
    showStandardCells();
    standardStart_->clear();
    standardEnd_->clear();
    // A click with empty boxes alters the table without any typing, so the change has to be marked
    // here as well.
    markChanged();
}

// Copies the row into the boxes and remembers its number, which accept later passes on together
// with the edited text. Filling the boxes this way does not mark a change.
void RestrictedTimesScreen::tournamentRowClicked(int row) {
    // The keyboard path passes -1 when the grid has no current row.
    if (row < 0 || row >= 4) return;
    selectedRow_ = row;
    tournamentGrid_->selectRow(row);
    const TournamentRow& r = rows_[static_cast<std::size_t>(row)];
    start_->setText(ui::fromRecord(r.start));
    end_->setText(ui::fromRecord(r.end));
    name_->setText(ui::fromRecord(r.name));
    players_->setText(ui::fromRecord(r.players));
    carts_->setText(ui::fromRecord(r.carts));
}

void RestrictedTimesScreen::timeBoxLeft(QLineEdit* start, QLineEdit* end, QLineEdit* left, bool withMeridiem) {
    // The tournament page converts only while a start time is there; the class page converts each box.
    if (withMeridiem && minutesOf(textOf(start)) <= 0) return;
    // A text that yields no minutes above 0 is left as typed. The conversion comes before the
    // comparison below, which reads the boxes again and so sees the converted time.
    if (minutesOf(textOf(left)) > 0) left->setText(ui::fromRecord(timeBoxShown(textOf(left), withMeridiem)));
    // An end earlier than its start is wiped and the cursor put back there. The check runs
    // whichever of the two boxes was left, so changing the start can clear an end entered before.
    if (endBeforeStart(textOf(start), textOf(end))) {
        end->clear();
        end->setFocus();
    }
}

// Makes the page follow the date: the typed text is completed, its key looked up, and the rows
// become the stored tournaments or four empty ones when the day has none.
void RestrictedTimesScreen::dateBoxLeft() {
    const std::string typed = textOf(date_);
    // Passing through an empty date box leaves the rows as they are.
    if (typed.empty()) return;
    const core::DateEntry entry = core::dateFromTyped(typed, ctx_.clock.today());
    if (entry.beep) ctx_.prompts.beep();
    // The completed date is written back, so the user sees which day was loaded and
    // saveTournaments can read it from the box.
    date_->setText(ui::fromRecord(core::trimSpaces(entry.text)));
    dateKey_ = core::dateKey(entry.text);
    const auto found = TeeTimeBook(ctx_.data).restrictedDay(dateKey_);
    rows_ = found ? tournamentRows(found->record) : TournamentRows{};
    // A row clicked earlier belonged to the rows just replaced, so its number must not reach the
    // next accept.
    selectedRow_ = -1;
    tournamentGrid_->clearSelection();
    showTournamentRows();
    for (QLineEdit* b : {start_, end_, name_, players_, carts_}) b->clear();
    start_->setFocus();
}

// Hands the five box texts to acceptTournament together with the clicked row, or -1 when none was
// clicked. If it returns false, the boxes and the selection stay for correction.
void RestrictedTimesScreen::accept() {
    const TournamentRow boxes{textOf(start_), textOf(end_), textOf(name_), textOf(players_), textOf(carts_)};
    if (!acceptTournament(rows_, selectedRow_, boxes)) return;
    showTournamentRows();
    for (QLineEdit* b : {start_, end_, name_, players_, carts_}) b->clear();
    // Back to no row, so the next entry is not taken as an edit of this one.
    selectedRow_ = -1;
    tournamentGrid_->clearSelection();
    markChanged();
    start_->setFocus();
}

// Returns true when something was written. False means the user has been told why and the boxes
// still hold their text, which askAndSavePage uses to keep the page open.
bool RestrictedTimesScreen::saveTournaments() {
    // Fewer than four characters is not taken as a date. A short entry is normally completed by
    // dateBoxLeft before this point.
    if (textOf(date_).size() < 4) {
        ctx_.prompts.tell(EnterDateMessage, "Attention!");
        date_->setFocus();
        return false;
    }
    int written = 0;
    {
        // The block ends the busy cursor before a message box can open.
        ui::BusyCursor busy;
        // The club:: prefix is needed because this method has the same name and would hide the
        // free function. The key comes from the date box as it now reads.
        written = club::saveTournaments(ctx_.data, rows_, core::dateKey(textOf(date_)));
    }
    if (written == 0) {
        ctx_.prompts.tell("Tournaments Not Saved!");
        return false;
    }
    // The boxes, date included, are emptied for the next date, while the grid goes on showing the
    // saved rows until another date is left.
    clearTournamentBoxes();
    tournamentsSaved_ = true;
    return true;
}

// rows_ and the grid are not touched here; a caller that wants the list gone empties it first, as
// askAndSavePage does.
void RestrictedTimesScreen::clearTournamentBoxes() {
    for (QLineEdit* b : {date_, start_, end_, name_, players_, carts_}) b->clear();
    selectedRow_ = -1;
}

void RestrictedTimesScreen::saveStandard() {
    // The cells go into the settings in memory first, because saveSettings takes no argument and
    // works from those.
    applyStandardCells(cells_, ctx_.data.settings);
    if (!ctx_.data.saveSettings()) {
        ctx_.prompts.tell("Settings Not Saved!");
        return;
    }
    // What is stored is shown: a cleared cell keeps its restriction.
    cells_ = standardCells(ctx_.data.settings);
    showStandardCells();
    standardSaved_ = true;
}

// Decides whether the current page may be left: true lets the caller go on, false means the user
// stays. The flags are read here and reset by the callers afterwards.
bool RestrictedTimesScreen::askAndSavePage() {
    const bool tournaments = onTournamentsPage();
    const bool saved = tournaments ? tournamentsSaved_ : standardSaved_;
    if (saved || !changed_) return true;
    if (ui::askSaveEntries(ctx_.prompts)) {
        // A failed save, such as one without a date, stops the page from being left.
        if (tournaments) return saveTournaments();
        saveStandard();
        return true;
    }
    // After a No the rows and boxes are emptied, so declined tournaments do not turn up again on
    // returning to this page.
    if (tournaments) {
        rows_ = {};
        showTournamentRows();
        clearTournamentBoxes();
    }
    return true;
}

void RestrictedTimesScreen::toStandardPage() {
    if (!askAndSavePage()) return;
    // Reset after the question, which reads these flags. Both pages share changed_, so a value
    // left over would make the other page ask about edits that are not its own.
    tournamentsSaved_ = false;
    changed_ = false;
    pages_->setCurrentWidget(standardPage_);
    standardStart_->setFocus();
}

void RestrictedTimesScreen::toTournamentsPage() {
    if (!askAndSavePage()) return;
    standardSaved_ = false;
    changed_ = false;
    pages_->setCurrentWidget(tournamentsPage_);
    date_->setFocus();
}

void RestrictedTimesScreen::exitScreen() {
    if (!askAndSavePage()) return;
    // Set before close(), so that closeEvent does not ask a second time.
    closing_ = true;
    close();
}

// Serves the time boxes, the date box and both grids. A FocusOut is not consumed, so the box still
// does its own work on it, whereas Enter or Space on a grid is used up here.
bool RestrictedTimesScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) {
        // After the focus has settled, so a cleared box can take it back.
        if (watched == standardStart_ || watched == standardEnd_) {
            auto* box = static_cast<QLineEdit*>(watched);
            // The timer is tied to this screen, so the call is dropped if the screen is destroyed
            // before it fires.
            QTimer::singleShot(0, this, [this, box] { timeBoxLeft(standardStart_, standardEnd_, box, false); });
        } else if (watched == start_ || watched == end_) {
            auto* box = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, this, [this, box] { timeBoxLeft(start_, end_, box, true); });
        } else if (watched == date_) {
            QTimer::singleShot(0, this, &RestrictedTimesScreen::dateBoxLeft);
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        // The keyboard's way of clicking a cell.
        if (enter && watched == standardGrid_) {
            standardCellClicked(standardGrid_->currentRow(), standardGrid_->currentColumn());
            // The key is consumed, so the table does not act on it as well.
            return true;
        }
        if (enter && watched == tournamentGrid_) {
            tournamentRowClicked(tournamentGrid_->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RestrictedTimesScreen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        closing_ = true;  // Esc leaves without questions
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Esc and Exit arrive with closing_ already set and skip the question. On the way out the mode
// code is cleared before the maintenance screen is shown again.
void RestrictedTimesScreen::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        // The title bar's close acts as Exit.
        if (!askAndSavePage()) {
            // A refused close leaves the window open with its entries intact.
            e->ignore();
            return;
        }
        closing_ = true;
    }
    QWidget::closeEvent(e);
    ctx_.modeCode.clear();
    if (nav_.showMaintenance) nav_.showMaintenance();
}

}  // namespace club::screens
