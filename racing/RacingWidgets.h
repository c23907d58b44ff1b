#pragma once
#include "TColor.h"
#include "TEditAlign.h"
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Small builders shared by the calculator and diary windows, which are laid out in code at their
// design positions (client pixels) and scaled by ScaleAndCentre afterwards.
namespace RacingWidgets {

// The windows' design font: the system's sans at 8 points, the size the layouts are drawn for.
void setDesignFont(QWidget* window);
// A flat panel filled with a colour (the windows' sky-blue panels).
QFrame* colourPanel(QWidget* parent, const QString& name, const QRect& geometry, TColor colour = clSkyBlue);
// A command button with its caption.
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption,
                           const QRect& geometry);
// A caption; right-aligned captions keep their right edge at geometry.right().
QLabel* caption(QWidget* parent, const QString& text, const QRect& geometry,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false);
// A right-aligned number field.
TEditAlign* numberField(QWidget* parent, const QString& name, const QRect& geometry);
// Typed letters become capitals (the fields' upper-case setting).
void forceUpperCase(QLineEdit* field);
// Read-only and out of the tab order (results and fixed values), in the given colour.
void makeReadOnly(QLineEdit* field, TColor colour = clWindow);
// The field's background colour.
void setFieldColour(QWidget* field, TColor colour);

} // namespace RacingWidgets
