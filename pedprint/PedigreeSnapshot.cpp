/*
 * Copies the cells, edits, colours and picture paths of the pedigree window into plain values,
 * after which the snapshot no longer needs the window. setCell fills a cell from its text alone,
 * splitting the lines itself where of() asks the window's cell for them.
 */
#include "PedigreeSnapshot.h"

#include "PedigreeCell.h"
#include "PedigreeEdit.h"
#include "PedigreeMemo.h"
#include "TPedigree.h"

QString PedigreeSnapshot::ringAt(int position) const {
    const Cell& c = cell(position);
    return PedigreeTree::generation(position) >= 2 && PedigreeTree::generation(position) <= 4 ? c.line1 : c.text;
}

void PedigreeSnapshot::setCell(int position, const QString& text, TColor color) {
    const QStringList lines = PedigreeTree::noteLines(text);
    Cell& c = cell(position);
    c.text = text;
    c.line1 = text.isEmpty() ? QString() : lines.value(0);
    // value() gives an empty string past the end of the list, so a one-line text needs no check.
    c.line2 = lines.value(1);
    c.color = color;
}

PedigreeSnapshot PedigreeSnapshot::of(const TPedigree& pedigree) {
    PedigreeSnapshot s;
    for (int p = PedigreeTree::FirstPosition; p <= PedigreeTree::LastPosition; ++p) {
        const PedigreeCell* c = pedigree.cell(p);
        Cell& out = s.cell(p);
        out.text = c->Text();
        out.line1 = c->Line(1);
        out.line2 = c->Line(2);
        out.color = c->Color();
    }
    s.edit17 = pedigree.Edit17->Text();
    s.edit18 = pedigree.Edit18->Text();
    s.memo1Color = pedigree.Memo1->Color();
    s.blankPedigree = pedigree.BlankPedigree;
    s.picturePath = pedigree.PicturePath;
    return s;
}
