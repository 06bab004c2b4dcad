#pragma once
// The member-number and member-name indexes, their files memix.txt and memnx.txt, and lookups.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/MemberRecord.h"
#include "core/RecordFile.h"

namespace core {

struct MemberNumberEntry {
    std::int16_t recordNo = 0;
    std::int16_t memberNumber = 0;
    bool operator==(const MemberNumberEntry&) const = default;
};

struct MemberNameEntry {
    std::int16_t recordNo = 0;
    std::array<char, 5> key{' ', ' ', ' ', ' ', ' '};
    bool operator==(const MemberNameEntry&) const = default;
    std::string keyText() const { return std::string(key.data(), key.size()); }
};

// The first five characters of a last name, as the name index keeps them.
std::array<char, 5> nameKey(const FixedText<15>& lastName);

class MemberIndexes {
public:
    static constexpr std::size_t NumberEntrySize = 4;
    static constexpr std::size_t NameEntrySize = 7;

    std::vector<MemberNumberEntry> byNumber;  // element 1 is byNumber[0]
    std::vector<MemberNameEntry> byName;

    void clear() { byNumber.clear(); byName.clear(); }
    void sortByNumber();
    void sortByName();
    // Binary search over the number index: the record number holding this member number.
    std::optional<int> findRecord(int memberNumber) const;
    // A new member appended as record recordNo: both indexes grow by one and are sorted.
    void add(int recordNo, int memberNumber, const FixedText<15>& lastName);
    // An edited member: only the entries of this record change, then the changed index is sorted.
    void change(int recordNo, int oldNumber, int newNumber, const FixedText<15>& oldName, const FixedText<15>& newName);
    // Both indexes from the records of members.txt, sorted.
    void rebuild(const RecordFile<MemberRecord>& members);
    // The same over records 1 to count only, a count the caller took once: records appended
    // meanwhile by another computer are left out, so the walk never outgrows the arrays. When the
    // file has shrunk meanwhile, the indexes hold only the records still there. Returns their number.
    int rebuild(const RecordFile<MemberRecord>& members, int count);

    // Whether entries read from an index file can serve `count` records: one entry per record,
    // every record number from 1 to count exactly once, in key order. Says nothing of whether
    // each record still holds its key; lookups check that against the record itself.
    static bool usableNumberEntries(const std::vector<MemberNumberEntry>& entries, int count);
    static bool usableNameEntries(const std::vector<MemberNameEntry>& entries, int count);
    // Both indexes usable for members.count() records, and every entry pointing at a record that
    // holds its key (reads every record).
    bool agreesWith(const RecordFile<MemberRecord>& members) const;

    std::vector<std::uint8_t> numberFileImage() const;
    std::vector<std::uint8_t> nameFileImage() const;
    // Entries decoded straight from a file's bytes (read or mapped), into one array of their number.
    static std::vector<MemberNumberEntry> numberEntriesFrom(std::span<const std::uint8_t> bytes);
    static std::vector<MemberNameEntry> nameEntriesFrom(std::span<const std::uint8_t> bytes);
};

// A lookup by member number checked against the record the index names.
struct NumberLookup {
    std::optional<int> recordNo;  // a record that holds the number, when there is one
    bool indexStale = false;      // the index named the wrong record, or missed a number the file has
    std::optional<MemberRecord> member;  // that record as read to confirm it (when the index was right)
};

// Binary search in the number index, then the record is read to confirm it holds the number.
// When it does not, or the index has no such number, members.txt itself is searched (one pass
// over the number fields), so a stale index never opens another member's record.
NumberLookup lookUpMemberNumber(const MemberIndexes& indexes, const RecordFile<MemberRecord>& members, int memberNumber);

// Lines of a member pick list, held as record text (Windows-1252 bytes).
enum class PickListMode { Plain, Indexes, ScoreEntry };

struct PickList {
    std::vector<std::string> lines;
    int selected = -1;  // line to select, -1 for none
    bool beep = false;  // a number was typed and no member has it
};

// "Last First<50 spaces>number", or with the index figures in front for the access screen.
std::string pickListLine(const MemberRecord& m, PickListMode mode);
// The member number a pick-list line carries in its last five characters.
int memberNumberFromLine(std::string_view line);
// A pick-list line as a list shows it: the member number right-aligned at the end of a line `width`
// characters wide, so the numbers of all lines stand in one column whatever the length of the last
// name. The last five characters still hold the number. A line without a number, or too wide to
// align, comes back as it is.
std::string numberAlignedLine(std::string_view line, std::size_t width);

// Typed text (at most five characters count): a number, "XX" for everyone, or leading letters of the last name.
PickList fillMemberPickList(std::string_view typed, PickListMode mode, const MemberIndexes& indexes,
                            const RecordFile<MemberRecord>& members);

}  // namespace core
