#include "ColourSteps.h"

namespace {

TColor pack(int r, int g, int b) {
    // A negative step can push a channel out of 0..255; only its low byte is kept.
    return TColor::fromRgb(r & 0xFF, g & 0xFF, b & 0xFF);
}

int lighten(int c, int step) { return c < 254 - step ? c + step : 254; }
int darken(int c, int step) { return step < c ? c - step : 0; }

} // namespace

TColor ResolveColour(TColor colour) {
    return colour.isSystem() ? TColor::fromQColor(colour.toQColor()) : TColor(colour.value() & 0x00FFFFFFu);
}

TColor ColLighten(TColor colour, int step) {
    const TColor c = ResolveColour(colour);
    return pack(lighten(c.red(), step), lighten(c.green(), step), lighten(c.blue(), step));
}

TColor ColDarken(TColor colour, int step) {
    const TColor c = ResolveColour(colour);
    return pack(darken(c.red(), step), darken(c.green(), step), darken(c.blue(), step));
}
