#include "club/Maintenance.h"

namespace club {

core::StartupReport resetIndexes(core::ClubData& data) {
    data.closeAll();
    // The files are replaced, not deleted first: a program stopped half way leaves each index
    // file whole, old or new, and the next start checks it against its record file either way.
    return data.openDataFiles(core::IndexFiles::RebuildAll);
}

}  // namespace club
