#pragma once
// The course pick list filled from typed letters, and the two ways a course record reaches
// courses.txt (append, rewrite) with the course index kept in step.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CourseIndex.h"
#include "core/CourseRecord.h"
#include "core/RecordFile.h"

namespace club {

// Lines of a course pick list, held as record text (Windows-1252 bytes).
struct CoursePickList {
    std::vector<std::string> lines;
    int selected = -1;  // line to select, -1 for none
};

// The 24-character name, 50 spaces, then " " and the record number: the number sits out of sight.
std::string coursePickListLine(const core::CourseRecord& course, int recordNo);
// The record number a pick-list line carries in its last six characters.
int courseRecordFromLine(std::string_view line);

// Typed text (at most five characters count): "XX" lists every course in record order with the
// first selected; other text lists the courses whose trimmed name begins with it, case-sensitive.
// Nothing typed leaves the list as it is: nullopt.
std::optional<CoursePickList> fillCoursePickList(std::string_view typed,
                                                 const core::RecordFile<core::CourseRecord>& courses);

// Appends the course and gives the index its entry. The new record number, or 0 when nothing was
// written (the index then stays as it was).
int appendCourse(core::RecordFile<core::CourseRecord>& courses, core::CourseIndex& index,
                 const core::CourseRecord& course);
// Writes course recordNo back; its index entry follows when the name differs from oldName.
// False when nothing was written.
bool rewriteCourse(core::RecordFile<core::CourseRecord>& courses, core::CourseIndex& index, int recordNo,
                   const core::CourseRecord& course, const core::FixedText<24>& oldName);

}  // namespace club
