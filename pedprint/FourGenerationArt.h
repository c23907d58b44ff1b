#pragma once
#include "ReportArt.h"

// The certificate's border and the four-generation chart's icon, drawn by our own code and recorded at their first use.
namespace FourGenerationArt {
// A blue engraved certificate border, ornamented corners, an ornament at the top centre and a medallion
// with a pigeon in each upper corner, white in the middle (2024 x 1382).
ReportArtPtr certificateBorder();
// The small icon of the four-generation chart: a hand laying bricks with a trowel (32 x 32).
ReportArtPtr bricklayer();
} // namespace FourGenerationArt
