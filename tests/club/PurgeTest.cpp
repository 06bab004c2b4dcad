// The member and course purges and the year-end reset: what they keep, the .bak they leave, the
// indexes they rebuild, and a folder that stays whole when a purge or the reset stops part way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "club/Purge.h"
#include "core/RecordFile.h"
#include "core/SafeFile.h"
#include "support/ClubBuilders.h"

using namespace core;
using namespace club;
using testing_support::memberRecord;
using testing_support::TempDir;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be read comes back as no bytes, so here a missing file and an empty one
// compare equal.
Bytes bytesOf(const std::string& path) { return readWholeFile(path).value_or(Bytes{}); }

// Gives the season fields nonzero values, so a test can tell a field that was cleared from one
// that was never set. Callers rely on this: Games18 of 12 must read 0 after a reset.
MemberRecord member(int number, const char* last, const char* first = "PAT") {
    MemberRecord m = memberRecord(number, last, first);
    m.Games18 = 12;
    m.Games9 = 3;
    m.TeeTimeCount = 7;
    m.FeePaid = 450.5f;
    m.Storage = 25;
    m.OtherPaid = 10;
    m.HandicapIndex18 = 14.2f;
    m.Score[0] = 88;
    m.ScoreDate[0] = "10-01-26";
    // The 18 entries run 3, 4, 5, 3, 4, 5 and so on, so none of them is already zero before a
    // reset.
    for (int h = 0; h < 18; ++h) m.Ringer[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(3 + h % 3);
    return m;
}

CourseRecord course(const char* name, const char* id) {
    CourseRecord c;
    c.CourseName = name;
    c.CourseId = id;
    c.MenPar[0] = 4;
    return c;
}

// Returns void because ASSERT_EQ needs that; a failed open ends this helper only, and the calling
// test goes on.
void writeCourses(const TempDir& dir, const std::vector<CourseRecord>& courses) {
    RecordFile<CourseRecord> file;
    ASSERT_EQ(file.open(dir.file("courses.txt")), 0);
    for (const auto& c : courses) file.append(c);
}

// The member numbers (above 0) of a members.txt, in record order.
std::vector<int> numbersIn(const std::string& path) {
    std::vector<int> out;
    const Bytes bytes = bytesOf(path);
    // Steps through whole records only, so a shorter piece at the end is ignored: two records plus
    // 3 bytes give two decodes.
    for (std::size_t at = 0; at + MemberRecord::RecordSize <= bytes.size(); at += MemberRecord::RecordSize) {
        const MemberRecord m = MemberRecord::decode(bytes.data() + at);
        if (m.MemberNumber > 0) out.push_back(m.MemberNumber);
    }
    return out;
}

// A fresh start on the folder finds every member once and indexes that agree with members.txt,
// in sorted order, in memory and in both index files. Returns the member numbers found.
std::vector<int> startsWhole(const std::string& folder) {
    // Opens its own ClubData, so everything checked here comes from the folder and nothing from
    // the memory of the club under test. The checks are EXPECT rather than ASSERT because the
    // function returns a value.
    ClubData data(folder);
    EXPECT_TRUE(data.openDataFiles().ok());
    const int count = data.members.count();
    std::vector<int> numbers;
    std::set<int> seen;
    // Record numbers count from 1, so the last one is count itself.
    for (int n = 1; n <= count; ++n) {
        const int number = data.members.read(n)->MemberNumber;
        if (number <= 0) continue;
        // The insert reports false when the number is already in the set, which is how a member
        // present twice shows up.
        EXPECT_TRUE(seen.insert(number).second) << "member " << number << " twice";
        numbers.push_back(number);
    }
    const auto& byNumber = data.memberIndex.byNumber;
    const auto& byName = data.memberIndex.byName;
    // Both indexes hold an entry for each record, those without a member number included, so the
    // sizes are compared with count and not with the numbers gathered above.
    EXPECT_EQ(byNumber.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(byName.size(), static_cast<std::size_t>(count));
    // Follows each entry back to the record it points at, then compares it with its neighbour. The
    // comparison allows equals, since sorted order does not forbid duplicates.
    for (std::size_t i = 0; i < byNumber.size(); ++i) {
        auto m = data.members.read(byNumber[i].recordNo);
        EXPECT_TRUE(m && m->MemberNumber == byNumber[i].memberNumber) << "number entry " << i;
        if (i > 0) {
            EXPECT_LE(byNumber[i - 1].memberNumber, byNumber[i].memberNumber);
        }
    }
    for (std::size_t i = 0; i < byName.size(); ++i) {
        auto m = data.members.read(byName[i].recordNo);
        EXPECT_TRUE(m && nameKey(m->LastName) == byName[i].key) << "name entry " << i;
        if (i > 0) {
            EXPECT_LE(byName[i - 1].keyText(), byName[i].keyText());
        }
    }
    // The files on disk must match, byte for byte, what the index in memory would write; after a
    // start neither may lag behind the other.
    EXPECT_EQ(bytesOf(folder + "/memix.txt"), data.memberIndex.numberFileImage());
    EXPECT_EQ(bytesOf(folder + "/memnx.txt"), data.memberIndex.nameFileImage());
    return numbers;
}

// Five members and one record left without a number (a failed add of old).
std::vector<MemberRecord> smallClub() {
    // Purge calls take record numbers, which are positions in this list: WALSH 1, ADAMS 2, GHOST
    // 3, MOORE 4, BAKER 5, CLARK 6. Neither names nor numbers are in sorted order, so an index
    // left in file order would fail.
    return {member(410, "WALSH"), member(12, "ADAMS"), member(0, "GHOST"), member(305, "MOORE"),
            member(77, "BAKER"), member(150, "CLARK")};
}

// The order of the members matters: data is built from dir.path(), so dir must be declared first,
// and it is then also destroyed last. The constructor writes both record files before it opens the
// data.
struct OpenClub {
    TempDir dir;
    ClubData data{dir.path()};
    explicit OpenClub(const std::vector<MemberRecord>& members, const std::vector<CourseRecord>& courses = {}) {
        testing_support::writeMembers(dir, members);
        writeCourses(dir, courses);
        EXPECT_TRUE(data.openDataFiles().ok());
    }
    std::string file(const char* name) const { return dir.file(name); }
};

// Fails one chosen step of rewrites of one file.
struct FailOneStep : RewriteFaults {
    RewriteStep step;
    std::string path;
    FailOneStep(RewriteStep s, std::string p) : step(s), path(std::move(p)) {}
    // Both the step and the exact path text must match. Nothing is counted, so the step fails each
    // time it comes up for that path while the faults are installed.
    bool failAt(RewriteStep s, const std::string& p) override { return s == step && p == path; }
};

// The failure tests go through these for every file they break, which covers failing before
// anything is written, part way, and at the final swap.
const RewriteStep kSteps[] = {RewriteStep::Create, RewriteStep::Write, RewriteStep::Flush, RewriteStep::Rename};

}  // namespace

TEST(PurgeLists, EntriesCarryTheirRecordNumberInTheLastFiveCharacters) {
    MemberRecord m = memberRecord(77, "BAKER", "ANN");
    const std::string line = memberPurgeLine(m, 4);
    // The last name is closed up to the first name, while the first name keeps trailing blanks.
    // Entries therefore differ in length, and the record number has to be found from the end.
    EXPECT_EQ(line, "   77 BAKER ANN         " + std::string(22, ' ') + " 4");
    // The widest case: a last name of 16 characters shows 15 of them, and 32767 fills all five
    // characters that are read back.
    EXPECT_EQ(memberPurgeLine(memberRecord(1234, "O'NEILL-SMITHSON", "JO"), 32767),
              " 1234 O'NEILL-SMITHSO JO          " + std::string(22, ' ') + " 32767");
    const CourseRecord c = course("PINE VALLEY", "PIN");
    EXPECT_EQ(coursePurgeLine(c, 12), " PIN PINE VALLEY             " + std::string(26, ' ') + " 12");

    struct Case {
        std::string line;
        int record;
    };
    // Reads the number back out of each entry. The tail of the first is four blanks and a 4,
    // giving 4. An entry without a record number gives 0, which cannot be mistaken for a record
    // because those start at 1.
    for (const Case& k : {Case{line, 4}, Case{memberPurgeLine(m, 32767), 32767}, Case{coursePurgeLine(c, 305), 305},
                          Case{NoRecordsEntry, 0}, Case{"", 0}}) {
        SCOPED_TRACE(k.line);
        EXPECT_EQ(recordFromPurgeLine(k.line), k.record);
    }
}

TEST(PurgeLists, MembersComeInNameOrderWithoutNumberZeroAndLeftoverMarksAreCleared) {
    auto members = smallClub();
    members[0].PurgeMark = "X";  // left by a purge that never finished
    members[3].PurgeMark = "X";
    OpenClub club(members);
    const auto lines = fillPurgeList(club.data, PurgeKind::Members);
    std::vector<int> records;
    for (const auto& l : lines) records.push_back(recordFromPurgeLine(l));
    // Record 3, GHOST, is missing because its member number is 0; the other five follow the last
    // name, not the file order.
    EXPECT_EQ(records, (std::vector<int>{2, 5, 6, 4, 1}));  // ADAMS BAKER CLARK MOORE WALSH
    EXPECT_EQ(lines[0], memberPurgeLine(members[1], 2));
    // The marks are cleared in the stored records and not just left out of the list. Otherwise a
    // later purge would remove these members, since it also takes records that carry a mark.
    for (int n = 1; n <= club.data.members.count(); ++n) EXPECT_EQ(club.data.members.read(n)->PurgeMark.str(), " ") << n;

    // A file with only unnumbered members and a file with no members both show the one placeholder
    // entry.
    OpenClub noneNumbered({member(0, "GHOST")});
    EXPECT_EQ(fillPurgeList(noneNumbered.data, PurgeKind::Members), std::vector<std::string>{NoRecordsEntry});
    OpenClub empty({});
    EXPECT_EQ(fillPurgeList(empty.data, PurgeKind::Members), std::vector<std::string>{NoRecordsEntry});
}

TEST(PurgeLists, CoursesComeInNameOrderAndAnEmptyCourseFileShowsNothing) {
    auto courses = std::vector<CourseRecord>{course("RIVERSIDE", "RIV"), course("", ""), course("ASPEN HILLS", "ASP")};
    courses[0].PurgeMark = "X";
    OpenClub club({}, courses);
    const auto lines = fillPurgeList(club.data, PurgeKind::Courses);
    // The course with a blank name, record 2, is not listed, yet it still counts as a record, so
    // ASPEN HILLS keeps number 3.
    EXPECT_EQ(lines, (std::vector<std::string>{coursePurgeLine(courses[2], 3), coursePurgeLine(courses[0], 1)}));
    EXPECT_EQ(club.data.courses.read(1)->PurgeMark.str(), " ");

    // Courses differ from members here: an empty course file gives a list with no entries at all,
    // while a file with only blank names gives the placeholder.
    OpenClub none({});
    EXPECT_TRUE(fillPurgeList(none.data, PurgeKind::Courses).empty());
    OpenClub onlyBlank({}, {course("", "")});
    EXPECT_EQ(fillPurgeList(onlyBlank.data, PurgeKind::Courses), std::vector<std::string>{NoRecordsEntry});
}

// The question before a purge names the count and the kind, in the singular for one; with nothing
// marked the purge only drops empty records, and the question says that instead.
TEST(PurgeQuestion, NamesHowManyRecordsGo) {
    const struct {
        PurgeKind kind;
        int marked;
        const char* question;
    } cases[] = {
        {PurgeKind::Members, 12, "Purge 12 Marked Members?"},
        {PurgeKind::Members, 1, "Purge 1 Marked Member?"},
        {PurgeKind::Courses, 3, "Purge 3 Marked Courses?"},
        {PurgeKind::Courses, 1, "Purge 1 Marked Course?"},
        {PurgeKind::Members, 0, "No Members Marked. Remove Empty Records Only?"},
    };
    for (const auto& c : cases) EXPECT_EQ(purgeQuestion(c.kind, c.marked), c.question) << c.marked;
}

TEST(PurgeSelection, EntriesMoveBetweenTheListsAndAreNeverChosenTwice) {
    // The run of blanks keeps the name clear of the last five characters, where the record number
    // is read.
    auto entry = [](const char* name, int record) { return std::string("  ") + name + std::string(30, ' ') + " " + std::to_string(record); };
    const std::string a = entry("a", 1), b = entry("b", 2), c = entry("c", 3), d = entry("d", 4);
    PurgeSelection sel;
    sel.reset({a, b, c, d});
    EXPECT_TRUE(sel.choose(1));  // b
    EXPECT_TRUE(sel.choose(2));  // d: rows shift once b has gone
    EXPECT_EQ(sel.fullList(), (std::vector<std::string>{a, c}));
    EXPECT_EQ(sel.purgeList(), (std::vector<std::string>{b, d}));
    EXPECT_EQ(sel.count(), 2);
    // Two rows remain, 0 and 1, so row 2 is just past the end. A refused choice changes neither
    // list.
    EXPECT_FALSE(sel.choose(2));
    EXPECT_FALSE(sel.choose(-1));
    // The returned entry is put back between a and c, not added at the end, so the full list keeps
    // its name order.
    EXPECT_TRUE(sel.unchoose(0));  // b goes back to its place
    EXPECT_EQ(sel.fullList(), (std::vector<std::string>{a, b, c}));
    // Only d is still chosen, and the record number 4 is taken from its text.
    EXPECT_EQ(sel.chosenRecords(), std::vector<int>{4});
    EXPECT_FALSE(sel.unchoose(1));
    EXPECT_EQ(sel.count(), 1);

    // A reset also drops the choices made before it. The placeholder cannot be chosen, because it
    // stands for no record.
    sel.reset({NoRecordsEntry});
    EXPECT_FALSE(sel.choose(0));
    EXPECT_EQ(sel.count(), 0);
}

TEST(MemberPurge, RemovesTheChosenAndTheUnnumberedAndKeepsTheFileBeforeAsBak) {
    OpenClub club(smallClub());
    const Bytes before = bytesOf(club.file("members.txt"));
    const PurgeResult r = purgeMembers(club.data, {1, 4, 6});  // WALSH, MOORE, CLARK
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.kept, 2);
    // Three chosen records plus GHOST, which goes because it has no member number; with the 2 kept
    // that accounts for all 6.
    EXPECT_EQ(r.removed, 4);
    EXPECT_EQ(bytesOf(club.file("members.bak")), before);
    // The kept records whole and unchanged, renumbered from 1 in their old order.
    const Bytes after = bytesOf(club.file("members.txt"));
    ASSERT_EQ(after.size(), 2 * MemberRecord::RecordSize);
    // ADAMS was record 2, so its old bytes start one record size into the file; it now comes
    // first.
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + MemberRecord::RecordSize,
                           before.begin() + MemberRecord::RecordSize));
    EXPECT_EQ(numbersIn(club.file("members.txt")), (std::vector<int>{12, 77}));
    // The open data follow the new file at once.
    EXPECT_EQ(club.data.members.count(), 2);
    // BAKER moved from record 5 to record 2, so an index that still held the old positions would
    // point past the end of the file.
    EXPECT_EQ(club.data.memberIndex.findRecord(77), 2);
    EXPECT_FALSE(club.data.memberIndex.findRecord(410));
    EXPECT_EQ(startsWhole(club.dir.path()), (std::vector<int>{12, 77}));

    // A second purge replaces the .bak; with nothing chosen it only compacts.
    const Bytes second = bytesOf(club.file("members.txt"));
    EXPECT_TRUE(purgeMembers(club.data, {}).done);
    EXPECT_EQ(bytesOf(club.file("members.bak")), second);
    EXPECT_EQ(bytesOf(club.file("members.txt")), second);
}

TEST(MemberPurge, RecordsMarkedForRemovalGoEvenWhenNotChosenAndTheLastMemberLeavesEmptyIndexes) {
    auto members = smallClub();
    // BAKER, record 5, carries a mark but is not in the list passed to the purge; the mark alone
    // is enough to remove it.
    members[4].PurgeMark = "X";
    OpenClub club(members);
    EXPECT_TRUE(purgeMembers(club.data, {999, -3}).done);  // numbers that name no record are passed over
    EXPECT_EQ(numbersIn(club.file("members.txt")), (std::vector<int>{410, 12, 305, 150}));

    OpenClub one({member(5, "SOLO")});
    EXPECT_TRUE(purgeMembers(one.data, {1}).done);
    EXPECT_EQ(one.data.members.count(), 0);
    EXPECT_TRUE(one.data.memberIndex.byNumber.empty());
    EXPECT_TRUE(bytesOf(one.file("memix.txt")).empty());
    EXPECT_TRUE(startsWhole(one.dir.path()).empty());
}

TEST(CoursePurge, RemovesTheChosenKeepsBlankNamesAndRebuildsTheIndex) {
    const std::vector<CourseRecord> courses{course("RIVERSIDE", "RIV"), course("", ""), course("ASPEN HILLS", "ASP"),
                                            course("BIRCH BAY", "BIR")};
    OpenClub club({}, courses);
    const Bytes before = bytesOf(club.file("courses.txt"));
    // The 3 is ASPEN HILLS. The blank course at record 2 stays, unlike a member without a number,
    // which a member purge drops.
    const PurgeResult r = purgeCourses(club.data, {3});
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.kept, 3);
    EXPECT_EQ(bytesOf(club.file("courses.bak")), before);
    ASSERT_EQ(club.data.courses.count(), 3);
    EXPECT_EQ(club.data.courses.read(2)->CourseName.trimmed(), "");
    EXPECT_EQ(club.data.courses.read(3)->CourseName.trimmed(), "BIRCH BAY");
    std::vector<std::pair<int, std::string>> index;
    for (const auto& e : club.data.courseIndex.entries) index.emplace_back(e.recordNo, e.keyText());
    // Entries are in key order with the blank key first. BIRCH BAY was record 4 and is now 3,
    // since the removed record came before it. In these keys five characters of the name are
    // followed by three blanks.
    EXPECT_EQ(index, (std::vector<std::pair<int, std::string>>{{2, "        "}, {3, "BIRCH   "}, {1, "RIVER   "}}));
}

TEST(MemberPurge, AFailedStepLeavesEveryMemberOnceAndTheIndexesConsistent) {
    for (const char* failing : {"members.txt", "members.bak", "memix.txt", "memnx.txt"}) {
        for (RewriteStep step : kSteps) {
            SCOPED_TRACE(std::string(failing) + " step " + std::to_string(static_cast<int>(step)));
            OpenClub club(smallClub());
            const Bytes before = bytesOf(club.file("members.txt"));
            PurgeResult r;
            {
                // The faults last only for this block, so the checks below run with rewrites
                // working again. That matters for startsWhole, whose start may have to write the
                // index files. The guard is declared after faults and so is released before the
                // object it uses.
                FailOneStep faults(step, club.file(failing));
                ScopedRewriteFaults guard(faults);
                r = purgeMembers(club.data, {1, 4});
            }
            // Only the member file and its .bak decide whether the purge counts as done. A failed
            // index write does not undo it, because the indexes can be built again from the
            // members at the next start.
            const bool swapFailed = std::string(failing) == "members.txt" || std::string(failing) == "members.bak";
            EXPECT_EQ(r.done, !swapFailed);
            if (swapFailed) {
                EXPECT_EQ(bytesOf(club.file("members.txt")), before);
            }
            // Records 1 and 4 are members 410 and 305. GHOST appears in neither list, as numbersIn
            // skips numbers of 0 or below.
            const std::vector<int> expected =
                swapFailed ? std::vector<int>{410, 12, 305, 77, 150} : std::vector<int>{12, 77, 150};
            EXPECT_EQ(numbersIn(club.file("members.txt")), expected);
            // The program goes on with indexes of the file it has.
            for (int number : expected) EXPECT_TRUE(club.data.memberIndex.findRecord(number)) << number;
            // Compared with the record count, not with expected: after a failed swap GHOST is
            // still in the file, giving 6 entries for 5 numbered members.
            EXPECT_EQ(club.data.memberIndex.byNumber.size(), static_cast<std::size_t>(club.data.members.count()));
            EXPECT_EQ(startsWhole(club.dir.path()), expected);
        }
    }
}

TEST(CoursePurge, AFailedSwapLeavesTheCoursesAsTheyWere) {
    for (const char* failing : {"courses.txt", "courses.bak"}) {
        for (RewriteStep step : kSteps) {
            SCOPED_TRACE(std::string(failing) + " step " + std::to_string(static_cast<int>(step)));
            OpenClub club({}, {course("RIVERSIDE", "RIV"), course("ASPEN HILLS", "ASP")});
            const Bytes before = bytesOf(club.file("courses.txt"));
            FailOneStep faults(step, club.file(failing));
            // Stays in force to the end of the loop body; the checks after the purge only read.
            ScopedRewriteFaults guard(faults);
            EXPECT_FALSE(purgeCourses(club.data, {1}).done);
            EXPECT_EQ(bytesOf(club.file("courses.txt")), before);
            EXPECT_EQ(club.data.courses.count(), 2);
            // The index in memory must still describe both courses, because the file it belongs to
            // has not changed.
            EXPECT_EQ(club.data.courseIndex.entries.size(), 2u);
        }
    }
}

TEST(YearEndReset, ClearsTheSeasonOfEveryMemberAndTheBookingStatisticsOnly) {
    auto members = smallClub();
    // Starts at 4 so that the 9 expected after the reset can only come from the reset itself.
    members[2].reserved1063.fill(4);
    OpenClub club(members);
    // The reset clears months 0 to 12 of each row. These values sit at both ends of that range,
    // and the one at index 13 lies just outside it.
    club.data.settings.BookedPlayers[3][0] = 14;
    club.data.settings.BookedPlayers[5][12] = 2;
    club.data.settings.BookedPlayers[0][13] = 6;  // beyond the months: kept
    club.data.settings.BookedCarts[11] = 9;
    club.data.settings.CancelledPlayers[12] = 1;
    club.data.settings.OperatorCode = "4711";
    ASSERT_TRUE(club.data.saveSettings());
    const Bytes tail{1, 2, 3};  // a partial record at the end stays as it is
    {
        Bytes withTail = bytesOf(club.file("members.txt"));
        withTail.insert(withTail.end(), tail.begin(), tail.end());
        ASSERT_TRUE(writeWholeFile(club.file("members.txt"), withTail));
        // The file was replaced behind the open data, so the members have to be loaded again
        // before the reset runs.
        club.data.reloadMembers();
    }

    EXPECT_TRUE(yearEndReset(club.data));

    // The 3 extra bytes are not counted as a record.
    ASSERT_EQ(club.data.members.count(), static_cast<int>(members.size()));
    for (int n = 1; n <= club.data.members.count(); ++n) {
        SCOPED_TRACE(n);
        const MemberRecord m = *club.data.members.read(n);
        EXPECT_EQ(m.Ringer, (std::array<std::int16_t, 18>{}));
        for (auto v : m.reserved1063) EXPECT_EQ(v, 9);
        EXPECT_EQ(m.Games18, 0);
        EXPECT_EQ(m.Games9, 0);
        EXPECT_EQ(m.TeeTimeCount, 0);
        EXPECT_EQ(m.FeePaid, 0.0f);
        EXPECT_EQ(m.Storage, 0.0f);
        EXPECT_EQ(m.OtherPaid, 0.0f);
        // Everything else as it was.
        MemberRecord expected = members[static_cast<std::size_t>(n - 1)];
        // Applies the single-record reset to the original member and compares the whole encoding,
        // so a change to any other field shows up. The explicit checks above are still needed, as
        // this one would agree with a mistake in that function.
        resetMemberForNewYear(expected);
        EXPECT_EQ(m.encode(), expected.encode());
    }
    const Bytes file = bytesOf(club.file("members.txt"));
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), file.end() - 3));

    // A second ClubData reads the folder afresh, so the zeros below are known to have reached the
    // disk.
    ClubData reread(club.dir.path());
    ASSERT_TRUE(reread.openDataFiles().ok());
    for (int c = 0; c < 6; ++c)
        for (int month = 0; month <= 12; ++month) EXPECT_EQ(reread.settings.BookedPlayers[c][month], 0);
    for (int month = 0; month <= 12; ++month) {
        EXPECT_EQ(reread.settings.BookedCarts[month], 0);
        EXPECT_EQ(reread.settings.CancelledPlayers[month], 0);
    }
    EXPECT_EQ(reread.settings.BookedPlayers[0][13], 6);
    EXPECT_EQ(reread.settings.OperatorCode.trimmed(), "4711");
    // The open settings file is the new one.
    EXPECT_EQ(club.data.settingsFile.read(1)->encode(), reread.settings.encode());
}

TEST(YearEndReset, AFailedStepLeavesThatFileAsItWasAndRunningAgainFinishes) {
    for (const char* failing : {"members.txt", "settings.txt"}) {
        for (RewriteStep step : kSteps) {
            SCOPED_TRACE(std::string(failing) + " step " + std::to_string(static_cast<int>(step)));
            OpenClub club(smallClub());
            club.data.settings.BookedCarts[2] = 5;
            ASSERT_TRUE(club.data.saveSettings());
            const Bytes members = bytesOf(club.file("members.txt"));
            const Bytes settings = bytesOf(club.file("settings.txt"));
            {
                FailOneStep faults(step, club.file(failing));
                ScopedRewriteFaults guard(faults);
                EXPECT_FALSE(yearEndReset(club.data));
            }
            // Holds whichever file fails: a failed members rewrite must not let the settings be
            // cleared, and a failed settings rewrite leaves the old file.
            EXPECT_EQ(bytesOf(club.file("settings.txt")), settings);
            // The value in memory must stay too, or a later save would clear the statistics of a
            // reset that had reported failure.
            EXPECT_EQ(club.data.settings.BookedCarts[2], 5);
            // Not checked when settings.txt fails, because the members may already be reset by
            // then. Running again is harmless, since clearing a cleared member changes nothing.
            if (std::string(failing) == "members.txt") {
                EXPECT_EQ(bytesOf(club.file("members.txt")), members);
            }
            EXPECT_EQ(startsWhole(club.dir.path()), (std::vector<int>{410, 12, 305, 77, 150}));

            EXPECT_TRUE(yearEndReset(club.data));
            EXPECT_EQ(club.data.members.read(1)->Games18, 0);
            EXPECT_EQ(club.data.settings.BookedCarts[2], 0);
        }
    }
}

// A real program killed at points spread over a purge and a reset: whatever moment the kill
// hits, the folder starts with every member once, the indexes agree, and the reset has either
// reached every member or none.
TEST(PurgeAndReset, AProgramKilledAtAnyMomentLeavesAFolderThatStartsWhole) {
    std::vector<MemberRecord> members;
    for (int i = 0; i < 800; ++i) {
        const std::string last = std::string(1, static_cast<char>('A' + i % 26)) + "MEMBER" + std::to_string(i);
        // Record 8 gets no member number; the others run from 100 to 899 without repeats.
        members.push_back(member(i == 7 ? 0 : 100 + i, last.c_str()));
    }
    // These are record numbers, so the 3 means the member at index 2, number 102.
    const std::vector<int> chosen{3, 40, 41, 700};
    std::set<int> all, purged;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int number = members[i].MemberNumber;
        if (number <= 0) continue;
        all.insert(number);
        // Despite its name, purged holds the members that remain after the purge. Adding 1 turns
        // the index into a record number. That leaves 799 numbers in all and 795 in purged.
        if (std::find(chosen.begin(), chosen.end(), static_cast<int>(i) + 1) == chosen.end()) purged.insert(number);
    }

    // The parent gets the child's pid, or a negative value if the fork failed, which callers
    // check. The child leaves through _exit, so it never returns into the test and does not run
    // the exit handlers it inherited.
    auto runChild = [&](const std::string& folder) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ClubData data(folder);
            data.openDataFiles();
            // The reset starts only once the purge has succeeded, so an exit status of 0 means
            // both finished.
            const bool ok = purgeMembers(data, chosen).done && yearEndReset(data);
            ::_exit(ok ? 0 : 1);
        }
        return pid;
    };
    // Runs before the fork, and its ClubData is gone when it returns, so the child starts on a
    // complete folder that this process no longer has open.
    auto prepare = [&](const TempDir& dir) {
        testing_support::writeMembers(dir, members);
        ClubData data(dir.path());
        ASSERT_TRUE(data.openDataFiles().ok());  // writes both index files
    };

    // How long the whole run takes here, to spread the kills over it.
    std::chrono::steady_clock::duration whole;
    {
        TempDir dir;
        prepare(dir);
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = runChild(dir.path());
        ASSERT_GT(pid, 0);
        int status = 0;
        ::waitpid(pid, &status, 0);
        whole = std::chrono::steady_clock::now() - start;
        // The undisturbed run must succeed, otherwise its time would be no measure for spreading
        // the kills.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const auto numbers = startsWhole(dir.path());
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()), purged);
    }

    constexpr int Runs = 24;
    for (int i = 0; i < Runs; ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        TempDir dir;
        prepare(dir);
        const pid_t pid = runChild(dir.path());
        ASSERT_GT(pid, 0);
        // Run 0 kills at once, run 12 about halfway, and run 23 after 23/24 of the measured time.
        // Multiplying before dividing avoids rounding the step down first.
        std::this_thread::sleep_for(whole * i / Runs);
        ::kill(pid, SIGKILL);
        // Waiting for the child ensures it has stopped writing before the folder is examined. The
        // status is not checked, because a fast child may have finished before the kill reached
        // it.
        int status = 0;
        ::waitpid(pid, &status, 0);

        const auto numbers = startsWhole(dir.path());
        const std::set<int> found(numbers.begin(), numbers.end());
        // Either all 799 members or the 795 that remain; anything between, such as 797, would mean
        // a purge that was only partly applied.
        EXPECT_TRUE(found == all || found == purged) << found.size() << " members";
        ClubData data(dir.path());
        ASSERT_TRUE(data.openDataFiles().ok());
        // Counts records by their Games18 value, which is 12 before the reset and 0 after. A
        // single key means all records are on the same side, whether or not the reset took place.
        std::map<int, int> games;
        for (int n = 1; n <= data.members.count(); ++n) ++games[data.members.read(n)->Games18];
        EXPECT_EQ(games.size(), 1u) << "the reset reached some members and not others";
    }
}
