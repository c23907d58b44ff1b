/*
 * Builds a form's bands and items as plain data and answers questions of geometry about them:
 * where an item is anchored, where a row stands, how large the printable area is, by what factor a
 * band shrinks. The item helpers end in add(), so the order of calls is the stored order. The
 * references they return point into growing vectors and are meant for chaining style calls at
 * once: the next item or band added may move the elements and leave an older reference dangling.
 */
#include "ReportForm.h"
#include "ReportUnits.h"

// Only the kinds listed follow align. A FirstLine cell aligns its text within its width, yet its
// anchor stays at left. For a label at left 150, rightTo(200) stores a width of 50, which brings
// the anchor back to 200.
double FormItem::anchorX() const {
    switch (kind) {
    case FormKind::Label:
    case FormKind::Date:
    case FormKind::Time:
        if (align == ReportAlignment::Center)
            return left + width / 2;
        if (align == ReportAlignment::Right)
            return left + width;
        return left;
    default: return left;
    }
}

// The row's own entry wins, then the list, then the pitch. Once tops are listed the pitch is out
// of play: a row past the end of the list stands at 0. With first 20 and pitch 15, row 3 stands at
// 20 + 15 * 2 = 50.
double FormRows::topOf(int k) const {
    if (auto it = top.find(k); it != top.end())
        return it->second;
    if (!tops.empty())
        return k >= 1 && size_t(k) <= tops.size() ? tops[size_t(k - 1)] : 0.0;
    return first + pitch * (k - 1);
}

// Takes its number in the same order as topOf() takes a place: own entry, list, series. With base
// 5 and step 3, row 3 is prefix + 11.
QString FormRowCell::nameOf(int k) const {
    int n = 0;
    if (auto it = number.find(k); it != number.end())
        n = it->second;
    else if (!numbers.empty())
        n = k >= 1 && size_t(k) <= numbers.size() ? numbers[size_t(k - 1)] : 0;
    else if (base != 0 || step != 0)
        n = base + step * (k - 1);
    // Zero means no number, whether it was listed, computed or left by a row past the end of
    // numbers: the row then carries the template's own name, prefix not added.
    if (n == 0)
        return item.name;
    return prefix + QString::number(n);
}

std::set<FormKind> ReportForm::fittingKinds() {
    return {FormKind::Label, FormKind::Lines, FormKind::FirstLine, FormKind::Memo, FormKind::Date, FormKind::Time};
}

FormBand& ReportForm::band(const QString& bandName, ReportBandType type, double height) {
    FormBand b;
    b.name = bandName;
    b.type = type;
    b.height = height;
    bands.push_back(std::move(b));
    return bands.back();
}

const FormBand* ReportForm::findBand(const QString& bandName) const {
    for (const FormBand& b : bands)
        if (b.name.compare(bandName, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

FormItem& ReportForm::add(FormItem item) {
    items.push_back(std::move(item));
    return items.back();
}

namespace {
FormItem item(FormKind kind, const QString& name, const QString& band, double left, double top, double w = 0,
              double h = 0) {
    FormItem i;
    i.kind = kind;
    i.name = name;
    i.band = band;
    i.left = left;
    i.top = top;
    i.width = w;
    i.height = h;
    return i;
}
} // namespace

FormItem& ReportForm::text(const QString& band, double left, double top, const QString& caption) {
    FormItem i = item(FormKind::Label, {}, band, left, top);
    i.text = caption;
    return add(std::move(i));
}

FormItem& ReportForm::cell(const QString& name, const QString& band, double left, double top,
                           const QString& caption) {
    FormItem i = item(FormKind::Label, name, band, left, top);
    i.text = caption;
    return add(std::move(i));
}

FormItem& ReportForm::lines(const QString& band, double left, double top, double w, double h, const QString& text) {
    FormItem i = item(FormKind::Lines, {}, band, left, top, w, h);
    i.text = text;
    return add(std::move(i));
}

FormItem& ReportForm::firstLine(const QString& name, const QString& band, double left, double top, double w) {
    return add(item(FormKind::FirstLine, name, band, left, top, w));
}

FormItem& ReportForm::memo(const QString& name, const QString& band, double left, double top, double w, double h) {
    return add(item(FormKind::Memo, name, band, left, top, w, h));
}

// Stored as a start and an offset, so width or height is negative for a rule that runs left or up.
FormItem& ReportForm::rule(const QString& band, double x1, double y1, double x2, double y2) {
    return add(item(FormKind::Rule, {}, band, x1, y1, x2 - x1, y2 - y1));
}

FormItem& ReportForm::box(const QString& band, double left, double top, double w, double h) {
    return add(item(FormKind::Box, {}, band, left, top, w, h));
}

FormItem& ReportForm::picture(const QString& name, const QString& band, double left, double top, double w,
                              double h) {
    return add(item(FormKind::Picture, name, band, left, top, w, h));
}

FormItem& ReportForm::art(const QString& name, const QString& band, double left, double top, double w, double h,
                          ReportArtPtr a) {
    FormItem i = item(FormKind::Art, name, band, left, top, w, h);
    i.art = std::move(a);
    return add(std::move(i));
}

FormItem& ReportForm::date(const QString& name, const QString& band, double left, double top) {
    return add(item(FormKind::Date, name, band, left, top));
}

FormItem& ReportForm::time(const QString& name, const QString& band, double left, double top) {
    return add(item(FormKind::Time, name, band, left, top));
}

void ReportForm::ruleSeries(const QString& band, double x1, double y1, double x2, double y2, double pitch, int count,
                            const QString& namePrefix) {
    const bool horizontal = y1 == y2;
    for (int k = 1; k <= count; ++k) {
        const double d = pitch * (k - 1);
        // Both ends move by the same distance, so length and slant stay. With y 100, pitch 20 and
        // count 3 the rules lie at 100, 120 and 140. The reference is used before the next rule is
        // added, while it still holds.
        FormItem& r = horizontal ? rule(band, x1, y1 + d, x2, y2 + d) : rule(band, x1 + d, y1, x2 + d, y2);
        if (!namePrefix.isEmpty())
            r.name = namePrefix + QString::number(k);
    }
}

void ReportForm::rows(const FormRows& r, const std::vector<FormRowCell>& cells) {
    for (int k = 1; k <= r.count; ++k) {
        const double rowTop = r.topOf(k);
        for (const FormRowCell& c : cells) {
            // A fresh copy for each row, so that what one row changes does not carry over into the
            // next. The band of the rows replaces the template's.
            FormItem i = c.item;
            i.band = r.band;
            i.name = c.nameOf(k);
            // A listed top is the item's final place in the band: neither the row's top nor the
            // template's is added to it. Otherwise a row at 50 and a template top of 3 give 53.
            if (auto it = c.top.find(k); it != c.top.end())
                i.top = it->second;
            else
                i.top = rowTop + c.item.top;
            if (auto it = c.left.find(k); it != c.left.end())
                i.left = it->second; // the whole item moves: a right-aligned one's right end too
            if (c.text)
                i.text = c.text(k);
            add(std::move(i));
        }
    }
}

double ReportForm::px(double value) const { return unit == FormUnit::Mm ? ReportUnits::mm(value) : value; }

QSizeF ReportForm::printableSize() const {
    // Only the paper turns, not the margins: left stays the left of the turned page. A4 landscape
    // with margins of 10 mm leaves 277 x 190 mm.
    QSizeF paper = landscape ? paperMm.transposed() : paperMm;
    const QSizeF mm(paper.width() - marginsMm.left() - marginsMm.right(),
                    paper.height() - marginsMm.top() - marginsMm.bottom());
    if (unit == FormUnit::Mm)
        return mm;
    return QSizeF(ReportUnits::mm(mm.width()), ReportUnits::mm(mm.height()));
}

double ReportForm::scaleOf(const FormBand& b) const {
    if (!b.oversize || b.height <= 0)
        return 1.0;
    double room = printableSize().height();
    // The band is told from the others by address, so b must be an element of bands: for a copy,
    // its own height would be taken off the room too.
    for (const FormBand& other : bands)
        if (&other != &b)
            room -= other.height;
    // Into the bottom margin it still prints; past the paper's edge it would be lost.
    const double margin = unit == FormUnit::Mm ? marginsMm.bottom() : ReportUnits::mm(marginsMm.bottom());
    // With 250 mm of room and a margin of 10, a band of 255 prints at full size, while one of 270
    // prints at 250 / 270, about 0.93, and ends at the margin. Where the other bands leave no room
    // the factor stays 1.
    return room > 0 && b.height > room + margin ? room / b.height : 1.0;
}

QStringList ReportForm::names() const {
    QStringList out;
    for (const FormItem& i : items)
        if (!i.name.isEmpty())
            out << i.name;
    return out;
}

// Case does not count, and of items with the same name the first stored is found. The pointer
// holds only until items changes.
const FormItem* ReportForm::find(const QString& itemName) const {
    for (const FormItem& i : items)
        if (i.name.compare(itemName, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}
