/*
 * Puts players into groups of up to four, by hand or by an automatic sort, and shows one group at
 * a time with its tee-off time. players_ holds the players' group fields and group_ the number of
 * the group on screen. A change by hand alters players_, goes to the records through writeBack()
 * and sets placedByHand_, while sort() leaves both sorting and storing to sortAndStore().
 * fillList() and showGroup() then redraw the two lists. On closing, recount() brings the stored
 * counts and tee order up to date after changes by hand.
 */
#include "tournament/screens/GroupingsScreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace tournament::screens {

namespace {
constexpr const char* GroupsNotSavedMessage = "Groups Not Saved! Check the disk and try again.";
// The cast makes no range check, so a value has to fit 16 bits to come through unchanged.
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
}  // namespace

GroupingsScreen::GroupingsScreen(TournamentContext& ctx, const Navigator& nav, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav) {
    setObjectName("grps");
    setWindowTitle("Player Groupings");
    ui::centreOnFirstShow(this);
    ui::closeOnAltF4(this);

    list_ = ui::makePickList("ungroupedList", 14, 0, this);
    list_->setFixedWidth(list_->fontMetrics().horizontalAdvance(QString(30, 'W')) + 8);
    connect(list_, &QListWidget::itemClicked, this, [this] { listClicked(); });
    connect(list_, &QListWidget::itemActivated, this, [this] { listClicked(); });

    grid_ = new QListWidget(this);
    grid_->setObjectName("groupGrid");
    grid_->setFont(list_->font());
    for (int place = 1; place <= 4; ++place) grid_->addItem(QString(" %1").arg(place));
    // The four items must be in the list before this, since sizeHintForRow() gives -1 for a row
    // that does not exist. With rows of 16 pixels and a frame of 1 the height is 64 + 2 + 4 = 70.
    grid_->setFixedHeight(grid_->sizeHintForRow(0) * 4 + 2 * grid_->frameWidth() + 4);
    connect(grid_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { gridClicked(grid_->row(item)); });
    connect(grid_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { gridClicked(grid_->row(item)); });

    groupSpin_ = new QSpinBox(this);
    groupSpin_->setObjectName("groupSpin");
    teeOff_ = new QLabel(this);
    teeOff_->setObjectName("teeOffPanel");
    teeOff_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    interval_ = new QLabel(this);
    interval_->setObjectName("intervalPanel");
    interval_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* automatic = new QGroupBox("Automatic Selection", this);
    automatic->setObjectName("automaticFrame");
    sizeSpin_ = new QSpinBox(automatic);
    sizeSpin_->setObjectName("sizeSpin");
    sizeSpin_->setRange(2, 4);
    sizeSpin_->setWrapping(true);  // up 2, 3, 4, 2 ...; down 4, 3, 2, 4 ...
    sizeSpin_->setValue(4);
    method_ = new QComboBox(automatic);
    method_->setObjectName("methodList");
    method_->addItems({"By Handicap", "Random Sort", "Round Robin"});
    mix_ = new QComboBox(automatic);
    mix_->setObjectName("mixList");
    mix_->addItems({"Standard", "Man/Lady"});
    menCaption_ = new QLabel("Men", automatic);
    men_ = new QLabel(automatic);
    men_->setObjectName("menCount");
    ladiesCaption_ = new QLabel("Lad", automatic);
    ladies_ = new QLabel(automatic);
    ladies_->setObjectName("ladiesCount");
    total_ = ui::fitNumberBox(
        ui::makeBox("totalBox", 3, core::KeyMode::Digits, ctx_.prompts, ui::TournamentTyping, automatic), 3);
    round_ = ui::fitNumberBox(
        ui::makeBox("roundBox", 3, core::KeyMode::Digits, ctx_.prompts, ui::TournamentTyping, automatic), 3);
    // The filter lets eventFilter() cut an entry to its limits as soon as the box is left.
    total_->installEventFilter(this);
    round_->installEventFilter(this);
    totalCaption_ = ui::makeCaption("Total", total_);
    roundCaption_ = ui::makeCaption("Round", round_);
    sort_ = ui::makeButton("&Sort", "sortButton", automatic);
    auto* a = new QGridLayout(automatic);
    a->addWidget(new QLabel("Group Size", automatic), 0, 0);
    a->addWidget(sizeSpin_, 0, 1);
    a->addWidget(method_, 1, 0, 1, 2);
    a->addWidget(mix_, 2, 0, 1, 2);
    a->addWidget(menCaption_, 3, 0);
    a->addWidget(men_, 3, 1);
    a->addWidget(ladiesCaption_, 4, 0);
    a->addWidget(ladies_, 4, 1);
    a->addWidget(totalCaption_, 5, 0);
    a->addWidget(total_, 5, 1);
    a->addWidget(roundCaption_, 6, 0);
    a->addWidget(round_, 6, 1);
    a->addWidget(sort_, 7, 0, 1, 2);

    clearAll_ = ui::makeButton("&Clear All", "clearAllButton", this);
    print_ = ui::makeButton("&Print", "printButton", this);
    exit_ = ui::makeButton("E&xit", "exitButton", this);

    auto* middle = new QVBoxLayout;
    middle->addWidget(new QLabel(" Player's Name", this));
    middle->addWidget(grid_);
    auto* groupRow = new QGridLayout;
    groupRow->addWidget(new QLabel("Group", this), 0, 0);
    groupRow->addWidget(groupSpin_, 0, 1);
    groupRow->addWidget(new QLabel("Tee-off", this), 1, 0);
    groupRow->addWidget(teeOff_, 1, 1);
    groupRow->addWidget(new QLabel("Interval", this), 2, 0);
    groupRow->addWidget(interval_, 2, 1);
    middle->addLayout(groupRow);
    middle->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clearAll_);
    buttons->addWidget(print_);
    buttons->addWidget(exit_);
    middle->addLayout(buttons);

    auto* top = new QHBoxLayout;
    top->addWidget(list_);
    top->addLayout(middle, 1);
    top->addWidget(automatic);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    hintPanel_ = new ui::HintPanel(this, ctx_.data.settings.helpTipsOn());
    layout->addWidget(hintPanel_);
    hintPanel_->setHint(sizeSpin_, " Number of players in group (Defaults to 4)");
    hintPanel_->setHint(list_, " Click on player's name to transfer to group listing");
    hintPanel_->setHint(grid_, " Players in the group numbered below ");
    hintPanel_->setHint(teeOff_, " Displays tee-off time for selected group ");
    hintPanel_->setHint(interval_, " Displays time in minutes between start times (Default is 7.5) ");
    hintPanel_->setHint(groupSpin_, " Number of player groupings  ");
    hintPanel_->setHint(automatic, " Group players by handicap/randomly and by pairs  ");
    hintPanel_->setHint(print_, " Prints players' data, groupings");
    hintPanel_->setHint(clearAll_, " Cancels all groups ");

    connect(sort_, &QPushButton::clicked, this, &GroupingsScreen::sort);
    connect(clearAll_, &QPushButton::clicked, this, &GroupingsScreen::clearAll);
    connect(exit_, &QPushButton::clicked, this, &GroupingsScreen::exitScreen);
    connect(print_, &QPushButton::clicked, this, [this] {
        // openListings may be unset, and without players there is nothing to list; both cases only
        // beep.
        if (players_.empty() || !nav_.openListings) {
            ctx_.prompts.beep();
            return;
        }
        nav_.openListings();
    });

    // Opening: the start time and interval as the groups will use them.
    TournamentSettingsRecord& s = ctx_.data.settings;
    // The two values are replaced in the shared settings, in memory only; the next writeSettings()
    // stores them. showGroup() works out tee-off times from them, so this must come before the
    // first group is shown.
    s.StartTime = i16(effectiveStartTime(s.StartTime));
    s.TeeInterval = static_cast<float>(effectiveTeeInterval(s.TeeInterval));
    interval_->setText(QString::number(static_cast<double>(s.TeeInterval)));
    // Fills players_, which openGroupings() and showGroup() read further down.
    readPlayers();
    men_->setText(QString::number(s.MenCount));
    ladies_->setText(QString::number(s.LadiesCount));
    // These start hidden; mixChosen() shows the first four for Man/Lady and methodChosen() the
    // last four for Round Robin.
    for (QWidget* w : {static_cast<QWidget*>(menCaption_), static_cast<QWidget*>(men_),
                       static_cast<QWidget*>(ladiesCaption_), static_cast<QWidget*>(ladies_),
                       static_cast<QWidget*>(totalCaption_), static_cast<QWidget*>(total_),
                       static_cast<QWidget*>(roundCaption_), static_cast<QWidget*>(round_)})
        w->setVisible(false);
    const GroupingsOpening opening = openGroupings(players_, s.GroupCount);
    sizeSpin_->setValue(opening.groupSize);
    groupSpin_->setRange(1, largestGroupShown(playerCount()));
    fillList();
    showGroup(opening.group);
    connect(method_, &QComboBox::activated, this, &GroupingsScreen::methodChosen);
    connect(mix_, &QComboBox::activated, this, &GroupingsScreen::mixChosen);
    // Connected only after the range and the first group are set, so that opening the screen does
    // not pass through groupStepped() and change the stored group count.
    connect(groupSpin_, &QSpinBox::valueChanged, this, &GroupingsScreen::groupStepped);
    if (opening.roundRobin) {
        method_->setCurrentIndex(2);
        // setCurrentIndex() does not send activated, so the handler has to be called by hand.
        methodChosen(2);
    }
    resize(sizeHint());
}

void GroupingsScreen::readPlayers() { players_ = readGroupFields(ctx_.data); }

// before must be a copy of players_ taken ahead of the change, as writeGroupFields() is given both
// states. A failed write is reported, but players_ is not rolled back.
bool GroupingsScreen::writeBack(const PlayerGroupList& before) {
    const bool ok = writeGroupFields(ctx_.data, players_, before);
    if (!ok) ctx_.prompts.tell(GroupsNotSavedMessage);
    return ok;
}

void GroupingsScreen::fillList() {
    ui::showLines(list_, ctx_.data.playerList("XX", true));
}

// Numbers outside the range are pulled to its nearest end, so 0 shows group 1. A member of 0 is an
// empty place, and a player record that cannot be read leaves just the place number on its line.
void GroupingsScreen::showGroup(int group) {
    group_ = std::clamp(group, 1, largestGroupShown(playerCount()));
    {
        // Without the blocker, setValue() would send valueChanged and call groupStepped(), which
        // calls this method again.
        const QSignalBlocker quiet(groupSpin_);
        groupSpin_->setValue(group_);
    }
    const TournamentSettingsRecord& s = ctx_.data.settings;
    teeOff_->setText(ui::fromRecord(teeOffText(group_, s.StartTime, s.TeeInterval)));
    const std::array<int, 4> members = groupMembers(players_, group_);
    for (int place = 0; place < 4; ++place) {
        QString line = QString(" %1  ").arg(place + 1);
        if (const int r = members[static_cast<std::size_t>(place)]; r > 0)
            if (auto p = ctx_.data.readPlayer(r))
                line += ui::fromRecord(p->LastName.trimmed() + " " + p->FirstName.trimmed());
        grid_->item(place)->setText(line);
    }
}

void GroupingsScreen::listClicked() {
    QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    // The record number is read from the text of the line, so the format of the list lines matters
    // here. Numbers below 1 or above the player count are ignored.
    const int record = recordOfEntry(ui::toRecord(item->text()));
    if (record < 1 || record > playerCount()) return;
    const PlayerGroupList before = players_;
    if (placeByHand(players_, record, group_) == 0) return;  // the group is full
    placedByHand_ = true;
    writeBack(before);
    // takeItem() hands the item over to the caller, who must delete it. Removing the one line
    // spares a reload and keeps the scroll position.
    delete list_->takeItem(list_->row(item));
    showGroup(group_);
}

void GroupingsScreen::gridClicked(int row) {
    // row is 0 to 3, one for each place in the group, and is used as an index without a check.
    const int record = groupMembers(players_, group_)[static_cast<std::size_t>(row)];
    if (record < 1) {
        ctx_.prompts.beep();
        return;
    }
    const PlayerGroupList before = players_;
    removeFromGroup(players_, record);
    placedByHand_ = true;
    // The write comes before fillList(), because that list is built from the stored data and not
    // from players_.
    writeBack(before);
    fillList();
    showGroup(group_);
}

void GroupingsScreen::groupStepped(int value) {
    // Must be worked out before showGroup(), which sets group_ to the new value.
    const bool up = value > group_;
    showGroup(value);
    TournamentSettingsRecord& s = ctx_.data.settings;
    // Stepping up beyond the last group adds one: with a count of 5, going from 5 to 6 stores 6.
    // Stepping back down to 5 leaves the count at 6.
    if (up && s.GroupCount < group_) {
        s.GroupCount = i16(group_);
        ctx_.data.writeSettings();
    }
}

void GroupingsScreen::methodChosen(int index) {
    const bool robin = index == 2;
    for (QWidget* w : {static_cast<QWidget*>(totalCaption_), static_cast<QWidget*>(total_),
                       static_cast<QWidget*>(roundCaption_), static_cast<QWidget*>(round_)})
        w->setVisible(robin);
    if (!robin) return;
    // Round Robin goes with the Standard mix and starts with groups of two. mixChosen() is called
    // directly, since setting the index by program does not send activated, and it hides the
    // counts of men and ladies.
    mix_->setCurrentIndex(0);
    mixChosen(0);
    sizeSpin_->setValue(2);
    // The total and round are taken from the first player's record; if it cannot be read, both
    // count as 0. A total of 0 from roundRobinTotalShown() beeps and leaves the two boxes empty.
    const std::optional<PlayerRecord> first = ctx_.data.readPlayer(1);
    const int total = roundRobinTotalShown(first ? first->RoundsTotal : 0, playerCount());
    if (total == 0) {
        ctx_.prompts.beep();
        total_->clear();
        round_->clear();
        return;
    }
    total_->setText(QString::number(total));
    round_->setText(QString::number(roundRobinRoundShown(first ? first->RoundNumber : 0)));
}

void GroupingsScreen::mixChosen(int index) {
    // Man/Lady is not available with Round Robin, so that choice falls back to Standard. index is
    // corrected as well, or the counts would appear for a mix that is no longer selected.
    if (method_->currentIndex() == 2 && index != 0) {
        const QSignalBlocker quiet(mix_);
        mix_->setCurrentIndex(0);
        index = 0;
    }
    const bool manLady = index == 1;
    for (QWidget* w : {static_cast<QWidget*>(menCaption_), static_cast<QWidget*>(men_),
                       static_cast<QWidget*>(ladiesCaption_), static_cast<QWidget*>(ladies_)})
        w->setVisible(manLady);
}

void GroupingsScreen::sort() {
    SortOptions options;
    // The cast ties the order of the entries in method_ to the order of GroupMethod, so a change
    // to one needs the same change to the other.
    options.method = static_cast<GroupMethod>(method_->currentIndex());
    options.mix = mix_->currentIndex() == 1 ? GroupMix::ManLady : GroupMix::Standard;
    options.groupSize = sizeSpin_->value();
    options.RoundsTotal = ui::boxValue(total_);
    options.RoundNumber = ui::boxValue(round_);
    if (groupMembers(players_, group_)[0] > 0 &&
        ctx_.prompts.ask("Reset all Groups?", core::PromptButtons::YesNo, core::PromptIcon::Question) !=
            core::PromptAnswer::Yes)
        return;
    StoredSort stored;
    {
        // The block ends the busy cursor before a message can appear.
        ui::BusyCursor busy;
        stored = sortAndStore(ctx_.data, players_, options, ctx_.random);
    }
    const SortResult& result = stored.result;
    // A refused sort leaves the lists as they are. A sort that was made but not written is still
    // shown, after the message.
    if (result.refused) {
        ctx_.prompts.beep();
        return;
    }
    // The size comes back from the result, so the box shows the size the sort reports and not the
    // one asked for.
    sizeSpin_->setValue(result.groupSize);
    if (!stored.written) ctx_.prompts.tell(GroupsNotSavedMessage);
    fillList();
    showGroup(result.shownGroup);
}

void GroupingsScreen::clearAll() {
    // The second button is the default, so pressing Enter by reflex answers No.
    if (ctx_.prompts.ask("This Resets All Groups. Continue?", core::PromptButtons::YesNo, core::PromptIcon::Critical,
                         "Attention", core::PromptDefault::Second) != core::PromptAnswer::Yes)
        return;
    const PlayerGroupList before = players_;
    clearAllGroups(players_);
    // With the flag set, closing the screen also brings the stored counts and the tee order into
    // line with the emptied groups.
    placedByHand_ = true;
    writeBack(before);
    fillList();
    showGroup(1);
}

void GroupingsScreen::exitScreen() { close(); }

void GroupingsScreen::recount() {
    // Only changes by hand set the flag, so a visit without any, or with a sort alone, writes
    // nothing here. Counts and tee order are both set before the write and the flush, and
    // resetting the flag keeps a second call from repeating the work.
    if (placedByHand_) {
        // The counts and the tee order as every record now holds them.
        const GroupTally tally = tallyGroups(players_);
        TournamentSettingsRecord& s = ctx_.data.settings;
        s.MenCount = i16(tally.MenCount);
        s.LadiesCount = i16(tally.LadiesCount);
        s.GroupCount = i16(tally.GroupCount);
        ctx_.data.setTeeOrderList(tally.TeeOrderList);
        ctx_.data.writeSettings();
        ctx_.data.flush();
        placedByHand_ = false;
    }
}

// Only the box being left is adjusted, and an empty one stays empty. The round is cut with the
// total as the other box shows it at that moment.
bool GroupingsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) {
        if (watched == total_ && !total_->text().isEmpty())
            total_->setText(QString::number(cutRoundRobinTotal(ui::boxValue(total_), playerCount())));
        if (watched == round_ && !round_->text().isEmpty())
            round_->setText(QString::number(cutRoundRobinRound(ui::boxValue(round_), ui::boxValue(total_))));
    }
    return QWidget::eventFilter(watched, event);
}

void GroupingsScreen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        leaving_ = true;  // Esc leaves without the recount
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Placements by hand were already written when they were made, so leaving with Esc skips the new
// counts and tee order but undoes no grouping. leaving_ also keeps a second close event from
// recounting.
void GroupingsScreen::closeEvent(QCloseEvent* e) {
    // Exit and the title bar's close recount; Esc does not.
    if (!leaving_) recount();
    leaving_ = true;
    QWidget::closeEvent(e);
    if (nav_.showMain) nav_.showMain();
}

}  // namespace tournament::screens
