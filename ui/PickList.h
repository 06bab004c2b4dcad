#pragma once
// The fixed-pitch pick lists of the screens: each line carries its record or member number at the
// far right, out of sight, so the list neither elides nor scrolls sideways.
#include <QListWidget>
#include <string>
#include <vector>

namespace ui {

// rows: the list's fixed height in lines (0 leaves the height to the layout); minChars: its
// minimum width in wide characters (0 for none).
QListWidget* makePickList(const char* objectName, int rows, int minChars = 0, QWidget* parent = nullptr);

// The list shows these record lines in place of what it held; `selected` (when not -1) is made current.
void showLines(QListWidget* list, const std::vector<std::string>& lines, int selected = -1);

}  // namespace ui
