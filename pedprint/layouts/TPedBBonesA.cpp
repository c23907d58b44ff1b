#include "BareBonesChart.h"
#include "PedigreeLayouts.h"

#include <map>

// Bare Bones: a seven-generation chart of rings on one framed band, one label a place, and 31 thin
// rule shapes joining each place of generations 1 to 4 to its parents. The labels are opaque and stored
// in the layout's order, their grounds before their texts, the rules after them.
ReportForm TPedBBonesA::table() {
    ReportForm f = PedigreeLayout::form(QStringLiteral("TPedBBonesA"));
    f.boxesFirst = false;
    const QString band = QStringLiteral("DetailBand1");
    f.band(band, ReportBandType::Detail, 1001).framed(ReportFrame::all());

    // Columns by generation: left, width, height, font size; generation 1 is bold.
    struct Column {
        double left, width, height, points;
    };
    const Column columns[] = {{8, 63, 17, 10},   {40, 209, 17, 8},  {88, 209, 17, 8},  {152, 209, 17, 8},
                              {216, 209, 17, 8}, {280, 193, 15, 8}, {480, 209, 15, 8}};
    // These four size themselves to their text; their stored widths.
    const std::map<int, double> autoSized = {{1, 63}, {4, 48}, {5, 48}, {90, 54}};

    for (int n : BareBonesChart::labelOrder()) {
        const int generation = BareBonesChart::generationOf(n);
        const Column& c = columns[generation - 1];
        const double top = BareBonesChart::topOf(n);
        const QString name = BareBonesChart::labelName(n);
        auto sized = autoSized.find(n);
        // Design captions stay empty: the style window's preview draws the layout before its first fill.
        FormItem& label = sized != autoSized.end() ? f.cell(name, band, c.left, top)
                                                   : f.lines(band, c.left, top, c.width, c.height, {}).named(name);
        label.size(c.points).opaqueIn().fixedHeight(c.height);
        if (generation == 1)
            label.bold();
        if (sized != autoSized.end())
            label.width = sized->second;
    }

    // The rules: for each place of generations 1 to 4 a line up to its sire's row and one down to its
    // dam's, 8 left of the parents' column. Rectangles one unit wide, in number order.
    struct Rule {
        double left, top, height;
    };
    const Rule rules[] = {
        {144, 592, 41}, {144, 360, 41}, {144, 888, 41}, {144, 816, 41}, {144, 656, 41}, {144, 360, 41},
        {144, 128, 41}, {144, 64, 41},  {144, 296, 41}, {80, 120, 97},  {80, 776, 97},  {80, 648, 97},
        {80, 248, 97},  {32, 232, 249}, {32, 512, 249}, {208, 560, 17}, {208, 944, 17}, {208, 904, 17},
        {208, 832, 17}, {208, 792, 17}, {208, 712, 17}, {208, 672, 17}, {208, 600, 17}, {208, 416, 17},
        {208, 32, 17},  {208, 72, 17},  {208, 144, 17}, {208, 184, 17}, {208, 264, 17}, {208, 304, 17},
        {208, 376, 17},
    };
    for (size_t i = 0; i < std::size(rules); ++i)
        f.box(band, rules[i].left, rules[i].top, 1, rules[i].height).named(QStringLiteral("QRShape%1").arg(i + 1));
    return f;
}
