// Whole flows through the club program as main() wires it: the operator or a member at the club
// computer, keyboard only, from screen to screen, and what ends up in the data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "club/ClubContext.h"
#include "club/screens/AccessScreen.h"
#include "club/screens/ClubApp.h"
#include "core/ClubData.h"
#include "core/Dates.h"
#include "core/RecordFile.h"
#include "support/ClubBuilders.h"
#include "support/ClubDoubles.h"
#include "support/Doubles.h"
#include "support/ScreenHelpers.h"

using namespace club;
using namespace club::screens;
using namespace testing_support;
using core::MemberRecord;

namespace {

namespace fs = std::filesystem;

const char* const DataFiles[] = {"members.txt", "courses.txt", "ttimes.txt", "rtimes.txt",
                                 "index.txt",   "memix.txt",   "memnx.txt"};
const char* const BackupFiles[] = {"members.txt", "courses.txt", "settings.txt", "ttimes.txt",
                                   "rtimes.txt",  "index.txt",   "memix.txt",    "memnx.txt"};

// The home course: men's front 35.5/121 and back 36.0/125 in the standard set "WHITE".
const std::int16_t MenFront[9] = {4, 4, 3, 5, 4, 4, 3, 5, 4};
const std::int16_t MenBack[9] = {4, 3, 5, 4, 4, 3, 5, 4, 4};
const std::int16_t LadiesFront[9] = {5, 4, 3, 5, 5, 4, 3, 5, 5};
const std::int16_t LadiesBack[9] = {5, 3, 5, 5, 4, 3, 5, 5, 4};

core::CourseRecord homeCourse(const char* name = "HOME COURSE") {
    core::CourseRecord c;
    c.CourseName = name;
    c.CourseId = std::string(name).substr(0, 3);
    c.RatingName[0] = "WHITE";
    const float men[4] = {35.5f, 121, 36.0f, 125};
    const float ladies[4] = {37.0f, 128, 37.4f, 130};
    for (std::size_t i = 0; i < 4; ++i) {
        c.MenRating[i] = men[i];
        c.LadyRating[i] = ladies[i];
    }
    for (std::size_t h = 0; h < 9; ++h) {
        c.MenPar[h] = MenFront[h];
        c.MenPar[9 + h] = MenBack[h];
        c.LadyPar[h] = LadiesFront[h];
        c.LadyPar[9 + h] = LadiesBack[h];
    }
    return c;
}

// A man as membership maintenance leaves him with index 10.0 and ten games on the home course,
// his rounds played on the ten days up to 1 November 2026.
MemberRecord establishedMember(int number, const char* last, const char* first) {
    MemberRecord m;
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.LastName = last;
    m.FirstName = first;
    for (std::size_t i = 0; i < 10; ++i) {
        m.Differential[i] = 10.4f;
        m.ScoreDate[i] = core::dateText(core::dateKey(core::Date{2026, 11, 1}) - static_cast<int>(i));
        m.ScoreFlag[i] = " ";
        m.Score[i] = 83;
        m.ScoreCourseId[i] = "HOM";
    }
    m.HandicapIndex18 = 10.0f;
    m.CourseHandicap18 = 11;
    m.EscLimit18 = 2;
    m.EscLimit9 = 2;
    m.AvgScore18 = 83;
    m.Games18 = 10;
    return m;
}

std::vector<char> bytesOf(const std::string& path) {
    const auto raw = core::readWholeFile(path);
    if (!raw) return {};
    return {raw->begin(), raw->end()};
}

// The screens the program opens anew each time and that delete themselves when they close.
const QStringList OpenedScreens{"scr", "gcr", "adm", "sup", "sav", "sel", "shw", "pgm", "skd", "rsv"};

QWidget* shown(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

std::string focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "(none)";
}

// One run of the club program on its working folder: started as main() starts it.
struct Program {
    Program(const std::string& workDir, FakePrompts& prompts, FixedClock& clock, FixedRandom& random,
        RecorderTournament& tournament, RecorderHelp& help, FolderPlaces& places)
        : data(workDir), ctx(data, prompts, clock, random), app(ctx, {tournament, help, places}) {
        app.start();
    }
    core::ClubData data;
    ClubContext ctx;
    ClubApp app;
};

class Acceptance : public ::testing::Test {
protected:
    TempDir work;
    FakePrompts prompts;
    FixedClock clock;
    FixedRandom random;
    RecorderTournament tournament;
    RecorderHelp help;
    FolderPlaces places;
    std::optional<Program> program;

    void TearDown() override { stop(); }

    void start() {
        program.emplace(work.path(), prompts, clock, random, tournament, help, places);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program->app.access()));
    }
    // The program's own windows go with it; the screens it opened and did not close go first.
    void stop() {
        if (!program) return;
        testing_support::deleteSelfDeletingScreens(
            [](const QWidget* w) { return OpenedScreens.contains(w->objectName()); });
        program.reset();
        QCoreApplication::processEvents();
    }
    void restart() {
        stop();
        start();
    }

    // Files as another program (or an earlier season) left them in the working folder.
    void seed(const std::vector<core::CourseRecord>& courses, const std::vector<MemberRecord>& members) {
        core::ClubData setup(work.path());
        ASSERT_TRUE(setup.openDataFiles().ok());
        for (const auto& c : courses) setup.courses.append(c);
        for (const auto& m : members) setup.members.append(m);
        setup.closeAll();
    }
    MemberRecord stored(int recordNo) {
        core::RecordFile<MemberRecord> file;
        EXPECT_EQ(file.open(program ? program->data.dataPath("members.txt") : work.file("members.txt")), 0);
        return file.read(recordNo).value_or(MemberRecord{});
    }

    // ---- the keyboard ----

    // The window the next keys go to: open, and active.
    QWidget* active(const char* name) {
        QWidget* w = shown(name);
        if (!w) {
            ADD_FAILURE() << name << " is not open; " << ::testing::PrintToString(prompts.texts());
            return nullptr;
        }
        if (!QTest::qWaitForWindowActive(w)) ADD_FAILURE() << name << " is not active";
        return w;
    }
    QWidget* target() {
        QWidget* w = QApplication::focusWidget();
        return w ? w : QApplication::activeWindow();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(target(), k, mods);
        QCoreApplication::processEvents();
    }
    void press(char c) {
        QTest::keyClick(target(), c);
        QCoreApplication::processEvents();
    }
    // Typed key by key into whichever box has the cursor, as it moves on by itself.
    void type(const char* text) {
        for (; *text; ++text) press(*text);
    }
    // A button's access key clicks it the way a button shows a click: after a short press.
    void alt(Qt::Key k) {
        QTest::keyClick(target(), k, Qt::AltModifier);
        QTest::qWait(200);
    }
    void enter() { key(Qt::Key_Return); }
    void typeEnter(const char* text) {
        type(text);
        enter();
    }
    void typeDigits(const std::int16_t (&values)[9]) {
        for (std::int16_t v : values) type(std::to_string(v).c_str());
    }
    // Enter (or Tab) until the cursor reaches the named box, as the operator walks a form.
    void moveTo(const char* name, Qt::Key with = Qt::Key_Return) {
        for (int i = 0; i < 40 && focusName() != name; ++i) key(with);
        ASSERT_EQ(focusName(), name);
    }
    // Alt and the letter of a menu, then the letter of its item.
    void menu(Qt::Key menuKey, char itemKey) {
        QWidget* mtn = shown("mtn");
        ASSERT_NE(mtn, nullptr);
        // An item refused with a message leaves its closed popup the active window here: the fake
        // prompts show no message box, which would take the activation and hand it back.
        if (QApplication::activeWindow() != mtn) {
            mtn->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([mtn] { return QApplication::activeWindow() == mtn; }));
        }
        QTest::keyClick(mtn, menuKey, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "Alt+" << QKeySequence(menuKey).toString().toStdString() << " opened no menu";
        QTest::keyClick(popup, itemKey);
        QCoreApplication::processEvents();
    }
    // Ends the program from the menu without saving; from the access screen through "Maintenance"
    // (and the maintenance code, in member mode) when the menu is not up.
    void exitProgram(const char* code = nullptr) {
        if (!shown("mtn")) {
            ASSERT_NE(active("ads"), nullptr);
            key(Qt::Key_M);
            if (code) typeEnter(code);
        }
        prompts.answers.push_back(core::PromptAnswer::No);
        ASSERT_NE(active("mtn"), nullptr);
        alt(Qt::Key_E);
        ASSERT_FALSE(prompts.asked.empty());
        EXPECT_EQ(prompts.asked.back().text, "Save files before exiting?");
        EXPECT_FALSE(program->data.members.isOpen());
    }

    // ---- what is shown ----

    template <typename W = QWidget>
    W* in(QWidget* window, const char* name) {
        W* w = window ? window->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString label(QWidget* window, const char* name) {
        auto* l = in<QLabel>(window, name);
        return l ? l->text() : QString();
    }
    QStringList gridRow(QWidget* sheet, int row) {
        QStringList out;
        auto* grid = in<QTableWidget>(sheet, "scoreGrid");
        for (int c = 0; grid && c < 6; ++c) out << grid->item(row, c)->text();
        return out;
    }
    QStringList lines(QWidget* window, const char* list) {
        QStringList out;
        auto* l = in<QListWidget>(window, list);
        for (int i = 0; l && i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }

    // ---- the operator's screens ----

    // Golf Course Data in add mode: the pars nine by nine, then the standard set of both sexes.
    void enterHomeCourse(const char* name) {
        ASSERT_NE(active("gcr"), nullptr);
        ASSERT_EQ(focusName(), "courseNameBox");
        typeEnter(name);
        ASSERT_EQ(focusName(), "menPar1") << "the identification is only shown beside the name";
        typeDigits(MenFront);
        typeDigits(LadiesFront);
        ASSERT_EQ(focusName(), "frontButton");
        key(Qt::Key_Space);
        ASSERT_EQ(focusName(), "menPar1");
        typeDigits(MenBack);
        typeDigits(LadiesBack);
        ASSERT_EQ(focusName(), "backButton");
        key(Qt::Key_Space);

        alt(Qt::Key_N);
        ASSERT_EQ(focusName(), "setNameBox");
        typeEnter("WHITE");
        for (const char* v : {"35.5", "121", "36.0", "125"}) typeEnter(v);
        moveTo("menStandardBox");
        key(Qt::Key_Space);
        key(Qt::Key_Tab);
        for (const char* v : {"37.0", "128", "37.4", "130"}) typeEnter(v);
        moveTo("ladiesStandardBox");
        key(Qt::Key_Space);
        alt(Qt::Key_A);
        EXPECT_EQ(in<QTableWidget>(shown("gcr"), "ratingGrid")->item(0, 0)->text(), "WHITE");
        alt(Qt::Key_V);
    }

    // Membership Data in add mode: name, number (manual codes), index and games.
    void enterMember(const char* last, const char* first, const char* number, const char* index, const char* games) {
        ASSERT_NE(active("adm"), nullptr);
        ASSERT_EQ(focusName(), "lastNameBox");
        typeEnter(last);
        typeEnter(first);
        moveTo("numberBox");
        typeEnter(number);
        moveTo("indexBox");
        typeEnter(index);
        typeEnter(games);
        alt(Qt::Key_V);
    }

    // Score entry in operator mode: the member by number, 18 holes as a total.
    void postEighteenHoleTotal(const char* number, const char* total) {
        ASSERT_NE(active("scr"), nullptr);
        ASSERT_EQ(focusName(), "memberBox");
        typeEnter(number);
        ASSERT_EQ(focusName(), "holeBox1") << "member " << number << " not taken up";
        press('T');
        ASSERT_EQ(focusName(), "totalBox");
        type(total);
        key(Qt::Key_F2);
        EXPECT_EQ(focusName(), "memberBox") << "the operator goes on with the next member";
    }
    // The screen's keys rest while the cursor is in the member box: the operator leaves it first.
    void leaveScoreEntry() {
        if (focusName() == "memberBox") key(Qt::Key_Tab);
        key(Qt::Key_F4);
        EXPECT_EQ(shown("scr"), nullptr);
    }

    // The access screen's listing ("Display Scores", unless it is still up): a code or letters.
    QStringList listing(const char* typed) {
        QWidget* ads = active("ads");
        if (!ads) return {};
        if (!in(ads, "listingBox")->isVisible()) key(Qt::Key_D);
        EXPECT_EQ(focusName(), "listingBox");
        typeEnter(typed);
        return lines(ads, "memberList");
    }
};

// ---- the operator sets up the club and posts the first round ------------------------------------

TEST_F(Acceptance, OperatorSetsUpAnEmptyFolderAndPostsTheFirstRound) {
    start();
    for (const char* f : DataFiles) EXPECT_TRUE(fs::exists(work.file(f))) << f;
    EXPECT_TRUE(prompts.asked.empty());

    // A fresh settings file is operator entry: "Maintenance" opens the menu at once.
    key(Qt::Key_M);
    menu(Qt::Key_G, 'a');  // &Golf Courses > &Add New Course
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Make Home Course Ratings The First Entry"});
    enterHomeCourse("HOME COURSE");
    ASSERT_EQ(program->data.courses.count(), 1) << ::testing::PrintToString(prompts.texts());
    const core::CourseRecord home = *program->data.courses.read(1);
    const core::CourseRecord expected = homeCourse();
    EXPECT_EQ(home.CourseName.trimmed(), "HOME COURSE");
    EXPECT_EQ(home.CourseId.str(), "HOM");
    EXPECT_EQ(home.RatingName[0].trimmed(), "WHITE");
    EXPECT_EQ(home.MenPar, expected.MenPar);
    EXPECT_EQ(home.LadyPar, expected.LadyPar);
    EXPECT_EQ(home.MenRating, expected.MenRating);
    EXPECT_EQ(home.LadyRating, expected.LadyRating);
    EXPECT_EQ(home.MenStdSet, 0) << "set 1 is written as 0";
    EXPECT_EQ(home.LadyStdSet, 0);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown("gcr"), nullptr);

    // The new man with index 10.0 and ten games gets his starting history at once.
    menu(Qt::Key_M, 'a');  // &Membership > &Add New Member
    enterMember("SMITH", "JOHN", "550", "10.0", "10");
    ASSERT_EQ(program->data.members.count(), 1) << ::testing::PrintToString(prompts.texts());
    key(Qt::Key_Escape);
    EXPECT_EQ(shown("adm"), nullptr);
    MemberRecord m = stored(1);
    EXPECT_EQ(m.CourseHandicap18, 11);  // round(10.0 x 123 / 113)
    EXPECT_EQ(m.Score[9], 83);
    EXPECT_EQ(m.Score[10], 0);

    // Back on the access screen, "Enter Scores" goes straight to score entry for the operator.
    QTest::keyClick(active("mtn"), Qt::Key_Escape);
    ASSERT_NE(active("ads"), nullptr);
    key(Qt::Key_E);
    postEighteenHoleTotal("550", "85");
    leaveScoreEntry();
    ASSERT_NE(active("ads"), nullptr);

    // members.txt: one 1487-byte record, the round at the head of the history and the figures
    // recalculated: (85 - 71.5) x 113 / 123 = 12.4; the lowest four of eleven average 10.4.
    EXPECT_EQ(fs::file_size(work.file("members.txt")), 1487u);
    m = stored(1);
    EXPECT_EQ(m.MemberNumber, 550);
    EXPECT_EQ(m.LastName.trimmed(), "SMITH");
    EXPECT_EQ(m.Score[0], 85);
    EXPECT_FLOAT_EQ(m.Differential[0], 12.4f);
    EXPECT_EQ(m.ScoreDate[0].str(), "12-13-26");
    EXPECT_EQ(m.ScoreFlag[0].str(), " ");
    EXPECT_EQ(m.ScoreCourseId[0].str(), "HOM");
    EXPECT_EQ(m.Score[10], 83);
    EXPECT_EQ(m.Games18, 11);
    EXPECT_FLOAT_EQ(m.HandicapIndex18, 9.9f);  // floor(104 x 0.96) / 10
    EXPECT_EQ(m.CourseHandicap18, 11);         // round(9.9 x 123 / 113)
    EXPECT_EQ(m.EscLimit18, 2);                // RCGA, course handicap 1 to 18
    EXPECT_EQ(m.AvgScore18, 83);               // 915 / 11
    // The index files hold (record 1, number 550) and (record 1, "SMITH") byte for byte.
    EXPECT_EQ(bytesOf(work.file("memix.txt")), (std::vector<char>{1, 0, 0x26, 0x02}));
    EXPECT_EQ(bytesOf(work.file("memnx.txt")), (std::vector<char>{1, 0, 'S', 'M', 'I', 'T', 'H'}));

    // The listing finds him by number and opens the scoresheet, which shows the round.
    const QStringList byNumber = listing("550");
    ASSERT_EQ(byNumber.size(), 1);
    EXPECT_TRUE(byNumber[0].contains("SMITH")) << byNumber[0].toStdString();
    enter();
    QWidget* sheet = active("dsp");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(shown("ads"), nullptr);
    EXPECT_EQ(label(sheet, "memberNamePanel"), "JOHN SMITH");
    EXPECT_EQ(gridRow(sheet, 0), (QStringList{"12-13-26", "12.4", "85", "", "", "HOM"}));
    EXPECT_EQ(gridRow(sheet, 1), (QStringList{"12-13-26", "10.4", "83", "", "", "HOM"}));
    EXPECT_EQ(label(sheet, "index18Panel"), "  9.9");
    EXPECT_EQ(label(sheet, "handicap18Panel"), " 11");
    EXPECT_EQ(label(sheet, "games18Panel"), " 11");
    key(Qt::Key_Escape);
    QWidget* ads = active("ads");
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(in(ads, "listingBox")->isVisible()) << "every return finds the access screen as it opened";

    // And by the letters of his last name.
    const QStringList byLetters = listing("SMI");
    ASSERT_EQ(byLetters.size(), 1);
    EXPECT_TRUE(byLetters[0].contains("SMITH"));
    EXPECT_TRUE(byLetters[0].contains("9.9")) << byLetters[0].toStdString();
    key(Qt::Key_F4);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Make Home Course Ratings The First Entry"});
}

// ---- a member at the club computer --------------------------------------------------------------

TEST_F(Acceptance, MemberHoldsANineAcrossARestartAndPostsTheEighteenFromTheKeyboard) {
    seed({homeCourse()}, {establishedMember(550, "SMITH", "JOHN")});
    start();

    // The operator switches the club to member entry with a maintenance code and a comment. A
    // fresh settings file reads as operator entry on the access screen and shows member entry
    // here (anything but "C"), so saving is all it takes.
    key(Qt::Key_M);
    menu(Qt::Key_S, 'd');  // &Setup > &Default Settings
    QWidget* sup = active("sup");
    ASSERT_NE(sup, nullptr);
    EXPECT_EQ(focusName(), "entryModeList");
    EXPECT_EQ(in<QComboBox>(sup, "entryModeList")->currentText(), "Configure For Member Entry");
    moveTo("operatorCodeBox", Qt::Key_Tab);
    type("1234");
    key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "repeatCodeBox") << "a new code is typed twice";
    type("1234");
    moveTo("commentBox2", Qt::Key_Tab);
    type("great round");
    alt(Qt::Key_V);
    key(Qt::Key_Escape);
    EXPECT_TRUE(program->data.settings.memberEntry());
    EXPECT_EQ(program->data.settings.OperatorCode.trimmed(), "1234");
    QTest::keyClick(active("mtn"), Qt::Key_Escape);

    // E and the membership number, then the front nine hole by hole: 41 with an 8 on the par-5
    // fourth, which ESC (par + 2 under RCGA) takes down by one.
    ASSERT_NE(active("ads"), nullptr);
    key(Qt::Key_E);
    EXPECT_EQ(focusName(), "numberBox");
    typeEnter("550");
    QWidget* scr = active("scr");
    ASSERT_NE(scr, nullptr);
    EXPECT_EQ(label(scr, "memberNamePanel"), "JOHN SMITH");
    EXPECT_FALSE(in(scr, "memberBox")->isVisible());
    press('F');
    ASSERT_EQ(focusName(), "holeBox1");
    type("543845354");
    EXPECT_EQ(in<QLineEdit>(scr, "totalBox")->text(), "40");
    key(Qt::Key_F2);
    EXPECT_EQ(label(scr, "heldScorePanel"), "40");
    EXPECT_EQ(focusName(), "backButton");
    MemberRecord m = stored(1);
    EXPECT_EQ(m.HeldNineScore, 40);
    EXPECT_EQ(m.HeldNineRating, 36);  // round(35.5), half to even
    EXPECT_EQ(m.HeldNineSlope, 121);
    EXPECT_EQ(m.Games18, 10) << "a held nine posts nothing";
    key(Qt::Key_F4);
    EXPECT_TRUE(prompts.asked.empty()) << "nothing unsaved: " << ::testing::PrintToString(prompts.texts());
    ASSERT_NE(active("ads"), nullptr);

    // The program ends and starts again; the held nine waits in members.txt.
    exitProgram("1234");
    prompts.asked.clear();
    restart();
    key(Qt::Key_E);
    typeEnter("550");
    scr = active("scr");
    ASSERT_NE(scr, nullptr);
    EXPECT_EQ(label(scr, "heldScorePanel"), "40");
    press('B');
    ASSERT_EQ(focusName(), "holeBox1");
    EXPECT_EQ(label(scr, "parTotalPanel"), "36");
    type("443544354");
    EXPECT_EQ(in<QLineEdit>(scr, "totalBox")->text(), "36");
    key(Qt::Key_F2);

    // One 18-hole round of 76: D(held) = (40 - 36) x 113 / 121 = 3.7 plus (36 - 36.0) x 113 / 125 = 0.
    // The lowest four of eleven average 8.725: index floor(87.25 x 0.96) / 10 = 8.3, course
    // handicap round(8.3 x 123 / 113) = 9.
    EXPECT_EQ(shown("scr"), nullptr);
    QWidget* sheet = active("dsp");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(label(sheet, "memberNamePanel"), "JOHN SMITH");
    EXPECT_EQ(gridRow(sheet, 0), (QStringList{"12-13-26", "3.7", "76", "", "", "HOM"}));
    EXPECT_EQ(label(sheet, "index18Panel"), "  8.3");
    EXPECT_EQ(label(sheet, "handicap18Panel"), "  9");
    EXPECT_EQ(label(sheet, "games18Panel"), " 11");
    EXPECT_TRUE(label(sheet, "averages18Panel").startsWith(" 82/")) << label(sheet, "averages18Panel").toStdString();
    // 3.7 is 4.6 below the new index: the second comment, with his first name.
    EXPECT_TRUE(in(sheet, "commentLine")->isVisible());
    EXPECT_TRUE(label(sheet, "commentLine").startsWith("       GREAT ROUND, JOHN"))
        << label(sheet, "commentLine").toStdString();
    for (int h = 0; h < 18; ++h) {
        const std::int16_t best[18] = {5, 4, 3, 8, 4, 5, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
        EXPECT_EQ(in<QPushButton>(sheet, QString("ringerPanel%1").arg(h + 1).toLatin1())->text(),
                  QString::number(best[h]))
            << "hole " << h + 1;
    }

    // Leaving the scoresheet shows score entry again; leaving that, the access screen.
    key(Qt::Key_Escape);
    ASSERT_NE(active("scr"), nullptr);
    key(Qt::Key_F4);
    ASSERT_NE(active("ads"), nullptr);
    EXPECT_TRUE(prompts.asked.empty()) << ::testing::PrintToString(prompts.texts());

    // Restarted once more, the record is as posted.
    exitProgram("1234");
    restart();
    m = stored(1);
    EXPECT_EQ(program->data.members.count(), 1);
    EXPECT_EQ(m.Score[0], 76);
    EXPECT_FLOAT_EQ(m.Differential[0], 3.7f);
    EXPECT_EQ(m.ScoreFlag[0].str(), " ");
    EXPECT_EQ(m.Score[1], 83);
    EXPECT_EQ(m.ScoreDate[1].str(), "11-01-26");
    EXPECT_EQ(m.Games18, 11);
    EXPECT_FLOAT_EQ(m.HandicapIndex18, 8.3f);
    EXPECT_EQ(m.CourseHandicap18, 9);
    EXPECT_EQ(m.EscLimit18, 2);
    EXPECT_EQ(m.AvgScore18, 82);  // 906 / 11
    EXPECT_EQ(m.HeldNineScore, 0);
    EXPECT_EQ(m.HeldNineRating, 0);
    EXPECT_EQ(m.HeldNineSlope, 0);
    const QStringList line = listing("SMI");
    ASSERT_EQ(line.size(), 1);
    EXPECT_TRUE(line[0].contains("8.3")) << line[0].toStdString();
}

// ---- the data folder moves ----------------------------------------------------------------------

TEST_F(Acceptance, HostDirectoryMovesTheDataAndAMissingOneCanBeCorrected) {
    TempDir host;
    seed({homeCourse("OLD COURSE")}, {establishedMember(550, "SMITH", "JOHN")});
    start();
    const std::vector<char> oldCourses = bytesOf(work.file("courses.txt"));

    // The host directory is typed as a folder of this machine, without its closing separator.
    key(Qt::Key_M);
    menu(Qt::Key_S, 'd');
    ASSERT_NE(active("sup"), nullptr);
    moveTo("hostDirBox", Qt::Key_Tab);
    type(host.path().c_str());
    alt(Qt::Key_V);
    EXPECT_TRUE(prompts.asked.empty()) << ::testing::PrintToString(prompts.texts());
    key(Qt::Key_Escape);
    for (const char* f : DataFiles) EXPECT_TRUE(fs::exists(host.file(f))) << f;
    EXPECT_FALSE(fs::exists(host.file("settings.txt"))) << "the settings stay in the working folder";

    // The next screens work on the new folder: no course there yet, so the first one is asked for,
    // and it lands there.
    menu(Qt::Key_M, 'a');
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"No Courses Entered!"});
    EXPECT_EQ(shown("adm"), nullptr);
    menu(Qt::Key_G, 'a');
    EXPECT_EQ(prompts.asked.back().text, "Make Home Course Ratings The First Entry");
    enterHomeCourse("HOST COURSE");
    key(Qt::Key_Escape);
    core::RecordFile<core::CourseRecord> hostCourses;
    ASSERT_EQ(hostCourses.open(host.file("courses.txt")), 0);
    ASSERT_EQ(hostCourses.count(), 1);
    EXPECT_EQ(hostCourses.read(1)->CourseName.trimmed(), "HOST COURSE");
    EXPECT_EQ(bytesOf(work.file("courses.txt")), oldCourses);
    QTest::keyClick(active("mtn"), Qt::Key_Escape);
    EXPECT_TRUE(listing("XX").isEmpty()) << "no member in the new folder";
    key(Qt::Key_F4);

    // A folder that is not there: the message, and the settings screen stays to correct it.
    prompts.asked.clear();
    key(Qt::Key_M);
    menu(Qt::Key_S, 'd');
    moveTo("hostDirBox", Qt::Key_Tab);
    key(Qt::Key_A, Qt::ControlModifier);
    const std::string missing = host.path() + "/gone";
    type(missing.c_str());
    alt(Qt::Key_V);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{core::WrongPathMessage});
    EXPECT_NE(active("sup"), nullptr);
    key(Qt::Key_Escape);

    // The operator ends the day; the next start says it once and the menu still reaches the settings.
    exitProgram();
    prompts.asked.clear();
    restart();
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{core::WrongPathMessage});
    key(Qt::Key_M);
    menu(Qt::Key_S, 'd');
    QWidget* sup = active("sup");
    ASSERT_NE(sup, nullptr);
    EXPECT_EQ(in<QLineEdit>(sup, "hostDirBox")->text().toStdString(), missing + "/") << "stored with its separator";
    moveTo("hostDirBox", Qt::Key_Tab);
    key(Qt::Key_A, Qt::ControlModifier);
    type((host.path() + "/").c_str());
    alt(Qt::Key_V);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{core::WrongPathMessage}) << "no second message";
    key(Qt::Key_Escape);
    EXPECT_EQ(program->data.dataFolder(), host.path() + "/");

    // Course maintenance lists the host's course, not the working folder's.
    menu(Qt::Key_G, 'e');  // &Edit Course
    QWidget* gcr = active("gcr");
    ASSERT_NE(gcr, nullptr);
    typeEnter("XX");
    EXPECT_EQ(lines(gcr, "coursePickList").size(), 1);
    EXPECT_TRUE(lines(gcr, "coursePickList").value(0).startsWith("HOST COURSE"));
    key(Qt::Key_Escape);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{core::WrongPathMessage});
}

// ---- backup and restore -------------------------------------------------------------------------

TEST_F(Acceptance, BackupThenRestoreThroughTheMenuUndoesWhatWasPostedInBetween) {
    TempDir driveA;
    places.folders = {driveA.path()};
    seed({homeCourse()}, {establishedMember(550, "SMITH", "JOHN")});
    start();

    // A round, then the backup to drive A: (chosen when the screen opens).
    key(Qt::Key_E);
    postEighteenHoleTotal("550", "85");
    leaveScoreEntry();
    ASSERT_NE(active("ads"), nullptr);
    key(Qt::Key_M);
    menu(Qt::Key_B, 's');  // &Backup > &Save Files
    QWidget* sav = active("sav");
    ASSERT_NE(sav, nullptr);
    EXPECT_EQ(sav->windowTitle(), "Backup Files");
    alt(Qt::Key_C);
    EXPECT_TRUE(prompts.asked.empty()) << ::testing::PrintToString(prompts.texts());
    std::vector<std::vector<char>> saved;
    for (const char* f : BackupFiles) {
        const std::string data = std::string(f) == "settings.txt" ? work.file(f) : program->data.dataPath(f);
        saved.push_back(bytesOf(data));
        EXPECT_EQ(bytesOf(driveA.file(f)), saved.back()) << f;
    }
    key(Qt::Key_Escape);

    // After the backup: another round for him and a new member.
    QTest::keyClick(active("mtn"), Qt::Key_Escape);
    ASSERT_NE(active("ads"), nullptr);
    key(Qt::Key_E);
    postEighteenHoleTotal("550", "90");
    leaveScoreEntry();
    key(Qt::Key_M);
    menu(Qt::Key_M, 'a');
    enterMember("JONES", "ANN", "660", "", "");
    key(Qt::Key_Escape);
    ASSERT_EQ(program->data.members.count(), 2);
    EXPECT_EQ(stored(1).Score[0], 90);

    // Restore from the same folder typed under "Other" (no closing separator), after the warning.
    menu(Qt::Key_B, 'r');  // &Backup > &Restore Files
    sav = active("sav");
    ASSERT_NE(sav, nullptr);
    EXPECT_EQ(sav->windowTitle(), "Restore Files");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_TRUE(in(sav, "pathLabel")->isVisible());
    ASSERT_EQ(focusName(), "pathBox") << "the arrows to \"Other\" go on into the folder box";
    type(driveA.path().c_str());
    alt(Qt::Key_C);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"This will overprint your current files!"});
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const std::string f = BackupFiles[i];
        EXPECT_EQ(bytesOf(f == "settings.txt" ? work.file(f) : program->data.dataPath(f)), saved[i]) << f;
    }
    // The files are open again with their indexes: the new member is gone, his round too.
    EXPECT_EQ(program->data.members.count(), 1);
    EXPECT_EQ(program->data.memberIndex.findRecord(660), std::nullopt);
    EXPECT_EQ(program->data.memberIndex.findRecord(550), 1);
    EXPECT_EQ(stored(1).Score[0], 85);
    key(Qt::Key_Escape);
    QTest::keyClick(active("mtn"), Qt::Key_Escape);
    const QStringList everyone = listing("XX");
    ASSERT_EQ(everyone.size(), 1);
    EXPECT_TRUE(everyone[0].contains("SMITH"));
    key(Qt::Key_F4);

    // The restored member posts again as if nothing had happened in between.
    key(Qt::Key_E);
    postEighteenHoleTotal("550", "88");
    leaveScoreEntry();
    const MemberRecord m = stored(1);
    EXPECT_EQ(m.Score[0], 88);
    EXPECT_EQ(m.Score[1], 85);
    EXPECT_EQ(m.Score[2], 83);
    EXPECT_EQ(m.Games18, 12);
}

// ---- the operator looks at the club's reports on the screen ------------------------------------

TEST_F(Acceptance, OperatorShowsTheHandicapSummaryAndTheMembershipListingFromTheMenu) {
    MemberRecord lady = establishedMember(560, "JONES", "ANN");
    lady.Sex = 1;
    lady.ClassCode = 1;
    seed({homeCourse()}, {establishedMember(550, "SMITH", "JOHN"), lady, establishedMember(570, "ADAMS", "AL")});
    start();
    key(Qt::Key_M);
    QWidget* mtn = active("mtn");
    ASSERT_NE(mtn, nullptr);

    // &Membership > &Display/Print > &Handicap Summary: the Selection screen with the course list.
    auto report = [&](char item) {
        QTest::keyClick(mtn, Qt::Key_M, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), 'd');
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), item);
        QCoreApplication::processEvents();
    };
    report('h');
    ASSERT_NE(active("sel"), nullptr);
    EXPECT_EQ(focusName(), "courseList");
    alt(Qt::Key_C);  // &Continue: men, 18 holes, the home course

    QWidget* shw = active("shw");
    ASSERT_NE(shw, nullptr);
    EXPECT_EQ(shown("sel"), nullptr);
    EXPECT_TRUE(mtn->isMinimized());
    EXPECT_EQ(shw->windowTitle(), "18 HOLE Handicap Summary MEN");
    auto shownLines = [&] {
        QStringList out;
        const QAbstractItemModel* rows = in<QListView>(shw, "reportList")->model();
        for (int i = 0; i < rows->rowCount(); ++i) out << rows->data(rows->index(i, 0)).toString();
        return out;
    };
    QStringList lines = shownLines();
    ASSERT_EQ(lines.size(), 2 + 2 * 3);
    EXPECT_EQ(lines[2], " ADAMS          AL           M M    ");
    // Index 10.0 on the home course's slopes 121, 125 and their average 123: 11, 11 and 11.
    EXPECT_EQ(lines[3], "    ESC: 2 AVG/PTT:  83/   GAMES:  10 HCINDEX: 10.0 10.0 HCAP: 11/11/11");
    EXPECT_EQ(lines[5], " SMITH          JOHN         M M    ");
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("shw") == nullptr; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mtn->isMinimized(); }));

    // &Membership Listing of every class: Tab to the class list, End chooses "Total".
    report('m');
    ASSERT_NE(active("sel"), nullptr);
    EXPECT_EQ(focusName(), "scopeList");
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "classList");
    key(Qt::Key_End);
    alt(Qt::Key_C);
    shw = active("shw");
    ASSERT_NE(shw, nullptr);
    EXPECT_EQ(shw->windowTitle(), "Membership Listing TOTAL");
    lines = shownLines();
    ASSERT_EQ(lines.size(), 1 + 3 + 1);
    EXPECT_EQ(lines[0], "   CODE  MEMBER NAME                PHONE         TTMS   FEES");
    EXPECT_TRUE(lines[1].startsWith("    570  ADAMS"));
    EXPECT_TRUE(lines[2].startsWith("    560  JONES"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("shw") == nullptr; }));
    exitProgram();
}

}  // namespace

// ---- a new club secretary, keyboard only ---------------------------------------------------------

namespace {
// Fails the test on any mouse event that reaches a widget.
struct NoMouse : QObject {
    int events = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }
};
}  // namespace

TEST_F(Acceptance, ANewSecretaryWalksTheClubFromTheKeyboardAndClosesEveryWindowWithAltF4) {
    NoMouse noMouse;
    qApp->installEventFilter(&noMouse);
    start();
    key(Qt::Key_M);

    // A course: Enter after the name goes to the pars, Enter on a nine button stores its pars.
    menu(Qt::Key_G, 'a');
    ASSERT_NE(active("gcr"), nullptr);
    typeEnter("HOME COURSE");
    ASSERT_EQ(focusName(), "menPar1");
    typeDigits(MenFront);
    typeDigits(LadiesFront);
    ASSERT_EQ(focusName(), "frontButton");
    enter();
    ASSERT_EQ(focusName(), "menPar1");
    typeDigits(MenBack);
    typeDigits(LadiesBack);
    ASSERT_EQ(focusName(), "backButton");
    enter();
    alt(Qt::Key_N);
    typeEnter("WHITE");
    for (const char* v : {"35.5", "121", "36.0", "125"}) typeEnter(v);
    moveTo("menStandardBox");
    key(Qt::Key_Space);
    key(Qt::Key_Tab);
    for (const char* v : {"37.0", "128", "37.4", "130"}) typeEnter(v);
    moveTo("ladiesStandardBox");
    key(Qt::Key_Space);
    moveTo("acceptButton", Qt::Key_Tab);
    enter();
    moveTo("saveButton", Qt::Key_Tab);
    enter();
    ASSERT_EQ(program->data.courses.count(), 1) << ::testing::PrintToString(prompts.texts());
    EXPECT_EQ(label(shown("gcr"), "hintPanel"), " Course saved");
    const core::CourseRecord home = *program->data.courses.read(1);
    EXPECT_EQ(home.MenPar, homeCourse().MenPar);
    EXPECT_EQ(home.LadyPar, homeCourse().LadyPar);
    // Something typed for a next course, then Alt+F4: "Save Entries?", answered No.
    moveTo("setNameBox", Qt::Key_Tab);
    type("RED");
    prompts.answers = {core::PromptAnswer::No};
    key(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(prompts.asked.back().title, "Save Entries?");
    EXPECT_EQ(shown("gcr"), nullptr);
    EXPECT_EQ(program->data.courses.count(), 1);

    // A member.
    menu(Qt::Key_M, 'a');
    enterMember("SMITH", "JOHN", "550", "10.0", "10");
    ASSERT_EQ(program->data.members.count(), 1) << ::testing::PrintToString(prompts.texts());
    EXPECT_EQ(label(shown("adm"), "hintPanel"), " Member saved");
    type("JONES");
    moveTo("numberBox");
    type("551");
    prompts.answers = {core::PromptAnswer::No};
    key(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(prompts.asked.back().title, "Save Entries?");
    EXPECT_EQ(shown("adm"), nullptr);
    EXPECT_EQ(program->data.members.count(), 1);

    // The front nine held, the back nine posted with it as one round.
    QTest::keyClick(active("mtn"), Qt::Key_Escape);
    ASSERT_NE(active("ads"), nullptr);
    key(Qt::Key_E);
    ASSERT_NE(active("scr"), nullptr);
    typeEnter("550");
    ASSERT_EQ(focusName(), "holeBox1");
    press('F');
    type("444545345");
    key(Qt::Key_F2);
    EXPECT_EQ(stored(1).HeldNineScore, 38);
    EXPECT_EQ(label(shown("scr"), "hintPanel"), " Nine held for the next nine");
    typeEnter("550");
    press('B');
    type("434544544");
    key(Qt::Key_F2);
    MemberRecord m = stored(1);
    EXPECT_EQ(m.HeldNineScore, 0);
    EXPECT_EQ(m.Score[0], 75);
    EXPECT_EQ(m.Games18, 11);
    EXPECT_EQ(label(shown("scr"), "hintPanel"), " Round posted");
    // A round begun, then Alt+F4: "Save Entries?", answered No.
    typeEnter("550");
    press('F');
    type("45");
    prompts.answers = {core::PromptAnswer::No};
    key(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(prompts.asked.back().title, "Save Entries?");
    EXPECT_EQ(shown("scr"), nullptr);
    EXPECT_EQ(stored(1).Games18, 11);

    // The scoresheet in edit mode: the round cleared from the keyboard.
    QWidget* ads = active("ads");
    ASSERT_NE(ads, nullptr);
    key(Qt::Key_M);
    menu(Qt::Key_M, 's');
    ASSERT_NE(active("dsp"), nullptr);
    ASSERT_EQ(focusName(), "memberBox");
    typeEnter("550");
    ASSERT_EQ(focusName(), "memberPickList");
    enter();
    ASSERT_EQ(focusName(), "scoreGrid");
    enter();
    ASSERT_EQ(focusName(), "dateBox");
    key(Qt::Key_C, Qt::AltModifier);
    m = stored(1);
    EXPECT_EQ(m.Games18, 10);
    EXPECT_EQ(m.Score[0], 83);
    key(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(shown("dsp"), nullptr);

    // The menu by Alt+F4: "Save files before exiting?", answered No, ends the program.
    ASSERT_NE(active("mtn"), nullptr);
    prompts.answers = {core::PromptAnswer::No};
    key(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(prompts.asked.back().text, "Save files before exiting?");
    EXPECT_FALSE(program->data.members.isOpen());

    qApp->removeEventFilter(&noMouse);
    EXPECT_EQ(noMouse.events, 0);
}


TEST_F(Acceptance, PurgeAMemberAndResetTheYearFromTheKeyboardThenRestart) {
    seed({homeCourse()}, {establishedMember(550, "SMITH", "JOHN"), establishedMember(610, "BROWN", "ANN"),
                          establishedMember(720, "WHITE", "TOM")});
    const std::vector<char> before = bytesOf(work.file("members.txt"));
    start();
    key(Qt::Key_M);
    QWidget* mtn = active("mtn");
    ASSERT_NE(mtn, nullptr);

    // Setup > Purge Records > Membership, after the word to stop sharing the files.
    QTest::keyClick(mtn, Qt::Key_S, Qt::AltModifier);
    for (char c : {'p', 'm'}) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << c;
        QTest::keyClick(popup, c);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Discontinue Sharing Files Before Purging"});
    QWidget* pgm = active("pgm");
    ASSERT_NE(pgm, nullptr);
    EXPECT_EQ(pgm->windowTitle(), "Purge Membership Records");
    alt(Qt::Key_D);
    ASSERT_EQ(focusName(), "fullList");
    const QStringList all = lines(pgm, "fullList");
    ASSERT_EQ(all.size(), 3);
    EXPECT_TRUE(all[1].contains("SMITH"));  // BROWN, SMITH, WHITE
    key(Qt::Key_Down);
    enter();
    EXPECT_EQ(label(pgm, "counterPanel"), "1");
    alt(Qt::Key_P);  // asked first, with the count; answered OK
    EXPECT_EQ(prompts.texts().back(), "Purge 1 Marked Member?");
    EXPECT_EQ(prompts.asked.back().defaultButton, core::PromptDefault::Second);
    EXPECT_EQ(bytesOf(work.file("members.bak")), before);
    EXPECT_EQ(lines(pgm, "fullList").size(), 2);
    key(Qt::Key_Escape);

    // Setup > Year-End Reset, confirmed.
    ASSERT_NE(active("mtn"), nullptr);
    menu(Qt::Key_S, 'y');
    EXPECT_EQ(prompts.texts().back(), "This resets the ringerboard and number of games played to zero!");
    EXPECT_EQ(prompts.asked.back().defaultButton, core::PromptDefault::Second);
    // The fake prompts show no box, so the closed popup stays the active window: hand it back.
    mtn->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([mtn] { return QApplication::activeWindow() == mtn; }));
    exitProgram();

    // The next start finds the two members by number and by name, their games cleared.
    restart();
    EXPECT_EQ(program->data.members.count(), 2);
    EXPECT_EQ(program->data.memberIndex.findRecord(550), std::nullopt);
    EXPECT_EQ(program->data.memberIndex.findRecord(720), 2);
    EXPECT_EQ(stored(1).Games18, 0);
    EXPECT_EQ(stored(1).Score[0], 83);
    const QStringList everyone = listing("XX");
    ASSERT_EQ(everyone.size(), 2);
    EXPECT_TRUE(everyone[0].contains("BROWN"));
    EXPECT_TRUE(everyone[1].contains("WHITE"));
}


TEST_F(Acceptance, MemberBooksATeeTimeFromTheAccessScreenAndCancelsIt) {
    seed({homeCourse()}, {establishedMember(123, "SMITH", "PAT")});
    testing_support::writeSettings(work, [](core::SettingsRecord& s) {
        s.EntryMode = "M";
        s.MaxLeadDays = 7;
        s.FirstTeeTime = 360;
        s.LastTeeTime = 1079;
        s.RandomDay = "IIIIIII";
    });
    start();
    // R, the membership number, the 14th on the calendar.
    key(Qt::Key_R);
    typeEnter("123");
    ASSERT_NE(active("skd"), nullptr);
    typeEnter("14");
    QWidget* sheet = active("rsv");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "Tee Time Reservation For Monday, Dec 14, 2026");
    auto name = [&](int row) {
        auto* item = in<QTableWidget>(sheet, "dayGrid")->item(row, 4);
        return item ? item->text() : QString();
    };
    // A row with the arrows, Enter, the party size and F2.
    EXPECT_EQ(focusName(), "dayGrid");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    enter();
    EXPECT_EQ(focusName(), "playersBox");
    type("4");
    key(Qt::Key_F2);
    core::RecordFile<core::TeeTimeRecord> book;
    ASSERT_EQ(book.open(work.file("ttimes.txt")), 0);
    ASSERT_EQ(book.count(), 1);
    EXPECT_EQ(book.read(1)->TeeTime, 375);
    EXPECT_EQ(book.read(1)->Players, 4);
    EXPECT_EQ(book.read(1)->BookerNumber, 123);
    EXPECT_EQ(book.read(1)->TeeDate, core::dateKey(core::Date{2026, 12, 14}));
    EXPECT_EQ(stored(1).TeeTimeCount, 1);
    EXPECT_EQ(core::TeeTimeIndex::entriesFrom(core::readWholeFile(work.file("index.txt")).value()).size(), 1u);
    EXPECT_EQ(name(2), "SMITH PAT");
    // Cancel it: the row again, back to the grid, Del.
    EXPECT_EQ(focusName(), "dayGrid");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    enter();
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "dayGrid");
    key(Qt::Key_Delete);  // "Delete This Tee-Time?": Yes
    EXPECT_EQ(book.read(1)->Status.str(), "C");
    EXPECT_EQ(stored(1).TeeTimeCount, 0);
    EXPECT_EQ(name(2), "");
    key(Qt::Key_F4);
    EXPECT_NE(active("ads"), nullptr);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Delete This Tee-Time?"});
}
