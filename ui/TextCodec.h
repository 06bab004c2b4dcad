#pragma once
// Record text is Windows-1252 bytes; screens show QString. Conversion happens only here.
#include <QString>
#include <string>
#include <string_view>

namespace ui {

QString fromRecord(std::string_view bytes);
std::string toRecord(const QString& text);
// Record text trimmed of spaces, for display in a box.
QString fromRecordTrimmed(std::string_view bytes);

}  // namespace ui
