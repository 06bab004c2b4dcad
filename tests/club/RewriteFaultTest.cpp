// Every whole-file rewrite of the indexes, the restore and the backup, failed at each step in
// turn (create, write, flush, rename of each file): afterwards the folder starts with every
// record present and every index agreeing with its record file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "club/BackupFiles.h"
#include "club/Maintenance.h"
#include "club/Membership.h"
#include "club/SampleData.h"
#include "core/ClubData.h"
#include "core/SafeFile.h"
#include "support/Doubles.h"

using namespace club;
using core::ClubData;
using testing_support::FakePrompts;
using testing_support::TempDir;

namespace {

constexpr core::Date Today{2026, 12, 13};
const char* const kFiles[] = {"members.txt", "courses.txt", "settings.txt", "ttimes.txt",
                              "rtimes.txt",  "index.txt",   "memix.txt",    "memnx.txt"};

// Fails the n-th step asked about (counting from 1) and lets every other one through.
class FailNth : public core::RewriteFaults {
public:
    explicit FailNth(int n) : n_(n) {}
    bool failAt(core::RewriteStep, const std::string&) override { return ++asked_ == n_; }
    bool failed() const { return asked_ >= n_; }

private:
    int n_;
    int asked_ = 0;
};

using Snapshot = std::map<std::string, std::vector<std::uint8_t>>;

Snapshot snapshot(const std::string& folder) {
    Snapshot s;
    for (const char* name : kFiles) s[name] = core::readWholeFile(folder + "/" + name).value_or(std::vector<std::uint8_t>{});
    return s;
}

// A sample club with bookings, its index files written by a first start.
void makeClub(const std::string& folder, int members, std::uint64_t seed) {
    ASSERT_TRUE(writeSampleClub(folder, makeSampleClub(members, seed)));
    core::RecordFile<core::TeeTimeRecord> tee;
    ASSERT_EQ(tee.open(folder + "/ttimes.txt"), 0);
    for (int key : {851020, 850990, 851005, 850990}) {
        core::TeeTimeRecord t;
        t.TeeDate = key;
        tee.append(t);
    }
    ClubData data(folder);
    ASSERT_TRUE(data.openDataFiles().ok());
}

// The member numbers of members.txt, record by record.
std::vector<int> numbersOf(const std::string& folder) {
    core::RecordFile<core::MemberRecord> members;
    members.open(folder + "/members.txt");
    std::vector<int> out;
    for (int n = 1; n <= members.count(); ++n) out.push_back(members.read(n)->MemberNumber);
    return out;
}

// A start of the folder: every index agrees with its record file, and every member is found by
// number on its own record.
void expectStartsConsistent(const std::string& folder, const std::vector<int>& numbers, const std::string& when) {
    SCOPED_TRACE(when);
    ClubData data(folder);
    ASSERT_TRUE(data.openDataFiles().ok());
    EXPECT_EQ(numbersOf(folder), numbers);
    EXPECT_TRUE(data.memberIndex.agreesWith(data.members));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(data.memberIndex.findRecord(numbers[i]), static_cast<int>(i + 1)) << numbers[i];
    const int bookings = data.teeTimes.count();
    ASSERT_TRUE(core::TeeTimeIndex::usable(data.teeTimeIndex.entries, bookings));
    for (const auto& e : data.teeTimeIndex.entries) EXPECT_EQ(data.teeTimes.read(e.recordNo)->TeeDate, e.dateKey);
}

// Runs `step` on a fresh folder with the n-th rewrite step failing, for n = 1, 2, ... until a run
// meets no failure, checking the folder after each.
void atEveryStep(const std::function<void(const std::string& folder)>& prepare,
                 const std::function<void(const std::string& folder)>& step,
                 const std::function<void(const std::string& folder, const std::string& when)>& check) {
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 400) << "the work never ran without a failure";
        TempDir dir;
        prepare(dir.path());
        FailNth faults(n);
        {
            core::ScopedRewriteFaults guard(faults);
            step(dir.path());
        }
        check(dir.path(), "failing step " + std::to_string(n));
        if (!faults.failed()) break;  // every step has been failed once
    }
}

MemberEntries entries(const char* last, int number) {
    MemberEntries e;
    e.lastName = last;
    e.firstName = "ROBIN";
    e.memberNumber = std::to_string(number);
    return e;
}

}  // namespace

TEST(RewriteFaults, AddingAMember) {
    std::vector<int> before;
    atEveryStep([&](const std::string& folder) { makeClub(folder, 30, 3); before = numbersOf(folder); },
                [](const std::string& folder) {
                    ClubData data(folder);
                    ASSERT_TRUE(data.openDataFiles().ok());
                    MembershipEditor editor(data, false);
                    ASSERT_TRUE(editor.save(entries("AARDVARK", 4321), Today).saved());
                },
                [&](const std::string& folder, const std::string& when) {
                    auto after = before;
                    after.push_back(4321);  // the record is written in place before any index file
                    expectStartsConsistent(folder, after, when);
                });
}

TEST(RewriteFaults, ChangingAMembersNumberAndName) {
    std::vector<int> before;
    atEveryStep([&](const std::string& folder) { makeClub(folder, 30, 4); before = numbersOf(folder); },
                [](const std::string& folder) {
                    ClubData data(folder);
                    ASSERT_TRUE(data.openDataFiles().ok());
                    MembershipEditor editor(data, true);
                    ASSERT_TRUE(editor.open(7));
                    MemberEntries e = entriesFor(editor.member(), handicap::Kind::Eighteen);
                    e.lastName = "ZZYZX";
                    e.memberNumber = "4999";
                    ASSERT_TRUE(editor.save(e, Today).saved());
                },
                [&](const std::string& folder, const std::string& when) {
                    auto after = before;
                    after[6] = 4999;
                    expectStartsConsistent(folder, after, when);
                });
}

TEST(RewriteFaults, ResettingIndexesOverStaleFiles) {
    std::vector<int> before;
    atEveryStep(
        [&](const std::string& folder) {
            makeClub(folder, 30, 5);
            before = numbersOf(folder);
            // Stale, yet shaped like indexes: the start keeps them, the reset must replace them.
            core::MemberIndexes stale;
            for (std::int16_t r = 1; r <= 30; ++r) stale.byNumber.push_back({r, r});
            core::writeWholeFile(folder + "/memix.txt", stale.numberFileImage());
        },
        [](const std::string& folder) {
            ClubData data(folder);
            data.openDataFiles();
            resetIndexes(data);
        },
        [&](const std::string& folder, const std::string& when) {
            // A reset stopped by a failure leaves the stale file only when its replacement failed;
            // it is then deleted, and the next start rebuilds it.
            expectStartsConsistent(folder, before, when);
        });
}

TEST(RewriteFaults, StartingWithIndexFilesMissingOrDamaged) {
    std::vector<int> before;
    atEveryStep(
        [&](const std::string& folder) {
            makeClub(folder, 30, 6);
            before = numbersOf(folder);
            core::removeFile(folder + "/memix.txt");
            core::writeWholeFile(folder + "/memnx.txt", {1, 2, 3});
            core::writeWholeFile(folder + "/index.txt", std::vector<std::uint8_t>(24, 0));
        },
        [](const std::string& folder) {
            ClubData data(folder);
            data.openDataFiles();
        },
        [&](const std::string& folder, const std::string& when) { expectStartsConsistent(folder, before, when); });
}

TEST(RewriteFaults, LookupThatFindsTheIndexStale) {
    std::vector<int> before;
    atEveryStep(
        [&](const std::string& folder) {
            makeClub(folder, 30, 7);
            before = numbersOf(folder);
        },
        [&](const std::string& folder) {
            ClubData data(folder);
            ASSERT_TRUE(data.openDataFiles().ok());
            // Another computer gives record 3 a new number behind this one's back.
            core::MemberRecord m = *data.members.read(3);
            m.MemberNumber = 5555;
            data.members.write(3, m);
            EXPECT_EQ(data.findMember(5555), 3);
            EXPECT_EQ(data.findMember(before[2]), std::nullopt);
        },
        [&](const std::string& folder, const std::string& when) {
            auto after = before;
            after[2] = 5555;
            expectStartsConsistent(folder, after, when);
        });
}

TEST(RewriteFaults, Restoring) {
    Snapshot current, backup;
    std::vector<int> currentNumbers, backupNumbers;
    atEveryStep(
        [&](const std::string& folder) {
            makeClub(folder, 30, 8);
            current = snapshot(folder);
            currentNumbers = numbersOf(folder);
            const std::string place = folder + "/stick";
            std::filesystem::create_directory(place);
            makeClub(place, 45, 9);  // another club's files, its own indexes
            backup = snapshot(place);
            backupNumbers = numbersOf(place);
        },
        [](const std::string& folder) {
            ClubData data(folder);
            data.openDataFiles();
            FakePrompts prompts;
            prompts.answers = {core::PromptAnswer::Ok, core::PromptAnswer::Cancel};  // stop at any failed copy
            runClubBackup(data, prompts, BackupOperation::Restore, folder + "/stick/");
        },
        [&](const std::string& folder, const std::string& when) {
            // Every file is whole, the old or the restored one; members.txt decides the members.
            const Snapshot after = snapshot(folder);
            for (const char* name : {"members.txt", "courses.txt", "settings.txt", "ttimes.txt", "rtimes.txt"})
                EXPECT_TRUE(after.at(name) == current.at(name) || after.at(name) == backup.at(name)) << name << " " << when;
            const bool restored = after.at("members.txt") == backup.at("members.txt");
            expectStartsConsistent(folder, restored ? backupNumbers : currentNumbers, when);
        });
}

TEST(RewriteFaults, SavingABackup) {
    Snapshot current, older;
    atEveryStep(
        [&](const std::string& folder) {
            makeClub(folder, 30, 10);
            current = snapshot(folder);
            const std::string place = folder + "/stick";
            std::filesystem::create_directory(place);
            makeClub(place, 12, 11);  // the backup made last week
            older = snapshot(place);
        },
        [](const std::string& folder) {
            ClubData data(folder);
            data.openDataFiles();
            FakePrompts prompts;
            prompts.answers = {core::PromptAnswer::Cancel};
            runClubBackup(data, prompts, BackupOperation::Save, folder + "/stick/");
        },
        [&](const std::string& folder, const std::string& when) {
            // Each copy is whole, last week's or today's (a failure while the copies take their names
            // can leave some of each; a restore rebuilds every index from the records).
            const Snapshot saved = snapshot(folder + "/stick");
            for (const char* name : kFiles)
                EXPECT_TRUE(saved.at(name) == current.at(name) || saved.at(name) == older.at(name)) << name << " " << when;
            EXPECT_EQ(snapshot(folder), current) << when;
            expectStartsConsistent(folder, numbersOf(folder), when);
        });
}
