// The Program Default Settings screen's wiring: what it shows, the keys, its messages and what Save writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QGuiApplication>
#include <QClipboard>
#include <filesystem>

#include "club/RuleSwitch.h"
#include "club/screens/DefaultSettingsScreen.h"
#include "core/RecordFile.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"
#include "ui/HintPanel.h"

using namespace club;
using namespace club::screens;
using core::PromptAnswer;
using namespace testing_support;

namespace {
// Drives the settings screen through its real widgets, key presses and access keys, then checks
// what shows, which prompts were raised and what settings.txt holds. The fixture stores a settings
// record and opens the data files before each test; a test then opens the screen, since every
// widget lookup goes through the current one. Tests that need other stored values write the record
// and open the files again before opening the screen. Saved results are read back from the file,
// so they show what was written and not what the screen remembers.
class DefaultSettingsScreenTest : public ::testing::Test, public ClubFixture {
protected:
    // Goes up by one each time the screen hands control back to the maintenance menu, so a test
    // can check that leaving did so and how often.
    int menuRestored = 0;
    std::unique_ptr<DefaultSettingsScreen> screen;

    // The record is written before the files are opened, so each test starts from these values. A
    // failed ASSERT here keeps the test body from running.
    void SetUp() override {
        writeSettings(dir, [](core::SettingsRecord& s) {
            s.OperatorCode = "1357";
            s.EntryMode = "M";
            s.CodeDigits = 4;
            s.PuttMode = 3;
            // The array counts from 0 and the box names from 1, so Comment[2] is what commentBox3
            // shows.
            s.Comment[2] = "OUTSTANDING";
            s.Bulletin = "COURSE CLOSED MONDAY\r\nSEE YOU TUESDAY";
            s.UsgaRules = "Y";
            // Set only so that the Save test can prove a value this screen does not edit survives
            // the rewrite of the record.
            s.MinLeadDays = 2;
        });
        ASSERT_TRUE(data.openDataFiles().ok());
        nav.showMaintenance = [this] { ++menuRestored; };
    }
    // The pointer is null when a test never opened the screen or has reset it. hide() sends no
    // close event, so cleaning up cannot raise the save question.
    void TearDown() override {
        if (screen) screen->hide();
    }
    // Can be called more than once in a test. The new screen is built before the old one is
    // destroyed, and widget pointers found in the old one must not be used afterwards.
    DefaultSettingsScreen& open() {
        screen = std::make_unique<DefaultSettingsScreen>(ctx, nav);
        EXPECT_TRUE(showActive(screen.get()));
        return *screen;
    }
    void alt(Qt::Key key) { pressAccessKey(screen.get(), key); }
    // The namespace is spelled out because this member hides the helper of the same name. W
    // appears only in the return type, so callers must always give it.
    template <typename W>
    W* find(const char* name) { return testing_support::find<W>(screen.get(), name); }
    // Reads the file anew on each call, so a copy taken before a save does not change with it.
    core::SettingsRecord onDisk() {
        auto bytes = core::readWholeFile(dir.file("settings.txt")).value();
        return core::SettingsRecord::decode(bytes.data());
    }
};
}  // namespace

TEST_F(DefaultSettingsScreenTest, OpensWithTheStoredValuesAndTheCodeMasked) {
    open();
    EXPECT_EQ(screen->objectName(), "sup");
    EXPECT_EQ(find<QComboBox>("entryModeList")->currentText(), "Configure For Member Entry");
    EXPECT_EQ(find<QComboBox>("codeDigitsList")->currentText(), "Four Digit Member Codes");
    EXPECT_EQ(find<QComboBox>("codeSelectionList")->currentText(), "Random Code Selection");
    EXPECT_EQ(find<QComboBox>("scoreEntryList")->currentText(), "Hole And Total Score Entry");
    EXPECT_EQ(find<QComboBox>("puttList")->currentText(), "Selective - All Members");
    auto* code = find<QLineEdit>("operatorCodeBox");
    EXPECT_EQ(code->echoMode(), QLineEdit::Password);
    // displayText() gives the mask characters, while text() would still return the digits.
    EXPECT_FALSE(code->displayText().contains("1357"));
    EXPECT_TRUE(code->isVisible());
    EXPECT_TRUE(find<QCheckBox>("usgaCheck")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("hintsCheck")->isChecked());
    EXPECT_EQ(find<QLineEdit>("commentBox3")->text(), "OUTSTANDING");
    EXPECT_EQ(find<QLineEdit>("commentBox1")->text(), "");
    EXPECT_EQ(find<QLineEdit>("hostDirBox")->text(), "");
    // The file keeps CR LF between lines; the editor's plain text has a bare line feed.
    EXPECT_EQ(find<QPlainTextEdit>("bulletinBox")->toPlainText(), "COURSE CLOSED MONDAY\nSEE YOU TUESDAY");
    // Comments and bulletin take turns: the comments show first, and the bulletin frame waits for
    // its button.
    EXPECT_TRUE(find<QGroupBox>("commentsFrame")->isVisible());
    EXPECT_FALSE(find<QGroupBox>("bulletinFrame")->isVisible());
    EXPECT_TRUE(find<QPushButton>("bulletinButton")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), find<QComboBox>("entryModeList"));
}

TEST_F(DefaultSettingsScreenTest, OperatorEntryHidesTheCodeAndTheBulletin) {
    open();
    auto* mode = find<QComboBox>("entryModeList");
    mode->setFocus();
    // An arrow key on a closed list moves the choice by one entry, so the two modes must stay
    // neighbours for this to work.
    QTest::keyClick(mode, Qt::Key_Down);
    EXPECT_EQ(mode->currentText(), "Configure For Operator Entry");
    EXPECT_FALSE(find<QLineEdit>("operatorCodeBox")->isVisible());
    EXPECT_FALSE(find<QLabel>("operatorCodeLabel")->isVisible());
    EXPECT_FALSE(find<QCheckBox>("hideDesktopCheck")->isVisible());
    EXPECT_FALSE(find<QPushButton>("bulletinButton")->isEnabled());
    // Going back to member entry must undo the hiding and the disabling, not just change the text.
    QTest::keyClick(mode, Qt::Key_Up);
    EXPECT_TRUE(find<QLineEdit>("operatorCodeBox")->isVisible());
    EXPECT_TRUE(find<QPushButton>("bulletinButton")->isEnabled());
}

TEST_F(DefaultSettingsScreenTest, NineDigitCodeIsRefusedWhenLeavingTheBox) {
    open();
    auto* code = find<QLineEdit>("operatorCodeBox");
    code->setFocus();
    code->clear();
    // Ten keys are sent and the x is dropped, which leaves nine digits: one over the limit. The
    // box accepts the ninth; the length is judged only on leaving.
    QTest::keyClicks(code, "12x3456789");  // the letter is refused with a beep
    EXPECT_EQ(prompts.beeps, 1);
    QTest::keyClick(code, Qt::Key_Tab);
    // Lets events queued by the focus change run before the message and the focus are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Maximum 8 Characters"});
    EXPECT_EQ(prompts.asked[0].title, "Attention");
    EXPECT_EQ(code->text(), "");
    // The box is emptied and focused again, which is why the next code can be typed straight away.
    EXPECT_EQ(QApplication::focusWidget(), code);

    // Eight digits pass, and Enter moves on as Tab does.
    QTest::keyClicks(code, "24682468");
    QTest::keyClick(code, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_NE(QApplication::focusWidget(), code);
}

TEST_F(DefaultSettingsScreenTest, SaveByShortcutStillRefusesALongCode) {
    open();
    auto* code = find<QLineEdit>("operatorCodeBox");
    code->setFocus();
    code->clear();
    QTest::keyClicks(code, "123456789");
    // The access key saves while the cursor is still in the code box, so the length has to be
    // checked on saving too, not just on leaving the box.
    alt(Qt::Key_V);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Maximum 8 Characters"});
    EXPECT_EQ(onDisk().OperatorCode.trimmed(), "1357");
    EXPECT_EQ(code->text(), "");
}

TEST_F(DefaultSettingsScreenTest, SaveWritesWhatWasTyped) {
    open();
    auto* code = find<QLineEdit>("operatorCodeBox");
    code->setFocus();
    // Selecting first makes the typing replace the stored 1357 instead of adding to it.
    code->selectAll();
    QTest::keyClicks(code, "97531");
    // A changed code is saved only if the repeat box matches it.
    QTest::keyClicks(find<QLineEdit>("repeatCodeBox"), "97531");
    auto* comment = find<QLineEdit>("commentBox1");
    comment->setFocus();
    QTest::keyClicks(comment, "well done");
    find<QPushButton>("bulletinButton")->click();
    EXPECT_FALSE(find<QGroupBox>("commentsFrame")->isVisible());
    auto* bulletin = find<QPlainTextEdit>("bulletinBox");
    EXPECT_EQ(QApplication::focusWidget(), bulletin);
    // Without this the new line would go in wherever the cursor stands, not after the last line.
    bulletin->moveCursor(QTextCursor::End);
    QTest::keyClick(bulletin, Qt::Key_Return);
    QTest::keyClicks(bulletin, "bar open");
    auto* hints = find<QCheckBox>("hintsCheck");
    hints->setFocus();
    // Space toggles the box; it starts unticked, so the saved value becomes Y.
    QTest::keyClick(hints, Qt::Key_Space);

    alt(Qt::Key_V);
    // No prompt means the new code and its repeat both passed.
    EXPECT_TRUE(prompts.asked.empty());
    const auto saved = onDisk();
    EXPECT_EQ(saved.OperatorCode.trimmed(), "97531");
    EXPECT_EQ(saved.Comment[0].trimmed(), "WELL DONE");
    EXPECT_EQ(saved.Comment[2].trimmed(), "OUTSTANDING");
    // The Return typed in the editor is stored as CR LF, like the breaks already there, and the
    // new text in capitals.
    EXPECT_EQ(core::trimSpaces(saved.Bulletin.str()), "COURSE CLOSED MONDAY\r\nSEE YOU TUESDAY\r\nBAR OPEN");
    EXPECT_EQ(saved.StatusHints.str(), "Y");
    EXPECT_EQ(saved.CodeDigits, 4);
    EXPECT_EQ(saved.PuttMode, 3);
    EXPECT_EQ(saved.MinLeadDays, 2);  // not this screen's
    EXPECT_EQ(saved.EntryMode.str(), "M");

    // Saved: leaving asks nothing and returns to the menu.
    alt(Qt::Key_X);
    // Saving also makes the saved values the new basis for the change check; otherwise Exit would
    // ask again.
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(menuRestored, 1);
}

TEST_F(DefaultSettingsScreenTest, UnreachableHostDirectoryIsReportedAndTheScreenStays) {
    open();
    auto* host = find<QLineEdit>("hostDirBox");
    host->setFocus();
    // A path inside the test folder that this test never creates.
    QTest::keyClicks(host, QString::fromStdString(dir.file("Missing")));
    alt(Qt::Key_V);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Wrong Path! Enter New Path in Default Settings"});
    // The setting is written even though the folder cannot be reached, with a slash added at the
    // end. The message does not undo the save.
    EXPECT_EQ(onDisk().HostDir.trimmed(), dir.file("Missing") + "/");  // typed case kept
    EXPECT_TRUE(screen->isVisible());

    // Corrected on the spot: the files open again from the working folder.
    host->setFocus();
    host->clear();
    alt(Qt::Key_V);
    // Still the one message from before: the second save raised none.
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_TRUE(data.members.isOpen());
    EXPECT_EQ(data.dataFolder(), "");
}

TEST_F(DefaultSettingsScreenTest, LeavingWithChangesAsksToSave) {
    // The order matters, as both cases share one settings file. The first answers Yes and stores
    // FINE; the second types poor, answers No, and must still find FINE.
    struct Case {
        PromptAnswer answer;
        const char* typed;
        std::string savedComment;
    } cases[] = {{PromptAnswer::Yes, "fine", "FINE"}, {PromptAnswer::No, "poor", "FINE"}};
    for (const auto& c : cases) {
        open();
        // Drops the prompts of the case before, so the count of one below belongs to this case
        // alone.
        prompts.asked.clear();
        prompts.answers = {c.answer};
        auto* comment = find<QLineEdit>("commentBox2");
        comment->setFocus();
        comment->clear();
        QTest::keyClicks(comment, c.typed);
        alt(Qt::Key_X);
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].text, "Save Entries?");
        EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
        EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::YesNo);
        EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Question);
        EXPECT_EQ(programSettingsShown(onDisk()).comments[1], c.savedComment);
        EXPECT_FALSE(screen->isVisible());
    }
    // One return to the menu per case, whichever answer was given.
    EXPECT_EQ(menuRestored, 2);
}

TEST_F(DefaultSettingsScreenTest, UnchangedExitAndEscCloseWithoutAsking) {
    open();
    alt(Qt::Key_X);
    EXPECT_FALSE(screen->isVisible());
    open();
    auto* comment = find<QLineEdit>("commentBox2");
    comment->setFocus();
    // Esc drops this text without a question, unlike Exit, which asks once something has changed.
    QTest::keyClicks(comment, "lost");
    QTest::keyClick(comment, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_TRUE(programSettingsShown(onDisk()).comments[1].empty());
    EXPECT_EQ(menuRestored, 2);
}

TEST_F(DefaultSettingsScreenTest, BulletinTakesNoMoreThanTheFieldHolds) {
    open();
    find<QPushButton>("bulletinButton")->click();
    auto* bulletin = find<QPlainTextEdit>("bulletinBox");
    bulletin->setPlainText(QString(317, 'A'));
    bulletin->moveCursor(QTextCursor::End);
    // The field holds 318 characters: 317 and the B fill it, so the C is refused with a beep.
    QTest::keyClicks(bulletin, "bc");  // upper case; the second letter would make 319
    EXPECT_EQ(bulletin->toPlainText(), QString(317, 'A') + "B");
    EXPECT_EQ(prompts.beeps, 1);
    bulletin->setPlainText(QString(317, 'A'));
    bulletin->moveCursor(QTextCursor::End);
    // The editor would count this break as one character, but 317 plus CR LF is 319, so it is
    // refused as well.
    QTest::keyClick(bulletin, Qt::Key_Return);  // a line break takes two characters of the file
    EXPECT_EQ(bulletin->toPlainText(), QString(317, 'A'));
    EXPECT_EQ(prompts.beeps, 2);
    alt(Qt::Key_V);
    // The trailing space is padding up to the full 318.
    EXPECT_EQ(onDisk().Bulletin.str(), std::string(317, 'A') + " ");
}

// ---- the operator code the access screen's number panel can take --------------------------------

TEST_F(DefaultSettingsScreenTest, ANewOperatorCodeIsTypedTwiceBeforeItIsSaved) {
    // Each row starts from a stored 1357. In the second, 2486 does not match 2468, so 1357 stays;
    // in the third both agree and 2468 replaces it.
    struct Case {
        const char* code;
        const char* repeat;
        const char* message;  // empty: saved
        const char* stored;
    } cases[] = {
        {"2468", "", CodeNotRepeatedMessage, "1357"},
        {"2468", "2486", CodeNotRepeatedMessage, "1357"},
        {"2468", "2468", "", "2468"},
        {"1357", "", "", "1357"},  // the stored code needs no repeat
        {"", "", "", ""},           // no code: chosen on purpose
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + std::string(" / ") + c.repeat);
        // Written again for each row, because some rows change the stored code and the next must
        // not inherit that.
        writeSettings(dir, [](core::SettingsRecord& s) {
            s.OperatorCode = "1357";
            s.EntryMode = "M";
        });
        ASSERT_TRUE(data.openDataFiles().ok());
        prompts = FakePrompts{};
        open();
        auto* code = find<QLineEdit>("operatorCodeBox");
        code->setFocus();
        code->selectAll();
        // Typing an empty string sends no keys and would leave the selected code in place, so the
        // empty row needs Delete.
        if (*c.code) QTest::keyClicks(code, c.code);
        else QTest::keyClick(code, Qt::Key_Delete);
        auto* repeat = find<QLineEdit>("repeatCodeBox");
        EXPECT_EQ(repeat->echoMode(), QLineEdit::Password);
        repeat->setFocus();
        QTest::keyClicks(repeat, c.repeat);
        // Moving to the button first leaves the repeat box as a user would, so checks made on
        // leaving run before Return saves.
        find<QPushButton>("saveButton")->setFocus();
        QTest::keyClick(find<QPushButton>("saveButton"), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (*c.message) {
            ASSERT_FALSE(prompts.asked.empty());
            EXPECT_EQ(prompts.texts().back(), c.message);
            // A mismatch clears only the way back to the repeat box: it is emptied and focused,
            // ready for another try.
            EXPECT_EQ(QApplication::focusWidget(), repeat);
            EXPECT_EQ(repeat->text(), "");
        } else {
            EXPECT_TRUE(prompts.asked.empty());
            EXPECT_EQ(find<ui::HintPanel>("hintPanel")->text(), " Settings saved");
        }
        EXPECT_EQ(onDisk().OperatorCode.trimmed(), c.stored);
        // The screen goes before the next row rewrites the settings and reopens the files.
        screen.reset();
    }
}

TEST_F(DefaultSettingsScreenTest, ACodeThatWouldLeaveMaintenanceOpenIsRefusedWithAWarning) {
    open();
    auto* code = find<QLineEdit>("operatorCodeBox");
    code->setFocus();
    code->selectAll();
    // Four digits are well within the length limit, so this refusal comes from a rule of its own.
    QTest::keyClicks(code, "0123");
    QTest::keyClick(code, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.texts(), std::vector<std::string>{CodeLeavesMaintenanceOpenMessage});
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(code->text(), "");

    // Typed twice and saved at once, still refused.
    QTest::keyClicks(code, "0123");
    QTest::keyClicks(find<QLineEdit>("repeatCodeBox"), "0123");
    // Neither typing into a widget directly nor click() moves the focus, so the code box is never
    // left here and Save itself must refuse.
    find<QPushButton>("saveButton")->click();
    EXPECT_EQ(prompts.texts().back(), CodeLeavesMaintenanceOpenMessage);
    EXPECT_EQ(onDisk().OperatorCode.trimmed(), "1357");

    // Pasted letters never reach it: the number panel takes digits only.
    QGuiApplication::clipboard()->setText("12ab");
    code->setFocus();
    QTest::keySequence(code, QKeySequence::Paste);
    // The paste is filtered, not rejected whole: 12ab leaves 12.
    EXPECT_EQ(code->text(), "12");
}

TEST_F(DefaultSettingsScreenTest, TheCodeHintSaysWhatTheBoxTakes) {
    writeSettings(dir, [](core::SettingsRecord& s) {
        s.EntryMode = "M";
        // Hints are switched on here; the fixture's usual record leaves them off.
        s.StatusHints = "Y";
    });
    ASSERT_TRUE(data.openDataFiles().ok());
    open();
    auto* panel = find<ui::HintPanel>("hintPanel");
    // Sent by hand in place of moving the mouse over the box.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(find<QLineEdit>("operatorCodeBox"), &enter);
    // The hint need not appear at once; the wait ends as soon as there is text, or after three
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->text().isEmpty(); }, 3000));
    EXPECT_EQ(panel->text(), OperatorCodeHint);
}

TEST_F(DefaultSettingsScreenTest, ClosingTheWindowActsAsExit) {
    open();
    auto* comment = find<QLineEdit>("commentBox1");
    comment->setFocus();
    QTest::keyClicks(comment, "nice round");
    // Must be queued before the key press, because the question is answered while the key is being
    // handled.
    prompts.answers = {PromptAnswer::Yes};
    QTest::keyClick(comment, Qt::Key_F4, Qt::AltModifier);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(onDisk().Comment[0].trimmed(), "NICE ROUND");
    EXPECT_EQ(menuRestored, 1);
}

// Choosing the World Handicap System asks first (Cancel is the default and saves nothing), then
// recomputes every member before the settings keep the new rule set.
TEST_F(DefaultSettingsScreenTest, ChoosingTheWorldHandicapSystemAsksAndRecomputesTheMembers) {
    // Three differentials, 20, 21 and 22, each dated one step earlier than the one before,
    // starting from 1 December 2026.
    core::MemberRecord m = memberRecord(101, "GREEN", "ANN");
    for (int i = 0; i < 3; ++i) {
        m.Differential[static_cast<std::size_t>(i)] = static_cast<float>(20 + i);
        m.Score[static_cast<std::size_t>(i)] = 90;
        m.ScoreDate[static_cast<std::size_t>(i)] = core::dateText(core::dateKey(core::Date{2026, 12, 1}) - i);
    }
    addMember(data, m);
    open();
    auto* whs = find<QCheckBox>("whsCheck");
    whs->click();
    // The two rule sets exclude each other, so ticking this one locks the USGA box.
    EXPECT_FALSE(find<QCheckBox>("usgaCheck")->isEnabled());

    prompts.answers.push_back(PromptAnswer::Cancel);
    find<QPushButton>("saveButton")->click();
    ASSERT_FALSE(prompts.asked.empty());
    EXPECT_EQ(prompts.asked.back().text, SwitchRulesQuestion);
    EXPECT_EQ(prompts.asked.back().defaultButton, core::PromptDefault::Second);
    EXPECT_EQ(onDisk().UsgaRules.str(), "Y");
    // Cancel must leave the member as well as the settings untouched, so the index is still
    // exactly zero.
    EXPECT_EQ(data.members.read(1)->HandicapIndex18, 0.0f);

    // The tick survives the Cancel, so saving again is enough to bring the question back.
    find<QPushButton>("saveButton")->click();  // OK this time
    EXPECT_EQ(onDisk().UsgaRules.str(), "W");
    // Three scores: the lowest, 20.0, less 2.0.
    EXPECT_FLOAT_EQ(data.members.read(1)->HandicapIndex18, 18.0f);
}
