#pragma once
// The main form "Tournament Score Entry" (scor): the hub from which every screen opens.
#include <QMainWindow>
#include <functional>
#include <vector>

#include "core/Platform.h"
#include "tournament/MainCommands.h"
#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"

class QAction;
class QLabel;
class QListWidget;
class QToolButton;

namespace ui {
class HintPanel;
class PointerNote;
}  // namespace ui

namespace tournament::screens {

class ScoreEntryArea;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    MainForm(TournamentContext& ctx, const Navigator& nav, core::HelpViewer& help, ui::PointerNote* note = nullptr,
             QWidget* parent = nullptr);

    // What the form shows when it becomes active: the tournament, its setting, its players.
    void refresh();
    // Asks "Exit Program?"; Yes ends the program.
    void exitProgram();
    ui::HintPanel* hintPanel() const { return hintPanel_; }
    ScoreEntryArea& scoreEntry() const { return *scoreEntry_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QAction* addCommand(QMenu* menu, const QString& caption, const QString& name, CommandNeed need,
                        const std::function<void()>* slot, std::function<void()> run);
    void run(CommandNeed need, const std::function<void()>& open);
    void about();

    TournamentContext& ctx_;
    const Navigator& nav_;
    core::HelpViewer& help_;
    QLabel* tournamentPanel_;
    QLabel* settingPanel_;
    QLabel* titlePanel_;
    QListWidget* playerList_;
    ScoreEntryArea* scoreEntry_;
    ui::HintPanel* hintPanel_;
    struct CommandSlot {
        QAction* action;
        const std::function<void()>* slot;
    };
    std::vector<CommandSlot> commandSlots_;
    bool ending_ = false;
};

}  // namespace tournament::screens
