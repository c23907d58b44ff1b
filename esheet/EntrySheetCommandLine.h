#pragma once
#include <QString>
#include <QStringList>

// The four words the main program starts CORVANES with: sheet code, race key, sheet order and loft
// number. The program receives them as separate arguments (an empty code as an empty argument) or as
// one string; either way they are joined with single blanks and cut at every single blank, so an
// empty word stays in its place: `CORVANES "" 12 1 0` and `CORVANES " 12 1 0"` both read an empty code.
struct EntrySheetCommandLine {
    QString SheetCode;
    QString RaceKey;
    QString SheetOrder;
    QString LoftNumber;
    bool blank = true; // the arguments hold nothing but blanks

    // arguments: the program's arguments after its own path.
    static EntrySheetCommandLine parse(const QStringList& arguments);

    // Entry order ("0") or ring-number order (any other text, the empty word too).
    bool ringNumberOrder() const { return SheetOrder != QLatin1String("0"); }

    // The checks made before the database is touched; each returns the message for the flyer, or an
    // empty text when the word is good. RaceKey must be a positive whole number; LoftNumber one of
    // 0 to 3, or 9 for the older single database file.
    QString raceKeyProblem() const;
    QString loftNumberProblem() const;
    int raceKey() const; // after raceKeyProblem() is empty

    // The loft file LoftNumber names, as a Windows path ("9": corvane.mdb).
    QString loftFile() const;
};
