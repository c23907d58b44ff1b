#pragma once
#include "TColor.h"

// Colour steps of the bordered panel's graded edges. Both take a plain or a system colour
// (resolved to its current RGB value first) and return a plain colour ($00BBGGRR).

// Each channel c becomes c + step, but never above 254 (a channel of 255 becomes 254 even with step 0).
TColor ColLighten(TColor colour, int step);
// Each channel c becomes c - step, or 0 when step is not below c.
TColor ColDarken(TColor colour, int step);
// The plain RGB value of a colour: system colours through the palette, plain ones unchanged.
TColor ResolveColour(TColor colour);
