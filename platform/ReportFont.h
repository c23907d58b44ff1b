#pragma once
#include "TColor.h"
#include <QFont>
#include <QString>

// A font as the layouts name it: the family of the layout ("Arial"), size in points, style and
// colour. toQFont() gives the host font that draws it, with faces for the scripts the family lacks;
// the family mapping lives in hostFamily().
struct ReportFont {
    QString family = QStringLiteral("Arial");
    double size = 10.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TColor color = clWindowText;
    // A face put before the family's: the one that shapes the script of the run of text drawn
    // (ScriptFaces::shapingRuns); empty for none.
    QString scriptFace;

    static ReportFont arial(double size, bool bold = false, bool italic = false) {
        ReportFont f;
        f.size = size;
        f.bold = bold;
        f.italic = italic;
        return f;
    }

    bool operator==(const ReportFont&) const = default;

    // The installed family that stands in for a layout's family: "Arial" is Liberation Sans (same
    // metrics), "Arial Black" a heavy sans, "MS Sans Serif" a plain sans. Unknown names pass through.
    static QString hostFamily(const QString& family);
    // Whether an installed face draws the layout's family (else text would fall back to another face
    // with other widths).
    static bool hasFace(const QString& family);
    // Whether the layout's family is drawn with a heavy (black) weight.
    static bool isHeavy(const QString& family);

    // Text is measured and drawn at FontScale font pixels per design pixel (72 points per inch at
    // ten times the design size), so every whole point size is a whole pixel size: the metrics do
    // not depend on the output's resolution and no size is rounded. Hinting is off for the same reason.
    static constexpr double FontScale = 7.5;
    QFont toQFont() const;
    // The font a text is drawn and measured in: upright where an italic one would hold Arabic, which
    // no installed face has in italics (it would print as boxes).
    const ReportFont& forText(const QString& text) const;
    // A key that tells fonts apart, for caches.
    QString key() const;
};
