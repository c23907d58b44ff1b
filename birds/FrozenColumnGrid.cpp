/*
 * Keeps column 0 visible by laying a second table view over the grid's left edge. Both views share
 * one model and one selection model, and signals carry row heights, the first column's width and
 * the vertical scroll position between them. Whenever the model's columns or the grid's size
 * change, the overlay is trimmed to its single column or placed again.
 */
#include "FrozenColumnGrid.h"

#include <QHeaderView>
#include <QScrollBar>

FrozenColumnGrid::FrozenColumnGrid(QWidget* parent) : QTableView(parent), m_frozen(new QTableView(this)) {
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    // The overlay's header cannot be dragged; its width is taken from the grid's own first column.
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_frozen->setSelectionMode(QAbstractItemView::SingleSelection);
    m_frozen->setFrameShape(QFrame::NoFrame);
    // The overlay must stay above the viewport, or the scrolling columns would be painted over it.
    viewport()->stackUnder(m_frozen);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0) {
            m_frozen->setColumnWidth(0, size);
            placeFrozen();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { m_frozen->setRowHeight(section, size); });
    // The two connections form a loop that ends by itself, because a scroll bar emits valueChanged
    // only when its value really changes.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
}

void FrozenColumnGrid::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    m_frozen->setModel(model);
    // Must follow both setModel calls: each gives its view a new selection model, and a view
    // accepts only a selection model that works on its own model.
    m_frozen->setSelectionModel(selectionModel());
    if (model) {
        // After a reset or an insertion the overlay may show further columns, so they have to be
        // hidden again.
        connect(model, &QAbstractItemModel::modelReset, this, &FrozenColumnGrid::showOnlyFirstColumn);
        connect(model, &QAbstractItemModel::columnsInserted, this, &FrozenColumnGrid::showOnlyFirstColumn);
    }
    showOnlyFirstColumn();
}

void FrozenColumnGrid::showOnlyFirstColumn() {
    if (!model())
        return;
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->horizontalHeader()->setFont(horizontalHeader()->font());
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    for (int c = 1; c < model()->columnCount(); ++c)
        m_frozen->setColumnHidden(c, true);
    m_frozen->setColumnHidden(0, false);
    m_frozen->setColumnWidth(0, columnWidth(0));
    placeFrozen();
}

void FrozenColumnGrid::placeFrozen() {
    // The overlay starts right of the row headers and inside the frame: headers 30 wide and a
    // frame of 1 put it at x 31, y 1. Its height includes the column header because it has one of
    // its own.
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + horizontalHeader()->height());
}

void FrozenColumnGrid::resizeEvent(QResizeEvent* e) {
    // The base class lays out the viewport first; the placement below reads its new height.
    QTableView::resizeEvent(e);
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    placeFrozen();
}

// Moving left past the frozen column scrolls the others so that the current cell is not hidden
// under it.
QModelIndex FrozenColumnGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    if (action == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < m_frozen->columnWidth(0)) {
        const int newValue = horizontalScrollBar()->value() + visualRect(current).topLeft().x() -
                             m_frozen->columnWidth(0);
        horizontalScrollBar()->setValue(newValue);
    }
    return current;
}

void FrozenColumnGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Column 0 is in view at any sideways position, so an index there leaves the scroll bars where
    // they are.
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
}
