// Members from a spreadsheet file: headers matched as clubs spell them, every kind of refused line
// named with its line number and nothing of it stored, records stored as the membership screen
// stores them, codes drawn as the settings say, and the members added all at once (a failed or
// interrupted import leaves none of them; another computer's new member is never overwritten).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <set>

#include "club/MemberExport.h"
#include "club/MemberImport.h"
#include "club/SampleData.h"
#include "core/ClubData.h"
#include "core/SafeFile.h"
#include "handicap/Builders.h"
#include "handicap/Esc.h"
#include "support/ClubBuilders.h"
#include "support/Doubles.h"

using namespace club;
using core::MemberRecord;
using testing_support::FixedRandom;
using testing_support::TempDir;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

struct ImportFolder : ::testing::Test {
    TempDir dir;
    FixedRandom random;
    std::unique_ptr<core::ClubData> data;

    // Manual member codes unless asked otherwise; a home course so that starting figures have one.
    void open(char codeSelection = 'M', int codeDigits = 3) {
        testing_support::writeSettings(dir, [&](core::SettingsRecord& s) {
            s.CodeSelection = std::string(1, codeSelection);
            s.CodeDigits = static_cast<std::int16_t>(codeDigits);
        });
        reopen();
        if (data->courses.count() == 0) {
            ASSERT_EQ(data->courses.append(handicap_tests::homeCourse()), 1);
        }
    }
    void SetUp() override { open(); }
    void reopen() {
        data = std::make_unique<core::ClubData>(dir.path());
        ASSERT_TRUE(data->openDataFiles().ok());
    }
    ImportPlan plan(const std::string& file) {
        const ImportFile f = readImportFile(bytesOf(file));
        return planImport(f, suggestColumns(f.headers), *data, random);
    }
    ImportResult import(const std::string& file, ImportPlan* p = nullptr) {
        return importMembers(*data, bytesOf(file), random, p);
    }
    std::vector<MemberRecord> stored() const {
        std::vector<MemberRecord> out;
        for (int n = 1; n <= data->members.count(); ++n) out.push_back(data->members.read(n).value());
        return out;
    }
    const MemberRecord& byNumber(const std::vector<MemberRecord>& all, int number) {
        static const MemberRecord none;
        for (const auto& m : all)
            if (m.MemberNumber == number) return m;
        ADD_FAILURE() << "no member " << number;
        return none;
    }
    // The folder as a fresh start finds it agrees with itself: every member found by its number.
    void expectIndexesAgree() {
        reopen();
        EXPECT_TRUE(data->memberIndex.agreesWith(data->members));
        for (const auto& m : stored()) EXPECT_TRUE(data->memberIndex.findRecord(m.MemberNumber).has_value());
    }
};

TEST(MemberImportHeaders, ClubSpellingsMatchIgnoringCaseSpacesAndPunctuation) {
    struct Case {
        const char* header;
        std::optional<ImportField> field;
    };
    const std::vector<Case> cases{
        {"Member No", ImportField::Number},      {"Mbr#", ImportField::Number},
        {"NUMBER", ImportField::Number},          {"Surname", ImportField::LastName},
        {"last_name", ImportField::LastName},     {"Given name", ImportField::FirstName},
        {"First Name", ImportField::FirstName},   {"Gender", ImportField::Sex},
        {" sex ", ImportField::Sex},              {"ZIP", ImportField::PostalCode},
        {"Postal Code", ImportField::PostalCode}, {"Phone (home)", ImportField::Phone1},
        {"Phone 1", ImportField::Phone1},         {"Mobile", ImportField::Phone2},
        {"Address 2", ImportField::Street2},      {"Province", ImportField::State},
        {"Handicap Index", ImportField::Index},   {"Birthday", std::nullopt},
        {"", std::nullopt},                        {"#", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(fieldForHeader(c.header), c.field) << c.header;

    // The first column naming a field takes it; a later one is left out, as unknown columns are.
    const ColumnMap map = suggestColumns({"Phone", "Notes", "Surname", "Phone 1", "Mbr#"});
    EXPECT_EQ(columnOf(map, ImportField::Phone1), 0);
    EXPECT_EQ(columnOf(map, ImportField::LastName), 2);
    EXPECT_EQ(columnOf(map, ImportField::Number), 4);
    EXPECT_EQ(columnOf(map, ImportField::City), -1);
}

TEST_F(ImportFolder, SpreadsheetExportWithQuotedCommasAndLineBreaks) {
    const std::string file =
        "\xEF\xBB\xBF" "Member No,Surname,Given name,Address,Address 2,City,Province,ZIP,Phone (home),Mobile,Gender,Class,"
        "Leagues,Handicap Index,Notes\r\n"
        "101,\"O'Neil, Jr\",pat,\"12 Main St,\r\nApt 3\",,Springfield,IL,62701,555-0101,555-0199,Male,Seniors,"
        "\"A, C\",+2.1,\"likes \"\"early\"\" times\"\r\n"
        "0102,Smith,Jo,4 Elm,Rear,Shelbyville,,62565,,,F,,B,\"12,3\",\r\n"
        ",,,,,,,,,,,,,,\r\n"
        "103,Brown,Al,,,,,,,,,B,,,\r\n";
    const ImportResult r = import(file);
    ASSERT_TRUE(r.addedAll()) << r.message;
    EXPECT_EQ(r.added, 3);
    EXPECT_EQ(r.message, "3 Members Added");

    const auto all = stored();
    const MemberRecord& oneil = byNumber(all, 101);
    EXPECT_EQ(oneil.LastName.trimmed(), "O'NEIL, JR");
    EXPECT_EQ(oneil.FirstName.trimmed(), "PAT");
    // The line break inside the quoted address becomes a space; a second line would join with ", ".
    EXPECT_EQ(oneil.Street.trimmed(), "12 MAIN ST, APT 3");
    EXPECT_EQ(oneil.City.trimmed(), "SPRINGFIELD, IL");
    EXPECT_EQ(oneil.PostalCode.trimmed(), "62701");
    EXPECT_EQ(oneil.Phone1.trimmed(), "555-0101");
    EXPECT_EQ(oneil.Phone2.trimmed(), "555-0199");
    EXPECT_EQ(oneil.Sex, 0);
    EXPECT_EQ(oneil.ClassCode, 3);
    EXPECT_EQ(oneil.Leagues.str(), "AC ");
    // A plus index is kept as the record keeps one, below zero; never as 2.1.
    EXPECT_FLOAT_EQ(oneil.HandicapIndex18, -2.1f);

    const MemberRecord& smith = byNumber(all, 102);
    EXPECT_EQ(smith.Street.trimmed(), "4 ELM, REAR");
    EXPECT_EQ(smith.City.trimmed(), "SHELBYVILLE");
    EXPECT_EQ(smith.Sex, 1);
    EXPECT_EQ(smith.ClassCode, 1);  // no class given: a lady's
    EXPECT_FLOAT_EQ(smith.HandicapIndex18, 12.3f);
    // Without a history the starting figures are those of a new member with no rounds.
    EXPECT_EQ(smith.EscLimit18, handicap::startingEscValue(handicap::rulesOf(data->settings)));
    EXPECT_EQ(smith.Score[0], 0);

    EXPECT_EQ(byNumber(all, 103).ClassCode, 5);
    expectIndexesAgree();
}

TEST_F(ImportFolder, SemicolonFileInWindows1252WithAccentedNames) {
    // As a spreadsheet in a French or German locale saves it: semicolons, Windows-1252, a decimal comma.
    const std::string file =
        "Mbr#;Last Name;First Name;City;Sex;Index\r\n"
        "7;Lef\xE8vre;H\xE9l\xE8ne;Qu\xE9" "bec;Lady;18,4\r\n"
        "8;M\xFCller;J\xFCrgen;K\xF6ln;m;\r\n"
        "9;\x8A" "koda;\x9A\xE1rka;Plze\xF2;F;\r\n";
    ImportPlan p;
    const ImportResult r = import(file, &p);
    ASSERT_TRUE(r.addedAll()) << r.message << (p.refused.empty() ? "" : p.refused[0].text());
    const auto all = stored();
    ASSERT_EQ(all.size(), 3u);
    // Upper case as Windows-1252 has it, accents kept: the member file's own bytes.
    EXPECT_EQ(byNumber(all, 7).LastName.trimmed(), "LEF\xC8VRE");
    EXPECT_EQ(byNumber(all, 7).FirstName.trimmed(), "H\xC9L\xC8NE");
    EXPECT_EQ(byNumber(all, 7).City.trimmed(), "QU\xC9" "BEC");
    EXPECT_FLOAT_EQ(byNumber(all, 7).HandicapIndex18, 18.4f);
    EXPECT_EQ(byNumber(all, 8).LastName.trimmed(), "M\xDCLLER");
    EXPECT_EQ(byNumber(all, 8).Sex, 0);
    EXPECT_EQ(byNumber(all, 9).LastName.trimmed(), "\x8A" "KODA");
    EXPECT_EQ(byNumber(all, 9).FirstName.trimmed(), "\x8A\xC1RKA");
    // Found by letters as typed on the screens (upper case), accents and all.
    const auto hits = std::count_if(data->memberIndex.byName.begin(), data->memberIndex.byName.end(),
                                    [](const core::MemberNameEntry& e) { return e.keyText() == "LEF\xC8V"; });
    EXPECT_EQ(hits, 1);
}

TEST_F(ImportFolder, EveryKindOfRefusedLineIsNamedAndNothingOfItStored) {
    testing_support::addMember(*data, testing_support::memberRecord(500, "HELD"));
    data->rewriteMemberIndexFiles();
    struct Line {
        std::string text;
        std::string reason;  // what its refusal says; empty for a line that is taken
    };
    const std::vector<Line> lines{
        {"10,GOOD,ONE,M,Men,A,5.0", ""},
        {"500,TAKEN,X,M,,,", "Member No 500 is in use"},
        {"20,TWICE,A,M,,,", "Member No 20 is given more than once (lines 4, 5)"},
        {"20,TWICE,B,M,,,", "Member No 20 is given more than once (lines 4, 5)"},
        {"40000,BIG,X,M,,,", "Member No 40000 is out of range (1 to 32767)"},
        {"0,ZERO,X,M,,,", "Member No 0 is out of range (1 to 32767)"},
        {"12a,LETTERS,X,M,,,", "Member No \"12a\" is not a number"},
        {",NONUMBER,X,M,,,", "no Member No"},
        {"30,ABCDEFGHIJKLMNOP,X,M,,,", "Last Name is too long: 16 characters, the field holds 15"},
        {"31,\xC5\x81UKASZ,X,M,,,", "Last Name holds \"\xC5\x81\", a character the member file cannot hold"},
        {"32,TAB\x01,X,M,,,", "Last Name holds the control character 01, which the member file cannot hold"},
        {"33,SEXLESS,X,Q,,,", "unknown Sex \"Q\""},
        {"34,CLASSLESS,X,M,Gold,,", "unknown Class \"Gold\""},
        {"35,LEAGUES,X,M,,ABCD,", "Leagues \"ABCD\": at most three letters A to Z"},
        {"36,LEAGUES,X,M,,A1,", "Leagues \"A1\": at most three letters A to Z"},
        {"37,INDEX,X,M,,,abc", "Index \"abc\" is not a number"},
        {"38,INDEX,X,M,,,60", "Index 60 is out of range (+20.0 to 54.0)"},
        {"39,,X,M,,,", "no Last Name"},
        {",,,,,,", ""},  // nothing but separators: skipped, not refused
        {"41,GOOD,TWO,F,L,,+0.4", ""},
    };
    std::string file = "Member No,Last Name,First Name,Sex,Class,Leagues,Index\n";
    for (const Line& l : lines) file += l.text + "\n";

    ImportPlan p;
    const ImportResult r = import(file, &p);
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(p.skipped, 1);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].reason.empty()) expected.push_back("Line " + std::to_string(i + 2) + ": " + lines[i].reason);
    std::vector<std::string> refused;
    for (const auto& f : p.refused) refused.push_back(f.text());
    EXPECT_EQ(refused, expected);

    const auto all = stored();
    std::set<int> numbers;
    for (const auto& m : all) numbers.insert(m.MemberNumber);
    EXPECT_EQ(numbers, (std::set<int>{500, 10, 41}));
    EXPECT_EQ(byNumber(all, 500).LastName.trimmed(), "HELD");

    // A line with several faults names them all at once.
    const ImportPlan several = plan("Member No,Last Name,Sex\n99999,ABCDEFGHIJKLMNOPQ,X\n");
    ASSERT_EQ(several.refused.size(), 1u);
    EXPECT_EQ(several.refused[0].reasons.size(), 3u);
}

// A file of thousands of lines is checked in pieces side by side; what comes out must be what one
// pass in file order gives: members and refusals in line order, numbers drawn in line order, the
// lines that share a number found however far apart they are, every record from its own line.
TEST_F(ImportFolder, ALargeFileComesOutInFileOrder) {
    open('A', 4);
    constexpr int Lines = 6000;
    std::string file = "Member No,Last Name,First Name\n";
    std::vector<std::string> expectedRefusals;
    struct Taken {
        int line, number;
        std::string name;
    };
    std::vector<Taken> expectedMembers;
    int drawn = 0;
    for (int i = 1; i <= Lines; ++i) {
        const int line = i + 1;
        const std::string name = "MEMBER " + std::to_string(line);
        if (i % 1000 == 0) {
            file += ",,\n";  // nothing but separators: skipped
        } else if (i == 3 || i == 5990) {
            file += "20000," + name + ",X\n";
            expectedRefusals.push_back("Line " + std::to_string(line) + ": Member No 20000 is given more than once (lines 4, 5991)");
        } else if (i % 499 == 0) {
            file += std::to_string(10000 + i) + ",ABCDEFGHIJKLMNOP,X\n";
            expectedRefusals.push_back("Line " + std::to_string(line) + ": Last Name is too long: 16 characters, the field holds 15");
        } else if (i % 7 == 0) {
            file += "," + name + ",X\n";
            // Every draw gives the middle code (5500) from the second on: those fall back to the
            // lowest free code, in turn.
            expectedMembers.push_back({line, drawn == 0 ? 5500 : 999 + drawn, name});
            ++drawn;
        } else {
            file += std::to_string(10000 + i) + "," + name + ",X\n";
            expectedMembers.push_back({line, 10000 + i, name});
        }
    }
    const ImportPlan p = plan(file);
    EXPECT_EQ(p.skipped, Lines / 1000);
    std::vector<std::string> refused;
    for (const auto& f : p.refused) refused.push_back(f.text());
    EXPECT_EQ(refused, expectedRefusals);
    ASSERT_EQ(p.members.size(), expectedMembers.size());
    for (std::size_t k = 0; k < expectedMembers.size(); ++k) {
        const MemberRecord m = p.record(k);
        EXPECT_EQ(p.members[k].line, expectedMembers[k].line);
        EXPECT_EQ(p.members[k].number, expectedMembers[k].number) << "line " << expectedMembers[k].line;
        EXPECT_EQ(m.MemberNumber, expectedMembers[k].number);
        EXPECT_EQ(m.LastName.trimmed(), expectedMembers[k].name);
        if (::testing::Test::HasFailure()) break;
    }
    // Written a block at a time, the member file holds those records in that order.
    const ImportResult r = addImportedMembers(*data, p);
    ASSERT_TRUE(r.addedAll()) << r.message;
    const auto all = stored();
    ASSERT_EQ(all.size(), expectedMembers.size());
    for (std::size_t k = 0; k < all.size(); ++k) {
        ASSERT_EQ(all[k].encode(), p.record(k).encode()) << "member " << k;
    }
    expectIndexesAgree();
}

TEST_F(ImportFolder, FileWithoutNamesOrLinesIsRefusedWhole) {
    EXPECT_EQ(plan("").problem, "The file holds no lines.");
    EXPECT_EQ(plan("Member No,Phone\n1,2\n").problem, "No column is chosen for the Last Name.");
    const ImportResult r = import("Member No,Phone\n1,2\n");
    EXPECT_EQ(r.outcome, ImportResult::Outcome::NothingToAdd);
    EXPECT_EQ(data->members.count(), 0);

    // A file the reader gave up on part way is not taken for the lines it did read.
    ImportFile cut = readImportFile(bytesOf("Member No,Last Name\n1,ONE\n2,TWO\n"));
    cut.table.failed = true;
    const ImportPlan p = planImport(cut, suggestColumns(cut.headers), *data, random);
    EXPECT_EQ(p.problem, "The file could not be read to its end.");
    EXPECT_TRUE(p.members.empty());
}

TEST_F(ImportFolder, NumbersAreDrawnAsTheSettingsSayWhenTheFileHasNone) {
    open('A', 3);
    testing_support::addMember(*data, testing_support::memberRecord(550, "HELD"));
    data->rewriteMemberIndexFiles();
    // The first draw hits the member's code and the code the file gives; both are drawn again.
    random.values = {0.5, 0.5, 0.0, 0.999};
    const std::string file = "Last Name,Member No\nALPHA,\nBETA,100\nGAMMA,\n";
    ImportPlan p;
    const ImportResult r = import(file, &p);
    ASSERT_TRUE(r.addedAll()) << r.message;
    ASSERT_EQ(p.members.size(), 3u);
    EXPECT_TRUE(p.members[0].numberDrawn);
    EXPECT_FALSE(p.members[1].numberDrawn);
    // 0.5 gives 550 (in use), 0.5 again, then 0.0 gives 100 (the file's), then 0.999 gives 999.
    EXPECT_EQ(p.record(0).MemberNumber, 999);
    // Draws that keep missing (0.5 from here on) fall back to the lowest free code.
    EXPECT_EQ(p.record(2).MemberNumber, 101);
    const auto all = stored();
    EXPECT_EQ(byNumber(all, 999).LastName.trimmed(), "ALPHA");
    EXPECT_EQ(byNumber(all, 100).LastName.trimmed(), "BETA");
}

TEST_F(ImportFolder, ExportThenImportIntoAnEmptyClubGivesTheSameMembers) {
    SampleClub sample = makeSampleClub(60, 7);
    // Fields the sample leaves plain: separators, quotes, accents, a plus index, every class.
    sample.members[0].LastName = "O'NEIL, JR";
    sample.members[1].FirstName = "J\xC9R\xD4ME \"JJ\"";
    sample.members[2].HandicapIndex18 = -1.7f;
    sample.members[3].Street = "12 RUE DE L'\xC9GLISE; APT 4";
    for (int i = 0; i < 6; ++i) sample.members[static_cast<std::size_t>(i)].ClassCode = static_cast<std::int16_t>(i);
    sample.members[4].Leagues = "AZ";
    TempDir source;
    ASSERT_TRUE(writeSampleClub(source.path(), sample));
    core::ClubData from(source.path());
    ASSERT_TRUE(from.openDataFiles().ok());
    const std::string exported = memberExportText(from, MemberExport::Members);

    const ImportResult r = import(exported);
    ASSERT_TRUE(r.addedAll()) << r.message;
    ASSERT_EQ(r.added, 60);
    const auto all = stored();
    for (const MemberRecord& was : sample.members) {
        SCOPED_TRACE(was.MemberNumber);
        const MemberRecord& now = byNumber(all, was.MemberNumber);
        EXPECT_EQ(now.LastName, was.LastName);
        EXPECT_EQ(now.FirstName, was.FirstName);
        EXPECT_EQ(now.Street, was.Street);
        EXPECT_EQ(now.City, was.City);
        EXPECT_EQ(now.PostalCode, was.PostalCode);
        EXPECT_EQ(now.Phone1, was.Phone1);
        EXPECT_EQ(now.Phone2, was.Phone2);
        EXPECT_EQ(now.Sex, was.Sex);
        EXPECT_EQ(now.ClassCode, was.ClassCode);
        EXPECT_EQ(now.Leagues, was.Leagues);
        EXPECT_EQ(now.HandicapIndex18, was.HandicapIndex18);
    }
}

// Every step of the replacement of members.txt failing in turn: the folder keeps its members and
// gets none of the file's, and says so.
struct FailAt : core::RewriteFaults {
    core::RewriteStep step;
    std::string file;
    bool failAt(core::RewriteStep s, const std::string& path) override {
        return s == step && path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
    }
};

TEST_F(ImportFolder, FailedWriteLeavesNoneOfTheMembers) {
    testing_support::addMember(*data, testing_support::memberRecord(5, "HELD"));
    data->rewriteMemberIndexFiles();
    const auto before = core::readWholeFile(dir.file(core::MembersFileName)).value();
    for (auto step : {core::RewriteStep::Create, core::RewriteStep::Write, core::RewriteStep::Flush,
                      core::RewriteStep::Rename}) {
        FailAt faults;
        faults.step = step;
        faults.file = core::MembersFileName;
        core::ScopedRewriteFaults guard(faults);
        const ImportResult r = import("Member No,Last Name\n6,NEW\n7,NEWER\n");
        EXPECT_EQ(r.outcome, ImportResult::Outcome::NotWritten);
        EXPECT_EQ(r.added, 0);
        EXPECT_EQ(r.message, ImportNotWrittenMessage);
        EXPECT_EQ(core::readWholeFile(dir.file(core::MembersFileName)).value(), before);
        EXPECT_EQ(data->members.count(), 1);
        EXPECT_TRUE(data->memberIndex.findRecord(5).has_value());
        EXPECT_FALSE(data->memberIndex.findRecord(6).has_value());
    }
    expectIndexesAgree();
}

TEST_F(ImportFolder, NumberGivenAwayByAnotherComputerMeanwhileIsRefusedNotOverwritten) {
    const ImportPlan p = plan("Member No,Last Name\n6,NEW\n7,NEWER\n");
    ASSERT_EQ(p.members.size(), 2u);
    {
        // Another computer on the same folder adds member 7 between the check and the import.
        core::ClubData other(dir.path());
        ASSERT_TRUE(other.openDataFiles().ok());
        testing_support::addMember(other, testing_support::memberRecord(7, "OTHER"));
        other.rewriteMemberIndexFiles();
    }
    const ImportResult r = addImportedMembers(*data, p);
    EXPECT_EQ(r.added, 1);
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused[0].text(), "Line 3: Member No 7 is in use");
    const auto all = stored();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(byNumber(all, 7).LastName.trimmed(), "OTHER");
    EXPECT_EQ(byNumber(all, 6).LastName.trimmed(), "NEW");
    expectIndexesAgree();
}

TEST_F(ImportFolder, ImportKilledAtRandomMomentsLeavesNoneOrAll) {
    // Enough members that the write takes a while, so kills land before, during and after it.
    constexpr int Existing = 40, Imported = 3000;
    for (int n = 1; n <= Existing; ++n) testing_support::addMember(*data, testing_support::memberRecord(n, "OLD"));
    data->rewriteMemberIndexFiles();
    std::string file = "Member No,Last Name,First Name\n";
    for (int n = 1; n <= Imported; ++n) file += std::to_string(1000 + n) + ",NEW" + std::to_string(n) + ",PAT\n";
    const auto bytes = bytesOf(file);
    const auto pristine = core::readWholeFile(dir.file(core::MembersFileName)).value();

    // The first round runs to its end (all), and how long it took spreads the kills of the others
    // from the very start to a little past the end.
    std::mt19937 gen(32);
    long fullRun = 0;
    int none = 0, all = 0;
    for (int round = 0; round < 13; ++round) {
        core::writeWholeFile(dir.file(core::MembersFileName), pristine);
        reopen();
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            core::ClubData club(dir.path());
            club.openDataFiles();
            FixedRandom r;
            const ImportResult result = importMembers(club, bytes, r);
            ::_exit(result.added == Imported ? 0 : 3);
        }
        if (round > 0) {
            ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<long>(0, fullRun * 13 / 10)(gen)));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (round == 0) {
            fullRun = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);  // an import that ran to its end added every member
        }

        reopen();  // the start-up check, as the next program start would run it
        const int count = data->members.count();
        ASSERT_TRUE(count == Existing || count == Existing + Imported) << count;
        if (round == 0) {
            ASSERT_EQ(count, Existing + Imported);
        }
        (count == Existing ? none : all) += 1;
        EXPECT_TRUE(data->memberIndex.agreesWith(data->members));
        const int probe = count == Existing ? 1 : 1000 + Imported;
        EXPECT_TRUE(data->memberIndex.findRecord(probe).has_value());
        EXPECT_TRUE(data->memberIndex.findRecord(Existing).has_value());
    }
    // Not a timing test: both outcomes are merely noted, either is whole.
    RecordProperty("none", none);
    RecordProperty("all", all);
}

}  // namespace
