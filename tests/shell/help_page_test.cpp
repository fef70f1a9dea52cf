// SPDX-License-Identifier: GPL-3.0-or-later
// The help page's statements about the launcher, read from the page itself and checked against
// the launcher's rules, so that the page cannot drift from the program unnoticed.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "model/settings.h"
#include "shell/launcher_rules.h"

namespace {

std::string HelpPage() {
    std::ifstream file(QUORLIN_HELP_PAGE);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

std::string SpanText(const std::string& page, const std::string& id) {
    const auto found = Matches(page, "<span id=\"" + id + "\">([^<]*)</span>");
    return found.size() == 1 ? found[0] : "(" + id + " missing)";
}

TEST(HelpPage, NumberOfPlayersMatchesTheLauncher) {
    const std::string page = HelpPage();
    ASSERT_FALSE(page.empty()) << QUORLIN_HELP_PAGE;
    EXPECT_EQ(SpanText(page, "players-min"), std::to_string(kMinPlayers));
    EXPECT_EQ(SpanText(page, "players-max"), std::to_string(kMaxPlayers));
    EXPECT_EQ(SpanText(page, "players-start"), std::to_string(kStartPlayers));
}

// The table of which game type each number of players offers: a header row of player counts,
// then one row per game type with "yes" where it is offered.
TEST(HelpPage, GameTypesOfferedMatchTheLauncherRules) {
    const std::string page = HelpPage();
    const auto tables = Matches(page, "<table id=\"game-types\">([\\s\\S]*?)</table>");
    ASSERT_EQ(tables.size(), 1u);
    const auto heads = Matches(tables[0], "<thead>([\\s\\S]*?)</thead>");
    const auto bodies = Matches(tables[0], "<tbody>([\\s\\S]*?)</tbody>");
    ASSERT_EQ(heads.size(), 1u);
    ASSERT_EQ(bodies.size(), 1u);
    const auto players = Matches(heads[0], "<th>([0-9]+)</th>");
    ASSERT_EQ(players.size(), kMaxPlayers - kMinPlayers + 1);
    for (u32 i = 0; i < players.size(); ++i) EXPECT_EQ(players[i], std::to_string(kMinPlayers + i));

    const auto rows = Matches(bodies[0], "<tr><th>([^<]*</th>[\\s\\S]*?)</tr>");
    ASSERT_EQ(rows.size(), 3u);
    for (u32 type = 1; type <= rows.size(); ++type) {
        const std::string& row = rows[type - 1];
        EXPECT_EQ(row.substr(0, row.find('<')), g_strGameTypeName[type - 1]);
        const auto cells = Matches(row, "<td>([^<]*)</td>");
        ASSERT_EQ(cells.size(), players.size()) << row;
        for (u32 i = 0; i < cells.size(); ++i) {
            const u32 count = kMinPlayers + i;
            EXPECT_EQ(cells[i] == "yes", type <= OfferedGameTypes(count))
                << g_strGameTypeName[type - 1] << " with " << count << " players";
        }
    }
}

// The contents list every numbered section, in the page's order, each by its own heading.
TEST(HelpPage, ContentsListEverySection) {
    const std::string page = HelpPage();
    const auto navs = Matches(page, "<nav>([\\s\\S]*?)</nav>");
    ASSERT_EQ(navs.size(), 1u);
    const std::regex entry("<li><a href=\"#([^\"]+)\">([^<]*)</a></li>");
    const std::regex section("<h2 id=\"([^\"]+)\">[0-9]+\\. ([^<]*)</h2>");
    std::vector<std::string> listed, sections;
    for (auto it = std::sregex_iterator(navs[0].begin(), navs[0].end(), entry); it != std::sregex_iterator(); ++it)
        listed.push_back((*it)[1].str() + ": " + (*it)[2].str());
    for (auto it = std::sregex_iterator(page.begin(), page.end(), section); it != std::sregex_iterator(); ++it)
        sections.push_back((*it)[1].str() + ": " + (*it)[2].str());
    EXPECT_GE(sections.size(), 12u);
    EXPECT_EQ(listed, sections);
}

}  // namespace
