/*
 * Builds the course pick list and writes course records while keeping the index in step. A list
 * line carries its record number at its end, where courseRecordFromLine finds it again. Both
 * writers change the record file first and touch the index only once that has succeeded.
 */
#include "club/Courses.h"

#include "core/Dates.h"

namespace club {

std::string coursePickListLine(const core::CourseRecord& course, int recordNo) {
    return course.CourseName.str() + std::string(50, ' ') + " " + std::to_string(recordNo);
}

int courseRecordFromLine(std::string_view line) {
    // For record 12 the tail is four spaces and "12"; the 51 spaces ahead of the number keep the
    // name out of it.
    std::string_view tail = line.size() > 6 ? line.substr(line.size() - 6) : line;
    return static_cast<int>(core::leadingValue(tail));
}

std::optional<CoursePickList> fillCoursePickList(std::string_view typed,
                                                 const core::RecordFile<core::CourseRecord>& courses) {
    std::string text = core::trimSpaces(typed);
    if (text.empty()) return std::nullopt;
    if (text.size() > 5) text.resize(5);

    CoursePickList out;
    const int count = courses.count();
    // An empty list, unlike nullopt, replaces what the screen shows.
    if (count == 0) return out;

    const bool everyCourse = text == "XX";
    for (int n = 1; n <= count; ++n) {
        auto course = courses.read(n);
        if (!course) continue;  // an unreadable record is passed over
        if (!everyCourse && course->CourseName.trimmed().compare(0, text.size(), text) != 0) continue;
        out.lines.push_back(coursePickListLine(*course, n));
    }
    if (everyCourse && !out.lines.empty()) out.selected = 0;
    return out;
}

int appendCourse(core::RecordFile<core::CourseRecord>& courses, core::CourseIndex& index,
                 const core::CourseRecord& course) {
    const int recordNo = courses.append(course);
    if (recordNo > 0) index.add(recordNo, course.CourseName);
    return recordNo;
}

bool rewriteCourse(core::RecordFile<core::CourseRecord>& courses, core::CourseIndex& index, int recordNo,
                   const core::CourseRecord& course, const core::FixedText<24>& oldName) {
    // The range check comes first, so a rewrite cannot reach a record beyond the present count.
    if (recordNo < 1 || recordNo > courses.count() || !courses.write(recordNo, course)) return false;
    if (!(course.CourseName == oldName)) index.rename(recordNo, course.CourseName);
    return true;
}

}  // namespace club
