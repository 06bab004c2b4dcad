#pragma once
// Draws report pages on any paged device (a printer, a PDF file, a preview): one unit of the
// 60-line scale is one line, in a fixed-pitch font with the report's bold and underline.
#include <QFont>

#include "report/Report.h"

class QPagedPaintDevice;

namespace ui {

// The fixed-pitch font reports print in unless the user picks another: 12 points.
QFont defaultReportFont();

// Draws every page of the report. The font keeps its family; its size is 12 points unless the
// widest line would not fit across the page, when it is made just small enough. False when
// painting could not start on the device (a printer that is not there, a file that cannot be
// written).
bool renderReport(const report::Report& report, QPagedPaintDevice& device, const QFont& font);

}  // namespace ui
