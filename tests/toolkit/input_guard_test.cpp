// SPDX-License-Identifier: GPL-3.0-or-later
// No input reaches a window behind a modal prompt or message box, nor a hidden or disabled
// control, whatever the source of the click, key or close.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "res/resource_ids.h"
#include "sample_template.h"
#include "toolkit/dialog_impl.h"
#include "toolkit_fixture.h"

namespace {

constexpr int kPlayersBox = 1000, kHelpButton = 1003;  // the launcher's

// The launcher's template: buttons, combos, no default button, so Enter, Escape and the close
// box would each end it.
class Owner : public RecordingDialog {
public:
    Owner() : RecordingDialog(IDD_LAUNCHER) {
        // The handlers do nothing but count, so a count above zero means that an input got
        // through.
        OnClicked(kHelpButton, [this] { ++helpClicks; });
        OnSelChange(kPlayersBox, [this] { ++selections; });
    }
    QAbstractButton* Help() { return GetImpl().ControlAs<QAbstractButton>(kHelpButton); }
    int helpClicks = 0;
    int selections = 0;
};

struct Source {
    const char* name;
    std::function<void(Owner&)> send;
};

// The sources take different routes to the same window. Emitting a signal by hand skips the checks
// Qt makes in click(), so what stops it has to lie in the code the signal is connected to.
const Source kSources[] = {
    {"synthesised click", [](Owner& o) { o.Help()->click(); }},
    {"toolkit click", [](Owner& o) { o.ClickDlgButton(kHelpButton); }},
    {"queued click",
     [](Owner& o) {
         // The queued call is posted as an event, and processEvents delivers it while the prompt
         // or box is still open. Without that it could arrive after the closing and test nothing.
         QMetaObject::invokeMethod(o.Help(), &QAbstractButton::click, Qt::QueuedConnection);
         QCoreApplication::processEvents();
     }},
    {"clicked signal", [](Owner& o) { emit o.Help()->clicked(false); }},
    {"selection", [](Owner& o) { emit o.GetImpl().ControlAs<QComboBox>(kPlayersBox)->activated(1); }},
    {"enter", [](Owner& o) { o.PressEnter(); }},
    {"enter key",
     [](Owner& o) {
         QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         // Sent straight to the owner's window, whichever window has the focus.
         QCoreApplication::sendEvent(o.GetImpl().window, &enter);
     }},
    {"escape", [](Owner& o) { o.PressEscape(); }},
    {"close box", [](Owner& o) { o.PressCloseBox(); }},
};

// The counts catch clicks and selections that got through; IsOpen catches Enter, Escape and the
// close box, which would end the owner.
void ExpectUntouched(Owner& owner, const char* source, const char* behind) {
    EXPECT_EQ(owner.helpClicks, 0) << source << " behind " << behind;
    EXPECT_EQ(owner.selections, 0) << source << " behind " << behind;
    EXPECT_TRUE(owner.IsOpen()) << source << " behind " << behind;
}

}  // namespace

TEST_F(ToolkitTest, NothingReachesAWindowBehindAModalPrompt) {
    for (const Source& source : kSources) {
        // A new owner for each source, so one that gets through cannot spoil the counts of the
        // next.
        Owner owner;
        ASSERT_TRUE(owner.Create());
        // DoModal calls this with the prompt once it is open, so the input is sent to the owner at
        // the moment it is blocked.
        SetModalDriver([&](CDialog& prompt) {
            source.send(owner);
            // The input must not be passed on to the prompt and end that instead.
            EXPECT_TRUE(prompt.IsOpen()) << source.name;
        });
        CDialog prompt(IDD_BID, &owner);
        prompt.DoModal();
        ExpectUntouched(owner, source.name, "a prompt");
        // The driver holds references to this round's owner and source, so it is taken away before
        // they go.
        SetModalDriver(nullptr);
    }
}

TEST_F(ToolkitTest, NothingReachesAWindowBehindAMessageBox) {
    SetMessageBoxRecorder(nullptr);  // the real box and its own modal loop
    for (const Source& source : kSources) {
        Owner owner;
        ASSERT_TRUE(owner.Create());
        bool boxWasOpen = false;
        // MessageBox does not return until the box is closed, so the input has to come from inside
        // the box's own loop. The timer is set beforehand and fires once that loop runs.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            boxWasOpen = box != nullptr;
            source.send(owner);
            // Accepted after the input was sent, so that the box is still open when it arrives;
            // this also lets MessageBox return.
            if (box) box->accept();
        });
        owner.MessageBox("You can only keep 5 cards!!");
        // Without a box the owner would not have been blocked, and the checks on it would say
        // nothing about one.
        EXPECT_TRUE(boxWasOpen) << source.name;
        ExpectUntouched(owner, source.name, "a message box");
    }
}

// The counterpart of the two tests above: they would also pass if the handlers were never
// connected, or if the owner stayed blocked for good.
TEST_F(ToolkitTest, TheSameInputReachesTheWindowOnceThePromptHasClosed) {
    Owner owner;
    ASSERT_TRUE(owner.Create());
    SetModalDriver([](CDialog& prompt) { prompt.EndDialog(IDOK); });
    CDialog prompt(IDD_BID, &owner);
    prompt.DoModal();
    owner.Help()->click();
    emit owner.GetImpl().ControlAs<QComboBox>(kPlayersBox)->activated(1);
    EXPECT_EQ(owner.helpClicks, 1);
    EXPECT_EQ(owner.selections, 1);
    // Comes last, as it ends the owner.
    owner.PressEscape();
    EXPECT_FALSE(owner.IsOpen());
}

TEST_F(ToolkitTest, AClickOnAHiddenOrDisabledControlIsDroppedWhateverItsSource) {
    AddSampleTemplate();
    struct Case {
        const char* name;
        std::function<void(CDialog&)> prepare;
    };
    const Case cases[] = {
        {"hidden", [](CDialog&) {}},  // the template hides it
        {"disabled",
         [](CDialog& d) {
             // Shown first, so that being disabled is the one reason left for dropping the click.
             d.ShowControl(kSampleHiddenButton, true);
             d.EnableControl(kSampleHiddenButton, false);
         }},
    };
    for (const Case& c : cases) {
        RecordingDialog sample(kSampleTemplate);
        int clicks = 0;
        sample.OnClicked(kSampleHiddenButton, [&] { ++clicks; });
        ASSERT_TRUE(sample.Create());
        c.prepare(sample);
        auto* button = sample.GetImpl().ControlAs<QAbstractButton>(kSampleHiddenButton);
        // Qt's click() does nothing on a disabled button but still emits on a hidden one; the
        // signal emitted by hand below goes out in both cases. The handler must stay silent for
        // each.
        button->click();
        emit button->clicked(false);
        EXPECT_EQ(clicks, 0) << c.name;
    }
}
