#include "FivePaintingBlocks.h"
#include "PedigreeLayouts.h"
#include "PedigreePaintings.h"

// "5 Generation Flying Birds": pigeons in flight across a blue sky.
ReportForm TPrintPed5GenCNew::table() {
    return FivePaintingBlocks::table(QStringLiteral("TPrintPed5GenCNew"), PedigreePaintings::flyingBirds(), false);
}
