/*
 * Holds the fallback order of font faces and cuts a text into runs, each with one face of its own
 * or none. For text without right-to-left letters, shapingRuns asks shapingFaceOf about each
 * character in turn and closes a run where the answer changes. needsShapingFace stops at the first
 * character that has such a face.
 */
#include "ScriptFaces.h"
#include "OneLine.h"

namespace ScriptFaces {

const QStringList& fallbacks() {
    static const QStringList families{
        QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Symbola"),
        QStringLiteral("Loma"),             // Thai
        QStringLiteral("Lohit Devanagari"), // Hindi, Marathi, Nepali
        QStringLiteral("Lohit Bengali"),    QStringLiteral("Lohit Tamil"),
        QStringLiteral("Lohit Gujarati"),   QStringLiteral("Lohit Gurmukhi"),
        QStringLiteral("LKLUG"),            // Sinhala
        QStringLiteral("Khmer OS"),         QStringLiteral("Phetsarath OT"), // Lao
        QStringLiteral("Padauk"),           // Myanmar
        QStringLiteral("Abyssinica SIL"),   // Ethiopic
        QStringLiteral("DejaVu Sans"),      // Georgian, Armenian
    };
    return families;
}

namespace {

// The face that shapes c's script, for the scripts only their own face shapes; null otherwise.
const QString* shapingFaceOf(char16_t c) {
    // Latin, Greek, Cyrillic, Hebrew and Arabic leave here, which lets the first tests below omit
    // their lower bounds: U+0A05 fails the first two and stops at Gurmukhi.
    if (c < 0x0900)
        return nullptr;
    static const QString devanagari = QStringLiteral("Lohit Devanagari"), bengali = QStringLiteral("Lohit Bengali"),
                         gurmukhi = QStringLiteral("Lohit Gurmukhi"), gujarati = QStringLiteral("Lohit Gujarati"),
                         tamil = QStringLiteral("Lohit Tamil"), sinhala = QStringLiteral("LKLUG"),
                         khmer = QStringLiteral("Khmer OS");
    if (c <= 0x097F || (c >= 0xA8E0 && c <= 0xA8FF))
        return &devanagari;
    if (c <= 0x09FF)
        return &bengali;
    if (c <= 0x0A7F)
        return &gurmukhi;
    if (c <= 0x0AFF)
        return &gujarati;
    if (c >= 0x0B80 && c <= 0x0BFF)
        return &tamil;
    if (c >= 0x0D80 && c <= 0x0DFF)
        return &sinhala;
    if ((c >= 0x1780 && c <= 0x17FF) || (c >= 0x19E0 && c <= 0x19FF))
        return &khmer;
    return nullptr;
}

// A mark or joiner belongs to the letter before it.
bool staysWithLetter(QChar c) {
    // The zero-width joiners are format characters, not marks, so isMark alone would miss them.
    return c.unicode() == 0x200C || c.unicode() == 0x200D || c.isMark();
}

} // namespace

bool needsShapingFace(const QString& text) {
    for (const QChar c : text)
        if (shapingFaceOf(c.unicode()))
            return true;
    return false;
}

QList<Run> shapingRuns(const QString& text) {
    QList<Run> runs;
    if (text.isEmpty())
        return runs;
    if (OneLine::hasRightToLeft(text)) {
        for (const QChar c : text)
            if (const QString* face = shapingFaceOf(c.unicode()))
                return {Run{0, text.size(), *face}};
        return {Run{0, text.size(), {}}};
    }
    const QString* face = nullptr;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString* f = shapingFaceOf(text[i].unicode());
        if (!f && face && staysWithLetter(text[i]))
            f = face;
        // Comparing pointers is enough, since shapingFaceOf returns the same static string for a
        // script each time.
        if (i > 0 && f != face) {
            // For two Latin letters, three Devanagari ones and a full stop, the runs start at 0, 2
            // and 5, the last one appended after the loop.
            runs.append(Run{start, i - start, face ? *face : QString()});
            start = i;
        }
        face = f;
    }
    runs.append(Run{start, text.size() - start, face ? *face : QString()});
    return runs;
}

} // namespace ScriptFaces
