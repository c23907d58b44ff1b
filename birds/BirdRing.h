#pragma once
#include <QString>

// A bird's ring as its own row holds it: prefix, ring year and number.
struct BirdRing {
    QString prefix, ringYear, number;

    // RingText: the three parts joined by "-".
    QString text() const { return prefix + QLatin1Char('-') + ringYear + QLatin1Char('-') + number; }
    // A ring of three empty parts is how an unknown parent is stored ("--"): no bird is looked up
    // as its child, or every bird of unknown parentage would pass for one.
    bool isUnknownParent() const { return prefix.isEmpty() && ringYear.isEmpty() && number.isEmpty(); }
};
