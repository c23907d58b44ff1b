// VHA's entry form and pools entry, landscape, two halves of 25 rows; pools are marked by hand.
#include "EntrySheetLandscape.h"
#include "EntrySheetLayoutTables.h"

EntrySheetLayout TEntrySheet() {
    EntrySheetLayout l(QStringLiteral("TEntrySheet"));
    ReportForm& f = l.form;
    const QString title = QStringLiteral("title");
    EntrySheetLandscape::page(l);

    // Each box starts slightly before the previous one ends (2.1 + 65.9 = 68.0 against 67.7), so
    // neighbouring borders fall together without a gap. Naming std::pair on one element gives the
    // loop its element type; with bare braces alone it would not compile.
    for (const auto& [left, width] : {std::pair{2.1, 65.9}, {67.7, 101.9}, {169.3, 40.5}, {209.6, 65.9}})
        f.box(title, left, 1.6, width, 28.3);
    EntrySheetLandscape::flyerBlock(l);
    f.text(title, 92.3, 4.2, "ENTRY FORM and POOLS ENTRY").bold();
    f.text(title, 171.4, 4.2, "Entry Fee");
    f.text(title, 211.7, 4.2, "POOLS");
    f.text(title, 245.5, 4.2, "$1");
    f.text(title, 171.4, 9.8, "Ring Fund");
    f.text(title, 69.8, 12.7, "This Entry is made subject to the Rules and Regulations of the");
    f.text(title, 211.7, 12.7, "30c");
    f.text(title, 245.5, 12.7, "$2");
    f.text(title, 171.4, 15.3, "Cartage Levy");
    f.text(title, 90.5, 21.2, "REVIRUZUZ HOMING ASSOCIATION").bold();
    f.text(title, 171.4, 21.2, "Other");
    f.text(title, 211.7, 21.2, "50c");
    f.text(title, 245.5, 21.2, "$5");
    // Twelve headings for each half. The right half repeats the left one about 137.6 further on,
    // for example Veri at 2.1 and 139.7, so a heading that moves has to move in both halves.
    const std::pair<double, const char*> headings[] = {
        {2.1, "Veri"},        {10.1, "Prefix"},     {20.6, "Year"},   {31.2, "Number"}, {54.5, "Description"},
        {76.2, "Sex"},        {82.8, "Race Ring"},  {101.6, "30c"},   {109.5, "50c"},   {117.5, "$1"},
        {124.9, "$2"},        {132.3, "$5"},        {139.7, "Veri"},  {147.6, "Prefix"}, {158.2, "Year"},
        {168.8, "Number"},    {190.0, "Description"}, {213.8, "Sex"}, {220.4, "Race Ring"}, {239.2, "30c"},
        {247.1, "50c"},       {255.1, "$1"},        {262.5, "$2"},    {269.9, "$5"}};
    for (const auto& [left, text] : headings)
        f.text(title, left, 31.8, text);

    // Five cell positions for each half, under Prefix, Year, Number, Description and Sex. Veri,
    // Race Ring and the pool columns get none.
    EntrySheetLandscape::grid(l, {10.1, 21.2, 31.8, 49.7, 77.3}, {148.2, 158.8, 169.3, 186.3, 214.8});
    // Eleven column rules for each half, with 137.6 between them as the divider of the two halves.
    EntrySheetLandscape::rules(l, {8.5, 19.1, 29.6, 46.6, 76.2, 82.5, 100.5, 108.0, 115.9, 123.3, 131.0, 137.6,
                                   146.1, 156.6, 167.2, 184.2, 213.8, 220.1, 238.9, 246.1, 254.0, 261.9, 268.8});
    // The printed lines break at the \n marks, not where the source strings end.
    EntrySheetLandscape::foot(
        l, QStringLiteral("I hereby certify that all the above entries are my own property and are registered in my "
                          "name in \n"
                          "the Reviruzuz Homing Association Ring Register, and that all disputes of whatever kind "
                          "arising\n"
                          "shall be decided by the VHA Executive Committee, whose decision shall be final. "));
    return l;
}
