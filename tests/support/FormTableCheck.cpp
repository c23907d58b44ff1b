#include "FormTableCheck.h"
#include "ReportForm.h"
#include <QSet>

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
    const double slack = form.unit == FormUnit::Mm ? 0.05 : 0.2;
    const QSizeF page = form.landscape ? form.paperMm.transposed() : form.paperMm;
    const QSizeF pageSize = form.unit == FormUnit::Mm ? page : QSizeF(page.width() * 96 / 25.4, page.height() * 96 / 25.4);
    for (const FormItem& i : form.items) {
        const QString what = i.name.isEmpty() ? QStringLiteral("'%1'").arg(i.text.left(30)) : i.name;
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
        if (i.font && !ReportFont::hasFace(i.font->family))
            out << QStringLiteral("%1: %2 names the font %3, which no installed face draws")
                       .arg(f, what, i.font->family);
    }

    double total = 0;
    bool oversize = false;
    for (const FormBand& b : form.bands) {
        total += b.height;
        oversize = oversize || b.oversize;
        if (b.font && !ReportFont::hasFace(b.font->family))
            out << QStringLiteral("%1: band %2 names the font %3, which no installed face draws")
                       .arg(f, b.name, b.font->family);
    }
    if (!ReportFont::hasFace(form.font.family))
        out << QStringLiteral("%1: its font %2 is drawn by no installed face").arg(f, form.font.family);
    if (!oversize && total > area.height() + slack)
        out << QStringLiteral("%1: its bands are %2 high, taller than the printable %3").arg(f).arg(total).arg(area.height());

    for (const QString& n : filledNames)
        if (!seen.contains(n.toCaseFolded()))
            out << QStringLiteral("%1: the fill writes %2, which the table lacks").arg(f, n);
    return out;
}

} // namespace FormTableCheck
