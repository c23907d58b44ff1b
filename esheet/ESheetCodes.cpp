/*
 * Holds the fixed code list behind the check that refuses an unknown sheet code before the loft
 * file is opened.
 */
#include "ESheetCodes.h"

namespace ESheetCodes {

const QStringList& all() {
    // Built on the first call, then shared by reference.
    static const QStringList codes{"VHA",  "SDRPC", "BEN",   "QRPF", "SBRPF", "NBRPA", "TOOW", "IRPF",
                                   "PRF",  "MNCPF", "SCRPA", "STD",  "NEP",   "CCF",   "GMPF", "RAZUZ",
                                   "STHF", "SAHPA", "BRPF",  "WBOL", "COL",   "CIPC",  "GPF",  "CAS",
                                   "HSHAM", "PAUG", "FLHC",  "ZAREZ", "DAZ",  "CHPC",  "ZOD"};
    return codes;
}

// "CCF" passes, "ccf" does not.
bool known(const QString& code) { return all().contains(code, Qt::CaseSensitive); }

} // namespace ESheetCodes
