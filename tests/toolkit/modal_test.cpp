// Modal loops under the test driver, the keyboard and the close box, and the message table.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "res/resource_ids.h"
#include "sample_template.h"
#include "toolkit/dialog_impl.h"
#include "toolkit_fixture.h"

TEST_F(ToolkitTest, DriverClicksRealButtonsAndDialogsLeftOpenEndCancelled) {
    int driven = 0;
    SetModalDriver([&](CDialog& dialog) {
        ++driven;
        EXPECT_TRUE(dialog.IsOpen());
        if (dialog.GetWindowText() == "press ok") dialog.ClickDlgButton(IDOK);
    });
    // The caption tells the driver what to do; set it once the dialog is built.
    struct Captioned : CDialog {
        Captioned(int id, std::string caption) : CDialog(id), text(std::move(caption)) {}
        bool OnInitDialog() override {
            SetWindowText(text);
            return CDialog::OnInitDialog();
        }
        std::string text;
    };
    Captioned ok(130, "press ok"), cancel(130, "leave");
    EXPECT_EQ(ok.DoModal(), IDOK);
    EXPECT_EQ(cancel.DoModal(), IDCANCEL);
    EXPECT_FALSE(cancel.IsOpen());
    EXPECT_EQ(driven, 2);
}

TEST_F(ToolkitTest, NestedDialogsAreDrivenInTurnAndOwnedByTheOpenOne) {
    RecordingDialog launcher(102);
    RecordingDialog names(194);
    std::vector<int> order;
    QWidget* namesOwner = nullptr;
    launcher.OnClicked(1171, [&] { EXPECT_EQ(names.DoModal(), IDOK); });
    SetModalDriver([&](CDialog& dialog) {
        order.push_back(dialog.GetTemplateId());
        if (dialog.GetTemplateId() == 102) {
            dialog.ClickDlgButton(1171);
            order.push_back(-1);
            dialog.ClickDlgButton(2);
        } else {
            namesOwner = dialog.GetImpl().window->parentWidget();
            dialog.ClickDlgButton(IDOK);
        }
    });
    EXPECT_EQ(launcher.DoModal(), IDCANCEL);
    EXPECT_EQ(order, (std::vector<int>{102, 194, -1}));
    EXPECT_EQ(namesOwner, launcher.GetImpl().window.data());
}

TEST_F(ToolkitTest, KeyboardAndCloseBoxEndTheDialogTheWayItsTemplateAllows) {
    struct Case {
        int templateId;
        const char* action;
        int result;
        bool stillOpen;
    };
    const Case cases[] = {
        {194, "escape", IDCANCEL, false},   {194, "close box", IDCANCEL, false},
        {130, "close box", IDCANCEL, true},  // no system menu: no close box to press
        {194, "enter", IDOK, false},         // the default button, OK
        {102, "enter", IDOK, false},         // no default button: OK all the same
    };
    for (const Case& c : cases) {
        CDialog dialog(c.templateId);
        ASSERT_TRUE(dialog.Create());
        dialog.GetImpl().window->setFocus();  // not on a push button
        const std::string action = c.action;
        if (action == "escape") dialog.PressEscape();
        if (action == "close box") dialog.PressCloseBox();
        if (action == "enter") dialog.PressEnter();
        EXPECT_EQ(dialog.IsOpen(), c.stillOpen) << c.templateId << " " << c.action;
        EXPECT_EQ(dialog.GetImpl().result, c.result) << c.templateId << " " << c.action;
        dialog.EndDialog(IDCANCEL);
    }
}

TEST_F(ToolkitTest, DialogEndedWhileInitialisingReturnsItsResultWithoutTheDriver) {
    struct EndsAtOnce : CDialog {
        EndsAtOnce() : CDialog(130) {}
        bool OnInitDialog() override {
            CDialog::OnInitDialog();
            EndDialog(IDOK);
            return true;
        }
    };
    int driven = 0;
    SetModalDriver([&](CDialog&) { ++driven; });
    EndsAtOnce dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(driven, 0);
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(ToolkitTest, OpeningFocusesTheFirstControlSoEnterFromThereReachesOk) {
    CDialog names(194);
    ASSERT_TRUE(names.Create());
    auto* box = names.GetImpl().ControlAs<QComboBox>(IDC_NAME_BOX);
    ASSERT_NE(box, nullptr);
    QWidget* focused = names.GetImpl().window->focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused == box || focused == box->lineEdit());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &enter);
    EXPECT_FALSE(names.IsOpen());
    EXPECT_EQ(names.GetImpl().result, IDOK);
}

TEST_F(ToolkitTest, EnterPressesTheFocusedPushButton) {
    RecordingDialog launcher(102);
    int help = 0;
    launcher.OnClicked(1003, [&] { ++help; });
    ASSERT_TRUE(launcher.Create());
    launcher.GetImpl().Control(1003)->setFocus();
    launcher.PressEnter();
    EXPECT_EQ(help, 1);
    EXPECT_TRUE(launcher.IsOpen());
}

TEST_F(ToolkitTest, EnterTypedIntoAComboBoxReachesTheDialog) {
    CDialog names(194);
    ASSERT_TRUE(names.Create());
    QLineEdit* edit = names.GetImpl().ControlAs<QComboBox>(1170)->lineEdit();
    ASSERT_NE(edit, nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_FALSE(names.IsOpen());
}

TEST_F(ToolkitTest, MessageTableRoutesByIdThenRangeAndMappedOkReplacesOnOk) {
    RecordingDialog bid(130);
    std::vector<int> clicks;
    bid.OnClickedRange(1160, 1164, [&](int id) { clicks.push_back(id); });
    bid.OnClicked(1162, [&] { clicks.push_back(-1162); });
    bid.OnClicked(IDOK, [&] { clicks.push_back(IDOK); });
    ASSERT_TRUE(bid.Create());
    bid.ClickDlgButton(1160);
    bid.ClickDlgButton(1162);
    bid.ClickDlgButton(1164);
    bid.ClickDlgButton(IDOK);
    EXPECT_EQ(clicks, (std::vector<int>{1160, -1162, 1164, IDOK}));
    EXPECT_TRUE(bid.IsOpen());  // OK was mapped, so OnOK did not run

    bid.EnableControl(1161, false);
    bid.ClickDlgButton(1161);
    EXPECT_FALSE(bid.IsDlgButtonChecked(1161));
    EXPECT_EQ(clicks.size(), 4u);  // a disabled button cannot be clicked
}

TEST_F(ToolkitTest, AHiddenButtonCannotBeClicked) {
    AddSampleTemplate();
    RecordingDialog sample(kSampleTemplate);
    int clicks = 0;
    sample.OnClicked(kSampleHiddenButton, [&] { ++clicks; });
    ASSERT_TRUE(sample.Create());
    sample.ClickDlgButton(kSampleHiddenButton);
    EXPECT_EQ(clicks, 0);
    sample.ShowControl(kSampleHiddenButton, true);
    sample.ClickDlgButton(kSampleHiddenButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitTest, MessageBoxesAreRecordedTitledWithTheProgramName) {
    CDialog trump(131);
    ASSERT_TRUE(trump.Create());
    EXPECT_EQ(trump.MessageBox("You must name trumps"), IDOK);
    EXPECT_EQ(trump.MessageBox("Cannot find help file", "Error"), IDOK);
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0].text, "You must name trumps");
    EXPECT_EQ(m_messages[0].caption, "toolkit_tests");  // the running program's own name
    EXPECT_EQ(m_messages[1].caption, "Error");
    EXPECT_TRUE(trump.IsOpen());
}
