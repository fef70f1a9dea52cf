// SPDX-License-Identifier: GPL-3.0-or-later
// Modal loops under the test driver, the keyboard and the close box, and the message table.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <ostream>

#include "res/resource_ids.h"
#include "sample_template.h"
#include "toolkit/dialog_impl.h"
#include "toolkit/dialog_window.h"
#include "toolkit_fixture.h"

// The driver stands in for the person at the dialog: DoModal calls it once the dialog is open. If
// the dialog is still open when the driver returns, as with "leave", DoModal ends it and returns
// IDCANCEL.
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
            // Set here because the window exists by now, and the driver, which reads the caption,
            // has not been called yet.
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
    // Given no parent, names must find its owner by itself: the launcher, which is open at that
    // moment.
    launcher.OnClicked(1171, [&] { EXPECT_EQ(names.DoModal(), IDOK); });
    SetModalDriver([&](CDialog& dialog) {
        order.push_back(dialog.GetTemplateId());
        if (dialog.GetTemplateId() == 102) {
            // The click runs the handler, whose DoModal calls this same driver again for 194. The
            // -1 is added when that inner loop has ended, so the order 102, 194, -1 shows that the
            // click waited for the nested dialog.
            dialog.ClickDlgButton(1171);
            order.push_back(-1);
            dialog.ClickDlgButton(2);
        } else {
            // Read while names is open, and compared with the launcher's window at the end.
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
        // A focused push button would take Enter for itself, and the two "enter" cases would test
        // that button instead of the dialog's own answer.
        dialog.GetImpl().window->setFocus();  // not on a push button
        const std::string action = c.action;
        if (action == "escape") dialog.PressEscape();
        if (action == "close box") dialog.PressCloseBox();
        if (action == "enter") dialog.PressEnter();
        EXPECT_EQ(dialog.IsOpen(), c.stillOpen) << c.templateId << " " << c.action;
        EXPECT_EQ(dialog.GetImpl().result, c.result) << c.templateId << " " << c.action;
        // Closes the dialog that its case leaves open.
        dialog.EndDialog(IDCANCEL);
    }
}

TEST_F(ToolkitTest, DialogEndedWhileInitialisingReturnsItsResultWithoutTheDriver) {
    struct EndsAtOnce : CDialog {
        EndsAtOnce() : CDialog(130) {}
        bool OnInitDialog() override {
            CDialog::OnInitDialog();
            // Ends the dialog before its loop has begun. DoModal must notice this, return IDOK and
            // not call the driver, which would be handed a dialog that is already closed.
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
    // The focus may be held by the combo box or by the line edit inside it, and either will do.
    EXPECT_TRUE(focused == box || focused == box->lineEdit());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent to the focused control, not through PressEnter, so the key has to find its own way from
    // there to the dialog.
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
    // The same dialog ends with IDOK on Enter when no push button has the focus; here the focused
    // button is clicked instead and the dialog stays open.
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
    // Starts at the inner line edit, so the key must get past both it and the combo box to end the
    // dialog.
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_FALSE(names.IsOpen());
}

TEST_F(ToolkitTest, MessageTableRoutesByIdThenRangeAndMappedOkReplacesOnOk) {
    RecordingDialog bid(130);
    std::vector<int> clicks;
    bid.OnClickedRange(1160, 1164, [&](int id) { clicks.push_back(id); });
    // 1162 also lies in the range mapped just before. The handler for the single id wins, although
    // it was added later, and the range's handler does not run as well: the list gets -1162 and no
    // 1162.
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
    // 1161 is in the mapped range too, so a click that got through would add a fifth entry and
    // check the option.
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
    // Once shown, the same button counts a click, so the zero above came from its being hidden and
    // not from a missing handler.
    sample.ShowControl(kSampleHiddenButton, true);
    sample.ClickDlgButton(kSampleHiddenButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitTest, MessageBoxesAreRecordedTitledWithTheProgramName) {
    CDialog trump(131);
    ASSERT_TRUE(trump.Create());
    // The fixture records the box instead of showing it, and the call answers IDOK. With no
    // caption given, the program's name is used.
    EXPECT_EQ(trump.MessageBox("You must name trumps"), IDOK);
    EXPECT_EQ(trump.MessageBox("Cannot find help file", "Error"), IDOK);
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0].text, "You must name trumps");
    EXPECT_EQ(m_messages[0].caption, "toolkit_tests");  // the running program's own name
    EXPECT_EQ(m_messages[1].caption, "Error");
    EXPECT_TRUE(trump.IsOpen());
}

namespace {

// Every kind of control a kept window may hold, each in a state a dialog can change.
enum KeptIds {
    kKeptTemplate = 9002,
    kKeptHeading = 20,
    // The ids run on from 20, so the group is 21 and the frame 26.
    kKeptGroup,
    kKeptFirstOption,
    kKeptSecondOption,
    kKeptCheck,
    kKeptHidden,
    kKeptFrame,
};
// StateOf goes through this list, so a control added to the template must be added here too, or
// what is left behind in it would go unnoticed.
constexpr int kKeptIds[] = {kKeptHeading, kKeptGroup,  kKeptFirstOption, kKeptSecondOption,
                            kKeptCheck,   kKeptHidden, kKeptFrame,       IDOK};

const DialogTemplate& KeptTemplate() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // the callers.
    static const DialogTemplate tmpl{
        kKeptTemplate,
        "Kept",
        "MS Sans Serif",
        8,
        90,
        110,
        kDlgSysMenu,
        {
            {kKeptHeading, ControlKind::Static, "Heading", 7, 7, 70, 12, kCentre | kSunken, 0},
            {kKeptGroup, ControlKind::GroupBox, "Group", 7, 20, 70, 40, kNone, 0},
            {kKeptFirstOption, ControlKind::RadioButton, "&First", 14, 30, 50, 10, kGroup, 0},
            {kKeptSecondOption, ControlKind::RadioButton, "&Second", 14, 42, 50, 10, kNone, 0},
            {kKeptCheck, ControlKind::CheckBox, "&Check", 7, 62, 50, 10, kNone, 0},
            {kKeptHidden, ControlKind::PushButton, "Hidden", 7, 74, 40, 12, kHidden, 0},
            {kKeptFrame, ControlKind::Frame, "", 2, 2, 86, 106, kNone, 0},
            {IDOK, ControlKind::PushButton, "OK", 50, 90, 35, 14, kDefault, 0},
        }};
    return tmpl;
}

// What a person sees of the window and a screen reader hears of it.
struct WindowState {
    std::string title;
    CRect frame;
    int focus;
    bool modal;
    bool systemMenu;
    std::vector<std::string> controls;  // text, enabled, shown, checked and names, per control
    // Of the frame, the position alone is compared. The size is left out, so a change in size
    // would not show up here.
    bool operator==(const WindowState& o) const {
        return title == o.title && frame.left == o.frame.left && frame.top == o.frame.top && focus == o.focus &&
               modal == o.modal && systemMenu == o.systemMenu && controls == o.controls;
    }
};

// GoogleTest prints both states with this when they differ. It has to stay in the namespace of
// WindowState to be found.
std::ostream& operator<<(std::ostream& out, const WindowState& s) {
    out << s.title << " at " << s.frame.left << "," << s.frame.top << " focus " << s.focus << (s.modal ? " modal" : "")
        << (s.systemMenu ? " with menu" : "");
    for (const std::string& control : s.controls) out << "\n  " << control;
    return out;
}

WindowState StateOf(CDialog& d) {
    WindowState state{d.GetWindowText(),
                      d.GetWindowScreenRect(),
                      d.GetFocusId(),
                      d.GetImpl().window->isModal(),
                      d.GetImpl().window->SystemMenu() != nullptr,
                      {}};
    for (int id : kKeptIds) {
        // One string for each control: the vectors can then be compared as they are, and a failure
        // shows which control differs. A checked box, for example, gains " checked" and an
        // unchecked one has nothing in that place.
        state.controls.push_back(std::to_string(id) + " \"" + d.GetDlgItemText(id) + "\"" +
                                 (d.IsControlEnabled(id) ? " enabled" : "") + (d.IsControlShown(id) ? " shown" : "") +
                                 (d.IsDlgButtonChecked(id) ? " checked" : "") + " name \"" + d.GetAccessibleName(id) +
                                 "\" description \"" + d.GetAccessibleDescription(id) + "\"");
    }
    return state;
}

// Changes everything a dialog can change in its window.
void ChangeEverything(CDialog& d) {
    // Each change below shows in some part of WindowState. A new kind of change needs a place
    // there as well, or the comparison would pass without looking at it.
    d.SetWindowText("Changed");
    d.MoveWindowTo(3, 5);
    d.SetDlgItemText(kKeptHeading, "Other");
    d.SetAccessibleName(kKeptGroup, "Chosen name");
    d.SetAccessibleDescription(kKeptCheck, "Described");
    d.ClickDlgButton(kKeptSecondOption);
    d.ClickDlgButton(kKeptCheck);
    d.EnableControl(kKeptFirstOption, false);
    d.ShowControl(kKeptHidden, true);
    d.ShowControl(kKeptHeading, false);
    // Comes after the clicks, so the focus ends on the check box whatever they did to it.
    d.GotoDlgCtrl(kKeptCheck);
    d.AddSystemMenuItem(7, "Item");
}

}  // namespace

TEST_F(ToolkitTest, OnlyAWindowWhoseControlsCanAllBeRestoredIsKeptForTheNextDialogUnderTheSameOwner) {
    AddSampleTemplate();
    AddDialogTemplate(KeptTemplate());
    struct Case {
        const char* what;
        int templateId;
        bool owned;
        bool kept;
    };
    const Case cases[] = {
        {"buttons, texts and frames", kKeptTemplate, true, true},
        {"the bid prompt", 130, true, true},
        {"no owner to keep it", kKeptTemplate, false, false},
        {"a combo box", 194, true, false},
        {"lists, pictures and an owner-drawn button", kSampleTemplate, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto owner = std::make_unique<CDialog>(kKeptTemplate);
        ASSERT_TRUE(owner->Create());
        if (!c.owned) owner->EndDialog(IDOK);  // else it would own dialogs opened without a parent
        // Turns null when the window is destroyed. A plain pointer could not tell a kept window
        // from a new one that happens to be created at the same address.
        QPointer<QWidget> first;
        // The first run notes its window and the second compares its own with it. The dialog
        // object goes at the end of each run, so the window is free when the next one opens.
        for (int run = 0; run < 2; ++run) {
            CDialog dialog(c.templateId, c.owned ? owner.get() : nullptr);
            ASSERT_TRUE(dialog.Create());
            if (run == 0) first = dialog.GetImpl().window.data();
            if (run == 1) {
                // The second dialog must get the first one's window in the kept cases, and a
                // different one in the others.
                EXPECT_EQ(!first.isNull() && dialog.GetImpl().window.data() == first.data(), c.kept);
            }
            dialog.EndDialog(IDOK);
        }
        // A kept window lives on after its dialog but no longer than the owner, and in the other
        // cases it is gone by now too.
        owner.reset();
        EXPECT_TRUE(first.isNull()) << "a kept window goes with its owner";
    }
}

TEST_F(ToolkitTest, AKeptWindowOpensAsANewOneWouldWhateverTheDialogBeforeLeftInIt) {
    AddDialogTemplate(KeptTemplate());
    CDialog owner(kKeptTemplate);
    ASSERT_TRUE(owner.Create());
    owner.GetImpl().window->move(200, 150);  // so that a window placed over its owner has a place of its own

    WindowState fresh;
    QPointer<QWidget> window;
    SetModalDriver([&](CDialog& d) {
        // Taken before anything is changed: this is what a newly built window looks like, and the
        // second dialog must match it.
        fresh = StateOf(d);
        window = d.GetImpl().window.data();
        ChangeEverything(d);
        // Ends the dialog by a key while the changes are still in place, so they are left for the
        // next dialog to find.
        d.PressEscape();
    });
    {
        // The block destroys the first dialog before the second is created, which leaves the
        // window unused in between.
        CDialog first(kKeptTemplate, &owner);
        EXPECT_EQ(first.DoModal(), IDCANCEL);
    }

    SetModalDriver([&](CDialog& d) {
        // Makes sure that the window was reused; a new one would match the state without anything
        // having been restored.
        EXPECT_EQ(d.GetImpl().window.data(), window.data());
        EXPECT_EQ(StateOf(d), fresh);
        d.ClickDlgButton(IDOK);
    });
    {
        CDialog second(kKeptTemplate, &owner);
        EXPECT_EQ(second.DoModal(), IDOK);
        // The dialog has ended but its object still exists, so its window can still be reached,
        // and it must be hidden.
        EXPECT_FALSE(second.GetImpl().window->isVisible());
    }

    // The two dialogs before ran modally in this window. Opened with Create alone, it must not
    // still be modal.
    CDialog shownWithoutLoop(kKeptTemplate, &owner);
    ASSERT_TRUE(shownWithoutLoop.Create());
    EXPECT_EQ(shownWithoutLoop.GetImpl().window.data(), window.data());
    EXPECT_FALSE(shownWithoutLoop.GetImpl().window->isModal());
}

TEST_F(ToolkitTest, NothingMeantForADialogThatWentReachesTheNextOneInItsWindow) {
    AddDialogTemplate(KeptTemplate());
    CDialog owner(kKeptTemplate);
    ASSERT_TRUE(owner.Create());
    QWidget* window = nullptr;
    QAbstractButton* option = nullptr;
    {
        CDialog first(kKeptTemplate, &owner);
        ASSERT_TRUE(first.Create());
        // These plain pointers are used after first has gone. That works because the owner keeps
        // the window and the controls in it.
        window = first.GetImpl().window;
        option = first.GetImpl().ControlAs<QAbstractButton>(kKeptFirstOption);
        first.PostAltKey();  // still on its way when the dialog ends
        first.EndDialog(IDOK);
    }
    KeyRecorder keys;
    // The filter sees what is sent to the window itself, so the posted key would be recorded if it
    // were still delivered.
    window->installEventFilter(&keys);
    option->click();  // a late click on the kept window reaches no dialog
    // Gives the posted key its chance to arrive while no dialog has the window.
    QCoreApplication::processEvents();
    EXPECT_TRUE(keys.keys.empty());

    RecordingDialog second(kKeptTemplate, &owner);
    std::vector<int> clicks;
    second.OnClicked(kKeptFirstOption, [&] { clicks.push_back(kKeptFirstOption); });
    ASSERT_TRUE(second.Create());
    ASSERT_EQ(second.GetImpl().window.data(), window);
    // Tried again now that the window has a dialog: the old key must have been dropped, not held
    // back for the next one.
    QCoreApplication::processEvents();
    EXPECT_TRUE(keys.keys.empty());
    // The late click fell on this option between the two dialogs, and must have left no mark on
    // it.
    EXPECT_FALSE(second.IsDlgButtonChecked(kKeptFirstOption));
    // The same button now reaches the new dialog. The single entry shows that its handler is
    // connected once and that the late click was not counted.
    option->click();
    EXPECT_EQ(clicks, std::vector<int>{kKeptFirstOption});
    // keys is destroyed before owner and the window it keeps, so the filter is taken off first.
    window->removeEventFilter(&keys);
}
