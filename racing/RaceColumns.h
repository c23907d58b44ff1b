#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

// A race's spreadsheet column: races.ssno N names the cells raceN of every racessheet and rssheet2
// row of the race's season. The sheets have the columns race1 to race60.
namespace RaceColumns {

inline constexpr int Count = 60;

// The column number a stored ssno names: 1 to 60; nothing for NULL, text or a number outside.
std::optional<int> number(const QVariant& ssno);

// "race" + n for a column number 1 to 60; an empty text otherwise. Column names reach statements
// only through here.
QString name(int n);
QString name(const QVariant& ssno);

// The smallest column 1 to 60 that none of taken (the ssno values of a season's races, NULLs and
// repeats included) names; nothing when all sixty are taken.
std::optional<int> smallestFree(const QVariantList& taken);

} // namespace RaceColumns
