// Every member pick list shows whole lines, so members of the same name can be told apart by the
// number at the end, and more than four lines at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "club/screens/AccessScreen.h"
#include "club/screens/MembershipDataScreen.h"
#include "club/screens/ScoreEntryScreen.h"
#include "club/screens/ScoresheetScreen.h"
#include "core/MemberIndex.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"
#include "ui/PointerNote.h"
#include "ui/TextCodec.h"

using namespace club::screens;

namespace {

// The pick list of a screen after letters were typed into its member box and the box was left.
QListWidget* listAfterTyping(QWidget* screen, const char* boxName, const char* listName, const char* letters) {
    auto* box = testing_support::find<QLineEdit>(screen, boxName);
    auto* list = testing_support::find<QListWidget>(screen, listName);
    if (!box || !list) return nullptr;
    box->setFocus();
    QTest::keyClicks(box, letters);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    return list;
}

class MemberPickLists : public ::testing::Test, public testing_support::ClubFixture {
protected:
    // Twelve members of the widest names, one number apart at the widest.
    void SetUp() override {
        std::vector<core::MemberRecord> members;
        for (int i = 0; i < 12; ++i) {
            auto m = testing_support::memberRecord(32755 + i, "WWWWWWWWWWWWWWW", "WWWWWWWWWWWW", -9.9f, 19.9f);
            m.TournamentIndex = 29.9f;
            members.push_back(m);
        }
        testing_support::writeMembers(dir, members);
        ASSERT_TRUE(data.openDataFiles().ok());
    }

    // The list after the letters were typed into the box and the box was left.
    void lookUp(QWidget* screen, const char* boxName, const char* listName) {
        list = listAfterTyping(screen, boxName, listName, "WWWWW");
        ASSERT_TRUE(list);
        ASSERT_EQ(list->count(), 12);
    }

    // Every line fits the list's viewport beside the scroll bar, its number to the last digit.
    void expectWholeLines(int minLines) {
        const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int i = 0; i < list->count(); ++i) {
            const QString line = list->item(i)->text();
            ASSERT_TRUE(line.endsWith(QString::number(32755 + i))) << line.toStdString();
            EXPECT_LE(list->fontMetrics().horizontalAdvance(line) + 2 * textMargin, list->viewport()->width())
                << line.toStdString();
        }
        EXPECT_GE(list->viewport()->height(), list->fontMetrics().height() * minLines);
    }

    QListWidget* list = nullptr;
};

TEST_F(MemberPickLists, MembershipScreen) {
    ctx.modeCode = "E";
    MembershipDataScreen screen(ctx, nav);
    ASSERT_TRUE(testing_support::showActive(&screen));
    lookUp(&screen, "memberBox", "memberPickList");
    expectWholeLines(5);
}

TEST_F(MemberPickLists, ScoreEntryScreen) {
    ui::PointerNote note;
    ScoreEntryScreen screen(ctx, nav, &note);
    ASSERT_TRUE(testing_support::showActive(&screen));
    lookUp(&screen, "memberBox", "memberPickList");
    expectWholeLines(5);
}

TEST_F(MemberPickLists, ScoresheetScreen) {
    ScoresheetScreen screen(ctx, nav, ScoresheetUse::Edit);
    ASSERT_TRUE(testing_support::showActive(&screen));
    lookUp(&screen, "memberBox", "memberPickList");
    expectWholeLines(5);
}

TEST_F(MemberPickLists, AccessScreenListing) {
    AccessScreen screen(ctx, nav);
    screen.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QTest::keyClick(&screen, Qt::Key_D);
    lookUp(&screen, "listingBox", "memberList");
    EXPECT_TRUE(list->item(0)->text().startsWith("29.9 19.9  WWWWWWWWWWWWWWW"));
    expectWholeLines(5);
    // and all of the list stands inside the screen on a 1280-pixel display.
    screen.resize(1280, 1024);
    QApplication::processEvents();
    EXPECT_LE(list->mapTo(&screen, QPoint(list->width(), 0)).x(), screen.width());
}

// Names of every length and numbers of one to five digits: each list shows the numbers in one
// column, right-aligned, and a line chosen still names its member.
class RaggedNames : public ::testing::Test, public testing_support::ClubFixture {
protected:
    void SetUp() override {
        const struct {
            int number;
            const char* last;
        } people[] = {{7, "BO"}, {42, "BOUCHARD"}, {370, "BOWMAN"}, {1204, "BOYLE-MACKENZIE"}, {32000, "BOX"}};
        std::vector<core::MemberRecord> members;
        for (const auto& p : people) members.push_back(testing_support::memberRecord(p.number, p.last, "ANN", 12.0f, 6.0f));
        testing_support::writeMembers(dir, members);
        ASSERT_TRUE(data.openDataFiles().ok());
    }

    void expectOneColumn(QWidget* screen, const char* boxName, const char* listName) {
        QListWidget* list = listAfterTyping(screen, boxName, listName, "BO");
        ASSERT_TRUE(list);
        ASSERT_EQ(list->count(), 5);
        std::set<int> numbers;
        const qsizetype width = list->item(0)->text().size();
        for (int i = 0; i < list->count(); ++i) {
            const QString line = list->item(i)->text();
            SCOPED_TRACE(line.toStdString());
            EXPECT_EQ(line.size(), width) << "every line as wide, so the numbers end in one column";
            const QString number = line.section(' ', -1);
            EXPECT_GE(line.size() - number.size(), width - 5) << "the number stands right, not after the name";
            numbers.insert(core::memberNumberFromLine(ui::toRecord(line)));
        }
        EXPECT_EQ(numbers, (std::set<int>{7, 42, 370, 1204, 32000})) << "each line still carries its member's number";
    }
};

TEST_F(RaggedNames, MemberNumbersStandInOneColumnInEveryPickListThatShowsThem) {
    {
        SCOPED_TRACE("score entry");
        ui::PointerNote note;
        ScoreEntryScreen screen(ctx, nav, &note);
        ASSERT_TRUE(testing_support::showActive(&screen));
        expectOneColumn(&screen, "memberBox", "memberPickList");
        // A line chosen makes its member current.
        auto* list = testing_support::find<QListWidget>(&screen, "memberPickList");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        EXPECT_EQ(ctx.currentMemberRecord,
                  *data.memberIndex.findRecord(core::memberNumberFromLine(ui::toRecord(list->item(2)->text()))));
    }
    {
        SCOPED_TRACE("membership data");
        ctx.modeCode = "E";
        MembershipDataScreen screen(ctx, nav);
        ASSERT_TRUE(testing_support::showActive(&screen));
        expectOneColumn(&screen, "memberBox", "memberPickList");
    }
    {
        SCOPED_TRACE("scoresheet");
        ScoresheetScreen screen(ctx, nav, ScoresheetUse::Edit);
        ASSERT_TRUE(testing_support::showActive(&screen));
        expectOneColumn(&screen, "memberBox", "memberPickList");
    }
    {
        SCOPED_TRACE("access listing");
        AccessScreen screen(ctx, nav);
        screen.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        QTest::keyClick(&screen, Qt::Key_D);
        expectOneColumn(&screen, "listingBox", "memberList");
    }
}

}  // namespace
