/*
 * Sums a bird's entries, turns each sum into a weighted term and adds the terms to a rating. Each
 * term exists as text for display and as a number for the total, and the two are kept in
 * agreement.
 */
#include "RaceRating.h"
#include "FloatToStr.h"
#include "Regional.h"

namespace RaceRating {

namespace {

qint64 wholeOrZero(const QString& text) {
    int v = 0;
    return Regional::tryStrToInt(text, v) ? v : 0;
}

// A whole term, and its value for the rating; a product beyond 64 bits goes to floating point.
struct Term {
    QString text;
    double value = 0;
};

// Text and value come from one product: weight 5 and count 12 give "60" and 60.0.
Term wholeTerm(qint64 weight, qint64 count) {
    qint64 product = 0;
    if (!__builtin_mul_overflow(weight, count, &product))
        return {QString::number(product), double(product)};
    const double v = double(weight) * double(count);
    return {FloatToStr(v), v};
}

} // namespace

Figures zero() {
    const QString z = QStringLiteral("0");
    return {z, z, z, z, z, z, z, z, z};
}

Figures rate(const std::vector<Entry>& entries, const Weights& w) {
    const qint64 races = qint64(entries.size());
    qint64 distance = 0, clocked = 0, aggregate = 0;
    for (const Entry& e : entries) {
        distance += wholeOrZero(e.distance);
        if (!e.result.isEmpty())
            ++clocked;
        if (!e.points.isEmpty())
            aggregate += wholeOrZero(e.points);
    }
    Figures f;
    f.distance = QString::number(distance);
    f.races = QString::number(races);
    f.clk = QString::number(clocked);
    f.Agg = QString::number(aggregate);
    // Dividing in floating point keeps part thousands: weight 2 and distance 12500 give 2 x 12.5 =
    // 25, where whole division would give 24.
    f.RBRDIST = FloatToStr(double(w.distance) * (double(distance) / 1000.0));
    const Term racesTerm = wholeTerm(w.races, races);
    const Term clockTerm = wholeTerm(w.clocked, clocked);
    const Term aggTerm = wholeTerm(w.aggregate, aggregate);
    f.RBRRACES = racesTerm.text;
    f.RBRCLOCK = clockTerm.text;
    f.RBRAGG = aggTerm.text;
    // The distance term as the window shows it, read back.
    double shownDistance = 0;
    QString shown = f.RBRDIST;
    // The text may carry the regional separator, so it is changed to a point before parsing; if
    // parsing still fails, the unrounded term is used.
    shown.replace(QLatin1Char(Regional::DecimalSeparator), QLatin1Char('.'));
    if (!Regional::tryStrToFloat(shown, shownDistance))
        shownDistance = double(w.distance) * (double(distance) / 1000.0);
    f.Rating = FloatToStr(shownDistance + racesTerm.value + aggTerm.value + clockTerm.value);
    return f;
}

} // namespace RaceRating
