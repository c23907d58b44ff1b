/*
 * Prints a season's entries as a report with one line per entry. A single column table drives both
 * the heads and the data cells, and the constructor turns it into a layout once. The cells hold
 * functions that read ADOQuery1's current record, so the same layout serves any season. For a
 * preview the query is reopened for that season, bound to the report, shown, then unbound and
 * closed.
 */
#include "TYearResults.h"
#include "Application.h"
#include "Connection.h"
#include "Dialogs.h"
#include "OneLine.h"
#include "PrintedValue.h"
#include "Query.h"
#include "ReportLabel.h"
#include "ReportOutput.h"
#include "ReportUnits.h"

using ReportUnits::mm;

namespace {

QString field(Query& q, const char* name) {
    return q.FieldByName(QLatin1String(name)).AsString();
}

QString dash() {
    return QStringLiteral("-");
}

constexpr double ColumnGap = 3; // mm kept free at the right of each column

} // namespace

// The table is built on the first call and shared afterwards. Its text functions capture nothing,
// which is what lets them be stored as plain function pointers; the query reaches them as an
// argument. The widths add up to 277 mm, exactly the 297 mm of a landscape A4 page less two 10 mm
// margins, so widening one column means narrowing another.
const std::vector<TYearResults::Column>& TYearResults::columns() {
    using A = ReportAlignment;
    static const std::vector<Column> table{
        {"Racepoint", 44, A::Left, [](Query& q) { return OneLine::shown(field(q, "fullracepoint")); }},
        {"Distance", 18, A::Right, [](Query& q) { return field(q, "distance"); }},
        {"Velocity", 20, A::Right, [](Query& q) { return field(q, "velocity"); }},
        {"Result Club", 25, A::Left, [](Query& q) { return field(q, "result"); }},
        {"Section", 16, A::Center, [](Query& q) { return field(q, "sect"); }},
        {"Fed", 14, A::Center, [](Query& q) { return field(q, "fed"); }},
        {"Clock Bird", 36, A::Left,
         [](Query& q) {
             return PrintedValue::join({field(q, "prefix"), field(q, "ringyear"), field(q, "ringno")}, dash());
         }},
        {"Description", 36, A::Left,
         [](Query& q) { return PrintedValue::join({field(q, "color"), field(q, "sex")}, dash()); }},
        {"Sire", 34, A::Left, [](Query& q) { return field(q, "sire"); }},
        {"Dam", 34, A::Left, [](Query& q) { return field(q, "dam"); }},
    };
    return table;
}

TYearResults::TYearResults(Connection& database1, QWidget* parent)
    : TForm(parent), QuickRep1(QStringLiteral("Season Results")) {
    setCaption("Season Results");
    ADOQuery1 = new Query(database1, this);
    ADOQuery1->setObjectName("ADOQuery1");
    buildLayout();
}

TYearResults::~TYearResults() = default;

void TYearResults::buildLayout() {
    Report& r = QuickRep1;
    r.landscape = true;
    r.setMarginsMm(10);
    r.font = ReportFont::arial(10);
    r.printIfEmpty = true;

    auto& title = r.addBand(ReportBandType::Title, mm(16), QStringLiteral("TitleBand1"));
    QRLabel1 = &title.addLabel(QStringLiteral("QRLabel1"), 0, mm(1), QStringLiteral("Season Results"));
    QRLabel1->setFont(ReportFont::arial(12, true));
    auto& detail = r.addBand(ReportBandType::Detail, mm(5.5), QStringLiteral("DetailBand1"));

    // Running left edge in millimetres: Racepoint starts at 0 with 44 - 3 = 41 mm for its text,
    // Distance starts at 44, Velocity at 62.
    double left = 0;
    int n = 1;
    for (const Column& c : columns()) {
        auto& head =
            title.addLabel(QStringLiteral("QRLabelHead%1").arg(n), mm(left), mm(9.5), QLatin1String(c.head));
        head.setFont(ReportFont::arial(10, true)).setFixed(mm(c.width - ColumnGap), mm(5), false);
        head.setAlignment(c.alignment);
        head.fixedText = true;
        auto& cell = detail.addLabel(QStringLiteral("QRDBText%1").arg(n), mm(left), mm(0.5));
        cell.setFixed(mm(c.width - ColumnGap), mm(5), false);
        cell.setAlignment(c.alignment);
        // The closure keeps its own copy of the function pointer and finds ADOQuery1 through this
        // at each call, so a cell gives the text of whatever record is current then.
        const auto text = c.text;
        cell.dataText = [this, text] { return text(*ADOQuery1); };
        left += c.width;
        ++n;
    }
    r.fitTexts();
}

// The join drops an entry without a matching bird, and the last condition drops one whose result
// is null or empty. Where no race has the entry's raceno, or that race's racepoint is null,
// coalesce falls back on the entry's own racepoint. Entries of the same date are kept in rowid
// order.
void TYearResults::openSeason(const QString& season) {
    ADOQuery1->Close();
    // An entry holds only the first 35 characters of its race's racepoint: the race's own prints,
    // ending in "…" where its column cuts it.
    ADOQuery1->setSQL(QStringLiteral("SELECT raceentry.*, birds.sire, birds.dam,\n"
                                     "coalesce((select races.racepoint from races where "
                                     "races.xkey=raceentry.raceno), raceentry.racepoint) as fullracepoint\n"
                                     "FROM raceentry, birds\n"
                                     "WHERE raceentry.prefix=birds.prefix and "
                                     "raceentry.ringyear=birds.ringyear and raceentry.ringno=birds.number "
                                     "and raceentry.season=? and raceentry.result <> ''\n"
                                     "ORDER BY raceentry.racedate, raceentry.rowid;"));
    ADOQuery1->setParams({season});
    ADOQuery1->Open();
    QRLabel1->caption = QStringLiteral("Season Results ") + season;
    QuickRep1.bindQuery(*ADOQuery1);
}

void TYearResults::previewSeason(const QString& season) {
    openSeason(season);
    // Closed also when the preview fails.
    struct CloseAfter {
        TYearResults* r;
        // The report is unbound before the query closes, so it is never left bound to a closed
        // query.
        ~CloseAfter() {
            r->QuickRep1.unbind();
            r->ADOQuery1->Close();
        }
    } closeAfter{this};
    ReportOutput::preview(QuickRep1);
}

void YearResults1Click() {
    QString season;
    if (!Dialogs::instance().inputQuery(QStringLiteral("Enter Season"), QStringLiteral("Enter Season"),
                                        season))
        return;
    app().form<TYearResults>()->previewSeason(season);
}
