// SDRPC's entry form, also BEN's under its own title; landscape, two halves of 25 rows, no pools.
#include "EntrySheetLandscape.h"
#include "EntrySheetLayoutTables.h"

EntrySheetLayout TEsheetSDRPC() {
    EntrySheetLayout l(QStringLiteral("TEsheetSDRPC"));
    ReportForm& f = l.form;
    const QString title = QStringLiteral("title");
    EntrySheetLandscape::page(l);

    // Three boxes whose edges overlap slightly, so that neighbouring borders coincide; the middle
    // one runs from 67.7 to 209.8.
    for (const auto& [left, width] : {std::pair{2.1, 65.9}, {67.7, 142.1}, {209.6, 65.9}})
        f.box(title, left, 1.6, width, 28.3);
    EntrySheetLandscape::flyerBlock(l);
    f.text(title, 127.0, 4.2, "ENTRY FORM").size(12).bold();
    f.text(title, 211.7, 4.2, "Entry Fee");
    f.text(title, 211.7, 9.8, "Ring Fund");
    f.text(title, 93.1, 12.7, "This Entry is made subject to the Rules and Regulations of the");
    f.text(title, 211.7, 15.3, "Cartage Levy");
    // The title is a cell and not plain text, so that another club's name can take its place. The
    // fixed width of 73.6 gives the centring something to work in, whatever the length of the
    // name.
    l.fixedHeader(SheetHeader::Title, "QRLabel14", title, 104.2, 21.2, 73.6, "VOZIVUZU VADEZA PIGEON CLUB")
        .aligned(ReportAlignment::Center)
        .size(12)
        .bold();
    f.text(title, 211.7, 21.2, "Other");
    // Seven headings for each half, the right half about 137.6 further on than the left.
    const std::pair<double, const char*> headings[] = {
        {2.1, "Veri"},   {10.1, "Prefix"},  {29.1, "Year"},        {39.7, "Number"}, {69.3, "Description"},
        {110.1, "Sex"},  {118.8, "Race Ring"}, {139.7, "Veri"},    {147.6, "Prefix"}, {166.7, "Year"},
        {177.3, "Number"}, {206.9, "Description"}, {247.7, "Sex"}, {256.4, "Race Ring"}};
    for (const auto& [left, text] : headings)
        f.text(title, left, 31.8, text);

    // Five cells for each half: prefix, year, number, description and sex. Veri and Race Ring stay
    // blank. With no pool columns to fit in, the description gets the room from 55.0 to 108.0.
    EntrySheetLandscape::grid(l, {10.1, 27.5, 40.2, 56.1, 110.1}, {148.2, 167.2, 177.8, 192.6, 248.7});
    // Six column rules for each half, with the divider of the halves at 137.6 between them.
    EntrySheetLandscape::rules(l, {8.5, 25.4, 38.1, 55.0, 108.0, 115.9, 137.6, 146.1, 165.1, 175.7, 190.5, 246.1,
                                   254.0});
    EntrySheetLandscape::foot(
        l, QStringLiteral("I hereby certify that all the above entries are my own property and are registered in my "
                          "name in \n"
                          "the Vevezaredu & District Racing Pigeon Club Ring Register, and that all disputes of "
                          "whatever \n"
                          "kind arising shall be decided by the SDRPC Committee, whose decision shall be final. "));
    return l;
}
