#pragma once
// A report output that keeps what it was given in place of showing or printing it.
#include <vector>

#include "report/Output.h"

namespace testing_support {

class RecordedReports : public report::Output {
public:
    std::vector<report::Report> shown;
    std::vector<report::Report> printed;
    std::vector<report::Grid> grids;
    report::PrintOutcome printAnswer = report::PrintOutcome::Printed;

    void display(const report::Report& r) override { shown.push_back(r); }
    void displayGrid(const report::Grid& g) override { grids.push_back(g); }
    report::PrintOutcome print(const report::Report& r) override {
        printed.push_back(r);
        return printAnswer;
    }
};

}  // namespace testing_support
