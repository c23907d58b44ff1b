#pragma once
#include "PedigreeTexts.h"
#include "PedigreeTree.h"
#include <QStringList>
#include <functional>

struct PedigreeSnapshot;
struct PedigreeSource;

// The fills of the four-generation chart (style 1), the four-generation painting (10), the certificate
// (15) and the sippets form (7): widget-free, everything read and computed before PedigreeTexts is
// returned.
namespace FourGenerationFill {

// An ancestor of generations 2 and 3 on the chart and the painting, a parent on the certificate, every
// ancestor on the sippets form: the ring with its colour and sex word, the name and breeder, the notes.
QStringList formA(const QString& ring, const PedigreeTree::Bird& bird);
// The bird's own lines under its ring: the name, bredBy + breeder, the notes (each of the first two
// only when given).
QStringList birdLines(const PedigreeTree::Bird& bird, const QString& bredBy);
// A grandparent on the certificate: the classic form's generation-3 ring and detail lines in one cell.
QStringList grandparentLines(const PedigreeSnapshot& pedigree, int position, const PedigreeTree::Bird& bird);
// The sippets form's colour and sex word, taken apart from the pedigree window's colour-and-sex text.
QString sippetsColour(const QString& edit17);
QString sippetsSex(const QString& edit17);

// Walks the ancestor cells from position first to last in order, looking up each one that holds a
// text (by its first line) and handing it on; empty cells are skipped without a lookup.
void eachAncestor(const PedigreeSnapshot& pedigree, PedigreeSource& loft, int first, int last,
                  const std::function<void(int position, const QString& ring, const PedigreeTree::Bird&)>& use);

PedigreeTexts fourGeneration(const PedigreeSnapshot& pedigree, PedigreeSource& loft);
PedigreeTexts fourGenerationPainting(const PedigreeSnapshot& pedigree, PedigreeSource& loft);
PedigreeTexts certificate(const PedigreeSnapshot& pedigree, PedigreeSource& loft);
PedigreeTexts sippets(const PedigreeSnapshot& pedigree, PedigreeSource& loft);

} // namespace FourGenerationFill
