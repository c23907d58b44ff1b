/*
 * Turns each block's bird into paragraphs, has them broken into lines at the width and font of the
 * block's holder, and captions the block's labels with those lines. The generation chooses among
 * the four paragraph builders. Holder and labels are written for empty cells too, with empty
 * texts.
 */
#include "FivePaintingFill.h"

#include "FivePaintingBlocks.h"
#include "PedigreeParagraphs.h"
#include "PedigreeSnapshot.h"
#include "PedigreeSource.h"

using PedigreeTree::Bird;
using namespace PedigreeParagraphs;

namespace FivePaintingFill {

QStringList birdParagraphs(const QString& edit17, const QString& ring, const QString& edit18, const Bird& bird) {
    QStringList p{edit17 + ' ' + ring + ' ' + edit18};
    if (auto line = nameAndBreeder(bird, QStringLiteral(" ")))
        p << *line;
    // The notes are added even when empty, here and in the other three builders, so a builder
    // never returns an empty list.
    p << bird.notesped;
    return p;
}

QStringList innerParagraphs(const QString& ring, const Bird& bird) {
    QStringList p{ringColourSex(ring, bird)};
    if (auto line = nameAndBreeder(bird))
        p << *line;
    p << bird.notesped;
    return p;
}

// Name and breeder get a paragraph each here, where innerParagraphs takes one joint line from
// nameAndBreeder.
QStringList fourthParagraphs(const QString& ring, const Bird& bird) {
    QStringList p{ringColourSex(ring, bird)};
    if (!bird.birdname.isEmpty())
        p << bird.birdname;
    if (!bird.breeder.isEmpty())
        p << bredBy(bird.breeder);
    p << bird.notesped;
    return p;
}

QStringList fifthParagraphs(const QString& ring, const Bird& bird) {
    QStringList p{ring + ' ' + shortColour(bird.color)};
    if (!bird.birdname.isEmpty())
        p << bird.birdname;
    p << bird.shortpednotes;
    return p;
}

PedigreeTexts fill(const PedigreeSnapshot& pedigree, PedigreeSource& loft) {
    PedigreeTexts out;
    out.caption(QStringLiteral("QRLabel19"), loft.loftHeaderLine());
    const auto& blocks = FivePaintingBlocks::rows();
    for (size_t i = 0; i < blocks.size(); ++i) {
        const FivePaintingBlocks::Block& b = blocks[i];
        const int generation = PedigreeTree::generation(b.position);
        const PedigreeSnapshot::Cell& cell = pedigree.cell(b.position);
        const QString ring = pedigree.ringAt(b.position);
        QStringList paragraphs;
        // The bird is always looked up; an ancestor only when its cell holds something.
        if (generation == 1 || !cell.text.isEmpty()) {
            // A ring that is not found still prints, with an empty Bird supplying the rest.
            const Bird bird = loft.bird(ring).value_or(Bird{});
            switch (generation) {
            case 1: paragraphs = birdParagraphs(pedigree.edit17, ring, pedigree.edit18, bird); break;
            case 2:
            case 3: paragraphs = innerParagraphs(ring, bird); break;
            case 4: paragraphs = fourthParagraphs(ring, bird); break;
            default: paragraphs = fifthParagraphs(ring, bird); break;
            }
        }
        // An empty list can only mean a cell that was skipped, and nothing is measured for it.
        const QStringList lines =
            paragraphs.isEmpty() ? QStringList()
                                 : holderLines(FivePaintingBlocks::holderFont(b), paragraphs, b.holderWidth);
        out.lines(FivePaintingBlocks::holderName(b), lines);
        const QStringList& labels = FivePaintingBlocks::labelNames(i);
        const QStringList kept = PedigreeParagraphs::blockLines(lines, labels.size());
        // value(k) is empty past the last kept line, so a block with 6 labels and 4 lines gets two
        // empty captions.
        for (qsizetype k = 0; k < labels.size(); ++k)
            out.caption(labels[k], kept.value(k));
    }
    return out;
}

} // namespace FivePaintingFill
