/*
 * Collects a fill's output as a list of writes and later carries them out on a report. The
 * recording methods check nothing; names and control types are tested in applyTo, which goes
 * through the list twice. The first pass finds each control and loads each picture, the second
 * assigns, so an error thrown in the first leaves the report untouched. Writes are carried out in
 * the order they were recorded, so a later one to the same property wins.
 */
#include "PedigreeTexts.h"

#include "CorvaneError.h"
#include "Report.h"
#include "ReportImage.h"
#include "ReportLabel.h"
#include "ReportMemo.h"
#include "ReportShape.h"

void PedigreeTexts::caption(const QString& label, const QString& text) {
    m_writes.push_back({Kind::Caption, label, text, {}, clNone, Unreadable::Fails});
}

void PedigreeTexts::lines(const QString& memo, const QStringList& lines) {
    m_writes.push_back({Kind::Lines, memo, {}, lines, clNone, Unreadable::Fails});
}

void PedigreeTexts::colour(const QString& control, TColor c) {
    m_writes.push_back({Kind::Colour, control, {}, {}, c, Unreadable::Fails});
}

void PedigreeTexts::picture(const QString& image, const QString& hostPath, Unreadable unreadable) {
    m_writes.push_back({Kind::Picture, image, hostPath, {}, clNone, unreadable});
}

void PedigreeTexts::show(const QString& control, bool shown) {
    // The flag travels in the text field: "1" for shown, empty for hidden. applyTo only tests
    // whether it is empty.
    m_writes.push_back({Kind::Shown, control, shown ? QStringLiteral("1") : QString(), {}, clNone, Unreadable::Fails});
}

QStringList PedigreeTexts::applyTo(Report& report) const {
    QStringList unreadable;
    // Every control is found first: a name the layout lacks changes nothing.
    std::vector<ReportControl*> targets;
    std::vector<QImage> pictures(m_writes.size());
    targets.reserve(m_writes.size());
    for (const Write& w : m_writes) {
        ReportControl* c = report.find(w.control);
        // A dynamic_cast of a null pointer gives null, so a name that was not found fails here in
        // the same way as a control of the wrong type.
        const bool fits = (w.kind == Kind::Caption && dynamic_cast<ReportLabel*>(c)) ||
                          (w.kind == Kind::Lines && dynamic_cast<ReportMemo*>(c)) ||
                          (w.kind == Kind::Picture && dynamic_cast<ReportImage*>(c)) ||
                          (w.kind == Kind::Shown && c) ||
                          (w.kind == Kind::Colour && (dynamic_cast<ReportLabel*>(c) || dynamic_cast<ReportMemo*>(c) ||
                                                      dynamic_cast<ReportShape*>(c)));
        if (!fits)
            throw CorvaneError(QStringLiteral("The report has no control %1.").arg(w.control), report.title);
        if (w.kind == Kind::Picture && !w.text.isEmpty()) {
            // Read before anything is written: an unreadable file leaves the layout as it was.
            auto* image = static_cast<ReportImage*>(c);
            // The file is loaded into a throwaway image of the same place, size and stretch, so
            // that the report's own image is not touched while later writes can still fail.
            ReportImage probe(image->name, image->left, image->top, image->width, image->height);
            probe.stretch = image->stretch;
            try {
                probe.loadPicture(w.text);
            } catch (const CorvaneError& e) {
                if (w.unreadable == Unreadable::Fails)
                    throw;
                unreadable << e.message();
            }
            // targets has not yet received this write's control, so its size is the index of the
            // current write: for the third write it is 2.
            pictures[targets.size()] = probe.picture;
        }
        targets.push_back(c);
    }
    for (size_t i = 0; i < m_writes.size(); ++i) {
        const Write& w = m_writes[i];
        ReportControl* c = targets[i];
        switch (w.kind) {
        case Kind::Caption:
            // The casts in this switch rely on the first pass having matched each kind to its
            // control's type. A new kind needs its test there as well as a case here.
            static_cast<ReportLabel*>(c)->caption = w.text;
            break;
        case Kind::Lines:
            static_cast<ReportMemo*>(c)->lines = w.lines;
            break;
        case Kind::Picture:
            static_cast<ReportImage*>(c)->picture = pictures[i];
            break;
        case Kind::Shown:
            c->enabled = !w.text.isEmpty();
            break;
        case Kind::Colour:
            if (auto* l = dynamic_cast<ReportLabel*>(c)) {
                l->color = w.color;
                // The background colour would not show on a control left transparent.
                l->transparent = false;
            } else if (auto* m = dynamic_cast<ReportMemo*>(c)) {
                m->color = w.color;
                m->transparent = false;
            } else {
                static_cast<ReportShape*>(c)->brush = w.color;
            }
            break;
        }
    }
    return unreadable;
}

const PedigreeTexts::Write* PedigreeTexts::last(Kind kind, const QString& control) const {
    // Searched from the end, so the answer is the write that stands after applyTo. Names are
    // compared without regard to case.
    for (auto it = m_writes.rbegin(); it != m_writes.rend(); ++it)
        if (it->kind == kind && it->control.compare(control, Qt::CaseInsensitive) == 0)
            return &*it;
    return nullptr;
}

QString PedigreeTexts::captionOf(const QString& label) const {
    const Write* w = last(Kind::Caption, label);
    return w ? w->text : QString();
}

QStringList PedigreeTexts::linesOf(const QString& memo) const {
    const Write* w = last(Kind::Lines, memo);
    return w ? w->lines : QStringList();
}

bool PedigreeTexts::has(const QString& control) const {
    for (const Write& w : m_writes)
        if (w.control.compare(control, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
