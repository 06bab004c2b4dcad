#include "club/screens/ClubApp.h"

#include <QCoreApplication>

#include "club/screens/AccessScreen.h"

namespace club::screens {

ClubApp::ClubApp(ClubContext& context) : ctx_(context) {
    access_ = std::make_unique<AccessScreen>(ctx_, nav_, &note_);
    nav_.showAccess = [this] {
        ctx_.caller = CallerMark::AccessScreen;
        access_->activate();
    };
    nav_.quit = [this] {
        ctx_.data.closeAll();
        QCoreApplication::quit();
    };
}

ClubApp::~ClubApp() = default;

void ClubApp::start() { access_->open(); }

}  // namespace club::screens
