/*
 * Puts texts into 45 memos and colours into 31 boxes, with one routine, classic, serving three
 * styles through Options. Lines gather in a local array indexed by memo number and are written in
 * one loop at the end, so a memo that got no lines is written empty. Generation 5 comes first,
 * then the pictures, generations 2 to 4, the colours and the bird's own line. The seven-generation
 * style also collects a FifthBranch for each generation-5 cell and prints its second page from
 * those.
 */
#include "ClassicFill.h"

#include "FifthBranch.h"
#include "FileOps.h"
#include "FivePaintingFill.h"
#include "PedigreeParagraphs.h"
#include "PedigreeSource.h"

using PedigreeTree::Bird;

namespace ClassicFill {

namespace {

QString memoName(int n) {
    return QStringLiteral("QRMemo%1").arg(n);
}
QString shapeName(int n) {
    return QStringLiteral("QRShape%1").arg(n);
}

// Generations 2 to 4 in the order they are looked up: the sire's half, then the dam's.
const int InnerOrder[] = {2, 4, 5, 8, 9, 10, 11, 3, 6, 7, 12, 13, 14, 15};

// The pictures of TPrintPedigree3A and the PicturePath entry each shows.
struct Picture {
    const char* image;
    int entry;
};
const Picture Pictures[] = {{"Image1", 1}, {"Image2", 2}, {"Image3", 0}};

struct Options {
    bool pictures = false;
    std::vector<FifthBranch>* branches = nullptr; // style 9: the walk above each generation-5 cell
};

PedigreeTexts classic(const PedigreeSnapshot& pedigree, PedigreeSource& loft, const Options& options) {
    PedigreeTexts out;
    // One entry more than there are memos, so that memo numbers 1 to 45 index it directly; entry 0
    // is not written out.
    std::vector<QStringList> memos(46);
    const auto& table = cells();

    if (pedigree.blankPedigree) {
        // A form to fill in by hand: nothing of an earlier pedigree, nothing looked up.
        out.caption(QStringLiteral("QRLabel1"), QString());
        for (const Cell& c : table)
            out.colour(shapeName(c.box), clWhite);
        if (options.pictures)
            for (const Picture& p : Pictures)
                out.picture(QString::fromLatin1(p.image), QString());
    } else {
        out.caption(QStringLiteral("QRLabel1"), loft.loftHeaderLine());
        for (int position = 16; position <= 31; ++position) {
            const QString ring = pedigree.cell(position).text;
            if (ring.isEmpty()) {
                // An empty cell still takes its place in the list, because the second page finds
                // the branch of position 15 + k at index k - 1.
                if (options.branches)
                    options.branches->push_back(FifthBranch{});
                continue;
            }
            std::optional<Bird> bird = loft.bird(ring);
            // This reads a copy of the bird and has to come before the branch below, which moves
            // the bird away.
            memos[size_t(table[size_t(position - 1)].ringMemo)] =
                FivePaintingFill::fifthParagraphs(ring, bird.value_or(Bird{}));
            if (options.branches)
                options.branches->push_back(FifthBranch::above(loft, ring, std::move(bird)));
        }
        if (options.pictures)
            for (const Picture& p : Pictures) {
                // A path without a file is passed on as an empty one, so the image is written in
                // either case.
                const QString path = pedigree.picturePath[size_t(p.entry)];
                out.picture(QString::fromLatin1(p.image), FileOps::exists(path) ? path : QString(),
                            PedigreeTexts::Unreadable::LeaveEmpty);
            }
        for (int position : InnerOrder) {
            const PedigreeSnapshot::Cell& cell = pedigree.cell(position);
            if (cell.text.isEmpty())
                continue;
            // Whether the cell is used depends on its whole text, but the lookup takes only its
            // first line as the ring.
            const Bird bird = loft.bird(cell.line1).value_or(Bird{});
            AncestorLines lines = ancestorLines(cell, PedigreeTree::generation(position), bird);
            const Cell& c = table[size_t(position - 1)];
            memos[size_t(c.ringMemo)] = std::move(lines.ring);
            memos[size_t(c.detailMemo)] = std::move(lines.detail);
        }
        // The bird has its colour in memo1Color; the 30 ancestors have theirs in their cells.
        for (const Cell& c : table)
            out.colour(shapeName(c.box), c.position == 1 ? pedigree.memo1Color : pedigree.cell(c.position).color);
        // Memo 31 is the ring memo that cells() gives for position 1, which neither loop above
        // visits.
        memos[31] = QStringList{birdLine(pedigree, loft.bird(pedigree.ring()).value_or(Bird{}))};
    }
    for (int n = 1; n <= 45; ++n)
        out.lines(memoName(n), memos[size_t(n)]);
    return out;
}

} // namespace

// Generation 2 keeps the ring line bare and puts the colour with the sex word in the detail memo;
// the others append the colour to the ring, so ring "A1" and colour "BB" give "A1 BB". The cell's
// second line is used only if the looked-up bird has a name. The notes are added even when empty,
// so detail has at least one line.
AncestorLines ancestorLines(const PedigreeSnapshot::Cell& cell, int generation, const Bird& bird) {
    AncestorLines out;
    out.ring << (generation == 2 ? cell.line1 : cell.line1 + ' ' + bird.color);
    if (!bird.birdname.isEmpty())
        out.ring << cell.line2;
    if (generation == 2)
        out.detail << bird.color + PedigreeParagraphs::sexWord(bird.sex, true);
    if (!bird.breeder.isEmpty())
        out.detail << PedigreeParagraphs::bredBy(bird.breeder);
    out.detail << bird.notesped;
    return out;
}

// Only the notes come from the lookup, so a bird not found still gets its ring, Edit17 and Edit18.
QString birdLine(const PedigreeSnapshot& pedigree, const Bird& bird) {
    return pedigree.ring() + QStringLiteral(" - ") + pedigree.edit17 + QStringLiteral(" - ") + pedigree.edit18 + ' ' +
           bird.notesped;
}

const std::vector<Cell>& cells() {
    // The rows must stay in position order, because classic takes row position - 1 without
    // searching: position 16 is row 15, with memo 6 and box 16.
    static const std::vector<Cell> table = {
        {1, 31, 0, 31},  {2, 32, 1, 30},  {3, 42, 30, 1},  {4, 33, 2, 29},  {5, 36, 3, 28},  {6, 41, 28, 2},
        {7, 43, 29, 3},  {8, 34, 4, 24},  {9, 35, 5, 25},  {10, 37, 11, 26}, {11, 38, 10, 27}, {12, 39, 26, 7},
        {13, 40, 22, 6}, {14, 44, 21, 5}, {15, 45, 17, 4}, {16, 6, 0, 16},  {17, 7, 0, 17},  {18, 8, 0, 18},
        {19, 9, 0, 19},  {20, 12, 0, 20}, {21, 13, 0, 21}, {22, 14, 0, 22}, {23, 15, 0, 23}, {24, 27, 0, 8},
        {25, 25, 0, 9},  {26, 24, 0, 10}, {27, 23, 0, 11}, {28, 20, 0, 12}, {29, 19, 0, 13}, {30, 18, 0, 14},
        {31, 16, 0, 15},
    };
    return table;
}

PedigreeTexts fill(const PedigreeSnapshot& pedigree, PedigreeSource& loft) {
    return classic(pedigree, loft, Options{});
}

PedigreeTexts fillWithPictures(const PedigreeSnapshot& pedigree, PedigreeSource& loft) {
    return classic(pedigree, loft, Options{true, nullptr});
}

std::vector<PedigreeTexts> fillSevenGenerations(const PedigreeSnapshot& pedigree, PedigreeSource& loft) {
    std::vector<FifthBranch> branches;
    std::vector<PedigreeTexts> pages;
    // The first page has to be filled before the second, since this call is what fills branches.
    pages.push_back(classic(pedigree, loft, Options{false, &branches}));
    PedigreeTexts second;
    // Every label is written on every run: a blank form, an empty cell and a bird not found leave theirs
    // empty.
    for (int k = 1; k <= 16; ++k) {
        // A blank form collects no branches at all, so the size check supplies an empty one for
        // each k.
        const FifthBranch b = size_t(k) <= branches.size() ? branches[size_t(k - 1)] : FifthBranch{};
        const auto label = [](int n) { return QStringLiteral("QRLabel%1").arg(n); };
        // Parents take labels 1 to 32 in pairs and grandparents 33 to 96 in fours: k = 1 gives 1,
        // 2 and 33 to 36, k = 16 gives 31, 32 and 93 to 96.
        second.caption(label(2 * k - 1), b.sire.ring);
        second.caption(label(2 * k), b.dam.ring);
        const std::array<QString, 4> grandparents = b.grandparents();
        for (int i = 0; i < 4; ++i)
            second.caption(label(4 * k + 29 + i), grandparents[size_t(i)]);
    }
    pages.push_back(std::move(second));
    return pages;
}

} // namespace ClassicFill
