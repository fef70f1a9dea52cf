#include "mnemonic_click.h"

#include <QEvent>
#include <QObject>
#include <QShortcutEvent>

namespace {

class MnemonicClicker : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        // Two buttons sharing a letter: Qt moves the focus between them and clicks neither.
        if (static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
        if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
};

}  // namespace

void ClickOnMnemonicAtOnce(QAbstractButton* button) {
    static MnemonicClicker clicker;
    button->installEventFilter(&clicker);
}
