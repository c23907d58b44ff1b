#include "PedigreeSource.h"

#include "PedigreeLookup.h"
#include "Query.h"

namespace PedigreeHeader {

Params params(Query& q) {
    q.Close();
    q.setSQL(QStringLiteral("SELECT * FROM params"));
    q.Open();
    const auto text = [&q](const char* column) {
        return q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(column)).AsString();
    };
    Params p{text("NAME"), text("LOFTNAME"), text("ADDRESS1"), text("ADDRESS2"), text("phone"), text("email")};
    q.Close();
    return p;
}

QString loftHeaderLine(Query& q) {
    const Params p = params(q);
    return p.name + ' ' + p.loftName + ' ' + p.address1 + ' ' + p.address2;
}

} // namespace PedigreeHeader

PedigreeSource PedigreeSource::of(Query& q) {
    return {[&q] { return PedigreeHeader::loftHeaderLine(q); },
            [&q](const QString& ring) { return PedigreeLookup::find(q, ring); },
            [&q] { return PedigreeHeader::params(q); }};
}
