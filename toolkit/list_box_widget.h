#pragma once
// A list box whose horizontal scroll range covers a given extent, however short its lines.
#include <QListWidget>

class ListBoxWidget : public QListWidget {
public:
    explicit ListBoxWidget(QWidget* parent) : QListWidget(parent) {}
    void SetHorizontalExtent(int pixels);
    int HorizontalExtent() const { return m_extent; }

protected:
    void updateGeometries() override;

private:
    int m_extent = 0;
};
