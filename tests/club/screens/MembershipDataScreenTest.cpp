// Membership Data: the wiring of keys, focus, lists, messages and saving to members.txt.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QClipboard>
#include <QGuiApplication>
#include <memory>

#include "club/screens/MembershipDataScreen.h"
#include "handicap/Builders.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"
#include "ui/HintPanel.h"

using namespace club;
using namespace club::screens;
using core::MemberRecord;
using core::PromptAnswer;
using testing_support::FakePrompts;

namespace {

// Drives the membership screen with simulated keys and mouse clicks, then checks its boxes, the
// recorded prompts and the member file. A test seeds the data, calls open() with a mode letter,
// and acts on widgets found by object name through type, enter, click and alt. The screen works on
// the fixture's data, prompts, random values and context, so settings and draws have to be in
// place before open(), and prompt answers before the step that asks. The loops over cases reuse
// one set of data files, so they measure changes against a count taken beforehand.
struct MembershipScreen : ::testing::Test, testing_support::ClubFixture {
    // Counts calls of nav.showMaintenance, the sign that the screen has handed control back to the
    // menu.
    int menuRestored = 0;
    // A member of the derived class is destroyed before its bases, so the screen goes before the
    // data, ctx and nav it was built on.
    std::unique_ptr<MembershipDataScreen> screen;

    void SetUp() override {
        ASSERT_TRUE(data.openDataFiles().ok());
        ASSERT_EQ(data.courses.append(handicap_tests::homeCourse()), 1);
        // Manual codes by default, so the number box opens empty. Tests of drawn codes switch this
        // to "A" before open().
        data.settings.CodeSelection = "M";
        nav.showMaintenance = [this] { ++menuRestored; };
    }
    // Returns the record number, which is what member() and ctx.currentMemberRecord work with, not
    // the member number.
    int addMember(const char* last, int number, float index18 = 0, float index9 = 0, int games18 = 0) {
        MemberRecord m = testing_support::memberRecord(number, last, "PAT", index18, index9);
        m.Games18 = static_cast<std::int16_t>(games18);
        // Gives the tee times panel a figure other than zero to show.
        m.TeeTimeCount = 4;
        return testing_support::addMember(data, m);
    }
    // The mode is set before the screen is built. The new screen is constructed before the
    // assignment drops the old one, so a test that reopens calls reset() or close() first. A
    // failed ASSERT here leaves only this helper, not the test.
    void open(const char* mode) {
        ctx.modeCode = mode;
        screen = std::make_unique<MembershipDataScreen>(ctx, nav);
        ASSERT_TRUE(testing_support::showActive(screen.get()));
    }

    // The pointer belongs to the present screen and dangles after a reset() or another open().
    template <typename W = QWidget>
    W* get(const QString& name) { return testing_support::find<W>(screen.get(), name); }
    QLineEdit* box(const QString& name) { return get<QLineEdit>(name); }
    QComboBox* list(const QString& name) { return get<QComboBox>(name); }
    QTabWidget* tabs() { return get<QTabWidget>("tabs"); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void click(const QString& name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    // Enter moves on like Tab; what leaving a box starts runs once the focus has moved.
    void enter(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Selecting everything first makes the typed text replace the old. Empty text sends no keys,
    // so the old contents stay. The box keeps the focus, so checks made on leaving it have not run
    // yet.
    void type(const QString& name, const QString& text) {
        QLineEdit* b = box(name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    void typeAndLeave(const QString& name, const QString& text) {
        type(name, text);
        enter(box(name));
    }
    // The member lookup in edit mode: typed text, then Enter to leave the box.
    void lookUp(const char* typed) { typeAndLeave("memberBox", typed); }
    // The key goes to the screen, not to a box. The wait keeps the event loop running so that what
    // the key starts is finished before the caller checks.
    void alt(Qt::Key key) {
        QTest::keyClick(screen.get(), key, Qt::AltModifier);
        QTest::qWait(250);
    }
    // A record that cannot be read comes back as a default one, so the test fails on a field
    // comparison rather than on an empty optional.
    MemberRecord member(int rec) { return data.members.read(rec).value_or(MemberRecord{}); }
};

}  // namespace

TEST_F(MembershipScreen, AddModeOpensOnTheNameTabWithTheLists) {
    open("A");
    EXPECT_EQ(screen->objectName(), "adm");
    EXPECT_EQ(screen->windowTitle(), "Add Membership Record");
    EXPECT_FALSE(box("memberBox")->isVisible());
    EXPECT_FALSE(get<QListWidget>("memberPickList")->isVisible());
    EXPECT_EQ(tabs()->tabText(0), "Name and Address");
    EXPECT_EQ(tabs()->tabText(1), "Membership Data");
    EXPECT_EQ(focused(), box("lastNameBox"));

    // Reads a list in its order. The leading blanks in " Man" or " 18" are part of the text and
    // are compared too.
    auto items = [this](const char* name) {
        QStringList out;
        for (int i = 0; i < list(name)->count(); ++i) out << list(name)->itemText(i);
        return out;
    };
    EXPECT_EQ(items("sexList"), (QStringList{" Man", " Lady"}));
    EXPECT_EQ(items("classList"), (QStringList{"Men", "Lad", "Jun", "Sen", "A", "B"}));
    EXPECT_EQ(items("puttsList"), (QStringList{"No", "Yes"}));
    EXPECT_EQ(items("kindList"), (QStringList{" 18", " 9"}));
    EXPECT_EQ(list("kindList")->currentText(), " 18");
    // An unset league is a blank character, not a zero byte.
    for (const char* cell : {"league1", "league2", "league3"}) EXPECT_EQ(get<LeagueCell>(cell)->cell(), ' ');
    EXPECT_EQ(box("numberBox")->text(), "");  // manual codes
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(MembershipScreen, RandomCodesAreDrawnAndNeverRepeatAMember) {
    data.settings.CodeSelection = "A";
    data.settings.CodeDigits = 4;
    addMember("TAKEN", 5500);
    // Four digits give 9000 codes from 1000: 1000 + 0.5 x 9000 = 5500, then 1000 + 0.25 x 9000 =
    // 3250.
    random.values = {0.5, 0.25};  // 5500 is taken; 3250 is free
    open("A");
    EXPECT_EQ(box("numberBox")->text(), "3250");
    // A code drawn by the screen does not count as an entry.
    EXPECT_FALSE(screen->changed());
}

TEST_F(MembershipScreen, FullCodeRangeSaysSoInsteadOfHanging) {
    data.settings.CodeSelection = "A";
    data.settings.CodeDigits = 3;
    // Fills all 900 three-digit codes straight into the index in memory, with no member records
    // behind them. Number and record number are the same in each entry.
    for (int n = 100; n <= 999; ++n)
        data.memberIndex.byNumber.push_back({static_cast<std::int16_t>(n), static_cast<std::int16_t>(n)});
    open("A");
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"All Member Codes In Use!"}));
    EXPECT_EQ(box("numberBox")->text(), "");
}

TEST_F(MembershipScreen, AddingTheNewManByKeyboard) {
    data.settings.CodeSelection = "A";
    // With three digits the codes start at 100 and there are 900 of them: 100 + 0.0 x 900 = 100
    // and 100 + 0.9 x 900 = 910.
    random.values = {0.0, 0.9};  // 100 for him, then 910 for the next member
    open("A");

    // Lower case comes out upper case; Enter walks the boxes and turns to the second tab.
    QTest::keyClicks(box("lastNameBox"), "smith");
    enter(box("lastNameBox"));
    EXPECT_EQ(focused(), box("firstNameBox"));
    QTest::keyClicks(box("firstNameBox"), "jo");
    // Starts at the box that has the focus and stops one short of the last, so that the step from
    // phone2Box to the second tab is checked on its own.
    for (const char* name : {"firstNameBox", "streetBox", "cityBox", "postalCodeBox", "creditCardBox", "phone1Box"})
        enter(box(name));
    EXPECT_EQ(focused(), box("phone2Box"));
    enter(box("phone2Box"));
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(focused(), box("numberBox"));
    EXPECT_EQ(box("numberBox")->text(), "100");
    QTest::keyClicks(box("numberBox"), "x");  // digits only
    EXPECT_EQ(prompts.beeps, 1);
    // Leaving the box with the drawn code still in it must not raise a prompt; the count of
    // members after the save would show a refusal.
    enter(box("numberBox"));
    for (const char* name : {"feeBox", "storageBox", "otherBox"}) enter(box(name));
    // The index is entered before the number of games; together they lead to the scores checked
    // after the save.
    QTest::keyClicks(box("indexBox"), "10.0");
    enter(box("indexBox"));
    QTest::keyClicks(box("gamesBox"), "10");
    enter(box("gamesBox"));
    EXPECT_EQ(focused(), list("kindList"));
    EXPECT_TRUE(screen->changed());

    alt(Qt::Key_V);
    // Stops here if nothing was saved, and prints the prompts, which tell why a save was refused.
    ASSERT_EQ(data.members.count(), 1) << ::testing::PrintToString(prompts.texts());
    const MemberRecord m = member(1);
    EXPECT_EQ(m.LastName.trimmed(), "SMITH");
    EXPECT_EQ(m.FirstName.trimmed(), "JO");
    EXPECT_EQ(m.MemberNumber, 100);
    EXPECT_EQ(m.Games18, 10);
    // Ten games fill slots 0 to 9 with the same score, and slot 10 stays zero.
    EXPECT_EQ(m.Score[0], 83);
    EXPECT_EQ(m.Score[9], 83);
    EXPECT_EQ(m.Score[10], 0);
    EXPECT_EQ(m.Differential[0], 10.4f);
    // The last filled slot carries the fixture's day, 13 December 2026.
    EXPECT_EQ(m.ScoreDate[9].str(), "12-13-26");
    EXPECT_EQ(m.CourseHandicap18, 11);

    // Cleared for the next member, with the next code drawn.
    EXPECT_EQ(box("lastNameBox")->text(), "");
    EXPECT_EQ(box("indexBox")->text(), "");
    // The second value, 0.9, is used up only now, after the save.
    EXPECT_EQ(box("numberBox")->text(), "910");
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(focused(), box("lastNameBox"));
    EXPECT_FALSE(screen->changed());
    // The index in memory knows the new member at once, without the files being opened again.
    EXPECT_EQ(data.memberIndex.findRecord(100), 1);
}

TEST_F(MembershipScreen, GamesAboveTwentyShownAndStoredAsTwenty) {
    open("A");
    type("lastNameBox", "MANY");
    type("numberBox", "77");
    typeAndLeave("indexBox", "10.0");
    typeAndLeave("gamesBox", "25");
    // The cut from 25 to 20 shows on leaving the box, before anything is saved.
    EXPECT_EQ(box("gamesBox")->text(), "20");
    click("saveButton");
    EXPECT_EQ(member(1).Games18, 20);
    // Slot 19 is the twentieth score, so the whole capped count was filled.
    EXPECT_EQ(member(1).Score[19], 83);
}

TEST_F(MembershipScreen, LeagueSpinnersStepAndSave) {
    open("A");
    // The league cells stand on the second tab, which has to be in front for them to take the
    // focus.
    tabs()->setCurrentIndex(1);
    auto* first = get<LeagueCell>("league1");
    auto* second = get<LeagueCell>("league2");
    auto* third = get<LeagueCell>("league3");
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);  // blank gives A either way
    EXPECT_EQ(first->cell(), 'A');
    QTest::keyClick(first, Qt::Key_Down);  // down from A: blank
    EXPECT_EQ(first->cell(), ' ');
    // Two steps up from blank: first A, then B.
    QTest::keyClick(first, Qt::Key_Up);
    QTest::keyClick(first, Qt::Key_Up);
    EXPECT_EQ(first->cell(), 'B');
    EXPECT_EQ(first->text(), "B");
    third->setFocus();
    QTest::keyClick(third, Qt::Key_Up);
    EXPECT_EQ(third->cell(), 'A');
    // Set directly to reach the end of the alphabet without 26 key presses.
    second->setCell('Z');
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Up);  // up from Z: blank
    EXPECT_EQ(second->cell(), ' ');
    // The arrows themselves, at the right-hand end of the cell.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(second->width() - 7, second->height() / 4));
    // A quarter of the way down is the upper arrow, which steps blank to A; three quarters down is
    // the lower one, which steps A back to blank.
    EXPECT_EQ(second->cell(), 'A');
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(second->width() - 7, second->height() * 3 / 4));
    EXPECT_EQ(second->cell(), ' ');
    EXPECT_TRUE(screen->changed());

    type("lastNameBox", "LEAGUE");
    type("numberBox", "5");
    click("saveButton");
    // The cells hold B, blank and A, but the record holds "BA ": the gap is closed up and the
    // blank goes to the end.
    EXPECT_EQ(member(1).Leagues.str(), "BA ");
}

TEST_F(MembershipScreen, TypedNumberInUseIsEmptiedAndKeepsTheCursor) {
    addMember("TAKEN", 321);
    open("A");
    // The leading zeros do not hide the clash, since 00321 is matched as 321.
    type("numberBox", "00321");
    enter(box("numberBox"));
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Number in Use!"}));
    EXPECT_EQ(prompts.asked[0].title, "Attention");
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Exclamation);
    // A new member has no earlier number to go back to, so the box is emptied. Edit mode puts the
    // old number back instead.
    EXPECT_EQ(box("numberBox")->text(), "");
    EXPECT_EQ(focused(), box("numberBox"));

    type("numberBox", "0042");
    enter(box("numberBox"));
    // A free number is rewritten without its leading zeros and the focus moves on.
    EXPECT_EQ(box("numberBox")->text(), "42");
    EXPECT_EQ(focused(), box("feeBox"));
}

TEST_F(MembershipScreen, RefusedSavesSayWhyAndPointAtTheBox) {
    open("A");
    click("saveButton");
    // The name is checked before the code: both are missing here and the prompt is about the name.
    EXPECT_EQ(prompts.texts().back(), "Enter a Member Name!");
    EXPECT_EQ(focused(), box("lastNameBox"));
    type("lastNameBox", "NONUMBER");
    click("saveButton");
    EXPECT_EQ(prompts.texts().back(), "Enter a Member Code!");
    // The number box is on the second tab, so the refusal turns to that tab before it can put the
    // cursor there.
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(focused(), box("numberBox"));
    EXPECT_EQ(data.members.count(), 0);
}

TEST_F(MembershipScreen, EditModeFindsByNumberAndShowsTheMember) {
    addMember("ADAMS", 101);
    // Different figures for 18 and 9 holes, so that a mix-up of the two kinds would show.
    const int rec = addMember("BROWN", 102, 12.3f, 6.1f, 35);
    open("E");
    EXPECT_EQ(screen->windowTitle(), "Edit Membership Record");
    EXPECT_EQ(focused(), box("memberBox"));

    lookUp("102");
    EXPECT_EQ(box("lastNameBox")->text(), "BROWN");
    EXPECT_EQ(focused(), box("lastNameBox"));
    EXPECT_EQ(ctx.currentMemberRecord, rec);
    EXPECT_EQ(box("numberBox")->text(), "102");
    EXPECT_EQ(box("indexBox")->text(), "12.3");
    // A stored count above twenty is shown as it is; the cap tested above is for a typed one.
    EXPECT_EQ(box("gamesBox")->text(), "35");
    EXPECT_EQ(box("feeBox")->text(), "");  // 0 shows empty
    EXPECT_EQ(get<QLabel>("teeTimesPanel")->text(), "4");
    // Filling the boxes from a record does not count as an entry.
    EXPECT_FALSE(screen->changed());

    // The nine-hole figures on switching the list; the index cannot be typed over.
    list("kindList")->setFocus();
    QTest::keyClick(list("kindList"), Qt::Key_Down);
    EXPECT_EQ(list("kindList")->currentText(), " 9");
    EXPECT_EQ(box("indexBox")->text(), "6.1");
    // No nine-hole games are stored, and zero shows as an empty box.
    EXPECT_EQ(box("gamesBox")->text(), "");
    typeAndLeave("indexBox", "1.0");
    EXPECT_EQ(box("indexBox")->text(), "6.1");

    lookUp("999");
    // Beeps are counted from the start of the test, so 1 also shows that the refused typing into
    // the index made no sound.
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(get<QListWidget>("memberPickList")->count(), 0);
}

TEST_F(MembershipScreen, AMemberAddedHereIsFoundByNumberAndLetters) {
    open("A");
    type("lastNameBox", "SMITHERS");
    type("firstNameBox", "PAT");
    type("numberBox", "123");
    click("saveButton");
    ASSERT_EQ(data.members.count(), 1);
    // The first screen is closed before the next is built. The data stays open, so the lookup
    // below depends on the save having updated the index.
    screen->close();

    open("E");
    lookUp("SMI");
    auto* picks = get<QListWidget>("memberPickList");
    ASSERT_EQ(picks->count(), 1);
    EXPECT_TRUE(picks->item(0)->text().startsWith("SMITHERS PAT"));
    // List items are drawn on the viewport and visualItemRect is in its coordinates, so the click
    // is sent there and not to the list itself.
    QTest::mouseClick(picks->viewport(), Qt::LeftButton, {}, picks->visualItemRect(picks->item(0)).center());
    EXPECT_EQ(box("lastNameBox")->text(), "SMITHERS");
    EXPECT_EQ(box("numberBox")->text(), "123");
    EXPECT_EQ(focused(), box("lastNameBox"));

    lookUp("123");
    EXPECT_EQ(box("numberBox")->text(), "123");
}

TEST_F(MembershipScreen, EditingANumberToOneInUseRestoresTheOldNumber) {
    addMember("ADAMS", 101);
    addMember("BROWN", 102);
    open("E");
    lookUp("102");
    type("numberBox", "101");
    enter(box("numberBox"));
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Number in Use!"}));
    // The member's own number returns, where add mode would leave the box empty.
    EXPECT_EQ(box("numberBox")->text(), "102");
    EXPECT_EQ(focused(), box("numberBox"));
}

TEST_F(MembershipScreen, EditingALastNameSavesAndMovesItsIndexEntry) {
    addMember("ADAMS", 101);
    const int rec = addMember("BROWN", 102);
    addMember("CLARK", 103);
    // Puts the index files of the three members on disk, so that the save has an existing name
    // file to change.
    data.rewriteMemberIndexFiles();
    open("E");
    lookUp("102");
    type("lastNameBox", "ZORN");
    EXPECT_TRUE(screen->changed());
    alt(Qt::Key_V);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(prompts.asked.empty()) << prompts.texts().front();
    EXPECT_EQ(member(rec).LastName.trimmed(), "ZORN");
    // BROWN stood between ADAMS and CLARK; as ZORN the same record has to sort last.
    ASSERT_EQ(data.memberIndex.byName.back().recordNo, rec);
    // The key is five characters long, so the four letters are filled up with one blank.
    EXPECT_EQ(data.memberIndex.byName.back().keyText(), "ZORN ");
    // The file on disk must match the index in memory byte for byte, which shows that the save
    // wrote both.
    EXPECT_EQ(core::readWholeFile(data.dataPath(core::MemberNameIndexFileName)).value(), data.memberIndex.nameFileImage());
    EXPECT_EQ(box("lastNameBox")->text(), "ZORN");  // the member stays on show
    EXPECT_FALSE(screen->changed());
}

TEST_F(MembershipScreen, SavingInEditModeBeforeChoosingAMember) {
    open("E");
    type("lastNameBox", "NOBODY");
    type("numberBox", "5");
    click("saveButton");
    // The name and number would do for a new member, but edit mode adds none: without a chosen
    // record the save is refused.
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Select Member From List!"}));
    EXPECT_EQ(data.members.count(), 0);
}

TEST_F(MembershipScreen, ExitAsksSaveEntriesOnlyForUnsavedEntries) {
    struct Case {
        const char* what;
        bool typeSomething;
        const char* number;
        std::deque<PromptAnswer> answers;
        bool asked;
        int saved;
    };
    // The question needs both a number and some other entry. A number alone, or a name without a
    // number, is dropped without asking. Number 7 can be used again because only the last case
    // saves it.
    const Case cases[] = {
        {"no entries", false, "7", {}, false, 0},
        {"no number", true, "", {}, false, 0},
        {"answer No", true, "7", {PromptAnswer::No}, true, 0},
        {"answer Yes", true, "7", {PromptAnswer::Yes}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old screen has to go first, because open() builds the new one before it lets go of
        // the old.
        screen.reset();
        prompts = FakePrompts{};
        prompts.answers = c.answers;
        menuRestored = 0;
        open("A");
        const int before = data.members.count();
        type("numberBox", c.number);
        if (c.typeSomething) type("lastNameBox", "ENTERED");
        click("exitButton");
        // Stops before asked[0] is read from an empty list.
        ASSERT_EQ(prompts.asked.empty(), !c.asked);
        if (c.asked) {
            EXPECT_EQ(prompts.asked[0].text, "Save Entries?");
            EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
            EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::YesNo);
            EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Question);
        }
        EXPECT_EQ(data.members.count() - before, c.saved);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(menuRestored, 1);
        EXPECT_EQ(ctx.modeCode, "");
    }
}

TEST_F(MembershipScreen, YesWithARefusedSaveKeepsTheScreenOpen) {
    prompts.answers = {PromptAnswer::Yes};
    open("A");
    type("firstNameBox", "NOLAST");
    type("numberBox", "8");
    click("exitButton");
    // The first name alone is enough to bring up the question, but the save then fails for want of
    // a last name.
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Save Entries?", "Enter a Member Name!"}));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(menuRestored, 0);
}

TEST_F(MembershipScreen, EscLeavesAtOnce) {
    open("A");
    type("lastNameBox", "UNSAVED");
    type("numberBox", "9");
    // The same kind of entries would bring up the question on Exit; Esc drops them unasked.
    QTest::keyClick(box("lastNameBox"), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(menuRestored, 1);
    EXPECT_EQ(ctx.modeCode, "");
    EXPECT_EQ(data.members.count(), 0);
}

TEST_F(MembershipScreen, StatusHints) {
    data.settings.StatusHints = "Y";
    open("A");
    struct Case {
        const char* control;
        const char* hint;
    };
    for (const Case& c : {Case{"saveButton", "Saves membership data and clears entries for next member"},
                          Case{"numberBox", " Manual or random PIN entry. See program default settings"},
                          Case{"league2", " Click on Arrow. Up to 26 leagues. Maximum 3 leagues per member (eg. [ABC])"},
                          Case{"phone2Box", " Enter name and (optionally) address of member"}}) {
        // Stands for the mouse moving onto the control, without moving the real pointer.
        QEvent enterEvent(QEvent::Enter);
        QCoreApplication::sendEvent(get(c.control), &enterEvent);
        // The hint is read only after more than a second, which leaves time for one that comes
        // with a delay.
        QTest::qWait(1100);
        EXPECT_EQ(get<QLabel>("hintPanel")->text(), c.hint) << c.control;
    }
}

// ---- what a new secretary trips over ------------------------------------------------------------

TEST_F(MembershipScreen, PastedTextPassesTheBoxFiltersAsTypedTextDoes) {
    open("A");
    // Sends the platform's paste keys, so the text arrives in one piece through the clipboard
    // instead of key by key.
    auto paste = [this](const char* name, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        box(name)->setFocus();
        box(name)->selectAll();
        QTest::keySequence(box(name), QKeySequence::Paste);
    };
    paste("lastNameBox", QString::fromUtf8("o'brien émile"));
    paste("firstNameBox", "pat");
    paste("numberBox", "7x7");
    paste("indexBox", "12a.4");
    paste("gamesBox", "1b0");
    EXPECT_EQ(box("lastNameBox")->text(), QString::fromUtf8("O'BRIEN ÉMILE"));
    EXPECT_EQ(box("numberBox")->text(), "77");
    EXPECT_EQ(box("indexBox")->text(), "12.4");
    EXPECT_EQ(box("gamesBox")->text(), "10");
    // One beep each for the number, index and games boxes, which dropped x, a and b. The names
    // lost nothing and made no sound.
    EXPECT_EQ(prompts.beeps, 3);

    click("saveButton");
    ASSERT_EQ(data.members.count(), 1);
    const MemberRecord m = member(1);
    // The record holds the accented letter as the single byte C9. The escape ends at M, which is
    // not a hex digit.
    EXPECT_EQ(m.LastName.trimmed(), "O'BRIEN \xc9MILE");
    EXPECT_EQ(m.MemberNumber, 77);
    EXPECT_EQ(m.Games18, 10);
    EXPECT_FLOAT_EQ(m.HandicapIndex18, 12.4f);
    EXPECT_EQ(screen->findChild<ui::HintPanel*>("hintPanel")->text(), " Member saved");
}

TEST_F(MembershipScreen, EnterOnAFocusedButtonPressesIt) {
    open("A");
    type("lastNameBox", "GREEN");
    type("numberBox", "55");
    // In a text box Enter moves on; on a button it has to press.
    get<QPushButton>("saveButton")->setFocus();
    QTest::keyClick(get<QPushButton>("saveButton"), Qt::Key_Return);
    ASSERT_EQ(data.members.count(), 1);
    EXPECT_EQ(member(1).LastName.trimmed(), "GREEN");
}

TEST_F(MembershipScreen, ClosingTheWindowActsAsExitAndEscStillLeavesAtOnce) {
    struct Case {
        const char* how;
        PromptAnswer answer;
        bool asked;
        int saved;
    } cases[] = {
        {"title bar", PromptAnswer::No, true, 0},
        {"Alt+F4", PromptAnswer::Yes, true, 1},
        {"Esc", PromptAnswer::Yes, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        screen.reset();
        prompts = FakePrompts{};
        prompts.answers = {c.answer};
        menuRestored = 0;
        open("A");
        const int before = data.members.count();
        type("lastNameBox", "WINDOW");
        // Keeps the number free: the first two cases use 60, the second saves it, and the third
        // then uses 61.
        type("numberBox", QString::number(60 + before));
        // As a std::string the comparisons below are of text, not of pointers.
        const std::string how = c.how;
        if (how == "title bar") screen->close();
        else if (how == "Alt+F4") QTest::keyClick(box("numberBox"), Qt::Key_F4, Qt::AltModifier);
        else QTest::keyClick(box("numberBox"), Qt::Key_Escape);
        // In the Esc case the waiting Yes must stay unused.
        EXPECT_EQ(!prompts.asked.empty(), c.asked);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(menuRestored, 1);
        EXPECT_EQ(data.members.count(), before + c.saved);
    }
}

TEST_F(MembershipScreen, AnAltLetterNoButtonTakesTypesNothingIntoABox) {
    open("A");
    type("lastNameBox", "green");
    QTest::keyClick(box("lastNameBox"), Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(box("lastNameBox"), Qt::Key_9, Qt::AltModifier);
    EXPECT_EQ(box("lastNameBox")->text(), "GREEN");
    type("numberBox", "12");
    QTest::keyClick(box("numberBox"), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(box("numberBox")->text(), "12");
    // The letter with Alt is not treated as a wrong key in the digits box either, which would have
    // beeped.
    EXPECT_EQ(prompts.beeps, 0);
}
