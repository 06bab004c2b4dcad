// The fast paths of the member-index rebuild must give exactly what the plain way gives: every
// record read whole, then the exchange sort over the full keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/CourseRecord.h"
#include "core/ExchangeSort.h"
#include "core/MemberIndex.h"
#include "core/SettingsRecord.h"
#include "support/Doubles.h"

using namespace core;
using testing_support::TempDir;

namespace {
// A fixed little sequence, so every run sorts the same data.
struct Lcg {
    std::uint32_t state;
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    }
};

// Keys with many repeats, lower case, a short one and characters above 127.
const char* const kNames[] = {"BROWN", "BROWNE", "BROWNING", "SMITH", "smith", "LEE", "M\xDCLLER", "M\xDC",
                              "MACDONALD", "MACDOUGALL", "\xC9MILE", "O'NEIL", "", "ZZ"};

std::vector<MemberRecord> someMembers(int count, int numberRange, std::uint32_t seed) {
    Lcg rng{seed};
    std::vector<MemberRecord> out(static_cast<std::size_t>(count));
    for (auto& m : out) {
        m.MemberNumber = static_cast<std::int16_t>(rng.below(numberRange) - (numberRange > 100 ? 0 : 5));
        m.LastName = kNames[rng.below(static_cast<int>(std::size(kNames)))];
        m.FirstName = "PAT";
    }
    return out;
}

// The plain rebuild: read each record, then the exchange sort on the decoded fields.
MemberIndexes reference(const std::vector<MemberRecord>& ms) {
    MemberIndexes ix;
    for (std::size_t i = 0; i < ms.size(); ++i) {
        ix.byNumber.push_back({static_cast<std::int16_t>(i + 1), ms[i].MemberNumber});
        ix.byName.push_back({static_cast<std::int16_t>(i + 1), nameKey(ms[i].LastName)});
    }
    exchangeSort(ix.byNumber, [](const auto& a, const auto& b) { return a.memberNumber > b.memberNumber; });
    exchangeSort(ix.byName, [](const auto& a, const auto& b) {
        return std::lexicographical_compare(b.key.begin(), b.key.end(), a.key.begin(), a.key.end(),
                                            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
    });
    return ix;
}

void writeMembers(const std::string& path, const std::vector<MemberRecord>& ms, const std::string& tail = {}) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& m : ms) {
        auto img = m.encode();
        out.write(reinterpret_cast<const char*>(img.data()), static_cast<std::streamsize>(img.size()));
    }
    out << tail;
}

// The exchange passes as they were first written: each stage repeats passes over the array,
// exchanging gap-apart neighbours that are out of order, until a pass exchanges nothing.
template <typename T, typename Greater>
void exchangePasses(std::vector<T>& a, Greater greater) {
    const int n = static_cast<int>(a.size());
    for (int gap = n / 2; gap > 0; gap /= 2) {
        int limit = n - gap;
        for (;;) {
            int lastExchange = 0;
            for (int i = 1; i <= limit; ++i) {
                if (greater(a[static_cast<std::size_t>(i - 1)], a[static_cast<std::size_t>(i - 1 + gap)])) {
                    std::swap(a[static_cast<std::size_t>(i - 1)], a[static_cast<std::size_t>(i - 1 + gap)]);
                    lastExchange = i;
                }
            }
            if (lastExchange == 0) break;
            limit = lastExchange;
        }
    }
}
}  // namespace

// Index files and listings keep the order of equal keys the exchange passes leave, so the sort
// must leave every element exactly where they do, ties included.
TEST(ExchangeSort, LeavesEveryElementWhereTheExchangePassesLeaveIt) {
    Lcg rng{7};
    for (int size : {0, 1, 2, 3, 5, 16, 17, 100, 255, 1000, 5003}) {
        for (int keys : {1, 2, 7, 1000}) {
            std::vector<std::pair<int, int>> items;  // (key, position first held)
            for (int i = 0; i < size; ++i) items.emplace_back(rng.below(keys), i);
            if (keys == 7 && size > 3) std::reverse(items.begin(), items.end());  // the worst order
            auto expected = items;
            exchangePasses(expected, [](const auto& a, const auto& b) { return a.first > b.first; });
            exchangeSort(items, [](const auto& a, const auto& b) { return a.first > b.first; });
            ASSERT_EQ(items, expected) << size << " items, " << keys << " keys";
        }
    }
}

TEST(FieldOffset, FoundFromTheFieldList) {
    EXPECT_EQ(fieldOffset(&MemberRecord::FirstName), 0u);
    EXPECT_EQ(fieldOffset(&MemberRecord::LastName), 12u);
    EXPECT_EQ(fieldOffset(&MemberRecord::MemberNumber), 188u);
    EXPECT_EQ(fieldOffset(&MemberRecord::Differential), 227u);
    EXPECT_EQ(fieldOffset(&MemberRecord::TournDateKey), 1323u);
    EXPECT_EQ(fieldOffset(&SettingsRecord::HostDir), 13u);
    EXPECT_EQ(fieldOffset(&SettingsRecord::UsgaRules), 1710u);
    EXPECT_EQ(fieldOffset(&CourseRecord::LadyStdSet), 478u);
}

// Sizes around the read block (88 member records) and the sort's stages; numbers distinct,
// repeated, and negative as a damaged file may hold them.
TEST(MemberIndexRebuild, SameIndexesAsReadingEveryRecordWhole) {
    struct Case {
        int members, numberRange;
        std::uint32_t seed;
    };
    for (auto c : {Case{1, 1000, 1}, Case{2, 1000, 2}, Case{87, 30000, 3}, Case{88, 30000, 4}, Case{89, 30000, 5},
                   Case{500, 20, 6}, Case{1000, 32767, 7}, Case{1500, 900, 8}}) {
        SCOPED_TRACE(c.members);
        TempDir dir;
        auto ms = someMembers(c.members, c.numberRange, c.seed);
        if (c.numberRange > 20000) {  // distinct numbers: the fast number sort applies
            for (std::size_t i = 0; i < ms.size(); ++i) ms[i].MemberNumber = static_cast<std::int16_t>((i * 7919) % 32749 + 1);
        }
        writeMembers(dir.file("members.txt"), ms, "partial");
        RecordFile<MemberRecord> file;
        ASSERT_EQ(file.open(dir.file("members.txt")), 0);
        MemberIndexes built;
        built.rebuild(file);
        const MemberIndexes expected = reference(ms);
        EXPECT_EQ(built.byNumber, expected.byNumber);
        EXPECT_EQ(built.byName, expected.byName);
    }
}

TEST(MemberIndexRebuild, EmptyFileGivesEmptyIndexes) {
    TempDir dir;
    RecordFile<MemberRecord> file;
    ASSERT_EQ(file.open(dir.file("members.txt")), 0);
    MemberIndexes built;
    built.add(1, 5, FixedText<15>("OLD"));
    built.rebuild(file);
    EXPECT_TRUE(built.byNumber.empty());
    EXPECT_TRUE(built.byName.empty());
}

TEST(RecordFile, ForEachImageVisitsWholeRecordsInOrder) {
    TempDir dir;
    auto ms = someMembers(200, 30000, 9);
    writeMembers(dir.file("members.txt"), ms, std::string(1000, 'x'));
    RecordFile<MemberRecord> file;
    ASSERT_EQ(file.open(dir.file("members.txt")), 0);
    int next = 1;
    file.forEachImage([&](int n, const std::uint8_t* image) {
        ASSERT_EQ(n, next++);
        EXPECT_EQ(MemberRecord::decode(image).encode(), ms[static_cast<std::size_t>(n - 1)].encode());
    });
    EXPECT_EQ(next, 201);
}

// A listing sees the records in place: up to the count it took, whole records only, and still the
// file it started on when a purge puts a new file under the name meanwhile.
TEST(RecordFile, ImagesSeeTheCountedWholeRecordsOfTheFileTheyStartedOn) {
    TempDir dir;
    auto ms = someMembers(150, 30000, 5);
    writeMembers(dir.file("members.txt"), ms, std::string(700, 'x'));
    RecordFile<MemberRecord> file;
    ASSERT_EQ(file.open(dir.file("members.txt")), 0);

    struct Case {
        int limit, expected;
    };
    for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{90, 90}, Case{150, 150}, Case{400, 150}}) {
        SCOPED_TRACE(c.limit);
        const auto images = file.images(c.limit);
        ASSERT_EQ(images.count(), c.expected);
        for (int n = 1; n <= images.count(); ++n)
            ASSERT_EQ(MemberRecord::decode(images.image(n)).encode(), ms[static_cast<std::size_t>(n - 1)].encode());
    }

    const auto images = file.images();
    writeMembers(dir.file("members.new"), someMembers(10, 30000, 6));
    ASSERT_EQ(std::rename(dir.file("members.new").c_str(), dir.file("members.txt").c_str()), 0);
    ASSERT_EQ(images.count(), 150);
    EXPECT_EQ(MemberRecord::decode(images.image(150)).encode(), ms[149].encode());
}

// Another computer appending while this one rebuilds: the arrays are sized from the count taken
// first, and the walk stops there however far the file has grown; a file that shrank gives only
// the records still there.
TEST(MemberIndexRebuild, WalksExactlyTheCountTakenFirst) {
    TempDir dir;
    auto ms = someMembers(300, 30000, 11);
    writeMembers(dir.file("members.txt"), ms);
    RecordFile<MemberRecord> file;
    ASSERT_EQ(file.open(dir.file("members.txt")), 0);

    MemberIndexes built;
    EXPECT_EQ(built.rebuild(file, 120), 120);
    const MemberIndexes expected = reference(std::vector<MemberRecord>(ms.begin(), ms.begin() + 120));
    EXPECT_EQ(built.byNumber, expected.byNumber);
    EXPECT_EQ(built.byName, expected.byName);

    EXPECT_EQ(built.rebuild(file, 500), 300);
    EXPECT_EQ(built.byNumber.size(), 300u);
    EXPECT_EQ(built.byName.size(), 300u);
    EXPECT_TRUE(MemberIndexes::usableNumberEntries(built.byNumber, 300));
    EXPECT_TRUE(MemberIndexes::usableNameEntries(built.byName, 300));
    EXPECT_TRUE(built.agreesWith(file));
}

// What an index file must be to be taken without reading members.txt.
TEST(MemberIndexes, UsableOnlyWithEachRecordOnceInKeyOrder) {
    using E = MemberNumberEntry;
    struct Case {
        std::vector<E> entries;
        int count;
        bool usable;
    } cases[] = {
        {{{2, 10}, {1, 20}, {3, 20}}, 3, true},
        {{}, 0, true},
        {{{2, 10}, {1, 20}}, 3, false},            // short
        {{{2, 10}, {1, 20}, {3, 20}}, 2, false},   // long
        {{{2, 10}, {2, 20}, {3, 30}}, 3, false},   // a record twice
        {{{0, 10}, {1, 20}, {3, 30}}, 3, false},   // no record 0
        {{{4, 10}, {1, 20}, {3, 30}}, 3, false},   // past the file
        {{{-1, 10}, {1, 20}, {3, 30}}, 3, false},  // negative
        {{{2, 30}, {1, 20}, {3, 40}}, 3, false},   // out of order
    };
    for (const auto& c : cases) EXPECT_EQ(MemberIndexes::usableNumberEntries(c.entries, c.count), c.usable);
    std::vector<MemberNameEntry> names(2);
    names[0] = {1, {'S', 'M', 'I', 'T', 'H'}};
    names[1] = {2, {'\xC9', 'M', 'I', 'L', 'E'}};  // above 127 sorts after letters
    EXPECT_TRUE(MemberIndexes::usableNameEntries(names, 2));
    std::swap(names[0], names[1]);
    EXPECT_FALSE(MemberIndexes::usableNameEntries(names, 2));
}
