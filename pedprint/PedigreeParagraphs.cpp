/*
 * Builds the short texts and line lists that a pedigree's fill places, from the values passed in
 * and with nothing kept between calls. The string helpers settle which pieces appear when a field
 * is empty. A long text takes two steps: holderLines breaks it to the box's width, then blockLines
 * cuts that list to the labels there are.
 */
#include "PedigreeParagraphs.h"

#include "PrintedValue.h"
#include "ReportFit.h"
#include "ReportTextMetrics.h"
#include <algorithm>

namespace PedigreeParagraphs {

QString ringColourSex(const QString& ring, const PedigreeTree::Bird& bird) {
    if (bird.color.isEmpty())
        return ring;
    return ring + ' ' + bird.color + ' ' + bird.sex;
}

QString sexWord(const QString& sex, bool leadingBlank) {
    const QString lead = leadingBlank ? QStringLiteral(" ") : QString();
    if (sex == QLatin1String("C"))
        return lead + QStringLiteral("COCK");
    if (sex == QLatin1String("H"))
        return lead + QStringLiteral("HEN");
    return {};
}

QString bredBy(const QString& breeder) {
    return QStringLiteral("Bred By: ") + breeder;
}

std::optional<QString> nameAndBreeder(const PedigreeTree::Bird& bird, const QString& lead) {
    if (!bird.birdname.isEmpty())
        return bird.breeder.isEmpty() ? bird.birdname : bird.birdname + ' ' + bredBy(bird.breeder);
    if (!bird.breeder.isEmpty())
        return lead + bredBy(bird.breeder);
    return std::nullopt;
}

QString shortColour(const QString& colour, int n) {
    return PrintedValue::left(colour, n);
}

QStringList holderLines(const ReportFont& font, const QStringList& paragraphs, double width) {
    return ReportTextMetrics::wrapLines(font, paragraphs, width - 2);
}

QStringList blockLines(const QStringList& lines, qsizetype count) {
    if (count <= 0)
        return {};
    QStringList kept = lines.mid(0, count);
    const QStringList dropped = lines.mid(count);
    // Blank lines may be dropped unmarked: with count 2, "a", "b", "" stays as it is, while "a",
    // "b", "c" ends in "b" with the mark. A dropped line means kept holds count lines, so back()
    // has one to change.
    if (std::any_of(dropped.begin(), dropped.end(), [](const QString& l) { return !l.trimmed().isEmpty(); }))
        kept.back() = kept.back().trimmed() + ReportFit::Mark;
    return kept;
}

} // namespace PedigreeParagraphs
