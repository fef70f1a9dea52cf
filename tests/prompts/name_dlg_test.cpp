#include "prompts/name_dlg.h"
#include "prompt_fixture.h"

namespace {
constexpr int kNameBox = IDC_NAME_BOX;
constexpr int kCancel = IDCANCEL;
}  // namespace

using NameDlgTest = PromptTest;

TEST_F(NameDlgTest, OffersTheDefaultNamesWithTheFirstShown) {
    std::string target;
    CNameDlg dlg(nullptr, true, false, 1, &target);
    RunModal(dlg, [&](CDialog& d) {
        const std::vector<std::string> names = {"Bexa", "Corvella", "Dasko", "Elbin",  "Fenna", "Gisla",
                                                "Hobb", "Ivo",      "Jory",  "Kesta",  "Lunet", "Mirra",
                                                "Nodd", "Orvel",    "Pask",  "Quenna", "Rusk",  "Sevrin"};
        std::vector<std::string> offered;
        for (int i = 0; i < dlg.m_cbNames.GetCount(); ++i) offered.push_back(dlg.m_cbNames.GetLBText(i));
        EXPECT_EQ(offered, names);
        EXPECT_EQ(dlg.m_cbNames.GetCurSel(), 0);
        EXPECT_EQ(d.GetDlgItemText(kNameBox), "Bexa");
        d.ClickDlgButton(IDOK);
    });
}

TEST_F(NameDlgTest, OkStoresExactlyTheTextInTheField) {
    struct Case {
        const char* what;
        std::function<void(CNameDlg&)> edit;
        std::string stored;
    };
    const Case cases[] = {
        {"untouched", [](CNameDlg&) {}, "Bexa"},
        {"picked from the list", [](CNameDlg& d) { d.m_cbNames.SetCurSel(9); }, "Kesta"},
        {"typed, spaces kept", [](CNameDlg& d) { d.SetDlgItemText(kNameBox, " Tam o' Lea "); }, " Tam o' Lea "},
        {"cleared", [](CNameDlg& d) { d.SetDlgItemText(kNameBox, ""); }, ""},
        // A name stays on one line: control characters and line breaks become spaces.
        {"pasted over two lines", [](CNameDlg& d) { d.SetDlgItemText(kNameBox, "Ann\nLee\tJr\u2028"); }, "Ann Lee Jr "},
        {"right-to-left override kept", [](CNameDlg& d) { d.SetDlgItemText(kNameBox, "\u202Eabc"); }, "\u202Eabc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string target = "Orvel";
        CNameDlg dlg(nullptr, true, false, 1, &target);
        const int result = RunModal(dlg, [&](CDialog& d) {
            c.edit(dlg);
            d.ClickDlgButton(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(target, c.stored);
    }
}

TEST_F(NameDlgTest, CancelLeavesTheNameAsItWas) {
    const std::pair<const char*, int> closers[] = {
        {"Cancel button", kCancel}, {"Escape", kPressEscape}, {"close box", kPressCloseBox}};
    for (const auto& [what, closer] : closers) {
        SCOPED_TRACE(what);
        std::string target = "Orvel";
        CNameDlg dlg(nullptr, false, false, 2, &target);
        const int result = RunModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(kNameBox, "Zed");
            Perform(d, {closer});
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(target, "Orvel");
    }
}

TEST_F(NameDlgTest, CaptionSaysWhoseNameIsAsked) {
    struct Case {
        bool you;
        bool partner;
        u32 players;
        u32 number;
        const char* caption;
    };
    const Case cases[] = {
        {true, false, 4, 1, "Your name"},        {true, true, 6, 3, "Your name"},
        {false, true, 4, 1, "Partner name"},     {false, true, 6, 2, "Partner 2 name"},
        {false, false, 4, 1, "Opponent 1 name"}, {false, false, 6, 4, "Opponent 4 name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        g_nPlayers = c.players;
        std::string target;
        CNameDlg dlg(nullptr, c.you, c.partner, c.number, &target);
        RunModal(dlg, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), c.caption);
            d.ClickDlgButton(kCancel);
        });
    }
}

TEST_F(NameDlgTest, Screenshot) {
    g_nPlayers = 4;
    std::string target;
    CNameDlg dlg(nullptr, false, true, 1, &target);
    RunModal(dlg, [&](CDialog& d) {
        ExpectScreenshot(d, "name");
        d.ClickDlgButton(kCancel);
    });
}
