#pragma once

class QLineEdit;
class QWidget;

// The one-line fields of the windows. What is typed, pasted or set into one holds no line break
// or tab: each run of them becomes one blank before the window can store it, so a stored value
// that holds them (an old loft, another program) is shown, and saved again, with one blank in their
// place. Nor does it hold a direction control or an invisible character, and its letters are in
// composed form (OneLine::stored): a ring is one text however it was typed or pasted. The field's text, and every label's, stands at the side the window
// puts it whatever its script: a right-to-left value reads right to left there, from the left of
// a left-aligned field, as every other value does.
namespace OneLineFields {

// Every one-line field and label of window (TForm does this when a window is made and each time
// it is shown, so fields added later are kept too). A field's own validator (upper-casing) still
// runs, after the breaks are gone.
void keep(QWidget* window);
void keep(QLineEdit* field);

// field takes at most n code points, as a text(n) column does (SQLite's length()), and only whole
// characters (Graphemes): typing past the limit is refused, a paste keeps the whole characters
// that fit. Keeps the field as keep() does.
void limit(QLineEdit* field, int n);
// A field selected whole shows its start, where a long ring or name is read from: the cursor goes
// to the start and the selection stays. Kept fields do this each time they take the focus.
void startInView(QLineEdit* field);

// The limit set by limit(); -1 for none.
int limitOf(const QLineEdit* field);

} // namespace OneLineFields
