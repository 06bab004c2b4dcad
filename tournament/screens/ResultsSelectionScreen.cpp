/*
 * Lets the user step through four linked choices and runs the report they stand for. The spin
 * panels hold no state of their own: each arrow changes selection_ through step(), and
 * showSelection() then rewrites all four panels from it, because one choice may alter what another
 * shows. The radio buttons and the check box write to selection_ through their toggled signals.
 * Continue calls runReport(), which turns selection_ into a report value and passes it to the
 * stroke-play, competition or season run. Closing the window brings the main form back.
 */
#include "tournament/screens/ResultsSelectionScreen.h"

#include <QCheckBox>
#include <algorithm>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"
#include "ui/SpinPanel.h"

namespace tournament::screens {

ResultsSelectionScreen::ResultsSelectionScreen(TournamentContext& ctx, const Navigator& nav, report::Output& output,
                                               QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav), output_(output) {
    setObjectName("tsrt");
    setWindowTitle("Select Tournament Sort ");
    ui::centreOnFirstShow(this, true);
    ui::closeOnEscape(this);

    competition_ = new ui::SpinPanel("competitionPanel", this);
    sorting_ = new ui::SpinPanel("sortingPanel", this);
    grouping_ = new ui::SpinPanel("groupingPanel", this);
    flight_ = new ui::SpinPanel("flightPanel", this);
    auto* spins = new QGridLayout;
    const char* captions[] = {"Competition", "Sorting ", "Grouping ", "Flight"};
    ui::SpinPanel* panels[] = {competition_, sorting_, grouping_, flight_};
    for (int i = 0; i < 4; ++i) {
        spins->addWidget(new QLabel(captions[i], this), i, 0);
        spins->addWidget(panels[i], i, 1);
        // The index i ties a panel to its case in step(), so the order of panels[], captions[] and
        // that switch must stay the same: 0 competition, 1 sorting, 2 grouping, 3 flight.
        connect(panels[i], &ui::SpinPanel::stepped, this, [this, i](bool next) { step(i, next); });
    }

    auto* outputFrame = new QGroupBox(this);
    outputFrame->setObjectName("outputFrame");
    display_ = new QRadioButton("&Display", outputFrame);
    display_->setObjectName("displayOption");
    print_ = new QRadioButton("&Print", outputFrame);
    print_->setObjectName("printOption");
    display_->setChecked(true);
    auto* outputLayout = new QVBoxLayout(outputFrame);
    outputLayout->addWidget(display_);
    outputLayout->addWidget(print_);
    // Watching one button is enough: the two share a parent and exclude each other, so choosing
    // Display unchecks Print and sends false here.
    connect(print_, &QRadioButton::toggled, this, [this](bool on) { selection_.print = on; });

    addToTotals_ = new QCheckBox("Add to Totals?", this);
    addToTotals_->setObjectName("addToTotalsCheck");
    connect(addToTotals_, &QCheckBox::toggled, this, [this](bool on) { selection_.addToTotals = on; });
    continue_ = ui::makeButton("&Continue", "continueButton", this);
    exit_ = ui::makeButton("&Exit", "exitButton", this);
    connect(continue_, &QPushButton::clicked, this, &ResultsSelectionScreen::runReport);
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);

    auto* right = new QVBoxLayout;
    right->addWidget(outputFrame);
    right->addWidget(addToTotals_);
    right->addStretch(1);
    right->addWidget(continue_);
    right->addWidget(exit_);
    auto* body = new QHBoxLayout;
    body->addLayout(spins, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    hintPanel_ = new ui::HintPanel(this, ctx_.data.settings.helpTipsOn());
    layout->addWidget(hintPanel_);

    hintPanel_->setHint(competition_, " Select type of tournament.  ");
    hintPanel_->setHint(sorting_, " Select method of sorting the tournament scores");
    hintPanel_->setHint(grouping_, " Select whether scoring is by group, total or individual");
    hintPanel_->setHint(flight_, "  Select sorting by flight or total players");
    for (QWidget* w : std::initializer_list<QWidget*>{outputFrame, display_, print_})
        hintPanel_->setHint(w, " Display or print scores as selected");
    hintPanel_->setHint(addToTotals_, " Adds Round Robin points to Seasonal Totals");

    // The screen keeps its size whatever a panel shows and whether "Add to Totals?" is shown, so
    // the arrows and Continue stay where the pointer left them: each panel is as wide as its
    // widest value, and the check box keeps its place while hidden.
    const auto widest = [](ui::SpinPanel* panel, int first, int last, std::string (*text)(int)) {
        int width = 0;
        for (int v = first; v <= last; ++v) {
            panel->setText(QString::fromStdString(text(v)));
            width = std::max(width, panel->sizeHint().width());
        }
        panel->setFixedWidth(width);
    };
    widest(competition_, 1, 7, competitionText);
    widest(sorting_, 1, 3, sortingText);
    widest(grouping_, 1, 3, groupingText);
    // Flight is measured from 0, where the other three start at 1, so the text for 0 counts
    // towards the width too.
    widest(flight_, 0, MaxFlight, flightText);
    QSizePolicy keepPlace = addToTotals_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    addToTotals_->setSizePolicy(keepPlace);

    setTabOrder(competition_, sorting_);
    setTabOrder(sorting_, grouping_);
    setTabOrder(grouping_, flight_);
    setTabOrder(flight_, display_);
    setTabOrder(display_, continue_);
    setTabOrder(continue_, exit_);
    // Measuring left the last value of its range in each panel, so the real choices have to be
    // written back before the window is seen.
    showSelection();
    competition_->setFocus();
}

// A refused step beeps. Flight has no refusal, so accepted stays true for it. The panels are
// redrawn either way.
void ResultsSelectionScreen::step(int which, bool next) {
    const Step s = next ? Step::Next : Step::Previous;
    bool accepted = true;
    switch (which) {
    case 0: accepted = stepCompetition(selection_, s); break;
    case 1: accepted = stepSorting(selection_, s); break;
    case 2: accepted = stepGrouping(selection_, s); break;
    default: stepFlight(selection_, s); break;
    }
    if (!accepted) ctx_.prompts.beep();
    showSelection();
}

void ResultsSelectionScreen::showSelection() {
    competition_->setText(QString::fromStdString(competitionText(selection_.competition.shown)));
    sorting_->setText(QString::fromStdString(sortingText(selection_.sorting.shown)));
    grouping_->setText(QString::fromStdString(groupingText(selection_.grouping.shown)));
    flight_->setText(QString::fromStdString(flightText(selection_.flight)));
    const bool visible = addToTotalsVisible(selection_);
    // Unchecking goes through the toggled signal, which also sets selection_.addToTotals to false.
    // Hiding the box alone would leave a tick the user can't see in force for the next run.
    if (!visible) addToTotals_->setChecked(false);
    addToTotals_->setVisible(visible);
}

// With no players it returns without a sound; a combination that has no report beeps instead.
void ResultsSelectionScreen::runReport() {
    if (ctx_.data.playerCount() < 1) return;
    const ResultsReport report = chooseReport(selection_);
    if (report == ResultsReport::Nothing) {
        // These choices have no report; the beep says Continue was heard.
        ctx_.prompts.beep();
        return;
    }
    // There is no default, so a report value added later runs nothing until it gets a case here.
    // Nothing has already returned above.
    switch (report) {
    case ResultsReport::IndividualResults:
    case ResultsReport::GrossNetSplitResults: runStrokePlay(report); break;
    case ResultsReport::GroupSummaryResults:
    case ResultsReport::GroupTotalsResults:
    case ResultsReport::QuotaResults:
    case ResultsReport::QuotaGroupResults:
    case ResultsReport::SkinsResults: runCompetition(report); break;
    case ResultsReport::MultiRoundTotals:
    case ResultsReport::HiddenHoleRoundTotals:
    case ResultsReport::RoundRobinResults: runSeason(report); break;
    case ResultsReport::Nothing: break;
    }
}

// The main form is shown before this window goes, so there is no moment with neither on screen.
// The flag keeps a second close event from showing it again, and showMain is tested because a
// navigator may leave it unset.
void ResultsSelectionScreen::closeEvent(QCloseEvent* e) {
    if (!exiting_) {
        exiting_ = true;
        hintPanel_->setHintsEnabled(false);
        if (nav_.showMain) nav_.showMain();
    }
    QWidget::closeEvent(e);
}

}  // namespace tournament::screens
