/*
 * Keeps a constant table of 15 blocks that ties each pedigree position to a holder and to the
 * labels printing its lines. Two helpers build the label names, and the table is made once, at the
 * first call of blocks().
 */
#include "FourGenerationBlocks.h"

namespace FourGenerationBlocks {

namespace {
// Both ends are included: labels(31, 41) gives eleven names.
QStringList labels(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QStringLiteral("QRLabel%1").arg(n);
    return out;
}
// Chosen by the inner braces; the sire's block needs it because its numbers have gaps.
QStringList labels(std::initializer_list<int> numbers) {
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("QRLabel%1").arg(n);
    return out;
}
} // namespace

const std::vector<Block>& blocks() {
    static const std::vector<Block> b = {
        // Lines 13 to 16 of the bird keep the pitch of lines 1 to 12.
        {1, true, "QRRichText15", 24, 216, 240, 273, labels(1, 16), false, 24, 264},
        {2, false, "QRRichText14", 296, 80, 240, 177, labels({17, 18, 20, 22, 23, 24, 26, 27, 28, 29, 30}),
         false, 296, 80},
        {3, false, "QRRichText13", 296, 432, 240, 177, labels(31, 41), false, 296, 432},
        {4, false, "QRRichText9", 568, 40, 240, 129, labels(44, 51), false, 568, 40},
        {5, false, "QRRichText10", 568, 184, 241, 129, labels(52, 59), false, 568, 184},
        {6, false, "QRRichText11", 568, 384, 240, 129, labels(60, 67), false, 568, 384},
        {7, false, "QRRichText12", 568, 528, 240, 129, labels(68, 75), false, 568, 528},
        {8, false, "QRRichText8", 840, 32, 185, 65, labels(76, 79), false, 840, 32},
        {9, false, "QRRichText7", 840, 104, 185, 65, labels(80, 83), true, 880, 144},
        {10, false, "QRRichText6", 840, 184, 185, 65, labels(84, 87), false, 840, 184},
        {11, false, "QRRichText1", 840, 256, 185, 65, labels(88, 91), true, 880, 296},
        {12, false, "QRRichText2", 840, 376, 185, 65, labels(92, 95), true, 880, 416},
        {13, false, "QRRichText3", 840, 448, 185, 65, labels(96, 99), true, 880, 488},
        {14, false, "QRRichText4", 840, 528, 185, 65, labels(100, 103), true, 880, 568},
        {15, false, "QRRichText5", 840, 600, 185, 65, labels(104, 107), true, 880, 640},
    };
    return b;
}

} // namespace FourGenerationBlocks
