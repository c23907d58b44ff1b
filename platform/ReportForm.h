#pragma once
#include "ReportArt.h"
#include "ReportBand.h"
#include "ReportControl.h"
#include "ReportFont.h"
#include "ReportFrame.h"
#include "TColor.h"
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

// A positioned report form written as data: the page, its bands and the items on them at fixed places,
// in stored (creation) order. ReportFormBuilder turns it into a Report; fills then write the controls
// by name (Report::control<T>). Every printed form of the programs (pedigrees, entry sheets) is one of
// these tables; none has drawing code of its own.
//
// Places and sizes are in the form's unit (design pixels of 1/96 inch, or millimetres), from the
// top-left corner of the item's band, or of the page for items on no band. Font sizes are points; pen
// widths are design pixels whatever the unit.

enum class FormUnit { Px, Mm };

enum class FormKind {
    Label,     // one line (each line break starts another), never cut: left-aligned at left, centred
               // about left + width / 2, or right-aligned to left + width
    Lines,     // a W x H box printing the whole lines that fit, its text wrapped at W
    FirstLine, // a cell W wide printing only the first of its lines (text broken into lines no wider
               // than W, a longer word between letters), aligned in W; one line of its font high
    Memo,      // lines in a W x H box, wrapped at W or not, cut at the box
    Rule,      // a line from (left, top) to (left + width, top + height)
    Box,       // a rectangle: outline pen, inside brush (clNone: not filled)
    Picture,   // a picture file loaded at fill time: stretched into its frame, or at its own size from
               // the frame's top-left and cut at the frame
    Art,       // art drawn by our own code, stretched into its frame
    Date,      // the date of printing (short date), after the caption
    Time,      // the time of printing (long time), after the caption
};

struct FormItem {
    QString name; // empty: a fixed item no fill reaches
    FormKind kind = FormKind::Label;
    QString band; // empty: on the page
    double left = 0, top = 0, width = 0, height = 0;
    std::optional<ReportFont> font; // none: the band's font, else the form's
    ReportAlignment align = ReportAlignment::Left;
    QString text;
    bool enabled = true;
    bool opaque = false;  // text items: filled with color (labels are transparent unless marked)
    TColor color = clWhite;
    bool wrap = true;     // Memo
    ReportFrame frame;    // text items: lines along the chosen sides
    TColor pen = clBlack; // Rule, Box
    double penWidth = 1;
    TColor brush = clWhite; // Box
    bool stretch = true;    // Picture
    ReportArtPtr art;       // Art

    FormItem& named(const QString& n) { name = n; return *this; }
    // Style: an item given any of these has a font of its own, starting from the form's default
    // (Arial 10 pt regular), and takes nothing of its band's font.
    FormItem& size(double points) { ownFont().size = points; return *this; }
    FormItem& bold() { ownFont().bold = true; return *this; }
    FormItem& italic() { ownFont().italic = true; return *this; }
    FormItem& underline() { ownFont().underline = true; return *this; }
    FormItem& family(const QString& f) { ownFont().family = f; return *this; }
    FormItem& textColour(TColor c) { ownFont().color = c; return *this; }
    FormItem& withFont(const ReportFont& f) { font = f; return *this; }
    // A label centred in a box w wide from its left; a label whose right end stays at x.
    FormItem& centreIn(double w) { align = ReportAlignment::Center; width = w; return *this; }
    FormItem& rightTo(double x) { align = ReportAlignment::Right; width = x - left; return *this; }
    FormItem& aligned(ReportAlignment a) { align = a; return *this; }
    FormItem& opaqueIn(TColor c = clWhite) { opaque = true; color = c; return *this; }
    FormItem& framed(const ReportFrame& f) { frame = f; return *this; }
    FormItem& disabled() { enabled = false; return *this; }
    FormItem& noWrap() { wrap = false; return *this; }
    FormItem& ownSize() { stretch = false; return *this; }
    FormItem& penOf(TColor c, double w = 1) { pen = c; penWidth = w; return *this; }
    FormItem& brushOf(TColor c) { brush = c; return *this; }
    FormItem& fixedHeight(double h) { height = h; return *this; }

    // Where the item is anchored: the left end of a left-aligned text, the centre of a centred one,
    // the right end of a right-aligned one, the top-left corner of anything else.
    double anchorX() const;

private:
    ReportFont& ownFont() {
        if (!font)
            font = ReportFont();
        return *font;
    }
};

struct FormBand {
    QString name;
    ReportBandType type = ReportBandType::Detail;
    double height = 0; // in the form's unit
    ReportFrame frame;
    std::optional<ReportFont> font; // taken by its items without a font of their own
    TColor color = clWhite;
    // May be taller than the space the other bands leave between the margins (it runs into the bottom
    // margin); one that would pass the paper's edge prints scaled to that space (every place, size and
    // font by one factor, ReportForm::scaleOf).
    bool oversize = false;

    FormBand& framed(const ReportFrame& f) { frame = f; return *this; }
    FormBand& withFont(const ReportFont& f) { font = f; return *this; }
    FormBand& mayOverflow() { oversize = true; return *this; }
};

// Rows of items repeated down a band: row k (1..count) stands at first + pitch (k - 1), or at
// tops[k - 1] when tops are listed, or at top[k] for a row listed there.
struct FormRows {
    QString band;
    int count = 0;
    double first = 0, pitch = 0;
    std::vector<double> tops;
    std::map<int, double> top;

    double topOf(int k) const;
};

// One item of every row: the template's top is added to the row's top. Its name is prefix + number,
// the number base + step (k - 1), or numbers[k - 1] when listed, or number[k] for a row listed there;
// no prefix and no number: unnamed. left[k] and top[k] move the item in row k (top[k] replaces the
// row's top); text, when set, gives the item's text in row k.
struct FormRowCell {
    FormItem item;
    QString prefix = QStringLiteral("QRLabel");
    int base = 0, step = 0;
    std::vector<int> numbers;
    std::map<int, int> number;
    std::map<int, double> left, top;
    std::function<QString(int k)> text;

    // The name of the item in row k (empty when it has none).
    QString nameOf(int k) const;
};

class ReportForm {
public:
    explicit ReportForm(const QString& name = {}) : name(name), printerKey(name) {}

    QString name;       // the layout's class name
    QString printerKey; // Report::printerKey; the class name unless set
    QString title;      // the print job's name
    FormUnit unit = FormUnit::Px;
    QSizeF paperMm{210.0, 297.0}; // portrait
    bool landscape = false;
    QMarginsF marginsMm{10, 10, 10, 10}; // left, top, right, bottom
    ReportFont font;      // Arial 10 pt regular, window text
    bool boxesFirst = true; // a band's boxes print before its other items, in their order
    // The kinds of text item whose lines fit their room (ReportFit: narrower, smaller, then cut) where
    // they would run into a neighbour, a rule, a frame or the printable edge; none unless the table
    // asks (fittingKinds()): the others run on or are cut as their kind says.
    std::set<FormKind> fitted;

    std::vector<FormBand> bands;
    std::vector<FormItem> items;

    // Every kind of text: labels and cells that grow, wrapped blocks, first-line cells, memo lines, date
    // and time.
    static std::set<FormKind> fittingKinds();

    FormBand& band(const QString& bandName, ReportBandType type, double height);
    const FormBand* findBand(const QString& bandName) const;

    FormItem& add(FormItem item);
    FormItem& text(const QString& band, double left, double top, const QString& caption);
    FormItem& cell(const QString& name, const QString& band, double left, double top,
                   const QString& caption = {});
    FormItem& lines(const QString& band, double left, double top, double w, double h, const QString& text);
    FormItem& firstLine(const QString& name, const QString& band, double left, double top, double w);
    FormItem& memo(const QString& name, const QString& band, double left, double top, double w, double h);
    FormItem& rule(const QString& band, double x1, double y1, double x2, double y2);
    FormItem& box(const QString& band, double left, double top, double w, double h);
    FormItem& picture(const QString& name, const QString& band, double left, double top, double w, double h);
    FormItem& art(const QString& name, const QString& band, double left, double top, double w, double h,
                  ReportArtPtr art);
    FormItem& date(const QString& name, const QString& band, double left, double top);
    FormItem& time(const QString& name, const QString& band, double left, double top);

    // count rules like the one from (x1, y1) to (x2, y2), each pitch further on: down for a horizontal
    // rule, across for any other. Named namePrefix + k when a prefix is given.
    void ruleSeries(const QString& band, double x1, double y1, double x2, double y2, double pitch, int count,
                    const QString& namePrefix = {});
    // The cells of rows, row by row, in the order of cells within a row.
    void rows(const FormRows& rows, const std::vector<FormRowCell>& cells);

    // Millimetres or pixels of the form's unit in design pixels.
    double px(double value) const;
    // The printable area's size in the form's unit.
    QSizeF printableSize() const;
    // The factor a band prints at: below 1 only for an oversize band that would pass the paper's
    // bottom edge; it then fills the printable height the other bands leave it.
    double scaleOf(const FormBand& band) const;
    // All named items' names, in stored order.
    QStringList names() const;
    const FormItem* find(const QString& itemName) const;
};
