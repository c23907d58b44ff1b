#include "PedigreeRing.h"
#include "FieldFit.h"
#include "OneLineFields.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

bool lessNoCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

PedigreeRing::PedigreeRing(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Our own completion runs before the fill; the framework's would complete after it.
    setCompleter(nullptr);
    // Twenty thousand rings must not be measured for a size the window never asks for.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    lineEdit()->installEventFilter(this);
    FieldFit::keep(lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, this, &PedigreeRing::textTyped);
    // The box also activates the matching item when its edit loses the focus, to a message box or
    // another window too; only a pick that changes the text is the flyer's edit.
    connect(this, &QComboBox::activated, this, [this] {
        if (currentText() == m_shown)
            return;
        m_shown = currentText();
        emit edited();
    });
    setColor(clWindow);
}

void PedigreeRing::setRings(QStringList rings) {
    const QString text = currentText();
    std::stable_sort(rings.begin(), rings.end(), lessNoCase);
    m_rings = rings;
    const QSignalBlocker quiet(this);
    clear();
    addItems(m_rings);
    setCurrentIndex(-1);
    setEditText(text);
    m_shown = text;
}

void PedigreeRing::setRingText(const QString& text) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    setEditText(text);
    m_shown = text;
    // A long ring is read whole, in a narrower font where it must be, and from its start.
    if (QLineEdit* edit = lineEdit()) {
        edit->setFont(fitLine(font(), text, FieldFit::room(edit), edit).font);
        edit->setCursorPosition(0);
    }
}

QString PedigreeRing::completion(const QString& typed) const {
    auto it = std::lower_bound(m_rings.begin(), m_rings.end(), typed, lessNoCase);
    if (it != m_rings.end() && it->startsWith(typed, Qt::CaseInsensitive))
        return *it;
    return {};
}

void PedigreeRing::textTyped(const QString& text) {
    QLineEdit* edit = lineEdit();
    const QString upper = text.toUpper();
    if (upper != text) {
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    }
    // Completing only at the end of what was typed, and never after a deletion, so the flyer
    // can always take characters away.
    if (!m_deleting && !upper.isEmpty() && edit->cursorPosition() == upper.size()) {
        const QString ring = completion(upper);
        if (!ring.isEmpty() && ring != upper) {
            edit->setText(ring);
            edit->setSelection(upper.size(), ring.size() - upper.size());
        }
    }
    m_shown = edit->text();
    emit edited();
}

bool PedigreeRing::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lineEdit() && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        m_deleting = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    }
    return QComboBox::eventFilter(watched, e);
}

void PedigreeRing::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    // The box selects its ring whole after its field has taken the focus.
    if (QLineEdit* edit = lineEdit())
        OneLineFields::startInView(edit);
}

void PedigreeRing::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    // A message box, the picture viewer or the list's own popup taking the focus is not leaving.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit exited();
}
