/*
 * Draws a report on a fixed grid: the printable height divided by the lines per page gives the
 * row, the width of one character gives the column. One font size, 12 points or smaller, serves
 * the whole report. A device that cannot start, turn a page or finish makes the result false.
 */
#include "ui/ReportRenderer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "ui/TextCodec.h"

namespace ui {

QFont defaultReportFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(12);
    return font;
}

bool renderReport(const report::Report& report, QPagedPaintDevice& device, const QFont& chosen) {
    const auto pages = report::paginate(report);
    QPainter painter;
    if (!painter.begin(&device)) return false;

    const QRectF area = painter.viewport();  // device pixels of the printable area
    const int pageLines = report.rules.pageLines > 0 ? report.rules.pageLines : 60;
    const double lineHeight = area.height() / pageLines;

    QFont font = chosen;
    font.setPointSizeF(12);
    std::size_t widest = 0;
    for (const auto& line : report.lines) widest = std::max(widest, line.text.size());
    // The margin counts as columns, so it shrinks with the text.
    widest += static_cast<std::size_t>(std::max(0, report.rules.leftMargin));
    {
        QFont bold = font;
        bold.setBold(true);
        // Measured in bold, which may be the wider weight. With 100 columns of 60 units on an area
        // 4800 wide, the size becomes 12 * 4800 / 6000 * 0.98, about 9.4 points.
        painter.setFont(bold);
        const double charWidth = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(QLatin1Char('M'));
        if (widest > 0 && charWidth * static_cast<double>(widest) > area.width())
            font.setPointSizeF(12 * area.width() / (charWidth * static_cast<double>(widest)) * 0.98);
    }
    painter.setFont(font);
    // Measured again, since the size may have changed.
    const double charWidth = QFontMetricsF(font, painter.device()).horizontalAdvance(QLatin1Char('M'));
    const double left = charWidth * std::max(0, report.rules.leftMargin);

    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The painter starts on the first page, so a new one is needed just between pages.
        if (p > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        for (const auto& placed : pages[p]) {
            const report::Line& line = placed.line;
            QFont f = font;
            f.setUnderline(line.underline);
            // The text stands on the bottom of its row: row 0, 100 high with a descent of 20, has
            // its baseline at 80.
            const double baseline = lineHeight * (placed.y + 1) - QFontMetricsF(f, painter.device()).descent();
            // Runs of equal weight, each placed at its character column so bold parts keep the columns.
            std::size_t start = 0;
            while (start < line.text.size()) {
                const bool bold = line.boldAt(start);
                std::size_t end = start + 1;
                while (end < line.text.size() && line.boldAt(end) == bold) ++end;
                f.setBold(bold);
                painter.setFont(f);
                painter.drawText(QPointF(left + charWidth * static_cast<double>(start), baseline),
                                 fromRecord(line.text.substr(start, end - start)));
                start = end;
            }
        }
    }
    return painter.end();
}

}  // namespace ui
