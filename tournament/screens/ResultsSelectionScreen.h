#pragma once
// Select Tournament Sort (tsrt): competition, sorting, grouping and flight on spin selectors,
// display or print, and Continue running the report the choices stand for.
#include <QWidget>

#include "report/Output.h"
#include "tournament/ResultsSelection.h"
#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ui {
class HintPanel;
class SpinPanel;
}  // namespace ui

namespace tournament {
struct ResultsRunOutcome;
}

namespace tournament::screens {

class ResultsSelectionScreen : public QWidget {
    Q_OBJECT
public:
    ResultsSelectionScreen(TournamentContext& ctx, const Navigator& nav, report::Output& output,
                           QWidget* parent = nullptr);

    const ResultsSelection& selection() const { return selection_; }
    // Runs the report of the current choices (what Continue does).
    void runReport();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void step(int which, bool next);
    void showSelection();
    // Stroke-play lists of every competition, and the group, quota and skins reports
    // (ResultsCompetitionRuns.cpp).
    void runStrokePlay(ResultsReport report);
    void runCompetition(ResultsReport report);
    // Round robin and the multi-round totals (ResultsSeasonRuns.cpp).
    void runSeason(ResultsReport report);
    // The problems of a run told first (a save that failed is never passed over), then the report
    // to the window or the printer.
    void deliver(const ResultsRunOutcome& out);

    TournamentContext& ctx_;
    const Navigator& nav_;
    report::Output& output_;
    ResultsSelection selection_;
    ui::SpinPanel* competition_;
    ui::SpinPanel* sorting_;
    ui::SpinPanel* grouping_;
    ui::SpinPanel* flight_;
    QRadioButton* display_;
    QRadioButton* print_;
    QCheckBox* addToTotals_;
    QPushButton* continue_;
    QPushButton* exit_;
    ui::HintPanel* hintPanel_;
    bool exiting_ = false;
};

}  // namespace tournament::screens
