// Program and Tournament Settings through the wired program: what it shows, the boxes it
// corrects, Random Selection, and saving on every way out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "TournamentFixture.h"
#include "tournament/screens/MainForm.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {
// Drives the settings window of the wired program with clicks and keys, then compares what the
// boxes show with the settings record read back from disk. openScreen comes first in a test: it
// starts the program, presses the main form's button and sets dflt, the window under which box
// finds its widgets. The prompt and random doubles stay reachable through the fixture, so a test
// can set draws before an action and read the questions after it. stored reads the file afresh at
// each call, so it shows what has been saved so far and not what the boxes hold.
struct SettingsScreenTest : ::testing::Test {
    QuilletFixture q;
    QWidget* dflt = nullptr;

    void openScreen() {
        q.start();
        // The main form changes settings as it activates, so that has to be over before the
        // settings screen opens.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&q.app->main()));
        find<QToolButton>(&q.app->main(), "settingsButton")->click();
        dflt = visibleWindow("dflt");
        ASSERT_NE(dflt, nullptr);
        // Boxes are corrected when they lose the focus, and focus only moves between widgets in an
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dflt));
        EXPECT_FALSE(q.app->main().isVisible());
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(dflt, name); }
    // Taking the focus here is also what makes the box typed into before lose it and be corrected.
    // The first key replaces the selected text; an empty text sends no keys and leaves the box as
    // it was.
    void typeInto(QLineEdit* b, const QString& text) {
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    TournamentSettingsRecord stored() {
        return readRecords<TournamentSettingsRecord>(q.dir.file(SettingsFileName)).at(0);
    }
};
}  // namespace

TEST_F(SettingsScreenTest, ANewFileShowsDefaultsAndEscSavesThem) {
    openScreen();
    EXPECT_EQ(dflt->windowTitle(), "Program and Tournament Settings");
    EXPECT_EQ(box("menPercentBox")->text(), "100");
    EXPECT_EQ(box("ladiesPercentBox")->text(), "100");
    EXPECT_TRUE(box("startTimeBox")->text().isEmpty());
    // A zero quota shows as a blank box. Box names count from 1 and the array from 0, so quotaBox1
    // is the stored 0 and quotaBox6 the stored 5.
    EXPECT_TRUE(box("quotaBox1")->text().isEmpty());
    EXPECT_EQ(box("quotaBox6")->text(), "5");
    // The main form made the stored 0 a 2 (alphabetical) as it activated.
    EXPECT_FALSE(find<QCheckBox>(dflt, "foursomeCheck")->isChecked());
    EXPECT_TRUE(find<QCheckBox>(dflt, "helpTipsCheck")->isChecked()) << "blank HelpTips became Y at start";
    EXPECT_EQ(find<QTabWidget>(dflt, "settingsTabs")->currentIndex(), 0);

    QTest::keyClick(dflt, Qt::Key_Escape);
    EXPECT_EQ(visibleWindow("dflt"), nullptr);
    EXPECT_TRUE(q.app->main().isVisible());
    const TournamentSettingsRecord s = stored();
    EXPECT_EQ(s.MenPercent, 100);
    EXPECT_EQ(s.LadiesPercent, 100);
    EXPECT_EQ(s.QuotaPoints, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(s.EntryOrder, 2);
    EXPECT_EQ(s.HelpTips.str(), "Y");
    EXPECT_EQ(s.MaxPlayers, 500);
}

TEST_F(SettingsScreenTest, BoxesAreCorrectedAsTheyAreLeftAndTheTitleBarSaves) {
    openScreen();
    typeInto(box("startTimeBox"), "130");
    typeInto(box("incrementBox"), "8");
    EXPECT_EQ(box("startTimeBox")->text(), "01:30 PM") << "shows the time it stores";
    find<QTabWidget>(dflt, "settingsTabs")->setCurrentIndex(2);
    EXPECT_EQ(QApplication::focusWidget(), box("multiplierBox"));
    typeInto(box("hiddenBox1"), "-7");
    typeInto(box("hiddenBox2"), "12");
    // Sends no keys: the call takes the focus out of hiddenBox2, so that its 12 is checked and the
    // prompt comes up.
    typeInto(box("hiddenBox3"), "");
    EXPECT_EQ(box("hiddenBox1")->text(), "7");
    EXPECT_TRUE(box("hiddenBox2")->text().isEmpty()) << "a back-nine hole in a front box is refused";
    EXPECT_EQ(q.prompts.texts(), std::vector<std::string>{"Front Nine Handicap Holes are 1 to 9"});
    find<QCheckBox>(dflt, "puttEntryCheck")->setChecked(true);
    find<QCheckBox>(dflt, "clgaCheck")->setChecked(true);
    dflt->close();  // the title bar's close
    const TournamentSettingsRecord s = stored();
    // Minutes since midnight: 130 was taken as 01:30 PM, so 13 * 60 + 30 = 810.
    EXPECT_EQ(s.StartTime, 810);
    EXPECT_FLOAT_EQ(s.TeeInterval, 8.0f);
    EXPECT_EQ(s.HiddenHole[0], 7);
    // The refused 12 left a blank box, which is stored as 0.
    EXPECT_EQ(s.HiddenHole[1], 0);
    EXPECT_EQ(s.AllowPuttEntry.str(), "Y");
    EXPECT_EQ(s.ClgaRetrogression.str(), "Y");
    EXPECT_TRUE(q.app->main().isVisible());
}

TEST_F(SettingsScreenTest, RandomSelectionDrawsThroughTheSeamAndNothingIsWrittenUntilSave) {
    openScreen();
    // Draws that repeat a hole: the next hole not yet taken is used, each nine sorted.
    q.random.values = {0.9, 0.9, 0.0, 0.5, 0.5, 0.1};
    find<QTabWidget>(dflt, "settingsTabs")->setCurrentIndex(2);
    find<QPushButton>(dflt, "randomButton")->click();
    std::vector<int> holes;
    for (int i = 1; i <= 6; ++i) holes.push_back(box(QString("hiddenBox%1").arg(i).toLatin1().constData())->text().toInt());
    for (int n = 0; n < 2; ++n) {
        // Boxes 1 to 3 take holes 1 to 9, boxes 4 to 6 holes 10 to 18. The last box is n = 1, i =
        // 2, index 3 * 1 + 2 = 5.
        const int low = n == 0 ? 1 : 10;
        for (int i = 0; i < 3; ++i) {
            const int v = holes[static_cast<std::size_t>(3 * n + i)];
            EXPECT_GE(v, low);
            EXPECT_LE(v, low + 8);
            if (i > 0) {
                EXPECT_LT(holes[static_cast<std::size_t>(3 * n + i - 1)], v) << "different and ascending";
            }
        }
    }
    EXPECT_EQ(stored().HiddenHole[0], 0) << "not written before Save";
    find<QPushButton>(dflt, "saveButton")->click();
    EXPECT_EQ(visibleWindow("dflt"), nullptr);
    // A drawn front hole is at least 1, so it cannot be mistaken for the 0 found in the file
    // before Save.
    EXPECT_EQ(stored().HiddenHole[0], holes[0]);
}

TEST_F(SettingsScreenTest, HostFolderTooLongIsRefusedAndANewOneIsChecked) {
    openScreen();
    // 28 characters, three more than fit.
    typeInto(box("hostDirBox"), "/srv/clubhouse/fairlow/data/");
    QTest::keyClick(dflt, Qt::Key_Escape);
    EXPECT_EQ(q.prompts.texts(),
              std::vector<std::string>{"Host Directory Too Long! At most 25 characters fit. Use a shorter folder name"});
    ASSERT_NE(visibleWindow("dflt"), nullptr) << "the screen stays open, nothing lost";
    EXPECT_EQ(box("hostDirBox")->text(), "/srv/clubhouse/fairlow/data/");
    EXPECT_EQ(stored().HostDir.str().find("srv"), std::string::npos);

    q.prompts.asked.clear();
    typeInto(box("hostDirBox"), "/nowhere/club/");
    find<QPushButton>(dflt, "saveButton")->click();
    // Unlike the length, a folder that does not exist is only warned about: it is saved and the
    // screen closes.
    EXPECT_EQ(q.prompts.texts(), std::vector<std::string>{"Wrong Path! Enter New Path in Default Settings"});
    EXPECT_EQ(stored().HostDir.trimmed(), "/nowhere/club/");
    EXPECT_EQ(visibleWindow("dflt"), nullptr);

    // The folder at opening is not checked again.
    q.prompts.asked.clear();
    find<QToolButton>(&q.app->main(), "settingsButton")->click();
    // The first window has closed, so dflt has to be looked up again before box or find use it.
    dflt = visibleWindow("dflt");
    ASSERT_NE(dflt, nullptr);
    find<QPushButton>(dflt, "saveButton")->click();
    EXPECT_EQ(q.prompts.texts(), std::vector<std::string>{});
}
