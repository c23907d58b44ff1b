#pragma once
#include <QPoint>
#include <QRgb>
#include <vector>

class QImage;

// The push button's outline, stroke by stroke, for both looks and every state. Coordinates are
// client pixels of a button W x H; every stroke sets each pixel of its straight segments, both
// end points included, in its colour; later strokes replace earlier ones where they meet.

// Which of the button's four outline colours a stroke takes.
enum class OutlineColour { Inactive, Active, ActiveOutline, ActiveOutline2 };

struct OutlineStroke {
    OutlineColour colour;
    std::vector<QPoint> points; // one point for a single pixel; a ring repeats its first point last
};

// The strokes for a state (0 and 3 draw the rest shape, 1 the hot, 2 the pressed one), in drawing order.
std::vector<OutlineStroke> OutlineStrokes(bool office2000Look, int buttonState, int width, int height);

// Every pixel of a stroke in drawing order. Segments are horizontal, vertical or 45-degree diagonal
// (also when a small button turns them backwards).
std::vector<QPoint> StrokePixels(const OutlineStroke& stroke);

// The four outline colours as RGB values (system colours already resolved).
struct OutlinePalette {
    QRgb inactive, active, activeOutline, activeOutline2;
};

// Draws the outline of the state onto image, which has the button's size; pixels outside it are dropped.
void DrawOutline(QImage& image, bool office2000Look, int buttonState, const OutlinePalette& colours);
