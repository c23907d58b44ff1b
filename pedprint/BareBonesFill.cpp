/*
 * Builds the chart's captions in two passes, the sire's half and then the dam's, and collects them
 * in one PedigreeTexts. Inner ancestors are copied from the snapshot, while each generation-5 cell
 * starts a FifthBranch walk whose rings go to the labels listed for that slot. Positions and slots
 * count from 1 but the tables from 0, hence the subtractions.
 */
#include "BareBonesFill.h"

#include "BareBonesChart.h"
#include "FifthBranch.h"
#include "PedigreeSnapshot.h"

namespace BareBonesFill {

namespace {

// A ring of generation 5 or 6: followed by the bird's name and short notes, blanks kept, unless empty.
QString withNotes(const FifthBranch::Member& m) {
    if (m.ring.isEmpty())
        return QString();
    // A bird not found counts as an empty one, so its ring is still printed, followed by two
    // blanks.
    const PedigreeTree::Bird bird = m.bird.value_or(PedigreeTree::Bird{});
    return m.ring + ' ' + bird.birdname + ' ' + bird.shortpednotes;
}

} // namespace

PedigreeTexts fill(const PedigreeSnapshot& pedigree, PedigreeSource& loft) {
    using BareBonesChart::labelName;
    PedigreeTexts out;
    const auto& inner = BareBonesChart::innerPlaces();
    const auto& branches = BareBonesChart::branches();
    // The sire's half (positions 1, 2, 4, 5, 8 to 11 and generation-5 slots 1 to 8), then the dam's.
    auto half = [&](std::initializer_list<int> positions, int firstSlot) {
        for (int position : positions)
            out.caption(labelName(inner[size_t(position - 1)].label), pedigree.ringAt(position));
        for (int slot = firstSlot; slot < firstSlot + 8; ++slot) {
            const BareBonesChart::Branch& places = branches[size_t(slot - 1)];
            // Slot 1 is cell 16 and slot 16 is cell 31. An empty cell gives an empty branch, which
            // writes its seven labels empty.
            const FifthBranch b = FifthBranch::walk(loft, pedigree.cell(15 + slot).text);
            out.caption(labelName(places.fifth.label), withNotes(b.fifth));
            out.caption(labelName(places.sire.label), withNotes(b.sire));
            out.caption(labelName(places.dam.label), withNotes(b.dam));
            const std::array<QString, 4> grandparents = b.grandparents();
            for (size_t i = 0; i < 4; ++i)
                out.caption(labelName(places.grandparents[i].label), grandparents[i]);
        }
    };
    half({1, 2, 4, 5, 8, 9, 10, 11}, 1);
    half({3, 6, 7, 12, 13, 14, 15}, 9);
    return out;
}

} // namespace BareBonesFill
