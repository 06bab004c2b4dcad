// Ratings, Pars & Handicap Holes: typing moves the cursor, totals, saving, deleting, leaving.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "TournamentFixture.h"
#include "tournament/screens/CourseSettingsScreen.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {
class CourseSettingsTest : public ::testing::Test {
protected:
    TournamentFixture f;
    QPointer<CourseSettingsScreen> screen;
    int mainShown = 0;

    void SetUp() override {
        f.seedSettings({"WHITE", "BLUE"});
        f.data.openProgramFiles();
        f.nav.showMain = [this] { ++mainShown; };
        screen = new CourseSettingsScreen(f.ctx, f.nav);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override { delete screen.data(); }
    QLineEdit* box(const QString& name) { return find<QLineEdit>(screen, name); }
    QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    void typeInto(const QString& name, const char* text) {
        box(name)->setFocus();
        QTest::keyClicks(box(name), text);
    }
    void leave() { find<QPushButton>(screen, "exitButton")->setFocus(); }
    QComboBox* list() { return find<QComboBox>(screen, "editSettingList"); }
};
}  // namespace

TEST_F(CourseSettingsTest, TypingParsAndRankingsMovesTheCursorOn) {
    box("menPar1")->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "4");
    EXPECT_EQ(focused(), "menPar2");
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(focused(), "menPar3");
    typeInto("menPar18", "4");
    EXPECT_EQ(focused(), "menHcp1") << "hole 18 moves on to the next row";
    QTest::keyClicks(QApplication::focusWidget(), "1");
    EXPECT_EQ(focused(), "menHcp1") << "a ranking of 1 needs Tab";
    typeInto("menHcp2", "12");
    EXPECT_EQ(focused(), "menHcp3") << "12 moves on after its second digit";
    typeInto("menHcp18", "7");
    EXPECT_EQ(focused(), "menRatingFront");
    EXPECT_TRUE(screen->changed());
}

TEST_F(CourseSettingsTest, ParTotalRatingAndSlopeTotals) {
    for (int h = 1; h <= 18; ++h) box(QString("menPar%1").arg(h))->setText(h == 1 ? "5" : "4");
    box("menPar5")->setFocus();
    leave();
    EXPECT_EQ(box("menParTotal")->text(), "73");

    const struct { const char* front; const char* back; const char* total; } slopes[] = {
        {"125", "", "125"}, {"125", "130", "128"}};
    for (const auto& s : slopes) {
        box("menSlopeFront")->setText(s.front);
        box("menSlopeBack")->setText(s.back);
        box("menSlopeBack")->setFocus();
        leave();
        EXPECT_EQ(box("menSlopeTotal")->text(), s.total) << s.front << "/" << s.back;
    }
    typeInto("menRatingFront", "35.2");
    typeInto("menRatingBack", "36.1");
    leave();
    EXPECT_EQ(box("menRatingTotal")->text(), "71.3");
    EXPECT_FLOAT_EQ(screen->workingCopy().men.rating[2], 71.3f);
    EXPECT_EQ(screen->workingCopy().men.slope[2], 128);
}

TEST_F(CourseSettingsTest, NewSettingIsSavedWithTotalsAndSlope113) {
    typeInto("newSettingBox", "gold tees");
    for (int h = 1; h <= 18; ++h) box(QString("ladyPar%1").arg(h))->setText("5");
    box("ladyPar1")->setFocus();
    leave();
    find<QPushButton>(screen, "saveButton")->click();
    const auto saved = readRecords<CourseSettingRecord>(f.dir.file(CourseSettingsFileName));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].SettingName.trimmed(), "GOLD TEES");
    EXPECT_EQ(saved[2].LadyParTotal, 90);
    EXPECT_EQ(saved[2].MenSlope, (std::array<std::int16_t, 3>{113, 113, 113}));
    EXPECT_EQ(saved[2].LadySlope, (std::array<std::int16_t, 3>{113, 113, 113}));
    EXPECT_EQ(box("newSettingBox")->text(), "");
    EXPECT_EQ(box("ladyPar1")->text(), "");
    EXPECT_EQ(list()->count(), 3);
}

TEST_F(CourseSettingsTest, EditingAChosenSettingWritesItBack) {
    list()->setCurrentIndex(0);  // BLUE, setting 2
    emit list()->activated(0);
    EXPECT_EQ(box("menPar1")->text(), "4");
    EXPECT_EQ(box("menHcp18")->text(), "18");
    EXPECT_EQ(box("menSlopeTotal")->text(), "113");
    box("menPar1")->setFocus();
    box("menPar1")->selectAll();
    QTest::keyClicks(box("menPar1"), "3");
    find<QPushButton>(screen, "saveButton")->click();
    const auto saved = readRecords<CourseSettingRecord>(f.dir.file(CourseSettingsFileName));
    EXPECT_EQ(saved[1].SettingName.trimmed(), "BLUE");
    EXPECT_EQ(saved[1].MenPar[0], 3);
    EXPECT_EQ(saved[1].MenParTotal, 71);
    EXPECT_EQ(saved[0].MenParTotal, 72);
}

TEST_F(CourseSettingsTest, SaveWithNothingChosenWritesNothing) {
    const auto before = core::readWholeFile(f.dir.file(CourseSettingsFileName));
    typeInto("menPar1", "4");
    find<QPushButton>(screen, "saveButton")->click();
    EXPECT_EQ(core::readWholeFile(f.dir.file(CourseSettingsFileName)), before);
}

TEST_F(CourseSettingsTest, AddingANewNameOverEntriesAsksToClear) {
    list()->setCurrentIndex(1);
    emit list()->activated(1);
    typeInto("newSettingBox", "COPY");
    leave();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Adding New Setting. Clear Entries?"});
    EXPECT_EQ(list()->currentIndex(), -1);
    EXPECT_EQ(box("menPar1")->text(), "") << "Yes clears";
}

TEST_F(CourseSettingsTest, DeleteNeedsAChoiceAndAsks) {
    find<QPushButton>(screen, "deleteButton")->click();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Select a Course"});
    f.prompts.asked.clear();
    list()->setCurrentIndex(0);
    emit list()->activated(0);
    f.prompts.answers = {core::PromptAnswer::Cancel};
    find<QPushButton>(screen, "deleteButton")->click();
    ASSERT_EQ(f.prompts.texts(), std::vector<std::string>{"Delete Selected Course?"});
    EXPECT_EQ(f.prompts.asked[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_EQ(f.prompts.asked[0].icon, core::PromptIcon::Critical);
    EXPECT_EQ(readRecords<CourseSettingRecord>(f.dir.file(CourseSettingsFileName)).size(), 2u);
    find<QPushButton>(screen, "deleteButton")->click();
    const auto left = readRecords<CourseSettingRecord>(f.dir.file(CourseSettingsFileName));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].SettingName.trimmed(), "WHITE");
    EXPECT_EQ(list()->count(), 1);
}

TEST_F(CourseSettingsTest, ExitWithChangesAsksSaveEntriesAndEscDoesNot) {
    typeInto("menPar1", "4");
    f.prompts.answers = {core::PromptAnswer::No};
    find<QPushButton>(screen, "exitButton")->click();
    ASSERT_EQ(f.prompts.asked.size(), 1u);
    EXPECT_EQ(f.prompts.asked[0].title, "Save Entries?");
    EXPECT_EQ(mainShown, 1);
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
}

TEST_F(CourseSettingsTest, EscLeavesWithoutTheQuestion) {
    typeInto("menPar1", "4");
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_TRUE(f.prompts.asked.empty());
    EXPECT_EQ(mainShown, 1);
}
