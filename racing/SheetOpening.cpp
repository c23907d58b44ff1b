/*
 * Carries the spreadsheet's season and planner day into a window that it opened. read takes them
 * from the SSheet form once, and fill later writes only the values that were taken.
 */
#include "SheetOpening.h"
#include "SSheetFields.h"
#include <QLineEdit>

SheetOpening SheetOpening::read(bool fromPlanner, bool fromSheet) {
    SheetOpening opening;
    const SSheetFields* sheet = SSheetFields::find();
    if (!sheet || (!fromPlanner && !fromSheet))
        return opening;
    opening.season = sheet->Edit1Text();
    // The planner day needs both the planner flag and page 0; opened by a details button, a window
    // gets the season alone.
    if (fromPlanner && sheet->PageControl1Index() == 0)
        opening.plannerDay = sheet->PlannerDateText();
    return opening;
}

// A value that was not read leaves its field untouched, whereas one read as empty text clears it.
void SheetOpening::fill(QLineEdit* listSeason, QLineEdit* date, QWidget* next) const {
    if (season)
        listSeason->setText(*season);
    if (plannerDay) {
        date->setText(*plannerDay);
        next->setFocus();
    }
}
