#pragma once
// Where finished reports go: the display window, or paper (printer, preview or PDF file). The
// programs get one of these passed in; tests pass a recorder.
#include "report/Grid.h"
#include "report/Report.h"

namespace report {

enum class PrintOutcome { Printed, Cancelled, Failed };

class Output {
public:
    virtual ~Output() = default;
    // The report's lines in the display window, captioned by the report.
    virtual void display(const Report& report) = 0;
    // A grid report (the tournament's results window), captioned by the report.
    virtual void displayGrid(const Grid& grid) = 0;
    // The report on paper: set-up and font dialogs first; Cancelled when a dialog was cancelled.
    virtual PrintOutcome print(const Report& report) = 0;

    PrintOutcome send(const Report& report, Destination to) {
        if (to == Destination::Printer) return print(report);
        display(report);
        return PrintOutcome::Printed;
    }
};

}  // namespace report
