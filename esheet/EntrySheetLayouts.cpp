/*
 * Maps a layout class name to its sheet codes, rows per page and table maker, so that a layout can
 * be picked at run time. The lookups scan one shared directory, and find() narrows the entry it
 * gets to the maker. No layout is built here: that happens when a caller invokes the maker it was
 * given.
 */
#include "EntrySheetLayouts.h"
#include "EntrySheetLayoutTables.h"

namespace EntrySheetLayouts {

// One entry per layout; its maker stands alone on its line, nullptr until the table lands.
const std::vector<Entry>& all() {
    // Built on the first call and kept until the program ends, which is why entry() may return
    // addresses inside it. Values follow the field order of Entry. All makers have the same type,
    // so a maker set on the wrong line still compiles and would give that class another class's
    // table.
    static const std::vector<Entry> directory{
        {"TEntrySheet", "EntrySheet", {"VHA"}, 50, true,
         &TEntrySheet},
        {"TEsheetSDRPC", "EsheetSDRPC", {"SDRPC", "BEN"}, 50, true,
         &TEsheetSDRPC},
        {"TESheetQRPF", "ESheetQRPF", {"QRPF", "NBRPA"}, 30, false,
         &TESheetQRPF},
        {"TEsheetSBRPF", "EsheetSBRPF", {"SBRPF"}, 30, false,
         &TEsheetSBRPF},
        {"TESheetToow", "ESheetToow", {"TOOW"}, 30, false,
         &TESheetToow},
        {"TESHEETIRPF", "ESHEETIRPF", {"IRPF"}, 25, false,
         &TESHEETIRPF},
        {"TESHEETPRF", "ESHEETPRF", {"PRF"}, 25, false,
         &TESHEETPRF},
        {"TESHEETMNCPF", "ESHEETMNCPF", {"MNCPF"}, 25, false,
         &TESHEETMNCPF},
        {"TESHEETSCRPA", "ESHEETSCRPA", {"SCRPA"}, 25, false,
         &TESHEETSCRPA},
        {"TeSheetStd", "eSheetStd", {"STD", "NEP", "CCF"}, 25, false,
         &TeSheetStd},
        {"TeSheetSAHPA", "eSheetSAHPA", {"SAHPA"}, 25, false,
         &TeSheetSAHPA},
        {"TESheetBRPF", "ESheetBRPF", {"BRPF"}, 30, false,
         &TESheetBRPF},
        {"TeSheetVoviz", "eSheetVoviz", {"COL", "CIPC"}, 30, false,
         &TeSheetVoviz},
        {"TESheetGPF", "ESheetGPF", {"GPF"}, 30, false,
         &TESheetGPF},
        {"TeSheetCASINO", "eSheetCASINO", {"CAS"}, 30, false,
         &TeSheetCASINO},
        {"TeSheetZuzivid", "eSheetZuzivid", {"HSHAM"}, 30, false,
         &TeSheetZuzivid},
        {"TesheetWbol", "esheetWbol", {"WBOL"}, 26, false,
         &TesheetWbol},
        {"TESheetCHPC", "ESheetCHPC", {"CHPC"}, 30, false,
         &TESheetCHPC},
        {"TEsheetGMPF", "EsheetGMPF", {"GMPF"}, 30, false,
         &TEsheetGMPF},
        {"TESheetZOD", "ESheetZOD", {"ZOD"}, 30, false,
         &TESheetZOD},
        {"TeSheetRAZUZ", "eSheetRAZUZ", {"RAZUZ"}, 30, false,
         &TeSheetRAZUZ},
        {"TESheetDAZ", "ESheetDAZ", {"DAZ"}, 30, false,
         &TESheetDAZ},
        {"TESheetSthF", "ESheetSthF", {"STHF"}, 15, false,
         &TESheetSthF},
        {"TeSheetZUVIDIVIROR", "eSheetZUVIDIVIROR", {"PAUG", "FLHC"}, 20, false,
         &TeSheetZUVIDIVIROR},
        {"TeSheetZAREZ", "eSheetZAREZ", {"ZAREZ"}, 20, false,
         &TeSheetZAREZ},
    };
    return directory;
}

const Entry* entry(const QString& layoutClass) {
    // The comparison is exact and minds letter case: "TESheetStd" does not find "TeSheetStd".
    for (const Entry& e : all())
        if (e.layoutClass == layoutClass)
            return &e;
    return nullptr;
}

Maker find(const QString& layoutClass) {
    const Entry* e = entry(layoutClass);
    return e ? e->make : nullptr;
}

} // namespace EntrySheetLayouts
