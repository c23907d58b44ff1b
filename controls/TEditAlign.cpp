#include "TEditAlign.h"
#include <QApplication>
#include <QKeyEvent>

int EditAlignStyle(TAlignment alignment, bool multiLine, bool oldOS, bool wordWrap) {
    int style = ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    if (multiLine || oldOS)
        style |= ES_MULTILINE;
    if (alignment == taRightJustify)
        style |= ES_RIGHT;
    else if (alignment == taCenter)
        style |= ES_CENTER;
    if (wordWrap)
        style &= ~ES_AUTOHSCROLL;
    return style;
}

QString RemoveLineBreaks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\r')) {
            out += text.at(i);
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i; // the line feed of a CR LF pair goes with it
    }
    return out;
}

namespace {

// A posted Tab that moves the focus on from the field, as the Tab key would (back while Shift
// is held when it is handled).
class PostedTabEvent : public QEvent {
public:
    static QEvent::Type type() {
        static const int t = QEvent::registerEventType();
        return QEvent::Type(t);
    }
    PostedTabEvent() : QEvent(type()) {}
};

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

TEditAlign::TEditAlign(QWidget* parent) : QLineEdit(parent) { setTabStop(true); }

void TEditAlign::createWindow() {
    m_style = EditAlignStyle(m_alignment, m_multiLine, m_oldOS, m_wordWrap);
    Qt::Alignment a = Qt::AlignLeft;
    if (m_style & ES_RIGHT)
        a = Qt::AlignRight;
    else if (m_style & ES_CENTER)
        a = Qt::AlignHCenter;
    // Absolute: a right-to-left value keeps the field's side (OneLineFields).
    QLineEdit::setAlignment(a | Qt::AlignVCenter | Qt::AlignAbsolute);
}

void TEditAlign::recreateWindow() {
    // Before the window exists the value simply applies when it is first created.
    if (!m_windowCreated)
        return;
    ++m_recreations;
    createWindow();
}

void TEditAlign::setAlignment(TAlignment a) {
    if (a == m_alignment)
        return;
    m_alignment = a;
    recreateWindow();
}

void TEditAlign::setOldOS(bool on) {
    if (on == m_oldOS)
        return;
    m_oldOS = on;
    recreateWindow();
}

void TEditAlign::setWordWrap(bool on) {
    if (on == m_wordWrap)
        return;
    m_wordWrap = on;
    recreateWindow();
}

void TEditAlign::setExitOnEnterKey(bool on) {
    if (on == m_exitOnEnterKey)
        return;
    m_exitOnEnterKey = on;
    if (on && m_multiLine)
        setMultiLine(false);
}

void TEditAlign::setMultiLine(bool on) {
    if (on == m_multiLine)
        return;
    m_multiLine = on;
    if (on)
        m_exitOnEnterKey = false;
    else
        removeLineBreaks();
    // The window keeps the style it was created with; the Enter handling follows at once.
}

void TEditAlign::setTabStop(bool on) {
    m_tabStop = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void TEditAlign::setText(const QString& text) {
    if (text != QLineEdit::text())
        QLineEdit::setText(text);
}

void TEditAlign::removeLineBreaks() { setText(RemoveLineBreaks(text())); }

void TEditAlign::keyPressEvent(QKeyEvent* e) {
    const bool enter = isEnterKey(e->key());
    QChar key = enter ? QChar('\r') : (e->text().size() == 1 ? e->text().at(0) : QChar());
    if (key.isNull()) { // not a typed character: editing and movement keys
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (enter) {
        if (m_exitOnEnterKey) {
            key = QChar();
            QCoreApplication::postEvent(this, new PostedTabEvent);
        } else if (!m_multiLine) {
            key = QChar(); // swallowed: no dialog's default button sees it
        }
    }
    if (OnKeyPress)
        OnKeyPress(this, key);
    if (key.isNull()) {
        e->accept();
        return;
    }
    if (enter) {
        QLineEdit::keyPressEvent(e); // multi-line: the carriage return goes on
        return;
    }
    if (key == e->text().at(0)) {
        QLineEdit::keyPressEvent(e);
    } else {
        QKeyEvent changed(e->type(), e->key(), e->modifiers(), QString(key), e->isAutoRepeat(), e->count());
        QLineEdit::keyPressEvent(&changed);
        e->setAccepted(changed.isAccepted());
    }
}

void TEditAlign::focusInEvent(QFocusEvent* e) {
    // The window coming back to the front, or a closed popup, is no entry into the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) {
        QLineEdit::focusInEvent(e);
        return;
    }
    if (m_autoSelect) {
        // Entering selects the whole text, whatever the window style and the mouse buttons.
        selectAll();
        QLineEdit::focusInEvent(e);
        return;
    }
    // Without AutoSelect entering leaves the selection and the caret where they were.
    const int start = selectionStart(), length = selectionLength(), cursor = cursorPosition();
    QLineEdit::focusInEvent(e);
    if (length > 0)
        setSelection(start, length);
    else {
        deselect();
        setCursorPosition(cursor);
    }
}

bool TEditAlign::event(QEvent* e) {
    if (e->type() == QEvent::Polish && !m_windowCreated) {
        m_windowCreated = true;
        createWindow();
    } else if (e->type() == PostedTabEvent::type()) {
        const bool back = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
        focusNextPrevChild(!back);
        return true;
    }
    return QLineEdit::event(e);
}
