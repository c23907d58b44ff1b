/*
 * Checks a form table without printing it. A first pass gathers the item names, a second measures
 * each item against its band or page, then the bands are added up and the fill's names are looked
 * up among those gathered. Findings go into one list as they turn up, so a single run reports them
 * together. An item on an absent band skips its remaining tests, as there is no height to measure
 * it against.
 */
#include "FormTableCheck.h"
#include "ReportForm.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include <QSet>

namespace {

// The lowest point an item reaches in its band: a text's line, a rule's lower end, a box's bottom.
double bottomOf(const ReportForm& form, const FormItem& i) {
    switch (i.kind) {
    case FormKind::Label:
    case FormKind::FirstLine:
    case FormKind::Date:
    case FormKind::Time: {
        if (i.height > 0)
            return i.top + i.height;
        // The item's own font wins over the band's, and the band's over the form's.
        ReportFont font = form.font;
        if (i.font)
            font = *i.font;
        else if (const FormBand* b = form.findBand(i.band); b && b->font)
            font = *b->font;
        // The first line counts with the font's height and each further one with the line spacing,
        // so three lines give height + 2 x spacing. The metrics are pixels, hence the conversion
        // for a millimetre form.
        const double lines = ReportTextMetrics::splitLines(i.text).size();
        const double px = ReportTextMetrics::height(font) + (lines - 1) * ReportTextMetrics::lineSpacing(font);
        return i.top + (form.unit == FormUnit::Mm ? ReportUnits::toMm(px) : px);
    }
    // A rule may have a negative height: top 20 and height -5 reach down to 20, not 15.
    case FormKind::Rule: return std::max(i.top, i.top + i.height);
    default: return i.top + i.height;
    }
}

} // namespace

namespace FormTableCheck {

QStringList problems(const ReportForm& form, const QStringList& filledNames) {
    QStringList out;
    const QString& f = form.name;
    QSet<QString> seen;
    for (const FormItem& i : form.items) {
        if (i.name.isEmpty())
            continue;
        const QString key = i.name.toCaseFolded();
        if (seen.contains(key))
            out << QStringLiteral("%1: the name %2 is used twice").arg(f, i.name);
        seen.insert(key);
    }

    const QSizeF area = form.printableSize();
    // Both values are nearly the same length, as 0.05 mm is about 0.19 px at 96 px an inch.
    const double slack = form.unit == FormUnit::Mm ? 0.05 : 0.2;
    const QSizeF page = form.landscape ? form.paperMm.transposed() : form.paperMm;
    // paperMm is in millimetres whatever the form's unit: 210 mm become about 793.7 px.
    const QSizeF pageSize = form.unit == FormUnit::Mm ? page : QSizeF(page.width() * 96 / 25.4, page.height() * 96 / 25.4);
    for (const FormItem& i : form.items) {
        const QString what = i.name.isEmpty() ? QStringLiteral("'%1'").arg(i.text.left(30)) : i.name;
        // An item without a band is measured against the whole paper, margins included; one on a
        // band gets the printable width and the band's height instead.
        double w = pageSize.width(), h = pageSize.height();
        if (!i.band.isEmpty()) {
            const FormBand* b = form.findBand(i.band);
            if (!b) {
                out << QStringLiteral("%1: %2 stands on the missing band %3").arg(f, what, i.band);
                continue;
            }
            w = area.width();
            h = b->height;
        }
        const double x = i.anchorX();
        if (x < -slack || x > w + slack || i.top < -slack || i.top > h + slack)
            out << QStringLiteral("%1: %2 is anchored at %3, %4 outside its %5 of %6 x %7")
                       .arg(f, what)
                       .arg(x)
                       .arg(i.top)
                       .arg(i.band.isEmpty() ? QStringLiteral("page") : QStringLiteral("band ") + i.band)
                       .arg(w)
                       .arg(h);
        if (!i.band.isEmpty() && bottomOf(form, i) > h + slack)
            out << QStringLiteral("%1: %2 reaches down to %3, below its band %4 of %5: it would be lost")
                       .arg(f, what)
                       .arg(bottomOf(form, i))
                       .arg(i.band)
                       .arg(h);
        if (i.font && !ReportFont::hasFace(i.font->family))
            out << QStringLiteral("%1: %2 names the font %3, which no installed face draws")
                       .arg(f, what, i.font->family);
    }

    double total = 0;
    bool oversize = false;
    for (const FormBand& b : form.bands) {
        total += b.height * form.scaleOf(b); // scaled where it would pass the paper's edge
        oversize = oversize || b.oversize;
        if (b.font && !ReportFont::hasFace(b.font->family))
            out << QStringLiteral("%1: band %2 names the font %3, which no installed face draws")
                       .arg(f, b.name, b.font->family);
    }
    if (!ReportFont::hasFace(form.font.family))
        out << QStringLiteral("%1: its font %2 is drawn by no installed face").arg(f, form.font.family);
    // Brought into the form's unit because it is added to area.height() below. It counts only when
    // some band is oversize: with 277 mm printable and a 10 mm margin, the bands may then reach
    // 287 mm.
    const double margin = form.unit == FormUnit::Mm ? form.marginsMm.bottom() : ReportUnits::mm(form.marginsMm.bottom());
    if (total > area.height() + (oversize ? margin : 0) + slack)
        out << QStringLiteral("%1: its bands are %2 high, taller than the printable %3").arg(f).arg(total).arg(area.height());

    // Folded the same way as the keys in seen, so a fill may differ from the table in case.
    for (const QString& n : filledNames)
        if (!seen.contains(n.toCaseFolded()))
            out << QStringLiteral("%1: the fill writes %2, which the table lacks").arg(f, n);
    return out;
}

} // namespace FormTableCheck
