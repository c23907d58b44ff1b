#pragma once
#include <QString>
#include <QStringList>

// The positions of a five-generation pedigree and the texts its cells show, without widgets.
//
// Positions are numbered as a heap: 1 the bird, 2k the sire and 2k + 1 the dam of position k.
// So 2 and 3 are the parents, 4 to 7 the grandparents, 8 to 15 the great-grandparents and
// 16 to 31 the great-great-grandparents (the ring-only cells).
namespace PedigreeTree {

inline constexpr int FirstPosition = 1;
inline constexpr int LastPosition = 31;

// 1 for the bird, 2 for the parents, ... 5 for positions 16 to 31.
int generation(int position);
inline int sireOf(int position) {
    return 2 * position;
}
inline int damOf(int position) {
    return 2 * position + 1;
}
// The sire positions are the even ones (the bird itself is neither).
inline bool isSirePosition(int position) {
    return position > 1 && position % 2 == 0;
}

// The pedigree window's cell at a position: "Ring", "memo2" to "memo11", "RichEdit2" to
// "RichEdit5", "Edit1" to "Edit16".
QString cellName(int position);

// The PicturePath entry of a position (0 the bird, 1 sire, 2 dam, 3 to 6 the grandparents);
// -1 for the positions without a picture.
int pictureIndex(int position);

// The three parts of a ring text, split on "-" (an empty part is skipped, so later parts move up).
struct RingParts {
    QString prefix, ringYear, number;
    // "--", "" and the like: a parent that was never entered. Such a ring is never looked up.
    bool blank() const { return prefix.isEmpty() && ringYear.isEmpty() && number.isEmpty(); }
};
RingParts splitRing(const QString& ring);

// What the cells show of one bird of BIRDS (NULLs read as empty texts).
struct Bird {
    QString sire, dam, birdname, color, sex, breeder, strain, notesped, picture1;
    QString shortpednotes; // one-line notes for the outer generations of a printed pedigree
};

// A note as lines: CR LF, CR and LF each end a line; an empty note is one empty line.
QStringList noteLines(const QString& note);

// The bird's colour cell: colour + " COCK" for sex "C", + " HEN" for "H", else empty.
QString colourAndSex(const Bird& bird);
// The lines under the ring of a found bird in generations 2 and 3: name, colour with the sex word
// of the position (not of the bird), breeder, strain (each when given), the pedigree notes.
QStringList detailedLines(const Bird& bird, bool sirePosition);
// The bird's memo, and the lines under the ring in generation 4: name, "Bred By:" + breeder (each
// when given), the pedigree notes. A bird that is not found gives one empty line (Bird{}).
QStringList shortLines(const Bird& bird);

} // namespace PedigreeTree
