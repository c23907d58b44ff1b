/*
 * Holds the one table that ties a style's code to its button, preview, layouts and fill; the style
 * window builds itself from it and looks rows up by code. Each fill is wrapped on the way in, so
 * that it gets the loft's values cleaned for print and returns a list of texts, one for each
 * layout.
 */
#include "PedigreeStyles.h"

#include "BareBonesFill.h"
#include "ClassicFill.h"
#include "FivePaintingFill.h"
#include "FourGenerationFill.h"
#include "PedigreeSource.h"

namespace PedigreeStyles {

namespace {

// Every fill reads the loft's values as they print.
PedigreeFill printing(PedigreeFill fill) {
    // fill is captured by value because the table keeps the wrapper after this call ends. printed
    // is a local of each run, so a fill must not hold on to it.
    return [fill](const PedigreeSnapshot& s, PedigreeSource& loft) {
        PedigreeSource printed = loft.printed();
        return fill(s, printed);
    };
}

// A style that fills one layout with one fill.
PedigreeFill single(PedigreeTexts (*fill)(const PedigreeSnapshot&, PedigreeSource&)) {
    return printing([fill](const PedigreeSnapshot& s, PedigreeSource& loft) {
        return std::vector<PedigreeTexts>{fill(s, loft)};
    });
}

const QRect Tall(8, 24, 161, 233);
const QRect Wide(8, 80, 161, 137);

} // namespace

const std::vector<PedigreeStyleRow>& rows() {
    // Built at the first call and kept, so the pointers find returns stay valid. Codes 11 to 14
    // share one fill and differ in the layout it is applied to. Code 9 has two layouts, so its
    // fill returns the list itself and goes through printing without single.
    static const std::vector<PedigreeStyleRow> table{
        {10, "4 Generation Painting", {176, 24}, 1, Wide, {"printPed4GenNew"}, single(&FourGenerationFill::fourGenerationPainting)},
        {11, "5 Generation Painting A", {176, 72}, 2, Tall, {"PrintPed5GenNew"}, single(&FivePaintingFill::fill)},
        {12, "5 Generation Painting B", {176, 120}, 3, Tall, {"PrintPed5GenBNew"}, single(&FivePaintingFill::fill)},
        {13, "5 Generation Flying Birds", {176, 168}, 4, Tall, {"PrintPed5GenCNew"}, single(&FivePaintingFill::fill)},
        {14, "5 Generation Sky", {176, 216}, 5, Tall, {"PrintPed5GenDNew"}, single(&FivePaintingFill::fill)},
        {15, "4 Generation Certificate", {320, 216}, 10, QRect(8, 88, 161, 137), {"printPed4GenBNew"}, single(&FourGenerationFill::certificate)},
        {1, "4 Generation", {320, 24}, 6, Wide, {"PrintPedigree"}, single(&FourGenerationFill::fourGeneration)},
        {2, "5 Generation", {320, 72}, 7, Tall, {"QuickReport62"}, single(&ClassicFill::fill)},
        {6, "5 Generation/Pictures", {320, 120}, 8, Tall, {"PrintPedigree3A"}, single(&ClassicFill::fillWithPictures)},
        {9, "7 Generation", {320, 168}, 9, Tall, {"QuickReport62", "PrintPed7A"}, printing(&ClassicFill::fillSevenGenerations)},
        {7, "Sippets Style", {464, 24}, 11, Wide, {"PrintPedSippetsA"}, single(&FourGenerationFill::sippets)},
        {4, "Bare Bones", {464, 72}, 12, Tall, {"PedBBonesA"}, single(&BareBonesFill::fill)},
    };
    return table;
}

const PedigreeStyleRow* find(int code) {
    for (const PedigreeStyleRow& r : rows())
        if (r.code == code)
            return &r;
    return nullptr;
}

// Must name codes of the table, since the window looks up a button for each one.
const std::vector<int>& tabOrder() {
    static const std::vector<int> order{7, 4, 15, 9, 6, 2, 1, 10, 11, 12, 13, 14};
    return order;
}

} // namespace PedigreeStyles
