/*
 * Arranges items in rows through one walk, arrange, which serves two callers: heightForWidth runs
 * it without placing to learn the height, and setGeometry runs it again to move the items, so both
 * break rows at the same places. m_items and m_gaps are parallel lists, index for index. A gap
 * waits in m_pendingGap until the next item is added, so addGap must come before the control it
 * precedes.
 */
#include "WrapLayout.h"
#include <QWidget>
#include <algorithm>

WrapLayout::WrapLayout(QWidget* parent) : QLayout(parent) {}

WrapLayout::~WrapLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void WrapLayout::addGap(int width) {
    m_pendingGap += width;
}

void WrapLayout::addItem(QLayoutItem* item) {
    m_items.push_back(item);
    m_gaps.push_back(m_pendingGap);
    m_pendingGap = 0;
}

QLayoutItem* WrapLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* WrapLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The gap leaves with its item, or the later gaps would shift to the wrong controls. The
    // caller owns the item returned.
    m_gaps.removeAt(index);
    return m_items.takeAt(index);
}

int WrapLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize WrapLayout::minimumSize() const {
    // The widest control alone on its row.
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size.grownBy(m);
}

QSize WrapLayout::sizeHint() const {
    // All on one row.
    int width = 0, height = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        const QSize hint = m_items[i]->sizeHint();
        width += hint.width() + (i > 0 ? spacing() + m_gaps[i] : 0);
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width, height).grownBy(m);
}

void WrapLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(0, spacing());
    int x = area.x(), y = area.y(), rowHeight = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem* item = m_items[i];
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        const bool rowStart = x == area.x();
        int left = rowStart ? x : x + gap + m_gaps[i];
        // right() is the last pixel inside, so in an area 100 wide from 0 an item ending at 100
        // still fits. One wider than the area stays at its row's start, where a new row would gain
        // nothing.
        if (!rowStart && left + hint.width() > area.right() + 1) {
            y += rowHeight + gap;
            rowHeight = 0;
            left = area.x();
        }
        if (place)
            item->setGeometry(QRect(QPoint(left, y), hint));
        x = left + hint.width();
        rowHeight = std::max(rowHeight, hint.height());
    }
    const QMargins m = contentsMargins();
    // y already holds the top margin: with margins of 5, a gap of 4 and two rows 20 high, y is 29
    // and the height 29 + 20 + 5 = 54.
    return y + rowHeight - rect.y() + m.bottom();
}
