#pragma once
// The club program's screens and the wiring between them. Each screen is a member here and
// fills its Navigator slot in the constructor; screens find one another only through the slots.
#include <memory>

#include "club/ClubContext.h"
#include "club/screens/Navigator.h"
#include "ui/PointerNote.h"

namespace club::screens {

class AccessScreen;

class ClubApp {
public:
    explicit ClubApp(ClubContext& context);
    ~ClubApp();
    ClubApp(const ClubApp&) = delete;
    ClubApp& operator=(const ClubApp&) = delete;

    // The program opens on the access screen (start-up check included).
    void start();

    Navigator& navigator() { return nav_; }
    AccessScreen& access() { return *access_; }

private:
    ClubContext& ctx_;
    Navigator nav_;
    ui::PointerNote note_;
    std::unique_ptr<AccessScreen> access_;
};

}  // namespace club::screens
