#include "club/screens/ClubApp.h"

#include <QCoreApplication>

#include "club/screens/AccessScreen.h"
#include "club/screens/ScoresheetScreen.h"

namespace club::screens {

ClubApp::ClubApp(ClubContext& context) : ctx_(context) {
    access_ = std::make_unique<AccessScreen>(ctx_, nav_, &note_);
    nav_.showAccess = [this] {
        ctx_.caller = CallerMark::AccessScreen;
        access_->activate();
    };
    nav_.openScoresheet = [this](ScoresheetUse use) {
        // One scoresheet at a time: an open one is put away without returning anywhere.
        scoresheet_.reset();
        scoresheet_ = std::make_unique<ScoresheetScreen>(ctx_, nav_, use);
        scoresheet_->show();
        scoresheet_->activateWindow();
    };
    nav_.quit = [this] {
        ctx_.data.closeAll();
        QCoreApplication::quit();
    };
}

ClubApp::~ClubApp() = default;

void ClubApp::start() { access_->open(); }

}  // namespace club::screens
