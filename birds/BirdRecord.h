#pragma once
#include <QString>
#include <array>
#include <optional>

// One bird as the register's record pages hold it, ready to be written to BIRDS.
struct BirdRecord {
    QString prefix, ringYear, number;
    QString color;        // as typed; written upper-cased
    int sexIndex = -1;    // COCK 0, HEN 1, UNKNOWN 2, -1 none chosen
    int statusIndex = -1; // BirdStatus code, -1 none chosen
    QString strain, breeder, birdName;
    QString sire1, sire2, sire3;
    QString dam1, dam2, dam3;
    QString layed, hatched;
    QString notes, notesPed, shortPedNotes, eyeNotes;
    // Body, first eye, second eye, wing and other picture; empty means none.
    std::array<QString, 5> pictures;

    // Whole parent rings, as a pair's COCK and HEN hold them; when set they stand instead of the
    // three parts.
    std::optional<QString> sireRing, damRing;

    QString ring() const { return prefix + "-" + ringYear + "-" + number; }
    QString sire() const { return sireRing ? *sireRing : sire1 + "-" + sire2 + "-" + sire3; }
    QString dam() const { return damRing ? *damRing : dam1 + "-" + dam2 + "-" + dam3; }
};

// The BIRDS columns of the five pictures, in the order of BirdRecord::pictures.
inline constexpr std::array<const char*, 5> PictureColumns = {"picture1", "eyepicture3", "eyepicture4",
                                                              "picture4", "picture5"};
// The stored value that means "no picture"; never opened.
inline const QString NoPicture = QStringLiteral("c:\\");
