#include "PedigreeLayouts.h"

// The classic five-generation pedigree: a header, the bird's box across the top and four columns of
// boxes (generations 2 to 5), each box framing a bold ring memo and a detail memo, or one memo in
// generation 5. Items stand in the order the layout stores them, which is also the order they print:
// every box before the memos inside it.
ReportForm TPrintPedigree2A::table() {
    ReportForm f = PedigreeLayout::form(QStringLiteral("TPrintPedigree2A"));
    f.boxesFirst = false;
    const QString band = QStringLiteral("DetailBand1");
    f.band(band, ReportBandType::Detail, 1025);

    // Columns of generations 2 to 5: box k stands at 112 + (k - 1) pitch, pitch + 1 high, so
    // neighbouring boxes share their border.
    struct Column {
        double left, width, pitch;
    };
    const Column columns[] = {{8, 161, 448}, {176, 161, 224}, {344, 161, 112}, {512, 177, 56}};
    auto boxTop = [&](int generation, int k) { return 112 + (k - 1) * columns[generation - 2].pitch; };
    auto box = [&](int number, int generation, int k) {
        const Column& c = columns[generation - 2];
        f.box(band, c.left, boxTop(generation, k), c.width, c.pitch + 1)
            .named(QStringLiteral("QRShape%1").arg(number))
            .penOf(clBlack, 2);
    };
    auto memo = [&](int number, double left, double top, double width, double height) -> FormItem& {
        return f.memo(QStringLiteral("QRMemo%1").arg(number), band, left, top, width, height).opaqueIn();
    };
    // A detail memo of generations 3 and 4: 149 wide below its ring memo, 8 right of its box's edge.
    auto detail = [&](int number, int generation, double top, double height) {
        memo(number, columns[generation - 2].left + 8, top, 149, height).size(9);
    };
    // The generation-5 memos stand 8 below their box's top.
    auto fifth = [&](int memoNumber, int k) { memo(memoNumber, 520, boxTop(5, k) + 8, 161, 41).size(9); };

    // Design captions stay empty: the style window's preview draws the layout before its first fill.
    f.lines(band, 8, 8, 681, 17, QString())
        .named(QStringLiteral("QRLabel1"))
        .bold()
        .aligned(ReportAlignment::Center)
        .opaqueIn();

    box(1, 2, 2);
    memo(30, 16, 600, 149, 401);

    // Boxes of generations 3 and 4, each printed just before its detail memo: box number, generation,
    // place in the column, detail memo number, its top and height.
    struct BoxAndDetail {
        int box, generation, k, memo;
        double top, height;
    };
    auto boxesAndDetails = [&](std::initializer_list<BoxAndDetail> rows) {
        for (const BoxAndDetail& r : rows) {
            box(r.box, r.generation, r.k);
            detail(r.memo, r.generation, r.top, r.height);
        }
    };
    // The dam's half.
    boxesAndDetails({{2, 3, 3, 28, 598, 183},
                     {3, 3, 4, 29, 824, 181},
                     {4, 4, 8, 17, 932, 75},
                     {5, 4, 7, 21, 820, 75},
                     {6, 4, 6, 22, 708, 75},
                     {7, 4, 5, 26, 596, 75}});

    // Generation 5 of the dam's half: boxes 8 to 15 with their memos, bottom-most last.
    const int damFifth[] = {27, 25, 24, 23, 20, 19, 18, 16};
    for (int k = 9; k <= 16; ++k) {
        box(k - 1, 5, k);
        fifth(damFifth[k - 9], k);
    }
    // Generation 5 of the sire's half: the eight boxes, then their memos.
    for (int k = 1; k <= 8; ++k)
        box(k + 15, 5, k);
    const int sireFifth[] = {6, 7, 8, 9, 12, 13, 14, 15};
    for (int k = 1; k <= 8; ++k)
        fifth(sireFifth[k - 1], k);

    // Generations 4 and 3 of the sire's half.
    boxesAndDetails({{24, 4, 1, 4, 149, 75},
                     {25, 4, 2, 5, 260, 75},
                     {26, 4, 3, 11, 372, 75},
                     {27, 4, 4, 10, 484, 75},
                     {28, 3, 2, 3, 376, 181},
                     {29, 3, 1, 2, 150, 183}});

    box(30, 2, 1);
    f.box(band, 8, 32, 681, 81).named(QStringLiteral("QRShape31")).penOf(clBlack, 2);

    // The ring memos at the top of the boxes of generations 2 to 4: bold, never wrapped.
    struct RingMemo {
        int number;
        double left, top;
    };
    const RingMemo rings[] = {{32, 16, 120},  {33, 184, 118}, {34, 352, 117}, {35, 352, 228}, {36, 184, 344},
                              {37, 352, 340}, {38, 352, 452}, {39, 352, 564}, {40, 352, 676}, {41, 184, 566},
                              {42, 16, 568},  {43, 184, 792}, {44, 352, 788}, {45, 352, 900}};
    for (const RingMemo& r : rings)
        memo(r.number, r.left, r.top, 145, 32).bold().noWrap();

    memo(1, 16, 152, 149, 401);
    memo(31, 16, 36, 665, 74);
    return f;
}
