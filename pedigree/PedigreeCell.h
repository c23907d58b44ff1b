#pragma once
#include "TColor.h"
#include <QString>
#include <QStringList>

class QWidget;

// What every cell of the pedigree window offers the windows that read it (the highlight dialog,
// the pedigree style window, the matings form): its text, its lines with their bold, and its
// background colour as a whole colour value (clWindow stays apart from white).
class PedigreeCell {
public:
    virtual ~PedigreeCell() = default;

    virtual QWidget* widget() = 0;
    // A multi-line cell gives its lines, each ended by CR LF; a one-line cell its text.
    virtual QString Text() const = 0;
    // Whether line n (from 1) is set in bold.
    virtual bool LineBold(int /*n*/) const { return false; }

    // The lines of Text(); none for an empty cell.
    QStringList Lines() const;
    // Line n (from 1); empty past the last line.
    QString Line(int n) const;
    // The ring of the position the cell stands for, as stored: the key its lookups read. Its first
    // line unless the cell shows the ring otherwise.
    virtual QString Ring() const { return Line(1); }

    TColor Color() const { return m_color; }
    // Paints the background; the text colour stays.
    void setColor(TColor c);

private:
    TColor m_color = clWindow;
};

// Sets a widget's background colour (its Base role), as the cells and the highlight dialog do.
void paintBackground(QWidget* w, TColor c);
