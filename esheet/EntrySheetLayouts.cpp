#include "EntrySheetLayouts.h"
#include "EntrySheetLayoutTables.h"

namespace EntrySheetLayouts {

// One entry per layout; its maker stands alone on its line, nullptr until the table lands.
const std::vector<Entry>& all() {
    static const std::vector<Entry> directory{
        {"TEntrySheet", "EntrySheet", {"VHA"}, 50, true,
         &TEntrySheet},
        {"TEsheetSDRPC", "EsheetSDRPC", {"SDRPC", "BEN"}, 50, true,
         &TEsheetSDRPC},
        {"TESheetQRPF", "ESheetQRPF", {"QRPF", "NBRPA"}, 30, false,
         nullptr},
        {"TEsheetSBRPF", "EsheetSBRPF", {"SBRPF"}, 30, false,
         nullptr},
        {"TESheetToow", "ESheetToow", {"TOOW"}, 30, false,
         nullptr},
        {"TESHEETIRPF", "ESHEETIRPF", {"IRPF"}, 25, false,
         nullptr},
        {"TESHEETPRF", "ESHEETPRF", {"PRF"}, 25, false,
         nullptr},
        {"TESHEETMNCPF", "ESHEETMNCPF", {"MNCPF"}, 25, false,
         nullptr},
        {"TESHEETSCRPA", "ESHEETSCRPA", {"SCRPA"}, 25, false,
         nullptr},
        {"TeSheetStd", "eSheetStd", {"STD", "NEP", "CCF"}, 25, false,
         nullptr},
        {"TeSheetSAHPA", "eSheetSAHPA", {"SAHPA"}, 25, false,
         nullptr},
        {"TESheetBRPF", "ESheetBRPF", {"BRPF"}, 30, false,
         nullptr},
        {"TeSheetVoviz", "eSheetVoviz", {"COL", "CIPC"}, 30, false,
         nullptr},
        {"TESheetGPF", "ESheetGPF", {"GPF"}, 30, false,
         nullptr},
        {"TeSheetCASINO", "eSheetCASINO", {"CAS"}, 30, false,
         nullptr},
        {"TeSheetZuzivid", "eSheetZuzivid", {"HSHAM"}, 30, false,
         nullptr},
        {"TesheetWbol", "esheetWbol", {"WBOL"}, 26, false,
         nullptr},
        {"TESheetCHPC", "ESheetCHPC", {"CHPC"}, 30, false,
         nullptr},
        {"TEsheetGMPF", "EsheetGMPF", {"GMPF"}, 30, false,
         nullptr},
        {"TESheetZOD", "ESheetZOD", {"ZOD"}, 30, false,
         nullptr},
        {"TeSheetRAZUZ", "eSheetRAZUZ", {"RAZUZ"}, 30, false,
         nullptr},
        {"TESheetDAZ", "ESheetDAZ", {"DAZ"}, 30, false,
         nullptr},
        {"TESheetSthF", "ESheetSthF", {"STHF"}, 15, false,
         nullptr},
        {"TeSheetZUVIDIVIROR", "eSheetZUVIDIVIROR", {"PAUG", "FLHC"}, 20, false,
         nullptr},
        {"TeSheetZAREZ", "eSheetZAREZ", {"ZAREZ"}, 20, false,
         nullptr},
    };
    return directory;
}

const Entry* entry(const QString& layoutClass) {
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
