#pragma once
#include "WordFit.h"
#include <optional>

class QLineEdit;
class QWidget;

// One-line fields that cannot show their whole text show what fitLine makes of it: a ring, a
// name or a colour read from its start, in a narrower font, ending in "…" only when even that is
// too wide. A field the flyer is in is painted as usual (the edit scrolls with the cursor).
namespace FieldFit {

// Every read-only one-line field of window (TForm does this each time a window is shown).
void keepReadOnly(QWidget* window);
// field also while it can be edited, when the flyer is not in it (a box that shows a stored ring).
void keep(QLineEdit* field);

// Every one-line field of window that the flyer is not in and whose text does not fit shows the
// text's start, where a name, an address or a ring is read from (TForm does this as a window
// shows, once its fields are filled).
void showStarts(QWidget* window);

// What the field shows while FieldFit paints it; none while the field paints its text as usual
// (the text fits, the flyer is in it, or the field is not kept).
std::optional<FittedLine> shown(const QLineEdit* field);
// The width the field's text is drawn in.
int room(const QLineEdit* field);

} // namespace FieldFit
