// SPDX-License-Identifier: GPL-3.0-or-later
// Data exchange between fields and check boxes, option groups and combo boxes.
#include "toolkit_fixture.h"

namespace {
// Exchanges one check box, one option group and one combo box with its fields.
class ExchangeDialog : public CDialog {
public:
    // An id of 0 leaves that kind of control out of the exchange, so one class can serve templates
    // that hold just one of the three.
    ExchangeDialog(int templateId, int checkId, int radioId, int comboId)
        : CDialog(templateId), m_checkId(checkId), m_radioId(radioId), m_comboId(comboId) {}
    int check = 0;
    int choice = -1;
    std::string text;
    CComboBox combo;

protected:
    // Runs for both directions: UpdateData(false) and Create push the members into the controls,
    // UpdateData(true) reads the controls back into the members.
    void DoDataExchange(CDataExchange& dx) override {
        if (m_checkId) DDX_Check(dx, m_checkId, check);
        if (m_radioId) DDX_Radio(dx, m_radioId, choice);
        if (m_comboId) {
            // Ties the member to the control during Create's push, which is why the tests can call
            // combo directly once Create has returned.
            DDX_Control(dx, m_comboId, combo);
            DDX_CBString(dx, m_comboId, text);
        }
    }

private:
    int m_checkId, m_radioId, m_comboId;
};
}  // namespace

TEST_F(ToolkitTest, CheckBoxExchangesBothWaysAndClickToggles) {
    ExchangeDialog launcher(102, 1176, 0, 0);
    // Set before Create, whose push is what checks the box.
    launcher.check = 1;
    ASSERT_TRUE(launcher.Create());
    EXPECT_TRUE(launcher.IsDlgButtonChecked(1176));
    // A click changes the control alone; the member still holds 1 until UpdateData(true) reads
    // back 0.
    launcher.ClickDlgButton(1176);
    launcher.UpdateData(true);
    EXPECT_EQ(launcher.check, 0);
    launcher.ClickDlgButton(1176);
    launcher.UpdateData(true);
    EXPECT_EQ(launcher.check, 1);
}

TEST_F(ToolkitTest, OptionGroupExchangesItsIndexAndMinusOneMeansNone) {
    ExchangeDialog bid(130, 0, 1160, 0);
    ASSERT_TRUE(bid.Create());  // pushes -1
    for (int id = 1160; id <= 1164; ++id) EXPECT_FALSE(bid.IsDlgButtonChecked(id));

    // The index counts from the group's first button: 1160 + 4 is 1164, and the click on 1162
    // below reads back as 2.
    bid.choice = 4;
    bid.UpdateData(false);
    EXPECT_TRUE(bid.IsDlgButtonChecked(1164));
    bid.ClickDlgButton(1162);  // a click checks one and clears the rest
    EXPECT_FALSE(bid.IsDlgButtonChecked(1164));
    bid.UpdateData(true);
    EXPECT_EQ(bid.choice, 2);

    // Button 1162 is still checked here, so pushing -1 has to clear it, not merely leave the group
    // as it was.
    bid.choice = -1;
    bid.UpdateData(false);
    bid.UpdateData(true);
    EXPECT_EQ(bid.choice, -1);
    for (int id = 1160; id <= 1164; ++id) EXPECT_FALSE(bid.IsDlgButtonChecked(id));
}

TEST_F(ToolkitTest, ComboTextSelectsAnEqualEntryOrFillsTheEditField) {
    ExchangeDialog names(194, 0, 0, 1170);
    ASSERT_TRUE(names.Create());
    EXPECT_EQ(names.combo.GetCurSel(), -1);
    for (const char* name : {"Bexa", "Corvella", "Dasko"}) names.combo.AddString(name);
    EXPECT_EQ(names.GetDlgItemText(1170), "");  // adding leaves the edit field alone

    struct Case {
        const char* pushed;
        int selected;
    };
    // Entry 1 is matched whole. "Bex" is just the start of "Bexa" and "corvella" differs in case,
    // so both select nothing and go into the edit field as text.
    const Case cases[] = {{"Corvella", 1}, {"Bex", -1}, {"", -1}, {"corvella", -1}};
    for (const Case& c : cases) {
        names.text = c.pushed;
        names.UpdateData(false);
        EXPECT_EQ(names.combo.GetCurSel(), c.selected) << c.pushed;
        // Overwritten first, so the comparison below proves that the text came from the control
        // and is not the value pushed above.
        names.text = "stale";
        names.UpdateData(true);
        EXPECT_EQ(names.text, c.pushed);
    }

    names.SetDlgItemText(1170, "Typed Name");  // what a user types
    names.UpdateData(true);
    EXPECT_EQ(names.text, "Typed Name");
}

TEST_F(ToolkitTest, SortedCombosInsertInOrderOthersAppend) {
    ExchangeDialog launcher(102, 0, 0, 1001);
    ASSERT_TRUE(launcher.Create());
    EXPECT_EQ(launcher.combo.AddString("Teams of 2"), 0);
    EXPECT_EQ(launcher.combo.AddString("Cutthroat"), 0);
    // "Cutthroat" went in before "Teams of 2" and moved it to index 1, so this one lands last, at
    // 2.
    EXPECT_EQ(launcher.combo.AddString("teams of 3"), 2);
    EXPECT_EQ(launcher.combo.GetLBText(1), "Teams of 2");
    EXPECT_EQ(launcher.combo.FindStringExact("Teams of 2"), 1);
    EXPECT_EQ(launcher.combo.FindStringExact("Teams"), -1);
    // An index past the three entries gives an empty string.
    EXPECT_EQ(launcher.combo.GetLBText(7), "");

    launcher.combo.SetCurSel(1);
    EXPECT_EQ(launcher.GetDlgItemText(1001), "Teams of 2");
    launcher.combo.SetCurSel(-1);
    EXPECT_EQ(launcher.combo.GetCurSel(), -1);
    EXPECT_EQ(launcher.GetDlgItemText(1001), "");
    launcher.combo.ResetContent();
    EXPECT_EQ(launcher.combo.GetCount(), 0);

    ExchangeDialog names(194, 0, 0, 1170);
    ASSERT_TRUE(names.Create());
    names.combo.AddString("Rusk");
    // This template's combo box is not sorted: in order "Bexa" would have come before "Rusk", at
    // 0.
    EXPECT_EQ(names.combo.AddString("Bexa"), 1);
}
