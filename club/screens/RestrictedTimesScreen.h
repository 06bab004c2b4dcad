/*
 * Declares a window whose grids show two in-memory tables, cells_ for weekdays and classes and
 * rows_ for one date's tournaments. Slots copy box text into the tables and redraw, and the save
 * methods carry the tables to the stored data. Leaving a page goes through askAndSavePage, whose
 * false result keeps the user there.
 */
#pragma once
// Restricted Times (rtm): each member class's blocked period on each weekday, and the tournaments
// scheduled on a date. Two pages; the tournaments page comes first.
#include <QWidget>
#include <cstdint>

#include "club/ClubContext.h"
#include "club/TeeTimeRestrictions.h"
#include "club/screens/Navigator.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace ui {
class HintPanel;
}

namespace club::screens {

class RestrictedTimesScreen : public QWidget {
    Q_OBJECT
public:
    RestrictedTimesScreen(ClubContext& ctx, const Navigator& nav, QWidget* parent = nullptr);

    bool onTournamentsPage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* buildStandardPage();
    QWidget* buildTournamentsPage();
    void showStandardCells();
    void showTournamentRows();
    void standardCellClicked(int row, int column);
    void tournamentRowClicked(int row);
    // left is the box just left and is one of the other two; withMeridiem tells the tournament
    // page from the class page.
    void timeBoxLeft(QLineEdit* start, QLineEdit* end, QLineEdit* left, bool withMeridiem);
    void dateBoxLeft();
    void accept();
    bool saveTournaments();
    void saveStandard();
    void clearTournamentBoxes();
    void toStandardPage();
    void toTournamentsPage();
    bool askAndSavePage();
    void exitScreen();
    void markChanged() { changed_ = true; }

    ClubContext& ctx_;
    const Navigator& nav_;
    QStackedWidget* pages_;
    // standard page
    QWidget* standardPage_;
    QTableWidget* standardGrid_;
    QLineEdit* standardStart_;
    QLineEdit* standardEnd_;
    QPushButton* tournamentsButton_;
    QPushButton* standardSaveButton_;
    QPushButton* standardExitButton_;
    // Twelve cells a day, start and end alternating by class.
    StandardCells cells_;
    // tournaments page
    QWidget* tournamentsPage_;
    QLineEdit* date_;
    QTableWidget* tournamentGrid_;
    QLineEdit* start_;
    QLineEdit* end_;
    QLineEdit* name_;
    QLineEdit* players_;
    QLineEdit* carts_;
    QPushButton* acceptButton_;
    QPushButton* byClassButton_;
    QPushButton* tournamentSaveButton_;
    QPushButton* tournamentExitButton_;
    TournamentRows rows_;
    // The tournament row being edited, or -1 for none.
    int selectedRow_ = -1;
    std::int32_t dateKey_ = 0;

    ui::HintPanel* hints_;
    bool standardSaved_ = false;
    bool tournamentsSaved_ = false;
    // Shared by both pages, so it is cleared on each switch.
    bool changed_ = false;
    // Set before close() so that closeEvent asks nothing more.
    bool closing_ = false;
};

}  // namespace club::screens
