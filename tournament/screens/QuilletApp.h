#pragma once
// The tournament program's screens and the wiring between them. The main form lives as long as
// the program; the other screens are made anew each time they open and delete themselves on closing.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/Platform.h"
#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"
#include "ui/PointerNote.h"
#include "ui/PrintedReports.h"

namespace tournament::screens {

class MainForm;
}  // namespace tournament::screens

namespace ui {
class HelpKey;
}

namespace tournament::screens {

struct QuilletPlatform {
    core::HelpViewer& help;
    const core::BackupPlaces& backupPlaces;
};

class QuilletApp {
public:
    QuilletApp(TournamentContext& context, QuilletPlatform platform);
    ~QuilletApp();
    QuilletApp(const QuilletApp&) = delete;
    QuilletApp& operator=(const QuilletApp&) = delete;

    // Opens the files, then shows the main form.
    void start();

    Navigator& navigator() { return nav_; }
    MainForm& main() { return *main_; }

private:
    template <typename Screen, typename... Args>
    Screen* open(bool hideMain, Args&&... args);

    TournamentContext& ctx_;
    QuilletPlatform platform_;
    Navigator nav_;
    ui::PointerNote note_;
    ui::PrintedReports reports_;
    QPointer<QWidget> reportScreen_;  // the screen a results window returns to
    std::unique_ptr<MainForm> main_;
    std::unique_ptr<ui::HelpKey> helpKey_;  // F1 on every window of the program
    bool quitting_ = false;
};

}  // namespace tournament::screens
