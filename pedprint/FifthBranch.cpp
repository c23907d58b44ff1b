/*
 * Climbs from a generation-5 ring to its parents with at most three lookups; the grandparents'
 * rings are read from the parents' rows and not looked up themselves.
 */
#include "FifthBranch.h"

#include "PedigreeSource.h"

namespace {

std::optional<PedigreeTree::Bird> lookUp(PedigreeSource& loft, const QString& ring) {
    if (ring.isEmpty())
        return std::nullopt;
    return loft.bird(ring);
}

} // namespace

std::array<QString, 4> FifthBranch::grandparents() const {
    auto parents = [](const Member& m) {
        return m.bird ? std::pair(m.bird->sire, m.bird->dam) : std::pair(QString(), QString());
    };
    const auto [ss, sd] = parents(sire);
    const auto [ds, dd] = parents(dam);
    return {ss, sd, ds, dd};
}

FifthBranch FifthBranch::walk(PedigreeSource& loft, const QString& ring) {
    return above(loft, ring, lookUp(loft, ring));
}

FifthBranch FifthBranch::above(PedigreeSource& loft, const QString& ring, std::optional<PedigreeTree::Bird> bird) {
    FifthBranch b;
    b.fifth = {ring, std::move(bird)};
    // If the bird was not found, both parents keep empty rings and no bird, and grandparents()
    // then returns four empty texts.
    if (b.fifth.bird) {
        b.sire.ring = b.fifth.bird->sire;
        b.sire.bird = lookUp(loft, b.sire.ring);
        b.dam.ring = b.fifth.bird->dam;
        b.dam.bird = lookUp(loft, b.dam.ring);
    }
    return b;
}
