#pragma once
#include "PedigreeTree.h"
#include "ReportFont.h"
#include <QString>
#include <QStringList>
#include <optional>

// Pieces of the texts the printed pedigrees put together from a bird's row (pure functions, shared by
// the fills of every style).
namespace PedigreeParagraphs {

// The ring, then " " + colour + " " + sex letter when the bird has a colour.
QString ringColourSex(const QString& ring, const PedigreeTree::Bird& bird);
// "COCK" for sex "C", "HEN" for "H", exactly; empty for any other value. leadingBlank puts a blank
// before a word.
QString sexWord(const QString& sex, bool leadingBlank = false);
// "Bred By: " + breeder.
QString bredBy(const QString& breeder);
// The name, with " Bred By: " + breeder when both are given; lead + "Bred By: " + breeder for a
// breeder alone; none when neither is given.
std::optional<QString> nameAndBreeder(const PedigreeTree::Bird& bird, const QString& lead = {});
// The first n characters of a colour (the whole colour when shorter): whole characters, a letter
// with its marks or an emoji counting one.
QString shortColour(const QString& colour, int n = 5);

// Breaks paragraphs (each line break starting another) into the lines of a holder box width wide:
// the box's text sits 1 px inside each edge.
QStringList holderLines(const ReportFont& font, const QStringList& paragraphs, double width);
// The first count of a holder's lines, for a block of count one-line labels: when a later line holds
// text, the last one kept ends with "…", so a value cut at the block's foot says so.
QStringList blockLines(const QStringList& lines, qsizetype count);

} // namespace PedigreeParagraphs
