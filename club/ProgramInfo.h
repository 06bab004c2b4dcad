#pragma once
// The club program's name and version, for its title and About box.

namespace club {

inline constexpr const char* ProgramTitle = "FAIRLOW GOLF HANDICAPPING";
inline constexpr const char* ProgramVersion = "1.0";

}  // namespace club
