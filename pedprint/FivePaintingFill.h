#pragma once
#include "PedigreeTexts.h"
#include "PedigreeTree.h"
#include <QStringList>

struct PedigreeSnapshot;
struct PedigreeSource;

// The fill of the five-generation paintings (styles 11 to 14, one table of names for all four): the
// header, then for the bird and each of its 30 ancestors its paragraphs broken at its holder's width
// and dealt into the block's labels. Everything is read and computed before PedigreeTexts is returned;
// BlankPedigree, highlights and pictures play no part.
namespace FivePaintingFill {

// The paragraphs of one block; bird is empty (Bird{}) when the ring was not found.
QStringList birdParagraphs(const QString& edit17, const QString& ring, const QString& edit18,
                           const PedigreeTree::Bird& bird);
QStringList innerParagraphs(const QString& ring, const PedigreeTree::Bird& bird); // generations 2, 3
QStringList fourthParagraphs(const QString& ring, const PedigreeTree::Bird& bird);
QStringList fifthParagraphs(const QString& ring, const PedigreeTree::Bird& bird);

PedigreeTexts fill(const PedigreeSnapshot& pedigree, PedigreeSource& loft);

} // namespace FivePaintingFill
