#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

// BRPF's form under a title cell: CIPC writes its title, COL prints the layout's own.
EntrySheetLayout TeSheetVoviz() {
    EntrySheetLayout l = ClubSheet::brpfDesign("TeSheetVoviz");
    l.header(SheetHeader::Title, "QRLabel1", ClubSheet::detail, 54.0, 6.3, "VOVIZ RACING PIGEON CLUB")
        .size(14);
    return l;
}
