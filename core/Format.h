#pragma once
// Fixed-width number layouts, member classes and month names shared by screens and reports.
#include <string>

namespace core {

// "#####": whole number, right-aligned in width; 0 gives width spaces.
std::string formatWhole(double value, int width);
// "#######.0": one decimal without a leading zero (0.5 gives ".5"); 0 gives width spaces.
std::string formatOneDecimal(double value, int width);
// "#######.00"; 0 gives width spaces.
std::string formatTwoDecimals(double value, int width);
// Text right-aligned in width; longer text is kept whole.
std::string padLeft(const std::string& s, int width);
std::string padRight(const std::string& s, int width);

// Class letter ("M", "L", ...), report name ("MEN", ...) and membership-screen name ("Men", ...);
// empty for a code outside 0-5.
std::string classLetter(int classCode);
std::string className(int classCode);
std::string classListName(int classCode);
inline constexpr int ClassCount = 6;

// "JAN".."DEC" for index 0-11, empty otherwise.
std::string monthAbbrev(int index);

}  // namespace core
