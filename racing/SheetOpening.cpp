#include "SheetOpening.h"
#include "SSheetFields.h"

SheetOpening SheetOpening::read(bool fromPlanner, bool fromSheet) {
    SheetOpening opening;
    const SSheetFields* sheet = SSheetFields::find();
    if (!sheet || (!fromPlanner && !fromSheet))
        return opening;
    opening.season = sheet->Edit1Text();
    if (fromPlanner && sheet->PageControl1Index() == 0)
        opening.plannerDay = sheet->PlannerDateText();
    return opening;
}
