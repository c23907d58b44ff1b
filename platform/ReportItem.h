#pragma once
#include "ReportArt.h"
#include "ReportControl.h"
#include "ReportFont.h"
#include "TColor.h"
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

// One thing drawn on a laid-out page, in design pixels from the page's top-left corner. The items of
// a page are drawn in their order, later over earlier.
struct ReportItem {
    enum class Kind {
        Fill,  // rect filled with brush
        Rect,  // rect filled with brush (unless clNone), outlined inside its edges with pen
        Line,  // from p1 to p2 with pen, centred on that line
        Text,  // one line of text: rect is its box (left, top, advance width, line height)
        Image, // image drawn into rect
        Art,   // art stretched into rect (text: its name)
    };
    Kind kind = Kind::Fill;
    QString control; // name of the control (or band) that drew it, for tests and diagnostics
    QRectF rect;
    QPointF p1, p2;
    QString text;
    ReportFont font;
    double baseline = 0;    // Text: y of the baseline
    TColor pen = clBlack;   // Rect, Line: pen colour (text colour is font.color)
    double penWidth = 1;    // Rect, Line
    TColor brush = clNone;  // Fill, Rect
    QRectF clip;            // Text, Image: drawn only inside clip when it is not null
    QImage image;           // Image
    ReportArtPtr art;       // Art
    double stretch = 1;     // Text: drawn this much narrower than the font draws it (rect is the drawn box)
    // Text that may be fitted to its room (ReportFit): how it is anchored, and the box it may not
    // leave (null: only its neighbours, rules and the printable edges bound it). A Fill marked fit is
    // the ground of such a text: it prints before the band's texts, never over one.
    bool fit = false;
    ReportAlignment align = ReportAlignment::Left;
    QRectF room;
    // A form's own text (a heading, a caption no fill reaches): fitted only by narrowing, never made
    // smaller, cut or removed; it may reach up to a rule's stroke.
    bool fixed = false;

    static const char* kindName(Kind k);
};
