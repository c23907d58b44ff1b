/*
 * Gives the diary lists their grid look and answers the alignment role itself, leaving other roles
 * to QueryModel.
 */
#include "DiaryGridModel.h"
#include <QHeaderView>
#include <QTableView>

void DiaryGridModel::attachGrid(QTableView* view) {
    attachView(view);
    // Set after attachView, so these settings have the last word over it.
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(18);
    QFont bold = view->horizontalHeader()->font();
    bold.setBold(true);
    view->horizontalHeader()->setFont(bold);
}

QVariant DiaryGridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            (index.column() < m_alignments.size() ? m_alignments[index.column()] : Qt::AlignLeft) |
            Qt::AlignVCenter);
    return QueryModel::data(index, role);
}
