// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Push buttons drawn by the program's own CButton::DrawItem, through a drawing context over
// QPainter.
#include <QPainter>
#include <QPushButton>

#include "controls.h"

class PainterDrawContext : public CDrawContext {
public:
    PainterDrawContext(QPainter& painter, bool hasFocus = false) : m_painter(painter), m_hasFocus(hasFocus) {}
    void FillSolidRect(const CRect& rect, Rgb colour) override;
    void SetTextColor(Rgb colour) override;
    void DrawTextCentred(const std::string& text, const CRect& rect) override;
    bool HasFocus() const override { return m_hasFocus; }
    void DrawFocusRect(const CRect& rect) override;

private:
    QPainter& m_painter;
    bool m_hasFocus;
    QColor m_textColour = Qt::black;
    QColor m_textBackground = Qt::white;
};

class OwnerDrawButton : public QPushButton {
public:
    OwnerDrawButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}
    // Until a CButton is bound the button looks like any push button.
    void SetDrawer(CButton* drawer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CButton* m_drawer = nullptr;
};
