#include "PedigreeSource.h"

#include "PedigreeLookup.h"
#include "Query.h"

namespace PedigreeHeader {

QString loftHeaderLine(Query& q) {
    q.Close();
    q.setSQL(QStringLiteral("SELECT * FROM params"));
    q.Open();
    const auto text = [&q](const char* column) {
        return q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(column)).AsString();
    };
    const QString line = text("NAME") + ' ' + text("LOFTNAME") + ' ' + text("ADDRESS1") + ' ' + text("ADDRESS2");
    q.Close();
    return line;
}

} // namespace PedigreeHeader

PedigreeSource PedigreeSource::of(Query& q) {
    return {[&q] { return PedigreeHeader::loftHeaderLine(q); },
            [&q](const QString& ring) { return PedigreeLookup::find(q, ring); }};
}
