#pragma once
#include "PedigreeTexts.h"
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct PedigreeSnapshot;
struct PedigreeSource;

// A style's fill: reads the snapshot and the loft, returns what to write into each of the style's
// layouts (one PedigreeTexts per entry of PedigreeStyleRow::layouts, in that order). It writes nothing
// itself: the style window applies the result only when the whole fill succeeded.
using PedigreeFill = std::function<std::vector<PedigreeTexts>(const PedigreeSnapshot&, PedigreeSource&)>;

// One style of the style window: its button, its preview, the layouts it fills and outputs.
struct PedigreeStyleRow {
    int code;           // PedigreeStyle; the button is PDJButton<code>
    QString caption;    // the button's
    QPoint place;       // the button on Panel1
    int image;          // the preview is Image<image>
    QRect previewBox;   // on Panel1
    QStringList layouts; // form variables: Print prints each in turn, Create PDF writes one document
    PedigreeFill fill;  // none: the style's button stays disabled until its layouts land
};

namespace PedigreeStyles {
// The twelve styles in the order the marks are reset: 10, 11, 12, 13, 14, 15, 1, 2, 6, 9, 7, 4.
const std::vector<PedigreeStyleRow>& rows();
// The row of a code; nullptr for a code that is no style.
const PedigreeStyleRow* find(int code);
// The tab order of the style buttons on Panel1.
const std::vector<int>& tabOrder();
} // namespace PedigreeStyles
