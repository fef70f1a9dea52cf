// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records the key presses and releases that reach a window, to see what a posted key did.
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <utility>
#include <vector>

class KeyRecorder : public QObject {
public:
    using Key = std::pair<QEvent::Type, int>;
    std::vector<Key> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            keys.emplace_back(event->type(), static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

// What one tap of the Alt key looks like to the window it went to.
inline std::vector<KeyRecorder::Key> OneAltTap() {
    return {{QEvent::KeyPress, Qt::Key_Alt}, {QEvent::KeyRelease, Qt::Key_Alt}};
}
