#pragma once
#include <QLayout>
#include <QList>

// Lays its controls out left to right at their preferred sizes and starts a new row where the next
// one would pass the right edge: a tool bar that wraps on a narrow screen instead of pushing its
// window off it. A spacing of its own is kept between groups (addGap).
class WrapLayout : public QLayout {
public:
    explicit WrapLayout(QWidget* parent = nullptr);
    ~WrapLayout() override;

    // Extra room before the next control, as between groups of buttons (dropped at a row's start).
    void addGap(int width);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (only when place), returns the height used.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
    QList<int> m_gaps; // before each item
    int m_pendingGap = 0;
};
