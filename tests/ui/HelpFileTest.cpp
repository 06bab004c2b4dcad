// Where a program finds its help file (beside itself, or in an installation's share/fairlow), its
// parts, and F1 opening the part of the window in front.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QTextDocument>
#include <filesystem>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Doubles.h"
#include "ui/HelpFile.h"
#include "ui/HelpKey.h"
#include "ui/HelpWindow.h"

namespace {
void touch(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "<html></html>";
}
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TEST(HelpFile, BesideTheProgramThenTheInstalledSharedFolder) {
    testing_support::TempDir root;
    const std::string bin = root.file("usr/bin");
    std::filesystem::create_directories(bin);

    // Neither place has it: the place beside the program, for the message that says so.
    EXPECT_EQ(ui::helpFileFor(q(bin), "Brackel.html"), q(bin + "/Brackel.html"));

    touch(root.file("usr/share/fairlow/Brackel.html"));
    EXPECT_EQ(ui::helpFileFor(q(bin), "Brackel.html"), q(root.file("usr/share/fairlow/Brackel.html")));
    EXPECT_EQ(ui::helpFileFor(q(bin), "Quillet.html"), q(bin + "/Quillet.html"));

    // A copy beside the program (a build folder) comes first.
    touch(bin + "/Brackel.html");
    EXPECT_EQ(ui::helpFileFor(q(bin), "Brackel.html"), q(bin + "/Brackel.html"));
}

// The parts of a help file are its anchors; the window a key arrived at names its part.
TEST(HelpKey, PartsOfTheFileAndThePartOfEachKindOfWindow) {
    testing_support::TempDir root;
    const std::string file = root.file("Help.html");
    std::ofstream(file) << R"(<h1><a name="contents"></a>Help</h1><h2><a name="scr"></a>Score</h2>)"
                        << R"(<h2 id="messages">Messages</h2><a href="#nowhere">link</a>)";
    EXPECT_EQ(ui::helpSections(q(file)), (QStringList{"contents", "scr", "messages"}));
    EXPECT_TRUE(ui::helpSections(q(root.file("missing.html"))).isEmpty());

    QWidget screen;
    screen.setObjectName("scr");
    auto* box = new QLineEdit(&screen);
    EXPECT_EQ(ui::helpSectionFor(box), "scr");
    QDialog unnamed(&screen);
    EXPECT_EQ(ui::helpSectionFor(&unnamed), "scr") << "a dialog without a name belongs to its window";
    QMessageBox message;
    EXPECT_EQ(ui::helpSectionFor(&message), "messages");
    QWidget stray;
    EXPECT_EQ(ui::helpSectionFor(&stray), "contents");
    QWidget helpWindow;
    helpWindow.setObjectName("helpWindow");
    EXPECT_EQ(ui::helpSectionFor(&helpWindow), "contents");
}

// A part the file lacks opens the contents; F1 goes to a control that owns it while it is shown.
TEST(HelpKey, UnknownPartsOpenTheContentsAndAnOwnerOfF1KeepsIt) {
    testing_support::TempDir root;
    const std::string file = root.file("Help.html");
    std::ofstream(file) << R"(<h1><a name="contents"></a>Help</h1><p>x</p><h2><a name="scr"></a>Score</h2>)";
    ui::HelpWindow help(q(file), "Help");
    help.showSection("nothere");
    EXPECT_EQ(help.shownSection(), "contents");
    help.showSection("scr");
    EXPECT_EQ(help.shownSection(), "scr");
    EXPECT_EQ(help.browser()->source().fragment(), "scr");
    help.close();

    ui::HelpKey key(help);
    QWidget screen;
    screen.setObjectName("scr");
    auto* panel = new QWidget(&screen);
    auto* box = new QLineEdit(panel);
    ui::keepF1(panel);
    auto* layout = new QVBoxLayout(&screen);
    layout->addWidget(panel);
    screen.show();
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_FALSE(help.browser()->isVisible()) << "the panel shown takes F1 itself";
    panel->hide();
    QTest::keyClick(&screen, Qt::Key_F1);
    EXPECT_TRUE(help.browser()->isVisible());
    EXPECT_EQ(help.shownSection(), "scr");
    help.close();
}

// ---- every message a program shows is explained in its help --------------------------------------

namespace {

struct Literal {
    std::string text;
    std::string statement;  // the code before it, back to the end of the previous statement
};

// The last character before position i that is not one of the spaces; a line break at the start.
char before(const std::string& code, std::size_t i, const char* spaces) {
    const std::size_t at = i == 0 ? std::string::npos : code.find_last_not_of(spaces, i - 1);
    return at == std::string::npos ? '\n' : code[at];
}

// The string literals of a C++ source, comments and character literals skipped.
std::vector<Literal> literalsOf(const std::string& code) {
    std::vector<Literal> out;
    std::size_t statementStart = 0;
    for (std::size_t i = 0; i < code.size();) {
        const char c = code[i];
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            if (i == std::string::npos) break;
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i);
            if (i == std::string::npos) break;
            i += 2;
        } else if (c == '\'') {
            for (++i; i < code.size() && code[i] != '\''; i += code[i] == '\\' ? 2 : 1) {}
            ++i;
        } else if (code.compare(i, 2, "R\"") == 0) {
            const std::size_t open = code.find('(', i);
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = code.find(close, open);
            if (end == std::string::npos) break;
            out.push_back({code.substr(open + 1, end - open - 1), code.substr(statementStart, i - statementStart)});
            i = end + close.size();
        } else if (c == '"') {
            std::string text;
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                if (code[i] == '\\' && i + 1 < code.size()) {
                    ++i;
                    text += code[i] == 'n' ? ' ' : code[i];
                } else {
                    text += code[i];
                }
            }
            out.push_back({text, code.substr(statementStart, i - statementStart)});
            ++i;
        } else if (c == '#' && before(code, i, " \t") == '\n') {
            // A preprocessor line ends what came before it.
            i = code.find('\n', i);
            if (i == std::string::npos) break;
            statementStart = i;
        } else {
            // A block starts a statement; the brace of an initialiser list does not.
            const bool initialiser = c == '{' && before(code, i, " \t\n") == '=';
            if (c == ';' || c == '}' || (c == '{' && !initialiser)) statementStart = i + 1;
            ++i;
        }
    }
    return out;
}

std::string words(const std::string& text) {
    std::istringstream in(text);
    std::string out, word;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

// What a reader of the help file sees: the text without its tags and entities, in single spaces.
std::string helpText(const std::string& file) {
    std::ifstream in(file);
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QTextDocument doc;
    doc.setHtml(QString::fromStdString(html));
    return words(doc.toPlainText().toStdString());
}

// A message of this system says "!" or asks "?": two words at least, starting with a letter. The
// status-line hints (set by setHint and hint tables) say "!" too, but the bottom line explains
// itself; the sample club's scoresheet comments are data.
bool isMessage(const Literal& literal) {
    const std::string text = words(literal.text);
    if (text.find(' ') == std::string::npos || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    if (text.find('!') == std::string::npos && text.back() != '?') return false;
    const QString statement = QString::fromStdString(literal.statement);
    return !statement.contains("hint", Qt::CaseInsensitive);
}

}  // namespace

TEST(HelpFile, EveryMessageOfEachProgramIsExplainedInItsHelp) {
    namespace fs = std::filesystem;
    const fs::path source(FAIRLOW_SOURCE_DIR);
    const struct {
        const char* help;
        std::vector<const char*> folders;
    } programs[] = {
        {"apps/brackel/Brackel.html", {"club", "ui", "core", "handicap"}},
        {"apps/quillet/Quillet.html", {"tournament", "ui", "core", "handicap"}},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.help);
        const std::string help = helpText((source / program.help).string());
        ASSERT_GT(help.size(), 10000u);
        std::set<std::string> messages;
        for (const char* folder : program.folders) {
            for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
                const fs::path& path = entry.path();
                if (path.extension() != ".cpp" && path.extension() != ".h") continue;
                if (path.filename().string().rfind("SampleData", 0) == 0) continue;
                std::ifstream in(path);
                const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                for (const Literal& literal : literalsOf(code)) {
                    if (!isMessage(literal) || !messages.insert(words(literal.text)).second) continue;
                    EXPECT_TRUE(help.find(words(literal.text)) != std::string::npos)
                        << "\"" << words(literal.text) << "\" (" << fs::relative(path, source).string()
                        << ") is not explained in " << program.help;
                }
            }
        }
        EXPECT_GT(messages.size(), 30u) << "the messages of the program are found";
    }
}

// The reader of the scan above: what is a message and what is not.
TEST(HelpFile, TheMessageScanTakesMessagesAndLeavesHintsAndComments) {
    const std::string code = R"code(
#include "ui/HintPanel.h"
        namespace { constexpr const char* Question = "Save Before Clearing?"; }
        // "In A Comment!" is not shown
        prompts.tell("Member Not Saved!");
        hints_->setHint(box, " Press [DEL] to remove time!");
        const char* buttonHints[] = {
            " Backup files. Save frequently!",
        };
        char q = '"'; if (ask("Purge 1 Marked\nCourse?") == Ok) note("Attention!");
        /* "Also A Comment!" */ auto raw = R"x(Raw Message "Quoted"!)x";
    )code";
    std::vector<std::string> taken;
    for (const Literal& l : literalsOf(code))
        if (isMessage(l)) taken.push_back(words(l.text));
    EXPECT_EQ(taken, (std::vector<std::string>{"Save Before Clearing?", "Member Not Saved!", "Purge 1 Marked Course?", "Raw Message \"Quoted\"!"}));
}
