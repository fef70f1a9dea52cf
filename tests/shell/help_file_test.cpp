/*
 * Checks where the help page is looked for and what the launcher's Help button does with the
 * result. PlacesWith builds a HelpPlaces from lambdas, so most tests need no real file and open no
 * browser; one test uses the program's own file test on a temporary directory. The button tests
 * hand such a HelpPlaces to the launcher, click, and read back the recorded paths and message
 * boxes.
 */
#include "shell/help_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "shell_fixture.h"
#include "toolkit/app.h"

namespace {

// Both directories end in a slash because the tests join them to the file name by plain
// concatenation.
const std::string kExeDir = "/opt/q/bin/";
const std::string kDataDir = "/opt/q/share/quorlin/";

// The set of files is copied into the lambda, so the result may outlive the arguments. The opened
// list is held by pointer: it must outlive the result, or be null when nothing is to be recorded.
HelpPlaces PlacesWith(std::set<std::string> files, std::vector<std::string>* opened = nullptr,
                      std::string exeDir = kExeDir, bool opens = true) {
    return {exeDir, kDataDir, [files](const std::string& path) { return files.count(path) > 0; },
            [opened, opens](const std::string& path) {
                // The path is recorded even when opening is set to fail, so a test can see that
                // the attempt was made.
                if (opened) opened->push_back(path);
                return opens;
            }};
}

TEST(FindHelpFile, BesideTheExecutableFirstThenTheDataDirectory) {
    const std::string beside = kExeDir + "MarlGame.html";
    const std::string installed = kDataDir + "MarlGame.html";
    const struct {
        const char* what;
        std::set<std::string> files;
        // An empty found means no page. An empty exeDir gives that result even with the page in
        // the data directory.
        std::string exeDir, found;
    } cases[] = {
        {"in both places", {beside, installed}, kExeDir, beside},
        {"beside the executable only", {beside}, kExeDir, beside},
        {"in the data directory only", {installed}, kExeDir, installed},
        {"in neither", {}, kExeDir, ""},
        {"executable's place unknown", {installed}, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FindHelpFile(PlacesWith(c.files, nullptr, c.exeDir)), c.found) << c.what;
}

TEST(FindHelpFile, FindsARealFileWithTheProgramsFileTest) {
    EnsureTestApplication();  // the program's own directory is known once the toolkit runs
    const std::string dir = testing::TempDir() + "quorlin_help_test/";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "MarlGame.html") << "<html></html>";
    HelpPlaces places = HelpPlaces::OfThisProgram();
    // Just the data directory is replaced. The executable's own directory still comes first, so
    // the test relies on no help page lying there.
    places.dataDirectory = dir;
    EXPECT_EQ(FindHelpFile(places), dir + "MarlGame.html");
    std::filesystem::remove_all(dir);
}

class HelpButtonTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(m_launcher.Create());
    }
    CLauncherDlg m_launcher;
    std::vector<std::string> m_openedFiles;
};

TEST_F(HelpButtonTest, OpensThePageWhereItIsFound) {
    m_launcher.m_helpPlaces = PlacesWith({kDataDir + "MarlGame.html"}, &m_openedFiles);
    m_launcher.ClickDlgButton(IDC_HELP);
    EXPECT_EQ(m_openedFiles, std::vector<std::string>{kDataDir + "MarlGame.html"});
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(HelpButtonTest, SaysWhereThePageIsWhenNothingCanOpenIt) {
    const std::string page = kDataDir + "MarlGame.html";
    m_launcher.m_helpPlaces = PlacesWith({page}, &m_openedFiles, kExeDir, false);
    m_launcher.ClickDlgButton(IDC_HELP);
    EXPECT_EQ(m_openedFiles, std::vector<std::string>{page});
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              "Cannot open the help page: no program is set to open web pages. The page is at "
              "/opt/q/share/quorlin/MarlGame.html.");
    EXPECT_EQ(m_messages[0].caption, "Error");
}

TEST_F(HelpButtonTest, SaysSoWhenThePageCannotBeFound) {
    const struct {
        const char* what;
        std::set<std::string> files;
        std::string exeDir;
    } cases[] = {
        {"in neither place", {}, kExeDir},
        {"executable's place unknown", {kDataDir + "MarlGame.html"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages are cleared for each case, but the opened files are not: they must stay empty
        // through all the cases.
        m_messages.clear();
        m_launcher.m_helpPlaces = PlacesWith(c.files, &m_openedFiles, c.exeDir);
        m_launcher.ClickDlgButton(IDC_HELP);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0].text, "Cannot find help file");
        EXPECT_EQ(m_messages[0].caption, "Error");
        EXPECT_TRUE(m_openedFiles.empty());
    }
}

}  // namespace
