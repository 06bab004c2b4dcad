// The tee-time book on disk: the index kept in step with ttimes.txt, the purges of old records
// and their safety, and bookings from two computers racing on one folder.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "club/TeeTimeBook.h"
#include "core/RecordFile.h"
#include "core/SafeFile.h"
#include "support/ClubBuilders.h"

using namespace core;
using club::AppendOutcome;
using club::OldTimesKind;
using club::TeeTimeBook;
using testing_support::FakePrompts;
using testing_support::TempDir;

namespace {
using Bytes = std::vector<std::uint8_t>;

// The defaults give a live booking, with a blank status, so a test spells out only the fields it
// varies. The int parameters are narrowed to 16 bits, so times and booker numbers must fit that
// range.
TeeTimeRecord booking(std::int32_t key, int time = 480, int booker = 1, char status = ' ') {
    TeeTimeRecord t;
    t.TeeDate = key;
    t.TeeTime = static_cast<std::int16_t>(time);
    t.BookerNumber = static_cast<std::int16_t>(booker);
    t.Players = 4;
    t.Status.bytes[0] = status;
    return t;
}

RestrictedTimeRecord tournamentOn(std::int32_t key) {
    RestrictedTimeRecord r;
    r.TournDate = key;
    r.TournStart[0] = 480;
    r.TournEnd[0] = 600;
    return r;
}

// A read that yields nothing becomes an empty vector, so an emptiness check on the result holds
// for an absent file as well as for one of zero length.
Bytes bytesOf(const std::string& path) { return readWholeFile(path).value_or(Bytes{}); }

std::int32_t key(int y, int m, int d) { return dateKey(Date{y, m, d}); }

// index.txt as the program's in-memory index: the acceptance rule after every write.
void expectIndexOnDiskMatches(const ClubData& data, const TempDir& dir) {
    // The vectors are compared element by element, so the order on disk must match the order in
    // memory, not just the set of entries. The count check below then catches the case where both
    // copies agree but miss a record.
    EXPECT_EQ(TeeTimeIndex::entriesFrom(bytesOf(dir.file("index.txt"))), data.teeTimeIndex.entries);
    EXPECT_EQ(data.teeTimeIndex.entries.size(), static_cast<std::size_t>(data.teeTimes.count()));
}

// Opens the file afresh instead of going through ClubData, so it shows what is on disk and in
// which order. Record numbers start at 1, hence the loop from 1 up to and including count().
std::vector<std::int32_t> keysOf(const std::string& path) {
    std::vector<std::int32_t> out;
    RecordFile<TeeTimeRecord> f;
    f.open(path);
    for (int n = 1; n <= f.count(); ++n) out.push_back(f.read(n)->TeeDate);
    return out;
}

// Fails every rewrite step that matches both the chosen step and the chosen path. The path is
// compared as plain text, so it must be spelled exactly as the rewriting code passes it, or the
// fault never fires; the purge test builds it with TempDir::file for that reason.
struct FailOneStep : RewriteFaults {
    RewriteStep step;
    std::string path;
    FailOneStep(RewriteStep s, std::string p) : step(s), path(std::move(p)) {}
    bool failAt(RewriteStep s, const std::string& p) override { return s == step && p == path; }
};
}  // namespace

TEST(TeeTimeBook, ThreeBookingsAreIndexedByDateAndIndexFileFollowsEveryAppend) {
    TempDir dir;
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    EXPECT_TRUE(bytesOf(dir.file("index.txt")).empty());
    TeeTimeBook book(data);
    const std::int32_t dec3 = key(2026, 12, 3), dec1 = key(2026, 12, 1);
    // The dates go in out of order on purpose: with dates already ascending, an index that merely
    // followed append order would pass too.
    for (auto [k, t] : {std::pair{dec3, 480}, std::pair{dec1, 480}, std::pair{dec3, 500}}) {
        auto r = book.append(booking(k, t));
        ASSERT_EQ(r.outcome, AppendOutcome::Appended);
        expectIndexOnDiskMatches(data, dir);
    }
    std::vector<std::pair<int, std::int32_t>> order;
    for (const auto& e : data.teeTimeIndex.entries) order.emplace_back(e.recordNo, e.dateKey);
    // Record 2 comes first because 1 December is the earliest date. Records 1 and 3 share 3
    // December and stay in record-number order.
    EXPECT_EQ(order, (std::vector<std::pair<int, std::int32_t>>{{2, dec1}, {1, dec3}, {3, dec3}}));

    auto day = book.day(dec3);
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].recordNo, 1);
    EXPECT_EQ(day[1].recordNo, 3);
    EXPECT_TRUE(book.day(key(2026, 12, 2)).empty());

    // A second start-up reads the same index back.
    ClubData again(dir.path());
    ASSERT_TRUE(again.openDataFiles().ok());
    EXPECT_EQ(again.teeTimeIndex.entries, data.teeTimeIndex.entries);
}

TEST(TeeTimeBook, TakenTimeIsRefusedUnlessTheBookingThereIsCancelled) {
    TempDir dir;
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    TeeTimeBook book(data);
    const std::int32_t day = key(2026, 12, 14);
    ASSERT_EQ(book.append(booking(day, 480)).outcome, AppendOutcome::Appended);
    const Bytes before = bytesOf(dir.file("ttimes.txt"));
    // A different booker asks for the same date and time, so the refusal rests on the slot and not
    // on who holds it. The byte comparison after it proves that a refused append writes nothing to
    // the booking file.
    EXPECT_EQ(book.append(booking(day, 480, 2)).outcome, AppendOutcome::TimeReserved);
    EXPECT_EQ(bytesOf(dir.file("ttimes.txt")), before);
    // Another day or another time is free.
    EXPECT_EQ(book.append(booking(day, 488, 2)).outcome, AppendOutcome::Appended);
    EXPECT_EQ(book.append(booking(key(2026, 12, 15), 480, 2)).outcome, AppendOutcome::Appended);
    // A cancelled booking no longer holds its time.
    auto first = *book.read(1);
    first.Status = "C";
    // The cancellation goes through update on record 1, so the append that follows has to judge
    // the slot by the stored status and not by the mere presence of a record at that time.
    ASSERT_TRUE(book.update(1, first));
    EXPECT_EQ(book.append(booking(day, 480, 3)).outcome, AppendOutcome::Appended);
    expectIndexOnDiskMatches(data, dir);
}

TEST(TeeTimeBook, RefreshSeesAnotherComputersBookingAndRebuildsAShortIndex) {
    TempDir dir;
    // Two ClubData objects on one folder stand for two computers: each has its own in-memory
    // index, and they share only the files.
    ClubData one(dir.path()), two(dir.path());
    ASSERT_TRUE(one.openDataFiles().ok());
    ASSERT_TRUE(two.openDataFiles().ok());
    const std::int32_t day = key(2026, 12, 14);
    ASSERT_EQ(TeeTimeBook(one).append(booking(day, 480)).outcome, AppendOutcome::Appended);
    TeeTimeBook other(two);
    // day() answers from this side's own index, so the other computer's booking stays unseen until
    // refresh() is called.
    EXPECT_TRUE(other.day(day).empty());
    other.refresh();
    EXPECT_EQ(other.day(day).size(), 1u);
    // index.txt cut short (a write that never finished): the book is still whole after a refresh.
    RecordFile<TeeTimeRecord> raw;
    raw.open(dir.file("ttimes.txt"));
    // Appending through a bare RecordFile bypasses the index, leaving two bookings in ttimes.txt
    // but only one entry in index.txt. refresh() has to notice the mismatch and bring in the
    // second booking.
    raw.append(booking(day, 500));
    other.refresh();
    EXPECT_EQ(other.day(day).size(), 2u);
}

TEST(TeeTimeBook, RestrictedDayIsTheFirstRecordOfTheDateAndKeyZeroNeverMatches) {
    TempDir dir;
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    data.restrictedTimes.append(RestrictedTimeRecord{});  // a record never used: date 0
    data.restrictedTimes.append(tournamentOn(key(2026, 12, 20)));
    auto second = tournamentOn(key(2026, 12, 20));
    second.TournStart[0] = 700;
    data.restrictedTimes.append(second);
    TeeTimeBook book(data);
    auto found = book.restrictedDay(key(2026, 12, 20));
    ASSERT_TRUE(found);
    // Records 2 and 3 carry the same date, and the lower record number wins. The start of 480
    // rather than 700 confirms that the returned contents belong to record 2.
    EXPECT_EQ(found->recordNo, 2);
    EXPECT_EQ(found->record.TournStart[0], 480);
    // Record 1 does hold date 0, so a plain equality search would find it. Zero marks an unused
    // record and must be turned away before any matching.
    EXPECT_FALSE(book.restrictedDay(0));
    EXPECT_FALSE(book.restrictedDay(key(2026, 12, 21)));
}

TEST(TeeTimeBook, RebuildingTheIndexInBlocksGivesTheSameIndexAsRecordByRecord) {
    TempDir dir;
    RecordFile<TeeTimeRecord> file;
    ASSERT_EQ(file.open(dir.file("ttimes.txt")), 0);
    TeeTimeIndex expected;
    for (int n = 1; n <= 3000; ++n) {
        // The day stays within 1 to 28, so the date is valid in every month. The pair repeats
        // every 84 records, so 3000 records share 84 dates, about 35 each, and the comparison also
        // covers how equal dates are ordered.
        const std::int32_t k = key(2026, 1 + n % 12, 1 + n % 28);
        file.append(booking(k));
        expected.entries.push_back({static_cast<std::int16_t>(n), k});
    }
    expected.sort();
    TeeTimeIndex built;
    built.rebuild(file);
    EXPECT_EQ(built.entries, expected.entries);
}

// ---- purges ----

namespace {
// Purged on 3 December 2026: by key arithmetic Dec 3 - 7 is the key of Nov 28, so records from
// Nov 29 on stay.
struct PurgeFolder {
    TempDir dir;
    // Must stay declared after dir: members are initialised in declaration order and this one
    // needs the folder's path. Destruction runs the other way, so data goes before the folder
    // object does.
    ClubData data{dir.path()};
    Date today{2026, 12, 3};
    // The dates straddle the cut-off and are out of order, so a purge that sorted its survivors
    // would be caught. Counting back seven calendar days would give 26 November and keep the 27th;
    // the key rule drops both the 27th and the 28th.
    std::vector<std::int32_t> all{key(2026, 11, 27), key(2026, 12, 10), key(2026, 11, 28), key(2026, 11, 29),
                                  key(2026, 11, 30), key(2026, 12, 3), key(2026, 10, 30)};
    PurgeFolder() {
        EXPECT_TRUE(data.openDataFiles().ok());
        TeeTimeBook book(data);
        int t = 400;
        // Each booking gets its own time, from 410 up to 470. Only the one on 30 November is
        // cancelled, to show that the purge goes by date and not by status.
        for (std::int32_t k : all) book.append(booking(k, t += 10, 1, k == key(2026, 11, 30) ? 'C' : ' '));
        for (std::int32_t k : {key(2026, 11, 28), key(2026, 11, 29), key(2026, 12, 24)})
            data.restrictedTimes.append(tournamentOn(k));
    }
    // Maps each file name to its contents, so comparing two snapshots reveals a file that was
    // added or removed, such as a new .bak, as well as one whose bytes changed.
    std::map<std::string, Bytes> snapshot() const {
        std::map<std::string, Bytes> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            out[e.path().filename().string()] = bytesOf(e.path().string());
        return out;
    }
};
}  // namespace

TEST(TeeTimePurge, OnTheThirdKeepsFromTheTwentyNinthOfThePreviousMonthCancelledOnesToo) {
    PurgeFolder f;
    const Bytes old = bytesOf(f.dir.file("ttimes.txt"));
    auto r = club::purgeOldRecords(f.data, OldTimesKind::TeeTimes, f.today);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.kept, 4);
    EXPECT_EQ(r.dropped, 3);
    // Survivors keep their old relative order, so 10 December still leads. The three dropped are
    // 27 November, 28 November and 30 October.
    EXPECT_EQ(keysOf(f.dir.file("ttimes.txt")),
              (std::vector<std::int32_t>{key(2026, 12, 10), key(2026, 11, 29), key(2026, 11, 30), key(2026, 12, 3)}));
    EXPECT_EQ(bytesOf(f.dir.file("ttimes.bak")), old);
    EXPECT_EQ(f.data.teeTimes.count(), 4);  // the program works on the new file
    expectIndexOnDiskMatches(f.data, f.dir);
    EXPECT_EQ(TeeTimeBook(f.data).day(key(2026, 11, 30)).at(0).record.Status.bytes[0], 'C');

    const Bytes oldReserved = bytesOf(f.dir.file("rtimes.txt"));
    r = club::purgeOldRecords(f.data, OldTimesKind::ReservedTimes, f.today);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.kept, 2);
    EXPECT_EQ(bytesOf(f.dir.file("rtimes.bak")), oldReserved);
    EXPECT_EQ(f.data.restrictedTimes.count(), 2);
    EXPECT_EQ(f.data.restrictedTimes.read(1)->TournDate, key(2026, 11, 29));

    // A second purge replaces the .bak with the file as the first purge left it.
    const Bytes afterFirst = bytesOf(f.dir.file("ttimes.txt"));
    // With 20 December as today the cut-off key is that of 13 December. The latest booking left is
    // 10 December, so this purge empties the book.
    ASSERT_TRUE(club::purgeOldRecords(f.data, OldTimesKind::TeeTimes, Date{2026, 12, 20}).done);
    EXPECT_EQ(bytesOf(f.dir.file("ttimes.bak")), afterFirst);
    EXPECT_EQ(f.data.teeTimes.count(), 0);
    expectIndexOnDiskMatches(f.data, f.dir);
}

TEST(TeeTimePurge, CancelAtEitherQuestionChangesNoFile) {
    for (int cancelAt : {0, 1}) {
        SCOPED_TRACE(cancelAt);
        PurgeFolder f;
        const auto before = f.snapshot();
        FakePrompts prompts;
        // For cancelAt 1 the first question is accepted so that the second is reached. For
        // cancelAt 0 the only queued answer is Cancel, and the count of questions asked then
        // proves that the second one never appears.
        if (cancelAt == 1) prompts.answers.push_back(PromptAnswer::Ok);
        prompts.answers.push_back(PromptAnswer::Cancel);
        EXPECT_FALSE(club::confirmPurge(prompts, OldTimesKind::TeeTimes));
        ASSERT_EQ(prompts.asked.size(), static_cast<std::size_t>(cancelAt + 1));
        EXPECT_EQ(prompts.asked[0].text, "Discontinue Sharing Files Before Purging");
        EXPECT_EQ(prompts.asked[0].title, "Attention");
        if (cancelAt == 1) {
            EXPECT_EQ(prompts.asked[1].text, "This Deletes Tee-Times Older Than -7 Days!");
            EXPECT_EQ(prompts.asked[1].title, "Attention!");
            EXPECT_EQ(prompts.asked[1].buttons, PromptButtons::OkCancel);
            EXPECT_EQ(prompts.asked[1].defaultButton, core::PromptDefault::Second) << "Enter alone removes nothing";
        }
        EXPECT_EQ(f.snapshot(), before);
    }
    FakePrompts prompts;
    EXPECT_TRUE(club::confirmPurge(prompts, OldTimesKind::ReservedTimes));
    EXPECT_EQ(prompts.asked.at(1).text, "This Deletes Reserved Times Older Than -7 Days!");
    EXPECT_EQ(prompts.asked.at(1).defaultButton, core::PromptDefault::Second);
}

TEST(TeeTimePurge, FailingAnyStepLeavesAFolderThatStartsWithEveryRecord) {
    const RewriteStep steps[] = {RewriteStep::Create, RewriteStep::Write, RewriteStep::Flush, RewriteStep::Rename};
    for (const char* failing : {"ttimes.bak", "ttimes.txt", "index.txt"}) {
        // Three files times four steps give twelve runs, each on a fresh PurgeFolder so that no
        // damage carries over from one fault to the next.
        for (RewriteStep step : steps) {
            SCOPED_TRACE(std::string(failing) + " step " + std::to_string(static_cast<int>(step)));
            PurgeFolder f;
            const Bytes old = bytesOf(f.dir.file("ttimes.txt"));
            {
                // The inner block limits the faults to the purge itself, so the reads and the
                // restart below run without them. The faults object is declared before the guard
                // that refers to it and therefore outlives it.
                FailOneStep faults(step, f.dir.file(failing));
                ScopedRewriteFaults guard(faults);
                // The result is left unchecked because the promise under test concerns the state
                // of the folder, whichever step failed.
                club::purgeOldRecords(f.data, OldTimesKind::TeeTimes, f.today);
            }
            const Bytes now = bytesOf(f.dir.file("ttimes.txt"));
            // Whole old or whole new, never torn; every record kept by the purge is there, and every
            // dropped record is in the .bak when the new file is in place.
            if (now != old) {
                EXPECT_EQ(keysOf(f.dir.file("ttimes.txt")).size(), 4u);
                EXPECT_EQ(bytesOf(f.dir.file("ttimes.bak")), old);
            }
            // The program goes on with the file that is there, and a fresh start-up indexes all of it.
            EXPECT_EQ(f.data.teeTimeIndex.entries.size(), static_cast<std::size_t>(f.data.teeTimes.count()));
            ClubData restarted(f.dir.path());
            ASSERT_TRUE(restarted.openDataFiles().ok());
            EXPECT_EQ(restarted.teeTimeIndex.entries.size(), static_cast<std::size_t>(restarted.teeTimes.count()));
            // Multisets keep repeats, so a booking indexed twice would make the two sides differ,
            // where plain sets would hide it.
            std::multiset<std::int32_t> indexed, stored;
            for (const auto& e : restarted.teeTimeIndex.entries) indexed.insert(e.dateKey);
            for (std::int32_t k : keysOf(f.dir.file("ttimes.txt"))) stored.insert(k);
            EXPECT_EQ(indexed, stored);
        }
    }
}

TEST(TeeTimePurge, EmptyBookLeavesIndexFileEmpty) {
    TempDir dir;
    ClubData data(dir.path());
    ASSERT_TRUE(data.openDataFiles().ok());
    // Having nothing to purge counts as success, not as a failure or a refusal.
    EXPECT_TRUE(club::purgeOldRecords(data, OldTimesKind::TeeTimes, Date{2026, 12, 3}).done);
    EXPECT_TRUE(bytesOf(dir.file("index.txt")).empty());
    EXPECT_EQ(data.teeTimes.count(), 0);
}

// ---- two computers booking at once ----

TEST(TeeTimeBook, TwoComputersRacingLoseNoBookingAndNeverDoubleBookATime) {
    TempDir dir;
    ClubData one(dir.path()), two(dir.path());
    ASSERT_TRUE(one.openDataFiles().ok());
    ASSERT_TRUE(two.openDataFiles().ok());
    const std::int32_t day = key(2026, 12, 14);
    constexpr int Times = 60;
    std::atomic<int> appended{0};
    // Each thread works on its own ClubData and its own book. In memory they share only the atomic
    // counter, so the contest between them is settled through the files in the folder.
    auto run = [&](ClubData& data, int booker) {
        TeeTimeBook book(data);
        // Both ask for the same times in the same order, so every time is contested.
        for (int i = 0; i < Times; ++i)
            if (book.append(booking(day, 360 + i, booker)).outcome == AppendOutcome::Appended) ++appended;
    };
    // std::thread copies its arguments, so std::ref is needed to hand each thread the real
    // ClubData.
    std::thread a(run, std::ref(one), 1), b(run, std::ref(two), 2);
    // Both joins must come before the checks, so that the counter is final and neither side is
    // still writing.
    a.join();
    b.join();
    // Of 120 attempts exactly 60 may succeed, one for each time. How they split between the two
    // bookers is left open, since that depends on thread timing.
    EXPECT_EQ(appended.load(), Times);
    ClubData after(dir.path());
    ASSERT_TRUE(after.openDataFiles().ok());
    EXPECT_EQ(after.teeTimes.count(), Times);
    // index.txt lists every booking: it was never rebuilt at start-up.
    EXPECT_EQ(TeeTimeIndex::entriesFrom(bytesOf(dir.file("index.txt"))).size(), static_cast<std::size_t>(Times));
    std::set<int> times, records;
    for (const auto& b2 : TeeTimeBook(after).day(day)) {
        // insert reports false when the time is already in the set, which exposes a double
        // booking. The set of record numbers likewise exposes one record listed twice in place of
        // a lost one.
        EXPECT_TRUE(times.insert(b2.record.TeeTime).second) << "two bookings at " << b2.record.TeeTime;
        records.insert(b2.recordNo);
    }
    EXPECT_EQ(times.size(), static_cast<std::size_t>(Times));
    EXPECT_EQ(records.size(), static_cast<std::size_t>(Times));
}
