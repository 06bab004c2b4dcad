// A whole membership taken from a spreadsheet file at the largest club the files allow: the file
// read, its columns matched, every line checked, the members added in one replacement of
// members.txt and both member indexes rebuilt and written. Its yardstick is one plain durable
// write of the members.txt the import makes, which any way of adding that many members must pay.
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

std::unique_ptr<core::ClubData> freshClub(const EmptyClub& club) {
    core::writeWholeFile(club.folder.file(core::MembersFileName), {});
    core::removeFile(club.folder.file(core::MemberNumberIndexFileName));
    core::removeFile(club.folder.file(core::MemberNameIndexFileName));
    auto data = std::make_unique<core::ClubData>(club.folder.path());
    if (!data->openDataFiles().ok()) throw std::runtime_error("cannot open the empty club");
    return data;
}

// members.txt as the import leaves it: made once by an import outside any timing.
const std::vector<std::uint8_t>& importedMembersFile() {
    static const std::vector<std::uint8_t> bytes = [] {
        EmptyClub club;
        auto data = freshClub(club);
        NoDraws random;
        const auto result = club::importMembers(*data, core::readWholeFile(spreadsheet()).value(), random);
        if (result.added != Members) throw std::runtime_error("the import did not add every member");
        return core::readWholeFile(club.folder.file(core::MembersFileName)).value();
    }();
    return bytes;
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(importedMembersFile().size()));
}

// The yardstick: that members.txt written once, whole, flushed to disk.
void writeMembersFile(benchmark::State& state) {
    const std::vector<std::uint8_t>& bytes = importedMembersFile();
    const std::string copy = spreadsheetFolder().file("members.raw");
    for (auto _ : state) {
        int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        std::size_t done = 0;
        while (fd >= 0 && done < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (fd < 0 || done != bytes.size() || ::fsync(fd) != 0) state.SkipWithError("cannot write the copy");
        if (fd >= 0) ::close(fd);
    }
    core::removeFile(copy);
    setBytes(state);
}

// What the user waits for from choosing the file to the members being in: read and check (the
// mapping screen's first showing), then add.
void importMembers(benchmark::State& state) {
    const EmptyClub club;
    const bench::ReadCount reads;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = freshClub(club);
        NoDraws random;
        state.ResumeTiming();

        const auto bytes = core::readWholeFile(spreadsheet());
        const club::ImportFile file = club::readImportFile(bytes.value());
        const club::ImportPlan plan = club::planImport(file, club::suggestColumns(file.headers), *data, random);
        const club::ImportResult result = club::addImportedMembers(*data, plan);

        state.PauseTiming();
        if (!result.addedAll() || result.added != Members || data->members.count() != Members) {
            state.SkipWithError("the import did not add every member");
            break;
        }
        data.reset();
        state.ResumeTiming();
    }
    reads.report(state);
    setBytes(state);
}

BENCHMARK(writeMembersFile)->Name("write/members_txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(importMembers)->Name("import/members_csv")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithTargets(argc, argv, {{"import/members_csv/real_time", "write/members_txt/real_time", 3.0}});
}
