// PRF: the IRPF design under its own title line.
#include "EntrySheetLayoutTables.h"
#include "TESHEETIRPF.h"

EntrySheetLayout TESHEETPRF() {
    return TESHEETIRPFDesign::make(QStringLiteral("TESHEETPRF"),
                                   QStringLiteral("RERIZE VOZEZA ROVUDOVAZI ze VA INC."), 39.2, 104.2);
}
