#pragma once
#include <QStringList>

// The faces the install step adds for what the forms' and windows' own faces lack, in the order
// text falls back to them: Chinese, Japanese and Korean (one face holds all three), symbols and
// emoji as outlines, then one face per script flyers write (Thai, Devanagari, Bengali, Tamil,
// Gujarati, Gurmukhi, Sinhala, Khmer, Lao, Myanmar, Ethiopic) and DejaVu Sans for Georgian and
// Armenian. Named, so that every output takes the same faces: the system's own choice draws
// Chinese names with Japanese forms, and may take a face that draws a script as bars.
namespace ScriptFaces {

const QStringList& fallbacks();

} // namespace ScriptFaces
