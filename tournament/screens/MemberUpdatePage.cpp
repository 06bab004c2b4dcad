/*
 * Offers two separate jobs on one page: posting the round to the members, and updating the
 * tournament's own totals. Each button handler asks for confirmation where needed, copies the
 * boxes into a choices struct, runs the matching function of MemberPosting under a busy cursor and
 * reports the result. The member file and its indexes are only borrowed, so their owner must keep
 * them alive as long as the page. setMembersPresent() decides which controls show, and that also
 * affects what the totals update does.
 */
#include "tournament/screens/MemberUpdatePage.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "handicap/Rules.h"
#include "tournament/MemberPosting.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"

namespace tournament::screens {

namespace {
QCheckBox* checkBox(const char* caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}
}  // namespace

MemberUpdatePage::MemberUpdatePage(TournamentContext& ctx, const core::RecordFile<core::MemberRecord>& members,
                                   const core::MemberIndexes& memberIndexes, QWidget* parent)
    : QWidget(parent), ctx_(ctx), members_(members), memberIndexes_(memberIndexes) {
    // One caption carries the titles of both columns. Its first part, spaces included, must stay
    // identical to the string measured for titleStart below, or the right column no longer lines
    // up with its title.
    auto* frame = new QGroupBox("Update Members' Indexes             Update Tournament Totals", this);
    frame->setObjectName("updateFrame");
    frame_ = frame;
    nineHole_ = checkBox("&Nine Hole ", "nineHoleBox", frame);
    tournament_ = checkBox("&Tournament", "tournamentBox", frame);
    away_ = checkBox("A&way", "awayBox", frame);
    ringerboard_ = checkBox("&Ringerboard", "ringerboardBox", frame);
    membersButton_ = ui::makeButton("&Post to Members", "updateMembersButton", frame);
    handicaps_ = checkBox("Update Players' &Handicaps", "updateHandicapsBox", frame);
    addToSeason_ = checkBox("Add to &Multi/Seasonal Total", "addToSeasonBox", frame);
    clearScores_ = checkBox("&Clear Tournament Scores", "clearScoresBox", frame);
    clearSeason_ = checkBox("Clear Multi/Seasonal Totals", "clearSeasonBox", frame);
    clearSeason_->setStyleSheet("color: darkred");
    selector_ = new QWidget(frame);
    selector_->setObjectName("totalsSelector");
    // The button group makes the three options exclusive, so checking one releases the others. One
    // is checked below, so there is a selection from the start.
    auto* group = new QButtonGroup(selector_);
    holes18_ = new QRadioButton("18 Hole", selector_);
    holes18_->setObjectName("totals18Option");
    front_ = new QRadioButton("Front", selector_);
    front_->setObjectName("totalsFrontOption");
    back_ = new QRadioButton("Back", selector_);
    back_->setObjectName("totalsBackOption");
    auto* selectorLayout = new QHBoxLayout(selector_);
    selectorLayout->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* b : {holes18_, front_, back_}) {
        group->addButton(b);
        selectorLayout->addWidget(b);
    }
    holes18_->setChecked(true);
    totalsButton_ = ui::makeButton("Update T&otals", "updateTotalsButton", frame);

    auto* columns = new QHBoxLayout(frame);
    // The right column starts under its title, which the frame's caption carries after the left one.
    auto* leftColumn = new QWidget(frame);
    const int titleStart = frame->fontMetrics().horizontalAdvance("Update Members' Indexes             ");
    // The left column gets the measured width less the layout's left margin: a title starting at
    // 300 with a margin of 9 gives 291. The lower bound of 0 keeps a negative width from reaching
    // setFixedWidth().
    leftColumn->setFixedWidth(std::max(titleStart - columns->contentsMargins().left(), 0));
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{nineHole_, tournament_, away_, ringerboard_, membersButton_})
        left->addWidget(w);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{handicaps_, addToSeason_, clearScores_, clearSeason_, selector_,
                                                       totalsButton_})
        right->addWidget(w);
    right->addStretch(1);
    columns->addWidget(leftColumn);
    columns->addLayout(right);
    columns->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    // At most one of the three kinds: checking one clears the other two.
    for (QCheckBox* box : {nineHole_, tournament_, away_}) {
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
            // Clearing another box emits its own toggled(false), which returns here at once, so
            // the handlers do not chase each other. Unchecking a box checks nothing else, so all
            // three may be off.
            if (!on) return;
            for (QCheckBox* other : {nineHole_, tournament_, away_})
                if (other != box) other->setChecked(false);
        });
    }
    connect(membersButton_, &QPushButton::clicked, this, &MemberUpdatePage::updateMembers);
    connect(totalsButton_, &QPushButton::clicked, this, &MemberUpdatePage::updateTotals);
}

// Hiding a box does not uncheck it, which is why updateTotals() also tests whether handicaps_ is
// visible. The season and clearing boxes and the totals button are not in the list and stay on
// offer.
void MemberUpdatePage::setMembersPresent(bool present) {
    for (QWidget* w : std::initializer_list<QWidget*>{membersButton_, nineHole_, tournament_, away_, ringerboard_,
                                                      handicaps_, selector_})
        w->setVisible(present);
}

void MemberUpdatePage::addHints(ui::HintPanel& hints) {
    hints.setHint(nineHole_, " Updates membership indexes and identifies differential as a (Nine-hole) entry");
    hints.setHint(tournament_, " Updates membership indexes and identifies differential as an 18 hole (Tournament) entry");
    hints.setHint(away_, " Updates membership index and identifies differential as an (Away) score ");
    hints.setHint(ringerboard_, " Updates the ringerboard hole scores ");
    hints.setHint(clearScores_, " Clears all current scores in preparation for new entries");
    hints.setHint(addToSeason_, " Adds gross and net scores to multiple round or seasonal totals");
    hints.setHint(handicaps_, " Updates members' tournament handicaps and converts all players' percentage of handicap");
    hints.setHint(clearSeason_, " Clears 26 round totals in preparation for new season or extra games");
    hints.setHint(frame_, " Select 9 or 18 hole for calculation of handicaps");
}

// Posts the round to the members after one confirmation. The question depends on whether some
// player is already marked as posted, and any answer but the agreeing one leaves everything as it
// was.
void MemberUpdatePage::updateMembers() {
    if (ctx_.data.playerCount() == 0) {
        ctx_.prompts.beep();
        return;
    }
    // Any player marked posted means an update ran: going on posts only the players it did not
    // reach; when it reached them all, OK posts every round again.
    const PostedState state = postedState(ctx_.data);
    // With 6 of 10 scored players marked, anyMarked is true and allScoredMarked is false, so OK
    // goes on with the other 4. With all 10 marked, allScoredMarked is true and is passed on below
    // to post them again.
    if (state.anyMarked) {
        if (ctx_.prompts.ask(MembersUpdatedRepeatQuestion, core::PromptButtons::OkCancel, core::PromptIcon::Critical,
                             "Attention", core::PromptDefault::Second) != core::PromptAnswer::Ok)
            return;
    } else if (ctx_.prompts.ask(UpdateMembersQuestion, core::PromptButtons::YesNo, core::PromptIcon::Question) !=
               core::PromptAnswer::Yes) {
        return;
    }
    MemberUpdateChoices choices;
    // The toggled handlers leave at most one of these boxes checked, so the order of the tests
    // does not matter. With none checked the round is posted as Plain.
    choices.postAs = nineHole_->isChecked()     ? PostAs::NineHole
                     : tournament_->isChecked() ? PostAs::Tournament
                     : away_->isChecked()       ? PostAs::Away
                                                : PostAs::Plain;
    // Independent of the kind chosen above: the ringerboard can go with any of them, or with none.
    choices.ringerboard = ringerboard_->isChecked();
    MemberUpdate result;
    {
        // The inner block ends the busy cursor's life before a message appears. result is declared
        // outside it so that it can still be read afterwards.
        ui::BusyCursor busy;
        result = tournament::updateMembers(ctx_.data, members_, memberIndexes_, choices,
                                           handicap::rulesOfSwitch(ctx_.data.settings.UsgaRules.bytes[0]), ctx_.clock.today(),
                                           state.allScoredMarked);
    }
    // The three tests are independent, so one run can show several messages in turn, such as one
    // for missing slopes and one for rounds with only a total.
    if (result.failed) ctx_.prompts.tell(MembersNotWrittenMessage);
    if (result.noSlope > 0) ctx_.prompts.tell(SlopeMissingMessage);
    if (result.totalOnly > 0) ctx_.prompts.tell(TotalOnlyNotPostedMessage);
}

void MemberUpdatePage::updateTotals() {
    // Only the two clearing choices bring up the question, whose default is again Cancel. Without
    // them the update starts as soon as the button is pressed.
    if (clearScores_->isChecked() || clearSeason_->isChecked()) {
        if (ctx_.prompts.ask(PrintBeforeClearingQuestion, core::PromptButtons::OkCancel, core::PromptIcon::Critical,
                             "Attention", core::PromptDefault::Second) != core::PromptAnswer::Ok)
            return;
    }
    TotalsChoices choices;
    // Without a member file the box is hidden but may still be checked from before; the visibility
    // test keeps that old choice from counting.
    choices.updateHandicaps = handicaps_->isVisible() && handicaps_->isChecked();
    choices.addToSeason = addToSeason_->isChecked();
    choices.clearScores = clearScores_->isChecked();
    choices.clearSeason = clearSeason_->isChecked();
    // Eighteen is the fallback, so holes18_ itself need not be read.
    choices.selector = front_->isChecked() ? HoleSelector::Front
                       : back_->isChecked() ? HoleSelector::Back
                                            : HoleSelector::Eighteen;
    TotalsUpdate result;
    {
        ui::BusyCursor busy;
        result = tournament::updateTotals(ctx_.data, members_, memberIndexes_, choices);
    }
    // Done says nothing, so a finished update shows no message, while the other outcomes each have
    // their own.
    switch (result.outcome) {
    case TotalsOutcome::NoSlopes: ctx_.prompts.tell(NoSlopeRatingsMessage); return;
    case TotalsOutcome::SeasonFull: ctx_.prompts.tell(SeasonFullMessage); return;
    case TotalsOutcome::Failed: ctx_.prompts.tell("Players Not Saved!"); break;
    case TotalsOutcome::Done: break;
    }
}

}  // namespace tournament::screens
