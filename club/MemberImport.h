#pragma once
// Members taken from a spreadsheet file (CSV): the file read whatever its encoding and separator,
// its columns matched to member fields by their headers (or as the user maps them), every line
// checked and either taken as a new member record or refused with its reasons, and the members
// taken added all at once: under the folder lock, in one replacement of members.txt, with both
// member indexes rebuilt. A stop at any moment leaves the folder with none of them or all.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClubData.h"
#include "core/Csv.h"
#include "core/MemberRecord.h"
#include "core/Seams.h"
#include "handicap/Rules.h"

namespace club {

// The member fields a column can fill. A second street line joins the street and a province or
// state joins the city (", " between), since the record has one field for each.
enum class ImportField {
    Number, LastName, FirstName, Street, Street2, City, State, PostalCode, Phone1, Phone2, Sex, Class, Leagues, Index
};
inline constexpr int ImportFieldCount = 14;

// The field's name on the mapping screen and in refusals.
const char* importFieldName(ImportField field);

// A header as it is matched: letters and digits only, in lower case ("Phone (home)" -> "phonehome").
std::string headerKey(std::string_view header);
// The field a header names, when it is one of the spellings clubs use for it.
std::optional<ImportField> fieldForHeader(std::string_view header);

// The file column each field is taken from; -1 for none.
using ColumnMap = std::array<int, ImportFieldCount>;
inline int& columnOf(ColumnMap& map, ImportField f) { return map[static_cast<std::size_t>(f)]; }
inline int columnOf(const ColumnMap& map, ImportField f) { return map[static_cast<std::size_t>(f)]; }

// A file as the import sees it: its rows and the header row (the first row with anything on it).
struct ImportFile {
    core::CsvTable table;
    int headerRow = -1;                // index into table.rows; -1 when the file has no row at all
    std::vector<std::string> headers;  // trimmed
};
ImportFile readImportFile(const std::vector<std::uint8_t>& bytes);

// Each field from the first column whose header names it; unknown columns are left out.
ColumnMap suggestColumns(const std::vector<std::string>& headers);

struct ImportedMember {
    int line = 0;              // file line the member's row starts on
    int number = 0;            // member number
    bool numberDrawn = false;  // the file gave none; drawn as the settings say
    std::size_t entries = 0;   // its entries in the plan
};

struct ImportRefusal {
    int line = 0;
    std::vector<std::string> reasons;
    // "Line 7: reason; reason"
    std::string text() const;
};

// What a line gives a new member's record, checked and in record text (upper case,
// Windows-1252), kept from the check to the writing of the record.
struct ImportedEntries {
    decltype(core::MemberRecord::LastName) lastName;
    decltype(core::MemberRecord::FirstName) firstName;
    decltype(core::MemberRecord::Street) street;
    decltype(core::MemberRecord::City) city;
    decltype(core::MemberRecord::PostalCode) postalCode;
    decltype(core::MemberRecord::Phone1) phone1;
    decltype(core::MemberRecord::Phone2) phone2;
    std::array<char, 3> leagues{' ', ' ', ' '};
    std::int8_t sex = 0;
    std::int8_t classCode = 0;
    bool hasIndex = false;
    double index = 0;
};

struct ImportPlan {
    std::vector<ImportedMember> members;  // in file order
    std::vector<ImportRefusal> refused;   // in file order
    int skipped = 0;                      // lines of nothing but separators
    std::string problem;                  // why nothing in the file can be taken (no header, no name column)

    // Member i of members as it will be stored.
    core::MemberRecord record(std::size_t i) const;
    // Member i's record as members.txt holds it, into RecordSize bytes at image (all zeros).
    // The records are made as they are written: a whole member file of them is never in memory.
    void encode(std::size_t i, std::uint8_t* image) const;

    // What the records are made from: the lines' entries, and the club's home course and rules at
    // the check (the starting handicap figures are theirs).
    std::vector<ImportedEntries> entries;
    core::CourseRecord home;
    handicap::Rules rules = handicap::Rules::Usga;
};

// Every line after the header checked against the club as it is now (numbers in use, the codes
// the settings draw, the rules for the starting handicap figures). Writes nothing.
ImportPlan planImport(const ImportFile& file, const ColumnMap& columns, const core::ClubData& data,
                      core::Random& random);

struct ImportResult {
    enum class Outcome { Added, NothingToAdd, NotWritten };
    Outcome outcome = Outcome::NothingToAdd;
    int added = 0;
    // Lines of the plan refused at the last moment: another computer gave the number away meanwhile.
    std::vector<ImportRefusal> refused;
    std::string message;
    bool addedAll() const { return outcome == Outcome::Added && refused.empty(); }
};

inline constexpr const char* ImportNotWrittenMessage = "Members Not Imported! The Member File Was Left As It Was.";

// The plan's members added: under the folder lock, members.txt and its indexes read again, each
// number checked once more, then members.txt replaced whole by itself and the new records, and
// both member indexes rebuilt from it and written.
ImportResult addImportedMembers(core::ClubData& data, const ImportPlan& plan);

// The whole import in one call, columns matched by their headers: read, check, add.
ImportResult importMembers(core::ClubData& data, const std::vector<std::uint8_t>& bytes, core::Random& random,
                           ImportPlan* planOut = nullptr);

}  // namespace club
