#pragma once
#include "EntrySheetLayout.h"

// The layout tables, one per file in layouts/ named after its layout class (layouts/TEntrySheet.cpp
// defines TEntrySheet()). A table is registered in EntrySheetLayouts.cpp by putting its maker in place
// of the nullptr on its line of the directory.
EntrySheetLayout TEntrySheet();
EntrySheetLayout TEsheetSDRPC();
EntrySheetLayout TESheetQRPF();
EntrySheetLayout TEsheetSBRPF();
EntrySheetLayout TESheetToow();
EntrySheetLayout TESHEETIRPF();
EntrySheetLayout TESHEETPRF();
EntrySheetLayout TESHEETMNCPF();
EntrySheetLayout TESHEETSCRPA();
EntrySheetLayout TeSheetStd();
EntrySheetLayout TeSheetSAHPA();
EntrySheetLayout TESheetBRPF();
EntrySheetLayout TeSheetVoviz();
EntrySheetLayout TESheetGPF();
EntrySheetLayout TeSheetCASINO();
EntrySheetLayout TeSheetZuzivid();
EntrySheetLayout TesheetWbol();
EntrySheetLayout TESheetCHPC();
EntrySheetLayout TEsheetGMPF();
EntrySheetLayout TESheetZOD();
EntrySheetLayout TeSheetRAZUZ();
EntrySheetLayout TESheetDAZ();
EntrySheetLayout TESheetSthF();
EntrySheetLayout TeSheetZUVIDIVIROR();
EntrySheetLayout TeSheetZAREZ();
