#pragma once
#include "TColor.h"
#include <QImage>

// Drawing of the bordered panel, as pure functions on an image of the panel's size.

// Which edges are light: bdUp raised (light top and left), bdDown sunken.
enum TBorderDirection : unsigned char { bdUp = 0, bdDown = 1 };
// The standard panel's bevels.
enum TPanelBevel : unsigned char { bvNone = 0, bvLowered = 1, bvRaised = 2, bvSpace = 3 };

struct PanelLook {
    TColor colour = clBtnFace;
    TPanelBevel bevelOuter = bvNone;
    TPanelBevel bevelInner = bvNone;
    int bevelWidth = 1;
    int borderWidth = 0;
};

// The standard panel face: outer bevel, a border in the panel colour, inner bevel, then the
// rest filled with the panel colour.
void PaintPanelFace(QImage& image, const PanelLook& look);

struct BorderLook {
    TColor colour = clBtnFace; // the panel's present colour; the steps start from it
    int borderWidthNew = 4;    // graded steps: each edge gets this + 1 lines, none when 0
    int light = 10, dark = 10; // channel steps of ColLighten and ColDarken
    TBorderDirection direction = bdUp;
    bool frameShow = true;
    TColor frameColour = clBlack;
    bool innerFrameShow = false;
    TColor innerFrameColour = clBlack;
    bool focusFrame = false; // focused, in button mode and ShowFocusFrame
    TColor focusFrameColour = clWhite;
};

// Draws the graded edges, then the outer, inner and focus frames. The line at distance i from an
// edge has the colour stepped n - i + 1 times; lines leave out their end points, and the bottom and
// right lines, drawn last, cover the ends of the top and left ones.
void PaintBorderLines(QImage& image, const BorderLook& look);
