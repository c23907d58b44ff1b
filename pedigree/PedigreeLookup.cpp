/*
 * Reads one bird from BIRDS by its ring, through a query the caller lends and gets back closed.
 * The exact lookup comes first; only findAsTyped goes on to the slower search of stored rings,
 * then reads the row that search names. Both end in firstBird, so a bird has the same fields
 * whichever way it was found.
 */
#include "PedigreeLookup.h"

#include "BirdStore.h"
#include "Query.h"

namespace PedigreeLookup {

namespace {

const QString LookupSql = QStringLiteral("SELECT * FROM BIRDS\nWHERE PREFIX=? AND ringYEAR=? AND NUMBER=?;");

QString fieldText(Query& q, const char* name) {
    return q.FieldByName(QString::fromLatin1(name)).AsString();
}

// The bird of q's first row, q closed after.
std::optional<PedigreeTree::Bird> firstBird(Query& q) {
    // The caller has closed q and set its statement and parameters before this opens it.
    q.Open();
    std::optional<PedigreeTree::Bird> bird;
    // The values follow the order of the members of PedigreeTree::Bird, so a change to one must be
    // made in both.
    if (!q.IsEmpty())
        bird = PedigreeTree::Bird{fieldText(q, "sire"),   fieldText(q, "dam"),      fieldText(q, "birdname"),
                                  fieldText(q, "color"),  fieldText(q, "sex"),      fieldText(q, "breeder"),
                                  fieldText(q, "strain"), fieldText(q, "notesped"), fieldText(q, "picture1"),
                                  fieldText(q, "shortpednotes")};
    q.Close();
    return bird;
}

} // namespace

std::optional<PedigreeTree::Bird> find(Query& q, const QString& ring) {
    const PedigreeTree::RingParts parts = PedigreeTree::splitRing(ring);
    // "--" is a parent never entered: no bird stands for it, whatever rows have empty rings.
    if (parts.blank())
        return std::nullopt;
    // The query may still be open from an earlier use, with another statement.
    q.Close();
    q.setSQL(LookupSql);
    q.setParams({parts.prefix, parts.ringYear, parts.number});
    return firstBird(q);
}

std::optional<PedigreeTree::Bird> findAsTyped(Query& q, const QString& ring) {
    if (auto bird = find(q, ring))
        return bird;
    const PedigreeTree::RingParts parts = PedigreeTree::splitRing(ring);
    // find gives none for a blank ring as well as for an unknown one; only the unknown one may go
    // on to the search.
    if (parts.blank())
        return std::nullopt;
    const auto row = BirdStore::storedRingRow(q.connection(), parts.prefix, parts.ringYear, parts.number,
                                              std::nullopt, Qt::CaseInsensitive);
    if (!row)
        return std::nullopt;
    q.Close();
    q.setSQL(QStringLiteral("SELECT * FROM BIRDS WHERE rowid = ?"));
    q.setParams({*row});
    return firstBird(q);
}

} // namespace PedigreeLookup
