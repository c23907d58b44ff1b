#include "FivePaintingBlocks.h"
#include "PedigreeLayouts.h"
#include "PedigreePaintings.h"

// "5 Generation Sky": a blue sky with soft clouds.
ReportForm TPrintPed5GenDNew::table() {
    return FivePaintingBlocks::table(QStringLiteral("TPrintPed5GenDNew"), PedigreePaintings::sky(), false);
}
