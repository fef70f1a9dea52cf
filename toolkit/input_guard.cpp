/*
 * Compares the active modal with the widget's top-level window, so controls inside the modal
 * itself still accept input.
 */
#include "input_guard.h"

#include <QApplication>

bool IsBlockedByModal(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != widget->window();
}

bool AcceptsUserInput(const QWidget* control) {
    return control->isEnabled() && control->isVisibleTo(control->window()) && !IsBlockedByModal(control);
}
