#pragma once
// Purge Records (pgm): the operator picks the members ("M") or courses ("G") to remove from the
// full list into the purge list, then purges them into a fresh file, the old one kept as .bak.
#include <QWidget>

#include "club/ClubContext.h"
#include "club/Purge.h"
#include "club/screens/Navigator.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {
class HintPanel;
}

namespace club::screens {

class PurgeScreen : public QWidget {
    Q_OBJECT
public:
    // The mode code in the context ("M" members, "G" courses) is read here, as the screen loads.
    PurgeScreen(ClubContext& context, const Navigator& navigator, QWidget* parent = nullptr);

    PurgeKind kind() const { return kind_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void fillLists();
    void choose(int row);
    void unchoose(int row);
    void purgeChosen();
    void showSelection(int fullRow, int purgeRow);

    ClubContext& ctx_;
    const Navigator& nav_;
    PurgeKind kind_;
    PurgeSelection selection_;
    QListWidget* fullList_;
    QListWidget* purgeList_;
    QLabel* counter_;
    QPushButton* displayButton_;
    QPushButton* redoButton_;
    QPushButton* purgeButton_;
    QPushButton* exitButton_;
    ui::HintPanel* hints_;
};

// "&Year-End Reset": asks first (OK/Cancel, critical icon), resets with the busy pointer, and
// says so when the reset could not be completed.
void runYearEndReset(ClubContext& context);

}  // namespace club::screens
