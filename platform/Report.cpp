#include "Report.h"
#include "Query.h"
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
    return *m_bands.back();
}

ReportBand* Report::band(const QString& name) const {
    for (const auto& b : m_bands)
        if (b->name.compare(name, Qt::CaseInsensitive) == 0)
            return b.get();
    return nullptr;
}

ReportControl* Report::find(const QString& name) const {
    for (const auto& b : m_bands)
        if (auto* c = b->find(name))
            return c;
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
    auto index = std::make_shared<int>(0);
    auto sel = std::make_shared<std::function<void(int)>>(std::move(select));
    auto go = [count, index, sel](int i) {
        *index = i;
        if (i >= count)
            return false;
        if (*sel)
            (*sel)(i);
        return true;
    };
    bindRecords([go] { return go(0); }, [go, index] { return go(*index + 1); });
}

void Report::unbind() {
    m_first = nullptr;
    m_next = nullptr;
}
