#pragma once
#include "EntrySheetLayout.h"

// IRPF, PRF and MNCPF print one design: only the title line at the top (its text and left) and the left
// of the "BKT" heading differ.
namespace TESHEETIRPFDesign {
EntrySheetLayout make(const QString& layoutClass, const QString& title, double titleLeft, double bktLeft);
}
