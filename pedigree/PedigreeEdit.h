#pragma once
#include "PedigreeCell.h"
#include <QLineEdit>

// A one-line read-only cell: the bird's colour and strain, the ring-only cells of generation 5,
// and the cells of the highlight dialog. Reports each click.
class PedigreeEdit : public QLineEdit, public PedigreeCell {
    Q_OBJECT
public:
    // tabStop: whether Tab reaches the cell.
    explicit PedigreeEdit(bool tabStop, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QString Text() const override { return text(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
