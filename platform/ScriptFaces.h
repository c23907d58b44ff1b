#pragma once
#include <QList>
#include <QStringList>

// The faces the install step adds for what the forms' and windows' own faces lack, in the order
// text falls back to them: Chinese, Japanese and Korean (one face holds all three), symbols and
// emoji as outlines, then one face per script flyers write (Thai, Devanagari, Bengali, Tamil,
// Gujarati, Gurmukhi, Sinhala, Khmer, Lao, Myanmar, Ethiopic) and DejaVu Sans for Georgian and
// Armenian. Named, so that every output takes the same faces: the system's own choice draws
// Chinese names with Japanese forms, and may take a face that draws a script as bars.
namespace ScriptFaces {

const QStringList& fallbacks();

// Devanagari, Bengali, Gurmukhi, Gujarati, Tamil, Sinhala and Khmer are drawn only by a face that
// shapes them. Text is drawn with the first face of its font's list that does, every face tried
// before it refused aloud ("OpenType support missing" on stderr, each size and style anew), and the
// forms' own face always comes first. So a text is drawn in runs: a run of such a script with its
// own face first, the rest with the font's faces as they are.
struct Run {
    qsizetype start = 0;
    qsizetype length = 0;
    QString face; // the script's face; empty for the font's own faces
};
// Whether text holds a letter of such a script.
bool needsShapingFace(const QString& text);
// text cut where such a script begins or ends; marks and joiners stay with the letter before them.
// A text that also holds right-to-left letters is one run (cut, it would lose its reading order),
// with the face of its first such script.
QList<Run> shapingRuns(const QString& text);

} // namespace ScriptFaces
