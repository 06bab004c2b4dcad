// Pick lists filled on screen at three club sizes, with the real widgets on Qt's offscreen
// platform: a member pick list as the lookup screens fill it, and the access screen's listing
// filled by leaving its box. Each fill is timed from the typed text to the list laid out and
// painted, and replaces the list's previous lines as it does for the user.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "club/ClubContext.h"
#include "club/SeededRandom.h"
#include "club/screens/AccessScreen.h"
#include "club/screens/Navigator.h"
#include "core/MemberIndex.h"
#include "support/BenchSupport.h"
#include "ui/PickList.h"
#include "ui/QtPrompts.h"
#include "ui/TextCodec.h"

namespace {

using bench::openClub;

// The lines on show: the events that lay the list out have run and the list is painted (the rest
// of the window does not change).
void settle(QListWidget* list) {
    QApplication::processEvents();
    list->viewport()->repaint();
}

void fillPickList(benchmark::State& state, const char* typed, std::size_t expectedAtLeast) {
    auto& club = openClub(static_cast<int>(state.range(0)));
    QWidget window;
    auto* list = ui::makePickList("memberPickList", 8, ui::MemberLineChars);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    window.show();
    settle(list);
    int lines = 0;
    for (auto _ : state) {
        const auto found = core::fillMemberPickList(typed, core::PickListMode::Plain, club.data.memberIndex, club.data.members);
        ui::showLines(list, found.lines, found.selected);
        settle(list);
        lines = list->count();
    }
    if (static_cast<std::size_t>(lines) < expectedAtLeast) state.SkipWithError("the list was not filled");
    state.counters["lines"] = lines;
}

void pickListSmith(benchmark::State& state) { fillPickList(state, "SMITH", 1); }
void pickListEveryone(benchmark::State& state) {
    fillPickList(state, "XX", static_cast<std::size_t>(state.range(0)));
}

// The access screen as the program shows it, its listing opened with D.
void accessListing(benchmark::State& state, const char* typed) {
    auto& club = openClub(static_cast<int>(state.range(0)));
    ui::QtPrompts prompts;
    core::SystemClock clock;
    club::SeededRandom random;
    club::ClubContext context(club.data, prompts, clock, random);
    club::screens::Navigator nav;
    club::screens::AccessScreen screen(context, nav);
    screen.open();
    if (!QTest::qWaitForWindowActive(&screen)) {
        state.SkipWithError("the access screen did not become active");
        return;
    }
    QTest::keyClick(&screen, Qt::Key_D);
    auto* box = screen.findChild<QLineEdit*>("listingBox");
    auto* list = screen.findChild<QListWidget*>("memberList");
    if (!box || !list || !box->hasFocus()) {
        state.SkipWithError("the listing did not open");
        return;
    }
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box->setFocus(Qt::TabFocusReason);
        box->setText(ui::fromRecord(typed));
        QApplication::processEvents();
        state.ResumeTiming();
        list->setFocus(Qt::TabFocusReason);  // leaving the box fills the list
        settle(list);
        lines = list->count();
    }
    if (lines == 0) state.SkipWithError("the listing was not filled");
    state.counters["lines"] = lines;
}

void accessListingSmith(benchmark::State& state) { accessListing(state, "SMITH"); }
void accessListingEveryone(benchmark::State& state) { accessListing(state, "XX"); }

void sizes(benchmark::internal::Benchmark* b) {
    for (int n : bench::ClubSizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(pickListSmith)->Name("picklist/smith")->Apply(sizes);
BENCHMARK(pickListEveryone)->Name("picklist/everyone")->Apply(sizes);
BENCHMARK(accessListingSmith)->Name("access_listing/smith")->Apply(sizes);
BENCHMARK(accessListingEveryone)->Name("access_listing/everyone")->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The user's goals: a list of about 5,000 members (the SMITHs of the largest club are
    // some 4,600) in under 10 ms, every member of the largest club in under 100 ms.
    std::vector<bench::Limit> limits;
    for (int n : bench::ClubSizes) {
        const std::string size = "/" + std::to_string(n) + "/real_time";
        limits.push_back({"picklist/smith" + size, 10.0});
        limits.push_back({"access_listing/smith" + size, 10.0});
        limits.push_back({"picklist/everyone" + size, n <= 5000 ? 10.0 : 100.0});
        limits.push_back({"access_listing/everyone" + size, n <= 5000 ? 10.0 : 100.0});
    }
    return bench::runWithTargets(argc, argv, {}, limits);
}
