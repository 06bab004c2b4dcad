#pragma once
// Program Maintenance (mtn): the operator's menu of every maintenance, report and setup screen;
// it starts the tournament program and ends the club program.
#include <QMainWindow>
#include <functional>
#include <vector>

#include "club/ClubContext.h"
#include "club/Platform.h"
#include "club/TeeTimeBook.h"
#include "club/screens/Navigator.h"

class QAction;
class QMenu;
class QPushButton;

namespace ui {
class HintPanel;
}

namespace club::screens {

class MaintenanceMenu : public QMainWindow {
    Q_OBJECT
public:
    // The navigator is read each time an item is chosen; an item whose slot is empty is disabled.
    MaintenanceMenu(ClubContext& ctx, const Navigator& nav, TournamentProgram& tournament, HelpViewer& help,
                    QWidget* parent = nullptr);

    // Enables exactly the items whose screens are there (also done whenever a menu opens).
    void refreshItems();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QAction* addItem(QMenu* menu, const char* caption, const char* name, std::function<bool()> ready,
                     std::function<void()> run);
    QMenu* addMenu(QMenu* parent, const char* caption, const char* name);
    void open(const char* modeCode, const std::function<void()>& slot);
    void purge(const char* modeCode, bool warn);
    void purgeOldTimes(OldTimesKind kind);
    void resetIndexes();
    void about();
    void startTournament();
    void exitProgram();
    void endProgram();
    void returnToMain();
    void warnAboutHost();

    ClubContext& ctx_;
    const Navigator& nav_;
    TournamentProgram& tournament_;
    HelpViewer& help_;
    QPushButton* returnButton_;
    ui::HintPanel* hints_;
    std::vector<std::pair<QAction*, std::function<bool()>>> items_;
    bool ending_ = false;
};

}  // namespace club::screens
