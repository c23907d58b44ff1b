/*
 * Builds and restyles the widgets of windows laid out by fixed rectangles. The builders create a
 * child of parent, which owns and deletes it, so callers need not free the pointer; the other
 * functions change an existing widget in place.
 */
#include "RacingWidgets.h"
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace RacingWidgets {

void setDesignFont(QWidget* window) {
    // Starts from the window's own font so that only the size changes; children without a font of
    // their own inherit it.
    QFont f = window->font();
    f.setPointSize(8);
    window->setFont(f);
}

QFrame* colourPanel(QWidget* parent, const QString& name, const QRect& geometry, TColor colour) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setGeometry(geometry);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    // Without this a child frame leaves its background unpainted and the Window colour set below
    // would not show.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, colour.toQColor());
    p->setPalette(pal);
    return p;
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption,
                           const QRect& geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one; this
    // prevents it.
    b->setAutoDefault(false);
    return b;
}

QLabel* caption(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment,
                bool bold) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(alignment);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

TEditAlign* numberField(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* e = new TEditAlign(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    e->setAlignment(taRightJustify);
    return e;
}

void setFieldColour(QWidget* field, TColor colour) {
    QPalette pal = field->palette();
    // Base is the role a line edit paints its background with, unlike Window for a panel.
    pal.setColor(QPalette::Base, colour.toQColor());
    field->setPalette(pal);
}

void makeReadOnly(QLineEdit* field, TColor colour) {
    field->setReadOnly(true);
    // Tab skips the field either way: a TEditAlign through its own setTabStop, another line edit
    // by taking focus on a click alone, which still lets its text be selected and copied.
    if (auto* e = qobject_cast<TEditAlign*>(field))
        e->setTabStop(false);
    else
        field->setFocusPolicy(Qt::ClickFocus);
    setFieldColour(field, colour);
}

void forceUpperCase(QLineEdit* field) {
    // textEdited is emitted for typing but not for setText, so the call below does not run this
    // handler again. field is also the context object, so the connection ends with it.
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // setText moves the cursor to the end; putting it back lets the user go on typing in the
        // middle of a text.
        const int cursor = field->cursorPosition();
        field->setText(upper);
        field->setCursorPosition(cursor);
    });
}

} // namespace RacingWidgets
