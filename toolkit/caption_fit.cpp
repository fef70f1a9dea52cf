// SPDX-License-Identifier: GPL-3.0-or-later
// A narrow window made wide enough for its caption: the window manager's title bar would show
// a seat's name in a prompt as no more than "...".
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "dialog.h"
#include "dialog_impl.h"
#include "dialog_units.h"

namespace {
// Room the title bar takes beside its text (its icon and margins), in heights of its font.
constexpr int kTitleBarRoomInLines = 4;
// The widest a window grows for its caption: a longer one ends in the title bar's ellipsis.
constexpr int kMostCaptionCharacters = 44;

QFont TitleBarFont() {
    QFont font = QApplication::font();
    font.setBold(true);  // most title bars are bold, so the bold text is the wider estimate
    return font;
}
}  // namespace

void CDialog::FitWidthToCaption() {
    DialogWindow* window = m_pImpl->window;
    const DialogTemplate* tmpl = m_pImpl->builtFrom;
    if (!window || !tmpl) return;
    const int templateWidth = DialogUnitsOf(window->font()).ToPixelsX(tmpl->cx);
    const QFontMetrics title(TitleBarFont());
    const int room = kTitleBarRoomInLines * title.height();
    const int most = std::max(templateWidth, kMostCaptionCharacters * title.averageCharWidth() + room);
    const int width = std::clamp(title.horizontalAdvance(window->windowTitle()) + room, templateWidth, most);
    // The controls move to stay centred; a kept window is moved back from where it stood.
    const int shift = (width - templateWidth) / 2;
    for (QWidget* control : m_pImpl->inTemplateOrder)
        control->move(control->x() + shift - window->ContentShift(), control->y());
    window->SetContentShift(shift);
    window->setFixedWidth(width);
}
