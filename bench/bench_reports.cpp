// The handicap summary and the membership listing of every member at a large club and at the largest
// the files allow, produced and put into the display window's list: each must take under a second,
// within 50 plain reads of members.txt, and no more per member at the largest club than at 8,000.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <cstdint>
#include <vector>

#include "club/Reports.h"
#include "core/ClubData.h"
#include "support/BenchSupport.h"
#include "ui/ReportWindow.h"

namespace {

constexpr int Members = 32767;

class SilentPrompts : public core::Prompts {
public:
    core::PromptAnswer ask(const std::string&, core::PromptButtons, core::PromptIcon, const std::string&,
                           core::PromptDefault) override {
        return core::PromptAnswer::Ok;
    }
    void beep() override {}
};

void readMembersFile(benchmark::State& state) {
    bench::readWholeFile(state, bench::openClub(static_cast<int>(state.range(0))).folder.file(core::MembersFileName));
}

// Whatever the processor's caches hold goes: a buffer twice the size of the largest cache of
// machines of this kind is written over. A user chooses a report after other work, so the member
// file is never in the caches when it starts; a benchmark that runs the report again and again would
// find the file of a large club (12 MB at 8,000 members) still there and that of the largest
// (48 MB) not, and judge the growth with the club on the caches' size instead of the report's work.
void clearCaches() {
    static std::vector<std::uint8_t> other(64u << 20);
    static std::uint8_t pass = 0;
    ++pass;
    for (std::size_t i = 0; i < other.size(); i += 64) other[i] = pass;
    benchmark::ClobberMemory();
}

// From the Selection screen's "&Continue" to a filled display list: the report over every class,
// then the display window built with its lines.
void reportToDisplay(benchmark::State& state, char kind) {
    const int members = static_cast<int>(state.range(0));
    core::ClubData& data = bench::openClub(members).data;
    SilentPrompts prompts;
    club::ReportRequest request;
    request.kind = kind;
    request.classIndex = club::AllClasses;
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearCaches();
        state.ResumeTiming();
        const report::Report lines_ = club::clubReport(request, data, core::Date{2026, 12, 13});
        ui::ReportWindow window(lines_, prompts);
        lines = static_cast<std::size_t>(window.findChild<QListView*>("reportList")->model()->rowCount());
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void handicapSummary(benchmark::State& state) { reportToDisplay(state, 'M'); }
void membershipListing(benchmark::State& state) { reportToDisplay(state, 'C'); }

// A large club, and the largest: the time per member must not grow with the club.
void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(8000)->Arg(Members)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(readMembersFile)->Name("read/members_txt")->Apply(sizes);
BENCHMARK(handicapSummary)->Name("reports/handicap_summary_display")->Apply(sizes);
BENCHMARK(membershipListing)->Name("reports/membership_listing_display")->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each report, produced and shown, within 50 reads of members.txt and under a second at the
    // largest club; and its time per member there within a tenth of that at 8,000 members (the
    // ratio of the times at most 1.1 times the ratio of the member counts).
    const double linear = 1.1 * Members / 8000.0;
    std::vector<bench::Target> targets;
    std::vector<bench::Limit> limits;
    for (const char* report : {"reports/handicap_summary_display", "reports/membership_listing_display"}) {
        const std::string large = std::string(report) + "/" + std::to_string(Members) + "/real_time";
        targets.push_back({large, "read/members_txt/" + std::to_string(Members) + "/real_time", 50.0});
        targets.push_back({large, std::string(report) + "/8000/real_time", linear});
        limits.push_back({large, 1000.0});
    }
    return bench::runWithTargets(argc, argv, targets, limits);
}
