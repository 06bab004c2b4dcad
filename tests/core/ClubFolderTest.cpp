// The club folder the program works in, from BRACKEL_CLUB_DIR, XDG_DATA_HOME and HOME.
#include <gtest/gtest.h>

#include "core/ClubFolder.h"

// Passes each row's three values straight to core::clubFolderFrom, so no environment variable has
// to be set. A non-empty override is taken as written, even when relative. Failing that, an
// absolute data folder gets brackel/club added, and after it the home folder gets
// .local/share/brackel/club. Null and empty count alike, and with nothing usable the result is
// empty.
TEST(ClubFolder, TheOverrideThenTheUsersDataFolder) {
    struct Case {
        const char* clubDir;
        const char* xdgDataHome;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/srv/club", "/data", "/home/ann", "/srv/club"},
        {"relative/club", nullptr, "/home/ann", "relative/club"},
        {"", nullptr, "/home/ann", "/home/ann/.local/share/brackel/club"},
        {nullptr, nullptr, "/home/ann", "/home/ann/.local/share/brackel/club"},
        {nullptr, nullptr, "/home/ann/", "/home/ann/.local/share/brackel/club"},
        {nullptr, "/data/", "/home/ann", "/data/brackel/club"},
        {nullptr, "/data", "/home/ann", "/data/brackel/club"},
        // A relative XDG_DATA_HOME is to be ignored.
        {nullptr, "data", "/home/ann", "/home/ann/.local/share/brackel/club"},
        {nullptr, "", "/home/ann", "/home/ann/.local/share/brackel/club"},
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(core::clubFolderFrom(c.clubDir, c.xdgDataHome, c.home), c.folder);
    }
}
