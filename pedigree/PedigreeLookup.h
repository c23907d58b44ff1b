#pragma once
#include "PedigreeTree.h"
#include <optional>

class Query;

// A pedigree's lookup of one ring in BIRDS, shared by the pedigree window's fill and the matings
// form's ancestor edits.
namespace PedigreeLookup {

// The first bird of the ring, read through q (closed, given the statement with the ring's three
// words bound, opened and closed again); none when no row holds it. A blank ring ("--", "") is a
// parent never entered and is never looked up.
std::optional<PedigreeTree::Bird> find(Query& q, const QString& ring);
// find, else the bird whose ring an older loft stored with pasted direction controls or decomposed,
// as the flyer types it. That reads every ring: for a ring the flyer names, not the fill's ancestors.
std::optional<PedigreeTree::Bird> findAsTyped(Query& q, const QString& ring);

} // namespace PedigreeLookup
