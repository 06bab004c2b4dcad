// The Import Members screen's wiring: a file read by Enter in its box, the columns preset from
// the headers, the preview and the refusal list before anything is written, a column chosen by
// hand, the question before adding, and the way back to the menu; the exports' word on the result.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "club/screens/MemberImportScreen.h"
#include "core/RecordFile.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"

using namespace club;
using namespace club::screens;
using core::PromptAnswer;
using namespace testing_support;

namespace {

// Each test starts with the screen open over a club that holds a single member, number 500. That
// number serves as the one already in use, and counts of the member file start from 1.
class MemberImportScreenTest : public ::testing::Test, public ClubFixture {
protected:
    int menuRestored = 0;
    std::unique_ptr<MemberImportScreen> screen;

    // The order matters: the settings and the member are written as files first, so that opening
    // the data files finds them, and only then is the screen built on that data.
    void SetUp() override {
        writeSettings(dir, [](core::SettingsRecord& s) { s.CodeSelection = "M"; });
        writeMembers(dir, {memberRecord(500, "HELD", "ANN")});
        ASSERT_TRUE(data.openDataFiles().ok());
        nav.showMaintenance = [this] { ++menuRestored; };
        screen = std::make_unique<MemberImportScreen>(ctx, nav);
        ASSERT_TRUE(showActive(screen.get()));
    }
    void TearDown() override {
        if (screen) screen->hide();
    }
    // The text is copied byte by byte with no conversion, so an escape such as \xE8 lands in the
    // file as that single byte and can test how the encoding is recognised.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = dir.file(name);
        EXPECT_TRUE(core::writeWholeFile(path, std::vector<std::uint8_t>(text.begin(), text.end())));
        return path;
    }
    // The box is cleared first because typed keys would be added to a path already there. Return
    // is what starts the reading, so the results can be checked as soon as this returns.
    void readByEnter(const std::string& path) {
        QLineEdit* box = find<QLineEdit>(screen.get(), "fileBox");
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, QString::fromStdString(path));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QComboBox* column(const char* name) { return find<QComboBox>(screen.get(), name); }
    std::vector<std::string> refusals() {
        auto* list = find<QListWidget>(screen.get(), "refusalList");
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    // A cell without an item gives an empty string, so a wrong row or column shows as a failed
    // comparison and not as a crash.
    QString cell(int row, int col) {
        auto* item = find<QTableWidget>(screen.get(), "previewTable")->item(row, col);
        return item ? item->text() : QString();
    }
};

}  // namespace

TEST_F(MemberImportScreenTest, FileReadShowsColumnsPreviewAndRefusalsBeforeAnythingIsWritten) {
    EXPECT_EQ(screen->objectName(), "imp");
    EXPECT_EQ(screen->windowTitle(), "Import Members");
    EXPECT_FALSE(find<QPushButton>(screen.get(), "importButton")->isEnabled());
    const std::string path = write("club.csv",
                                   "Mbr#;Surname;Given name;Gender;Notes\r\n"
                                   "7;Lef\xE8vre;H\xE9l\xE8ne;F;x\r\n"
                                   "500;Taken;Al;M;\r\n"
                                   "8;Brown;Bo;Q;\r\n");
    readByEnter(path);

    // Entries count the file's columns from 1, as the first place in each list is "(none)".
    // Choosing index 0 further down therefore means no column at all.
    EXPECT_EQ(column("numberColumn")->currentText(), "1: Mbr#");
    EXPECT_EQ(column("lastNameColumn")->currentText(), "2: Surname");
    EXPECT_EQ(column("firstNameColumn")->currentText(), "3: Given name");
    EXPECT_EQ(column("sexColumn")->currentText(), "4: Gender");
    EXPECT_EQ(column("cityColumn")->currentText(), "(none)");
    EXPECT_EQ(find<QLabel>(screen.get(), "fileInfo")->text(), "Windows-1252, separated by semicolons, 5 columns");
    EXPECT_EQ(cell(0, 0), "7");
    // The name is shown in capitals, accents included: the byte E8 of the file becomes the two
    // UTF-8 bytes C3 88 of the capital letter.
    EXPECT_EQ(cell(0, 1), QString::fromUtf8("LEF\xC3\x88VRE"));
    EXPECT_EQ(cell(0, 8), "Lady");
    // The preview holds only lines that will be added. Of three lines after the header two are
    // refused, so one row is left.
    EXPECT_EQ(find<QTableWidget>(screen.get(), "previewTable")->rowCount(), 1);
    EXPECT_EQ(refusals(), (std::vector<std::string>{"Line 3: Member No 500 is in use", "Line 4: unknown Sex \"Q\""}));
    EXPECT_EQ(find<QLabel>(screen.get(), "summaryLabel")->text(), "1 member will be added, 2 lines refused.");
    EXPECT_TRUE(find<QPushButton>(screen.get(), "importButton")->isEnabled());
    EXPECT_EQ(data.members.count(), 1);  // nothing written yet

    // A column chosen by hand: the sex from nowhere, so every line but the number in use is taken.
    column("sexColumn")->setCurrentIndex(0);
    EXPECT_EQ(refusals(), (std::vector<std::string>{"Line 3: Member No 500 is in use"}));
    // With no column for the sex the preview falls back to "Man", even for the line whose file
    // entry says F.
    EXPECT_EQ(cell(0, 8), "Man");
    // Without a last name nothing can be taken.
    column("lastNameColumn")->setCurrentIndex(0);
    EXPECT_EQ(find<QLabel>(screen.get(), "summaryLabel")->text(), "No column is chosen for the Last Name.");
    EXPECT_FALSE(find<QPushButton>(screen.get(), "importButton")->isEnabled());
    // Refused lines and a missing column are told on the screen itself, so the operator has no
    // message box to answer.
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(MemberImportScreenTest, ImportAsksFirstThenAddsTheMembersShown) {
    // Two of the three lines carry free numbers and one repeats 500, which gives the 2 and the 1
    // in the question.
    readByEnter(write("club.csv", "Member No,Last Name\n10,ONE\n11,TWO\n500,HELD\n"));
    prompts.answers = {PromptAnswer::Cancel};
    QTest::mouseClick(find<QPushButton>(screen.get(), "importButton"), Qt::LeftButton);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Add 2 members to the member file? 1 line will be left out.");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    // Cancel leaves the member file alone but keeps the file read, so the button can be pressed
    // again without reading it anew.
    EXPECT_EQ(data.members.count(), 1);

    QTest::mouseClick(find<QPushButton>(screen.get(), "importButton"), Qt::LeftButton);
    // One question from the cancelled try, then a second question and the message with the result.
    ASSERT_EQ(prompts.asked.size(), 3u);
    EXPECT_EQ(prompts.asked[2].text, "2 Members Added");
    EXPECT_EQ(data.members.count(), 3);
    // The new member must also be found by number, so the index has to follow the member file
    // within the same import.
    EXPECT_TRUE(data.memberIndex.findRecord(11).has_value());
    // The file is done with: the screen is empty again and cannot add it twice.
    EXPECT_TRUE(find<QLineEdit>(screen.get(), "fileBox")->text().isEmpty());
    EXPECT_FALSE(find<QPushButton>(screen.get(), "importButton")->isEnabled());
    EXPECT_TRUE(refusals().empty());

    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(menuRestored, 1);
}

TEST_F(MemberImportScreenTest, UnreadableFileIsSaid) {
    // The path names a file that was never written. The message repeats the full path, and the
    // button stays disabled because there is nothing to add.
    readByEnter(dir.file("missing.csv"));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Cannot read " + dir.file("missing.csv"));
    EXPECT_FALSE(find<QPushButton>(screen.get(), "importButton")->isEnabled());
}

TEST_F(MemberImportScreenTest, ExportSaysWhatWasWritten) {
    // The export is called directly with a path, so no file dialog has to be answered.
    exportToFile(ctx, MemberExport::Members, QString::fromStdString(dir.file("out.csv")));
    // The folder "no" does not exist, so the file cannot be created there and the export must
    // report the failure with its path.
    exportToFile(ctx, MemberExport::Members, QString::fromStdString(dir.file("no/out.csv")));
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"1 Member Exported", "Could not write " + dir.file("no/out.csv")}));
}
