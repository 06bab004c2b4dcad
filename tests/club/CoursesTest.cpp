// The course pick list, the course index order and the append/rewrite operations that keep it.
#include <gtest/gtest.h>

#include <initializer_list>

#include "club/Courses.h"
#include "support/Doubles.h"

using namespace club;
using core::CourseRecord;
using testing_support::TempDir;

namespace {

CourseRecord named(const char* name) {
    CourseRecord c;
    c.CourseName = name;
    return c;
}

struct CourseFile {
    TempDir dir;
    core::RecordFile<CourseRecord> courses;
    core::CourseIndex index;

    explicit CourseFile(std::initializer_list<const char*> names = {}) {
        courses.open(dir.file("courses.txt"));
        for (const char* n : names) courses.append(named(n));
        index.rebuild(courses);
    }
    std::vector<int> order() const {
        std::vector<int> out;
        for (const auto& e : index.entries) out.push_back(e.recordNo);
        return out;
    }
    std::vector<int> listed(const char* typed) const {
        std::vector<int> out;
        auto list = fillCoursePickList(typed, courses);
        if (list)
            for (const auto& line : list->lines) out.push_back(courseRecordFromLine(line));
        return out;
    }
};

}  // namespace

TEST(CoursePickListLine, NameThenFiftySpacesThenTheRecordNumber) {
    const CourseRecord c = named("FAIRLOW HILLS");
    for (int n : {1, 12, 32767}) {
        const std::string line = coursePickListLine(c, n);
        EXPECT_EQ(line, std::string("FAIRLOW HILLS") + std::string(11, ' ') + std::string(50, ' ') + " " + std::to_string(n));
        EXPECT_EQ(courseRecordFromLine(line), n);
    }
    // The number is read back from the last six characters only.
    EXPECT_EQ(courseRecordFromLine("12345678"), 345678);
    EXPECT_EQ(courseRecordFromLine(""), 0);
}

TEST(CoursePickList, LettersListMatchingNamesInRecordOrder) {
    CourseFile f{"PINEHURST", "ASPEN RIDGE", "XANADU LINKS", "PINEHILL", "pinecrest", "  PINE VALLEY", "PIN"};
    EXPECT_EQ(f.listed("PINE"), (std::vector<int>{1, 4, 6}));   // case-sensitive; leading blanks trimmed
    EXPECT_EQ(f.listed("X"), (std::vector<int>{3}));            // one X is a lookup, not "every course"
    EXPECT_EQ(f.listed("PINEHURST"), (std::vector<int>{1, 4}));  // nine letters search with "PINEH"
    EXPECT_EQ(f.listed("PINEHU"), (std::vector<int>{1, 4}));     // six letters too
    EXPECT_EQ(f.listed("  ASP  "), (std::vector<int>{2}));
    EXPECT_EQ(f.listed("PINX"), std::vector<int>{});
    EXPECT_EQ(f.listed("PINS"), std::vector<int>{});             // "PIN" is shorter than what was typed
    auto list = fillCoursePickList("PINE", f.courses);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->selected, -1);  // letters select nothing
}

TEST(CoursePickList, DoubleXListsEveryCourseInRecordOrderAndSelectsTheFirst) {
    CourseFile f{"ZEPHYR GLEN", "ASPEN RIDGE", "MAPLE"};
    auto list = fillCoursePickList("XX", f.courses);
    ASSERT_TRUE(list);
    EXPECT_EQ(f.listed("XX"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list->selected, 0);
    // Lower case is not the "every course" word here: the letters box upper-cases what is typed.
    EXPECT_EQ(f.listed("xx"), std::vector<int>{});
}

TEST(CoursePickList, NothingTypedLeavesTheListAndAnEmptyFileGivesAnEmptyList) {
    CourseFile some{"MAPLE"};
    EXPECT_FALSE(fillCoursePickList("", some.courses));
    EXPECT_FALSE(fillCoursePickList("    ", some.courses));

    CourseFile none;
    EXPECT_EQ(none.courses.count(), 0);
    auto list = fillCoursePickList("XX", none.courses);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->lines.empty());
    EXPECT_EQ(list->selected, -1);
    EXPECT_TRUE(none.index.entries.empty());
}

TEST(CourseIndex, ExchangeSortOrderWithEqualFiveLetterKeys) {
    // PINEHURST and PINEHILL share the key "PINEH"; the gap-2 stage carries PINEHILL ahead of
    // PINEHURST and the gap-1 stage never exchanges equal keys, so record 3 comes before record 2.
    CourseFile f{"ZEPHYR GLEN", "PINEHURST", "PINEHILL", "ASPEN RIDGE"};
    EXPECT_EQ(f.order(), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(f.index.entries[1].keyText(), "PINEH   ");
    EXPECT_EQ(f.index.entries[2].keyText(), "PINEH   ");
}

TEST(CourseIndex, AppendAndRewriteKeepTheIndexCurrent) {
    CourseFile f{"MAPLE", "ASPEN RIDGE", "ZEPHYR GLEN"};
    ASSERT_EQ(f.order(), (std::vector<int>{2, 1, 3}));

    EXPECT_EQ(appendCourse(f.courses, f.index, named("BIRCH BAY")), 4);
    EXPECT_EQ(f.courses.count(), 4);
    EXPECT_EQ(f.order(), (std::vector<int>{2, 4, 1, 3}));

    // Renaming moves exactly that course to its new alphabetical place at once.
    const auto oldName = f.courses.read(3)->CourseName;
    EXPECT_TRUE(rewriteCourse(f.courses, f.index, 3, named("ABBEY LINKS"), oldName));
    EXPECT_EQ(f.order(), (std::vector<int>{3, 2, 4, 1}));
    EXPECT_EQ(f.courses.read(3)->CourseName.trimmed(), "ABBEY LINKS");

    // A rewrite without a new name leaves the index alone.
    CourseRecord same = *f.courses.read(1);
    same.MenPar[0] = 4;
    EXPECT_TRUE(rewriteCourse(f.courses, f.index, 1, same, same.CourseName));
    EXPECT_EQ(f.order(), (std::vector<int>{3, 2, 4, 1}));
    EXPECT_EQ(f.courses.read(1)->MenPar[0], 4);
}

TEST(CourseIndex, RewriteOutsideTheFileWritesNothing) {
    CourseFile f{"MAPLE"};
    EXPECT_FALSE(rewriteCourse(f.courses, f.index, 0, named("ASPEN"), named("MAPLE").CourseName));
    EXPECT_FALSE(rewriteCourse(f.courses, f.index, 2, named("ASPEN"), named("MAPLE").CourseName));
    EXPECT_EQ(f.courses.count(), 1);
    ASSERT_EQ(f.index.entries.size(), 1u);
    EXPECT_EQ(f.index.entries[0].keyText(), "MAPLE   ");
}

TEST(CourseIndex, AFailedAppendAddsNoEntry) {
    core::RecordFile<CourseRecord> closed;  // never opened: nothing can be written
    core::CourseIndex index;
    EXPECT_EQ(appendCourse(closed, index, named("MAPLE")), 0);
    EXPECT_TRUE(index.entries.empty());
}
