// The Purge Records screen's wiring: the caption for each mode, choosing by click and by Enter,
// the counter, Display, Redo and Purge by their access keys, the ways out; and the year-end
// reset's question from the wired program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "club/Purge.h"
#include "club/screens/MaintenanceMenu.h"
#include "club/screens/PurgeScreen.h"
#include "core/SafeFile.h"
#include "core/RecordFile.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"

using namespace club;
using namespace club::screens;
using core::PromptAnswer;
using namespace testing_support;

namespace {

std::vector<std::string> rows(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().trimmed().toStdString());
    return out;
}

// The visible part of a member entry: number and names.
std::string shown(int number, const char* last, const char* first, int record) {
    return QString::fromStdString(memberPurgeLine(memberRecord(number, last, first), record)).trimmed().toStdString();
}

class PurgeScreenTest : public ::testing::Test, public ClubFixture {
protected:
    int menuRestored = 0;
    std::unique_ptr<PurgeScreen> screen;

    void SetUp() override {
        writeMembers(dir, {memberRecord(410, "WALSH", "ANN"), memberRecord(12, "ADAMS", "BO"),
                           memberRecord(305, "MOORE", "CY"), memberRecord(77, "BAKER", "DI")});
        ASSERT_TRUE(data.openDataFiles().ok());
        nav.showMaintenance = [this] { ++menuRestored; };
    }
    void TearDown() override {
        if (screen) screen->hide();
    }
    PurgeScreen& open(const char* mode) {
        ctx.modeCode = mode;
        screen = std::make_unique<PurgeScreen>(ctx, nav);
        EXPECT_TRUE(showActive(screen.get()));
        return *screen;
    }
    void alt(Qt::Key key) { pressAccessKey(screen.get(), key); }
    QListWidget* full() { return find<QListWidget>(screen.get(), "fullList"); }
    QListWidget* chosen() { return find<QListWidget>(screen.get(), "purgeList"); }
    QString counter() { return find<QLabel>(screen.get(), "counterPanel")->text(); }
    void click(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
};

}  // namespace

TEST_F(PurgeScreenTest, CaptionsControlsAndAnEmptyStartUntilDisplay) {
    const std::pair<const char*, const char*> cases[] = {{"M", "Purge Membership Records"}, {"G", "Purge Golf Courses"}};
    for (auto [mode, caption] : cases) {
        open(mode);
        EXPECT_EQ(screen->objectName(), "pgm");
        EXPECT_EQ(screen->windowTitle().toStdString(), caption);
        EXPECT_EQ(full()->count(), 0);
        const std::pair<const char*, const char*> buttons[] = {
            {"displayButton", "&Display"}, {"redoButton", "&Redo"}, {"purgeButton", "&Purge"}, {"exitButton", "E&xit"}};
        for (auto [name, text] : buttons) EXPECT_EQ(find<QPushButton>(screen.get(), name)->text().toStdString(), text);
        for (QListWidget* list : {full(), chosen()}) {
            EXPECT_EQ(list->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
            // Number and names in sight, the record number an entry ends with out of it.
            const int shownChars = list->viewport()->width() / list->fontMetrics().horizontalAdvance('W');
            EXPECT_GE(shownChars, 34);
            EXPECT_LT(shownChars, 42);
        }
    }
}

TEST_F(PurgeScreenTest, ChoosingByClickAndEnterCountsAndPurgeRemovesTheChosen) {
    open("M");
    alt(Qt::Key_D);
    EXPECT_EQ(rows(full()), (std::vector<std::string>{shown(12, "ADAMS", "BO", 2), shown(77, "BAKER", "DI", 4),
                                                      shown(305, "MOORE", "CY", 3), shown(410, "WALSH", "ANN", 1)}));
    EXPECT_EQ(counter(), "");
    EXPECT_EQ(QApplication::focusWidget(), full());

    click(full(), 1);  // BAKER
    EXPECT_EQ(rows(chosen()), std::vector<std::string>{shown(77, "BAKER", "DI", 4)});
    EXPECT_EQ(counter(), "1");
    // Enter on the current entry of the full list chooses it too.
    full()->setFocus();
    full()->setCurrentRow(2);  // WALSH, now that BAKER has left the list
    QTest::keyClick(full(), Qt::Key_Return);
    EXPECT_EQ(rows(chosen()), (std::vector<std::string>{shown(77, "BAKER", "DI", 4), shown(410, "WALSH", "ANN", 1)}));
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(full()->count(), 2);
    // A click on the purge list takes the entry back.
    click(chosen(), 0);
    EXPECT_EQ(counter(), "1");
    EXPECT_EQ(rows(full()), (std::vector<std::string>{shown(12, "ADAMS", "BO", 2), shown(77, "BAKER", "DI", 4),
                                                      shown(305, "MOORE", "CY", 3)}));

    // Purge asks first, naming how many go, with Cancel as the default; Cancel purges nothing.
    prompts.answers = {PromptAnswer::Cancel};
    alt(Qt::Key_P);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "Purge 1 Marked Member?");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(prompts.asked[0].defaultButton, core::PromptDefault::Second);
    EXPECT_EQ(data.members.count(), 4);
    EXPECT_FALSE(core::fileExists(dir.file("members.bak")));
    EXPECT_EQ(counter(), "1") << "the choice stays after Cancel";

    alt(Qt::Key_P);  // answered OK
    EXPECT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(data.members.count(), 3);
    EXPECT_FALSE(data.memberIndex.findRecord(410));
    EXPECT_TRUE(core::fileExists(dir.file("members.bak")));
    // The lists are filled again from the new file, renumbered, with nothing chosen.
    EXPECT_EQ(rows(full()), (std::vector<std::string>{shown(12, "ADAMS", "BO", 1), shown(77, "BAKER", "DI", 3),
                                                      shown(305, "MOORE", "CY", 2)}));
    EXPECT_EQ(chosen()->count(), 0);
    EXPECT_EQ(counter(), "");
}

TEST_F(PurgeScreenTest, RedoStartsTheChoiceOverAndNoRecordsCannotBeChosen) {
    open("M");
    alt(Qt::Key_D);
    click(full(), 0);
    click(full(), 0);
    EXPECT_EQ(counter(), "2");
    alt(Qt::Key_R);
    EXPECT_EQ(chosen()->count(), 0);
    EXPECT_EQ(full()->count(), 4);
    EXPECT_EQ(counter(), "");

    // Courses whose only record has no name: the list says so and the entry is no choice.
    core::CourseRecord blank;
    data.courses.append(blank);
    data.reloadCourses();
    open("G");
    alt(Qt::Key_D);
    EXPECT_EQ(rows(full()), std::vector<std::string>{NoRecordsEntry});
    click(full(), 0);
    EXPECT_EQ(chosen()->count(), 0);
    EXPECT_EQ(counter(), "");
}

TEST_F(PurgeScreenTest, EscExitAndTheTitleBarReturnToTheMenuWithTheModeCleared) {
    for (int way = 0; way < 3; ++way) {
        menuRestored = 0;
        open("G");
        if (way == 0) QTest::keyClick(screen.get(), Qt::Key_Escape);
        if (way == 1) alt(Qt::Key_X);
        if (way == 2) screen->close();
        EXPECT_FALSE(screen->isVisible()) << way;
        EXPECT_EQ(menuRestored, 1) << way;
        EXPECT_EQ(ctx.modeCode, "") << way;
    }
}

TEST_F(PurgeScreenTest, APurgeThatCannotSwapTheFileSaysSoAndKeepsEveryMember) {
    open("M");
    alt(Qt::Key_D);
    click(full(), 0);
    // A members.bak that cannot be replaced: the purge stops before members.txt is touched.
    std::filesystem::create_directory(dir.file("members.bak"));
    std::filesystem::create_directory(core::temporaryNameFor(dir.file("members.bak")));
    alt(Qt::Key_P);
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Purge 1 Marked Member?", PurgeFailedMessage}));
    EXPECT_EQ(data.members.count(), 4);
    EXPECT_EQ(full()->count(), 4);
}

// The year-end reset from the wired program: a critical OK/Cancel question first.
TEST(YearEndResetItem, AsksFirstAndResetsOnlyOnOk) {
    ClubProgramFixture f;
    auto m = memberRecord(12, "ADAMS", "BO");
    m.Games18 = 9;
    writeMembers(f.dir, {m});
    f.app.start();
    f.prompts.answers = {PromptAnswer::Cancel, PromptAnswer::Ok};
    f.app.maintenance().refreshItems();
    QAction* item = find<QAction>(&f.app.maintenance(), "yearEndResetItem");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(f.data.members.read(1)->Games18, 9);
    item->trigger();
    EXPECT_EQ(f.data.members.read(1)->Games18, 0);
    ASSERT_EQ(f.prompts.asked.size(), 2u);
    for (const auto& a : f.prompts.asked) {
        EXPECT_EQ(a.text, "This resets the ringerboard and number of games played to zero!");
        EXPECT_EQ(a.buttons, core::PromptButtons::OkCancel);
        EXPECT_EQ(a.icon, core::PromptIcon::Critical);
        EXPECT_EQ(a.title, "Attention");
        EXPECT_EQ(a.defaultButton, core::PromptDefault::Second) << "Enter alone resets nothing";
    }
}
