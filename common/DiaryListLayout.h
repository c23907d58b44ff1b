#pragma once
#include <QString>
#include <vector>

// The printed lists of the loft diary as short descriptions for the band engine: margins, the
// heading, the columns (field, title, place) and the footer. Positions in millimetres from the left
// margin. A4 portrait, Arial 10 point; every list prints also when it has no rows.
namespace DiaryListLayout {

struct Column {
    QString field;      // column of the list's query
    QString title;      // column title
    double leftMm = 0;  // left edge (left-aligned columns)
    double rightMm = 0; // right edge of right-aligned columns; 0 for left-aligned ones
    double widthMm = 0; // left-aligned: the text is clipped to this width (0: as wide as its text)
    bool memo = false;  // free notes: lines wrapped up to the right margin, the row growing with them
};

enum class Heading {
    PageHeader,     // heading and column titles at the top of every page, with three rules
    FirstPageTitle, // heading on the first page; column titles on every page
    ColumnHeading,  // heading in bold body type above the column titles, on every page
};

enum class Footer {
    RuleAndNumber, // a rule and the page number
    PageWord,      // "Page " and the page number
};

struct Layout {
    QString job;          // the print job's name
    double marginMm = 10; // every side
    Heading heading = Heading::FirstPageTitle;
    QString headingCaption; // fixed heading text ("Training for Season:"); may be empty
    QString headingLabel;   // name of the label filled at print after the caption (QRLabel2); may be empty
    std::vector<Column> columns;
    Footer footer = Footer::PageWord;
};

// The season's tosses (TRAININGREPORT).
const Layout& Training();
// Tosses grouped by distance (TSummary).
const Layout& Summary();
// The season's medications (MedPrt).
const Layout& Medication();

} // namespace DiaryListLayout
