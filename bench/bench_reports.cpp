// The handicap summary and the membership listing of every member at the largest club the files
// allow, produced and put into the display window's list: each must take under a second. A
// one-second pause is the yardstick for that; the plain read of members.txt is shown beside it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <chrono>
#include <filesystem>
#include <thread>

#include "club/Reports.h"
#include "core/ClubData.h"
#include "support/BenchSupport.h"
#include "ui/ReportWindow.h"

namespace {

constexpr int Members = 32767;

const bench::SampleFolder& club() {
    static const bench::SampleFolder folder(Members);
    return folder;
}

class SilentPrompts : public core::Prompts {
public:
    core::PromptAnswer ask(const std::string&, core::PromptButtons, core::PromptIcon, const std::string&,
                           core::PromptDefault) override {
        return core::PromptAnswer::Ok;
    }
    void beep() override {}
};

void oneSecond(benchmark::State& state) {
    for (auto _ : state) std::this_thread::sleep_for(std::chrono::seconds(1));
}

void readMembersFile(benchmark::State& state) {
    const std::string path = club().file(core::MembersFileName);
    std::vector<char> buffer;
    bench::readFileOnce(path, buffer);
    for (auto _ : state) benchmark::DoNotOptimize(bench::readFileOnce(path, buffer));
}

// From the Selection screen's "&Continue" to a filled display list: the report over every class,
// then the display window built with its lines.
void reportToDisplay(benchmark::State& state, char kind) {
    core::ClubData data(club().path());
    if (!data.openDataFiles().ok() || data.members.count() != Members) {
        state.SkipWithError("the sample club did not load");
        return;
    }
    SilentPrompts prompts;
    club::ReportRequest request;
    request.kind = kind;
    request.classIndex = club::AllClasses;
    std::size_t lines = 0;
    for (auto _ : state) {
        const report::Report lines_ = club::clubReport(request, data, core::Date{2026, 12, 13});
        ui::ReportWindow window(lines_, prompts);
        lines = static_cast<std::size_t>(window.findChild<QListView*>("reportList")->model()->rowCount());
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void handicapSummary(benchmark::State& state) { reportToDisplay(state, 'M'); }
void membershipListing(benchmark::State& state) { reportToDisplay(state, 'C'); }

BENCHMARK(oneSecond)->Name("budget/one_second")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readMembersFile)->Name("read/members_txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(handicapSummary)->Name("reports/handicap_summary_display")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(membershipListing)->Name("reports/membership_listing_display")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runWithTargets(argc, argv,
                                 {{"reports/handicap_summary_display/real_time", "budget/one_second/real_time", 1.0},
                                  {"reports/membership_listing_display/real_time", "budget/one_second/real_time", 1.0},
                                  {"reports/handicap_summary_display/real_time", "read/members_txt/real_time", 50.0},
                                  {"reports/membership_listing_display/real_time", "read/members_txt/real_time", 50.0}});
}
