#include "core/MemberIndex.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cstring>

#include "core/Dates.h"
#include "core/ExchangeSort.h"
#include "core/Format.h"

namespace core {

std::array<char, 5> nameKey(const FixedText<15>& lastName) {
    std::array<char, 5> key{};
    std::memcpy(key.data(), lastName.bytes.data(), key.size());
    return key;
}

namespace {
std::int16_t le16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }
void put16(std::vector<std::uint8_t>& out, std::int16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xff));
}
}  // namespace

// When no member number repeats there is only one ascending order, whichever sort makes it, so a
// library sort gives exactly what the exchange sort would, in a fraction of the time. Repeated
// numbers leave the order of the equals to the exchange sort.
void MemberIndexes::sortByNumber() {
    std::vector<std::uint64_t> seen(65536 / 64);
    bool distinct = true;
    for (const auto& e : byNumber) {
        const auto v = static_cast<std::uint16_t>(e.memberNumber);
        std::uint64_t& word = seen[v / 64];
        const std::uint64_t bit = std::uint64_t{1} << (v % 64);
        if (word & bit) {
            distinct = false;
            break;
        }
        word |= bit;
    }
    if (distinct)
        std::sort(byNumber.begin(), byNumber.end(),
                  [](const MemberNumberEntry& a, const MemberNumberEntry& b) { return a.memberNumber < b.memberNumber; });
    else
        exchangeSort(byNumber, [](const MemberNumberEntry& a, const MemberNumberEntry& b) { return a.memberNumber > b.memberNumber; });
}

// Name keys repeat (families, common names), so the exchange sort must decide the order of equals.
// It runs on each key packed into one integer that compares as the five unsigned characters do,
// with the record number beside it: the same comparisons and exchanges, far cheaper.
void MemberIndexes::sortByName() {
    std::vector<std::uint64_t> packed;
    packed.reserve(byName.size());
    for (const auto& e : byName) {
        std::uint64_t v = 0;
        for (char c : e.key) v = (v << 8) | static_cast<unsigned char>(c);
        packed.push_back((v << 16) | static_cast<std::uint16_t>(e.recordNo));
    }
    exchangeSort(packed, [](std::uint64_t a, std::uint64_t b) { return (a >> 16) > (b >> 16); });
    for (std::size_t i = 0; i < packed.size(); ++i) {
        MemberNameEntry& e = byName[i];
        e.recordNo = static_cast<std::int16_t>(static_cast<std::uint16_t>(packed[i] & 0xffff));
        std::uint64_t v = packed[i] >> 16;
        for (std::size_t k = e.key.size(); k-- > 0; v >>= 8) e.key[k] = static_cast<char>(v & 0xff);
    }
}

std::optional<int> MemberIndexes::findRecord(int memberNumber) const {
    int low = 1, high = static_cast<int>(byNumber.size());
    while (high >= low) {
        int mid = (low + high) / 2;
        const auto& e = byNumber[static_cast<std::size_t>(mid - 1)];
        if (e.memberNumber == memberNumber) return e.recordNo;
        if (e.memberNumber > memberNumber) high = mid - 1;
        else low = mid + 1;
    }
    return std::nullopt;
}

void MemberIndexes::add(int recordNo, int memberNumber, const FixedText<15>& lastName) {
    const MemberNumberEntry entry{static_cast<std::int16_t>(recordNo), static_cast<std::int16_t>(memberNumber)};
    // With the index strictly ascending and the new number not in it there is one ascending order
    // of the grown index, so putting the entry in its place gives the bytes a full sort would.
    const auto byValue = [](const MemberNumberEntry& a, const MemberNumberEntry& b) { return a.memberNumber < b.memberNumber; };
    const bool ascending = std::adjacent_find(byNumber.begin(), byNumber.end(), [](const auto& a, const auto& b) {
                               return a.memberNumber >= b.memberNumber;
                           }) == byNumber.end();
    const auto place = std::lower_bound(byNumber.begin(), byNumber.end(), entry, byValue);
    if (ascending && (place == byNumber.end() || place->memberNumber != entry.memberNumber)) {
        byNumber.insert(place, entry);
    } else {
        byNumber.push_back(entry);
        sortByNumber();
    }
    byName.push_back({static_cast<std::int16_t>(recordNo), nameKey(lastName)});
    sortByName();
}

void MemberIndexes::change(int recordNo, int oldNumber, int newNumber, const FixedText<15>& oldName,
                           const FixedText<15>& newName) {
    if (!(oldName == newName)) {
        for (auto& e : byName)
            if (e.recordNo == recordNo) e.key = nameKey(newName);
        sortByName();
    }
    if (oldNumber != newNumber) {
        for (auto& e : byNumber)
            if (e.recordNo == recordNo) e.memberNumber = static_cast<std::int16_t>(newNumber);
        sortByNumber();
    }
}

void MemberIndexes::rebuild(const RecordFile<MemberRecord>& members) { rebuild(members, members.count()); }

int MemberIndexes::rebuild(const RecordFile<MemberRecord>& members, int count) {
    clear();
    const auto size = static_cast<std::size_t>(count > 0 ? count : 0);
    byNumber.resize(size);
    byName.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        byNumber[i].recordNo = static_cast<std::int16_t>(i + 1);
        byName[i].recordNo = static_cast<std::int16_t>(i + 1);
    }
    // Only two fields of each record matter here; the rest is never decoded.
    static const std::size_t numberAt = fieldOffset(&MemberRecord::MemberNumber);
    static const std::size_t nameAt = fieldOffset(&MemberRecord::LastName);
    const int visited = members.forEachImageUpTo(static_cast<int>(size), [&](int n, const std::uint8_t* image) {
        const auto i = static_cast<std::size_t>(n - 1);
        byNumber[i].memberNumber = le16(image + numberAt);
        std::memcpy(byName[i].key.data(), image + nameAt, byName[i].key.size());
    });
    // Entries are still in record order here: cutting the tail drops exactly the records not read.
    byNumber.resize(static_cast<std::size_t>(visited));
    byName.resize(static_cast<std::size_t>(visited));
    sortByNumber();
    sortByName();
    return visited;
}

namespace {
// Every record number 1..count exactly once.
template <typename Entry>
bool coversEveryRecordOnce(const std::vector<Entry>& entries, int count) {
    if (count < 0 || count > MaxRecords || entries.size() != static_cast<std::size_t>(count)) return false;
    // On the stack: start-up runs this on every entry it reads, and a fresh allocation's first touch
    // would cost more than the check.
    std::bitset<MaxRecords + 1> seen;
    for (const auto& e : entries) {
        if (e.recordNo < 1 || e.recordNo > count || seen[static_cast<std::size_t>(e.recordNo)]) return false;
        seen.set(static_cast<std::size_t>(e.recordNo));
    }
    return true;
}

// Byte order, as unsigned characters (memcmp's order).
bool keyBefore(const std::array<char, 5>& a, const std::array<char, 5>& b) {
    return std::memcmp(a.data(), b.data(), a.size()) < 0;
}
}  // namespace

bool MemberIndexes::usableNumberEntries(const std::vector<MemberNumberEntry>& entries, int count) {
    if (!coversEveryRecordOnce(entries, count)) return false;
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].memberNumber < entries[i - 1].memberNumber) return false;
    return true;
}

bool MemberIndexes::usableNameEntries(const std::vector<MemberNameEntry>& entries, int count) {
    if (!coversEveryRecordOnce(entries, count)) return false;
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (keyBefore(entries[i].key, entries[i - 1].key)) return false;
    return true;
}

bool MemberIndexes::agreesWith(const RecordFile<MemberRecord>& members) const {
    const int count = members.count();
    if (!usableNumberEntries(byNumber, count) || !usableNameEntries(byName, count)) return false;
    std::vector<std::int16_t> numbers(static_cast<std::size_t>(count) + 1, 0);
    std::vector<std::array<char, 5>> keys(static_cast<std::size_t>(count) + 1);
    static const std::size_t numberAt = fieldOffset(&MemberRecord::MemberNumber);
    static const std::size_t nameAt = fieldOffset(&MemberRecord::LastName);
    const int visited = members.forEachImageUpTo(count, [&](int n, const std::uint8_t* image) {
        numbers[static_cast<std::size_t>(n)] = le16(image + numberAt);
        std::memcpy(keys[static_cast<std::size_t>(n)].data(), image + nameAt, 5);
    });
    if (visited != count) return false;
    for (const auto& e : byNumber)
        if (numbers[static_cast<std::size_t>(e.recordNo)] != e.memberNumber) return false;
    for (const auto& e : byName)
        if (keys[static_cast<std::size_t>(e.recordNo)] != e.key) return false;
    return true;
}

NumberLookup lookUpMemberNumber(const MemberIndexes& indexes, const RecordFile<MemberRecord>& members, int memberNumber) {
    NumberLookup out;
    if (memberNumber <= 0 || memberNumber > MaxRecords) return out;
    if (auto rec = indexes.findRecord(memberNumber)) {
        auto m = members.read(*rec);
        if (m && m->MemberNumber == memberNumber) {
            out.recordNo = *rec;
            out.member = std::move(m);
            return out;
        }
        out.indexStale = true;
    }
    static const std::size_t numberAt = fieldOffset(&MemberRecord::MemberNumber);
    int found = 0;
    members.forEachImage([&](int n, const std::uint8_t* image) {
        if (found == 0 && le16(image + numberAt) == memberNumber) found = n;
    });
    if (found != 0) {
        out.recordNo = found;
        out.indexStale = true;
    }
    return out;
}

std::vector<std::uint8_t> MemberIndexes::numberFileImage() const {
    std::vector<std::uint8_t> out;
    out.reserve(byNumber.size() * NumberEntrySize);
    for (const auto& e : byNumber) {
        put16(out, e.recordNo);
        put16(out, e.memberNumber);
    }
    return out;
}

std::vector<std::uint8_t> MemberIndexes::nameFileImage() const {
    std::vector<std::uint8_t> out;
    out.reserve(byName.size() * NameEntrySize);
    for (const auto& e : byName) {
        put16(out, e.recordNo);
        out.insert(out.end(), e.key.begin(), e.key.end());
    }
    return out;
}

std::vector<MemberNumberEntry> MemberIndexes::numberEntriesFrom(std::span<const std::uint8_t> bytes) {
    // Start-up reads only the index files, so turning them into entries is most of its work.
    std::vector<MemberNumberEntry> out(bytes.size() / NumberEntrySize);
    const std::uint8_t* p = bytes.data();
    for (MemberNumberEntry& e : out) {
        e = {le16(p), le16(p + 2)};
        p += NumberEntrySize;
    }
    return out;
}

std::vector<MemberNameEntry> MemberIndexes::nameEntriesFrom(std::span<const std::uint8_t> bytes) {
    std::vector<MemberNameEntry> out(bytes.size() / NameEntrySize);
    const std::uint8_t* p = bytes.data();
    for (MemberNameEntry& e : out) {
        e.recordNo = le16(p);
        std::memcpy(e.key.data(), p + 2, e.key.size());
        p += NameEntrySize;
    }
    return out;
}

std::string pickListLine(const MemberRecord& m, PickListMode mode) {
    // Built in one string: a long list makes thousands of these while the user waits.
    std::string_view last(m.LastName.bytes.data(), m.LastName.bytes.size());
    while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
    while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
    char number[8];
    const int value = m.MemberNumber < 0 ? -m.MemberNumber : m.MemberNumber;
    const auto numberEnd = std::to_chars(number, number + sizeof number, value).ptr;
    std::string line;
    line.reserve(12 + last.size() + 1 + m.FirstName.bytes.size() + 50 + 6);
    if (mode == PickListMode::Indexes) {
        const double index18 = m.TournamentIndex != 0 ? m.TournamentIndex : m.HandicapIndex18;
        line += formatOneDecimal(index18, 4);
        line += ' ';
        line += formatOneDecimal(m.HandicapIndex9, 4);
        line += "  ";
    }
    line += last;
    line += ' ';
    line.append(m.FirstName.bytes.data(), m.FirstName.bytes.size());
    line.append(50, ' ');
    line.append(number, numberEnd);
    return line;
}

std::string numberAlignedLine(std::string_view line, std::size_t width) {
    std::size_t digits = line.size();
    while (digits > 0 && line[digits - 1] >= '0' && line[digits - 1] <= '9') --digits;
    const std::string_view number = line.substr(digits);
    constexpr std::size_t NumberWidth = 5;
    if (number.empty() || number.size() > NumberWidth || digits + NumberWidth > width) return std::string(line);
    std::string shown(line.substr(0, digits));
    shown.resize(width - number.size(), ' ');
    shown += number;
    return shown;
}

int memberNumberFromLine(std::string_view line) {
    std::string_view tail = line.size() > 5 ? line.substr(line.size() - 5) : line;
    return static_cast<int>(leadingValue(tail));
}

namespace {
// Where the fields a pick-list line shows sit in a member record.
struct LineFieldPlaces {
    std::size_t lastName = fieldOffset(&MemberRecord::LastName);
    std::size_t firstName = fieldOffset(&MemberRecord::FirstName);
    std::size_t number = fieldOffset(&MemberRecord::MemberNumber);
    std::size_t index18 = fieldOffset(&MemberRecord::HandicapIndex18);
    std::size_t tournament = fieldOffset(&MemberRecord::TournamentIndex);
    std::size_t index9 = fieldOffset(&MemberRecord::HandicapIndex9);
};

template <typename Field>
void decodeAt(const std::uint8_t* image, std::size_t offset, Field& field) {
    FieldReader in(image + offset);
    in(field);
}
}  // namespace

PickList fillMemberPickList(std::string_view typed, PickListMode mode, const MemberIndexes& indexes,
                            const RecordFile<MemberRecord>& members) {
    PickList out;
    std::string text = trimSpaces(typed);
    if (text.size() > 5) text.resize(5);

    long number = leadingValue(text);
    if (number > 0) {
        NumberLookup found = lookUpMemberNumber(indexes, members, static_cast<int>(number > MaxRecords ? 0 : number));
        // The record read to confirm the number is the one listed: one read call, not two.
        auto m = found.member ? std::move(found.member) : found.recordNo ? members.read(*found.recordNo) : std::nullopt;
        if (!m) {
            out.beep = true;
            return out;
        }
        out.lines.push_back(pickListLine(*m, mode));
        if (mode != PickListMode::Indexes) out.selected = 0;
        return out;
    }
    // A long list visits many records: the file is seen in place once (no read call per member),
    // and of each record only the fields the line shows are decoded, into one reused record.
    static const LineFieldPlaces at;
    const bool everyone = text == "XX";
    const auto records = members.images(members.count());
    const int count = records.count();
    MemberRecord m;
    if (everyone) out.lines.reserve(indexes.byName.size());
    for (const auto& e : indexes.byName) {
        if (e.recordNo <= 0 || e.recordNo > count) continue;
        if (!everyone) {
            std::string_view key(e.key.data(), e.key.size());
            while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
            while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
            if (key.size() < text.size() || key.compare(0, text.size(), text) != 0) continue;
        }
        const std::uint8_t* image = records.image(e.recordNo);
        decodeAt(image, at.lastName, m.LastName);
        decodeAt(image, at.firstName, m.FirstName);
        decodeAt(image, at.number, m.MemberNumber);
        if (mode == PickListMode::Indexes) {
            decodeAt(image, at.index18, m.HandicapIndex18);
            decodeAt(image, at.tournament, m.TournamentIndex);
            decodeAt(image, at.index9, m.HandicapIndex9);
        }
        out.lines.push_back(pickListLine(m, mode));
    }
    return out;
}

}  // namespace core
