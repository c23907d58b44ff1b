/*
 * Holds the table of entry-sheet styles and finds a style's position from its code.
 */
#include "SheetCodes.h"

namespace SheetCodes {

// The position is not the button number: "CIPC" is at index 8 with button 31, and "SCRPA" at index
// 9 with button 9. Go through radioButton to reach a button.
const std::array<Choice, count> choices{{
    {1, "Standard", "STD"},
    {2, "VHA", "VHA"},
    {3, "QRPF", "QRPF"},
    {4, "IRPF", "IRPF"},
    {5, "PRF", "PRF"},
    {6, "Zadozadev", "TOOW"},
    {7, "Zozevav Ereredero", "GMPF"},
    {8, "Central Higlands", "CHPC"},
    {31, "Voviz Invitation", "CIPC"},
    {9, "Sunshine Cst RPA", "SCRPA"},
    {10, "Mid Nth Coast PF", "MNCPF"},
    {11, "DAZ", "DAZ"},
    {12, "Dudizevod PF", "GPF"},
    {13, "Duvezo Fed", "NEP"},
    {14, "Dizarir RPF", "BRPF"},
    {15, "Vozivuzu Vadeza PC", "SDRPC"},
    {16, "Nth Bris. RPA", "NBRPA"},
    {17, "Sth Bris. RPF", "SBRPF"},
    {18, "SAHPA", "SAHPA"},
    {19, "ZOD", "ZOD"},
    {20, "Southern Fed", "STHF"},
    {21, "Voviz RPC", "COL"},
    {22, "Rovuda RSM RPC", "CAS"},
    {23, "Dodi Rovaraz HC", "PAUG"},
    {24, "ZAREZ", "ZAREZ"},
    {25, "Zoridizi HC", "FLHC"},
    {26, "Zuzivid HC", "HSHAM"},
    {27, "Port Macquarie", "PMACQ"},
    {28, "Warnambool PC", "WBOL"},
    {29, "Dizedud Iruvureror", "CCF"},
    {30, "Zizader RPC", "BEN"},
}};

// An unknown or empty code gives -1, so test the result before using it as an index into choices.
int indexOfCode(const QString& code) {
    for (int i = 0; i < count; ++i)
        if (code == QLatin1String(choices[i].code))
            return i;
    return -1;
}

} // namespace SheetCodes
