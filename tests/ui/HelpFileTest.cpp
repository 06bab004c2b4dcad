// Where a program finds its help file: beside itself, or in an installation's share/fairlow.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>

#include "support/Doubles.h"
#include "ui/HelpFile.h"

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
