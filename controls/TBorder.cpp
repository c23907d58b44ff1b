#include "TBorder.h"
#include "ColourSteps.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TBorder::TBorder(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_panel.bevelOuter = bvNone;
    m_colHighlight = m_color;
    m_colFontBeforeHover = m_fontColor;
    // BorderWidthNew starts at 4 while the panel's own BorderWidth stays 0 until it is assigned.
    DialogKeyRouter::Attach(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Every change of the window's focused control: the focus frame follows it.
        QWidget* form = window();
        if (!(old && old->window() == form) && !(now && now->window() == form))
            return;
        m_hasFocus = now == this;
        repaintNow();
    });
}

void TBorder::repaintNow() {
    if (isVisible())
        repaint();
}

// --- properties ---------------------------------------------------------------------------

void TBorder::setColor(TColor c) {
    m_color = c;
    update();
}

void TBorder::setFontColor(TColor c) {
    m_fontColor = c;
    // The children that keep the panel's font colour show it too.
    QPalette pal = palette();
    const QColor q = ResolveColour(c).toQColor();
    pal.setColor(QPalette::WindowText, q);
    pal.setColor(QPalette::Text, q);
    setPalette(pal);
}

void TBorder::setBevelOuter(TPanelBevel b) {
    m_panel.bevelOuter = b;
    update();
}
void TBorder::setBevelInner(TPanelBevel b) {
    m_panel.bevelInner = b;
    update();
}
void TBorder::setBevelWidth(int w) {
    m_panel.bevelWidth = w;
    update();
}

void TBorder::setColBorderFrame(TColor c) {
    m_colBorderFrame = c;
    repaintNow();
}

void TBorder::setBorderWidthNew(int n) {
    m_borderWidthNew = n;
    m_panel.borderWidth = n;
    setContentsMargins(n, n, n, n); // aligned children keep clear of the border
    update();
}

void TBorder::setBorderFrameShow(bool on) {
    m_borderFrameShow = on;
    repaintNow();
}
void TBorder::setBorderInnerFrameShow(bool on) {
    m_borderInnerFrameShow = on;
    repaintNow();
}
void TBorder::setBorderLight(int step) {
    m_borderLight = step;
    repaintNow();
}
void TBorder::setBorderDark(int step) {
    m_borderDark = step;
    repaintNow();
}
void TBorder::setColInnerFrame(TColor c) {
    m_colInnerFrame = c;
    repaintNow();
}

void TBorder::setBorderDirection(TBorderDirection d) {
    if (m_button)
        return;
    m_borderDirection = d;
    repaintNow();
}

void TBorder::setButton(bool on) {
    if (on) {
        m_borderDirection = bdUp;
        repaintNow();
    }
    m_button = on;
}

// --- painting -----------------------------------------------------------------------------

QImage TBorder::PaintFace() const {
    QImage image(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    PanelLook panel = m_panel;
    panel.colour = m_color;
    PaintPanelFace(image, panel);
    BorderLook look;
    look.colour = m_color;
    look.borderWidthNew = m_borderWidthNew;
    look.light = m_borderLight;
    look.dark = m_borderDark;
    look.direction = m_borderDirection;
    look.frameShow = m_borderFrameShow;
    look.frameColour = m_colBorderFrame;
    look.innerFrameShow = m_borderInnerFrameShow;
    look.innerFrameColour = m_colInnerFrame;
    look.focusFrame = m_hasFocus && m_button && m_showFocusFrame;
    look.focusFrameColour = m_colFocusFrame;
    PaintBorderLines(image, look);
    return image;
}

void TBorder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, PaintFace());
}

// --- mouse --------------------------------------------------------------------------------

void TBorder::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    m_pressMarked = true;
    if (m_button && m_borderDirection != bdDown) {
        m_colBeforeDown = m_color;
        m_color = ColDarken(m_color, 20);
        m_borderDirection = bdDown;
        repaintNow();
    }
}

void TBorder::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double-click starts no press and no click.
}

void TBorder::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    QPointer<TBorder> self(this);
    if (m_pressMarked) {
        m_pressMarked = false;
        // OnClick runs while the panel still looks pressed.
        if (rect().contains(e->position().toPoint()))
            Click();
        if (!self)
            return;
    }
    if (m_button && m_borderDirection != bdUp) {
        m_color = m_colBeforeDown;
        m_borderDirection = bdUp;
        if (!m_mouseInside && m_hoverApplied) {
            // The pointer left during the press and that leave put nothing back.
            m_color = m_colBeforeHover;
            setFontColor(m_colFontBeforeHover);
            m_hoverApplied = false;
        }
        repaintNow();
    }
}

void TBorder::mouseEnterNotice() {
    m_mouseInside = true;
    QPointer<TBorder> self(this);
    if (OnMouseEnter)
        OnMouseEnter(this);
    if (!self)
        return;
    emit mouseEntered();
    if (!self || !m_button)
        return;
    // A hover in place, or one that a press interrupted, keeps the colours it saved.
    if (m_hoverApplied || m_borderDirection == bdDown)
        return;
    m_colFontBeforeHover = m_fontColor;
    setFontColor(m_colFontHighlight);
    m_colBeforeHover = m_color;
    m_color = m_colHighlight;
    m_hoverApplied = true;
    repaintNow();
}

void TBorder::mouseLeaveNotice() {
    m_mouseInside = false;
    QPointer<TBorder> self(this);
    if (OnMouseLeave)
        OnMouseLeave(this);
    if (!self)
        return;
    emit mouseLeft();
    if (!self || !m_button || m_borderDirection == bdDown || !m_hoverApplied)
        return;
    setFontColor(m_colFontBeforeHover);
    m_color = m_colBeforeHover;
    m_hoverApplied = false;
    repaintNow();
}

bool TBorder::inSubtree(const QWidget* w) const { return w && (w == this || isAncestorOf(w)); }

void TBorder::watchChildren(QObject* object) {
    for (QObject* child : object->children()) {
        if (!child->isWidgetType())
            continue;
        child->installEventFilter(this);
        watchChildren(child);
    }
}

// The pointer's target inside the panel changed (target null: it left the panel). Qt reports
// a move as leaves (innermost first) then enters (outermost first); the last one names the
// widget now under the pointer, so the notices are given once the report is complete.
void TBorder::pointerTargetMoved(QWidget* target) {
    m_pendingTarget = target;
    m_pointerPending = true;
    if (m_settleQueued)
        return;
    m_settleQueued = true;
    QMetaObject::invokeMethod(this, &TBorder::settlePointer, Qt::QueuedConnection);
}

void TBorder::settlePointer() {
    m_settleQueued = false;
    if (!m_pointerPending)
        return;
    m_pointerPending = false;
    QWidget* target = m_pendingTarget;
    if (target == m_pointerTarget)
        return;
    const bool wasInside = m_pointerTarget != nullptr;
    m_pointerTarget = target;
    QPointer<TBorder> self(this);
    if (wasInside)
        mouseLeaveNotice();
    if (self && target)
        mouseEnterNotice();
}

bool TBorder::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && inSubtree(w)) {
        switch (e->type()) {
        case QEvent::Enter:
            pointerTargetMoved(w);
            break;
        case QEvent::Leave: {
            QWidget* parent = w->parentWidget();
            pointerTargetMoved(inSubtree(parent) ? parent : nullptr);
            break;
        }
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(e)->child();
            if (child->isWidgetType()) {
                child->installEventFilter(this);
                watchChildren(child);
            }
            break;
        }
        default:
            break;
        }
    }
    return false;
}

bool TBorder::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::Enter:
        pointerTargetMoved(this);
        break;
    case QEvent::Leave:
        pointerTargetMoved(nullptr);
        break;
    case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(e)->child();
        if (child->isWidgetType()) {
            child->installEventFilter(this);
            watchChildren(child);
        }
        break;
    }
    case QEvent::ParentChange:
    case QEvent::Show: // also when a container holding the control joined a window
        DialogKeyRouter::Attach(this);
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

// --- click and keyboard -------------------------------------------------------------------

void TBorder::Click() {
    QPointer<TBorder> self(this);
    if (OnClick)
        OnClick(this);
    if (self)
        emit clicked();
}

bool TBorder::canFocus() const {
    const QWidget* form = window();
    return form != this && isVisible() && isEnabled();
}

void TBorder::keyboardClick() {
    QPointer<TBorder> self(this);
    // Its own saved colour and direction: a click while hovering or pressed puts back exactly that look.
    const TColor savedColour = m_color;
    const TBorderDirection savedDirection = m_borderDirection;
    if (m_button) {
        m_color = m_colHighlight;
        m_borderDirection = bdDown;
        repaintNow();
    }
    Click();
    if (!self)
        return;
    if (m_button) {
        m_color = savedColour;
        m_borderDirection = savedDirection;
        repaintNow();
    }
}

bool TBorder::DialogKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool enterOrSpace = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const bool takes = (enterOrSpace && m_hasFocus) || key == Qt::Key_Escape;
    if (!takes || (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) || !canFocus())
        return false;
    keyboardClick();
    return true;
}

void TBorder::keyPressEvent(QKeyEvent* e) {
    // Enter and Space on the focused panel click it; other keys go on to the window.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) &&
        DialogKey(e->key(), e->modifiers())) {
        e->accept();
        return;
    }
    e->ignore();
}
