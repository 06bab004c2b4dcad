// The screen kit on real widgets: keystroke filter, hint panel, pointer note, record text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <memory>

#include "support/Doubles.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/KeyFilter.h"
#include "ui/PickList.h"
#include "ui/PointerNote.h"
#include "ui/QtPrompts.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

using core::KeyMode;
using testing_support::FakePrompts;

namespace {

// Two boxes on a shown, active form, the first with the filter.
struct BoxForm {
    // form comes first because the boxes take it as their parent while they are being initialised.
    // It also owns them, so nothing here deletes them. The filter is a child of the box it serves,
    // which is how the tests below find it again with findChild.
    QWidget form;
    QLineEdit* first = new QLineEdit(&form);
    QLineEdit* second = new QLineEdit(&form);
    FakePrompts prompts;

    BoxForm(KeyMode mode, bool enterAsTab) {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(first);
        layout->addWidget(second);
        // Only the first box is filtered. The second is a plain place for the focus to go, and
        // shows that Enter moved it.
        ui::KeyFilter::install(first, mode, prompts, enterAsTab);
        form.show();
        form.activateWindow();
        // Focus and key events count only in an active window, so the first box gets the focus
        // after this wait. It is an EXPECT because the fatal ASSERT macros return from the
        // function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        first->setFocus();
    }
};

// Polls in steps of 20 ms. QTest::qWait turns the event loop in between, so timers and posted
// events can make the condition true. The limit counts the waits asked for, not the clock, so a
// slow condition can stretch it. With ms at 0 the condition is tested once, without waiting.
bool waitUntil(const std::function<bool()>& done, int ms = 2000) {
    for (int waited = 0; waited < ms; waited += 20) {
        if (done()) return true;
        QTest::qWait(20);
    }
    // One more look after the last wait, for a change that came during it.
    return done();
}

}  // namespace

// Each refused character costs one beep and leaves the text as it was. In "12a-3. 4" the digit
// mode drops a, minus, point and blank: four beeps, and 1234 remains. In "-1.5a+ 2" it is a, plus
// and blank. The letter mode drops 1 and 2 but keeps the blank.
TEST(KeyFilterOnBox, FourModes) {
    struct Case {
        KeyMode mode;
        const char* typed;
        const char* shown;
        int beeps;
    } cases[] = {
        {KeyMode::Upper, "smith j-1.", "SMITH J-1.", 0},
        {KeyMode::Digits, "12a-3. 4", "1234", 4},
        {KeyMode::SignedDecimal, "-1.5a+ 2", "-1.52", 3},
        {KeyMode::Letters, "ab1c2 d", "ABC D", 2},
    };
    for (const auto& c : cases) {
        // A new form for each case, so that text and beep count start from nothing.
        BoxForm f(c.mode, true);
        QTest::keyClicks(f.first, c.typed);
        EXPECT_EQ(f.first->text(), QString(c.shown)) << c.typed;
        EXPECT_EQ(f.prompts.beeps, c.beeps) << c.typed;
        // A refused key must only beep. A message box here would stop the operator in the middle
        // of typing.
        EXPECT_TRUE(f.prompts.asked.empty());
        // Backspace passes in every mode, without a beep.
        QTest::keyClick(f.first, Qt::Key_Backspace);
        EXPECT_EQ(f.first->text(), QString(c.shown).chopped(1)) << c.typed;
        EXPECT_EQ(f.prompts.beeps, c.beeps) << c.typed;
    }
}

TEST(KeyFilterOnBox, EnterMovesToTheNextBoxInEveryMode) {
    for (KeyMode mode : {KeyMode::Upper, KeyMode::Digits, KeyMode::SignedDecimal, KeyMode::Letters}) {
        BoxForm f(mode, true);
        // A count of zero shows that the filter takes Enter before QLineEdit sees it; otherwise
        // the box would announce returnPressed as well as lose the focus.
        QSignalSpy returns(f.first, &QLineEdit::returnPressed);
        QTest::keyClick(f.first, Qt::Key_Return);
        EXPECT_TRUE(f.second->hasFocus()) << int(mode);
        EXPECT_EQ(returns.count(), 0);
        // The first Enter moved the focus away, so it is put back before the keypad's Enter, which
        // Qt reports as a different key, is tried.
        f.first->setFocus();
        QTest::keyClick(f.first, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(f.second->hasFocus()) << int(mode);
        EXPECT_EQ(f.prompts.beeps, 0);
    }
}

TEST(KeyFilterOnBox, EnterStaysInAMultiLineStyleBox) {
    // With enterAsTab off the key goes through to QLineEdit, which emits returnPressed once and
    // keeps the focus.
    BoxForm f(KeyMode::Upper, false);
    QSignalSpy returns(f.first, &QLineEdit::returnPressed);
    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_TRUE(f.first->hasFocus());
    EXPECT_EQ(returns.count(), 1);
}

TEST(KeyFilterOnBox, TournamentTypingOvertypesAndDropsEnter) {
    BoxForm f(KeyMode::Upper, true);
    // BoxForm has already installed a filter with the ordinary Enter handling. It is deleted
    // first, which also detaches it from the box; with both in place each key would be handled
    // twice.
    delete f.first->findChild<ui::KeyFilter*>();
    ui::KeyFilter::install(f.first, KeyMode::Upper, f.prompts, ui::TournamentTyping);
    f.first->setMaxLength(8);
    QTest::keyClicks(f.first, "spring");
    // With the cursor after the S of SPRING, T takes the place of P and A that of R. The length
    // stays at six.
    f.first->setCursorPosition(1);
    QTest::keyClicks(f.first, "ta");
    EXPECT_EQ(f.first->text(), "STAING") << "typed characters replace those after the cursor";
    f.first->end(false);
    QTest::keyClicks(f.first, "x");
    EXPECT_EQ(f.first->text(), "STAINGX") << "at the end a key adds";
    f.first->setSelection(0, 3);
    QTest::keyClicks(f.first, "b");
    EXPECT_EQ(f.first->text(), "BINGX") << "a selection is replaced as usual";
    QSignalSpy returns(f.first, &QLineEdit::returnPressed);
    // In this kind of typing Enter is swallowed: it neither moves the focus nor reaches QLineEdit.
    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_TRUE(f.first->hasFocus());
    EXPECT_EQ(returns.count(), 0);
    EXPECT_EQ(f.first->text(), "BINGX");

    // A digit box overtypes the same way and beeps at what it drops.
    BoxForm digits(KeyMode::Digits, true);
    delete digits.first->findChild<ui::KeyFilter*>();
    ui::KeyFilter::install(digits.first, KeyMode::Digits, digits.prompts, ui::TournamentTyping);
    // From the start of 125, 1 replaces 1, a is dropped with a beep and replaces nothing, and 3
    // replaces 2, which leaves 135. If the refused key moved the cursor, the result would be 123.
    digits.first->setText("125");
    digits.first->setCursorPosition(0);
    QTest::keyClicks(digits.first, "1a3");
    EXPECT_EQ(digits.first->text(), "135");
    EXPECT_EQ(digits.prompts.beeps, 1);
}

TEST(KeyFilterOnBox, ModeCanChange) {
    BoxForm f(KeyMode::Digits, true);
    auto* filter = f.first->findChild<ui::KeyFilter*>();
    ASSERT_NE(filter, nullptr);
    // The new mode counts from the next key on. Under Digits the a would have been dropped with a
    // beep.
    filter->setMode(KeyMode::Upper);
    QTest::keyClicks(f.first, "a1");
    EXPECT_EQ(f.first->text(), "A1");
    EXPECT_EQ(f.prompts.beeps, 0);
}

namespace {
// A form with two controls known to the hint panel, one with a hint and one with an empty text.
// The panel also gets the address of the note, so that it can hide it.
struct HintForm {
    QWidget form;
    QPushButton* save = new QPushButton("Save", &form);
    QLabel* silent = new QLabel("no hint text", &form);
    ui::PointerNote note;
    ui::HintPanel* panel;

    explicit HintForm(bool enabled) : panel(new ui::HintPanel(&form, enabled, &note)) {
        form.resize(400, 300);
        // The fixed places leave the middle of the form bare. RealPointerMovesShowAndClear relies
        // on (300, 150) lying on no control, so keep that point free when moving anything here.
        save->setGeometry(10, 10, 100, 30);
        silent->setGeometry(10, 100, 100, 30);
        panel->setGeometry(0, 270, 400, 30);
        panel->setHint(save, " Saves the entries");
        panel->setHint(silent, "");
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Sends the event straight to the widget, so the result does not depend on where the real
    // pointer is. sendEvent returns only after the handlers have run, but timers they start have
    // not fired yet.
    void enter(QWidget* w) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(w, &e);
    }
    void leave(QWidget* w) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
};
}  // namespace

// The hint waits for a timer that entering the control starts. No event loop runs between enter
// and the first check, so the panel must still be empty there.
TEST(HintPanel, HintAppearsAfterTheTimerOnlyWhenEnabled) {
    HintForm on(true);
    on.enter(on.save);
    EXPECT_EQ(on.panel->text(), "");  // not before the timer runs
    EXPECT_TRUE(waitUntil([&] { return on.panel->text() == " Saves the entries"; }));

    HintForm off(false);
    off.enter(off.save);
    // That something does not happen cannot be polled for, so the full time is waited. It must
    // stay longer than the panel's own delay, or the check would pass without proving anything.
    QTest::qWait(1300);
    EXPECT_EQ(off.panel->text(), "");
}

TEST(HintPanel, BareFormClearsAndStopsTheTimer) {
    HintForm f(true);
    f.enter(f.save);
    ASSERT_TRUE(waitUntil([&] { return !f.panel->text().isEmpty(); }));
    // Pointer back onto the form: cleared at once, and the pending hint does not return.
    f.leave(f.save);
    EXPECT_EQ(f.panel->text(), "");
    // Enter and leave follow each other with no event loop between them, so the timer is still
    // pending when the pointer leaves. Leaving has to stop it, not just clear the text.
    f.enter(f.save);
    f.leave(f.save);
    QTest::qWait(1300);
    EXPECT_EQ(f.panel->text(), "");
}

TEST(HintPanel, RealPointerMovesShowAndClear) {
    HintForm f(true);
    // Starts on the bare form, so that the next move is a real crossing into the button.
    QTest::mouseMove(&f.form, QPoint(300, 150));
    QTest::mouseMove(f.save, QPoint(20, 10));
    ASSERT_TRUE(waitUntil([&] { return f.panel->text() == " Saves the entries"; }));
    QTest::mouseMove(&f.form, QPoint(300, 150));
    EXPECT_TRUE(waitUntil([&] { return f.panel->text().isEmpty(); }, 500));
}

TEST(HintPanel, ControlWithoutTextClearsAndHidesTheNote) {
    HintForm f(true);
    f.enter(f.save);
    ASSERT_TRUE(waitUntil([&] { return !f.panel->text().isEmpty(); }));
    // The note is shown by hand and the panel already has a text, so both have something to lose
    // when the pointer enters the control with the empty hint.
    f.note.show("Nothing Entered!", QPoint(50, 50));
    f.enter(f.silent);
    EXPECT_TRUE(waitUntil([&] { return !f.note.isShown(); }));
    EXPECT_EQ(f.panel->text(), "");
}

TEST(HintPanel, SwitchingOffClears) {
    HintForm f(true);
    f.enter(f.save);
    ASSERT_TRUE(waitUntil([&] { return !f.panel->text().isEmpty(); }));
    // Switching off clears the text at once, without waiting for an event, and the later enter
    // must not bring it back.
    f.panel->setHintsEnabled(false);
    EXPECT_EQ(f.panel->text(), "");
    f.enter(f.save);
    QTest::qWait(1300);
    EXPECT_EQ(f.panel->text(), "");
}

TEST(PointerNote, ShownBesideThePointerSizedToTheText) {
    ui::PointerNote note;
    EXPECT_FALSE(note.isShown());
    note.show("Nothing Entered!", QPoint(100, 200));
    ASSERT_TRUE(note.isShown());
    EXPECT_EQ(note.text(), "Nothing Entered!");
    // The note stands 2 pixels right of and 20 below the given point: (100, 200) gives (102, 220).
    // The probe at (103, 221) is one pixel inside its corner. The note is a window of its own, so
    // topLevelAt finds it.
    auto* label = qobject_cast<QLabel*>(QApplication::topLevelAt(QPoint(103, 221)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), "pointerNote");
    EXPECT_EQ(label->pos(), QPoint(102, 220));
    QFontMetrics fm(label->font());
    EXPECT_EQ(label->size(), QSize(fm.horizontalAdvance("Nothing Entered!") + 4, fm.height() + 2));
    // Without this flag the note could take the focus from the box it is shown for.
    EXPECT_TRUE(label->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(label->windowFlags() & Qt::WindowStaysOnTopHint);

    // An empty text hides the note in the same way as hide() does.
    note.show("");
    EXPECT_FALSE(note.isShown());
    note.show("Again", QPoint(0, 0));
    note.hide();
    EXPECT_FALSE(note.isShown());
}

TEST(TextCodec, Windows1252RoundTrip) {
    std::string every;
    // Starts at 1 because NULs show as nothing and could not come back. The run includes the few
    // bytes for which Windows-1252 has no character, and these must survive the round trip too.
    for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
    EXPECT_EQ(ui::toRecord(ui::fromRecord(every)), every);

    // These bytes are the euro sign, é and œ. The first and last lie in 0x80-0x9F, where
    // Windows-1252 differs from Latin-1, so a plain Latin-1 conversion would fail here.
    EXPECT_EQ(ui::fromRecord("\x80 \xe9\x9c"), QString::fromUtf8("€ éœ"));
    // Text with nothing in 0x80-0x9F: each byte stands for the character of that code.
    for (int b = 1; b < 256; ++b) {
        if (b >= 0x80 && b <= 0x9F) continue;
        EXPECT_EQ(ui::fromRecord(std::string("A") + static_cast<char>(b)), QString("A") + QChar(b)) << b;
    }
    EXPECT_EQ(ui::fromRecord("\xc9MILE \xff"), QString::fromUtf8("ÉMILE ÿ"));
    // The literal is split after \x80 because a hex escape takes in every hex digit that follows,
    // so the 5 would become part of it.
    EXPECT_EQ(ui::toRecord(QString::fromUtf8("Müller €5 “x”")), "M\xfcller \x80" "5 \x93x\x94");
    // Outside the code page: a question mark, one byte per character.
    EXPECT_EQ(ui::toRecord(QString::fromUtf8("a中b")), "a?b");
    // NULs of a fresh settings record show as nothing.
    EXPECT_EQ(ui::fromRecord(std::string("AB\0\0", 4)), "AB");
    EXPECT_EQ(ui::fromRecordTrimmed("  SMITH    "), "SMITH");
}

TEST(PickList, FixedPitchOfEqualLines) {
    // Made without a parent, so the test owns the list.
    std::unique_ptr<QListWidget> list(ui::makePickList("memberPickList", 4, ui::MemberLineChars));
    EXPECT_EQ(list->objectName(), "memberPickList");
    EXPECT_EQ(list->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(list->uniformItemSizes());
    // Four rows of the font's height plus 8 pixels. Equal minimum and maximum heights keep a
    // layout from changing it.
    EXPECT_EQ(list->height(), list->fontMetrics().height() * 4 + 8);
    EXPECT_EQ(list->minimumHeight(), list->maximumHeight());

    // No rows and no width: the layout decides.
    std::unique_ptr<QListWidget> free(ui::makePickList("memberList", 0));
    EXPECT_NE(free->minimumHeight(), free->maximumHeight());
    EXPECT_EQ(free->minimumWidth(), 0);
}

// Members of the same name differ only in the number at the end of their lines: a member list
// shows the widest line whole, number included, in its own font or one set later.
TEST(PickList, MemberListsShowTheNumberAtTheEndOfTheWidestLine) {
    // W and M are the widest letters in a proportional font, so this line is the worst case there.
    // It has 15 + 1 + 12 + 50 + 5 = 83 characters, and the indexed line puts 11 more in front, 94
    // in all. The two ASSERTs stop the test if the line constants no longer agree with these.
    const std::string widest = std::string(15, 'W') + " " + std::string(12, 'M') + std::string(50, ' ') + "32767";
    ASSERT_EQ(widest.size(), static_cast<std::size_t>(ui::MemberLineChars));
    const std::string indexed = "-9.9 99.9  " + widest;
    ASSERT_EQ(indexed.size(), static_cast<std::size_t>(ui::IndexedMemberLineChars));

    QWidget window;
    auto* plain = ui::makePickList("memberPickList", 4, ui::MemberLineChars, &window);
    auto* listing = ui::makePickList("memberList", 0, 0, &window);
    QFont big = listing->font();
    big.setPixelSize(17);
    listing->setFont(big);
    // The font was changed after the list was made, so the width has to be worked out from the new
    // font. Setting the font after this line would leave the width wrong.
    listing->setFixedWidth(ui::pickListWidth(listing, ui::IndexedMemberLineChars));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(plain);
    layout->addWidget(listing);
    // Thirty lines are far more than the four rows hold, which forces the vertical scroll bar that
    // takes room from the text.
    std::vector<std::string> many(30, widest);
    ui::showLines(plain, many);
    ui::showLines(listing, std::vector<std::string>(30, indexed));
    window.show();
    // Lets the layout and the scroll bars settle before anything is measured.
    QApplication::processEvents();

    for (auto [list, line] : {std::pair{plain, widest}, std::pair{listing, indexed}}) {
        ASSERT_TRUE(list->verticalScrollBar()->isVisible());  // the scroll bar takes its room too
        // Qt's standard item delegate leaves this margin on each side of the text, hence twice in
        // the width needed. The viewport below excludes the scroll bar, so it is the room the text
        // really has.
        const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int needed = list->fontMetrics().horizontalAdvance(ui::fromRecord(line)) + 2 * textMargin;
        EXPECT_GE(list->viewport()->width(), needed) << list->objectName().toStdString();
    }
}

TEST(PickList, ShowsRecordLinesInPlaceOfTheOldOnes) {
    std::unique_ptr<QListWidget> list(ui::makePickList("coursePickList", 5));
    // Gives the next call an old line to remove. The last argument is the row to select; when it
    // is left out, as for PINE, no row is current.
    ui::showLines(list.get(), {"OLD"}, 0);
    ui::showLines(list.get(), {"GLEN \xc9TANG", "OAK HILL"}, 1);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("GLEN \xc3\x89TANG"));
    EXPECT_EQ(list->currentRow(), 1);
    ui::showLines(list.get(), {"PINE"});
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentRow(), -1);

    // With a role, each item keeps its line's exact bytes, NULs included, which the text cannot.
    const std::vector<std::string> lines{std::string("LEE\0ANN", 7) + std::string(50, ' ') + "412", "\x81X 7"};
    // Watches the model from before the lines go in. Filling the list must not send dataChanged
    // for each item although each gets extra data, while the later setText must send exactly one.
    QSignalSpy changed(list->model(), &QAbstractItemModel::dataChanged);
    ui::showLines(list.get(), lines, -1, Qt::UserRole + 3);
    ASSERT_EQ(list->count(), 2);
    for (int i = 0; i < 2; ++i) {
        const QByteArray kept = list->item(i)->data(Qt::UserRole + 3).toByteArray();
        // Built from pointer and size, because a string made from the pointer alone would end at
        // the NUL in the first line.
        EXPECT_EQ(std::string(kept.constData(), static_cast<std::size_t>(kept.size())), lines[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(list->item(0)->text(), ui::fromRecord(lines[0]));
    EXPECT_EQ(changed.count(), 0);
    // The model tells its views of later changes as before.
    list->item(1)->setText("Y");
    EXPECT_EQ(changed.count(), 1);
}

TEST(Boxes, BoxesButtonsAndCaptionsHaveTheirNamesAndParts) {
    FakePrompts prompts;
    QWidget form;
    QLineEdit* box = ui::makeBox("lastNameBox", 5, KeyMode::Upper, prompts, &form);
    EXPECT_EQ(box->parent(), &form);
    EXPECT_EQ(box->objectName(), "lastNameBox");
    // The length limit of 5 cuts SMITHERS to SMITH.
    QTest::keyClicks(box, "smithers");
    EXPECT_EQ(box->text(), "SMITH");

    // A length of 0 means no limit of its own: the box keeps QLineEdit's default.
    std::unique_ptr<QLineEdit> digits(ui::makeBox("totalBox", 0, KeyMode::Digits, prompts));
    EXPECT_EQ(digits->maxLength(), QLineEdit().maxLength());
    QTest::keyClicks(digits.get(), "8x7");
    EXPECT_EQ(digits->text(), "87");
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(ui::boxValue(digits.get()), 87);
    digits->clear();
    // An empty box counts as 0, so callers cannot tell it from a typed 0 by this value.
    EXPECT_EQ(ui::boxValue(digits.get()), 0);

    EXPECT_EQ(ui::fitNumberBox(digits.get(), 3), digits.get());
    EXPECT_EQ(digits->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // For three digits the box gets the width of five zeros plus 8 pixels, so a full number does
    // not touch the edges.
    EXPECT_EQ(digits->width(), digits->fontMetrics().horizontalAdvance("00000") + 8);
    EXPECT_EQ(digits->minimumWidth(), digits->maximumWidth());

    // The buddy is what makes the access key in the caption, Alt+L, put the focus into the box.
    std::unique_ptr<QLabel> caption(ui::makeCaption("&Last Name", box));
    EXPECT_EQ(caption->buddy(), box);
    EXPECT_EQ(caption->text(), "&Last Name");

    QPushButton* save = ui::makeButton("Sa&ve", "saveButton", &form);
    EXPECT_EQ(save->parent(), &form);
    EXPECT_EQ(save->objectName(), "saveButton");
    EXPECT_EQ(save->text(), "Sa&ve");
}

TEST(Boxes, LeavingForAnotherControlIsNotAWindowOrPopupTakingTheFocus) {
    // When another window becomes active or a popup opens, the box remains its form's focus widget
    // and gets the focus back afterwards. The operator has not left it, so these two reasons must
    // give false.
    const std::pair<Qt::FocusReason, bool> cases[] = {
        {Qt::TabFocusReason, true},           {Qt::BacktabFocusReason, true},
        {Qt::MouseFocusReason, true},         {Qt::OtherFocusReason, true},
        {Qt::ActiveWindowFocusReason, false}, {Qt::PopupFocusReason, false},
    };
    for (auto [reason, left] : cases) {
        QFocusEvent out(QEvent::FocusOut, reason);
        EXPECT_EQ(ui::leftForAnotherControl(&out), left) << reason;
    }
}

TEST(Screen, SaveEntriesIsATitledYesNoQuestion) {
    FakePrompts prompts;
    // The answers are given out in order, one for each question: Yes comes back as true, then No
    // as false.
    prompts.answers = {core::PromptAnswer::Yes, core::PromptAnswer::No};
    EXPECT_TRUE(ui::askSaveEntries(prompts));
    EXPECT_FALSE(ui::askSaveEntries(prompts));
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
    // The text says it too: a window manager may shorten the title of so small a box to "?".
    EXPECT_EQ(prompts.asked[0].text, "Save Entries?");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Question);
}

// ---- every way into a box passes the filter ----------------------------------------------------

TEST(KeyFilterOnBox, PastingWithTheKeyboardPassesTheFilter) {
    // Pasted text is filtered character by character, and what is allowed still goes in: 12a34
    // becomes 1234 with one beep. The line end after o'neil is dropped without a beep.
    struct Case {
        KeyMode mode;
        const char* pasted;
        const char* shown;
        int beeps;
    } cases[] = {
        {KeyMode::Digits, "12a34", "1234", 1},
        {KeyMode::Letters, "smith2", "SMITH", 1},
        {KeyMode::Upper, "o'neil\n", "O'NEIL", 0},
        {KeyMode::SignedDecimal, "-1.5e", "-1.5", 1},
    };
    for (const auto& c : cases) {
        for (QKeySequence::StandardKey paste : {QKeySequence::Paste}) {
            BoxForm f(c.mode, true);
            // All tests share one clipboard, so it is filled right before each paste.
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            QTest::keySequence(f.first, paste);
            EXPECT_EQ(f.first->text(), QString(c.shown)) << c.pasted;
            EXPECT_EQ(f.prompts.beeps, c.beeps) << c.pasted;
        }
        BoxForm f(c.mode, true);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        // Shift+Insert is a second way to paste and must not get past the filter.
        QTest::keyClick(f.first, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(f.first->text(), QString(c.shown)) << "Shift+Insert " << c.pasted;
    }
}

TEST(KeyFilterOnBox, PastingFromTheContextMenuPassesTheFilter) {
    BoxForm f(KeyMode::Digits, true);
    QGuiApplication::clipboard()->setText("12a34");
    bool pasted = false;
    // The timer has to be set before the event is sent. The paste is expected to be done when
    // sendEvent returns, so this callback must run while the menu is open. A failed ASSERT leaves
    // only the callback; pasted then stays false and fails the test below.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Compares only the start, since Qt may add the shortcut to the text of the action.
        for (QAction* a : menu->actions())
            if (a->text().startsWith("&Paste")) {
                a->trigger();
                pasted = true;
            }
        // Closes the menu so that the handling of the context menu event can end.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), f.first->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.first, &event);
    EXPECT_TRUE(pasted);
    EXPECT_EQ(f.first->text(), "1234");
    EXPECT_EQ(f.prompts.beeps, 1);
}

TEST(KeyFilterOnBox, DroppedTextPassesTheFilter) {
    BoxForm f(KeyMode::Letters, true);
    f.first->setText("AB");
    QMimeData data;
    data.setText("c3d");
    // Near the right edge, behind AB, so the text is dropped at the end. From c3d the 3 is refused
    // with one beep and the rest is capitalised, which gives ABCD.
    const QPoint at(f.first->width() - 4, f.first->height() / 2);
    // A drop comes after the drag entered the box.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.first, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.first, &drop);
    EXPECT_EQ(f.first->text(), "ABCD");
    EXPECT_EQ(f.prompts.beeps, 1);
}

TEST(KeyFilterOnBox, AccentedLettersTurnIntoWindows1252Capitals) {
    BoxForm f(KeyMode::Upper, true);
    // Typed one key at a time as a keyboard with these letters sends them.
    for (QChar c : QString::fromUtf8("émile ÿü")) {
        // The key code is that of the capital while the text holds the letter itself, as for é
        // with the code of É. ÿ is the special case: its capital Ÿ lies outside Latin-1 but has a
        // place in Windows-1252.
        QKeyEvent press(QEvent::KeyPress, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), Qt::NoModifier,
                        QString(c));
        QApplication::sendEvent(f.first, &press);
    }
    EXPECT_EQ(f.first->text(), QString::fromUtf8("ÉMILE ŸÜ"));
    BoxForm g(KeyMode::Letters, true);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("zoë2"));
    QTest::keySequence(g.first, QKeySequence::Paste);
    EXPECT_EQ(g.first->text(), QString::fromUtf8("ZOË"));
}

TEST(KeyFilterOnBox, AnAltLetterThatNoButtonTakesTypesNothing) {
    for (KeyMode mode : {KeyMode::Upper, KeyMode::Digits, KeyMode::Letters}) {
        BoxForm f(mode, true);
        // Q would beep in a digit box when typed alone. With Alt it is a missed access key and not
        // text, so it must stay silent, and Alt+5 must not enter a digit.
        QTest::keyClick(f.first, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(f.first, Qt::Key_5, Qt::AltModifier);
        EXPECT_EQ(f.first->text(), "") << int(mode);
        EXPECT_EQ(f.prompts.beeps, 0);
    }
}

TEST(KeyFilterOnBox, ABoxOfBlanksIsEmptyForTyping) {
    BoxForm f(KeyMode::Upper, true);
    f.first->setMaxLength(8);
    // Eight blanks fill the box to its maximum length, so QLineEdit alone would refuse every
    // further key. The filter has to treat them as empty, for typing and for pasting alike, and
    // let the new text take their place.
    f.first->setText("        ");
    f.first->setCursorPosition(8);
    QTest::keyClicks(f.first, "0704");
    EXPECT_EQ(f.first->text(), "0704");
    f.first->setText("        ");
    QGuiApplication::clipboard()->setText("12");
    QTest::keySequence(f.first, QKeySequence::Paste);
    EXPECT_EQ(f.first->text(), "12");
}

TEST(ScreenKit, EnterPressesAFocusedButton) {
    QWidget form;
    auto* box = new QLineEdit(&form);
    auto* button = ui::makeButton("Sa&ve", "saveButton", &form);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(box);
    layout->addWidget(button);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Outside a QDialog a QPushButton is not an auto-default button, so Enter is not sure to press
    // it unless makeButton sees to it. Both Enter keys must click.
    QSignalSpy clicks(button, &QPushButton::clicked);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(ScreenKit, AltF4ClosesTheWindowAsItsTitleBarDoes) {
    // Counts the close events, to show that the window is really closed through closeEvent, where
    // a screen can ask or refuse, and not merely hidden.
    struct Form : QWidget {
        int closeEvents = 0;
        void closeEvent(QCloseEvent* e) override {
            ++closeEvents;
            QWidget::closeEvent(e);
        }
    } form;
    auto* box = new QLineEdit(&form);
    (void)box;
    ui::closeOnAltF4(&form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The key goes to a child of the window, since in use some box has the focus when Alt+F4 is
    // pressed.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(form.closeEvents, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST(Prompts, ADestructiveQuestionDefaultsToItsSecondButton) {
    // Second picks Cancel or No, so a hasty Enter does no harm. A box with only OK has no second
    // button and falls back to OK.
    struct Case {
        core::PromptButtons buttons;
        core::PromptDefault wanted;
        QMessageBox::StandardButton pressedByEnter;
    } cases[] = {
        {core::PromptButtons::OkCancel, core::PromptDefault::Second, QMessageBox::Cancel},
        {core::PromptButtons::OkCancel, core::PromptDefault::First, QMessageBox::Ok},
        {core::PromptButtons::YesNo, core::PromptDefault::Second, QMessageBox::No},
        {core::PromptButtons::YesNo, core::PromptDefault::First, QMessageBox::Yes},
        {core::PromptButtons::Ok, core::PromptDefault::Second, QMessageBox::Ok},
    };
    for (const auto& c : cases) {
        QMessageBox box;
        ui::QtPrompts::prepare(box, "This will overprint your current files!", c.buttons, core::PromptIcon::Critical,
                               "Warning!", c.wanted);
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.standardButton(box.defaultButton()), c.pressedByEnter);
        // Enter in the shown box answers with the default button.
        QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
        EXPECT_EQ(box.exec(), c.pressedByEnter);
    }
}

TEST(Prompts, EveryAnswerHasItsAccessKey) {
    const struct {
        core::PromptButtons buttons;
        QMessageBox::StandardButton answer;
        Qt::Key key;
    } cases[] = {
        {core::PromptButtons::OkCancel, QMessageBox::Ok, Qt::Key_O},
        {core::PromptButtons::OkCancel, QMessageBox::Cancel, Qt::Key_C},
        {core::PromptButtons::YesNo, QMessageBox::Yes, Qt::Key_Y},
        {core::PromptButtons::YesNo, QMessageBox::No, Qt::Key_N},
    };
    for (const auto& c : cases) {
        QMessageBox box;
        ui::QtPrompts::prepare(box, "Purge 12 Marked Members?", c.buttons, core::PromptIcon::Question, "Attention",
                               core::PromptDefault::Second);
        QAbstractButton* button = box.button(c.answer);
        ASSERT_NE(button, nullptr);
        // mnemonic() turns the letter after the ampersand into its Alt shortcut, so a text like
        // &Yes gives Alt+Y. A button without an ampersand gives an empty sequence and fails.
        EXPECT_EQ(QKeySequence::mnemonic(button->text()), QKeySequence(Qt::ALT | c.key)) << button->text().toStdString();
    }
}

TEST(Prompts, TheBoxIsWideEnoughForItsTitle) {
    QMessageBox box;
    // The message is empty, so that only the title can account for the width.
    ui::QtPrompts::prepare(box, "", core::PromptButtons::YesNo, core::PromptIcon::Question, "Save Entries?",
                           core::PromptDefault::First);
    box.show();
    EXPECT_GT(box.width(), QFontMetrics(QApplication::font()).horizontalAdvance("Save Entries?") + 100);
    box.close();
}

TEST(HintPanelStatus, AWordOnWhatHappenedShowsAlsoWithHintsOff) {
    QWidget form;
    // The panel is a local object with a parent. It has to be declared after the form, so that it
    // is destroyed first and the form does not try to delete it.
    ui::HintPanel panel(&form, false);
    panel.showStatus(" Member saved");
    EXPECT_EQ(panel.text(), " Member saved");
}

// A screen opens centred, sized to its contents when asked; once the user has moved it, showing it
// again leaves it there.
TEST(ScreenPlacement, CentredOnTheFirstShowingOnly) {
    QWidget window(nullptr, Qt::Window);
    auto* layout = new QVBoxLayout(&window);
    auto* wide = new QLabel(QString(60, QLatin1Char('W')), &window);
    layout->addWidget(wide);
    // Much too small for the label of 60 letters, so the width check below passes only if the
    // window was resized to its contents. That has to come before the centring, which depends on
    // the final size.
    window.resize(50, 50);
    ui::centreOnFirstShow(&window, true);
    window.show();
    const QRect area = window.screen()->availableGeometry();
    EXPECT_GE(window.width(), wide->sizeHint().width()) << "sized to its contents first";
    // One pixel of tolerance for the rounding when an odd remainder is halved.
    EXPECT_NEAR(window.x() - area.left(), (area.width() - window.width()) / 2, 1);
    EXPECT_NEAR(window.y() - area.top(), (area.height() - window.height()) / 2, 1);

    window.hide();
    // Stands for the user's own move. A second centring would take the window away from this
    // corner.
    window.move(area.left() + 7, area.top() + 9);
    window.show();
    EXPECT_EQ(window.pos(), QPoint(area.left() + 7, area.top() + 9));
}
