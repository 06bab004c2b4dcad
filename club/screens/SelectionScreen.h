#pragma once
// Selection (sel): what a member or course report covers and where it goes. The maintenance
// menu leaves the report kind as its mode code ("C", "L", "M", "S", "R", "G").
#include <QWidget>

#include "club/ClubContext.h"
#include "club/Reports.h"
#include "club/screens/Navigator.h"
#include "report/Output.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace club::screens {

class SelectionScreen : public QWidget {
    Q_OBJECT
public:
    SelectionScreen(ClubContext& ctx, const Navigator& nav, report::Output& output, QWidget* parent = nullptr);

    // The request as the controls show it.
    ReportRequest request() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scopeChanged();
    void destinationChanged();
    void stepLeague(bool forward);
    void lookUpMember();
    void memberChosen();
    void runReport();
    void exitScreen();

    ClubContext& ctx_;
    const Navigator& nav_;
    report::Output& output_;
    char kind_;
    char league_ = ' ';
    bool reportStarted_ = false;

    QListWidget* scopeList_;
    QListWidget* classList_;
    QWidget* leagueRow_;
    QLabel* leaguePanel_;
    QWidget* memberRow_;
    QLineEdit* memberBox_;
    QListWidget* memberList_;
    QListWidget* holesList_;
    QListWidget* courseList_;
    QListWidget* labelSizeList_;
    QRadioButton* displayOption_;
    QRadioButton* printOption_;
    QPushButton* continueButton_;
    QPushButton* exitButton_;
};

}  // namespace club::screens
