// MNCPF: the IRPF design under its own title line.
#include "EntrySheetLayoutTables.h"
#include "TESHEETIRPF.h"

EntrySheetLayout TESHEETMNCPF() {
    return TESHEETIRPFDesign::make(QStringLiteral("TESHEETMNCPF"),
                                   QStringLiteral("DOZ IVOZE DEDOD PIGEON FEDERATION"), 41.3, 104.2);
}
