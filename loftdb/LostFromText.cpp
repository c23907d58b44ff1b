#include "LostFromText.h"
#include "Regional.h"

namespace {

// The note of a bird that came home from no race; nullopt keeps the code.
std::optional<QString> notFlownNote(const QString& status) {
    if (status == "6") return QStringLiteral("Died/Culled");
    if (status == "8") return QStringLiteral("Special Race");
    if (status == "9") return QStringLiteral("Loaned to");
    if (status == "2") return QStringLiteral("Stocked");
    if (status == "7") return QStringLiteral("Injured");
    if (status == "3") return QStringLiteral("Sold/Gifted");
    if (status == "1" || status == "4" || status == "5" || status == "10") return QStringLiteral(" ");
    return std::nullopt;
}

QString flownSuffix(const QString& status) {
    if (status == "6") return QStringLiteral(" Died/Culled");
    if (status == "9") return QStringLiteral(" Loaned to");
    if (status == "2") return QStringLiteral(" Stocked");
    if (status == "7") return QStringLiteral(" Injured");
    if (status == "3") return QStringLiteral(" Sold/Gifted");
    return {};
}

} // namespace

std::optional<QString> lostFromText(const BirdRaceRecord& rec) {
    if (rec.homeDistances.isEmpty()) {
        if (rec.status != "0")
            return notFlownNote(rec.status);
        return rec.lost ? "Lost " + rec.lostRacePoint : QStringLiteral("Lost Toss");
    }
    // The longest distance flown, compared as whole numbers; the text is kept as stored.
    QString longest = QStringLiteral("0");
    int longestValue = 0;
    for (const QString& d : rec.homeDistances) {
        const int v = Regional::strToInt(d);
        if (v > longestValue) {
            longest = d;
            longestValue = v;
        }
    }
    QString note = "Flown " + longest + flownSuffix(rec.status);
    if (rec.lost)
        note += " Lost " + rec.lostRacePoint;
    else if (rec.status == "0")
        note += QStringLiteral(" Lost Toss");
    return note;
}
