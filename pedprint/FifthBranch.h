#pragma once
#include "PedigreeTree.h"
#include <QString>
#include <array>
#include <optional>

struct PedigreeSource;

// A generation-5 ancestor and the two generations above it, walked through the sire and dam columns of
// BIRDS: what the seven-generation page and the Bare Bones chart print beyond the pedigree window's
// cells, each formatting it in its own way.
struct FifthBranch {
    struct Member {
        QString ring;                         // as its child's row stores it ("--" included)
        std::optional<PedigreeTree::Bird> bird; // none: not found, or a blank ring never looked up
    };
    Member fifth, sire, dam;

    // The rings of the sire's sire and dam, then of the dam's sire and dam (empty where a parent is
    // unknown).
    std::array<QString, 4> grandparents() const;

    // Looks up ring (the text of a generation-5 cell), then its sire and dam; an empty ring gives an
    // empty branch without a lookup, and so does an empty parent.
    static FifthBranch walk(PedigreeSource& loft, const QString& ring);
    // The same from a generation-5 bird looked up already.
    static FifthBranch above(PedigreeSource& loft, const QString& ring, std::optional<PedigreeTree::Bird> bird);
};
