#pragma once
#include "PedigreeTree.h"
#include <QString>
#include <functional>
#include <optional>

class Query;

// What a fill reads of the loft: the flyer's header line and the birds by ring. On the style
// window's Query1 (of()); tests give functions of their own (a lookup that fails, a counted one).
namespace PedigreeHeader {
// The flyer's details of params' first row (all empty when it has none).
struct Params {
    QString name, loftName, address1, address2, phone, email;
};
} // namespace PedigreeHeader

struct PedigreeSource {
    std::function<QString()> loftHeaderLine;
    // The first bird of the ring; none when no row holds it, or the ring is blank ("--", "").
    std::function<std::optional<PedigreeTree::Bird>(const QString& ring)> bird;
    // The flyer's details (the sippets form's heading).
    std::function<PedigreeHeader::Params()> params;

    // Reads through q (closed again after each read): the header from params, the birds through
    // PedigreeLookup::find.
    static PedigreeSource of(Query& q);

    // The same reads with their values as they print: each one-line value on one line and a run of
    // its own (OneLine::shown), the pedigree notes with their line breaks and tabs as blanks.
    PedigreeSource printed() const;
};

namespace PedigreeHeader {
// NAME + " " + LOFTNAME + " " + ADDRESS1 + " " + ADDRESS2 of params' first row (no row: three
// blanks), each value as it prints (PrintedValue::join); q is left closed.
QString loftHeaderLine(Query& q);
Params params(Query& q);
} // namespace PedigreeHeader
