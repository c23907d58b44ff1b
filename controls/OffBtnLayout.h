#pragma once
#include "OffBtnTypes.h"
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <vector>

// Geometry of the flat hover button's face: caption wrapping, placement of caption and glyph,
// focus marks and the automatic height. Pure functions in client pixels; the button calls them
// with its paint font's measure.

// Breaks text into lines no wider than maxWidth. Only the last blank that fitted breaks a line
// (and is dropped); a line without one is cut at the character that did not fit. An empty result
// means the wrap gave up (a line could not take even one character).
QStringList WrapCaption(const QString& text, int maxWidth, const TextMeasure& measure);

// Width the margins and the glyph leave for the caption on a button W wide.
int AvailableCaptionWidth(TOffBtnType type, TGlyphPosition position, bool showGlyph, int width, int glyphWidth);

struct CaptionMeasure {
    TRect rect;            // at the origin: (0, 0, width, height)
    int captionWidth = 0;  // width given to every wrapped line when drawing
    QStringList lines;     // the wrap; empty when it gave up
};

// Caption rectangle of a word-wrapped caption: the available width and the lines' height when the
// caption is wider than that, else the caption's own extent.
CaptionMeasure MeasureCaption(const QString& caption, TOffBtnType type, TGlyphPosition position, bool showGlyph,
                              int width, int glyphWidth, const TextMeasure& measure);

struct FaceLayout {
    TOffBtnType type = bsButton;
    TGlyphPosition position = bsLeft;
    bool showGlyph = false;
    bool rightToLeft = false;
    int width = 0, height = 0;
    int captionTextHeight = 0; // text height of the whole caption (the glyph of the small types is centred on it)
};

// Places both rectangles by their widths and heights. Without a shown glyph the glyph rectangle is left alone.
void PlaceGlyphAndCaption(const FaceLayout& face, TRect& caption, TRect& glyph);

// A pressed push button (state 2) shows its caption and glyph one pixel right and down.
void ApplyPressedOffset(const FaceLayout& face, int buttonState, TRect& caption, TRect& glyph);

// Whether the focus mark is drawn. activeIsFlatButton: the focused control of the screen is a flat
// hover button (no focused control counts as not one).
bool FocusMarkDue(bool hideFocusMark, bool hasFocus, bool enterActive, bool activeIsFlatButton);

// The push button's focus rectangle around the caption: Right and Bottom one further out.
TRect ButtonFocusRect(const TRect& caption);
// Pixels that the system focus rectangle inverts: every other pixel of the rectangle's edge.
std::vector<QPoint> FocusRectPixels(const TRect& r);

// The dotted frame of the small types around caption rectangle r: a plain rectangle for one line
// (or no wrap), else a box around the full lines with a step in after the end of the last line
// (before its start under right-to-left layout). Corner points in drawing order.
std::vector<QPoint> CaptionFocusFramePolyline(const TRect& r, const QStringList& lines, bool wordWrap,
                                              bool rightToLeft, const TextMeasure& measure);
// Pixels of a dotted pen (3 on, 3 off) along a polyline; like the system's polyline the very
// last point is left out.
std::vector<QPoint> DottedPolylinePixels(const std::vector<QPoint>& points);

struct HeightInput {
    QString caption;
    TOffBtnType type = bsButton;
    TGlyphPosition position = bsLeft;
    bool showGlyph = false;
    bool wordWrap = true;
    int width = 0;
    QSize glyph;
};
// The height that AutoHeight gives the button; wrapOut, when given, receives the wrap it measured.
int AdjustedHeight(const HeightInput& in, const TextMeasure& measure, CaptionMeasure* wrapOut = nullptr);

// The caption's accelerator: the character after its last single '&' ("&&" marks nothing), or a null QChar.
QChar AcceleratorOf(const QString& caption);

// Which font the caption is drawn in: HoverFont while enabled and hot or pressed (state 1 or 2),
// else Font, coloured InactiveColor when disabled; bold for a Default button in every state.
struct CaptionFontChoice {
    bool hoverFont = false;
    bool inactiveColour = false;
    bool bold = false;
    constexpr bool operator==(const CaptionFontChoice&) const = default;
};
CaptionFontChoice ChooseCaptionFont(bool enabled, int buttonState, bool isDefault);
