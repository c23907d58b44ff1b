/*
 * Holds a report's page geometry, its bands with their controls, and the two callbacks that step
 * through its records. Look-ups of controls by name and fitTexts go over both the bands and the
 * page's own controls. bindQuery and bindRecordCount each wrap their source in a first/next pair
 * and pass it to bindRecords, so a layout needs only firstRecord and nextRecord, whatever the
 * source.
 */
#include "Report.h"
#include "Query.h"
#include "ReportLabel.h"
#include "ReportMemo.h"
#include "ReportUnits.h"

Report::Report(const QString& t) : title(t) { setMarginsMm(10); }

void Report::setMarginsMm(double left, double top, double right, double bottom) {
    using ReportUnits::mm;
    margins = QMarginsF(mm(left), mm(top), mm(right), mm(bottom));
}

QSizeF Report::pageSize() const {
    const QSizeF portrait(ReportUnits::mm(paperMm.width()), ReportUnits::mm(paperMm.height()));
    return landscape ? portrait.transposed() : portrait;
}

QRectF Report::printableRect() const { return QRectF(QPointF(0, 0), pageSize()).marginsRemoved(margins); }

ReportBand& Report::addBand(ReportBandType type, double height, const QString& name) {
    m_bands.push_back(std::make_unique<ReportBand>(type, height, name));
    // Bands are held by pointer, so this reference stays valid when later bands make the vector
    // grow.
    return *m_bands.back();
}

ReportBand* Report::band(const QString& name) const {
    for (const auto& b : m_bands)
        if (b->name.compare(name, Qt::CaseInsensitive) == 0)
            return b.get();
    return nullptr;
}

size_t Report::controlCount() const {
    size_t n = m_page.controls().size();
    for (const auto& b : m_bands)
        n += b->controls().size();
    return n;
}

ReportControl* Report::find(const QString& name) const {
    const QString key = name.toCaseFolded();
    const size_t count = controlCount();
    // Only a changed count rebuilds the index; a rename leaves it stale, which the key check below
    // catches.
    if (count != m_indexed) {
        // Later controls of a name do not hide the first one, as a search in print order finds it.
        m_index.clear();
        m_index.reserve(qsizetype(count));
        auto add = [this](const ReportBand& b) {
            const auto& cs = b.controls();
            for (auto c = cs.rbegin(); c != cs.rend(); ++c) // insert replaces: walk backwards
                if (!(*c)->name.isEmpty())
                    m_index.insert((*c)->name.toCaseFolded(), c->get());
        };
        // Filled from last to first: the page, then the bands backwards. With one name on both the
        // first and the third band, the first band's control is inserted later and wins.
        add(m_page);
        for (auto it = m_bands.rbegin(); it != m_bands.rend(); ++it)
            add(**it);
        m_indexed = count;
    }
    ReportControl* c = m_index.value(key);
    if (c && c->name.toCaseFolded() == key)
        return c;
    // A control renamed since the index was built.
    for (const auto& b : m_bands)
        if (auto* found = b->find(name))
            return found;
    return m_page.find(name);
}

void Report::bindRecords(std::function<bool()> first, std::function<bool()> next) {
    m_first = std::move(first);
    m_next = std::move(next);
}

void Report::bindQuery(Query& query) {
    bindRecords(
        [&query] {
            if (!query.Active())
                return false;
            query.First();
            return !query.Eof();
        },
        [&query] {
            query.Next();
            return !query.Eof();
        });
}

void Report::bindRecordCount(int count, std::function<void(int)> select) {
    // Both callbacks, and any copies of them, must share one position, hence the shared pointers.
    auto index = std::make_shared<int>(0);
    auto sel = std::make_shared<std::function<void(int)>>(std::move(select));
    auto go = [count, index, sel](int i) {
        *index = i;
        // Past the end select is not called. With count 2, first selects 0, next selects 1 and the
        // following next returns false; with count 0 first already does.
        if (i >= count)
            return false;
        if (*sel)
            (*sel)(i);
        return true;
    };
    bindRecords([go] { return go(0); }, [go, index] { return go(*index + 1); });
}

void Report::unbind() {
    // Check isBound() before stepping: firstRecord() and nextRecord() on these emptied functions
    // throw std::bad_function_call.
    m_first = nullptr;
    m_next = nullptr;
}

void Report::fitTexts() {
    auto mark = [](const ReportBand& b) {
        for (const auto& c : b.controls()) {
            if (auto* l = dynamic_cast<ReportLabel*>(c.get()))
                l->fit = true;
            else if (auto* m = dynamic_cast<ReportMemo*>(c.get()))
                m->fit = true;
        }
    };
    for (const auto& b : m_bands)
        mark(*b);
    mark(m_page);
}
