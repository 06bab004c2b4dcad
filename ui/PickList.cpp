#include "ui/PickList.h"

#include <QFontDatabase>

#include "ui/TextCodec.h"

namespace ui {

QListWidget* makePickList(const char* objectName, int rows, int minChars, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (rows > 0) list->setFixedHeight(list->fontMetrics().height() * rows + 8);
    if (minChars > 0) list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(minChars, 'W')));
    return list;
}

void showLines(QListWidget* list, const std::vector<std::string>& lines, int selected) {
    list->clear();
    for (const std::string& line : lines) list->addItem(fromRecord(line));
    if (selected >= 0) list->setCurrentRow(selected);
}

}  // namespace ui
