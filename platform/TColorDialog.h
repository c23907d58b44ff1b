#pragma once
#include "Dialogs.h"
#include "TColor.h"

// The colour dialog a window keeps: its colour is the last one confirmed (black until then).
class TColorDialog {
public:
    // Runs the colour dialog from the current colour; true, with the new colour kept, on OK.
    // Cancel keeps the colour as it was.
    bool Execute() { return Dialogs::instance().chooseColor(Color); }

    TColor Color = clBlack;
};
