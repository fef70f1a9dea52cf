// SPDX-License-Identifier: GPL-3.0-or-later
// Names are text, never controls: whatever the players are called, every line that shows a name
// (the log, the panel captions, the score columns, the prompts' captions, the names screen readers
// read) keeps the program's own words in their order on screen, and shows no name longer than 40
// characters. Each line is compared with the same line holding plain names, and laid out by Qt.
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <array>

#include "hostile_names.h"
#include "phase_fixture.h"
#include "toolkit/control_text.h"
#include "visual_order.h"

namespace {

using visual_order::CharacterCount;
using visual_order::NameSpans;
using visual_order::OrderFault;
using visual_order::ProgramWords;

struct ShownText {
    std::string where;
    std::string text;
    QFont font;  // the font it is drawn in
};

class HostileNames : public PhaseFixture {
protected:
    // Plays one hand with these names at seats 1 to 4 and returns every text that shows a name.
    std::vector<ShownText> PlayAHand(const std::array<std::string, 4>& names) {
        std::vector<ShownText> shown;
        for (u32 seat = 1; seat <= 4; ++seat) g_strPlayerName[seat - 1] = names[seat - 1];
        StackSuitedHands();
        ScriptBids({{2, 20}});
        ScriptTrumps(2);
        m_onPrompt = [&](CDialog& prompt) {
            shown.push_back({"prompt caption", prompt.GetWindowText(), QApplication::font()});
        };
        OpenTable();
        EverybodyKeeps();
        PlayRestOfHand();
        m_onPrompt = nullptr;

        const QFont logFont = m_table->GetImpl().Control(IDC_LOG)->font();
        for (const std::string& line : Log()) shown.push_back({"log", line, logFont});
        for (u32 seat = 1; seat <= 4; ++seat) {
            const std::string which = " of seat " + std::to_string(seat);
            // A caption takes '&' for a mnemonic: the name must come out as it is all the same.
            const std::string caption =
                WithoutMnemonic(QString::fromStdString(m_table->GetDlgItemText(PanelFrameId(seat)))).toStdString();
            EXPECT_EQ(caption, DisplayName(seat));
            shown.push_back({"panel" + which, caption, m_table->GetImpl().Control(PanelFrameId(seat))->font()});
            for (int id : {PanelFrameId(seat), BidBoxId(seat), ActionButtonId(seat), KeepBoxId(seat, 1)})
                shown.push_back({"screen reader's name" + which, m_table->GetAccessibleName(id), QApplication::font()});
        }
        const auto* scores = m_table->GetImpl().ControlAs<QTableWidget>(IDC_SCORES);
        for (int column = 0; column < m_table->m_lcScores.GetColumnCount(); ++column) {
            shown.push_back({"score column " + std::to_string(column), m_table->m_lcScores.GetColumnTitle(column),
                             scores->horizontalHeader()->font()});
        }
        return shown;
    }
};

TEST_F(HostileNames, EveryShownLineKeepsItsOwnWordsInOrder) {
    const std::vector<ShownText> plain = PlayAHand({"Bexa", "Corvella", "Dasko", "Elbin"});
    for (const ShownText& text : plain) EXPECT_EQ(OrderFault(text.text, text.font), "") << text.text;
    // The check sees the fault a name that kept its controls would make.
    EXPECT_NE(OrderFault("\u2068Ann\u2069\u202Eevil\u2069's turn to bid", QApplication::font()), "");

    const std::vector<HostileName> hostile = ::HostileNames();
    for (std::size_t first = 0; first < hostile.size(); first += 4) {
        std::array<std::string, 4> names;
        std::string whats;
        for (std::size_t seat = 0; seat < 4; ++seat) {
            const HostileName& name = hostile[(first + seat) % hostile.size()];
            names[seat] = name.name;
            whats += (seat == 0 ? "" : ", ") + name.what;
        }
        SCOPED_TRACE(whats);
        const std::vector<ShownText> shown = PlayAHand(names);
        ASSERT_EQ(shown.size(), plain.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(shown[i].where + ": " + plain[i].text);
            EXPECT_EQ(ProgramWords(shown[i].text), ProgramWords(plain[i].text));
            EXPECT_EQ(OrderFault(shown[i].text, shown[i].font), "");
            const QString line = QString::fromStdString(shown[i].text);
            for (const visual_order::NameSpan& span : NameSpans(line))
                EXPECT_LE(CharacterCount(line.mid(span.first, span.end - span.first)), 40);
        }
    }
}

}  // namespace

namespace {

TEST_F(HostileNames, Screenshot) {
    g_strPlayerName[0] = std::string(40, 'W');
    g_strPlayerName[1] = "\u05E9\u05DC\u05D5\u05DD\u2069\u202Eevil";
    g_strPlayerName[2] = "Mmmmmmmmmm Wwwwwwwwww Mmmmmmmmmm Wwwwwwwww";
    g_strPlayerName[3] = "\u0645\u0631\u062D\u0628\u0627 123 \u202Bxyz";
    StackSuitedHands();
    ScriptBids({{2, 20}});
    ScriptTrumps(2);
    OpenTable();
    EverybodyKeeps();
    PlayRestOfHand();
    ExpectScreenshot(*m_table, "table_hostile_names");
}

}  // namespace
