// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: mnemonics click at once, Tab leaves every control, Enter in an untouched
// combo box presses the default button, and the dialog option that keeps Enter to push buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "res/resource_ids.h"
#include "sample_template.h"
#include "toolkit/dialog_impl.h"
#include "toolkit_fixture.h"

namespace {

// Shortcuts are matched in the active window only.
void Activate(CDialog& dialog) {
    QWidget* window = dialog.GetImpl().window;
    QApplication::setActiveWindow(window);
    ASSERT_EQ(QApplication::activeWindow(), window);
}

}  // namespace

TEST_F(ToolkitTest, AMnemonicClicksItsButtonAtOnceAndFocusesIt) {
    struct Case {
        Qt::Key key;
        int id;
    };
    const Case cases[] = {{Qt::Key_S, 1002}, {Qt::Key_H, 1003}, {Qt::Key_E, IDCANCEL}};
    for (const Case& c : cases) {
        RecordingDialog launcher(IDD_LAUNCHER);
        std::vector<int> clicks;
        for (int id : {1002, 1003, int(IDCANCEL)}) launcher.OnClicked(id, [&clicks, id] { clicks.push_back(id); });
        ASSERT_TRUE(launcher.Create());
        Activate(launcher);
        QTest::keyClick(launcher.GetImpl().window, c.key, Qt::AltModifier);
        // No event loop has run: the click is not waiting on a timer.
        EXPECT_EQ(clicks, std::vector<int>{c.id}) << QKeySequence(c.key).toString().toStdString();
        EXPECT_EQ(launcher.GetImpl().window->focusWidget(), launcher.GetImpl().Control(c.id));
    }
}

TEST_F(ToolkitTest, TabAndShiftTabLeaveEveryControl) {
    AddSampleTemplate();
    for (int templateId : {int(kSampleTemplate), int(IDD_LAUNCHER), int(IDD_TABLE), int(IDD_NAME)}) {
        CDialog dialog(templateId);
        ASSERT_TRUE(dialog.Create());
        Activate(dialog);
        // The report view's cells once took Tab for themselves; give it rows to move between.
        for (QTableWidget* view : dialog.GetImpl().window->findChildren<QTableWidget*>()) {
            view->setColumnCount(2);
            view->setRowCount(2);
        }
        for (QWidget* control : dialog.GetImpl().inTemplateOrder) {
            if (control->isHidden() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)) continue;
            for (Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
                control->setFocus(Qt::TabFocusReason);
                QWidget* before = dialog.GetImpl().window->focusWidget();
                ASSERT_TRUE(before == control || control->isAncestorOf(before));
                QTest::keyClick(before, Qt::Key_Tab, modifier);
                QWidget* after = dialog.GetImpl().window->focusWidget();
                EXPECT_TRUE(after != control && !control->isAncestorOf(after))
                    << templateId << " " << control->metaObject()->className() << (modifier ? " shift" : "");
            }
        }
        dialog.EndDialog(IDCANCEL);
    }
}

TEST_F(ToolkitTest, OneEnterInAnUntouchedComboBoxPressesTheDefaultButton) {
    for (bool selected : {true, false}) {
        RecordingDialog names(IDD_NAME);
        int oks = 0;
        names.OnClicked(IDOK, [&] { ++oks; });
        ASSERT_TRUE(names.Create());
        Activate(names);
        auto* combo = names.GetImpl().ControlAs<QComboBox>(1170);
        for (const char* name : {"Bexa", "Dasko"}) combo->addItem(name);
        combo->setCurrentIndex(0);
        combo->setFocus(Qt::TabFocusReason);
        if (selected)
            combo->lineEdit()->selectAll();
        else
            combo->lineEdit()->deselect();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(oks, 1) << (selected ? "text selected" : "text not selected");
        EXPECT_EQ(combo->currentText(), "Bexa");
    }
}

// Enter on a check box toggles it, as a person who presses it there means; where only the
// focused push button takes Enter, a box ignores it.
TEST_F(ToolkitTest, EnterCanBeKeptToTheFocusedPushButton) {
    AddSampleTemplate();
    struct Case {
        bool onlyFocused;
        int focusId;
        int clicked;  // 0: nothing
        bool toggles;
    };
    const Case cases[] = {
        {false, kSampleEdit, IDOK, false},  // the default button
        {false, kSampleCheck, 0, true},
        {false, kSampleHiddenButton, kSampleHiddenButton, false},
        {true, kSampleCheck, 0, false},
        {true, kSampleEdit, 0, false},
        {true, kSampleHiddenButton, kSampleHiddenButton, false},
    };
    for (const Case& c : cases) {
        RecordingDialog sample(kSampleTemplate);
        std::vector<int> clicks;
        for (int id : {int(IDOK), int(kSampleHiddenButton)})
            sample.OnClicked(id, [&clicks, id] { clicks.push_back(id); });
        sample.SetEnterPressesFocusedButtonOnly(c.onlyFocused);  // before the window is built
        ASSERT_TRUE(sample.Create());
        Activate(sample);
        sample.ShowControl(kSampleHiddenButton, true);
        QWidget* focus = sample.GetImpl().Control(c.focusId);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(clicks, c.clicked ? std::vector<int>{c.clicked} : std::vector<int>{})
            << c.onlyFocused << " focus " << c.focusId;
        EXPECT_EQ(sample.IsDlgButtonChecked(kSampleCheck), c.toggles) << c.onlyFocused << " focus " << c.focusId;
        EXPECT_TRUE(sample.IsOpen());
    }
}
