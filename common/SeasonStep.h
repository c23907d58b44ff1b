#pragma once
#include <functional>

class QLineEdit;
class QPushButton;
class QRect;
class QString;
class QWidget;

// The "+" / "-" buttons beside a season field: add step (+1 or -1) to the season's year, with
// no bound, and run the window's reload for it. A season that is not a whole number raises
// "'%s' is not a valid integer value" (CorvaneError; the handler wrapper shows it) and leaves
// the field unchanged, without a reload.
void SeasonStep(QLineEdit* season, int step, const std::function<void()>& reload);

// One of those buttons ("+" or "-"/"--" as the window shows it): it never takes the focus, so the
// season field's neighbours keep Enter and Tab, and it is never a dialog's default button.
QPushButton* SeasonStepButton(QWidget* parent, const QString& name, const QString& caption,
                              const QRect& geometry);
