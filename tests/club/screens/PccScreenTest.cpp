// PCC of the Day: the operator's entry reaches pcc.txt for the day and course, and shows again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "club/screens/PccScreen.h"
#include "core/Dates.h"
#include "core/RecordFile.h"
#include "handicap/PccBook.h"
#include "support/ClubFixture.h"

using namespace testing_support;

namespace {
// Enters a PCC through the screen's widgets and reads it back in two ways, with pccFor and on a
// second screen. SetUp appends the two courses before the data files are opened, and their order
// decides the positions in the course list.
class PccScreenTest : public ::testing::Test, public ClubFixture {
protected:
    void SetUp() override {
        core::RecordFile<core::CourseRecord> courses;
        ASSERT_EQ(courses.open(dir.file("courses.txt")), 0);
        for (const char* id : {"HOM", "OAK"}) {
            core::CourseRecord c;
            c.CourseName = std::string(id) + " COURSE";
            c.CourseId = id;
            courses.append(c);
        }
        ASSERT_TRUE(data.openDataFiles().ok());
    }
};
}  // namespace

TEST_F(PccScreenTest, SavesTheDaysPccForTheChosenCourse) {
    club::screens::PccScreen screen(ctx);
    EXPECT_EQ(screen.objectName(), "pcc");
    EXPECT_EQ(find<QLineEdit>(&screen, "dateBox")->text(), "12-13-26");
    auto* pcc = find<QComboBox>(&screen, "pccList");
    EXPECT_EQ(pcc->currentText(), "0");  // nothing entered yet
    // Position 1 is OAK, the second course appended.
    find<QComboBox>(&screen, "courseList")->setCurrentIndex(1);
    pcc->setCurrentText("+2");
    find<QPushButton>(&screen, "saveButton")->click();
    const std::int32_t today = core::dateKey(core::Date{2026, 12, 13});
    EXPECT_EQ(handicap::pccFor(data.dataPath(""), today, "OAK"), 2);
    // The other course keeps 0, so the entry belongs to one course and not to the whole day.
    EXPECT_EQ(handicap::pccFor(data.dataPath(""), today, "HOM"), 0);

    // A fresh screen can only show the saved value. The course is chosen again to bring up its
    // figure.
    club::screens::PccScreen again(ctx);
    find<QComboBox>(&again, "courseList")->setCurrentIndex(1);
    EXPECT_EQ(find<QComboBox>(&again, "pccList")->currentText(), "+2");
}
