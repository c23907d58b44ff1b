/*
 * Fills four layouts from one snapshot: two reach generation 4 and two stop at generation 3. Each
 * routine writes the header and the bird's own texts, then runs eachAncestor, which hands
 * position, ring and looked-up bird to a callback that picks the lines. The chart and sippets
 * write whole memos found through chartCell, the certificate has memo names of its own, and the
 * painting breaks its text into lines for single labels. A blank pedigree ends the chart and
 * sippets early, after their emptying steps.
 */
#include "FourGenerationFill.h"

#include "ClassicFill.h"
#include "FileOps.h"
#include "FivePaintingFill.h"
#include "FourGenerationBlocks.h"
#include "PedigreeParagraphs.h"
#include "PedigreeSnapshot.h"
#include "PedigreeSource.h"
#include "ReportFont.h"

using PedigreeTree::Bird;
using namespace PedigreeParagraphs;

namespace FourGenerationFill {

namespace {

// The holder (chart cell) of each position of the pedigree window, the bird first.
QString chartCell(int position) {
    // A position outside the table, which covers 1 to 15, gives an empty name.
    for (const FourGenerationBlocks::Block& b : FourGenerationBlocks::blocks())
        if (b.position == position)
            return b.holder;
    return {};
}

// Generations 2 and 3 in form A, generation 4 as the paintings' generation-4 rule.
QStringList ancestorLines(int position, const QString& ring, const Bird& bird) {
    return PedigreeTree::generation(position) == 4 ? FivePaintingFill::fourthParagraphs(ring, bird)
                                                   : formA(ring, bird);
}

// Generation g ends at position 2^g - 1, hence 15 and 7.
constexpr int LastOfGeneration4 = 15;
constexpr int LastOfGeneration3 = 7;

} // namespace

QStringList formA(const QString& ring, const Bird& bird) {
    // The blank before the colour is added only when there is a colour; the sex word follows
    // directly.
    QStringList lines{ring + (bird.color.isEmpty() ? QString() : ' ' + bird.color) + sexWord(bird.sex, true)};
    if (auto line = nameAndBreeder(bird))
        lines << *line;
    lines << bird.notesped;
    return lines;
}

// The breeder's prefix is a parameter because the chart and painting print "Bred By: " and sippets
// "Bred By ". The notes line is added even when empty.
QStringList birdLines(const Bird& bird, const QString& bredByText) {
    QStringList lines;
    if (!bird.birdname.isEmpty())
        lines << bird.birdname;
    if (!bird.breeder.isEmpty())
        lines << bredByText + bird.breeder;
    lines << bird.notesped;
    return lines;
}

QStringList grandparentLines(const PedigreeSnapshot& pedigree, int position, const Bird& bird) {
    // Passing 3 selects the form with the colour on the ring line and no sex word. Ring and detail
    // lines are joined, as the certificate has one memo for each grandparent.
    const ClassicFill::AncestorLines lines = ClassicFill::ancestorLines(pedigree.cell(position), 3, bird);
    return lines.ring + lines.detail;
}

// Cuts four characters, enough for "COCK" or for " HEN" with its blank: "BLUE HEN" gives "BLUE",
// while "BLUE COCK" gives "BLUE " with the blank kept. Without qMax a shorter text would give a
// negative count, for which left() returns the whole text.
QString sippetsColour(const QString& edit17) { return edit17.left(qMax(0, edit17.size() - 4)); }

QString sippetsSex(const QString& edit17) {
    // The comparison is case-sensitive and looks only at the end, so "cock" gives UNKNOWN.
    if (edit17.right(4) == QLatin1String("COCK"))
        return QStringLiteral("COCK");
    if (edit17.right(3) == QLatin1String("HEN"))
        return QStringLiteral("HEN");
    return QStringLiteral("UNKNOWN");
}

void eachAncestor(const PedigreeSnapshot& pedigree, PedigreeSource& loft, int first, int last,
                  const std::function<void(int, const QString&, const Bird&)>& use) {
    // The callback is not run for an empty cell, so callers must empty that target themselves or
    // treat it as missing. For a ring that is not found it does run, with an empty Bird.
    for (int position = first; position <= last; ++position) {
        const PedigreeSnapshot::Cell& cell = pedigree.cell(position);
        if (cell.text.isEmpty())
            continue;
        use(position, cell.line1, loft.bird(cell.line1).value_or(Bird{}));
    }
}

PedigreeTexts fourGeneration(const PedigreeSnapshot& pedigree, PedigreeSource& loft) {
    PedigreeTexts out;
    out.caption(QStringLiteral("QRLabel19"), loft.loftHeaderLine());
    out.caption(QStringLiteral("QRLabel17"), QString());
    // Emptying comes before the blank check and the ancestors, so a blank chart and skipped cells
    // both end up empty.
    for (const FourGenerationBlocks::Block& b : FourGenerationBlocks::blocks())
        out.lines(b.holder, {});
    // A blank chart keeps no other bird's photograph.
    out.picture(QStringLiteral("QRImage2"), QString());
    if (pedigree.blankPedigree)
        return out;
    out.show(QStringLiteral("QRImage1"), false);
    const QString& picture = pedigree.picturePath[0];
    // With no path or no such file, the empty picture set above stays.
    if (!picture.isEmpty() && FileOps::exists(picture))
        out.picture(QStringLiteral("QRImage2"), picture, PedigreeTexts::Unreadable::LeaveEmpty);
    const QString& ring = pedigree.ring();
    out.caption(QStringLiteral("QRLabel17"), pedigree.edit17 + ' ' + ring + ' ' + pedigree.edit18);
    const Bird bird = loft.bird(ring).value_or(Bird{});
    // The ring heads the bird's memo here; the painting leaves it out of the lines because it has
    // a label for it.
    out.lines(chartCell(1), QStringList{ring} + birdLines(bird, QStringLiteral("Bred By: ")));
    eachAncestor(pedigree, loft, 2, LastOfGeneration4, [&](int position, const QString& r, const Bird& b) {
        out.lines(chartCell(position), ancestorLines(position, r, b));
    });
    return out;
}

PedigreeTexts fourGenerationPainting(const PedigreeSnapshot& pedigree, PedigreeSource& loft) {
    PedigreeTexts out;
    out.caption(QStringLiteral("QRLabel19"), loft.loftHeaderLine());
    const QString& ring = pedigree.ring();
    out.caption(QStringLiteral("QRLabel42"), ring);
    out.caption(QStringLiteral("QRLabel21"), pedigree.edit17);
    out.caption(QStringLiteral("QRLabel43"), pedigree.edit18);
    // Keyed by position; a position missing from the map had an empty cell, and its holder and
    // labels are written empty below.
    std::map<int, QStringList> paragraphs;
    paragraphs[1] = birdLines(loft.bird(ring).value_or(Bird{}), QStringLiteral("Bred By: "));
    eachAncestor(pedigree, loft, 2, LastOfGeneration4, [&](int position, const QString& r, const Bird& b) {
        paragraphs[position] = ancestorLines(position, r, b);
    });
    const ReportFont holderFont = ReportFont::arial(9);
    for (const FourGenerationBlocks::Block& b : FourGenerationBlocks::blocks()) {
        const auto it = paragraphs.find(b.position);
        const QStringList lines =
            it == paragraphs.end() ? QStringList() : holderLines(holderFont, it->second, b.holderWidth);
        // The holder gets all the broken lines, the labels only those kept for their number.
        out.lines(b.holder, lines);
        const QStringList kept = PedigreeParagraphs::blockLines(lines, b.labels.size());
        for (qsizetype n = 0; n < b.labels.size(); ++n)
            out.caption(b.labels[n], kept.value(n));
    }
    return out;
}

PedigreeTexts certificate(const PedigreeSnapshot& pedigree, PedigreeSource& loft) {
    PedigreeTexts out;
    // The first two entries are fillers, so that positions 2 to 7 index the names directly.
    const QString cells[] = {{}, {}, "QRMemo14", "QRMemo30", "QRmemo2", "QRMemo3", "QRmemo28", "QRmemo29"};
    out.lines(QStringLiteral("QRMemo1"), {});
    for (int position = 2; position <= LastOfGeneration3; ++position)
        out.lines(cells[position], {});
    out.caption(QStringLiteral("QRLabel19"), loft.loftHeaderLine());
    const QString& ring = pedigree.ring();
    const Bird bird = loft.bird(ring).value_or(Bird{});
    const QString ringLine = ring + ' ' + pedigree.edit17;
    QString first, second, third;
    // The captions depend on what is known. With name N and breeder B they are "N - Bred By B",
    // the ring line and Edit18; with a breeder alone, the ring line, "Bred By B" and Edit18; with
    // neither, the ring line and Edit18, and the third stays empty.
    if (!bird.birdname.isEmpty()) {
        first = bird.breeder.isEmpty() ? bird.birdname : bird.birdname + QStringLiteral(" - Bred By ") + bird.breeder;
        second = ringLine;
        third = pedigree.edit18;
    } else if (!bird.breeder.isEmpty()) {
        first = ringLine;
        second = QStringLiteral("Bred By ") + bird.breeder;
        third = pedigree.edit18;
    } else {
        first = ringLine;
        second = pedigree.edit18;
    }
    out.caption(QStringLiteral("QRLabel42"), first);
    out.caption(QStringLiteral("QRLabel43"), second);
    out.caption(QStringLiteral("QRLabel21"), third);
    out.lines(QStringLiteral("QRMemo1"), {bird.notesped});
    // Parents get form A; grandparents get the classic lines, built from the cell as well as the
    // bird.
    eachAncestor(pedigree, loft, 2, LastOfGeneration3, [&](int position, const QString& r, const Bird& b) {
        out.lines(cells[position], PedigreeTree::generation(position) == 2
                                       ? formA(r, b)
                                       : grandparentLines(pedigree, position, b));
    });
    return out;
}

PedigreeTexts sippets(const PedigreeSnapshot& pedigree, PedigreeSource& loft) {
    PedigreeTexts out;
    for (const char* label : {"QRLabel21", "QRLabel17", "QRLabel22", "QRLabel23"})
        out.caption(QLatin1String(label), QString());
    out.lines(QStringLiteral("QRRichText15"), {});
    for (int position = 2; position <= LastOfGeneration3; ++position)
        out.lines(chartCell(position), {});
    const PedigreeHeader::Params params = loft.params();
    // Without a loft name the owner's name stands in, and then appears on both labels. These loft
    // details are written before the blank check, so a blank form carries them too.
    out.caption(QStringLiteral("QRLabel18"), params.loftName.isEmpty() ? params.name : params.loftName);
    out.caption(QStringLiteral("QRLabel19"), params.name);
    out.caption(QStringLiteral("QRLabel14"), params.address1 + ' ' + params.address2);
    out.caption(QStringLiteral("QRLabel15"), params.phone);
    out.caption(QStringLiteral("QRLabel20"), params.email);
    if (pedigree.blankPedigree)
        return out;
    out.caption(QStringLiteral("QRLabel21"), pedigree.edit18);
    out.caption(QStringLiteral("QRLabel17"), pedigree.ring());
    out.caption(QStringLiteral("QRLabel22"), sippetsColour(pedigree.edit17));
    out.caption(QStringLiteral("QRLabel23"), sippetsSex(pedigree.edit17));
    out.lines(QStringLiteral("QRRichText15"),
              birdLines(loft.bird(pedigree.ring()).value_or(Bird{}), QStringLiteral("Bred By ")));
    // Form A serves both generations here, unlike on the certificate.
    eachAncestor(pedigree, loft, 2, LastOfGeneration3, [&](int position, const QString& r, const Bird& b) {
        out.lines(chartCell(position), formA(r, b));
    });
    return out;
}

} // namespace FourGenerationFill
