#pragma once
#include "CorvaneError.h"
#include "ReportBand.h"
#include "ReportFont.h"
#include <QHash>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Query;

// A report: page settings, bands and their controls, and optionally the records its detail band prints.
// Build it (add bands and controls, set captions), then hand it to ReportOutput (preview, print, PDF)
// or to ReportLayout (pages of items). A report can be laid out any number of times; each layout reads
// the captions and records as they stand then.
//
// Units: design pixels of 1/96 inch throughout (ReportUnits::mm converts millimetres).
// Defaults: A4 portrait, 10 mm margins, one column, Arial 10 pt, printed also when it has no record.
class Report {
public:
    explicit Report(const QString& title = {});
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString title; // the print job's name
    // Which of the kept printer choices the report prints on: a choice made in its set-up dialog stays
    // with the reports of the same key for the run. Empty: the one shared by all other reports.
    QString printerKey;
    bool landscape = false;
    QSizeF paperMm{210.0, 297.0}; // the paper, portrait, in millimetres
    QMarginsF margins;            // left, top, right, bottom in design pixels
    int columns = 1;              // detail bands flow down one column after the other
    double columnSpace = 0;       // between columns, design pixels
    ReportFont font;              // taken by controls without a font of their own
    bool printIfEmpty = true;     // bound to no record: still print title, headers, summary and footer
    // A form keeps its page on any paper it is printed on, scaled down to fit where it must; a list
    // (false) is laid out anew on the paper chosen.
    bool keepsPage = false;

    void setMarginsMm(double left, double top, double right, double bottom);
    void setMarginsMm(double all) { setMarginsMm(all, all, all, all); }

    // The page in the report's orientation, and the area inside the margins, in design pixels.
    QSizeF pageSize() const;
    QRectF printableRect() const;

    ReportBand& addBand(ReportBandType type, double height, const QString& name = {});
    const std::vector<std::unique_ptr<ReportBand>>& bands() const { return m_bands; }
    ReportBand* band(const QString& name) const;
    // Controls placed on the page itself rather than on a band: positioned from the page's top-left
    // corner and printed at the end of every page, over the bands.
    ReportBand& pageControls() { return m_page; }
    const ReportBand& pageControls() const { return m_page; }

    // Every label and memo fits its room (ReportFit) as a form's texts do; labels marked fixedText are
    // only ever narrowed. Called once its controls are added.
    void fitTexts();

    // The control of that name (on a band or the page), or nullptr. Names are matched without regard
    // to case, through an index built at the first look-up after controls were added.
    ReportControl* find(const QString& name) const;
    // The control of that name and kind; throws CorvaneError when there is none.
    template <class T> T& control(const QString& name) const {
        if (auto* t = dynamic_cast<T*>(find(name)))
            return *t;
        throw CorvaneError(QStringLiteral("The report has no control %1.").arg(name), title);
    }

    // Binds the detail bands to records: first() moves to the first record and next() to the following
    // one, each returning false when there is none. The bands' beforePrint and the labels' dataText read
    // the current record.
    void bindRecords(std::function<bool()> first, std::function<bool()> next);
    // Binds to the rows of query, from its first row; a closed query has none. The query must
    // outlive the binding.
    void bindQuery(Query& query);
    // Binds to count records; select(i) (0-based) makes record i current before its bands print.
    void bindRecordCount(int count, std::function<void(int)> select = {});
    void unbind();
    bool isBound() const { return bool(m_first); }
    bool firstRecord() const { return m_first(); }
    bool nextRecord() const { return m_next(); }

private:
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    ReportBand m_page{ReportBandType::Detail, 0, QStringLiteral("page")};
    std::function<bool()> m_first, m_next;
    mutable QHash<QString, ReportControl*> m_index;
    mutable size_t m_indexed = 0; // controls counted when the index was built
    size_t controlCount() const;
};
