/*
 * Paints line edits whose text is too wide with a fitted version of it, leaving the text itself
 * unchanged. mark() records on the field when it may be fitted and installs one shared event
 * filter; at each paint the filter asks shown(), which checks the field's present state, and
 * either draws the fitted line or lets the edit paint itself. Measuring and drawing share
 * textRect(), so the width tested is the width used.
 */
#include "FieldFit.h"
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// 1: kept while read-only; 2: kept also while editable.
constexpr char KeptProperty[] = "_corvane_field_fit";

// Fills the option much as QLineEdit does for itself, because its own initStyleOption() is
// protected.
QStyleOptionFrame frameOption(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    return opt;
}

// The rectangle the edit draws its text in: its contents, less its text margins and the pixel it
// keeps free on either side.
QRect textRect(const QLineEdit* e) {
    const QStyleOptionFrame opt = frameOption(e);
    const QMargins m = e->textMargins();
    return e->style()
        ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
        .adjusted(m.left() + 1, m.top(), -m.right() - 1, -m.bottom());
}

class FieldPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint)
            return false;
        // The cast holds because mark() installs this filter on line edits only.
        auto* field = static_cast<QLineEdit*>(watched);
        const std::optional<FittedLine> line = FieldFit::shown(field);
        if (!line)
            return false;
        QPainter p(field);
        QStyleOptionFrame opt = frameOption(field);
        // The panel covers the whole widget, while frameOption() gives the contents rectangle
        // needed for placing text.
        opt.rect = field->rect();
        field->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, field);
        p.setFont(line->font);
        p.setPen(field->palette().color(field->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                        QPalette::Text));
        // Horizontal alignment is forced to the left so that the start shows; the field's vertical
        // alignment is kept.
        p.drawText(textRect(field),
                   int(Qt::AlignLeft | (field->alignment() & Qt::AlignVertical_Mask)) | Qt::TextSingleLine,
                   line->text);
        // Stops the edit's own paint, which would otherwise draw over the fitted line.
        return true;
    }
};

// Created on first use and never deleted, so it outlives the fields that it filters.
FieldPainter& painter() {
    static FieldPainter* const p = new FieldPainter;
    return *p;
}

void mark(QLineEdit* field, int how) {
    // A mark only rises. An unmarked field reads as 0, a repeated call does nothing, and
    // keepReadOnly() cannot lower a 2 set by keep() to 1.
    if (field->property(KeptProperty).toInt() >= how)
        return;
    field->setProperty(KeptProperty, how);
    field->installEventFilter(&painter());
    field->update();
}

} // namespace

void FieldFit::keepReadOnly(QWidget* window) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isReadOnly())
            mark(field, 1);
}

void FieldFit::keep(QLineEdit* field) {
    mark(field, 2);
}

// Filling an edit leaves the cursor at the end of the text, which scrolls the start out of view;
// position 0 scrolls it back. Fields with hidden input are left alone.
void FieldFit::showStarts(QWidget* window) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (!field->hasFocus() && field->echoMode() == QLineEdit::Normal && !field->text().isEmpty() &&
            lineAdvance(field->font(), field->text(), field) > room(field))
            field->setCursorPosition(0);
}

int FieldFit::room(const QLineEdit* field) {
    return textRect(field).width();
}

std::optional<FittedLine> FieldFit::shown(const QLineEdit* field) {
    const int kept = field->property(KeptProperty).toInt();
    // Checked afresh on each call, so a field marked 1 paints normally once it becomes editable,
    // and a field that gains focus shows its real text.
    if (kept == 0 || (kept == 1 && !field->isReadOnly()) || field->hasFocus() ||
        field->echoMode() != QLineEdit::Normal || field->text().isEmpty())
        return std::nullopt;
    const int width = room(field);
    // An exact fit counts as fitting: with a room of 120, a text 120 wide is left alone and one
    // 121 wide is fitted.
    if (lineAdvance(field->font(), field->text(), field) <= width)
        return std::nullopt;
    return fitLine(field->font(), field->text(), width, field);
}
