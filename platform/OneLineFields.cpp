#include "OneLineFields.h"
#include "Graphemes.h"
#include "OneLine.h"
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

class OneLineValidator : public QValidator {
public:
    explicit OneLineValidator(QLineEdit* field) : QValidator(field), m_field(field), m_last(field->text()) {
        connect(field, &QLineEdit::textChanged, this, [this](const QString& t) { m_last = t; });
        field->installEventFilter(this);
    }

    // The field takes the focus as it would, then keeps its start in view.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != m_field || e->type() != QEvent::FocusIn)
            return false;
        m_field->removeEventFilter(this);
        QCoreApplication::sendEvent(m_field, e);
        m_field->installEventFilter(this);
        OneLineFields::startInView(m_field);
        return true;
    }

    // The validator the field had (upper-casing); it runs on the text without breaks.
    void setInner(const QValidator* inner) { m_inner = inner; }
    const QValidator* inner() const { return m_inner; }
    void setLimit(int n) { m_limit = n; }
    int limit() const { return m_limit; }

    State validate(QString& input, int& pos) const override {
        const QString stored = OneLine::stored(input);
        if (stored != input) {
            pos = int(std::min(OneLine::stored(input.left(pos)).size(), stored.size()));
            input = stored;
        }
        State state = Acceptable;
        if (m_inner)
            state = m_inner->validate(input, pos);
        if (state == Invalid || m_limit < 0 || Graphemes::codePoints(input) <= m_limit)
            return state;
        return cut(input, pos) ? state : Invalid;
    }

    void fixup(QString& input) const override {
        if (m_inner)
            m_inner->fixup(input);
    }

private:
    // input passes the limit: of what was inserted into the last text, keep the whole characters
    // that fit; false when none does (the change is refused).
    bool cut(QString& input, int& pos) const {
        const QString& old = m_last;
        qsizetype head = 0;
        while (head < old.size() && head < input.size() && old[head] == input[head])
            ++head;
        qsizetype tail = 0;
        while (tail < old.size() - head && tail < input.size() - head &&
               old[old.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        const QString inserted = input.mid(head, input.size() - head - tail);
        const QString kept_around = input.left(head) + input.right(tail);
        const qsizetype room = m_limit - Graphemes::codePoints(kept_around);
        const QString fits = room > 0 ? Graphemes::leftCodePoints(inserted, room) : QString();
        if (fits.isEmpty())
            return false;
        input = input.left(head) + fits + input.right(tail);
        pos = int(head + fits.size());
        return true;
    }

    QLineEdit* m_field;
    QString m_last;
    QPointer<const QValidator> m_inner;
    int m_limit = -1;
};

OneLineValidator* validatorOf(const QLineEdit* field) {
    return const_cast<OneLineValidator*>(dynamic_cast<const OneLineValidator*>(field->validator()));
}

// Left stays left and right stays right, whatever the direction of the text.
template <class W> void keepSide(W* w) {
    if (!(w->alignment() & Qt::AlignAbsolute))
        w->setAlignment(w->alignment() | Qt::AlignAbsolute);
}

OneLineValidator* kept(QLineEdit* field) {
    keepSide(field);
    if (OneLineValidator* v = validatorOf(field))
        return v;
    // A validator set since the field was last kept (or before) runs inside ours.
    const QValidator* own = field->validator();
    auto* v = new OneLineValidator(field);
    v->setInner(own);
    field->setValidator(v);
    // What the field holds already comes back as it is saved.
    if (const QString stored = OneLine::stored(field->text()); stored != field->text())
        field->setText(stored);
    return v;
}

} // namespace

void OneLineFields::keep(QWidget* window) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        // A spin box's field is the spin box's own business (its validator reads numbers).
        if (!qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            kept(field);
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->textFormat() != Qt::RichText && !label->wordWrap())
            keepSide(label);
}

void OneLineFields::keep(QLineEdit* field) {
    kept(field);
}

void OneLineFields::limit(QLineEdit* field, int n) {
    kept(field)->setLimit(n);
}

void OneLineFields::startInView(QLineEdit* field) {
    // Selected whole (a Tab into the field, a window opening on it), the cursor goes to the start;
    // the selection stays, so the next key still replaces it all.
    const qsizetype n = field->text().size();
    if (n > 0 && field->hasSelectedText() && field->selectedText() == field->text())
        field->setSelection(int(n), -int(n));
}

int OneLineFields::limitOf(const QLineEdit* field) {
    const OneLineValidator* v = validatorOf(field);
    return v ? v->limit() : -1;
}
