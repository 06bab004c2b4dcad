#include "club/Maintenance.h"

namespace club {

core::StartupReport resetIndexes(core::ClubData& data) {
    data.closeAll();
    for (const char* name : {core::TeeIndexFileName, core::MemberNumberIndexFileName, core::MemberNameIndexFileName})
        core::removeFile(data.dataPath(name));  // a missing one is fine
    return data.openDataFiles();
}

}  // namespace club
