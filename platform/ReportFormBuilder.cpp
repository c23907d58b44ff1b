/*
 * Copies a form's page setup into a new Report, adds its bands, then puts a control on a band for
 * each item. Bands come first because items look them up by name; an item without a band goes to
 * the report's page controls. Positions, sizes, fonts and pen widths all take the scale of the
 * item's band, so a scaled band keeps its layout. An item naming a band the report lacks ends the
 * build with a CorvaneError.
 */
#include "ReportFormBuilder.h"
#include "CorvaneError.h"
#include "Report.h"
#include "ReportArtwork.h"
#include "ReportForm.h"
#include "ReportImage.h"
#include "ReportLabel.h"
#include "ReportLine.h"
#include "ReportMemo.h"
#include "ReportShape.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"

namespace {

class Builder {
public:
    explicit Builder(const ReportForm& f) : m_f(f) {}

    std::unique_ptr<Report> run() {
        auto r = std::make_unique<Report>(m_f.title.isEmpty() ? m_f.name : m_f.title);
        r->printerKey = m_f.printerKey;
        r->paperMm = m_f.paperMm;
        r->landscape = m_f.landscape;
        r->setMarginsMm(m_f.marginsMm.left(), m_f.marginsMm.top(), m_f.marginsMm.right(), m_f.marginsMm.bottom());
        r->font = m_f.font;
        // Without this, a bound report with no records would be laid out as a document with no
        // pages.
        r->printIfEmpty = true;
        r->keepsPage = true;
        for (const FormBand& fb : m_f.bands) {
            // The height takes the same scale as the items in addControl: at scale 0.5 a band of
            // 100 px becomes 50, and an item at 40 lands at 20.
            ReportBand& b = r->addBand(fb.type, m_f.px(fb.height) * m_f.scaleOf(fb), fb.name);
            b.frame = fb.frame;
            b.color = fb.color;
        }
        // Boxes first, then the rest, each in stored order.
        for (int pass = 0; pass < 2; ++pass)
            for (const FormItem& i : m_f.items) {
                const bool isBox = i.kind == FormKind::Box;
                // With boxesFirst, pass 0 skips what is not a box and pass 1 skips the boxes, so
                // each item is added once and the boxes lie beneath.
                if (m_f.boxesFirst && (pass == 0) != isBox)
                    continue;
                // Pass 0 has already added everything in this case.
                if (!m_f.boxesFirst && pass == 1)
                    continue;
                ReportBand& band = i.band.isEmpty() ? r->pageControls() : bandOf(*r, i.band);
                addControl(band, i);
            }
        return r;
    }

private:
    ReportBand& bandOf(const Report& r, const QString& name) const {
        if (ReportBand* b = r.band(name))
            return *b;
        throw CorvaneError(QStringLiteral("The form %1 has no band %2.").arg(m_f.name, name), m_f.name);
    }

    const FormBand* bandOf(const FormItem& i) const { return i.band.isEmpty() ? nullptr : m_f.findBand(i.band); }

    // Items on the page itself have no band and keep scale 1.
    double scaleOf(const FormItem& i) const {
        const FormBand* b = bandOf(i);
        return b ? m_f.scaleOf(*b) : 1.0;
    }

    // The item's own font wins, then its band's, then the form's. The size is scaled last, so 10
    // at scale 0.5 gives 5.
    ReportFont fontOf(const FormItem& i) const {
        ReportFont f = m_f.font;
        if (i.font)
            f = *i.font;
        else if (const FormBand* b = bandOf(i); b && b->font)
            f = *b->font;
        f.size *= scaleOf(i);
        return f;
    }

    bool fits(const FormItem& i) const { return m_f.fitted.count(i.kind) > 0; }

    void textStyle(ReportLabel& l, const FormItem& i) const {
        l.setFont(fontOf(i));
        l.fit = fits(i);
        // Only unnamed labels and line blocks count as fixed; dates, times and first-line cells do
        // not, even without a name.
        l.fixedText = i.name.isEmpty() && (i.kind == FormKind::Label || i.kind == FormKind::Lines);
        l.transparent = !i.opaque;
        l.color = i.color;
        l.frame = i.frame;
        l.alignment = i.align;
        l.enabled = i.enabled;
    }

    void addControl(ReportBand& band, const FormItem& i) const {
        const double k = scaleOf(i);
        const double x = m_f.px(i.left) * k, y = m_f.px(i.top) * k, w = m_f.px(i.width) * k,
                     h = m_f.px(i.height) * k;
        switch (i.kind) {
        case FormKind::Label:
        case FormKind::Date:
        case FormKind::Time: {
            auto& l = band.addLabel(i.name, x, y, i.text);
            textStyle(l, i);
            // The label stays auto-sized, so this width does not clip; it only sets the right edge
            // or centre to which the text is aligned.
            l.width = w;
            // A height of zero or less becomes one line of the label's font, so textStyle must
            // have set that font before.
            l.height = h > 0 ? h : ReportTextMetrics::height(l.font);
            l.lineBreaks = true;
            if (i.kind == FormKind::Date)
                l.sysData = ReportSysData::Date;
            else if (i.kind == FormKind::Time)
                l.sysData = ReportSysData::Time;
            return;
        }
        case FormKind::Lines: {
            auto& l = band.addLabel(i.name, x, y, i.text);
            textStyle(l, i);
            l.setFixed(w, h, true);
            return;
        }
        case FormKind::FirstLine: {
            auto& l = band.addLabel(i.name, x, y, i.text);
            textStyle(l, i);
            l.setFirstLine(w, h > 0 ? h : ReportTextMetrics::height(l.font));
            return;
        }
        case FormKind::Memo: {
            auto& m = band.addMemo(i.name, x, y, w, h);
            m.setFont(fontOf(i));
            m.fit = fits(i);
            m.lines = i.text.isEmpty() ? QStringList() : ReportTextMetrics::splitLines(i.text);
            m.wordWrap = i.wrap;
            m.transparent = !i.opaque;
            m.color = i.color;
            m.frame = i.frame;
            m.alignment = i.align;
            m.enabled = i.enabled;
            return;
        }
        case FormKind::Rule: {
            // Width and height are the offset to the end point, so a zero height gives a level
            // line.
            auto& l = band.addLine(i.name, QPointF(x, y), QPointF(x + w, y + h));
            l.pen = i.pen;
            l.penWidth = i.penWidth * k;
            l.enabled = i.enabled;
            return;
        }
        case FormKind::Box: {
            auto& s = band.addRectangle(i.name, x, y, w, h);
            s.pen = i.pen;
            s.penWidth = i.penWidth * k;
            s.brush = i.brush;
            s.enabled = i.enabled;
            return;
        }
        case FormKind::Picture: {
            auto& p = band.addImage(i.name, x, y, w, h);
            // The image draws nothing until it has a picture; the stretch set here also decides
            // how loadPicture reads one.
            p.stretch = i.stretch;
            p.enabled = i.enabled;
            return;
        }
        case FormKind::Art: {
            auto& a = band.add(std::make_unique<ReportArtwork>(i.name, x, y, w, h));
            a.art = i.art;
            a.enabled = i.enabled;
            return;
        }
        }
    }

    const ReportForm& m_f;
};

} // namespace

namespace ReportFormBuilder {
std::unique_ptr<Report> build(const ReportForm& form) { return Builder(form).run(); }
} // namespace ReportFormBuilder
