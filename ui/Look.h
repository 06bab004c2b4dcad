#pragma once
// One look for every window of both programs: the club's colours, set once on the application,
// so no screen paints its own background.
#include <QPalette>

namespace ui {

// The club's colours: a pale green window, white boxes, dark green selection.
QPalette clubPalette();

// Sets the style and palette on the running application (both programs call it once at start).
void applyLook();

}  // namespace ui
