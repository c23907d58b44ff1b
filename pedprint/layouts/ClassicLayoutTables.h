#pragma once
#include "ReportForm.h"

// The tables of the classic pedigree layouts: five generations (with and without pictures), the
// seven-generation second page and the Bare Bones chart.
namespace ClassicLayoutTables {
ReportForm printPedigree2A();
ReportForm printPedigree3A();
ReportForm printPed7A();
ReportForm pedBBonesA();
} // namespace ClassicLayoutTables
