/*
 * Prints one season's pairs as a four-column list: the base report takes a fixed layout at
 * construction, and each print then loads the query and the title.
 */
#include "TMatingsPrt.h"

#include "Query.h"
#include "ReportLabel.h"

namespace {

// Built on first use and returned by reference, so the layout outlives the reports constructed
// with it.
const DiaryListLayout::Layout& Matings() {
    using DiaryListLayout::Column;
    static const DiaryListLayout::Layout l{
        QStringLiteral("Matings"),
        12.7,
        DiaryListLayout::Heading::FirstPageTitle,
        QString(),
        QStringLiteral("QRLabel5"),
        {Column{"boxno", "Box No", 0, 15, 0, false}, Column{"COCK", "Cock", 19, 0, 44, false},
         Column{"HEN", "Hen", 65, 0, 44, false}, Column{"NOTES", "Notes", 111, 0, 0, true}},
        DiaryListLayout::Footer::PageWord,
    };
    return l;
}

} // namespace

TMatingsPrt::TMatingsPrt(Connection& database1, QWidget* parent)
    : TDiaryListReport(database1, Matings(), parent) {}

bool TMatingsPrt::PrintSeason(const QString& season) {
    // Query, season and title must all be set before Print.
    ADOQuery1->Close();
    ADOQuery1->setSQL(QStringLiteral("select * from pairs\nwhere season=?\norder by boxno;"));
    ADOQuery1->setParams({season});
    QRLabel5().caption = QStringLiteral("Matings for season ") + season;
    return Print();
}
