/*
 * Prints the children of one pair by pointing the list report's query at them and retitling the
 * heading before the print starts. The fixed layout names the birds columns to show.
 */
#include "TProgenyPrint.h"

#include "Breeding.h"
#include "Query.h"
#include "ReportLabel.h"

namespace {

const DiaryListLayout::Layout& Progeny() {
    using DiaryListLayout::Column;
    // Built on the first call and kept, so the returned reference stays valid. Columns are 2
    // apart: 0 + 25 + 2 = 27, then 27 + 15 + 2 = 44.
    static const DiaryListLayout::Layout l{
        QStringLiteral("Progeny"),
        12.7,
        DiaryListLayout::Heading::ColumnHeading,
        QString(),
        QStringLiteral("QRLabel1"),
        {Column{"prefix", "", 0, 0, 25, false}, Column{"ringyear", "", 27, 0, 15, false},
         Column{"number", "", 44, 0, 30, false}, Column{"color", "", 76, 0, 30, false},
         Column{"sex", "", 108, 0, 10, false}},
        DiaryListLayout::Footer::PageWord,
    };
    return l;
}

} // namespace

TProgenyPrint::TProgenyPrint(Connection& database1, QWidget* parent)
    : TDiaryListReport(database1, Progeny(), parent) {
    QRLabel1().caption = QStringLiteral("Progeny");
}

bool TProgenyPrint::PrintPair(const Breeding::Pair& pair) {
    ADOQuery1->Close();
    ADOQuery1->setSQL(
        QStringLiteral("select * from birds where sire=? and dam=?\norder by ringyear, prefix, number"));
    // Bound in the order of the question marks: cock to sire, hen to dam.
    ADOQuery1->setParams({pair.cock, pair.hen});
    QRLabel1().caption = QStringLiteral("Progeny of ") + pair.display();
    return Print();
}
