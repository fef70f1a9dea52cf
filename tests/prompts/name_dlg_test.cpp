/*
 * Drives the prompt that asks for a player's name: the names it offers, the text it stores, its 40
 * character limit and its caption. The dialog gets a pointer to the caller's string, writes the
 * field's text there on OK and leaves it alone on any way of cancelling. Text reaches the field by
 * two paths with different rules: text set from code is tidied and cut to fit, while text inserted
 * by editing is refused whole when it would be too long.
 */
#include <QComboBox>
#include <QLineEdit>

#include "hostile_names.h"
#include "model/characters.h"
#include "model/name_text.h"
#include "prompt_fixture.h"
#include "prompts/name_dlg.h"
#include "visual_order.h"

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
        // The list is read through dlg because m_cbNames belongs to CNameDlg; d is the same object
        // seen as its base class.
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
    // List positions start at 0, so position 9 is the tenth name, "Kesta". In the two-line case
    // the newline, the tab and the line separator each become one space, which is why the stored
    // text ends with a space. Text of 41 letters set from code loses its last one.
    const Case cases[] = {
        {"untouched", [](CNameDlg&) {}, "Bexa"},
        {"picked from the list", [](CNameDlg& d) { d.m_cbNames.SetCurSel(9); }, "Kesta"},
        {"typed, spaces kept", [](CNameDlg& d) { d.SetDlgItemText(kNameBox, " Tam o' Lea "); }, " Tam o' Lea "},
        {"cleared", [](CNameDlg& d) { d.SetDlgItemText(kNameBox, ""); }, ""},
        // A name stays on one line: control characters and line breaks become spaces.
        {"pasted over two lines", [](CNameDlg& d) { d.SetDlgItemText(kNameBox, "Ann\nLee\tJr\u2028"); }, "Ann Lee Jr "},
        // It cannot steer the text it is shown in, nor be longer than 40 characters.
        {"direction controls dropped", [](CNameDlg& d) { d.SetDlgItemText(kNameBox, "\u202Eab\u2069c"); }, "abc"},
        {"set longer from code", [](CNameDlg& d) { d.SetDlgItemText(kNameBox, std::string(41, 'a')); },
         std::string(40, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The string starts with a name other than the first on the list, so the untouched case
        // proves that OK stores what the field shows and that the field does not open on the old
        // value.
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

// What is typed or pasted goes through the field's own editing, as a person's keys do.
TEST_F(NameDlgTest, TheFieldRefusesAFortyFirstCharacterAndSaysSo) {
    // One letter with two combining marks: three code points that count as a single character.
    // Forty of them are 120 code points and must still fit.
    const std::string marked = "e\u0301\u0301";
    // Three pictures held together by two joiners: five code points, or eight UTF-16 units in a
    // QString, yet one character to the limit. A limit on the length of the QString would refuse
    // these long before the fortieth.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const struct {
        const char* what;
        std::string before;
        std::string typed;
        std::string after;
    } cases[] = {
        {"40 letters", "", std::string(40, 'a'), std::string(40, 'a')},
        {"41 pasted at once", "", std::string(41, 'a'), ""},
        {"one more when full", std::string(40, 'a'), "b", std::string(40, 'a')},
        {"letters with their marks", "", Repeated(marked, 40), Repeated(marked, 40)},
        {"a mark on the last letter of a full field", Repeated(marked, 40), "\u0301", Repeated(marked, 40) + "\u0301"},
        {"40 pictures of several code points", "", Repeated(family, 40), Repeated(family, 40)},
        {"a 41st picture", Repeated(family, 40), family, Repeated(family, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string target;
        CNameDlg dlg(nullptr, true, false, 1, &target);
        RunModal(dlg, [&](CDialog& d) {
            auto* combo = d.GetImpl().ControlAs<QComboBox>(kNameBox);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->toolTip().toStdString(), "At most 40 characters");
            d.SetDlgItemText(kNameBox, c.before);
            // The cursor goes to the end with nothing selected. insert() replaces a selection, so
            // selected text would make room and the full field would not be tested.
            combo->lineEdit()->end(false);
            combo->lineEdit()->insert(QString::fromStdString(c.typed));
            EXPECT_EQ(d.GetDlgItemText(kNameBox), c.after);
            d.ClickDlgButton(IDOK);
        });
        EXPECT_EQ(target, c.after);
    }
}

// The field counts characters with Qt, the table with the model: they must agree.
TEST_F(NameDlgTest, TheFieldAndTheTableCountCharactersAlike) {
    for (const HostileName& hostile : HostileNames()) {
        SCOPED_TRACE(hostile.what);
        EXPECT_EQ(static_cast<int>(CharacterCount(hostile.name)),
                  visual_order::CharacterCount(QString::fromStdString(hostile.name)));
        // The counts are compared again on the name as KeptName returns it, since both sides must
        // also agree on the shortened or tidied form.
        const std::string kept = KeptName(hostile.name);
        EXPECT_EQ(static_cast<int>(CharacterCount(kept)), visual_order::CharacterCount(QString::fromStdString(kept)));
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
            // The field is changed first, so a cancel that stored it would turn "Orvel" into
            // "Zed".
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
    // "You" wins over "partner" when both are set. A partner gets a number with six players but
    // not with four, where there is just one; opponents are numbered in both.
    const Case cases[] = {
        {true, false, 4, 1, "Your name"},        {true, true, 6, 3, "Your name"},
        {false, true, 4, 1, "Partner name"},     {false, true, 6, 2, "Partner 2 name"},
        {false, false, 4, 1, "Opponent 1 name"}, {false, false, 6, 4, "Opponent 4 name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The caption depends on this global, so it is set before the dialog is built. The fixture
        // resets the settings around each test.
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
