// A whole membership taken from a spreadsheet file at the largest club the files allow: the file
// read, its columns matched, every line checked, the members added in one replacement of
// members.txt and both member indexes rebuilt and written. Its yardstick is one plain durable
// write of the members.txt the import makes, which any way of adding that many members must pay.
// Both are sampled in fresh processes and judged on the median of nine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>

#include "club/MemberExport.h"
#include "club/MemberImport.h"
#include "club/SampleData.h"
#include "core/ClubData.h"
#include "support/BenchSupport.h"

namespace {

constexpr int Members = 32767;

// The same draws every run (the sample's file gives every number, so none is drawn).
class NoDraws : public core::Random {
public:
    double next() override { return 0.5; }
};

// The spreadsheet: the sample club's members as the program exports them (its own columns, a
// header row, UTF-8), in a file.
const bench::TempFolder& spreadsheetFolder() {
    static const bench::TempFolder folder("fairlow-import");
    return folder;
}
const std::string& spreadsheet() {
    static const std::string path = [] {
        const bench::SampleFolder sample(Members);
        core::ClubData data(sample.path());
        if (!data.openDataFiles().ok()) throw std::runtime_error("cannot open the sample club");
        const std::string text = club::memberExportText(data, club::MemberExport::Members);
        const std::string file = spreadsheetFolder().file("members.csv");
        if (!core::writeWholeFile(file, std::vector<std::uint8_t>(text.begin(), text.end())))
            throw std::runtime_error("cannot write " + file);
        return file;
    }();
    return path;
}

// An empty club with a home course, as a club starting with the program has: its settings and
// course taken from the sample, no members.
struct EmptyClub {
    bench::TempFolder folder{"fairlow-import-club"};
    EmptyClub() {
        club::SampleClub sample = club::makeSampleClub(0);
        sample.settings.CodeSelection = "M";
        if (!club::writeSampleClub(folder.path(), sample)) throw std::runtime_error("cannot write the empty club");
    }
};

// The club of the folder emptied of its members (as a club starting with the program is) and opened.
std::unique_ptr<core::ClubData> freshClub(const std::string& folder) {
    core::writeWholeFile(folder + "/" + core::MembersFileName, {});
    core::removeFile(folder + "/" + core::MemberNumberIndexFileName);
    core::removeFile(folder + "/" + core::MemberNameIndexFileName);
    auto data = std::make_unique<core::ClubData>(folder);
    if (!data->openDataFiles().ok()) throw std::runtime_error("cannot open the empty club");
    return data;
}

// members.txt as the import leaves it: made once by an import outside any timing, and kept in a
// file for the yardstick's samples.
const std::string& importedMembersFile() {
    static const std::string path = [] {
        EmptyClub club;
        auto data = freshClub(club.folder.path());
        NoDraws random;
        const auto result = club::importMembers(*data, core::readWholeFile(spreadsheet()).value(), random);
        if (result.added != Members) throw std::runtime_error("the import did not add every member");
        const std::string file = spreadsheetFolder().file("members.imported");
        if (!core::writeWholeFile(file, core::readWholeFile(club.folder.file(core::MembersFileName)).value()))
            throw std::runtime_error("cannot write " + file);
        return file;
    }();
    return path;
}

// Each sample runs in a process of its own, as an import runs once in a run of the program: every
// allocation it makes is memory never touched before, and a sample the machine slowed as a whole
// (a busy neighbour of this virtual machine) is one of nine, not the whole measurement.
[[maybe_unused]] const bool registered = [] {
    // The yardstick: the imported members.txt (first argument, read untimed) written once, whole,
    // flushed to disk, to the file of the second argument.
    bench::registerFreshStep("write_members", [](const std::vector<std::string>& arguments) -> bench::FreshStep {
        if (arguments.size() != 2) return nullptr;
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(core::readWholeFile(arguments[0]).value_or(std::vector<std::uint8_t>{}));
        const std::string copy = arguments[1];
        return [bytes, copy] {
            int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            std::size_t done = 0;
            while (fd >= 0 && done < bytes->size()) {
                ssize_t n = ::write(fd, bytes->data() + done, bytes->size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            const bool ok = fd >= 0 && !bytes->empty() && done == bytes->size() && ::fsync(fd) == 0;
            if (fd >= 0) ::close(fd);
            return ok;
        };
    });
    // What the user waits for from choosing the file to the members being in: read and check (the
    // mapping screen's first showing), then add; into the empty club of the first argument (made
    // empty untimed) from the spreadsheet of the second.
    bench::registerFreshStep("import", [](const std::vector<std::string>& arguments) -> bench::FreshStep {
        if (arguments.size() != 2) return nullptr;
        std::shared_ptr<core::ClubData> data = freshClub(arguments[0]);
        const std::string file = arguments[1];
        return [data, file] {
            NoDraws random;
            const auto bytes = core::readWholeFile(file);
            if (!bytes) return false;
            const club::ImportFile read = club::readImportFile(*bytes);
            const club::ImportPlan plan = club::planImport(read, club::suggestColumns(read.headers), *data, random);
            const club::ImportResult result = club::addImportedMembers(*data, plan);
            return result.addedAll() && result.added == Members && data->members.count() == Members;
        };
    });
    return true;
}();

void samples(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9);
}

void writeMembersFile(benchmark::State& state) {
    const std::string copy = spreadsheetFolder().file("members.raw");
    bench::freshSamples(state, "write_members", {importedMembersFile(), copy});
    core::removeFile(copy);
}

void importMembers(benchmark::State& state) {
    static const EmptyClub club;
    bench::freshSamples(state, "import", {club.folder.path(), spreadsheet()});
}

BENCHMARK(writeMembersFile)->Name("write/members_txt")->Apply(samples);
BENCHMARK(importMembers)->Name("import/members_csv")->Apply(samples);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithTargets(argc, argv, {{"import/members_csv/manual_time", "write/members_txt/manual_time", 3.0}});
}
