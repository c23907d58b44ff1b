/*
 * Turns a release time and a distance into a clock time for each fixed velocity. Entry order in
 * Velocities carries through to Arrivals, so both lists share one index.
 */
#include "ArrivalTimes.h"
#include "Regional.h"
#include <cmath>

namespace ArrivalTimes {

const std::array<int, VelocityCount>& Velocities() {
    static const std::array<int, VelocityCount> list = [] {
        // The three runs give 6 + 64 + 5 = 75 entries, exactly VelocityCount; a changed run must
        // keep that sum, as a missing entry would stay 0 and be divided by.
        std::array<int, VelocityCount> v{};
        int k = 0;
        for (int x = 2500; x >= 2250; x -= 50)
            v[k++] = x;
        for (int x = 2225; x >= 650; x -= 25)
            v[k++] = x;
        for (int x = 600; x >= 400; x -= 50)
            v[k++] = x;
        return v;
    }();
    return list;
}

QTime ReleaseTime(const QString& hour, const QString& minute, const QString& marker) {
    // Composed as the flyer reads it, so the error names the whole text.
    return Regional::strToTime(hour + ':' + minute + QStringLiteral(":00 ") + marker);
}

QStringList Arrivals(const QTime& release, int distance) {
    constexpr qint64 msPerDay = 24LL * 60 * 60 * 1000;
    const qint64 start = release.msecsSinceStartOfDay();
    QStringList out;
    out.reserve(VelocityCount);
    for (int v : Velocities()) {
        const qint64 flight = std::llround(double(distance) * 60000.0 / v);
        qint64 ms = (start + flight) % msPerDay;
        // The remainder keeps the sign: midnight with distance -400 at velocity 400 gives -60000
        // ms, which becomes 23:59:00.
        if (ms < 0)
            ms += msPerDay;
        out << Regional::timeToStr(QTime::fromMSecsSinceStartOfDay(int(ms)));
    }
    return out;
}

} // namespace ArrivalTimes
