#include "club/screens/ClubApp.h"

#include <QCoreApplication>

#include "club/screens/AccessScreen.h"
#include "club/screens/ScoreEntryScreen.h"

namespace club::screens {

ClubApp::ClubApp(ClubContext& context) : ctx_(context) {
    access_ = std::make_unique<AccessScreen>(ctx_, nav_, &note_);
    nav_.showAccess = [this] {
        ctx_.caller = CallerMark::AccessScreen;
        access_->activate();
    };
    // One Score Entry per opening; it deletes itself when it closes.
    nav_.openScoreEntry = [this] {
        auto* screen = new ScoreEntryScreen(ctx_, nav_, &note_);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        screen->activateWindow();
    };
    nav_.quit = [this] {
        ctx_.data.closeAll();
        QCoreApplication::quit();
    };
}

ClubApp::~ClubApp() = default;

void ClubApp::start() { access_->open(); }

}  // namespace club::screens
