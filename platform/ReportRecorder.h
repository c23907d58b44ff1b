#pragma once
#include "ReportCanvas.h"
#include "ReportDocument.h"
#include <QString>
#include <vector>

class Report;

// The recording canvas of the tests: every drawn item with its page, in drawing order.
class ReportRecorder : public ReportCanvas {
public:
    struct Entry {
        int page = 0; // 0-based
        ReportItem item;
        QString kind() const { return QString::fromLatin1(ReportItem::kindName(item.kind)); }
    };

    void beginPage(int pageIndex, const QSizeF& size, bool landscape) override;
    void draw(const ReportItem& item) override;

    int pageCount() const { return m_pages; }
    const std::vector<Entry>& entries() const { return m_entries; }
    // The text items, optionally of one page only.
    std::vector<Entry> texts(int page = -1) const;
    // The first text item drawn by the control of that name (nullptr when none).
    const Entry* text(const QString& control, int page = -1) const;
    // One line per item: "page kind control x,y wxh 'text' font colours", positions in mm, for
    // failure messages and eyeballing.
    QString dump() const;

    // Lays out report, renders it on a recorder and returns the recorder.
    static ReportRecorder record(const Report& report);
    static ReportRecorder record(const ReportDocument& doc);

private:
    int m_pages = 0;
    int m_current = 0;
    std::vector<Entry> m_entries;
};
