#pragma once
// Where a program's help file is: beside the program (the build folder, or a folder the program
// was copied into), or where an installation keeps shared files, ../share/fairlow beside bin.
#include <QString>

namespace ui {

// The folder below the installation prefix that holds the help files.
inline constexpr const char* InstalledHelpFolder = "../share/fairlow";

// The help file fileName for the program in programFolder: the first of the two places that
// has it, or the one beside the program when neither has it (so a message can name it).
QString helpFileFor(const QString& programFolder, const QString& fileName);

}  // namespace ui
