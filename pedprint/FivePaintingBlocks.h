#pragma once
#include "ReportArt.h"
#include "ReportFont.h"
#include "ReportForm.h"
#include <QString>
#include <QStringList>
#include <vector>

// The 31 ancestor blocks of the five-generation painting layouts, shared by their table and their
// fill: where each block stands, the holder that breaks its text into lines, its labels.
namespace FivePaintingBlocks {

struct Block {
    int position;       // PedigreeTree position of the bird it shows
    int holder;         // QRRichText number
    double holderWidth; // px
    double left, top;   // the heading label, px from the band
    int labels;         // heading and further lines, one every Pitch px
};

inline constexpr double Pitch = 16;

// In table order: the bird, the parents, generation 3, generation 4, generation 5.
const std::vector<Block>& rows();
// The labels of block i (0-based), heading first: QRLabel2 to QRLabel171 without 19 (the header)
// and 25, dealt out in table order.
const QStringList& labelNames(size_t i);
// The same as numbers.
std::vector<int> labelNumbers(size_t i);
QString holderName(const Block& block);
// Arial 10 pt for the bird's holder, 9 pt for the others.
ReportFont holderFont(const Block& block);

// The one table of the four paintings (layouts/TPrintPed5GenNew.cpp): the layout class, its picture,
// and whether the bird's further lines have 9 pt of their own (style B) or take the report's 10 pt.
ReportForm table(const QString& layoutClass, ReportArtPtr painting, bool birdLinesNinePoint);

} // namespace FivePaintingBlocks
