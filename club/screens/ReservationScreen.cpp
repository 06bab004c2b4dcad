/*
 * Builds the window for booking and cancelling tee times on one day and handles its input. draw()
 * stores the day's data in sheet_ and mirrors it row for row in the grid, so a grid row number
 * doubles as an index into sheet_.rows. Choosing a row copies its time, players and booking number
 * into clickedTime_, clickedPlayers_ and selected_, which add() and cancel() pass on with the box
 * contents. After a success both clear the entries and draw again, so nothing chosen on the old
 * sheet carries over. Changing the person in currentNumber_ also redraws, because the sheet is
 * drawn for that person.
 */
#include "club/screens/ReservationScreen.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Dates.h"
#include "core/MemberIndex.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/PointerNote.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {
// The header labels in the constructor and the cells array in draw() list their entries in this
// order, so a new column must be added in all three places. ColumnCount has to stay last because
// it sizes the grid and that array.
enum Column { TimeColumn = 0, MarkColumn, PlayersColumn, CartsColumn, NameColumn, ColumnCount };

// Entries reach the booking and member code as record text, so box text is converted here before
// it is compared or stored.
std::string textOf(const QLineEdit* box) { return ui::toRecord(box->text()); }

// Zero becomes an empty string, so a free row shows blank cells instead of 0, while 3 shows as
// "3".
QString number(int n) { return n ? QString::number(n) : QString(); }

// A draw day's request whose time the member may not see yet shows dashes.
QString timeText(const club::SheetRow& row) {
    // The dashes affect the display alone: rowChosen() still keeps row.time in clickedTime_, so a
    // request on such a row is made with its real time.
    return row.timeHidden ? QStringLiteral("--:--") : ui::fromRecord(core::timeTextPlain(row.time));
}

// Tells typed characters from editing and shortcut keys. Tab and Backspace carry no printable text
// and Ctrl+C has a modifier, so all three return false; a digit or a shifted letter returns true.
bool printable(const QKeyEvent* k) {
    const QString t = k->text();
    return !t.isEmpty() && t[0].isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
}  // namespace

// Builds every control, then wires hints and signals, and only at the end draws the day.
// memberBox_ and memberList_ exist in operator mode alone and memberPanel_ in the other modes
// alone, so code shared by the modes has to test them before use.
ReservationScreen::ReservationScreen(ClubContext& ctx, const Navigator& nav, ReservationMode mode,
                                     std::int32_t dayKey, ui::PointerNote* note, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav), mode_(mode), dayKey_(dayKey), note_(note) {
    setObjectName("rsv");
    setWindowTitle("Tee Time Reservation For " + ui::fromRecord(longDate(dayKey_)));
    ui::centreOnFirstShow(this);
    auto& prompts = ctx_.prompts;
    const core::SettingsRecord& s = ctx_.data.settings;
    // Outside operator mode the person is fixed by the context. The operator picks somebody
    // through the member box or by choosing a booked row.
    if (mode_ != ReservationMode::OperatorEdit) currentNumber_ = ctx_.currentMemberNumber;

    // Who the bookings are for.
    auto* who = new QHBoxLayout;
    if (mode_ == ReservationMode::OperatorEdit) {
        memberBox_ = ui::makeBox("memberBox", 5, core::KeyMode::Upper, prompts, this);
        memberBox_->setFixedWidth(memberBox_->fontMetrics().horizontalAdvance("WWWWWW") + 12);
        memberList_ = ui::makePickList("memberList", 4, 32, this);
        memberList_->setFocusPolicy(Qt::StrongFocus);
        who->addWidget(ui::makeCaption("&Member/Guest", memberBox_), 0, Qt::AlignTop);
        who->addWidget(memberBox_, 0, Qt::AlignTop);
        who->addWidget(memberList_, 1);
        connect(memberList_, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { chooseMember(core::memberNumberFromLine(ui::toRecord(item->text()))); });
        // Where the platform activates items on a single click, both signals arrive for one click.
        // That does no harm, as chooseMember() returns at once when the number is already current.
        connect(memberList_, &QListWidget::itemActivated, this,
                [this](QListWidgetItem* item) { chooseMember(core::memberNumberFromLine(ui::toRecord(item->text()))); });
        // The filter gives the box its Enter key handling and its lookup when the focus moves on.
        memberBox_->installEventFilter(this);
    } else {
        memberPanel_ = new QLabel(this);
        memberPanel_->setObjectName("memberPanel");
        memberPanel_->setFrameShape(QFrame::Panel);
        memberPanel_->setFrameShadow(QFrame::Sunken);
        QFont big = memberPanel_->font();
        big.setPointSizeF(big.pointSizeF() + 3);
        big.setBold(true);
        memberPanel_->setFont(big);
        // A number that belongs to no member leaves the panel empty.
        if (auto m = memberByNumber(ctx_.data, currentNumber_))
            memberPanel_->setText(ui::fromRecord(m->record.FirstName.trimmed() + " " + m->record.LastName.trimmed()));
        who->addWidget(memberPanel_, 1);
    }

    // Enter Data.
    auto* dataFrame = new QGroupBox("Enter Data", this);
    dataFrame->setObjectName("dataFrame");
    teeTime_ = ui::makeBox("teeTimeBox", 8, core::KeyMode::Digits, prompts, dataFrame);
    // The time comes from a grid row and cannot be typed, which keeps the text here in step with
    // clickedTime_.
    teeTime_->setReadOnly(true);
    teeTime_->setFixedWidth(teeTime_->fontMetrics().horizontalAdvance("00:00 AM") + 14);
    players_ = ui::fitNumberBox(ui::makeBox("playersBox", 1, core::KeyMode::Digits, prompts, dataFrame), 2);
    carts_ = ui::fitNumberBox(ui::makeBox("cartsBox", 2, core::KeyMode::Digits, prompts, dataFrame), 2);
    cartsLabel_ = ui::makeCaption("&Carts Avail.", carts_);
    cartsLabel_->setObjectName("cartsLabel");
    cartsPanel_ = new QLabel(dataFrame);
    cartsPanel_->setObjectName("cartsPanel");
    cartsPanel_->setFrameShape(QFrame::Panel);
    cartsPanel_->setFrameShadow(QFrame::Sunken);
    cartsPanel_->setMinimumWidth(cartsPanel_->fontMetrics().horizontalAdvance("0000") + 8);
    cartsPanel_->setAlignment(Qt::AlignCenter);
    auto* dataLayout = new QGridLayout(dataFrame);
    dataLayout->addWidget(ui::makeCaption("Tee Time", teeTime_), 0, 0);
    dataLayout->addWidget(teeTime_, 0, 1);
    dataLayout->addWidget(ui::makeCaption("# &Players", players_), 1, 0);
    dataLayout->addWidget(players_, 1, 1);
    dataLayout->addWidget(cartsLabel_, 2, 0);
    auto* cartsRow = new QHBoxLayout;
    cartsRow->addWidget(carts_);
    cartsRow->addWidget(cartsPanel_);
    cartsRow->addStretch(1);
    dataLayout->addLayout(cartsRow, 2, 1);

    // Enter Last Names.
    namesFrame_ = new QGroupBox("Enter Last Names", this);
    namesFrame_->setObjectName("namesFrame");
    auto* namesLayout = new QVBoxLayout(namesFrame_);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // Numbering starts at 2 because the person booking is the first player: names_[0] is
        // "name2Box" and is saved as name2.
        names_[i] = ui::makeBox(QString("name%1Box").arg(i + 2), 15, core::KeyMode::Upper, prompts, namesFrame_);
        namesLayout->addWidget(names_[i]);
    }

    // Guest Name/Identification.
    guestFrame_ = new QGroupBox("Guest Name/Identification", this);
    guestFrame_->setObjectName("guestFrame");
    guestName1_ = ui::makeBox("guestName1Box", 15, core::KeyMode::Upper, prompts, guestFrame_);
    guestName2_ = ui::makeBox("guestName2Box", 15, core::KeyMode::Upper, prompts, guestFrame_);
    guestContact_ = ui::makeBox("guestContactBox", 20, core::KeyMode::Upper, prompts, guestFrame_);
    auto* guestLayout = new QGridLayout(guestFrame_);
    guestLayout->addWidget(ui::makeCaption("Name&1", guestName1_), 0, 0);
    guestLayout->addWidget(guestName1_, 0, 1);
    guestLayout->addWidget(ui::makeCaption("Name&2", guestName2_), 1, 0);
    guestLayout->addWidget(guestName2_, 1, 1);
    guestLayout->addWidget(ui::makeCaption("Card/Phone", guestContact_), 2, 0);
    guestLayout->addWidget(guestContact_, 2, 1);

    // The day grid.
    grid_ = new QTableWidget(MinimumRows, ColumnCount, this);
    grid_->setObjectName("dayGrid");
    grid_->setHorizontalHeaderLabels({"Time", "X", "No.", "Crt.", "Name"});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With no horizontal scroll bar, a column beyond the edge could not be reached, so the grid is
    // given a fixed width that holds all of them.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setWordWrap(false);
    const QFontMetrics fm(grid_->font());
    grid_->setColumnWidth(TimeColumn, fm.horizontalAdvance("00:00") + 16);
    grid_->setColumnWidth(MarkColumn, fm.horizontalAdvance("X") + 16);
    grid_->setColumnWidth(PlayersColumn, fm.horizontalAdvance("No.") + 16);
    grid_->setColumnWidth(CartsColumn, fm.horizontalAdvance("Crt.") + 16);
    // The multiplication comes before the division, so little is lost to rounding: a sample text
    // 400 pixels wide gives 400 * 3 / 4 + 16 = 316.
    grid_->setColumnWidth(NameColumn, fm.horizontalAdvance("MMMMMMMMMMMMMMM WWWWWWWWWWWW") * 3 / 4 + 16);
    // Starts with both frame edges and room for the vertical scroll bar, then adds the columns.
    // Without that room the scroll bar would cover part of the name column.
    int gridWidth = 2 * grid_->frameWidth() + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < ColumnCount; ++c) gridWidth += grid_->columnWidth(c);
    grid_->setFixedWidth(gridWidth);
    // Leaves space for the header and 16 text lines with 6 pixels of padding each; at a font
    // height of 14 that is 16 * 20 = 320 pixels below the header.
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() + 16 * (fm.height() + 6));

    addButton_ = ui::makeButton("Add  [F2]", "addButton", this);
    deleteButton_ = ui::makeButton("Delete [Del]", "deleteButton", this);
    dateButton_ = ui::makeButton("Date [F3]", "dateButton", this);
    exitButton_ = ui::makeButton("Exit  [F4]", "exitButton", this);

    auto* right = new QVBoxLayout;
    right->addLayout(who);
    right->addWidget(dataFrame);
    right->addWidget(namesFrame_);
    right->addWidget(guestFrame_);
    right->addStretch(1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(addButton_, 0, 0);
    buttons->addWidget(deleteButton_, 0, 1);
    buttons->addWidget(dateButton_, 1, 0);
    buttons->addWidget(exitButton_, 1, 1);
    right->addLayout(buttons);
    auto* columns = new QHBoxLayout;
    columns->addWidget(grid_);
    columns->addLayout(right, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns, 1);
    hints_ = new ui::HintPanel(this, s.hintsOn(), note_);
    hints_->setObjectName("hintPanel");
    outer->addWidget(hints_);

    hints_->setHint(grid_, " To Add or Edit a tee-time click on the row showing the desired time");
    hints_->setHint(teeTime_, " Click on list for tee-time!");
    hints_->setHint(players_, " Enter number in group and (optionally,) carts");
    hints_->setHint(carts_, " Enter number in group and (optionally,) carts");
    for (QLineEdit* n : names_) hints_->setHint(n, " Enter last names of players");
    for (QLineEdit* g : {guestName1_, guestName2_, guestContact_}) hints_->setHint(g, " Enter guest's name, credit card or phone number");
    hints_->setHint(addButton_, " Click or press [F1]. Adds or replaces information in the listing ");
    hints_->setHint(deleteButton_, " Click or press [F2]. Deletes a tee-time. Can only delete your own times");
    hints_->setHint(dateButton_, " Click or press [F3]. Displays calendar for new selection");
    if (memberBox_) hints_->setHint(memberBox_, "Select member or guest if adding a new tee-time");

    // textEdited fires for typing but not for setText(), so filling the boxes from a chosen row
    // does not count as a change the user could lose.
    for (QLineEdit* b : {players_, carts_, guestName1_, guestName2_, guestContact_})
        connect(b, &QLineEdit::textEdited, this, &ReservationScreen::markChanged);
    for (QLineEdit* n : names_) connect(n, &QLineEdit::textEdited, this, &ReservationScreen::markChanged);
    players_->installEventFilter(this);
    carts_->installEventFilter(this);
    grid_->installEventFilter(this);
    // Buttons are filtered so that the Up and Down keys lead back to the grid instead of moving
    // from button to button.
    for (QPushButton* b : {addButton_, deleteButton_, dateButton_, exitButton_}) b->installEventFilter(this);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { rowChosen(row); });
    connect(addButton_, &QPushButton::clicked, this, &ReservationScreen::add);
    connect(deleteButton_, &QPushButton::clicked, this, &ReservationScreen::cancel);
    connect(dateButton_, &QPushButton::clicked, this, &ReservationScreen::changeDate);
    connect(exitButton_, &QPushButton::clicked, this, &ReservationScreen::exitScreen);

    // Frames are hidden before the size is taken, since hidden widgets do not count in sizeHint().
    showFrames();
    draw();
    resize(sizeHint().width(), 640);
}

// Shows the boxes that fit the settings and the current person; it must run again whenever
// currentNumber_ changes. A guest entry gets the guest frame and never the names frame.
// rowChosen() and add() ask whether a box is visible to decide whether its value counts, so this
// choice affects what is booked as well as the layout.
void ReservationScreen::showFrames() {
    const core::SettingsRecord& s = ctx_.data.settings;
    const bool guest = isGuestEntry(currentNumber_, s);
    const bool carts = s.AllowCarts.bytes[0] == 'Y';
    cartsLabel_->setVisible(carts);
    carts_->setVisible(carts);
    cartsPanel_->setVisible(carts);
    namesFrame_->setVisible(s.EnterNamesInFoursome.bytes[0] == 'Y' && !guest);
    guestFrame_->setVisible(guest);
}

// Replaces sheet_ as a whole, so references and pointers into the previous sheet, such as a row or
// a DayBooking, must not be used after this call. It also moves the selection to the first row and
// the focus to the grid; callers that want them elsewhere set them afterwards.
void ReservationScreen::draw() {
    ui::BusyCursor busy;
    sheet_ = drawDay(ctx_.data, mode_, currentNumber_, dayKey_, core::dateKey(ctx_.clock.today()));
    cartsPanel_->setText(QString::number(sheet_.cartsAvailable));
    // A short day is padded with blank rows up to MinimumRows. These have no entry in sheet_.rows,
    // which is why each use of a grid row number checks it against the size of that list first.
    const int rows = std::max<int>(MinimumRows, static_cast<int>(sheet_.rows.size()));
    grid_->clearContents();
    grid_->setRowCount(rows);
    for (int r = 0; r < static_cast<int>(sheet_.rows.size()); ++r) {
        const SheetRow& row = sheet_.rows[static_cast<std::size_t>(r)];
        const QString cells[ColumnCount] = {timeText(row), ui::fromRecord(row.mark),
                                            number(row.players), number(row.carts), ui::fromRecord(row.name)};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c != NameColumn) item->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(r, c, item);
        }
    }
    selectFirstRow();
}

void ReservationScreen::selectFirstRow() {
    grid_->setCurrentCell(0, TimeColumn);
    grid_->setFocus();
}

// The note is optional; without one, the text is dropped and the screen works on.
void ReservationScreen::showNote(const char* text) {
    if (note_) note_->show(text);
}

void ReservationScreen::hideNote() {
    if (note_) note_->hide();
}

// Resets the remembered row values together with the boxes. If selected_ or clickedTime_ survived,
// the next add or delete could act on a booking the user no longer sees chosen. The person in
// currentNumber_ stays, so several bookings can be made for the same one.
void ReservationScreen::clearEntries() {
    teeTime_->clear();
    players_->clear();
    carts_->clear();
    for (QLineEdit* n : names_) n->clear();
    for (QLineEdit* g : {guestName1_, guestName2_, guestContact_}) g->clear();
    clickedTime_ = 0;
    clickedPlayers_ = 0;
    selected_ = 0;
    hints_->setHint(teeTime_, " Click on list for tee-time!");
}

// Loads a row into the entry boxes and remembers what add() and cancel() need. Blank filler rows
// and a row of -1, which the grid gives when nothing is current, are ignored.
void ReservationScreen::rowChosen(int r) {
    hideNote();
    if (r < 0 || r >= static_cast<int>(sheet_.rows.size())) return;
    // A copy, not a reference: chooseMember() below may redraw and replace sheet_.rows, while the
    // values of the clicked row are still needed.
    SheetRow row = sheet_.rows[static_cast<std::size_t>(r)];
    // Rows marked "T" or "R" are closed to everyone but the operator. Dropping selected_ keeps an
    // earlier choice from staying active behind the refusal.
    if (mode_ != ReservationMode::OperatorEdit && (row.mark == "T" || row.mark == "R")) {
        showNote(RestrictedTimeNote);
        ctx_.prompts.beep();
        selected_ = 0;
        return;
    }
    if (row.recordNo != 0 && mode_ == ReservationMode::OperatorEdit) {
        // The operator works on the booker's behalf; choosing the booker redraws the day.
        if (const DayBooking* b = sheet_.booking(row.recordNo)) {
            chooseMember(b->record.BookerNumber);
            // The redraw for another booker may put the booking on a different row, so its index
            // is looked up again by record number.
            for (std::size_t i = 0; i < sheet_.rows.size(); ++i)
                if (sheet_.rows[i].recordNo == row.recordNo) r = static_cast<int>(i);
        }
    }
    // These come from the copied row and are set after chooseMember(), whose clearEntries() would
    // otherwise wipe them.
    clickedTime_ = row.time;
    clickedPlayers_ = row.players;
    teeTime_->setText(timeText(row));
    players_->setText(number(row.players));
    if (carts_->isVisibleTo(this)) carts_->setText(number(row.carts));
    // Zero stands for a free row, so add() passes no existing booking unless the row has a record
    // number.
    selected_ = 0;
    hints_->setHint(teeTime_, " Press [DEL] to remove time!");
    if (row.recordNo != 0) {
        // The booking this row shows, not merely the first at its time.
        selected_ = row.recordNo;
        const DayBooking* b = sheet_.booking(row.recordNo);
        if (b && isGuestEntry(b->record.BookerNumber, ctx_.data.settings)) {
            guestName1_->setText(ui::fromRecord(b->record.Name1.trimmed()));
            guestName2_->setText(ui::fromRecord(b->record.Name2.trimmed()));
            guestContact_->setText(ui::fromRecord(b->record.GuestContact.trimmed()));
        } else if (b && namesFrame_->isVisibleTo(this)) {
            // The names shift by one: the record's Name2 goes to names_[0], matching add(), which
            // reads names_[0] back as name2. Name1 has no box in this frame.
            names_[0]->setText(ui::fromRecord(b->record.Name2.trimmed()));
            names_[1]->setText(ui::fromRecord(b->record.Name3.trimmed()));
            names_[2]->setText(ui::fromRecord(b->record.Name4.trimmed()));
        }
    }
    // Selects the row again because a redraw for another booker has moved the selection to the
    // first row. With the player count selected, typing a digit replaces it.
    grid_->setCurrentCell(r, TimeColumn);
    players_->setFocus();
    players_->selectAll();
}

// Carries out whatever parts the refusal asks for; an empty text or an unset flag skips its step.
// The focus is set last, after the message has been shown, so the user lands in the box to
// correct.
void ReservationScreen::showRefusal(const Refusal& r) {
    if (r.beep) ctx_.prompts.beep();
    if (!r.note.empty()) showNote(r.note.c_str());
    if (!r.message.empty()) ctx_.prompts.tell(r.message);
    if (r.clearParty) players_->clear();
    if (r.focus == EntryFocus::Party) players_->setFocus();
    if (r.focus == EntryFocus::GuestName1) guestName1_->setFocus();
}

// Gathers the entries and leaves the decision to addBooking(). The same path serves new bookings
// and edits: selected_ is 0 for a free row and the record number for a booked one. When a party of
// 2 is raised to 4, oldParty is 2 and party is 4.
void ReservationScreen::add() {
    if (mode_ == ReservationMode::StartSheet) return;
    hideNote();
    BookingEntry e;
    e.mode = mode_;
    e.currentNumber = currentNumber_;
    // An empty time box means no row is chosen, whatever clickedTime_ still holds, and is passed
    // on as 0.
    e.time = teeTime_->text().isEmpty() ? 0 : clickedTime_;
    const int row = grid_->currentRow();
    if (row >= 0 && row < static_cast<int>(sheet_.rows.size())) e.rowMark = sheet_.rows[static_cast<std::size_t>(row)].mark;
    e.party = ui::boxValue(players_);
    // Hidden boxes may hold old text, so carts count as 0 when the cart controls are not shown.
    e.carts = carts_->isVisibleTo(this) ? ui::boxValue(carts_) : 0;
    e.guestName1 = textOf(guestName1_);
    e.guestName2 = textOf(guestName2_);
    e.guestContact = textOf(guestContact_);
    e.name2 = textOf(names_[0]);
    e.name3 = textOf(names_[1]);
    e.name4 = textOf(names_[2]);
    e.selectedRecord = selected_;
    e.oldParty = clickedPlayers_;
    AddResult result;
    {
        // The inner block ends the busy pointer before a refusal can open a message.
        ui::BusyCursor busy;
        result = addBooking(ctx_.data, sheet_, e, ctx_.random);
    }
    if (result.outcome == AddOutcome::Refused) {
        // The two out-of-date cases below are recognised by their message text, so addBooking()
        // has to return these same constants for the redraw to happen.
        showRefusal(result.refusal);
        // The sheet was out of date: draw it as it is now, so the user chooses again.
        if (result.refusal.message == TimeReservedMessage || result.refusal.message == TeeTimeChangedMessage) {
            clearEntries();
            draw();
        }
        return;
    }
    saved_ = true;
    // The entries are now stored, so closing the screen has nothing to ask about.
    changed_ = false;
    clearEntries();
    draw();
}

// Deletes a booking in three steps: checkCancel() first, so nobody is asked about a deletion that
// is not allowed, then the question, then cancelBooking(), which can still refuse. Both the grid
// row's record and selected_ are passed on, as the arrow keys can move the row after clearing the
// selection.
void ReservationScreen::cancel() {
    if (mode_ == ReservationMode::StartSheet) return;
    hideNote();
    CancelEntry e;
    e.mode = mode_;
    e.currentNumber = currentNumber_;
    const int row = grid_->currentRow();
    if (row >= 0 && row < static_cast<int>(sheet_.rows.size())) {
        const SheetRow& r = sheet_.rows[static_cast<std::size_t>(row)];
        e.rowPlayers = r.players;
        e.rowRecord = r.recordNo;
        e.rowMark = r.mark;
    }
    e.selectedRecord = selected_;
    if (const Refusal refused = checkCancel(ctx_.data.settings, sheet_, e); refused.refused()) {
        showRefusal(refused);
        return;
    }
    // The second button, No, is the default, so a stray Enter keeps the booking. Any answer other
    // than Yes also keeps it.
    if (ctx_.prompts.ask(CancelQuestion, core::PromptButtons::YesNo, core::PromptIcon::Question, "Attention",
                         core::PromptDefault::Second) != core::PromptAnswer::Yes) {
        grid_->setFocus();
        return;
    }
    CancelResult result;
    {
        ui::BusyCursor busy;
        result = cancelBooking(ctx_.data, sheet_, e);
    }
    if (!result.cancelled) {
        showRefusal(result.refusal);
        return;
    }
    cancelled_ = true;
    clearEntries();
    draw();
}

// Records which kind of screen is leaving, closes this one and then hands over to the navigator.
void ReservationScreen::changeDate() {
    // The calendar opens the sheet again for the day chosen there.
    ctx_.caller = mode_ == ReservationMode::OperatorEdit ? CallerMark::Maintenance
                  : mode_ == ReservationMode::StartSheet ? CallerMark::StartSheet
                                                         : CallerMark::AccessScreen;
    if (!nav_.openReservations) return;
    // Both flags must be set before close(), which runs closeEvent() before it returns: closing_
    // skips the question about unsaved entries, and leavingForDate_ stops closeEvent() from
    // opening the access or maintenance screen as well.
    leavingForDate_ = true;
    closing_ = true;
    close();
    nav_.openReservations();
}

void ReservationScreen::exitScreen() { close(); }

// Looks up the typed text and shows the matches. It runs on Enter and when the focus leaves the
// box; an empty box leaves the list as it was.
void ReservationScreen::fillMemberList() {
    const std::string typed = core::trimSpaces(textOf(memberBox_));
    if (typed.empty()) return;
    const core::PickList list =
        core::fillMemberPickList(typed, core::PickListMode::Plain, ctx_.data.memberIndex, ctx_.data.members);
    ui::showLines(memberList_, list.lines, list.selected);
    if (list.beep) ctx_.prompts.beep();
    // A number that belongs to somebody chooses that member at once.
    const long value = core::leadingValue(typed);
    // The text has to be exactly the number: "12" can choose member 12, but "012" and "12A" differ
    // from the "12" written back and just list matches.
    if (value > 0 && std::to_string(value) == typed && memberByNumber(ctx_.data, static_cast<int>(value)))
        chooseMember(static_cast<int>(value));
}

// Makes another person current and rebuilds the screen for them. Unknown numbers are ignored, and
// the number already current returns early so that half-filled entries are not wiped when the same
// person is looked up again.
void ReservationScreen::chooseMember(int number) {
    if (number <= 0 || !memberByNumber(ctx_.data, number)) return;
    if (number == currentNumber_) return;
    currentNumber_ = number;
    if (memberBox_) {
        // The box and the pick list show the one person the bookings are made for.
        memberBox_->setText(QString::number(number));
        const core::PickList list = core::fillMemberPickList(std::to_string(number), core::PickListMode::Plain,
                                                             ctx_.data.memberIndex, ctx_.data.members);
        ui::showLines(memberList_, list.lines, list.selected);
    }
    // Frames and sheet both depend on currentNumber_, so it is set before either is updated.
    showFrames();
    clearEntries();
    draw();
}

// Checks the cart count once the user has left the box, against the limit for the current person
// and the carts left on the drawn sheet. A count that is not allowed is cleared with a beep; an
// empty box is accepted.
void ReservationScreen::cartsLeft() {
    if (carts_->text().isEmpty()) return;
    if (!cartsEntryAllowed(ui::boxValue(carts_), isGuestEntry(currentNumber_, ctx_.data.settings), sheet_.cartsAvailable)) {
        ctx_.prompts.beep();
        carts_->clear();
    }
}

// Sees key presses before the watched control does. Returning true stops the key there; the cases
// that fall through let the control handle it as usual.
bool ReservationScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const int key = k->key();
        // A count without a time has no row to belong to, so characters are held back until one is
        // chosen. Tab and other editing keys still pass.
        if ((watched == players_ || watched == carts_) && printable(k) && teeTime_->text().isEmpty()) {
            showNote(ClickListNote);
            return true;
        }
        // A click on a booking puts the focus in "# Players"; Del there still cancels the booking,
        // as the screen promises (Backspace edits the box).
        if ((watched == players_ || watched == carts_) && key == Qt::Key_Delete && selected_ != 0) {
            cancel();
            return true;
        }
        if (watched == grid_) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter does the same as a click on the current row, so the grid can be used
                // without a mouse.
                rowChosen(grid_->currentRow());
                return true;
            }
            if (key == Qt::Key_Delete) {
                cancel();
                return true;
            }
        }
        if (watched == memberBox_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // The number is compared after the lookup to tell whether it chose somebody. If so,
            // draw() has already put the focus on the grid, and it must not be pulled back to the
            // list.
            const int before = currentNumber_;
            fillMemberList();
            // Letters list the members to choose from, also when one was chosen before: the list
            // takes the arrows and Enter. A number that chose its member has drawn the day again.
            if (memberList_->count() > 0 && currentNumber_ == before) {
                memberList_->setFocus();
                if (memberList_->currentRow() < 0) memberList_->setCurrentRow(0);
            }
            return true;
        }
        // Moving to another row drops the time and booking chosen before, so Enter or a click must
        // choose again. In the grid the key goes on to move the row; on a button it is used up by
        // returning to the grid.
        if ((watched == grid_ || qobject_cast<QPushButton*>(watched)) && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            teeTime_->clear();
            players_->clear();
            clickedTime_ = 0;
            selected_ = 0;
            if (watched != grid_) {
                grid_->setFocus();
                // With no current row the grid reports -1, which becomes row 0 here.
                grid_->setCurrentCell(std::max(0, grid_->currentRow()), TimeColumn);
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) {
        // The zero timer runs the check after the focus change is complete. Both handlers can
        // beep, and the member lookup can redraw the day and move the focus, which would interfere
        // with a change still under way.
        if (watched == carts_) QTimer::singleShot(0, this, &ReservationScreen::cartsLeft);
        if (watched == memberBox_) QTimer::singleShot(0, this, &ReservationScreen::fillMemberList);
    }
    return QWidget::eventFilter(watched, event);
}

// Receives keys that the focused control did not use. Delete in a text box that edits with it
// therefore never arrives here, while on a button it cancels the current row's booking.
void ReservationScreen::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2: add(); return;
    case Qt::Key_F3: changeDate(); return;
    case Qt::Key_F4:
    case Qt::Key_Escape: exitScreen(); return;
    case Qt::Key_Delete: cancel(); return;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

// Decides whether the window may close and which screen follows. The question stands last in the
// condition, so it appears only when there are changes and no flag rules it out; Yes keeps the
// window open.
void ReservationScreen::closeEvent(QCloseEvent* e) {
    if (!closing_ && !saved_ && !cancelled_ && changed_ && ui::askSaveEntries(ctx_.prompts)) {
        // Yes: back to the screen to add what was entered.
        e->ignore();
        addButton_->setFocus();
        return;
    }
    closing_ = false;
    if (note_) note_->hide();
    QWidget::closeEvent(e);
    // No screen is opened here when changeDate() does so itself, or when the start sheet closes.
    if (leavingForDate_ || mode_ == ReservationMode::StartSheet) return;
    if (mode_ == ReservationMode::OperatorEdit) {
        if (nav_.showMaintenance) nav_.showMaintenance();
    } else if (nav_.showAccess) {
        nav_.showAccess();
    }
}

}  // namespace club::screens
