#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The bird blocks of the four-generation painting: for each bird of the pedigree, its line holder
// (where the fill breaks its text into lines) and the labels that print those lines, 16 px apart.
namespace FourGenerationBlocks {

inline constexpr double Pitch = 16;

struct Block {
    int position;       // of the pedigree window's cell (PedigreeTree): 1 Ring, 2 memo2 ... 15 RichEdit5
    bool bird = false;  // the pedigree's own bird (its ring stands on a label of its own)
    QString holder;
    double holderLeft, holderTop, holderWidth, holderHeight;
    QStringList labels; // from line 1 down
    bool onPage = false; // the labels stand on the page, not on the band
    double left, top;    // line 1, in the coordinates of where the labels stand
};

// In the order the fill copies them: the bird, sire, dam, the grandparents, generation-4 cells 1 to 8.
const std::vector<Block>& blocks();

} // namespace FourGenerationBlocks
