/*
 * Builds a bird's status note from its status code, home distances and lost entry. The view
 * overload does the work and splits on whether the bird came home from a race: without one, the
 * code alone picks the text or it is reported lost; with one, the note is put together as "Flown",
 * the longest distance, a suffix for the code and a loss. The record overload only joins the
 * distances and forwards to it.
 */
#include "LostFromText.h"
#include "Regional.h"

namespace {

// The note of a bird that came home from no race; empty keeps the code.
QLatin1StringView notFlownNote(QStringView status) {
    if (status == u"6")
        return QLatin1StringView("Died/Culled");
    if (status == u"8")
        return QLatin1StringView("Special Race");
    if (status == u"9")
        return QLatin1StringView("Loaned to");
    if (status == u"2")
        return QLatin1StringView("Stocked");
    if (status == u"7")
        return QLatin1StringView("Injured");
    if (status == u"3")
        return QLatin1StringView("Sold/Gifted");
    // A single blank is a real note and replaces the code; only the null view below keeps it.
    if (status == u"1" || status == u"4" || status == u"5" || status == u"10")
        return QLatin1StringView(" ");
    return {};
}

// Each text brings its own leading space because it is appended to the distance; codes without
// one, "8" among them, add nothing.
QLatin1StringView flownSuffix(QStringView status) {
    if (status == u"6")
        return QLatin1StringView(" Died/Culled");
    if (status == u"9")
        return QLatin1StringView(" Loaned to");
    if (status == u"2")
        return QLatin1StringView(" Stocked");
    if (status == u"7")
        return QLatin1StringView(" Injured");
    if (status == u"3")
        return QLatin1StringView(" Sold/Gifted");
    return {};
}

// Regional::strToInt of a distance, without a copy of the text for the plain numbers distances are.
int distanceValue(QStringView d) {
    int v = 0;
    // The fallback parses again so that a bad distance raises the error.
    return Regional::tryStrToInt(d, v) ? v : Regional::strToInt(d.toString());
}

} // namespace

bool lostFromText(const BirdRaceView& bird, QString& note) {
    note.truncate(0);
    if (!bird.home) {
        // A code other than "0" decides the note here, even when the bird also has a lost entry.
        if (bird.status != u"0") {
            const QLatin1StringView text = notFlownNote(bird.status);
            if (text.isNull())
                return false;
            note += text;
            return true;
        }
        if (bird.lost) {
            note += QLatin1StringView("Lost ");
            note += bird.lostRacePoint;
        } else {
            note += QLatin1StringView("Lost Toss");
        }
        return true;
    }
    // The longest distance flown, compared as whole numbers; the text is kept as stored.
    QStringView longest = u"0";
    int longestValue = 0;
    for (QStringView d : bird.homeDistances.tokenize(DistanceSeparator)) {
        const int v = distanceValue(d);
        // Strictly greater, so equal distances keep the first text, and zero or negative ones
        // leave "0". With 120 and 450 and status "2" the note becomes "Flown 450 Stocked".
        if (v > longestValue) {
            longest = d;
            longestValue = v;
        }
    }
    note += QLatin1StringView("Flown ");
    note += longest;
    note += flownSuffix(bird.status);
    if (bird.lost) {
        note += QLatin1StringView(" Lost ");
        note += bird.lostRacePoint;
    } else if (bird.status == u"0") {
        note += QLatin1StringView(" Lost Toss");
    }
    return true;
}

std::optional<QString> lostFromText(const BirdRaceRecord& rec) {
    const QString distances = rec.homeDistances.join(DistanceSeparator);
    QString note;
    if (!lostFromText(
            BirdRaceView{rec.status, !rec.homeDistances.isEmpty(), distances, rec.lost, rec.lostRacePoint},
            note))
        return std::nullopt;
    return note;
}
