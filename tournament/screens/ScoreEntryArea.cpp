/*
 * Takes in one player's round: a line picked in the list loads that player's record into the
 * boxes, and saving writes the typed score back through storeScore. Typing in a hole box moves the
 * focus on, and the focus leaving a box is what checks the value and works out net and totals, by
 * way of eventFilter. Code that fills boxes holds loading_ true so its changes don't count as
 * typing, while changed_ marks typed input that would be lost. record_ is 0 until a player is
 * chosen. Saving starts from the gross values in the boxes, not from the net figures on screen.
 */
#include "tournament/screens/ScoreEntryArea.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "tournament/Groupings.h"
#include "tournament/Scoring.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/TextCodec.h"

namespace tournament::screens {

namespace {
constexpr const char* SaveBeforeClearing = "Save Before Clearing?";
constexpr const char* ClearScoreQuestion = "Clear Score?";
constexpr const char* ScoreNotSaved = "Score Not Saved! Check the disk and save again.";

QLabel* panel(const char* name, int chars, QWidget* parent) {
    auto* p = new QLabel(parent);
    p->setObjectName(name);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QString(chars, 'W')));
    return p;
}
// Zero and below give an empty text, so an unplayed hole or a missing total shows as blank and not
// as 0.
QString shownWhenPositive(int value) { return value > 0 ? QString::number(value) : QString(); }
// Turns a hole number into an array index: hole 1 is index 0, hole 18 is index 17. The hole must
// be at least 1, since 0 would wrap round to a huge index.
std::size_t at(int hole) { return static_cast<std::size_t>(hole - 1); }
}  // namespace

// Builds the widgets and their connections with no player loaded; the list stays empty until
// refresh is called. The widgets are children of this area, which deletes them, so the plain
// pointers need no cleanup.
ScoreEntryArea::ScoreEntryArea(TournamentContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("scoreEntry");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // As wide as a name: the record number at the end of each line stays out of sight.
    list_ = ui::makePickList("playerList", 14, 0, this);
    list_->setFixedWidth(list_->fontMetrics().horizontalAdvance(QString(30, 'W')) + 8);
    layout->addWidget(list_);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    auto* panels = new QHBoxLayout;
    namePanel_ = panel("playerPanel", 16, this);
    flightPanel_ = panel("flightPanel", 2, this);
    handicapPanel_ = panel("handicapPanel", 2, this);
    panels->addWidget(new QLabel("Player", this));
    panels->addWidget(namePanel_, 1);
    panels->addWidget(new QLabel("Flight", this));
    panels->addWidget(flightPanel_);
    panels->addWidget(new QLabel("Handicap", this));
    panels->addWidget(handicapPanel_);
    right->addLayout(panels);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    // The grid column equals the hole number. Column 0 is left for the P/H button, 19 is TOT and
    // 20 is NET, in all three rows.
    for (int h = 1; h <= HoleCount; ++h) grid->addWidget(new QLabel(QString::number(h), this), 0, h, Qt::AlignCenter);
    grid->addWidget(new QLabel("TOT", this), 0, 19, Qt::AlignCenter);
    grid->addWidget(new QLabel("NET", this), 0, 20, Qt::AlignCenter);
    toggle_ = new QPushButton("P", this);
    toggle_->setObjectName("parToggle");
    // Without focus of its own, a click on this button leaves the cursor in the current box and so
    // doesn't set off the check made when a box is left.
    toggle_->setFocusPolicy(Qt::NoFocus);
    toggle_->setFixedWidth(toggle_->fontMetrics().horizontalAdvance("WW") + 8);
    connect(toggle_, &QPushButton::clicked, this, [this] {
        parMode_ = !parMode_;
        showLabels();
    });
    grid->addWidget(toggle_, 1, 0);
    // One label more than there are holes: indexes 0 to 17 stand over the hole boxes, and index 18
    // over TOT, where the par total goes.
    for (int i = 0; i < 19; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("holeLabel%1").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        labels_[static_cast<std::size_t>(i)] = label;
        grid->addWidget(label, 1, i + 1);
    }
    for (int h = 1; h <= HoleCount; ++h) {
        QLineEdit* box = ui::makeBox(QString("hole%1").arg(h), 2, core::KeyMode::Digits, ctx_.prompts,
                                     ui::TournamentTyping, this);
        ui::fitNumberBox(box, 2);
        // The filter reports the box losing the focus, which eventFilter passes on to holeLeft.
        box->installEventFilter(this);
        // textEdited comes from the user's typing and not from setText, so a loaded score doesn't
        // move the cursor along.
        connect(box, &QLineEdit::textEdited, this, [this, h] { holeTyped(h); });
        holes_[at(h)] = box;
        grid->addWidget(box, 2, h);
    }
    total_ = ui::fitNumberBox(
        ui::makeBox("totalBox", 3, core::KeyMode::Digits, ctx_.prompts, ui::TournamentTyping, this), 3);
    total_->installEventFilter(this);
    connect(total_, &QLineEdit::textEdited, this, [this] {
        if (!loading_) changed_ = true;
    });
    grid->addWidget(total_, 2, 19);
    net_ = panel("netPanel", 3, this);
    net_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(net_, 2, 20);
    right->addLayout(grid);

    auto* bottom = new QHBoxLayout;
    putts_ = ui::fitNumberBox(
        ui::makeBox("puttsBox", 2, core::KeyMode::Digits, ctx_.prompts, ui::TournamentTyping, this), 2);
    putts_->installEventFilter(this);
    connect(putts_, &QLineEdit::textEdited, this, [this] {
        if (!loading_) changed_ = true;
    });
    puttsCaption_ = ui::makeCaption("Putts", putts_);
    bottom->addWidget(puttsCaption_);
    bottom->addWidget(putts_);
    bottom->addStretch(1);
    clear_ = ui::makeButton("&Clear", "clearButton", this);
    save_ = ui::makeButton("Sa&ve", "saveButton", this);
    connect(clear_, &QPushButton::clicked, this, [this] { clearScore(); });
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    bottom->addWidget(clear_);
    bottom->addWidget(save_);
    right->addLayout(bottom);
    right->addStretch(1);

    // Tab runs through the holes, then TOT, Putts, Save and Clear.
    QWidget* previous = list_;
    for (QWidget* w : holes_) {
        setTabOrder(previous, w);
        previous = w;
    }
    // Save comes before Clear here although Clear stands to its left, so Tab from Putts reaches
    // Save first.
    for (QWidget* w : std::initializer_list<QWidget*>{total_, putts_, save_, clear_}) {
        setTabOrder(previous, w);
        previous = w;
    }
    showLabels();
}

void ScoreEntryArea::setHints(ui::HintPanel* hints) {
    hints->setHint(list_, " Player listing. Click Name to select");
    for (QWidget* w : {static_cast<QWidget*>(namePanel_), static_cast<QWidget*>(flightPanel_),
                       static_cast<QWidget*>(handicapPanel_)})
        hints->setHint(w, " Displays selected player, flight and handicap.");
    for (QLineEdit* box : holes_) hints->setHint(box, " Enter players hole scores. Press 1{TAB} for a hole-in-one ");
    hints->setHint(total_, " May optionally enter only the total score. Not recommended");
    hints->setHint(putts_, " May optionally enter putts ");
    hints->setHint(clear_, " Clears the current player's score entry");
    hints->setHint(save_, " Saves the player's score and clears entries for next player");
}

// Goes back to the state with no player chosen, then reads the course setting and the player list
// afresh. Typed input is dropped without a question, so a caller that wants to keep it has to go
// through leaveAllowed first.
void ScoreEntryArea::refresh(bool open) {
    emptyEntry();
    record_ = 0;
    // Nobody is loaded: the boxes take nothing until a player is chosen, and the cursor waits in
    // the list, where the next step starts (after another screen closes, too).
    setEntryEnabled(false);
    for (QLabel* p : {namePanel_, flightPanel_, handicapPanel_}) p->clear();
    list_->setFocus(Qt::OtherFocusReason);
    // A record decoded from a blank image stands in for nobody, so the code that reads sex or
    // handicap has a record to look at.
    player_ = PlayerRecord::decode(PlayerRecord::Image{}.data());
    ctx_.selectedPlayer = 0;
    // With no tournament open, or none attached, a default setting takes the place of the last
    // course's pars and rankings.
    setting_ = open ? ctx_.data.attachedSetting().value_or(CourseSettingRecord{}) : CourseSettingRecord{};
    const bool putts = ctx_.data.settings.puttEntryShown();
    putts_->setVisible(putts);
    puttsCaption_->setVisible(putts);
    std::vector<std::string> lines;
    if (open) {
        std::vector<int> nameOrder;
        for (const auto& e : ctx_.data.indexes().name) nameOrder.push_back(e.record);
        // The EntryOrder setting decides how the tee order and the name order are used. A record
        // that can't be read is left out of the list.
        for (int r : scoreEntryOrder(ctx_.data.settings.EntryOrder, ctx_.data.indexes().teeOrder, nameOrder))
            if (auto p = ctx_.data.readPlayer(r)) lines.push_back(playerListEntry(*p, r));
    }
    // Filling the list may change its selection; unblocked, that would run selectionChanged and
    // load a player nobody picked.
    const QSignalBlocker quiet(list_);
    ui::showLines(list_, lines);
    showLabels();
}

// Loads the newly picked player after offering to save what was typed for the previous one.
// record_ still names the previous player at this point, so save() writes to the right record;
// showPlayer changes it afterwards. Answering No lets showPlayer throw the typed values away.
void ScoreEntryArea::selectionChanged() {
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    const int record = chosen.isEmpty() ? 0 : recordOfEntry(ui::toRecord(chosen.front()->text()));
    if (record == 0) return;
    if (changed_ && ctx_.prompts.ask(SaveBeforeClearing, core::PromptButtons::YesNo, core::PromptIcon::Question) ==
                        core::PromptAnswer::Yes) {
        if (!save()) {
            // The entry could not be written: stay on its player so nothing typed is lost.
            const QSignalBlocker quiet(list_);
            // The row is found by the record number at the end of its line, so two players of the
            // same name are not confused.
            for (int row = 0; row < list_->count(); ++row)
                if (recordOfEntry(ui::toRecord(list_->item(row)->text())) == record_) list_->setCurrentRow(row);
            return;
        }
    }
    showPlayer(record);
}

bool ScoreEntryArea::leaveAllowed() {
    if (!changed_) return true;
    if (ctx_.prompts.ask(SaveBeforeClearing, core::PromptButtons::YesNo, core::PromptIcon::Question) !=
        core::PromptAnswer::Yes) {
        // Only the mark is dropped, so a second call doesn't ask again; the boxes keep their text
        // until refresh or showPlayer empties them.
        changed_ = false;
        return true;
    }
    return save();
}

// Fills the panels and boxes from the stored record. player_ and record_ are set before
// showLabels, which picks the men's or ladies' values by the one and stays blank while the other
// is 0.
void ScoreEntryArea::showPlayer(int record) {
    loading_ = true;
    emptyEntry();
    player_ = ctx_.data.readPlayer(record).value_or(PlayerRecord::decode(PlayerRecord::Image{}.data()));
    record_ = record;
    // The boxes must be enabled before the focus can go to the first hole below.
    setEntryEnabled(true);
    ctx_.selectedPlayer = record;
    namePanel_->setText(ui::fromRecord(player_.LastName.trimmed() + " " + player_.FirstName.str()));
    flightPanel_->setText(QString::number(player_.Flight));
    handicapPanel_->setText(QString::number(player_.Handicap));
    showLabels();
    for (int h = 1; h <= HoleCount; ++h) holes_[at(h)]->setText(shownWhenPositive(player_.HoleScore[at(h)]));
    // The stored net values are kept per hole, so leaving one box later replaces that hole's value
    // and the NET sum still covers the others.
    netHoles_ = player_.NetHoleScore;
    if (player_.GrossScore > 0) total_->setText(QString::number(wholeStrokes(player_.GrossScore)));
    if (player_.NetScore > 0) {
        netValue_ = wholeStrokes(player_.NetScore);
        net_->setText(QString::number(netValue_));
    }
    putts_->setText(shownWhenPositive(player_.TotalPutts));
    loading_ = false;
    // Cleared last, so a score just loaded counts as unchanged and picking another player asks
    // nothing.
    changed_ = false;
    focusBox(holes_[0]);
}

// Empties the boxes and the net figures but leaves player_ and record_ alone, so after a save the
// same player stays current until another is picked.
void ScoreEntryArea::emptyEntry() {
    const bool wasLoading = loading_;
    loading_ = true;
    for (QLineEdit* box : holes_) box->clear();
    total_->clear();
    putts_->clear();
    net_->clear();
    netHoles_.fill(0);
    netValue_ = 0;
    unrankedWarned_ = false;
    // Put back to its former value and not to false, because showPlayer calls this in the middle
    // of its own loading.
    loading_ = wasLoading;
    changed_ = false;
}

const HoleArray& ScoreEntryArea::rankings() const { return lady() ? setting_.LadyHcpHole : setting_.MenHcpHole; }

// Shows par in green or the hole rankings in red above the boxes, from the ladies' or the men's
// columns by the player's sex. Rankings have no meaningful sum, so the label over TOT is filled in
// par mode only.
void ScoreEntryArea::showLabels() {
    toggle_->setText(parMode_ ? "P" : "H");
    const HoleArray& values = parMode_ ? (lady() ? setting_.LadyPar : setting_.MenPar) : rankings();
    const QString colour = parMode_ ? "color: darkgreen;" : "color: darkred;";
    for (int h = 1; h <= HoleCount; ++h) {
        labels_[at(h)]->setText(record_ > 0 ? shownWhenPositive(values[at(h)]) : QString());
        labels_[at(h)]->setStyleSheet(colour);
    }
    const int parTotal = lady() ? setting_.LadyParTotal : setting_.MenParTotal;
    labels_[18]->setText(parMode_ && record_ > 0 ? shownWhenPositive(parTotal) : QString());
    labels_[18]->setStyleSheet(colour);
}

// Save and Clear stay enabled with no player chosen; save() and clearScore() test record_
// themselves.
void ScoreEntryArea::setEntryEnabled(bool on) {
    for (QLineEdit* box : holes_) box->setEnabled(on);
    total_->setEnabled(on);
    putts_->setEnabled(on);
}

// Selecting the whole text makes the next digit replace the old value instead of being added to
// it.
void ScoreEntryArea::focusBox(QLineEdit* box) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
}

// An empty box counts as 0. The boxes take two digits at most, so a value of up to 99 fits the
// 16-bit field.
HoleArray ScoreEntryArea::boxHoles() const {
    HoleArray out{};
    for (int h = 1; h <= HoleCount; ++h) out[at(h)] = static_cast<std::int16_t>(ui::boxValue(holes_[at(h)]));
    return out;
}

// Decides after each keystroke whether the hole is complete. The boxes' hint asks for Tab after a
// 1, which could still be the start of 10 to 19.
void ScoreEntryArea::holeTyped(int hole) {
    if (loading_) return;
    changed_ = true;
    switch (advanceAfterTyping(hole, ui::boxValue(holes_[at(hole)]))) {
    case HoleAdvance::Stay: return;
    // Moving the focus makes eventFilter call holeLeft for the box just filled, so net and totals
    // need no call here. This answer must not come for hole 18, which has no box after it.
    case HoleAdvance::NextHole: focusBox(holes_[at(hole + 1)]); return;
    case HoleAdvance::SaveButton:
        ctx_.prompts.beep();
        save_->setFocus(Qt::TabFocusReason);
        return;
    }
}

// Checks a hole when the cursor leaves it and brings its net value and the totals up to date. A
// refused value is wiped from the box and from netHoles_, so neither sum counts it.
void ScoreEntryArea::holeLeft(int hole) {
    QLineEdit* box = holes_[at(hole)];
    const int value = ui::boxValue(box);
    if (!holeValueAccepted(value)) {
        ctx_.prompts.beep();
        box->clear();
        netHoles_[at(hole)] = 0;
        showTotals();
        // The focus goes back from the event loop, once the focus change being handled here has
        // finished. With the box as context, the call is dropped if the box is gone by then.
        QTimer::singleShot(0, box, [this, box] { focusBox(box); });
        return;
    }
    const HoleNet n = holeNet(value, player_.Handicap, rankings(), hole, lady(), plusStrokesOf(ctx_.data.settings));
    netHoles_[at(hole)] = static_cast<std::int16_t>(n.value);
    showTotals();
    if (n.unranked && !unrankedWarned_) {
        // Set before the message opens; emptyEntry resets it, so the next player shown can be
        // warned again.
        unrankedWarned_ = true;
        ctx_.prompts.tell(EnterCourseRankingsMessage);
    }
}

// Puts the sum of the hole boxes into TOT, replacing a total typed by hand. With 4, 5 and 3 typed
// and the rest blank, TOT shows 12; with every hole blank it goes blank.
void ScoreEntryArea::showTotals() {
    const int total = sumHoles(boxHoles());
    const QSignalBlocker quiet(total_);
    total_->setText(shownWhenPositive(total));
    netValue_ = sumHoles(netHoles_);
    net_->setText(shownWhenPositive(netValue_));
}

// Settles the total from the holes and the typed figure, and rewrites the box only if the result
// differs. When totalOnlyNet answers true it has supplied the net, and the focus goes to Save,
// past Putts.
void ScoreEntryArea::totalLeft() {
    const int total = roundTotal(boxHoles(), ui::boxValue(total_));
    if (total != ui::boxValue(total_)) total_->setText(shownWhenPositive(total));
    int net = 0;
    if (totalOnlyNet(boxHoles(), total, player_.Handicap, net)) {
        netValue_ = net;
        net_->setText(QString::number(net));
        save_->setFocus(Qt::TabFocusReason);
    }
}

void ScoreEntryArea::puttsLeft() {
    const int putts = clampPutts(ui::boxValue(putts_));
    if (putts != ui::boxValue(putts_)) putts_->setText(shownWhenPositive(putts));
}

bool ScoreEntryArea::save() {
    const int total = ui::boxValue(total_);
    // TOT decides whether there is anything to save: when it is blank the answer is success and
    // nothing is written, so a caller may go on.
    if (total_->text().trimmed().isEmpty()) return true;
    if (record_ < 1) {
        ctx_.prompts.beep();
        return false;
    }
    const EnteredScore entry =
        enteredScore(boxHoles(), total, ui::boxValue(putts_), player_, setting_, plusStrokesOf(ctx_.data.settings));
    const StoredScore stored = storeScore(ctx_.data, record_, player_, entry);
    const ScoreSave& result = stored.save;
    // The outcome is looked at before written, so a missing hole gets its own message and the
    // cursor in its box, not the message about the disk.
    if (result.outcome == SaveOutcome::NothingToSave) return true;
    if (result.outcome == SaveOutcome::IncompleteNine) {
        ctx_.prompts.beep();
        ctx_.prompts.tell(missingHoleMessage(result.missingHole));
        focusBox(holes_[at(result.missingHole)]);
        return false;
    }
    if (!stored.written) {
        // The boxes keep what was typed, so the scorer can save again.
        ctx_.prompts.tell(ScoreNotSaved);
        return false;
    }
    player_ = stored.player;
    // This also clears changed_, so choosing the next player doesn't ask about a score already
    // written.
    emptyEntry();
    list_->setFocus();
    return true;
}

// Wipes the hole, gross and net scores in the stored record, then the boxes. The question's
// default is the second button, so Enter alone answers No.
void ScoreEntryArea::clearScore() {
    if (!clearAllowed(boxHoles())) {
        ctx_.prompts.beep();
        return;
    }
    if (ctx_.prompts.ask(ClearScoreQuestion, core::PromptButtons::YesNo, core::PromptIcon::Question, "Attention",
                         core::PromptDefault::Second) != core::PromptAnswer::Yes)
        return;
    if (record_ > 0) {
        // Read again so that the write carries the other fields as they are stored now; the copy
        // in memory serves if the read fails.
        PlayerRecord p = ctx_.data.readPlayer(record_).value_or(player_);
        p.HoleScore.fill(0);
        p.NetHoleScore.fill(0);
        p.NetScore = 0;
        p.GrossScore = 0;
        // Both the update and the flush have to succeed. On failure the boxes are left as they
        // were, since emptying comes after this.
        if (!ctx_.data.updatePlayer(record_, p) || !ctx_.data.flush()) {
            ctx_.prompts.tell(ScoreNotSaved);
            return;
        }
        player_ = p;
    }
    emptyEntry();
    focusBox(holes_[0]);
}

// Runs the check that belongs to a box when the focus moves to another control. Focus taken by a
// window or popup, such as a message box, is passed over, so a prompt doesn't set off a check. The
// event still goes on to the box, which needs it for its own drawing of the cursor.
bool ScoreEntryArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event) && !loading_) {
        if (watched == total_) {
            totalLeft();
        } else if (watched == putts_) {
            puttsLeft();
        } else {
            for (int h = 1; h <= HoleCount; ++h)
                if (watched == holes_[at(h)]) holeLeft(h);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tournament::screens
