#pragma once
#include "PedigreeTexts.h"

struct PedigreeSnapshot;
struct PedigreeSource;

// "Bare Bones": the rings of generations 1 to 4 as the pedigree window's cells hold them, then for each
// generation-5 cell its ring, its parents' and its grandparents' rings from BIRDS; generations 5 and 6
// followed by the bird's name and short notes. Every label is written; Blank plays no part.
namespace BareBonesFill {
PedigreeTexts fill(const PedigreeSnapshot& pedigree, PedigreeSource& loft);
}
