// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list box whose horizontal scroll range covers both a given extent and its longest line.
// Lines share one height, so appending one never measures the others again.
#include <QListWidget>

#include "steady_scroll_bar.h"

class ListBoxWidget : public SteadyBarsView<QListWidget> {
public:
    explicit ListBoxWidget(QWidget* parent);
    void SetHorizontalExtent(int pixels);
    // Appends a line; returns its row.
    int AddLine(const QString& text);
    // Makes the line the current one and brings it into view.
    void SelectLine(int row);
    void doItemsLayout() override;
    int HorizontalExtent() const { return m_extent; }  // as set
    int ScrollExtent() const;                          // what the horizontal bar covers

protected:
    void updateGeometries() override;

private:
    void KeepBarWhileScrollable();

    int m_extent = 0;
    int m_widestLine = 0;
    bool m_layoutPending = false;             // lines were added since the view last laid them out
    bool m_gridChanged = false;               // and the lines grew wider, which moves every line
    int m_firstNewLine = 0;                   // the first line added since then
    int m_lineToShow = -1;                    // selected before that layout, brought into view by it
    QPersistentModelIndex m_previousCurrent;  // what the view last heard of
    QItemSelection m_previousSelection;
    bool m_inUpdate = false;
};
