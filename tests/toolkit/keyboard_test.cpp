// The keyboard: mnemonics click at once, Tab leaves every control, Enter in an untouched
// combo box presses the default button, and the dialog option that keeps Enter to push buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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
    struct Case { Qt::Key key; int id; };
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
