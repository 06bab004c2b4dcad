/*
 * Builds the path text from the first usable of three settings; it does not look at the disk, so
 * the folder may not exist yet.
 */
#include "core/ClubFolder.h"

namespace core {

std::string clubFolderFrom(const char* clubDir, const char* xdgDataHome, const char* home) {
    if (clubDir && *clubDir) return clubDir;
    std::string data;
    if (xdgDataHome && xdgDataHome[0] == '/') {
        data = xdgDataHome;
    } else if (home && *home) {
        data = home;
        if (data.back() != '/') data += '/';
        data += ".local/share";
    } else {
        return {};
    }
    if (data.back() != '/') data += '/';
    return data + "brackel/club";
}

}  // namespace core
