#pragma once
// The fixed-pitch pick lists of the screens. Each line carries its record or member number in its
// last characters; member lists are wide enough to show that number, so members of the same name
// can be told apart.
#include <QListWidget>
#include <string>
#include <vector>

namespace ui {

// Characters of the widest member line: last name (15), a space, first name (12), 50 spaces and
// the member number (5);
inline constexpr int MemberLineChars = 15 + 1 + 12 + 50 + 5;
// and of the widest line with the handicap figures in front (the access screen's listing).
inline constexpr int IndexedMemberLineChars = 4 + 1 + 4 + 2 + MemberLineChars;

// rows: the list's fixed height in lines (0 leaves the height to the layout); lineChars: the
// widest line it must show whole, next to its vertical scroll bar (0 leaves the width to the layout).
// Lines are of equal height, so a long list is laid out without measuring every line.
QListWidget* makePickList(const char* objectName, int rows, int lineChars = 0, QWidget* parent = nullptr);

// The width that shows lineChars characters of the list's own font whole, with the list's frame,
// item margins and vertical scroll bar; for a list whose font was changed after it was made.
int pickListWidth(const QListWidget* list, int lineChars);

// The list shows these record lines in place of what it held; `selected` (when not -1) is made
// current. With recordRole (when not -1) each item also keeps its line's exact bytes under that
// role. All items are made first and go in at once, so thousands of lines fill in milliseconds.
void showLines(QListWidget* list, const std::vector<std::string>& lines, int selected = -1, int recordRole = -1);

// The same for member pick-list lines (core::fillMemberPickList): each member number right-aligned
// at the end of a line lineChars wide, so the numbers stand in one column, as on the access screen.
void showMemberLines(QListWidget* list, const std::vector<std::string>& lines, int selected = -1,
                     int lineChars = MemberLineChars);

}  // namespace ui
