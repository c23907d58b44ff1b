#pragma once
#include "PedigreeCell.h"
#include <QTextEdit>

// A multi-line cell of the pedigree window (the bird's memo and the rich edits of generations
// 2 to 4): read-only, with a vertical scroll bar. Lines are appended at the end; line 1 may be set
// in bold, the only character attribute the window uses.
class PedigreeMemo : public QTextEdit, public PedigreeCell {
    Q_OBJECT
public:
    explicit PedigreeMemo(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QString Text() const override;
    bool LineBold(int n) const override;
    QString Ring() const override;

    // Appends each line, ended by a line break, in plain characters. The first line of an empty
    // cell is its ring: shown without the direction controls and invisible characters an older
    // loft may have stored in it, and kept as stored for Ring().
    void AddLines(const QStringList& lines);
    void BoldFirstLine();
    // Empties the cell (its colour stays).
    void Clear();
    void ScrollToTop();

signals:
    // The focus has come to the cell from another control of the window (a click or Tab), not
    // back from another window or a popup.
    void entered();

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    QString m_ring;
};
