#pragma once
#include "PedigreeLayout.h"
#include "ReportForm.h"

// The twelve pedigree layouts. Each is its table and nothing more: table() is defined in
// layouts/<class>.cpp, one file per class, and a class is made (WindowOrder) only once its file exists.
#define CORVANE_PEDIGREE_LAYOUT(Class)                                                                   \
    class Class final : public PedigreeLayout {                                                          \
    public:                                                                                              \
        explicit Class(QWidget* parent = nullptr) : PedigreeLayout(&Class::table, parent) {}             \
        static ReportForm table();                                                                       \
    };

// Five-generation paintings (styles 11 to 14).
CORVANE_PEDIGREE_LAYOUT(TPrintPed5GenNew)
CORVANE_PEDIGREE_LAYOUT(TPrintPed5GenBNew)
CORVANE_PEDIGREE_LAYOUT(TPrintPed5GenCNew)
CORVANE_PEDIGREE_LAYOUT(TPrintPed5GenDNew)
// Classic forms: five generations (styles 2 and 9), with pictures (6), seven generations (page 2 of
// style 9), Bare Bones (4).
CORVANE_PEDIGREE_LAYOUT(TPrintPedigree2A)
CORVANE_PEDIGREE_LAYOUT(TPrintPedigree3A)
CORVANE_PEDIGREE_LAYOUT(TPrintPed7A)
CORVANE_PEDIGREE_LAYOUT(TPedBBonesA)
// Four generations (1), sippets (7), four-generation painting (10) and certificate (15).
CORVANE_PEDIGREE_LAYOUT(TPrintPedigree)
CORVANE_PEDIGREE_LAYOUT(TPrintPedSippetsA)
CORVANE_PEDIGREE_LAYOUT(TprintPed4GenNew)
CORVANE_PEDIGREE_LAYOUT(TprintPed4GenBNew)

#undef CORVANE_PEDIGREE_LAYOUT
