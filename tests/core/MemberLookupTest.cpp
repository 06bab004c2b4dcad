// The member pick list reads only the fields its lines show, and adding a member puts its number
// in place instead of sorting again: both must give exactly what the plain way gives (every
// record read whole; the grown index sorted by the exchange sort).
#include <gtest/gtest.h>

#include <fstream>

#include "core/ExchangeSort.h"
#include "core/MemberIndex.h"
#include "support/Doubles.h"

using namespace core;
using testing_support::TempDir;

namespace {

struct Lcg {
    std::uint32_t state;
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    }
};

// Names that share prefixes, one with a leading blank, one in lower case, one above 127.
const char* const kNames[] = {"SMITH", "SMITHERS", "SMALL", " SMITH", "smith", "M\xDCLLER", "MACDONALD", "S", "", "LEE"};

// members.txt with `count` members of assorted names, figures and numbers, and a torn last record.
std::vector<MemberRecord> writeClub(const std::string& path, int count, std::uint32_t seed) {
    Lcg rng{seed};
    std::vector<MemberRecord> out(static_cast<std::size_t>(count));
    std::ofstream file(path, std::ios::binary);
    for (auto& m : out) {
        m.MemberNumber = static_cast<std::int16_t>(rng.below(3000) - 10);
        m.LastName = kNames[rng.below(static_cast<int>(std::size(kNames)))];
        m.FirstName = rng.below(2) ? "PAT" : "ALEXANDRA JO";
        m.HandicapIndex18 = static_cast<float>(rng.below(400)) / 10.0f - 5.0f;
        m.HandicapIndex9 = static_cast<float>(rng.below(200)) / 10.0f;
        m.TournamentIndex = rng.below(3) == 0 ? static_cast<float>(rng.below(300)) / 10.0f : 0.0f;
        const auto image = m.encode();
        file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    file.write("TORN", 4);
    return out;
}

// The plain lookup by letters: walk the name index, read each match whole, make its line.
std::vector<std::string> plainLookup(const std::string& text, PickListMode mode, const MemberIndexes& ix,
                                     const RecordFile<MemberRecord>& members) {
    std::vector<std::string> lines;
    for (const auto& e : ix.byName) {
        if (e.recordNo <= 0) continue;
        const std::string key = trimSpaces(e.keyText());
        if (text != "XX" && key.compare(0, text.size(), text) != 0) continue;
        if (auto m = members.read(e.recordNo)) lines.push_back(pickListLine(*m, mode));
    }
    return lines;
}

TEST(MemberPickList, LettersGiveTheLinesOfWholeRecordsReadOneByOne) {
    TempDir dir;
    writeClub(dir.file("members.txt"), 400, 7);
    RecordFile<MemberRecord> members;
    ASSERT_EQ(members.open(dir.file("members.txt")), 0);
    MemberIndexes ix;
    ix.rebuild(members);
    // Entries an index file may hold that no record answers: record 0, a negative one, one past the end.
    ix.byName.insert(ix.byName.begin() + 3, MemberNameEntry{0, {'S', 'M', 'I', 'T', 'H'}});
    ix.byName.insert(ix.byName.begin() + 5, MemberNameEntry{-4, {'S', 'M', 'I', 'T', 'H'}});
    ix.byName.push_back(MemberNameEntry{401, {'S', 'M', 'I', 'T', 'H'}});

    for (const char* typed : {"S", "SM", "SMITH", "SMITHERS", " SMI ", "XX", "M\xDC", "smi", "Q", "0"}) {
        const std::string text = trimSpaces(typed).substr(0, 5);
        for (PickListMode mode : {PickListMode::Plain, PickListMode::Indexes, PickListMode::ScoreEntry}) {
            SCOPED_TRACE(std::string(typed) + " mode " + std::to_string(static_cast<int>(mode)));
            const PickList list = fillMemberPickList(typed, mode, ix, members);
            EXPECT_EQ(list.lines, plainLookup(text, mode, ix, members));
            EXPECT_EQ(list.selected, -1);
            EXPECT_FALSE(list.beep);
        }
    }
    EXPECT_EQ(fillMemberPickList("XX", PickListMode::Plain, ix, members).lines.size(), 400u);
    EXPECT_GT(fillMemberPickList("SMITH", PickListMode::Indexes, ix, members).lines.size(), 40u);
}

TEST(MemberPickList, NoFileOrNoMembersGiveAnEmptyList) {
    TempDir dir;
    RecordFile<MemberRecord> closed;
    MemberIndexes ix;
    ix.byName.push_back(MemberNameEntry{1, {'S', 'M', 'I', 'T', 'H'}});
    EXPECT_TRUE(fillMemberPickList("SMITH", PickListMode::Plain, ix, closed).lines.empty());
    RecordFile<MemberRecord> empty;
    ASSERT_EQ(empty.open(dir.file("members.txt")), 0);
    EXPECT_TRUE(fillMemberPickList("XX", PickListMode::Indexes, ix, empty).lines.empty());
}

// Adding to an index as it may stand: the number index the grown one is compared with is sorted
// by the exchange sort, whatever order the old one was in.
MemberIndexes grownByExchangeSort(MemberIndexes ix, int recordNo, int number, const FixedText<15>& name) {
    ix.byNumber.push_back({static_cast<std::int16_t>(recordNo), static_cast<std::int16_t>(number)});
    exchangeSort(ix.byNumber, [](const auto& a, const auto& b) { return a.memberNumber > b.memberNumber; });
    ix.byName.push_back({static_cast<std::int16_t>(recordNo), nameKey(name)});
    ix.sortByName();
    return ix;
}

TEST(MemberIndexAdd, GivesTheBytesOfAFullSort) {
    auto indexOf = [](std::vector<int> numbers) {
        MemberIndexes ix;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            ix.byNumber.push_back({static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(numbers[i])});
            ix.byName.push_back({static_cast<std::int16_t>(i + 1), nameKey(i % 2 ? "SMITH" : "BROWN")});
        }
        return ix;
    };
    struct Case {
        const char* what;
        std::vector<int> numbers;  // the number index as it stands, element 1 first
        int added;
    };
    const Case cases[] = {
        {"into an empty index", {}, 500},
        {"before every number", {100, 200, 300}, 50},
        {"between two numbers", {100, 200, 300}, 250},
        {"after every number", {100, 200, 300}, 301},
        {"a negative number first", {-3, 100, 200}, -7},
        {"a number already there", {100, 200, 200, 300}, 200},
        {"a number equal to one unique number", {100, 200, 300}, 200},
        {"an index out of order", {300, 100, 200}, 150},
        {"an index with repeats", {100, 100, 200}, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemberIndexes ix = indexOf(c.numbers);
        const int recordNo = static_cast<int>(c.numbers.size()) + 1;
        const MemberIndexes expected = grownByExchangeSort(ix, recordNo, c.added, "SMALL");
        ix.add(recordNo, c.added, "SMALL");
        EXPECT_EQ(ix.numberFileImage(), expected.numberFileImage());
        EXPECT_EQ(ix.nameFileImage(), expected.nameFileImage());
    }

    // Many unique numbers added one by one, in no order.
    Lcg rng{11};
    MemberIndexes ix, expected;
    std::vector<bool> used(20000);
    for (int recordNo = 1; recordNo <= 600; ++recordNo) {
        int number = 0;
        do number = 1 + rng.below(19999);
        while (used[static_cast<std::size_t>(number)]);
        used[static_cast<std::size_t>(number)] = true;
        const FixedText<15> name = kNames[rng.below(static_cast<int>(std::size(kNames)))];
        expected = grownByExchangeSort(expected, recordNo, number, name);
        ix.add(recordNo, number, name);
    }
    EXPECT_EQ(ix.numberFileImage(), expected.numberFileImage());
    EXPECT_EQ(ix.nameFileImage(), expected.nameFileImage());
}

}  // namespace
