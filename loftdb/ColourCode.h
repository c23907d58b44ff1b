#pragma once
#include <array>

// The long colour names and the short codes step 4.05 puts in their place, in the order applied.
struct ColourCode {
    const char* longName;
    const char* code;
};

inline constexpr std::array<ColourCode, 20> ColourCodes{{
    {"BLUE CHEQUER", "BC"},
    {"BLUE BAR", "BB"},
    {"BLUE CHEQUER PIED", "BCP"},
    {"BLUE BAR PIED", "BBP"},
    {"RED CHEQUER", "RC"},
    {"RED CHEQUER PIED", "RCP"},
    {"MEALY", "MLY"},
    {"MEALY PIED", "MLYP"},
    {"BLACK PIED", "BLACKP"},
    {"DARK CHEQUER", "DKC"},
    {"DARK CHEQUER PIED", "DKCP"},
    {"GRIZZLE", "GZ"},
    {"YELLOW CHEQUER", "YC"},
    {"YELLOW BAR", "YB"},
    {"YELLOW", "Y"},
    {"PENCIL PIED", "PENCIL P"},
    {"SLATE PIED", "SLATE P"},
    {"CHOCOLATE", "CHOC"},
    {"CHOCOLATE PIED", "CHOCP"},
    {"RED GRIZZLE", "RGZ"},
}};
