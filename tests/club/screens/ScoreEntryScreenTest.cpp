// Score Entry: keys, focus, notes and messages, and what reaches members.txt from the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "club/screens/AccessScreen.h"
#include "club/screens/ClubApp.h"
#include "club/screens/ScoreEntryScreen.h"
#include "core/Dates.h"
#include "support/ClubBuilders.h"
#include "support/ClubFixture.h"
#include "ui/HintPanel.h"
#include "ui/PointerNote.h"

using namespace club;
using namespace club::screens;
using core::MemberRecord;
using testing_support::FakePrompts;

namespace {

// Front 35.1/121, back 35.3/125; pars 4 4 3 5 4 4 3 5 4 on every nine; set 2 "RED" for men.
core::CourseRecord course(const char* name, bool backNine = true) {
    core::CourseRecord c;
    c.CourseName = name;
    // The id is the first three letters of the name, so "HOME COURSE" gets "HOM", the same id that
    // member() writes into its earlier rounds, and "ALDER NINE" gets "ALD".
    c.CourseId = std::string(name).substr(0, 3);
    c.RatingName[0] = "BLUE";
    c.RatingName[1] = "RED";
    // Ratings come in pairs, rating then slope, for the front, back and other nine. A zero pair
    // means that nine has no entry: 'O' is refused on both courses, and 'B' too when backNine is
    // false.
    const float men[6] = {35.1f, 121, backNine ? 35.3f : 0.0f, backNine ? 125.0f : 0.0f, 0, 0};
    for (std::size_t i = 0; i < 6; ++i) c.MenRating[i] = men[i];
    // Index 6 starts the second set of tees, RED. It gets a front nine only, which is how the tees
    // test can have 'B' refused on a course whose first set has a back nine.
    c.MenRating[6] = 33.4f;
    c.MenRating[7] = 110;
    c.LadyRating[0] = 37.2f;
    c.LadyRating[1] = 128;
    c.LadyRating[2] = 37.0f;
    c.LadyRating[3] = 126;
    const std::int16_t pars[9] = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    // The nine pars repeat over 27 holes because h % 9 starts again at holes 10 and 19. Each nine
    // adds up to 36, the figure the par total panel is checked against.
    for (std::size_t h = 0; h < 27; ++h) c.MenPar[h] = c.LadyPar[h] = pars[h % 9];
    return c;
}

// A member with a made-up history. Sex 0 is a man and 1 a lady, as the sex panel shows with M and
// L. The index, the course handicap and the games played are left alone, so after a save their
// values come from the screen's work.
MemberRecord member(int sex = 0, int rounds = 0) {
    MemberRecord m;
    m.FirstName = "PAT";
    m.LastName = "PARSONS";
    m.Sex = static_cast<std::int16_t>(sex);
    m.ClassCode = static_cast<std::int16_t>(sex);
    m.Leagues = "AB";
    // Slot 0 is the newest round and each later slot is one day older: 11-01-26, 10-31-26,
    // 10-30-26 and so on. All lie before the test clock's 12-13-26, so a round posted today
    // belongs in slot 0. With rounds = 4, slots 0 to 3 are in use and slot 4 is the first free
    // one.
    for (std::size_t i = 0; i < static_cast<std::size_t>(rounds); ++i) {
        m.Differential[i] = 10.0f;
        m.ScoreDate[i] = core::dateText(core::dateKey(core::Date{2026, 11, 1}) - static_cast<int>(i));
        m.Score[i] = 82;
        m.ScoreCourseId[i] = "HOM";
    }
    return m;
}

// The data is opened afresh within a test, so it and the context stand apart from the seams.
struct ScoreEntryScreenTest : ::testing::Test, testing_support::ClubSeams {
    // Optional so that openData() can replace both in the middle of a test. The context works on
    // this data object: settings changed through data after the context was made still reach the
    // screen.
    std::optional<core::ClubData> data;
    std::optional<ClubContext> context;
    Navigator navigator;
    ui::PointerNote note;
    // Counts of calls to the navigator's hooks. No other screen opens in these tests, so the
    // counters and the scoresheets list tell where the screen wanted to go next.
    int accessShown = 0;
    int menuShown = 0;
    std::vector<ScoresheetUse> scoresheets;
    // Declared last, so it is destroyed first. The screen is built on the context, the navigator
    // and the note, which must outlive it.
    std::unique_ptr<ScoreEntryScreen> screen;

    void SetUp() override {
        openData();
        // Appended first but listed second, since the course list goes by name. The courses are
        // added after the files were opened, so the index is rebuilt over both of them.
        data->courses.append(course("HOME COURSE"));
        data->courses.append(course("ALDER NINE", false));
        data->courseIndex.rebuild(data->courses);
        navigator.showAccess = [this] { ++accessShown; };
        navigator.showMaintenance = [this] { ++menuShown; };
        navigator.openScoresheet = [this](ScoresheetUse use) { scoresheets.push_back(use); };
    }
    void TearDown() override { screen.reset(); }

    void openData() {
        // The context goes before the data it works on, and a new one is made once the new data is
        // open. A screen still standing on the old context must be gone before this is called.
        context.reset();
        data.emplace(dir.path());
        ASSERT_TRUE(data->openDataFiles().ok());
        context.emplace(*data, prompts, clock, random);
    }
    // Returns the record number, which is what stored() and memberMode() take, not the membership
    // number. The index files are written again so that the member can be looked up by number or
    // by letters.
    int addMember(int number, MemberRecord m = member()) {
        m.MemberNumber = static_cast<std::int16_t>(number);
        const int rec = testing_support::addMember(*data, m);
        data->rewriteMemberIndexFiles();
        return rec;
    }
    // Reads the record from the members file at each call, not from the screen, so it shows what
    // was really saved. The record must exist, as the result is used without a check. Keep a copy
    // to compare before and after.
    MemberRecord stored(int rec) { return *data->members.read(rec); }

    // The member is already chosen when the screen opens, so call this before open(). The mode is
    // set in memory and not saved, which is why it has to be set again after openData().
    void memberMode(int rec) {
        data->settings.EntryMode = "M";
        context->currentMemberRecord = rec;
    }
    void open() {
        // make_unique builds the new screen before the old one is destroyed, so a test that opens
        // twice resets the screen itself first. The window must then be active, because the key
        // helpers below send to the widget that has the focus.
        screen = std::make_unique<ScoreEntryScreen>(*context, navigator, &note);
        ASSERT_TRUE(testing_support::showActive(screen.get()));
    }

    // Looks a widget up by its object name in the current screen, so it is of use only after
    // open(). Ask for the real type when more than QWidget's own methods is needed.
    template <typename W = QWidget>
    W* get(const QString& name) { return testing_support::find<W>(screen.get(), name); }
    QLineEdit* box(const QString& name) { return get<QLineEdit>(name); }
    // Holes are numbered from 1 as on a card, not from 0.
    QLineEdit* hole(int h) { return box(QString("holeBox%1").arg(h)); }
    QString text(const QString& name) { return get<QLabel>(name)->text(); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // The key goes to the widget that has the focus at that moment, not to a named one. A test
    // therefore fails if the cursor is not where an operator would find it.
    void key(Qt::Key k) { QTest::keyClick(focused(), k); }
    void key(char c) { QTest::keyClick(focused(), c); }
    // The focused widget is looked up once, so all the characters go to the same box even if the
    // cursor moves on in between. For scores that jump from box to box use typeHoles().
    void type(const char* s) { QTest::keyClicks(focused(), s); }
    // Hole scores typed one after another, as the cursor moves on by itself.
    void typeHoles(const char* scores) {
        // focused() is asked again for each digit, because a digit from 2 to 9 moves the cursor to
        // the next hole. A score of 1, or one of two digits, needs key() and type() instead.
        for (; *scores; ++scores) QTest::keyClick(focused(), *scores);
    }
};

// ---- posting from the keyboard ------------------------------------------------------------------

TEST_F(ScoreEntryScreenTest, AMemberHoldsTheFrontNineAndPostsTheBackNineFromTheKeyboard) {
    const int rec = addMember(101, member(0, 4));
    memberMode(rec);
    open();
    EXPECT_TRUE(screen->memberMode());
    EXPECT_FALSE(get("memberBox")->isVisible());
    EXPECT_EQ(text("memberNamePanel"), "PAT PARSONS");
    EXPECT_EQ(focused(), get("courseList"));
    EXPECT_EQ(stored(rec).EscLimit18, 4) << "the starting ESC value is written at once";

    key('F');
    EXPECT_EQ(focused(), hole(1));
    EXPECT_EQ(text("parTotalPanel"), "36");
    typeHoles("444545345");  // 38
    EXPECT_EQ(focused(), get("saveButton")) << "a man enters no putts under putt mode 0";
    EXPECT_EQ(box("totalBox")->text(), "38");
    // With no nine held yet, saving the front nine does not post a round. It puts the 38 into the
    // member's record and makes the screen ready for the other nine, with the cursor on the back
    // nine's button.
    key(Qt::Key_F2);
    EXPECT_EQ(stored(rec).HeldNineScore, 38);
    EXPECT_EQ(text("heldScorePanel"), "38");
    EXPECT_EQ(focused(), get("backButton"));
    EXPECT_TRUE(box("totalBox")->text().isEmpty());
    // The four earlier rounds fill slots 0 to 3. A posted round would push them down by one and so
    // bring slot 4 into use.
    EXPECT_FALSE(stored(rec).slotUsed(4)) << "a held nine posts nothing";

    key('B');
    EXPECT_EQ(focused(), hole(1));
    typeHoles("443544354");  // 36
    key(Qt::Key_F2);

    const MemberRecord m = stored(rec);
    // 38 held and 36 just typed. The blank flag below marks an ordinary 18-hole round, where a
    // nine-hole round has "N".
    EXPECT_EQ(m.Score[0], 74);
    EXPECT_EQ(m.ScoreFlag[0].str(), " ");
    EXPECT_EQ(m.ScoreDate[0].trimmed(), "12-13-26");
    // (38 - 35) x 113 / 121 = 2.8 and (36 - 35.3) x 113 / 125 = 0.6: 3.4, the lowest of five rounds.
    EXPECT_FLOAT_EQ(m.Differential[0], 3.4f);
    EXPECT_FLOAT_EQ(m.HandicapIndex18, 3.2f);  // floor(34 x 0.96) / 10
    // The slope of 123 is the mean of the two nines, (121 + 125) / 2. 3.2 x 123 / 113 is 3.48,
    // which rounds to 3.
    EXPECT_EQ(m.CourseHandicap18, 3);          // round(3.2 x 123 / 113)
    EXPECT_EQ(m.EscLimit18, 2);                // RCGA, course handicap 1 to 18
    EXPECT_EQ(m.AvgScore18, 80);               // (4 x 82 + 74) / 5
    // The best score on each hole so far. This is the first round that counts towards it, so it is
    // simply the card: the front nine's digits followed by the back nine's.
    const std::array<std::int16_t, 18> ringer{4, 4, 4, 5, 4, 5, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 5, 4};
    EXPECT_EQ(m.Ringer, ringer);
    // The four earlier rounds were written straight into the slots and never counted as games, so
    // the count starts from 0.
    EXPECT_EQ(m.Games18, 1);
    EXPECT_EQ(m.HeldNineScore, 0);
    EXPECT_EQ(scoresheets, std::vector<ScoresheetUse>{ScoresheetUse::AfterPosting});
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(accessShown, 0) << "the scoresheet takes over, not the access screen";
}

TEST_F(ScoreEntryScreenTest, AMemberPostsEighteenHolesAsATotalOnly) {
    const int rec = addMember(101, member(0, 4));
    memberMode(rec);
    open();
    key('T');
    EXPECT_EQ(focused(), box("totalBox"));
    type("86");
    key(Qt::Key_F2);
    const MemberRecord m = stored(rec);
    EXPECT_EQ(m.Score[0], 86);
    // The rating for 18 holes is the sum of the nines, 35.1 + 35.3 = 70.4, and the slope their
    // mean, 123. 15.6 x 113 / 123 is 14.33, kept as 14.3.
    EXPECT_FLOAT_EQ(m.Differential[0], 14.3f);  // (86 - 70.4) x 113 / 123
    EXPECT_FLOAT_EQ(m.HandicapIndex18, 9.6f);   // the lowest of five is 10.0
    // The new 14.3 is the highest of the five and leaves the index at 10.0 x 0.96 = 9.6. 9.6 x 123
    // / 113 is 10.45, which rounds to 10.
    EXPECT_EQ(m.CourseHandicap18, 10);
    EXPECT_EQ(scoresheets.size(), 1u);
}

TEST_F(ScoreEntryScreenTest, AHeldNineSurvivesClosingAndPairsWithTheNextNine) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    key('F');
    typeHoles("444545345");
    key(Qt::Key_F2);
    key(Qt::Key_F4);
    EXPECT_TRUE(prompts.asked.empty()) << "nothing unsaved, nothing asked";
    EXPECT_EQ(accessShown, 1);
    // The screen has to go before openData() replaces the context and the data under it. After
    // that the held nine can come only from the files.
    screen.reset();

    openData();
    // The entry mode and the current member were lost with the old data and context, so both are
    // set again.
    memberMode(rec);
    open();
    EXPECT_EQ(text("heldScorePanel"), "38");
    key('B');
    typeHoles("443544354");
    key(Qt::Key_F2);
    EXPECT_EQ(stored(rec).Score[0], 74);
    EXPECT_EQ(stored(rec).HeldNineScore, 0);
}

TEST_F(ScoreEntryScreenTest, TheNineHoleMarkPostsANineHoleRound) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    key('F');
    typeHoles("444545345");
    // Without the mark, F2 would hold this nine for a later one. With it the nine is posted by
    // itself, counts in Games9 and leaves nothing held.
    key('N');
    EXPECT_TRUE(get<QCheckBox>("nineHoleBox")->isChecked());
    key(Qt::Key_F2);
    EXPECT_EQ(stored(rec).ScoreFlag[0].str(), "N");
    EXPECT_EQ(stored(rec).Games9, 1);
    EXPECT_EQ(stored(rec).HeldNineScore, 0);
}

// ---- operator mode ------------------------------------------------------------------------------

TEST_F(ScoreEntryScreenTest, TheOperatorPicksMembersByNumberAndByLetters) {
    // "C" is operator mode: the screen opens with nobody chosen, the member panel hidden and the
    // cursor in the member box.
    data->settings.EntryMode = "C";
    const int first = addMember(101);
    MemberRecord lady = member(1);
    lady.LastName = "PARK";
    lady.FirstName = "ANN";
    const int second = addMember(202, lady);
    open();
    EXPECT_FALSE(screen->memberMode());
    EXPECT_FALSE(get("memberPanel")->isVisible());
    EXPECT_EQ(focused(), box("memberBox"));

    type("999");
    key(Qt::Key_Return);
    EXPECT_EQ(prompts.beeps, 1) << "no member 999";
    EXPECT_EQ(get<QListWidget>("memberPickList")->count(), 0);

    // A refused number stays in the box, so it is selected and the next typing replaces it.
    // Otherwise the digits would be added to the 999.
    box("memberBox")->setFocus();
    box("memberBox")->selectAll();
    type("101");
    key(Qt::Key_Return);
    EXPECT_EQ(screen->entry().memberRecord(), first);
    EXPECT_EQ(context->currentMemberRecord, first);
    EXPECT_TRUE(get("memberPanel")->isVisible());
    EXPECT_EQ(text("sexPanel"), "M");
    EXPECT_EQ(text("frontRatingPanel"), "35.1");
    EXPECT_EQ(focused(), hole(1));
    EXPECT_EQ(stored(first).EscLimit9, 4) << "operator rule of the starting values";

    box("memberBox")->setFocus();
    box("memberBox")->selectAll();
    type("par");  // upper case by the filter
    key(Qt::Key_Return);
    auto* list = get<QListWidget>("memberPickList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(screen->entry().memberRecord(), first) << "letters choose nobody yet";
    // "PAR" fits both PARK and PARSONS, so the choice waits for a line to be picked. The item's
    // rectangle is in viewport coordinates, which is why the click goes to the viewport and not to
    // the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(screen->entry().memberRecord(), second);  // PARK before PARSO
    EXPECT_EQ(text("memberNamePanel"), "ANN PARK");
    EXPECT_EQ(text("sexPanel"), "L");
    EXPECT_EQ(text("frontRatingPanel"), "37.2");
    EXPECT_TRUE(get("puttsBox")->isVisible()) << "ladies enter putts under putt mode 0";
}

// The member box takes the letters of a name, and the screen's F2, F4 and Esc work from it as from
// anywhere: the cursor waits there between members.
TEST_F(ScoreEntryScreenTest, SaveAndExitKeysWorkFromTheMemberBox) {
    data->settings.EntryMode = "C";
    const int rec = addMember(101, member(0, 4));
    open();
    // Each of these letters is also a key of the screen: F, B, O and T choose a part, N and U set
    // the marks. In the member box they must remain plain text and choose nothing.
    type("FBOTNU");
    EXPECT_EQ(box("memberBox")->text(), "FBOTNU") << "letters of a last name";
    EXPECT_EQ(screen->entry().part(), CoursePart::None);
    EXPECT_FALSE(get<QCheckBox>("nineHoleBox")->isChecked());
    key(Qt::Key_F2);
    EXPECT_EQ(note.text(), "Nothing Entered!") << "F2 saves from the member box";

    // A round typed, the cursor back in the member box with another name half typed: F2 saves
    // the round of the member on show, and the box shows that member again.
    box("memberBox")->selectAll();
    type("101");
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), hole(1));
    key('f');
    typeHoles("444545345");
    box("memberBox")->setFocus();
    box("memberBox")->selectAll();
    type("PAR");
    key(Qt::Key_F2);
    EXPECT_EQ(stored(rec).HeldNineScore, 38);
    // The half-typed "PAR" is gone and the number of the member whose nine was saved is back, so
    // the box and the panel agree again.
    EXPECT_EQ(box("memberBox")->text(), "101");
    EXPECT_EQ(focused(), box("memberBox")) << "ready for the next member";

    // F4 and Esc leave from the member box; with a round typed and not saved they ask first.
    for (const Qt::Key exitKey : {Qt::Key_F4, Qt::Key_Escape}) {
        SCOPED_TRACE(exitKey == Qt::Key_F4 ? "F4" : "Esc");
        // Leaving closed the last screen, so each key gets a new one. The unsaved total typed in
        // the first pass must not be there in the second.
        screen.reset();
        open();
        type("101");
        key(Qt::Key_Return);
        key('t');
        type("80");
        box("memberBox")->setFocus();
        // The list of questions grows over the whole test. It is cleared here so that the count of
        // 1 below means this exit alone.
        prompts.asked.clear();
        prompts.answers.push_back(core::PromptAnswer::No);
        key(exitKey);
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
        EXPECT_FALSE(screen->isVisible());
    }
}

// An operator's evening from the keyboard alone: member, part letter, holes, F2, and the cursor is
// back in the member box for the next card; the part letters in either case, and F4 or Esc leave
// from the member box.
TEST_F(ScoreEntryScreenTest, AnOperatorPostsCardsFromTheKeyboardAloneInEitherCase) {
    data->settings.EntryMode = "C";
    const int first = addMember(101, member(0, 4));
    const int second = addMember(202, member(0, 4));
    const struct {
        bool lower;
        Qt::Key leave;
    } evenings[] = {{true, Qt::Key_F4}, {false, Qt::Key_Escape}};
    for (const auto& e : evenings) {
        SCOPED_TRACE(e.lower ? "lower case, F4" : "upper case, Esc");
        // Works for capital letters only: it moves 'A' to 'Z' down to 'a' to 'z', so 'F' becomes
        // 'f'.
        const auto letter = [&e](char c) { return e.lower ? static_cast<char>(c - 'A' + 'a') : c; };
        // Both passes post to the same two members, so the game counts are compared with the
        // record as it was before the pass: 0 to 1 the first time, 1 to 2 the second.
        const MemberRecord firstBefore = stored(first);
        const MemberRecord secondBefore = stored(second);
        open();
        ASSERT_EQ(focused(), box("memberBox"));

        // The first card: a front nine held, then the back nine paired with it.
        type("101");
        key(Qt::Key_Return);
        key(letter('F'));
        typeHoles("444545345");
        key(Qt::Key_F2);
        ASSERT_EQ(focused(), box("memberBox")) << "the cursor waits in the member box";
        EXPECT_EQ(stored(first).HeldNineScore, 38);
        // After a save the member has to be chosen again, even for the same person. The held nine
        // is found again because it lies in the member's record, not on the screen.
        type("101");
        key(Qt::Key_Return);
        key(letter('B'));
        typeHoles("545444354");
        key(Qt::Key_F2);
        ASSERT_EQ(focused(), box("memberBox"));
        // 38 held from the front and 5+4+5+4+4+4+3+5+4 = 38 from the back make 76.
        EXPECT_EQ(stored(first).Score[0], 76) << "front and back nines posted as one round";
        EXPECT_EQ(stored(first).Games18, firstBefore.Games18 + 1);
        EXPECT_EQ(stored(first).HeldNineScore, 0);

        // The second card: 18 holes as a total only.
        type("202");
        key(Qt::Key_Return);
        key(letter('T'));
        ASSERT_EQ(focused(), box("totalBox"));
        type("84");
        key(Qt::Key_F2);
        ASSERT_EQ(focused(), box("memberBox"));
        EXPECT_EQ(stored(second).Score[0], 84);
        EXPECT_EQ(stored(second).Games18, secondBefore.Games18 + 1);

        // Done for the evening: the key leaves from the member box, nothing to ask.
        prompts.asked.clear();
        key(e.leave);
        EXPECT_TRUE(prompts.asked.empty());
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(prompts.beeps, 0);
        EXPECT_TRUE(scoresheets.empty()) << "the operator stays on score entry";
        screen.reset();
    }
}

TEST_F(ScoreEntryScreenTest, TheOperatorGoesBackToTheMemberBoxAfterASave) {
    data->settings.EntryMode = "C";
    const int rec = addMember(101, member(0, 4));
    open();
    type("101");
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), hole(1));
    // A score has no meaning until a nine is chosen. The digit is dropped, and the cursor goes to
    // the front nine's button so that Enter alone puts it right.
    type("5");
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(note.text(), "Select A 9 First!");
    EXPECT_TRUE(hole(1)->text().isEmpty());
    EXPECT_EQ(focused(), get("frontButton"));
    key(Qt::Key_Return);  // Enter presses the button
    EXPECT_EQ(focused(), hole(1));
    typeHoles("444545345");
    key(Qt::Key_F2);
    EXPECT_EQ(stored(rec).HeldNineScore, 38);
    EXPECT_EQ(focused(), box("memberBox"));
    EXPECT_TRUE(scoresheets.empty());
    EXPECT_TRUE(screen->isVisible());
}

// ---- refusals and messages ----------------------------------------------------------------------

TEST_F(ScoreEntryScreenTest, PartsWithoutRatingsAreRefusedWithANote) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    auto* courses = get<QListWidget>("courseList");
    ASSERT_EQ(courses->currentItem()->text().trimmed(), "HOME COURSE") << "the home course is chosen at opening";
    // The list goes by name, so ALDER NINE is in row 0 although it was added second. Moving the
    // current row is enough to choose a course and refresh the rating panels.
    courses->setCurrentRow(0);  // ALDER NINE: a front nine only
    EXPECT_EQ(text("courseNamePanel"), "ALDER NINE");
    EXPECT_TRUE(text("backRatingPanel").isEmpty());
    key('B');
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(note.text(), "No Entry For 2nd 9");
    EXPECT_TRUE(note.isShown());
    EXPECT_EQ(screen->entry().part(), CoursePart::None);
    key('O');
    EXPECT_EQ(note.text(), "No Entry For Other");
    // 'T' is accepted here although 'B' was refused just before: 18 holes do not need a rating for
    // the back nine.
    key('T');
    EXPECT_EQ(screen->entry().part(), CoursePart::Eighteen) << "a nine-hole course played twice";
}

TEST_F(ScoreEntryScreenTest, NothingEnteredAndTypingATotalWithoutAPart) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    box("totalBox")->setFocus();
    type("8");
    EXPECT_EQ(note.text(), "Select A 9/18 First!");
    EXPECT_EQ(focused(), get("frontButton"));
    key('F');
    key(Qt::Key_F2);
    EXPECT_EQ(note.text(), "Nothing Entered!");
    // One beep for the total typed without a part and one for the save with nothing entered.
    EXPECT_EQ(prompts.beeps, 2);
    EXPECT_EQ(stored(rec).HeldNineScore, 0);
}

TEST_F(ScoreEntryScreenTest, AnImplausibleEighteenHoleTotalIsRecheckedAndNotSaved) {
    // The check needs something to compare with, so this member has a course handicap of 15 and
    // three rounds of 82. A total of 66 lies 4.4 strokes below the course rating of 70.4.
    MemberRecord m = member(0, 3);
    m.CourseHandicap18 = 15;
    const int rec = addMember(101, m);
    memberMode(rec);
    open();
    // Taken after open(), because opening the screen already writes the starting ESC value into
    // the record. Comparing the whole encoded record shows that the refused save changed no field
    // at all.
    const auto before = stored(rec).encode();
    key('T');
    type("66");
    key(Qt::Key_F2);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, " Recheck your Score!");
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Exclamation);
    EXPECT_EQ(stored(rec).encode(), before);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(scoresheets.empty());
}

TEST_F(ScoreEntryScreenTest, ABlankDateIsNormalisedOrRefusedBeforePosting) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    auto* date = box("dateBox");
    EXPECT_EQ(date->text(), "12-13-26");
    date->setFocus();
    date->selectAll();
    // A single number is taken as the day, with the month and year of today's date: 5 becomes
    // 12-05-26.
    type("5");
    key(Qt::Key_Tab);
    EXPECT_EQ(date->text(), "12-05-26");
    date->setFocus();
    date->selectAll();
    type("1332");
    // The letter works from the date box too. It moves the cursor to the total box, and leaving
    // the date box is what blanks the impossible date before F2 is pressed.
    key('T');
    type("86");
    key(Qt::Key_F2);
    EXPECT_EQ(date->text().trimmed(), "") << "month 13 is blanked";
    EXPECT_EQ(note.text(), "Enter A Valid Date!");
    EXPECT_EQ(focused(), date);
    EXPECT_FALSE(stored(rec).slotUsed(0));
}

// ---- keys ---------------------------------------------------------------------------------------

// A fast operator types the part letters without Shift: both cases choose the part, from a hole
// box too, and the nine typed after the letter is kept.
TEST_F(ScoreEntryScreenTest, PartLettersWorkInEitherCase) {
    for (const bool lower : {true, false}) {
        SCOPED_TRACE(lower ? "lower case" : "upper case");
        const auto letter = [lower](char c) { return lower ? static_cast<char>(c - 'A' + 'a') : c; };
        // Each pass gets a member of its own, so no held nine or posted round from the first pass
        // affects the second.
        const int rec = addMember(lower ? 101 : 102, member(0, 4));
        memberMode(rec);
        open();
        key(letter('F'));
        EXPECT_EQ(screen->entry().part(), CoursePart::Front);
        ASSERT_EQ(focused(), hole(1));
        typeHoles("444545345");
        key(Qt::Key_F2);
        EXPECT_EQ(stored(rec).HeldNineScore, 38);

        // The back nine's letter typed in a hole box chooses the back nine there.
        hole(1)->setFocus();
        key(letter('B'));
        EXPECT_EQ(screen->entry().part(), CoursePart::Back);
        ASSERT_EQ(focused(), hole(1));
        typeHoles("545444354");
        // Set and taken off again: a mark left on would post these nine holes by themselves
        // instead of pairing them with the held front nine.
        key(letter('N'));
        EXPECT_TRUE(get<QCheckBox>("nineHoleBox")->isChecked());
        key(letter('N'));
        EXPECT_FALSE(get<QCheckBox>("nineHoleBox")->isChecked());
        key(Qt::Key_F2);
        const MemberRecord after = stored(rec);
        EXPECT_EQ(after.Score[0], 38 + 38) << "the back nine typed after the letter is posted with the held front";
        EXPECT_EQ(after.HeldNineScore, 0);
        EXPECT_EQ(prompts.beeps, 0);
        EXPECT_EQ(scoresheets.size(), 1u);
        // Both passes expect exactly one scoresheet, so the list starts empty again.
        scoresheets.clear();
        screen.reset();

        open();
        key(letter('O'));
        EXPECT_EQ(note.text(), "No Entry For Other") << "the home course has no other nine";
        key(letter('T'));
        EXPECT_EQ(screen->entry().part(), CoursePart::Eighteen);
        EXPECT_EQ(focused(), box("totalBox"));
        key(letter('U'));
        EXPECT_TRUE(get<QCheckBox>("tournamentBox")->isChecked());
        screen.reset();
        // A refused part beeps, as 'O' was above, and the next pass expects no beep up to its
        // first posting.
        prompts.beeps = 0;
    }
}

TEST_F(ScoreEntryScreenTest, TheTournamentAndNineHoleMarksAreNeverBothSet) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    auto* tournament = get<QCheckBox>("tournamentBox");
    auto* nine = get<QCheckBox>("nineHoleBox");
    key('U');
    EXPECT_TRUE(tournament->isChecked());
    key('N');
    EXPECT_TRUE(nine->isChecked());
    EXPECT_FALSE(tournament->isChecked());
    // The nine-hole mark wins while it is set: N takes the tournament mark away, but U cannot take
    // the nine-hole mark away. The mouse click that follows checks the same rule without the key.
    key('U');
    EXPECT_FALSE(tournament->isChecked()) << "undone at once";
    QTest::mouseClick(tournament, Qt::LeftButton);
    EXPECT_FALSE(tournament->isChecked());
    key('N');
    EXPECT_FALSE(nine->isChecked());
}

TEST_F(ScoreEntryScreenTest, HoleBoxesAdvanceFromTwoAndWaitAfterAOne) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    key('F');
    // A 1 may be the start of 10 to 19, so the box cannot know yet whether the score is complete.
    // Enter settles it for a hole in one.
    type("1");
    EXPECT_EQ(focused(), hole(1)) << "1 waits for a second digit";
    type("0");
    EXPECT_EQ(focused(), hole(2));
    type("1");
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), hole(3));
    EXPECT_EQ(hole(2)->text(), "1");
    // RCGA with ESC 4: the 10 on a par 4 counts 8, and the hole-in-one adds 1.
    EXPECT_EQ(text("escPanel"), "2");
    // Eleven strokes were typed and ESC takes two off, 10 - 8, so the total box shows 9: it holds
    // the adjusted score, not the strokes played.
    EXPECT_EQ(box("totalBox")->text(), "9");
}

TEST_F(ScoreEntryScreenTest, ALadysPuttsFollowTheNinthHoleAndTheHeldPutts) {
    const int rec = addMember(101, member(1));
    memberMode(rec);
    open();
    EXPECT_TRUE(get("puttsBox")->isVisible());
    key('F');
    typeHoles("555656456");
    // For a lady the putts box stands between the ninth hole and the save button; a man's cursor
    // goes straight to the button. The putts are held with the nine's score.
    EXPECT_EQ(focused(), box("puttsBox"));
    type("17");
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), get("saveButton"));
    key(Qt::Key_F2);
    EXPECT_EQ(stored(rec).HeldNinePutts, 17);
    EXPECT_EQ(text("heldPuttsPanel"), "17");
}

TEST_F(ScoreEntryScreenTest, EnterMovesFromTheCourseListToTheTeesAndOnToTheFrontNine) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), get("teesList"));
    EXPECT_EQ(text("frontRatingPanel"), "35.1") << "focusing the tees list chooses nothing";
    // Moving the current line is what changes the tees and their ratings, to the 33.4 of the
    // second set. That set has no back nine, so 'B' is refused below although the course's first
    // set has one.
    key(Qt::Key_Down);
    EXPECT_EQ(text("teesNamePanel"), "RED");
    EXPECT_EQ(text("frontRatingPanel"), "33.4");
    EXPECT_TRUE(text("backRatingPanel").isEmpty());
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), get("frontButton"));
    key('B');
    EXPECT_EQ(note.text(), "No Entry For 2nd 9");
}

// ---- leaving ------------------------------------------------------------------------------------

TEST_F(ScoreEntryScreenTest, LeavingWithUnsavedScoresAsksSaveEntries) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    key('F');
    // A single hole is enough to count as unsaved work.
    type("5");
    prompts.answers = {core::PromptAnswer::No};
    key(Qt::Key_Escape);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].title, "Save Entries?");
    EXPECT_EQ(prompts.asked[0].text, "Save Entries?");
    EXPECT_EQ(prompts.asked[0].buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(prompts.asked[0].icon, core::PromptIcon::Question);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(accessShown, 1);
    EXPECT_EQ(stored(rec).HeldNineScore, 0);
}

TEST_F(ScoreEntryScreenTest, YesSavesOnTheWayOutAndTheMaintenanceMenuComesBack) {
    data->settings.EntryMode = "C";
    const int rec = addMember(101);
    // Decides where the exit leads: with this mark the maintenance menu is shown again, not the
    // access screen.
    context->caller = CallerMark::Maintenance;
    open();
    type("101");
    key(Qt::Key_Return);
    key('F');
    typeHoles("444545345");
    // No answer is queued, and FakePrompts then agrees to the question. The nine is saved, and
    // held, before the screen closes.
    QTest::mouseClick(get<QPushButton>("exitButton"), Qt::LeftButton);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(stored(rec).HeldNineScore, 38);
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(accessShown, 0);
}

TEST_F(ScoreEntryScreenTest, TotalOnlyEntryHidesTheHoles) {
    data->settings.TotalOnly = "Y";
    const int rec = addMember(101);
    memberMode(rec);
    open();
    EXPECT_FALSE(get("holeArea")->isVisible());
    // The part letter now leads to the total box, since the hole boxes it would otherwise go to
    // are hidden.
    key('F');
    EXPECT_EQ(focused(), box("totalBox"));
}

TEST_F(ScoreEntryScreenTest, HintsShowInTheBottomPanel) {
    data->settings.StatusHints = "Y";
    const int rec = addMember(101);
    memberMode(rec);
    open();
    // The event is sent by hand, so the test does not depend on where the real pointer is. The
    // wait after it leaves time for a hint that comes with a delay.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(box("totalBox"), &enter);
    QTest::qWait(1100);
    EXPECT_EQ(get<QLabel>("hintPanel")->text(), " 9 or 18 hole total score (LESS ESC!) entry");
}

// ---- in the club program ------------------------------------------------------------------------

struct ScoreEntryInTheClubProgram : ::testing::Test, testing_support::ClubProgramFixture {};

TEST_F(ScoreEntryInTheClubProgram, EnterScoresOpensItForTheMemberAndItsExitReturnsToTheAccessScreen) {
    {
        // The files are filled through a data object of their own, which is closed before the
        // program starts and opens the same folder. The settings have to be saved here: the
        // program reads them from disk and never sees this object.
        core::ClubData setup(dir.path());
        ASSERT_TRUE(setup.openDataFiles().ok());
        setup.settings.EntryMode = "M";
        ASSERT_TRUE(setup.saveSettings());
        setup.courses.append(course("HOME COURSE"));
        MemberRecord m = member();
        m.MemberNumber = 101;
        setup.members.append(m);
        setup.closeAll();
    }
    app.start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.access()));

    QTest::keyClick(&app.access(), 'E');
    QTest::keyClicks(QApplication::focusWidget(), "101");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A QPointer turns null when its widget is deleted, so the last check can ask whether the
    // screen is gone. A plain pointer would be left dangling.
    QPointer<QWidget> scr = testing_support::visibleWindow("scr");
    ASSERT_NE(scr, nullptr);
    EXPECT_FALSE(app.access().isVisible());
    EXPECT_EQ(scr->findChild<QLabel*>("memberNamePanel")->text(), "PAT PARSONS");
    ASSERT_TRUE(QTest::qWaitForWindowActive(scr));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    EXPECT_TRUE(app.access().isVisible());
    // The deletion happens in the event loop after the key has been handled, so the loop has to
    // run for a moment first.
    QTest::qWait(50);
    EXPECT_TRUE(scr.isNull()) << "the screen deletes itself when it closes";
    EXPECT_TRUE(prompts.asked.empty());
}

}  // namespace

// ---- what a new secretary trips over ------------------------------------------------------------

TEST_F(ScoreEntryScreenTest, TabFromTheDateBoxPassesTheMemberBoxWithoutClearingTheRound) {
    data->settings.EntryMode = "C";
    const int rec = addMember(101, member(0, 4));
    const int other = addMember(202, member(0, 4));
    open();
    // Measured while the member panel is still hidden, for comparison once choosing a member has
    // made it appear.
    const QSize size = screen->size();
    const QPoint place = screen->pos();
    type("101");
    key(Qt::Key_Return);
    ASSERT_EQ(screen->entry().memberRecord(), rec);
    // The member panel appearing neither grows nor moves the window.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->size(), size);
    EXPECT_EQ(screen->pos(), place);

    key('F');
    typeHoles("4445");
    box("dateBox")->setFocus();
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), box("memberBox")) << "the chain wraps from the date box";
    // Leaving the member box normally looks the member up, and choosing a member starts an empty
    // card. With the text unchanged that must not happen, or tabbing past the box would lose the
    // four holes typed.
    key(Qt::Key_Tab);
    EXPECT_EQ(screen->entry().part(), CoursePart::Front);
    EXPECT_EQ(hole(1)->text(), "4");
    EXPECT_EQ(hole(4)->text(), "5");
    EXPECT_EQ(screen->entry().memberRecord(), rec);

    // A changed box still chooses again.
    box("memberBox")->setFocus();
    box("memberBox")->selectAll();
    type("202");
    key(Qt::Key_Tab);
    EXPECT_EQ(screen->entry().memberRecord(), other);
    // Choosing another member empties the card, so the first member's holes cannot be posted to
    // the second.
    EXPECT_EQ(hole(1)->text(), "");
}

TEST_F(ScoreEntryScreenTest, ARefusedDateTakesTypingAgain) {
    const int rec = addMember(101);
    memberMode(rec);
    open();
    auto* date = box("dateBox");
    date->setFocus();
    date->selectAll();
    type("1332");
    key(Qt::Key_Tab);
    ASSERT_EQ(date->text(), "        ");
    date->setFocus();
    // The blanked box holds eight spaces and the cursor stands behind the last one. Typing there
    // must replace the spaces: "0704" has to come out alone, not after them or not at all.
    date->setCursorPosition(8);
    type("0704");
    EXPECT_EQ(date->text(), "0704");
    // Four digits are month and day, and the year comes from today's date.
    key(Qt::Key_Tab);
    EXPECT_EQ(date->text(), "07-04-26");
}

TEST_F(ScoreEntryScreenTest, TheStatusLineSaysWhatAnOperatorsSaveDid) {
    data->settings.EntryMode = "C";
    addMember(101, member(0, 4));
    open();
    auto* panel = screen->findChild<ui::HintPanel*>("hintPanel");
    ASSERT_NE(panel, nullptr);
    type("101");
    key(Qt::Key_Return);
    key('F');
    typeHoles("444545345");
    key(Qt::Key_F2);
    EXPECT_EQ(panel->text(), " Nine held for the next nine");
    type("101");
    key(Qt::Key_Return);
    key('B');
    // The same nine scores again, 38 on the back nine. With the 38 already held the round is
    // complete, so the line reports a posting this time.
    typeHoles("444545345");
    key(Qt::Key_F2);
    EXPECT_EQ(panel->text(), " Round posted");
}

TEST_F(ScoreEntryScreenTest, ClosingWithARefusedSaveKeepsTheRoundOnTheScreen) {
    data->settings.EntryMode = "C";
    const int rec = addMember(101, member(0, 4));
    open();
    type("101");
    key(Qt::Key_Return);
    key('T');
    type("60");  // 18 holes far below the rating: " Recheck your Score!"
    prompts.answers = {core::PromptAnswer::Yes};
    // Two questions follow. Yes starts the save, the save is refused because of the low total, and
    // the closing is then given up, so the operator can correct the score instead of losing it.
    QTest::keyClick(focused(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Save Entries?", " Recheck your Score!"}));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(box("totalBox")->text(), "60");
    EXPECT_EQ(accessShown, 0);
    // The four earlier rounds fill slots 0 to 3, so slot 4 stays free as long as nothing is
    // posted.
    EXPECT_FALSE(stored(rec).slotUsed(4));

    // The title bar, answered No: the screen closes and nothing is posted.
    prompts.answers = {core::PromptAnswer::No};
    // The round is still unsaved, so closing asks once more. A No drops it and lets the screen go.
    screen->close();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(accessShown, 1);
    EXPECT_FALSE(stored(rec).slotUsed(4));
}
