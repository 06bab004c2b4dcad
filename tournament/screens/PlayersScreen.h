#pragma once
// Add/Edit Tournament Players (adpl): members from the club's file, guests, handicaps, leagues
// and flights.
#include <QWidget>
#include <array>

#include "core/MemberIndex.h"
#include "core/RecordFile.h"
#include "tournament/Players.h"
#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace ui {
class HintPanel;
class PointerNote;
class SpinPanel;
}  // namespace ui

namespace tournament::screens {

class PlayersScreen : public QWidget {
    Q_OBJECT
public:
    // The context and navigator are kept as references, so both must outlive the window. The note
    // defaults to null, so code using note_ has to allow for a screen built without one.
    PlayersScreen(TournamentContext& ctx, const Navigator& nav, ui::PointerNote* note = nullptr,
                  QWidget* parent = nullptr);
    bool membersPresent() const { return membersPresent_; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Receives events only from objects on which this screen was installed as a filter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildNamePage();
    QWidget* buildAddressPage();
    QWidget* buildLeaguePage();
    QWidget* buildFlightPage();
    HoleSelector selector() const;
    int sex() const;
    void showHandicapFromIndex();
    void handicapLeft();
    void setFlightFromHandicap();
    void memberSearch();
    void memberChosen();
    void playerSearch();
    void playerChosen();
    // Takes its base by value, so the caller's record stays as it was until the result is stored.
    PlayerRecord fromScreen(PlayerRecord base) const;
    void addPlayer();
    void editPlayer();
    void deletePlayer();
    void clearDisplay();
    void exitScreen();
    void storeLimits();
    void showFlightCount();
    void autoSet();
    void updateFile();
    void addLeague();
    void showTotal();
    void showFrames(bool players);
    // A short word beside the pointer ("Enter a Last Name!", "No Member Found!", a player added);
    // it goes at the next action, so it never stays on through later work.
    void note(const QString& text);
    void hideNote();

    TournamentContext& ctx_;
    const Navigator& nav_;
    ui::PointerNote* note_;
    core::RecordFile<core::MemberRecord> members_;
    core::MemberIndexes memberIndex_;
    bool membersPresent_ = false;

    QGroupBox* memberFrame_;
    QLineEdit* memberBox_;
    QListWidget* memberList_;
    QGroupBox* playerFrame_;
    QLineEdit* playerBox_;
    QListWidget* playerList_;
    QTabWidget* tabs_;
    QRadioButton* man_;
    QRadioButton* lady_;
    QRadioButton* holes18_;
    QRadioButton* front_;
    QRadioButton* back_;
    QLineEdit* lastName_;
    QLineEdit* firstName_;
    QLineEdit* index_;
    QLabel* percent_;
    QLineEdit* handicap_;
    QLineEdit* flight_;
    QCheckBox* inCompetition_;
    QLineEdit* street_;
    QLineEdit* city_;
    QLineEdit* postal_;
    QLineEdit* phone_;
    QLineEdit* homeCourse_;
    ui::SpinPanel* leaguePanel_;
    int league_ = 0;  // the league letter chosen: 0 blank, 1..26 A..Z
    QRadioButton* league18_;
    QRadioButton* leagueFront_;
    QRadioButton* leagueBack_;
    std::array<QLineEdit*, FlightSlots> limits_{};
    QLabel* totalPanel_;
    QSpinBox* flightsSpin_;
    QLabel* inFlightPanel_;
    ui::HintPanel* hintPanel_;

    std::optional<core::MemberRecord> member_;  // the member chosen for this entry
    std::optional<PlayerRecord> player_;        // the player chosen for editing
    int playerRecord_ = 0;
    bool changed_ = false;
    bool editedOrDeleted_ = false;
    bool asked_ = false;
};

}  // namespace tournament::screens
