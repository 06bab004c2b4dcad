#include "club/MemberImport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <type_traits>

#include "club/Membership.h"
#include "core/Journal.h"
#include "core/KeyFilter.h"
#include "core/Parallel.h"
#include "core/Rounding.h"
#include "core/SafeFile.h"
#include "handicap/Rules.h"
#include "handicap/StandardRatings.h"

namespace club {

namespace {

// A key has to be written as headerKey() leaves a header, in lower-case letters and digits,
// because whole strings are compared: "memberno" can match, "Member No" never could.
struct FieldSpelling {
    ImportField field;
    const char* name;
    std::vector<std::string> keys;  // header keys (headerKey) that name the field
};

// Searched from the top and the first hit wins, so a key put under two fields would go to the
// earlier one. A field without a row here could not be matched to a header and would have an empty
// name in refusals.
const std::vector<FieldSpelling>& spellings() {
    static const std::vector<FieldSpelling> table{
        {ImportField::Number, "Member No",
         {"memberno", "membernumber", "membernum", "memberid", "membercode", "mbr", "mbrno", "mbrnum", "mbrnumber",
          "number", "no", "num", "nr", "code"}},
        {ImportField::LastName, "Last Name", {"lastname", "surname", "familyname", "last", "lname"}},
        {ImportField::FirstName, "First Name", {"firstname", "givenname", "first", "forename", "fname", "christianname"}},
        {ImportField::Street, "Street",
         {"street", "streetaddress", "address", "address1", "addressline1", "addr", "addr1", "street1"}},
        {ImportField::Street2, "Street (second line)", {"address2", "addressline2", "addr2", "street2"}},
        {ImportField::City, "City", {"city", "town", "cityprovstate", "citystate", "cityprovince"}},
        {ImportField::State, "Province/State", {"state", "province", "prov", "provstate", "region"}},
        {ImportField::PostalCode, "Postal Code",
         {"postalcode", "zip", "zipcode", "postcode", "pcode", "postal", "pcodezip", "zippostalcode", "postalzip"}},
        {ImportField::Phone1, "Phone 1",
         {"phone1", "phonehome", "homephone", "phone", "telephone", "tel", "telephone1", "phonenumber"}},
        {ImportField::Phone2, "Phone 2",
         {"phone2", "mobile", "cell", "cellphone", "mobilephone", "phonemobile", "phonecell", "phonework", "workphone",
          "telephone2"}},
        {ImportField::Sex, "Sex", {"sex", "gender"}},
        {ImportField::Class, "Class", {"class", "memberclass", "membershipclass", "category", "classcode"}},
        {ImportField::Leagues, "Leagues", {"leagues", "league"}},
        {ImportField::Index, "Index", {"index", "handicapindex", "hcapindex", "hcpindex", "hi", "index18", "whsindex"}},
    };
    return table;
}

// The result points into the caller's text, which must outlive it. Text of nothing but blanks
// gives an empty view: the first loop runs to the end and leaves the second nothing to do.
std::string_view trimmedView(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}
std::string trimmed(std::string_view s) { return std::string(trimmedView(s)); }

// A row such as " , ," is blank although it has three fields, and so is a row with no fields.
bool blankRow(const core::CsvTable& table, const core::CsvRow& row) {
    for (std::size_t i = 0; i < row.count; ++i)
        if (!trimmedView(table.field(row, i)).empty()) return false;
    return true;
}

std::string quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

// A byte the member file's text cannot stand for a character: the controls, and the five codes
// Windows-1252 leaves undefined (which a file of that encoding cannot mean as anything).
bool controlByte(unsigned char b) {
    // Tabs and line breaks fall below 0x20 as well, but recordText() has turned them into spaces
    // before it asks.
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// A text field as the membership screen stores it, into `out`: line breaks and tabs inside the
// cell become spaces, blanks at either end go, letters are upper case. Refused (a reason added,
// `out` left empty) when the text holds a character the member file cannot hold or is longer
// than the field. `out` keeps its room from line to line: a whole file is checked without an
// allocation per cell.
void recordText(std::string_view utf8, ImportField field, std::size_t width, std::vector<std::string>& reasons,
                std::string& out) {
    // Most cells are printable ASCII on one line: stored upper case as they stand, in one pass.
    const std::string_view trimmedText = trimmedView(utf8);
    if (trimmedText.size() <= width) {
        out.resize(trimmedText.size());
        std::size_t i = 0;
        for (; i < trimmedText.size(); ++i) {
            const char c = trimmedText[i];
            if (c < 0x20 || c == 0x7F) break;  // a control, or (char being signed) a byte from 0x80
            out[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        if (i == trimmedText.size()) return;
    }
    out.clear();
    // A cell of several lines is made one line first.
    std::string flat;
    std::string_view text = utf8;
    if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; })) {
        flat.reserve(utf8.size());
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const char c = utf8[i];
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
            flat += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
        }
        text = flat;
    }
    text = trimmedView(text);
    const char* name = importFieldName(field);
    std::string bytes, bad;
    if (!core::utf8To1252(text, bytes, bad)) {
        reasons.push_back(std::string(name) + " holds " + quoted(bad) + ", a character the member file cannot hold");
        return;
    }
    for (char& c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (controlByte(b)) {
            char code[8];
            std::snprintf(code, sizeof code, "%02X", b);
            reasons.push_back(std::string(name) + " holds the control character " + code +
                              ", which the member file cannot hold");
            return;
        }
        c = static_cast<char>(core::upperCase1252(b));
    }
    if (bytes.size() > width) {
        reasons.push_back(std::string(name) + " is too long: " + std::to_string(bytes.size()) +
                          " characters, the field holds " + std::to_string(width));
        return;
    }
    out = std::move(bytes);
}

// Two cells as one field's text (", " between when both hold something), in `scratch` when it
// takes both.
std::string_view joined(std::string_view a, std::string_view b, std::string& scratch) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    scratch.assign(a);
    scratch += ", ";
    scratch += b;
    return scratch;
}

// Sex by the codes and words clubs use; nullopt when the text is none of them.
std::optional<int> sexOf(std::string_view text) {
    using namespace std::string_view_literals;
    const std::string k = headerKey(text);
    for (std::string_view man : {"0"sv, "m"sv, "male"sv, "man"sv, "men"sv})
        if (k == man) return 0;
    for (std::string_view lady : {"1"sv, "f"sv, "female"sv, "lady"sv, "ladies"sv, "l"sv, "w"sv, "woman"sv, "women"sv})
        if (k == lady) return 1;
    return std::nullopt;
}

// Class by its code, letter, name or the membership screen's list entry.
std::optional<int> classOf(std::string_view text) {
    static const std::array<std::vector<std::string_view>, 6> words{{
        {"0", "m", "men", "man"},
        {"1", "l", "ladies", "lad", "lady"},
        {"2", "j", "juniors", "jun", "junior"},
        {"3", "s", "seniors", "sen", "senior"},
        {"4", "a", "classa"},
        {"5", "b", "classb"},
    }};
    const std::string k = headerKey(text);
    for (std::size_t code = 0; code < words.size(); ++code)
        if (std::find(words[code].begin(), words[code].end(), k) != words[code].end()) return static_cast<int>(code);
    return std::nullopt;
}

// An index as clubs write it: "12.3", "12,3", "+2.1" (a plus index, kept as the record keeps
// one: below zero); nothing for an empty cell. nullopt when it is no such number.
std::optional<double> indexOf(std::string_view text, bool& empty) {
    empty = text.empty();
    if (empty) return 0.0;
    std::size_t i = 0;
    bool plus = false;
    if (text[0] == '+' || text[0] == '-') {
        plus = true;
        i = 1;
    }
    double whole = 0, fraction = 0, scale = 1;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (point) fraction += (scale /= 10) * (c - '0');
            else whole = whole * 10 + (c - '0');
            if (whole > 1000) return std::nullopt;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    const double value = whole + fraction;
    return plus ? -value : value;
}

// The highest index a record is given, and the lowest plus index: the World Handicap System's cap,
// and a plus figure no golfer comes near.
constexpr double HighestIndex = 54.0;
constexpr double HighestPlusIndex = 20.0;


// A line as it is checked: why it is refused, else what it gives the record. The texts are kept
// from line to line, so that a whole file is checked without an allocation per cell.
struct Candidate {
    std::vector<std::string> reasons;
    ImportedEntries entries;
    std::string text;     // a field's record text
    std::string scratch;  // a joined street or city
};

// Codes drawn as the membership screen draws them, avoiding every number taken so far.
class CodeDraw {
public:
    // Copies the part of used that lies in the code range, so used must already hold the club's
    // numbers and those given in the file; later changes to it are not seen here. It must reach at
    // least to the top of the range.
    CodeDraw(int codeDigits, const std::vector<bool>& used) : range_(codeRange(codeDigits)) {
        for (int n = range_.low; n <= range_.high; ++n) {
            const bool taken = used[static_cast<std::size_t>(n)];
            taken_.push_back(taken);
            free_ += taken ? 0 : 1;
        }
    }
    std::optional<int> next(core::Random& random) {
        // Asked first because the rest relies on there being at least one free code.
        if (free_ == 0) return std::nullopt;
        const int size = range_.high - range_.low + 1;
        std::optional<int> code;
        for (int draw = 0; draw < MaxCodeDraws && !code; ++draw) {
            const double r = random.next();
            // A NaN or an infinity has no int value, so it must not reach the cast below; it still
            // counts as one of the draws.
            if (!std::isfinite(r)) continue;
            // With three digits size is 900 and low is 100, so a draw of 0.5 gives 550. A draw of
            // exactly 1 would give 1000, and the clamp brings it back to 999.
            const int c = std::clamp(static_cast<int>(std::floor(size * r + range_.low)), range_.low, range_.high);
            if (!taken_[static_cast<std::size_t>(c - range_.low)]) code = c;
        }
        // When the draws have all missed, the lowest free code is taken. As free_ is above zero
        // this search finds one, which is why code can be dereferenced after it.
        for (int i = 0; i < size && !code; ++i)
            if (!taken_[static_cast<std::size_t>(i)]) code = range_.low + i;
        // Marked at once, so that a later line of the same file cannot be given the same code.
        taken_[static_cast<std::size_t>(*code - range_.low)] = true;
        --free_;
        return code;
    }

private:
    CodeRange range_;
    std::vector<bool> taken_;
    int free_ = 0;
};

// A Member No cell: the number (0 when there is none or it is refused) and why it is refused.
struct GivenNumber {
    int number = 0;
    std::string reason;
};
GivenNumber givenNumber(std::string_view cell) {
    GivenNumber out;
    if (cell.empty()) return out;
    if (cell.find_first_not_of("0123456789") != std::string_view::npos) {
        out.reason = "Member No " + quoted(cell) + " is not a number";
        return out;
    }
    const std::string_view digits = cell.substr(std::min(cell.find_first_not_of('0'), cell.size()));
    int number = 0;
    for (char d : digits.substr(0, 6)) number = number * 10 + (d - '0');
    if (digits.empty() || digits.size() > 5 || number > core::MaxRecords) {
        out.reason = "Member No " + std::string(cell) + " is out of range (1 to 32767)";
        return out;
    }
    out.number = number;
    return out;
}

std::string linesText(const std::vector<int>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? ", " : "") + std::to_string(lines[i]);
    return out;
}

}  // namespace

const char* importFieldName(ImportField field) {
    for (const auto& s : spellings())
        if (s.field == field) return s.name;
    return "";
}

// Bytes outside ASCII are dropped too, so an accented letter vanishes from the key instead of
// becoming its plain form.
std::string headerKey(std::string_view header) {
    std::string key;
    for (char c : header) {
        if (c >= 'A' && c <= 'Z') key += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
    }
    return key;
}

// The whole key has to match, not a part of it: "Home Phone" is found as "homephone", while "Home
// Phone No" gives "homephoneno" and names no field.
std::optional<ImportField> fieldForHeader(std::string_view header) {
    const std::string key = headerKey(header);
    if (key.empty()) return std::nullopt;
    for (const auto& s : spellings())
        if (std::find(s.keys.begin(), s.keys.end(), key) != s.keys.end()) return s.field;
    return std::nullopt;
}

ImportFile readImportFile(const std::vector<std::uint8_t>& bytes) {
    ImportFile file;
    file.table = core::readCsv(bytes);
    for (std::size_t r = 0; r < file.table.rows.size(); ++r) {
        const core::CsvRow& row = file.table.rows[r];
        // Blank rows above the header are passed over. If no row has text, headerRow stays -1 and
        // planning stops on that.
        if (blankRow(file.table, row)) continue;
        file.headerRow = static_cast<int>(r);
        // Blank headers are kept as empty strings, so that a position in headers is also the
        // column number in the file.
        for (std::size_t i = 0; i < row.count; ++i) file.headers.push_back(trimmed(file.table.field(row, i)));
        break;
    }
    return file;
}

ColumnMap suggestColumns(const std::vector<std::string>& headers) {
    ColumnMap map;
    map.fill(-1);
    for (std::size_t c = 0; c < headers.size(); ++c) {
        const auto field = fieldForHeader(headers[c]);
        // A column is given away once: with "Phone" and "Home Phone", both spellings of Phone 1,
        // the left one is used and the other stays unmapped.
        if (field && columnOf(map, *field) < 0) columnOf(map, *field) = static_cast<int>(c);
    }
    return map;
}

std::string ImportRefusal::text() const {
    std::string out = "Line " + std::to_string(line) + ": ";
    for (std::size_t i = 0; i < reasons.size(); ++i) out += (i ? "; " : "") + reasons[i];
    return out;
}

namespace {
// Record text as an entry box holds it: the trailing padding gone (the text had no blanks at
// either end when it was checked).
std::string_view entryText(std::string_view padded) {
    std::size_t n = padded.size();
    while (n > 0 && padded[n - 1] == ' ') --n;
    return padded.substr(0, n);
}
template <std::size_t N>
void takeText(std::string& box, const core::FixedText<N>& text) {
    box.assign(entryText(std::string_view(text.bytes.data(), N)));
}
}  // namespace

void ImportPlan::encode(std::size_t i, std::uint8_t* image) const {
    // The boxes of the membership screen, filled as a new member's would be; kept from record to
    // record so that a whole file is made without an allocation each.
    thread_local MemberEntries boxes;
    const ImportedMember& member = members[i];
    const ImportedEntries& e = entries[member.entries];
    takeText(boxes.lastName, e.lastName);
    takeText(boxes.firstName, e.firstName);
    takeText(boxes.street, e.street);
    takeText(boxes.city, e.city);
    takeText(boxes.postalCode, e.postalCode);
    takeText(boxes.phone1, e.phone1);
    takeText(boxes.phone2, e.phone2);
    boxes.memberNumber = std::to_string(member.number);
    boxes.sex = e.sex;
    boxes.classCode = e.classCode;
    boxes.leagues = {e.leagues[0], e.leagues[1], e.leagues[2]};
    static const core::MemberRecord blankMember;
    core::MemberRecord m = blankMember;  // a copy: cheaper than making each record afresh
    takeEntries(m, boxes, true);
    if (e.hasIndex) m.HandicapIndex18 = core::toFloat32(e.index);
    setHandicapFigures(m, home, handicap::Kind::Eighteen, rules);
    core::FieldWriter out(image);
    core::MemberRecord::fields(out, m);
}

core::MemberRecord ImportPlan::record(std::size_t i) const {
    std::array<std::uint8_t, core::MemberRecord::RecordSize> image{};
    encode(i, image.data());
    return core::MemberRecord::decode(image.data());
}

namespace {

// What the whole file and the club say about the numbers, which each line is checked against.
struct NumberFacts {
    bool drawCodes = false;                     // a line without a number is given a drawn one
    std::vector<bool> used;                     // numbers of the club's members
    std::map<int, std::vector<int>> sharedLines;  // numbers the file gives more than once, and where
};

// A line checked on its own cells and against the numbers: its entries as the record takes them,
// and why it is refused. The room left and a drawn code depend on the lines before it; they are
// the caller's, taken in file order.
void checkLine(const ImportFile& file, const ColumnMap& columns, const core::CsvRow& row, const NumberFacts& numbers,
               Candidate& c) {
    auto cell = [&](ImportField f) {
        const int column = columnOf(columns, f);
        return column < 0 ? std::string_view() : trimmedView(file.table.field(row, static_cast<std::size_t>(column)));
    };
    c.reasons.clear();
    auto& why = c.reasons;
    if (row.unterminated) why.push_back("the file ends inside a quoted field that begins on this line");

    const GivenNumber number = givenNumber(cell(ImportField::Number));
    if (!number.reason.empty()) why.push_back(number.reason);
    else if (number.number == 0 && !numbers.drawCodes) why.push_back("no Member No");

    ImportedEntries& e = c.entries;
    // Each text into its record field, the field's width judged first.
    auto take = [&](std::string_view text, ImportField field, auto& into) {
        recordText(text, field, std::remove_reference_t<decltype(into)>::size(), why, c.text);
        into = c.text;
    };
    take(cell(ImportField::LastName), ImportField::LastName, e.lastName);
    if (c.text.empty() && cell(ImportField::LastName).empty()) why.push_back("no Last Name");
    take(cell(ImportField::FirstName), ImportField::FirstName, e.firstName);
    // A second line or a province is joined before the length is judged, so the field named is
    // the one that cannot hold the whole.
    take(joined(cell(ImportField::Street), cell(ImportField::Street2), c.scratch), ImportField::Street, e.street);
    take(joined(cell(ImportField::City), cell(ImportField::State), c.scratch), ImportField::City, e.city);
    take(cell(ImportField::PostalCode), ImportField::PostalCode, e.postalCode);
    take(cell(ImportField::Phone1), ImportField::Phone1, e.phone1);
    take(cell(ImportField::Phone2), ImportField::Phone2, e.phone2);

    const std::string_view sexText = cell(ImportField::Sex);
    const std::string_view classText = cell(ImportField::Class);
    // -1: not given (or not known, which refuses the line).
    const int sex = sexText.empty() ? -1 : sexOf(sexText).value_or(-1);
    const int cls = classText.empty() ? -1 : classOf(classText).value_or(-1);
    if (!sexText.empty() && sex < 0) why.push_back("unknown Sex " + quoted(sexText));
    if (!classText.empty() && cls < 0) why.push_back("unknown Class " + quoted(classText));
    // A missing sex follows a ladies' class, a missing class the sex; with neither, a man of MEN
    // as the membership screen starts.
    e.sex = static_cast<std::int8_t>(sex >= 0 ? sex : (cls == 1 ? 1 : 0));
    e.classCode = static_cast<std::int8_t>(cls >= 0 ? cls : (e.sex == 1 ? 1 : 0));

    const std::string_view leagues = cell(ImportField::Leagues);
    std::string letters;
    bool leaguesOk = true;
    for (char ch : leagues) {
        if (ch == ' ' || ch == ',' || ch == ';' || ch == '/' || ch == '-') continue;
        const char up = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        if (up < 'A' || up > 'Z') leaguesOk = false;
        letters += up;
    }
    e.leagues = {' ', ' ', ' '};
    if (!leaguesOk || letters.size() > LeagueCellCount) {
        why.push_back("Leagues " + quoted(leagues) + ": at most three letters A to Z");
    } else {
        for (std::size_t i = 0; i < letters.size(); ++i) e.leagues[i] = letters[i];
    }

    const std::string_view indexCell = cell(ImportField::Index);
    bool noIndex = true;
    const auto index = indexOf(indexCell, noIndex);
    if (!index) {
        why.push_back("Index " + quoted(indexCell) + " is not a number");
    } else if (*index > HighestIndex || *index < -HighestPlusIndex) {
        why.push_back("Index " + std::string(indexCell) + " is out of range (+20.0 to 54.0)");
    }
    e.hasIndex = index && !noIndex;
    e.index = e.hasIndex ? core::roundTenths(*index) : 0;

    if (const int n = number.number; n > 0) {
        if (numbers.used[static_cast<std::size_t>(n)]) why.push_back("Member No " + std::to_string(n) + " is in use");
        if (const auto shared = numbers.sharedLines.find(n); shared != numbers.sharedLines.end())
            why.push_back("Member No " + std::to_string(n) + " is given more than once (lines " +
                          linesText(shared->second) + ")");
    }
}

// A large file's lines are checked on several processors; a few thousand lines are worth no
// thread.
constexpr std::size_t LinesPerThread = 2048;
// New records are made a megabyte or so at a time, while the ones before them are written.
constexpr std::size_t MembersPerBlock = 1024;

}  // namespace

ImportPlan planImport(const ImportFile& file, const ColumnMap& columns, const core::ClubData& data,
                      core::Random& random) {
    ImportPlan plan;
    // Part of a file is never taken for the whole.
    if (file.table.failed) {
        plan.problem = "The file could not be read to its end.";
        return plan;
    }
    if (file.headerRow < 0) {
        plan.problem = "The file holds no lines.";
        return plan;
    }
    if (columnOf(columns, ImportField::LastName) < 0) {
        plan.problem = "No column is chosen for the Last Name.";
        return plan;
    }
    const auto& rows = file.table.rows;
    const std::size_t firstRow = static_cast<std::size_t>(file.headerRow) + 1;
    const std::size_t lines = rows.size() > firstRow ? rows.size() - firstRow : 0;
    auto rowOf = [&](std::size_t line) -> const core::CsvRow& { return rows[firstRow + line]; };

    // Numbers first: each must be free in the club and given once in the file, which only the whole
    // file tells. The lines that share a number are gathered for the numbers given more than once.
    NumberFacts numbers;
    numbers.drawCodes = data.settings.CodeSelection.bytes[0] == 'A';
    constexpr int Blank = -1;
    std::vector<int> numberOf(lines, 0);  // Blank, 0 for none (or none valid), else the number
    std::vector<std::uint16_t> given(static_cast<std::size_t>(core::MaxRecords) + 1, 0);
    for (std::size_t i = 0; i < lines; ++i) {
        if (blankRow(file.table, rowOf(i))) {
            numberOf[i] = Blank;
            ++plan.skipped;
            continue;
        }
        const int columnNo = columnOf(columns, ImportField::Number);
        const std::string_view cell =
            columnNo < 0 ? std::string_view() : trimmedView(file.table.field(rowOf(i), static_cast<std::size_t>(columnNo)));
        numberOf[i] = givenNumber(cell).number;
        if (numberOf[i] > 0) {
            auto& times = given[static_cast<std::size_t>(numberOf[i])];
            if (times < 2) ++times;
        }
    }
    for (std::size_t i = 0; i < lines; ++i)
        if (numberOf[i] > 0 && given[static_cast<std::size_t>(numberOf[i])] > 1)
            numbers.sharedLines[numberOf[i]].push_back(rowOf(i).line);
    numbers.used.assign(static_cast<std::size_t>(core::MaxRecords) + 1, false);
    for (const auto& entry : data.memberIndex.byNumber)
        if (entry.memberNumber > 0) numbers.used[static_cast<std::size_t>(entry.memberNumber)] = true;

    // Then every line on its own: its reasons, or (most lines) its entries as the record takes them.
    std::vector<std::vector<std::string>> reasons(lines);
    plan.entries.resize(lines);
    core::inPieces(lines, LinesPerThread, [&](std::size_t begin, std::size_t end) {
        Candidate c;
        for (std::size_t i = begin; i < end; ++i) {
            if (numberOf[i] == Blank) continue;
            checkLine(file, columns, rowOf(i), numbers, c);
            if (c.reasons.empty()) plan.entries[i] = c.entries;
            else reasons[i] = std::move(c.reasons);
        }
    });

    // In file order, what depends on the lines before: the room left and the codes drawn, which
    // avoid every number taken so far, those of refused lines included.
    std::optional<CodeDraw> draw;
    int room = core::MaxRecords - data.members.count();
    for (std::size_t i = 0; i < lines; ++i) {
        if (numberOf[i] == Blank) continue;
        auto& why = reasons[i];
        if (why.empty() && room <= 0) why.push_back("the member file is full (32767 members)");
        int number = numberOf[i];
        bool drawn = false;
        if (why.empty() && number == 0) {
            if (!draw) {
                std::vector<bool> taken = numbers.used;
                for (int n = 1; n <= core::MaxRecords; ++n)
                    if (given[static_cast<std::size_t>(n)]) taken[static_cast<std::size_t>(n)] = true;
                draw.emplace(data.settings.codeDigits(), taken);
            }
            if (auto code = draw->next(random)) {
                number = *code;
                drawn = true;
            } else {
                why.push_back("no member code is left to draw");
            }
        }
        if (!why.empty()) {
            plan.refused.push_back({rowOf(i).line, std::move(why)});
            continue;
        }
        --room;
        plan.members.push_back({rowOf(i).line, number, drawn, i});
    }
    plan.home = handicap::homeCourse(data.courses);
    plan.rules = handicap::rulesOf(data.settings);
    return plan;
}

ImportResult addImportedMembers(core::ClubData& data, const ImportPlan& plan) {
    ImportResult result;
    if (plan.members.empty()) {
        result.message = "No Members To Import!";
        return result;
    }
    auto notWritten = [&result] {
        result.outcome = ImportResult::Outcome::NotWritten;
        result.added = 0;
        result.message = ImportNotWrittenMessage;
        return result;
    };

    // Numbers are checked again against members.txt as it is now, under the lock: another
    // computer sharing the folder may have added members since the plan was made.
    core::SharedWriteLock lock(data.dataPath(""));
    if (!lock.held()) return notWritten();
    data.reloadMembers();
    const std::string path = data.dataPath(core::MembersFileName);
    const int count = data.members.count();
    constexpr std::size_t length = core::MemberRecord::RecordSize;

    std::vector<bool> used(static_cast<std::size_t>(core::MaxRecords) + 1, false);
    for (const auto& entry : data.memberIndex.byNumber)
        if (entry.memberNumber > 0) used[static_cast<std::size_t>(entry.memberNumber)] = true;
    std::vector<bool> take(plan.members.size(), false);
    int room = core::MaxRecords - count;
    for (std::size_t i = 0; i < plan.members.size(); ++i) {
        const ImportedMember& m = plan.members[i];
        if (m.number <= 0 || used[static_cast<std::size_t>(m.number)] || room <= 0) {
            result.refused.push_back({m.line, {room <= 0 ? "the member file is full (32767 members)"
                                                         : "Member No " + std::to_string(m.number) + " is in use"}});
            continue;
        }
        used[static_cast<std::size_t>(m.number)] = true;
        take[i] = true;
        --room;
        ++result.added;
    }
    if (result.added == 0) {
        result.message = "No Members To Import!";
        return result;
    }

    // The new members.txt: its records as they are, then the new ones, made a block at a time as
    // they are written (several processors making each block).
    std::vector<std::uint8_t> old;
    if (count > 0) {
        auto bytes = core::readWholeFile(path);
        if (!bytes) return notWritten();
        // A partial record at the end is not a member; the first new one takes its place, as an
        // append would.
        bytes->resize(static_cast<std::size_t>(count) * length);
        old = std::move(*bytes);
    }
    std::vector<std::size_t> taken;
    taken.reserve(static_cast<std::size_t>(result.added));
    for (std::size_t i = 0; i < plan.members.size(); ++i)
        if (take[i]) taken.push_back(i);
    auto produce = [&](const core::BlockWriter& write) {
        if (!old.empty() && !write(old.data(), old.size())) return false;
        const std::size_t blocks = (taken.size() + MembersPerBlock - 1) / MembersPerBlock;
        return core::madeAhead(
            blocks,
            [&](std::size_t b, std::vector<std::uint8_t>& block) {
                const std::size_t from = b * MembersPerBlock, n = std::min(MembersPerBlock, taken.size() - from);
                block.assign(n * length, 0);
                for (std::size_t k = 0; k < n; ++k) plan.encode(taken[from + k], block.data() + k * length);
            },
            [&](const std::vector<std::uint8_t>& block) { return write(block.data(), block.size()); });
    };

    // Without index files the next start rebuilds them from the members.txt it finds, so a stop
    // anywhere from here on leaves nothing that disagrees: members.txt is the old or the new one.
    core::removeFile(data.dataPath(core::MemberNumberIndexFileName));
    core::removeFile(data.dataPath(core::MemberNameIndexFileName));
    if (!core::replaceFileInBlocks(path, produce)) {
        data.rewriteMemberIndexFiles();
        return notWritten();
    }
    // A new file under the old name: reopened before the indexes are built from it.
    data.members.close();
    data.members.open(path);
    data.rebuildMemberIndexes();
    result.outcome = ImportResult::Outcome::Added;
    result.message = std::to_string(result.added) + (result.added == 1 ? " Member Added" : " Members Added");
    return result;
}

ImportResult importMembers(core::ClubData& data, const std::vector<std::uint8_t>& bytes, core::Random& random,
                           ImportPlan* planOut) {
    const ImportFile file = readImportFile(bytes);
    ImportPlan plan = planImport(file, suggestColumns(file.headers), data, random);
    ImportResult result = addImportedMembers(data, plan);
    // Moved out only after adding, which reads it. The caller gets the plan even when nothing was
    // added, and needs it for the cause: a missing Last Name column shows in its problem text,
    // while the result just says there is nobody to import.
    if (planOut) *planOut = std::move(plan);
    return result;
}

}  // namespace club
