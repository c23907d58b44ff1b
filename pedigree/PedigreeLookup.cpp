#include "PedigreeLookup.h"

#include "Query.h"

namespace PedigreeLookup {

namespace {

const QString LookupSql = QStringLiteral("SELECT * FROM BIRDS\nWHERE PREFIX=? AND ringYEAR=? AND NUMBER=?;");

QString fieldText(Query& q, const char* name) {
    return q.FieldByName(QString::fromLatin1(name)).AsString();
}

} // namespace

std::optional<PedigreeTree::Bird> find(Query& q, const QString& ring) {
    const PedigreeTree::RingParts parts = PedigreeTree::splitRing(ring);
    // "--" is a parent never entered: no bird stands for it, whatever rows have empty rings.
    if (parts.blank())
        return std::nullopt;
    q.Close();
    q.setSQL(LookupSql);
    q.setParams({parts.prefix, parts.ringYear, parts.number});
    q.Open();
    std::optional<PedigreeTree::Bird> bird;
    if (!q.IsEmpty())
        bird = PedigreeTree::Bird{fieldText(q, "sire"),   fieldText(q, "dam"),      fieldText(q, "birdname"),
                                  fieldText(q, "color"),  fieldText(q, "sex"),      fieldText(q, "breeder"),
                                  fieldText(q, "strain"), fieldText(q, "notesped"), fieldText(q, "picture1"),
                                  fieldText(q, "shortpednotes")};
    q.Close();
    return bird;
}

} // namespace PedigreeLookup
