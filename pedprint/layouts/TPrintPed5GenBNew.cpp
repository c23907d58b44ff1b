#include "FivePaintingBlocks.h"
#include "PedigreeLayouts.h"
#include "PedigreePaintings.h"

// "5 Generation Painting B": a pigeon facing left, houses and trees behind; the bird's lines 2 to 6 in 9 pt.
ReportForm TPrintPed5GenBNew::table() {
    return FivePaintingBlocks::table(QStringLiteral("TPrintPed5GenBNew"), PedigreePaintings::standingByHouses(), true);
}
