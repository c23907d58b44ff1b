/*
 * Builds the spreadsheet report once, in the constructor, and reuses it for each print. The detail
 * cells hold no text of their own: each has a function that reads the current row of ADOQuery1
 * while the report runs. Fill sets the season, the legends and the field names in m_fields;
 * PrintRows then opens the rows, prints and closes them. Fill therefore has to come before
 * PrintRows, or the race cells print with the fields of the previous call.
 */
#include "TSSHEETPRT.h"
#include "Query.h"
#include "ReportLabel.h"
#include "ReportLine.h"
#include "ReportOutput.h"
#include "ReportUnits.h"
#include "SheetPrintColumns.h"

using ReportUnits::mm;
using namespace SheetPrintColumns;

TSSHEETPRT::TSSHEETPRT(Connection& database1, QWidget* parent)
    : TForm(parent), QuickRep1(QStringLiteral("Racing Spreadsheet")), m_fields(RaceCount) {
    setCaption("SSHEETPRT");
    ADOQuery1 = new Query(database1, this);
    ADOQuery1->setObjectName("ADOQuery1");
    buildLayout();
}

TSSHEETPRT::~TSSHEETPRT() = default;

void TSSHEETPRT::buildLayout() {
    Report& r = QuickRep1;
    r.landscape = true;
    r.setMarginsMm(12.7);
    r.font = ReportFont::arial(10);
    r.printIfEmpty = true;
    // Read after the orientation and margins are set, because both decide how wide the printable
    // area is.
    const double width = r.printableRect().width();
    const ReportFont big = ReportFont::arial(14, true);

    auto& title = r.addBand(ReportBandType::Title, mm(TitleHeight), QStringLiteral("TitleBand1"));
    title.addLabel(QStringLiteral("QRLabel1"), 0, mm(2), QStringLiteral("Racing Spreadsheet"))
        .setFont(big)
        .fixedText = true;
    QRLabel44 = &title.addLabel(QStringLiteral("QRLabel44"), mm(62), mm(2), QStringLiteral("2005"));
    QRLabel44->setFont(big);
    title.addLabel(QStringLiteral("QRSysData1"), mm(80), mm(2)).setFont(big).sysData = ReportSysData::Date;
    auto& total =
        title.addLabel(QStringLiteral("QRSysData2"), mm(200), mm(3), QStringLiteral("Total Birds: "));
    total.sysData = ReportSysData::DetailCount;
    auto& page = title.addLabel(QStringLiteral("QRSysData3"), width, mm(3), QStringLiteral("Page "));
    page.sysData = ReportSysData::PageNumber;
    page.alignment = ReportAlignment::Right;

    auto& header =
        r.addBand(ReportBandType::ColumnHeader, mm(HeaderHeight), QStringLiteral("ColumnHeaderBand1"));
    header.frame = ReportFrame::all();
    header.addLabel(QStringLiteral("QRLabel2"), mm(1), mm(0.8), QStringLiteral("Ring"))
        .setFont(ReportFont::arial(10, true))
        .fixedText = true;
    auto& detail = r.addBand(ReportBandType::Detail, mm(DetailHeight), QStringLiteral("DetailBand1"));
    detail.frame = ReportFrame::all();
    for (const BirdColumn& c : BirdColumns()) {
        // Small print starts lower and gets a lower box: it ends 0.6 mm above the band's bottom
        // edge (0.9 + height - 1.5), larger print 0.4 mm above it.
        const bool small = c.points < 10;
        auto& cell = detail.addLabel(c.name, mm(c.left), mm(small ? 0.9 : 0.6));
        cell.setFont(ReportFont::arial(c.points))
            .setFixed(mm(c.width), mm(DetailHeight - (small ? 1.5 : 1)), false)
            .setAlignment(c.centred ? ReportAlignment::Center : ReportAlignment::Left);
        // Copied so that the function below owns its field name; the loop variable is gone by the
        // time a row is printed.
        const QString field = c.field;
        cell.dataText = [this, field] { return ADOQuery1->FieldByName(field).AsString(); };
    }
    auto& footer = r.addBand(ReportBandType::PageFooter, mm(FooterHeight), QStringLiteral("PageFooterBand1"));
    footer.frame = ReportFrame::all();

    const ReportFont small = ReportFont::arial(8);
    int i = 0;
    for (const RaceColumn& c : RaceColumns()) {
        header.addLabel(QStringLiteral("QRLabelR%1").arg(i + 1), mm(c.left), mm(1), c.heading)
            .setFont(ReportFont::arial(8, true))
            .setFixed(mm(c.width), mm(HeaderHeight - 1.5), false)
            .setAlignment(ReportAlignment::Center)
            .fixedText = true;
        auto& cell = detail.addLabel(c.cell, mm(c.left), mm(0.9));
        cell.setFont(small)
            .setFixed(mm(c.width), mm(DetailHeight - 1.5), false)
            .setAlignment(ReportAlignment::Center);
        // The index is captured, not the field name, so a later Fill changes what the cell prints
        // without a new layout.
        cell.dataText = [this, i] {
            return m_fields[i].isEmpty() ? QString() : ADOQuery1->FieldByName(m_fields[i]).AsString();
        };
        footer
            .addLabel(QStringLiteral("QRLabelLegend%1").arg(i + 1), mm(c.legendLeft), mm(c.legendTop),
                      c.heading + u'=')
            .setFont(small)
            .fixedText = true;
        // The first 7 mm of each legend place hold the heading with its equals sign; the legend
        // text starts after them and gives up the same 7 mm of width.
        footer.addLabel(c.legend, mm(c.legendLeft + 7), mm(c.legendTop))
            .setFont(small)
            .setFixed(mm(c.legendWidth - 7), mm(LegendLineHeight), false);
        ++i;
    }
    // Rules between the columns from the lost flag onwards, heads and lines alike.
    std::vector<double> rules{rulesFrom()};
    for (const RaceColumn& c : RaceColumns())
        rules.push_back(c.left);
    int n = 1;
    // Both bands use the same number for a rule, QRShapeH1 with QRShape1, so n is raised only in
    // the second call.
    for (double x : rules) {
        header.addLine(QStringLiteral("QRShapeH%1").arg(n), QPointF(mm(x), 0),
                       QPointF(mm(x), mm(HeaderHeight)));
        detail.addLine(QStringLiteral("QRShape%1").arg(n++), QPointF(mm(x), 0),
                       QPointF(mm(x), mm(DetailHeight)));
    }
    r.fitTexts();
}

// Goes through every race column of the layout, not only those passed in. With 12 columns given,
// the 13th and later ones get an empty field and legend, so nothing of an earlier season stays on
// the sheet.
void TSSHEETPRT::Fill(const QString& season, const std::vector<SheetColumns::Column>& columns) {
    QRLabel44->caption = season;
    int i = 0;
    for (const RaceColumn& c : RaceColumns()) {
        const bool race = i < int(columns.size()) && !columns[i].field.isEmpty();
        m_fields[i] = race ? columns[i].field : QString();
        // The label is found by the name that buildLayout gave it, so both must take it from
        // c.legend.
        QuickRep1.control<ReportLabel>(c.legend).caption = race ? columns[i].legend : QString();
        ++i;
    }
}

void TSSHEETPRT::openRows(const SheetColumns::Statement& rows) {
    ADOQuery1->Close();
    ADOQuery1->setSQL(rows.sql);
    ADOQuery1->setParams(rows.params);
    ADOQuery1->Open();
    QuickRep1.bindQuery(*ADOQuery1);
}

bool TSSHEETPRT::PrintRows(const SheetColumns::Statement& rows) {
    openRows(rows);
    // Closes the query when the function is left, after the print result is known and also when
    // printing throws. The rows must stay open until then because the cells read them during the
    // print.
    struct CloseAfter {
        Query* q;
        ~CloseAfter() { q->Close(); }
    } closeAfter{ADOQuery1};
    return ReportOutput::print(QuickRep1);
}
