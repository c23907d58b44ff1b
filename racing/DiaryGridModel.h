#pragma once
#include "QueryModel.h"
#include <QVector>

class QTableView;

// The diary windows' lists: a QueryModel whose columns can be centred, shown in a row-select grid
// with bold titles that the flyer cannot edit.
class DiaryGridModel : public QueryModel {
    Q_OBJECT
public:
    using QueryModel::QueryModel;

    // Alignment of each column, in column order (missing ones are left-aligned).
    void setAlignments(const QVector<Qt::Alignment>& alignments) { m_alignments = alignments; }
    // Attaches the view and sets the grid's look: whole rows selected, bold titles, no editing.
    void attachGrid(QTableView* view);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QVector<Qt::Alignment> m_alignments;
};
