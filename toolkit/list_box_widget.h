#pragma once
// A list box whose horizontal scroll range covers a given extent, however short its lines.
#include <QListWidget>

class ListBoxWidget : public QListWidget {
public:
    explicit ListBoxWidget(QWidget* parent) : QListWidget(parent) {}
    void SetHorizontalExtent(int pixels);
    // Appends a line; returns its row.
    int AddLine(const QString& text);
    int HorizontalExtent() const { return m_extent; }

protected:
    void updateGeometries() override;

private:
    int m_extent = 0;
    bool m_inUpdate = false;
};
