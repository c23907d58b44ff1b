#pragma once
#include <QTableView>

// A grid whose first column stays in place while the others scroll sideways (the spreadsheet
// grids' ring column). A second view showing only that column lies over the grid's left edge and
// follows its rows, row heights, selection and the column's width.
class FrozenColumnGrid : public QTableView {
    Q_OBJECT
public:
    explicit FrozenColumnGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The view over the first column (for its delegate and look).
    QTableView* frozenView() const { return m_frozen; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void showOnlyFirstColumn();
    void placeFrozen();

    QTableView* m_frozen;
};
