/*
 * Builds the fixed description of one landscape page in millimetres: a red-framed band whose empty
 * labels and memos take the pedigree's text. Small helpers each add one kind of item with its
 * styling, and the calls after them place every item by absolute position. Items print in the
 * order of those calls, so an opaque item covers what was stored before it at the same place.
 */
#include "PedigreeLayouts.h"

// "Sippets Style": a compact three-generation form in red on white, captioned boxes to fill by hand
// when the pedigree is blank.
ReportForm TPrintPedSippetsA::table() {
    const QString band = QStringLiteral("QRBand2");
    ReportForm f = PedigreeLayout::form(QStringLiteral("TPrintPedSippetsA"));
    f.unit = FormUnit::Mm;
    f.landscape = true;
    f.boxesFirst = false; // stored order: each box before the text inside it
    f.band(band, ReportBandType::Detail, 178.6).framed(ReportFrame::all(clRed, 3));

    // Every label is opaque white; captions are Arial Black 14 pt red.
    const auto caption = [&](const QString& name, double left, double top, const QString& text) {
        // The label sizes itself to its text from a fixed left edge, so longer words start further
        // left to stay clear of their box: "Remarks" at 2.1 and "Sex" at 16.1, both beside boxes
        // at 29.6.
        f.cell(name, band, left, top, text).family(QStringLiteral("Arial Black")).size(14).textColour(clRed).opaqueIn();
    };
    const auto data = [&](const QString& name, double left, double top) { f.cell(name, band, left, top).opaqueIn(); };
    // Fixed-size header lines: centred in their width, only the lines that fit their height.
    const auto header = [&](const QString& name, double left, double top, double w, double h, double size) {
        // 10 pt text is about 3.5 mm high, so a height of 4.5 holds one line and a second is
        // dropped.
        f.lines(band, left, top, w, h, {})
            .named(name)
            .size(size)
            .bold()
            .textColour(clRed)
            .aligned(ReportAlignment::Center)
            .opaqueIn();
    };
    const auto box = [&](const QString& name, double left, double top, double w, double h) {
        f.box(band, left, top, w, h).named(name);
    };
    const auto cell = [&](const QString& name, double left, double top, double w, double h) {
        f.memo(name, band, left, top, w, h).opaqueIn(clWindow);
    };

    caption("QRLabel16", 7.7, 74.3, "Pigeon");
    header("QRLabel18", 8.5, 6.3, 254.3, 24.9, 60);
    box("QRShape1", 29.6, 74.1, 48.9, 8.7);
    box("QRShape3", 29.6, 124.9, 48.9, 44.2);
    // QRLabel18 reaches down to 6.3 + 24.9 = 31.2, past this top of 29.6; stored later, this line
    // stays uncovered.
    header("QRLabel19", 64.6, 29.6, 142.1, 4.5, 10);
    box("QRShape14", 199.0, 50.8, 70.1, 25.7);
    box("QRShape20", 95.2, 67.7, 68.0, 38.4);
    f.cell("QRLabel1", band, 78.3, 172.5, "Pedigree Printed using Corvane Loft - Available from The Skyvane")
        .size(8)
        .textColour(clRed)
        .opaqueIn();
    caption("QRLabel2", 2.1, 124.9, "Remarks");
    caption("QRLabel3", 16.1, 112.4, "Sex");
    caption("QRLabel4", 8.7, 99.7, "Colour");
    caption("QRLabel5", 14.3, 87.0, "Ring");
    box("QRShape2", 29.6, 112.2, 48.9, 8.7);
    box("QRShape4", 29.6, 99.5, 48.9, 8.7);
    box("QRShape5", 29.6, 86.8, 48.9, 8.7);
    data("QRLabel17", 31.8, 88.9);
    cell("QRRichText15", 31.8, 126.5, 44.7, 41.0);
    cell("QRRichText14", 97.4, 69.8, 63.2, 34.1);
    box("QRShape6", 95.2, 112.2, 68.0, 38.4);
    cell("QRRichText13", 97.4, 114.3, 63.2, 34.1);
    // Memos 9 to 12 run down the grandparents' column, but their boxes run 14, 10, 8, 7.
    cell("QRRichText9", 201.1, 52.9, 65.9, 21.4);
    box("QRShape7", 199.0, 143.9, 70.1, 25.7);
    box("QRShape8", 199.0, 112.2, 70.1, 25.7);
    box("QRShape10", 199.0, 80.4, 70.1, 25.7);
    cell("QRRichText10", 201.1, 82.6, 65.9, 21.4);
    cell("QRRichText11", 201.1, 114.3, 66.1, 21.4);
    cell("QRRichText12", 201.1, 146.1, 66.1, 20.9);
    caption("QRLabel6", 167.2, 59.5, "Grand Sire");
    caption("QRLabel7", 165.1, 89.2, "Grand Dam");
    caption("QRLabel8", 165.1, 152.7, "Grand Dam");
    caption("QRLabel9", 167.2, 120.9, "Grand Sire");
    caption("QRLabel10", 82.5, 82.8, "Sire");
    caption("QRLabel11", 80.4, 127.3, "Dam");
    caption("QRLabel12", 80.4, 156.6, "Date:");
    f.cell("QRLabel13", band, 80.4, 167.2, QStringLiteral("This is an original pedigree if in red ") + QString(58, '.'))
        .textColour(clRed)
        .opaqueIn();
    header("QRLabel14", 64.6, 36.0, 142.1, 4.5, 10);
    header("QRLabel15", 64.6, 42.3, 142.1, 4.5, 10);
    // Narrower than the lines above but on the same centre: it reaches down to 53.2, beside
    // QRShape14, which starts at 199.0. It ends at 185.4, where a width of 142.1 would run to
    // 206.7, into that box.
    header("QRLabel20", 85.7, 48.7, 99.7, 4.5, 10);
    f.date("QRSysData1", band, 97.4, 156.6).family(QStringLiteral("Arial Black")).size(14).textColour(clRed).opaqueIn();
    data("QRLabel21", 31.8, 76.2);
    data("QRLabel22", 31.8, 101.6);
    data("QRLabel23", 31.8, 114.3);
    return f;
}
