// What a user does to one member, at three club sizes, beside one plain read of members.txt:
// posting a round (read the member, write it back once), saving an edited member and adding a
// new one (members.txt and its index files reloaded first, both index files rewritten after).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "club/Membership.h"
#include "club/Posting.h"
#include "core/RecordFile.h"
#include "handicap/StandardRatings.h"
#include "support/BenchSupport.h"

namespace {

using bench::openClub;

constexpr core::Date Today{2026, 12, 13};

void readMembersFile(benchmark::State& state) {
    bench::readWholeFile(state, openClub(static_cast<int>(state.range(0))).folder.file(core::MembersFileName));
}

// Records spread over the whole file, so each action lands on a record far from the last.
std::vector<int> spreadRecords(int members) {
    std::vector<int> records;
    for (int r = 1; r <= members; r += members / 64 > 0 ? members / 64 : 1) records.push_back(r);
    return records;
}

// Posting under the club's rules, or under the World Handicap System (the member's index, low
// index and caps worked out from the record alone, so the cost is the same one read and write).
void postRounds(benchmark::State& state, bool whs) {
    auto& club = openClub(static_cast<int>(state.range(0)));
    auto& data = club.data;
    const core::CourseRecord home = handicap::homeCourse(data.courses);
    const handicap::Rules rules = whs ? handicap::Rules::Whs : handicap::rulesOf(data.settings);
    const std::vector<int> records = spreadRecords(data.members.count());
    std::size_t next = 0;
    const bench::ReadCount reads;
    for (auto _ : state) {
        const int recordNo = records[next];
        next = (next + 1) % records.size();
        const auto member = data.members.read(recordNo);
        if (!member) {
            state.SkipWithError("a member could not be read");
            break;
        }
        club::EnteredRound round;
        round.part = club::CoursePart::Eighteen;
        round.ratings = handicap::standardRatings(home, *member);
        round.total = 88;
        round.date = "11-15-26";
        round.courseRecord = club::HomeCourseRecord;
        round.courseId = home.CourseId;
        const auto saved = club::saveRound(data.members, recordNo, *member, round, home, rules, Today);
        if (!saved.written) {
            state.SkipWithError("the round was not posted");
            break;
        }
    }
    reads.report(state);
}

void posting(benchmark::State& state) { postRounds(state, false); }
void postingWhs(benchmark::State& state) { postRounds(state, true); }

void saveEdited(benchmark::State& state) {
    auto& club = openClub(static_cast<int>(state.range(0)));
    const std::vector<int> records = spreadRecords(club.data.members.count());
    std::size_t next = 0;
    club::MembershipEditor editor(club.data, true);
    const bench::ReadCount reads;
    for (auto _ : state) {
        const int recordNo = records[next];
        next = (next + 1) % records.size();
        if (!editor.open(recordNo)) {
            state.SkipWithError("a member could not be opened");
            break;
        }
        auto entries = club::entriesFor(editor.member(), handicap::Kind::Eighteen);
        entries.phone1 = next % 2 ? "555-0101" : "555-0102";
        if (!editor.save(entries, Today).saved()) {
            state.SkipWithError("the member was not saved");
            break;
        }
    }
    reads.report(state);
}

// Each iteration adds the same new member to the club as it was: members.txt and both index
// files are put back (untimed) before the next add.
void addMember(benchmark::State& state) {
    auto& club = openClub(static_cast<int>(state.range(0)));
    auto& data = club.data;
    const int members = data.members.count();
    const std::string membersPath = club.folder.file(core::MembersFileName);
    const std::string numberPath = club.folder.file(core::MemberNumberIndexFileName);
    const std::string namePath = club.folder.file(core::MemberNameIndexFileName);
    const auto numberFile = core::readWholeFile(numberPath), nameFile = core::readWholeFile(namePath);
    int freeNumber = 0;
    for (int n = 1; n <= core::MaxRecords && !freeNumber; ++n)
        if (!data.memberIndex.findRecord(n)) freeNumber = n;
    if (!numberFile || !nameFile || !freeNumber) {
        state.SkipWithError("the club has no room for a new member");
        return;
    }
    club::MemberEntries entries;
    entries.lastName = "BENCHLEY";
    entries.firstName = "ADA";
    entries.memberNumber = std::to_string(freeNumber);
    entries.index = "14.2";
    entries.games = "20";
    const bench::ReadCount reads;
    for (auto _ : state) {
        state.PauseTiming();
        const bool restored = ::truncate(membersPath.c_str(), static_cast<off_t>(members) * core::MemberRecord::RecordSize) == 0 &&
                              core::writeWholeFile(numberPath, *numberFile) && core::writeWholeFile(namePath, *nameFile);
        club::MembershipEditor editor(data, false);
        state.ResumeTiming();
        const auto saved = editor.save(entries, Today);
        if (!restored || !saved.saved() || saved.recordNo != members + 1) {
            state.SkipWithError("the member was not added");
            break;
        }
    }
    reads.report(state);
    ::truncate(membersPath.c_str(), static_cast<off_t>(members) * core::MemberRecord::RecordSize);
    core::writeWholeFile(numberPath, *numberFile);
    core::writeWholeFile(namePath, *nameFile);
    data.reloadMembers();
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int n : bench::ClubSizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
// A full club cannot take another member: the largest club that can is one short of the limit.
void addSizes(benchmark::internal::Benchmark* b) {
    for (int n : bench::ClubSizes) b->Arg(n < core::MaxRecords ? n : core::MaxRecords - 1);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(readMembersFile)->Name("read/members_txt")->Apply(sizes);
BENCHMARK(readMembersFile)->Name("read/members_txt")->Arg(core::MaxRecords - 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(posting)->Name("posting/18_holes")->Apply(sizes);
BENCHMARK(postingWhs)->Name("posting/18_holes_whs")->Apply(sizes);
BENCHMARK(saveEdited)->Name("membership/save_edited")->Apply(sizes);
BENCHMARK(addMember)->Name("membership/add")->Apply(addSizes);

}  // namespace

int main(int argc, char** argv) {
    // Each action reads and writes only the records it changes (the reads column), then flushes
    // them to disk so a score is never lost: the flush is most of what the user waits for, at
    // every size. A multiple of one read of members.txt is no yardstick here: this machine reads
    // the largest club's file at memory speed (2.3 ms for 48 MB), so the ratio would judge the
    // disk's flush against the processor's copy. The goal is the time the user waits, at every size.
    std::vector<bench::Limit> limits;
    for (int n : bench::ClubSizes) {
        const int at = n < core::MaxRecords ? n : core::MaxRecords - 1;  // add needs a free record
        const std::string size = "/" + std::to_string(n) + "/real_time";
        const std::string addSize = "/" + std::to_string(at) + "/real_time";
        limits.push_back({"posting/18_holes" + size, 1.0});
        limits.push_back({"posting/18_holes_whs" + size, 1.0});
        limits.push_back({"membership/save_edited" + size, 3.0});
        // Adding also rewrites both member index files.
        limits.push_back({"membership/add" + addSize, 3.0});
    }
    return bench::runWithTargets(argc, argv, {}, limits);
}
