#include "ScriptFaces.h"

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

} // namespace ScriptFaces
