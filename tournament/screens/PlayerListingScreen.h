#pragma once
// Selection (tsel): player listings on screen or paper (by name, handicap or grouping) and mailing
// labels, for a flight, all players or a single player.
#include <QWidget>

#include "report/Output.h"
#include "tournament/Listings.h"
#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ui {
class HintPanel;
}

namespace tournament::screens {

class PlayerListingScreen : public QWidget {
    Q_OBJECT
public:
    PlayerListingScreen(TournamentContext& ctx, const Navigator& nav, report::Output& output, QWidget* parent = nullptr);

    // The request the controls stand for.
    ListingRequest request() const;
    void runListing();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rangeChosen();
    void orderChosen();
    void outputChosen();
    void arrange();
    void nameLeft();
    void playerPicked();

    TournamentContext& ctx_;
    const Navigator& nav_;
    report::Output& output_;
    QListWidget* rangeList_;
    QLabel* flightCaption_;
    QLineEdit* flightBox_;
    QListWidget* orderList_;
    QLabel* sizeCaption_;
    QListWidget* sizeList_;
    QRadioButton* display_;
    QRadioButton* print_;
    QCheckBox* guestsOnly_;
    QCheckBox* doubleSpace_;
    QLabel* playerCaption_;
    QLineEdit* nameBox_;
    QListWidget* pickList_;
    QPushButton* continue_;
    QPushButton* exit_;
    ui::HintPanel* hintPanel_;
    int pickedRecord_ = 0;
    bool exiting_ = false;
};

}  // namespace tournament::screens
