/*
 * Builds fixed-pitch list widgets and fills them from record lines. A list is made once and can be
 * refilled at will; member lines are first aligned to one width, then take the same path as plain
 * ones. Labels pass through fromRecord, so the raw bytes stay with an item only when a record role
 * is given.
 */
#include "ui/PickList.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>

#include "core/MemberIndex.h"
#include "ui/TextCodec.h"

namespace ui {

QListWidget* makePickList(const char* objectName, int rows, int lineChars, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    if (rows > 0) list->setFixedHeight(list->fontMetrics().height() * rows + 8);
    // Measured from the list's own font, so the font has to be set before this.
    if (lineChars > 0) list->setMinimumWidth(pickListWidth(list, lineChars));
    return list;
}

int pickListWidth(const QListWidget* list, int lineChars) {
    // An item's text stands this far in from each side of the viewport (as the styles draw it).
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QFontMetrics metrics(list->font());
    // In a fixed-pitch font one digit is as wide as the next character; the scroll bar is counted
    // even while hidden, so no text is lost when it appears.
    return metrics.horizontalAdvance(QString(lineChars, QLatin1Char('0'))) + 2 * textMargin +
           2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
}

void showLines(QListWidget* list, const std::vector<std::string>& lines, int selected, int recordRole) {
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) labels.append(fromRecord(line));
    list->clear();
    list->addItems(labels);
    if (recordRole >= 0) {
        // The items are new and nothing shows this role, so telling the view of each change only
        // costs time.
        const QSignalBlocker quiet(list->model());
        for (int i = 0; i < list->count(); ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i)];
            // The label cannot give these bytes back, since fromRecord drops NULs.
            list->item(i)->setData(recordRole, QByteArray(line.data(), static_cast<qsizetype>(line.size())));
        }
    }
    // Comes last, outside the blocked scope: slots on the row change already find the record
    // bytes.
    if (selected >= 0) list->setCurrentRow(selected);
}

void showMemberLines(QListWidget* list, const std::vector<std::string>& lines, int selected, int lineChars) {
    std::vector<std::string> shown;
    shown.reserve(lines.size());
    for (const std::string& line : lines) shown.push_back(core::numberAlignedLine(line, static_cast<std::size_t>(lineChars)));
    showLines(list, shown, selected);
}

}  // namespace ui
