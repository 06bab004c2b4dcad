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
#include <filesystem>
#include <fstream>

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
