// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report list (titled columns, a row per entry) that paints only what adding rows changes:
// the score list gains a row each hand, and a whole repaint of it, every cell's text shaped
// again, was the largest part of the step that scores the hand.
#include <QTableWidget>
#include <utility>
#include <vector>

#include "kept_in_view.h"
#include "steady_scroll_bar.h"

class ReportViewWidget : public SteadyBarsView<QTableWidget> {
public:
    explicit ReportViewWidget(QWidget* parent) : SteadyBarsView(parent) {}
    void doItemsLayout() override;
    void reset() override;
    // Lays out the rows added so far and brings the row into view, and keeps it there.
    void ShowRow(int row);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;

private:
    void UpdateRows(int first, int last);

    int m_firstNewRow = -1;           // the first row added since the last layout; -1 for none
    bool m_wholeViewChanged = false;  // and something else since that moves or restyles every row
    // Rows whose cells changed while that layout was due: the view leaves them to its repaint.
    std::vector<std::pair<int, int>> m_changedRows;
    KeptInView m_shown{*this};
};
