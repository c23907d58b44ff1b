#include "PedigreeLayouts.h"

// The second page of the seven-generation pedigree: a frame, an empty box across its top and, for
// each generation-5 ancestor k (its box at the same place as on the first page), the rings of its
// sire and dam (labels 2k - 1 and 2k) inside the box and of their four parents (labels 4k + 29 to
// 4k + 32) beside it. Frame and boxes print first, the labels last.
ReportForm TPrintPed7A::table() {
    ReportForm f = PedigreeLayout::form(QStringLiteral("TPrintPed7A"));
    f.boxesFirst = false;
    const QString band = QStringLiteral("DetailBand1");
    f.band(band, ReportBandType::Detail, 1025);

    f.box(band, 8, 30, 681, 979).named(QStringLiteral("QRShape1"));

    // The boxes of ancestors 9 to 16 (QRShape8 to 15) are stored before those of 1 to 8 (QRShape16 to 23).
    FormRowCell ancestorBox;
    ancestorBox.item.kind = FormKind::Box;
    ancestorBox.item.penOf(clBlack, 2);
    ancestorBox.item.left = 8;
    ancestorBox.item.width = 177;
    ancestorBox.item.height = 57;
    ancestorBox.prefix = QStringLiteral("QRShape");
    ancestorBox.base = 8;
    ancestorBox.step = 1;
    f.rows(FormRows{band, 8, 112 + 56 * 8, 56, {}, {}}, {ancestorBox});
    ancestorBox.base = 16;
    f.rows(FormRows{band, 8, 112, 56, {}, {}}, {ancestorBox});

    f.box(band, 8, 30, 681, 81).named(QStringLiteral("QRShape31")).penOf(clBlack, 2);

    // Fixed, wrapping, opaque labels. Their design captions stay empty: the style window's preview draws
    // the layout before its first fill.
    auto label = [](double left, double top, double height, int base, int step) {
        FormRowCell c;
        c.item.kind = FormKind::Lines;
        c.item.left = left;
        c.item.top = top;
        c.item.width = 161;
        c.item.height = height;
        c.item.opaqueIn();
        c.base = base;
        c.step = step;
        return c;
    };
    const FormRows ancestors{band, 16, 112, 56, {}, {}};
    f.rows(ancestors, {label(16, 8, 17, 1, 2), label(16, 32, 17, 2, 2)});
    std::vector<FormRowCell> grandparents;
    const double offsets[] = {0, 13, 26, 40};
    for (int i = 0; i < 4; ++i) {
        grandparents.push_back(label(192, offsets[i], 16, 33 + i, 4));
        grandparents.back().item.size(9);
    }
    f.rows(ancestors, grandparents);
    return f;
}
