/*
 * Supplies a fill with the flyer's details and the birds as three functions, so the fill never
 * handles the query itself. of() binds them to a query, and printed() wraps whatever functions a
 * source holds and cleans each value on its way out. Nothing is cached: each call reads again.
 */
#include "PedigreeSource.h"

#include "OneLine.h"
#include "PedigreeLookup.h"
#include "PrintedValue.h"
#include "Query.h"

namespace PedigreeHeader {

Params params(Query& q) {
    q.Close();
    q.setSQL(QStringLiteral("SELECT * FROM params"));
    q.Open();
    const auto text = [&q](const char* column) {
        return q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(column)).AsString();
    };
    // The values are copied out while the row is still current, so Close comes after them. Their
    // order is that of the fields in Params.
    Params p{text("NAME"), text("LOFTNAME"), text("ADDRESS1"), text("ADDRESS2"), text("phone"), text("email")};
    q.Close();
    return p;
}

QString loftHeaderLine(Query& q) {
    const Params p = params(q);
    return PrintedValue::join({p.name, p.loftName, p.address1, p.address2}, QStringLiteral(" "));
}

} // namespace PedigreeHeader

PedigreeSource PedigreeSource::of(Query& q) {
    // The functions hold q by reference, so the query must outlive the source and its printed()
    // copies.
    return {[&q] { return PedigreeHeader::loftHeaderLine(q); },
            [&q](const QString& ring) { return PedigreeLookup::find(q, ring); },
            [&q] { return PedigreeHeader::params(q); }};
}

PedigreeSource PedigreeSource::printed() const {
    using PedigreeTree::Bird;
    PedigreeSource p;
    // Each wrapper takes a copy of the function, not of this, so the result stays usable when the
    // source it came from is gone.
    const auto header = loftHeaderLine;
    p.loftHeaderLine = [header] { return OneLine::flatten(header()); };
    const auto lookUp = bird;
    p.bird = [lookUp](const QString& ring) -> std::optional<Bird> {
        std::optional<Bird> b = lookUp(ring);
        if (b) {
            for (QString* v : {&b->birdname, &b->color, &b->sex, &b->breeder, &b->strain, &b->shortpednotes})
                *v = OneLine::shown(*v);
            b->notesped = PrintedValue::inBox(b->notesped);
        }
        return b;
    };
    const auto read = params;
    p.params = [read] {
        PedigreeHeader::Params v = read();
        for (QString* t : {&v.name, &v.loftName, &v.address1, &v.address2, &v.phone, &v.email})
            *t = OneLine::shown(*t);
        return v;
    };
    return p;
}
