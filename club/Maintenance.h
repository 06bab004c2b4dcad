#pragma once
// Work the maintenance menu does itself.
#include "core/ClubData.h"

namespace club {

// Closes every file, deletes index.txt, memix.txt and memnx.txt and runs the start-up check,
// which rebuilds all three from ttimes.txt and members.txt.
core::StartupReport resetIndexes(core::ClubData& data);

}  // namespace club
