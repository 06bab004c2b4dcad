#pragma once
// Numbers right-aligned in fixed fields for report columns: 0 prints as blanks, decimals print no
// zero before the point (".4"), and a number wider than its field leaves the field as it was.
#include <string>

namespace report {

// `before` is the field's text before the number goes in (blanks of the width when not given);
// a number too wide for the width leaves it unchanged, so the columns after it stay in place.
std::string whole(double value, int width, const std::string& before = {});
std::string oneDecimal(double value, int width, const std::string& before = {});
std::string twoDecimals(double value, int width, const std::string& before = {});

// Text cut or padded with blanks to exactly the width.
std::string fit(const std::string& text, int width);
// Text without its trailing blanks.
std::string trimRight(const std::string& text);
// Text without its leading blanks.
std::string trimLeft(const std::string& text);

}  // namespace report
