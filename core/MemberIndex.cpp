#include "core/MemberIndex.h"

#include <algorithm>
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
bool keyGreater(const std::array<char, 5>& a, const std::array<char, 5>& b) {
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

std::int16_t le16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }
void put16(std::vector<std::uint8_t>& out, std::int16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xff));
}
}  // namespace

void MemberIndexes::sortByNumber() {
    exchangeSort(byNumber, [](const MemberNumberEntry& a, const MemberNumberEntry& b) { return a.memberNumber > b.memberNumber; });
}

void MemberIndexes::sortByName() {
    exchangeSort(byName, [](const MemberNameEntry& a, const MemberNameEntry& b) { return keyGreater(a.key, b.key); });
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
    byNumber.push_back({static_cast<std::int16_t>(recordNo), static_cast<std::int16_t>(memberNumber)});
    byName.push_back({static_cast<std::int16_t>(recordNo), nameKey(lastName)});
    sortByNumber();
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

void MemberIndexes::rebuild(const RecordFile<MemberRecord>& members) {
    clear();
    const int count = members.count();
    byNumber.reserve(static_cast<std::size_t>(count));
    byName.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n) {
        MemberRecord m = members.read(n).value_or(MemberRecord{});
        byNumber.push_back({static_cast<std::int16_t>(n), m.MemberNumber});
        byName.push_back({static_cast<std::int16_t>(n), nameKey(m.LastName)});
    }
    sortByNumber();
    sortByName();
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

std::vector<MemberNumberEntry> MemberIndexes::numberEntriesFrom(const std::vector<std::uint8_t>& bytes) {
    std::vector<MemberNumberEntry> out;
    for (std::size_t i = 0; i + NumberEntrySize <= bytes.size(); i += NumberEntrySize)
        out.push_back({le16(&bytes[i]), le16(&bytes[i + 2])});
    return out;
}

std::vector<MemberNameEntry> MemberIndexes::nameEntriesFrom(const std::vector<std::uint8_t>& bytes) {
    std::vector<MemberNameEntry> out;
    for (std::size_t i = 0; i + NameEntrySize <= bytes.size(); i += NameEntrySize) {
        MemberNameEntry e;
        e.recordNo = le16(&bytes[i]);
        std::memcpy(e.key.data(), &bytes[i + 2], e.key.size());
        out.push_back(e);
    }
    return out;
}

std::string pickListLine(const MemberRecord& m, PickListMode mode) {
    std::string line = m.LastName.trimmed() + " " + m.FirstName.str() + std::string(50, ' ') +
                       std::to_string(m.MemberNumber < 0 ? -m.MemberNumber : m.MemberNumber);
    if (mode != PickListMode::Indexes) return line;
    double index18 = m.TournamentIndex != 0 ? m.TournamentIndex : m.HandicapIndex18;
    return formatOneDecimal(index18, 4) + " " + formatOneDecimal(m.HandicapIndex9, 4) + "  " + line;
}

int memberNumberFromLine(std::string_view line) {
    std::string_view tail = line.size() > 5 ? line.substr(line.size() - 5) : line;
    return static_cast<int>(leadingValue(tail));
}

PickList fillMemberPickList(std::string_view typed, PickListMode mode, const MemberIndexes& indexes,
                            const RecordFile<MemberRecord>& members) {
    PickList out;
    std::string text = trimSpaces(typed);
    if (text.size() > 5) text.resize(5);

    long number = leadingValue(text);
    if (number > 0) {
        auto rec = indexes.findRecord(static_cast<int>(number));
        auto m = rec ? members.read(*rec) : std::nullopt;
        if (!m) {
            out.beep = true;
            return out;
        }
        out.lines.push_back(pickListLine(*m, mode));
        if (mode != PickListMode::Indexes) out.selected = 0;
        return out;
    }
    const bool everyone = text == "XX";
    for (const auto& e : indexes.byName) {
        if (e.recordNo <= 0) continue;
        if (!everyone) {
            std::string key = trimSpaces(e.keyText());
            if (key.compare(0, text.size(), text) != 0 || key.size() < text.size()) continue;
        }
        if (auto m = members.read(e.recordNo)) out.lines.push_back(pickListLine(*m, mode));
    }
    return out;
}

}  // namespace core
