/*
 * Holds the geometry of the 31 blocks and derives the label names from it. The names are not
 * stored in the table: labelNames deals out consecutive numbers block by block, so the order of
 * the rows and their label counts decide which label belongs to which block. Changing either
 * shifts the labels of the blocks after it.
 */
#include "FivePaintingBlocks.h"

namespace FivePaintingBlocks {

const std::vector<Block>& rows() {
    static const std::vector<Block> table{
        // position, holder, width, left, top, labels
        {1, 15, 681, 16, 32, 6},
        {2, 14, 161, 16, 248, 11},
        {3, 13, 160, 16, 712, 11},
        {4, 9, 160, 189, 160, 11},
        {5, 10, 160, 189, 368, 11},
        {6, 11, 160, 189, 616, 11},
        {7, 12, 160, 189, 816, 11},
        {8, 8, 160, 360, 144, 6},
        {9, 7, 161, 360, 248, 6},
        {10, 6, 161, 360, 352, 6},
        {11, 1, 161, 360, 456, 6},
        {12, 2, 160, 360, 600, 6},
        {13, 3, 160, 360, 704, 6},
        {14, 4, 160, 360, 808, 6},
        {15, 5, 160, 360, 912, 6},
        {16, 16, 160, 536, 144, 3},
        {17, 17, 160, 536, 192, 3},
        {18, 18, 160, 536, 248, 3},
        {19, 19, 160, 536, 296, 3},
        {20, 20, 160, 536, 352, 3},
        {21, 21, 160, 536, 400, 3},
        {22, 22, 160, 536, 456, 3},
        {23, 23, 160, 536, 504, 3},
        {24, 24, 160, 536, 600, 3},
        {25, 25, 160, 536, 648, 3},
        {26, 26, 160, 536, 704, 3},
        {27, 27, 160, 536, 752, 3},
        {28, 28, 160, 536, 808, 3},
        {29, 29, 160, 536, 856, 3},
        {30, 30, 160, 536, 912, 3},
        {31, 31, 160, 536, 960, 3},
    };
    return table;
}

const QStringList& labelNames(size_t i) {
    static const std::vector<QStringList> names = [] {
        std::vector<QStringList> out;
        int n = 2;
        for (const Block& b : rows()) {
            QStringList block;
            while (block.size() < b.labels) {
                // A skipped number does not count towards the block. The first block gets 2 to 7,
                // the second 8 to 18, and the third 20 to 31 without 25, which makes its eleven.
                if (n != 19 && n != 25)
                    block << QStringLiteral("QRLabel%1").arg(n);
                ++n;
            }
            out.push_back(block);
        }
        return out;
    }();
    // An index past the last block throws std::out_of_range.
    return names.at(i);
}

std::vector<int> labelNumbers(size_t i) {
    std::vector<int> out;
    for (const QString& name : labelNames(i))
        out.push_back(name.mid(7).toInt());
    return out;
}

QString holderName(const Block& block) {
    return QStringLiteral("QRRichText%1").arg(block.holder);
}

ReportFont holderFont(const Block& block) {
    return ReportFont::arial(block.position == 1 ? 10 : 9);
}

} // namespace FivePaintingBlocks
