#pragma once
// A list box whose horizontal scroll range covers both a given extent and its longest line.
// Lines share one height, so appending one never measures the others again.
#include <QListWidget>

class ListBoxWidget : public QListWidget {
public:
    explicit ListBoxWidget(QWidget* parent);
    void SetHorizontalExtent(int pixels);
    // Appends a line; returns its row.
    int AddLine(const QString& text);
    int HorizontalExtent() const { return m_extent; }  // as set
    int ScrollExtent() const;                          // what the horizontal bar covers

protected:
    void updateGeometries() override;

private:
    void KeepBarWhileScrollable();

    int m_extent = 0;
    int m_widestLine = 0;
    bool m_inUpdate = false;
};
