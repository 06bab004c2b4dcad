#pragma once
// Work the maintenance menu does itself.
#include "core/ClubData.h"

namespace club {

// Closes every file and runs the start-up check, rebuilding index.txt, memix.txt and memnx.txt
// from ttimes.txt and members.txt whatever the files held.
core::StartupReport resetIndexes(core::ClubData& data);

}  // namespace club
