/*
 * Turns a layout's font description into the host font that draws it. Family names pass through
 * one mapping first, so the font built and the check for an installed face speak of the same host
 * family. The script face, when set, leads the list of families, then comes the mapped family,
 * then the fallbacks.
 */
#include "ReportFont.h"
#include "ScriptFaces.h"
#include <QFontDatabase>
#include <algorithm>
#include <QStringList>

QString ReportFont::hostFamily(const QString& family) {
    const QString f = family.trimmed().toLower();
    if (f == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("arial black"))
        return QStringLiteral("DejaVu Sans");
    if (f == QLatin1String("ms sans serif"))
        return QStringLiteral("DejaVu Sans");
    return family;
}

// Asks the layout's name, not the host's: "Arial Black" and "MS Sans Serif" both map to DejaVu
// Sans, and only the layout's name tells which is drawn black.
bool ReportFont::isHeavy(const QString& family) {
    return family.trimmed().compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0;
}

QFont ReportFont::toQFont() const {
    const QString host = hostFamily(family);
    QFont f(host);
    if (scriptFace.isEmpty()) {
        f.setFamilies(QStringList{host} + ScriptFaces::fallbacks());
    } else {
        QStringList families{scriptFace, host};
        for (const QString& face : ScriptFaces::fallbacks())
            if (face != scriptFace)
                families << face;
        f.setFamilies(families);
    }
    // A tenth of a point is one font pixel, so 8.3 pt gives 83. At least 1, since Qt takes no
    // pixel size of zero or less.
    f.setPixelSize(qMax(1, qRound(size * 10.0)));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    if (isHeavy(family))
        f.setWeight(QFont::Black);
    else
        f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// Colour stays out: fonts that differ only in colour share a key. Arial 10 pt bold gives
// "arial|10|100|".
QString ReportFont::key() const {
    return QStringLiteral("%1|%2|%3%4%5|%6")
        .arg(family.toLower())
        .arg(size)
        .arg(bold)
        .arg(italic)
        .arg(underline)
        .arg(scriptFace);
}

bool ReportFont::hasFace(const QString& family) {
    const QString host = hostFamily(family);
    if (!QFontDatabase::families().contains(host, Qt::CaseInsensitive))
        return false;
    if (isHeavy(family)) // a heavy sans needs its own heavy face, not a bold drawn over a regular one
        return QFontDatabase::styles(host).join('|').contains(QLatin1String("Bold"), Qt::CaseInsensitive);
    return true;
}

const ReportFont& ReportFont::forText(const QString& text) const {
    if (!italic)
        return *this;
    const bool arabic = std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x0600 && u <= 0x08FF) || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
    });
    if (!arabic)
        return *this;
    // One copy per thread, overwritten by the next italic Arabic text: a caller that keeps the
    // result must copy it.
    thread_local ReportFont upright;
    upright = *this;
    upright.italic = false;
    return upright;
}
